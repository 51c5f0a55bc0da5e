#pragma once

/// Starts the shop, and gives the backend what it needs of offers and the companion service's popups.
void WireShop();
