#pragma once

/// The identifiers of the offers that have rules of their own. All others are rows of the catalogue.
namespace Offer {

inline constexpr const char* kStarterPackage = "starter_package";
inline constexpr const char* kVip = "vip";
inline constexpr const char* kRemoveAds = "remove_ads";
inline constexpr const char* kPass = "premium_pass";
inline constexpr const char* kPiggyBank = "piggy_bank";

}  // namespace Offer
