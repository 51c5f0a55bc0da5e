#pragma once

#include <functional>
#include <string>

/// Tells advertisers which installations came from their adverts.
class Attribution {
public:
    struct AdvertisingId {
        std::string id;
        bool isTrackingEnabled = false;
        std::string error;
    };

    virtual ~Attribution() = default;

    /// The keys are the settings "attribution_key" and "attribution_app_id". False when it is unavailable.
    virtual bool Start(const std::string& developerKey, const std::string& appId) = 0;
    virtual void RequestAdvertisingId(std::function<void(const AdvertisingId&)> onAnswer) = 0;
};
