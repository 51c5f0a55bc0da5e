#pragma once

/// Gives every screen a developer's button, which shows itself only in developer mode.
void WireDeveloperPanel();
