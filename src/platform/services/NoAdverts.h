/*
 * Answers every load with a LoadFailed event that carries kNoFill, so callers go through their
 * ordinary no-advert path; showing, hiding and moving do nothing.
 */
#pragma once

#include "platform/Completion.h"
#include "platform/services/AdvertNetwork.h"

/// A network that never has an advert to give.
class NoAdverts : public AdvertNetwork, public Referent {
public:
    void Start(const std::string&, Action onStarted) override { AnswerNextFrame(std::move(onStarted)); }
    void Load(const AdvertUnit& unit) override {
        RaiseNextFrame({unit, AdvertEvent::Type::LoadFailed, kNoFill});
    }
    bool IsReady(const AdvertUnit&) const override { return false; }
    void Show(const AdvertUnit&) override {}
    void Hide(const AdvertUnit&) override {}
    void MoveMRec(Vec2) override {}
    Rect MRecLayout() const override { return {}; }

protected:
    void RaiseNextFrame(AdvertEvent event) {
        // The event is captured by value, because the caller's may be gone when this runs.
        AnswerNextFrame(Bind(this, [this, event] { events.Invoke(event); }));
    }
};
