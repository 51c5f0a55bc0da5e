#pragma once

/// Connects the backend with the layers below it that ask about the player, and with the popups above it.
void WireBackend();
