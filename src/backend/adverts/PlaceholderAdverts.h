#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/scene/SceneObject.h"
#include "platform/services/NoAdverts.h"

/// Serves rewarded adverts with a labelled placeholder, so that their rewards can be earned without a
/// network. The other kinds have no fill unless the setting "advert_placeholders" is on.
class PlaceholderAdverts final : public NoAdverts {
public:
    void Load(const AdvertUnit& unit) override;
    bool IsReady(const AdvertUnit& unit) const override { return loaded_.contains(unit.kind); }
    void Show(const AdvertUnit& unit) override;
    void Hide(const AdvertUnit& unit) override;
    void MoveMRec(Vec2 corner) override;
    Rect MRecLayout() const override;

private:
    void ShowFullScreen(const AdvertUnit& unit);
    void PlaceMRec();

    std::set<AdvertKind> loaded_;
    /// The banner and the rectangle, while they show.
    std::map<AdvertKind, Ref<SceneObject>> views_;
    std::optional<Vec2> mrecCorner_;
};
