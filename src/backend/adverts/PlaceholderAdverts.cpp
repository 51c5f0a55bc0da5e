/*
 * Plays the network's part with local objects. Load marks a kind as ready and announces it; Show
 * puts up a banner or rectangle view that stays until Hide, or a full-screen advert that reports
 * back through the same events a network would raise.
 */
#include "backend/adverts/PlaceholderAdverts.h"

#include "backend/adverts/MaxAdvertisementMgr.h"
#include "backend/adverts/PlaceholderAdvert.h"
#include "engine/Application.h"
#include "engine/data/Template.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Display.h"
#include "platform/Settings.h"

using Type = AdvertEvent::Type;

void PlaceholderAdverts::Load(const AdvertUnit& unit) {
    if (unit.kind != AdvertKind::Rewarded && !Settings::IsOn("advert_placeholders"))
        return NoAdverts::Load(unit);
    loaded_.insert(unit.kind);
    RaiseNextFrame({unit, Type::Loaded});
}

void PlaceholderAdverts::Show(const AdvertUnit& unit) {
    // An unready unit shows nothing and raises no event, so whoever waits for Hidden has to ask
    // IsReady first.
    if (!IsReady(unit)) return;
    if (unit.kind != AdvertKind::Banner && unit.kind != AdvertKind::MRec) return ShowFullScreen(unit);
    Ref<SceneObject>& view = views_[unit.kind];
    if (view || Application::IsQuitting()) return;
    view = &Template(unit.kind == AdvertKind::Banner ? "Adverts/Banner" : "Adverts/MRec").Instantiate();
    view->KeepAcrossScenes();
    // Applies a corner that was set before the view existed.
    PlaceMRec();
}

void PlaceholderAdverts::Hide(const AdvertUnit& unit) {
    if (SceneObject* view = views_[unit.kind]) view->Destroy();
}

void PlaceholderAdverts::MoveMRec(Vec2 corner) {
    mrecCorner_ = corner;
    PlaceMRec();
}

Rect PlaceholderAdverts::MRecLayout() const {
    const Vec2 size = MaxAdvertisementMgr::kMRecSize;
    // Until a corner is set, the answer is the middle of the bottom edge: (390, 1670) on a 1080 x
    // 1920 screen.
    const Vec2 corner = mrecCorner_.value_or((Display::Size() - size) * Vec2{0.5f, 1});
    return Rect::FromCorners(corner, corner + size);
}

void PlaceholderAdverts::ShowFullScreen(const AdvertUnit& unit) {
    // One load serves one showing; the kind must be loaded again before the next.
    loaded_.erase(unit.kind);
    const bool isRewarded = unit.kind == AdvertKind::Rewarded;
    RaiseNextFrame({unit, Type::Displayed});
    PlaceholderAdvert::Show(isRewarded, Bind(this, [this, unit, isRewarded](bool wasWatched) {
                                // The reward goes first, since MaxAdvertisementMgr settles the
                                // result when Hidden arrives.
                                if (isRewarded && wasWatched) events.Invoke({unit, Type::RewardEarned});
                                events.Invoke({unit, Type::Hidden});
                            }));
}

void PlaceholderAdverts::PlaceMRec() {
    SceneObject* view = views_[AdvertKind::MRec];
    if (!view || !mrecCorner_) return;
    SceneObject& card = view->Child(0);
    card.SetAnchors({0, 1}, {0, 1});
    card.SetPivot({0, 1});
    // The corner counts pixels down from the top left, while the card's y points up and is in
    // canvas units. At a scale of 2, (390, 835) becomes (195, -417.5).
    card.SetLocalPosition(*mrecCorner_ * Vec2{1, -1} / Canvas::ScaleFactor());
}
