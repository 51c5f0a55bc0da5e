#pragma once

#include <memory>

class AdvertNetwork;
class Analytics;
class AppleSignIn;
class Attribution;
class GamesPlatform;
class Messaging;
class Reminders;
class Store;

/// The outside services, each behind a small interface. They begin as the stand-ins that docs/services.md
/// lists; a port to another platform, or a test, puts in its own.
struct Services {
    static Services& Get();
    Services();
    ~Services();

    std::unique_ptr<AdvertNetwork> adverts;
    std::unique_ptr<Analytics> analytics;
    /// Null on a platform without it.
    std::unique_ptr<AppleSignIn> appleSignIn;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<GamesPlatform> gamesPlatform;
    std::unique_ptr<Messaging> messaging;
    std::unique_ptr<Reminders> reminders;
    std::unique_ptr<Store> store;
};
