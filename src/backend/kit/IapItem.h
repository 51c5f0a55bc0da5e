#pragma once

#include <string>

class Description;

/// The kinds of offer, each with a picture of its own.
enum class iapIcon {
    Coin150,
    Coin500,
    Coin1000,
    Coin2000,
    Coin4000,
    Coin8000,
    starter_package,
    shooter_package,
    super_package,
    mega_package,
    bubble_package,
    Noads,
    pass,
    piggy,
};

/// One offer of the shop's catalogue.
struct IapItem {
    std::string StoreId;
    int NumCoins = 0;
    /// The percentages on its two badges.
    int Discount = 0;
    bool MostPopular = false;
    int Percent = 0;
    iapIcon IAPIcon = iapIcon::Coin150;
    /// Whether the coin shop lists it.
    bool Coinshop = false;

    /// A package has a name, which is a term, and grants boosters too.
    bool Package = false;
    std::string PackageName{};
    int NumBomb = 0;
    int NumNukeBomb = 0;
    int NumHorizontalBomb = 0;
    int NumFireBall = 0;

    void Describe(Description& d);
};
