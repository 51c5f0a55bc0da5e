#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

enum class AdvertKind { Banner, Interstitial, LightInterstitial, MRec, Rewarded };

struct AdvertUnit {
    AdvertKind kind;
    /// What the operator's account calls it.
    std::string id;
};

struct AdvertEvent {
    enum class Type {
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        Clicked,
        RewardEarned,
        Hidden,
        Expanded,
        Collapsed
    };

    AdvertUnit unit;
    Type type;
    int errorCode = 0;
};

/// The source of adverts. Its events arrive on the main thread.
class AdvertNetwork {
public:
    static constexpr int kNoFill = 204;

    virtual ~AdvertNetwork() = default;

    virtual void Start(const std::string& key, Action onStarted) = 0;
    virtual void SetVerbose(bool) {}
    virtual void SetTestDevices(const std::vector<std::string>&) {}

    /// Fetches an advert for a full-screen unit. For the others it creates the view, which then refreshes
    /// itself: an adaptive banner at the bottom centre, or a rectangle.
    virtual void Load(const AdvertUnit& unit) = 0;
    virtual bool IsReady(const AdvertUnit& unit) const = 0;
    virtual void Show(const AdvertUnit& unit) = 0;
    virtual void Hide(const AdvertUnit& unit) = 0;

    /// In pixels from the screen's top left corner to the rectangle's.
    virtual void MoveMRec(Vec2 corner) = 0;
    virtual Rect MRecLayout() const = 0;

    Signal<const AdvertEvent&> events;
};
