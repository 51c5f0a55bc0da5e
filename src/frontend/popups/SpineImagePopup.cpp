/*
 * Plays animated banners one after another and shows still pictures at once. A banner goes from
 * Show through SetData to the end of its animation, which destroys it; OnDestroy then runs the
 * caller's callback and opens the next reservation. Still pictures skip that queue and leave on a
 * timer. Both kinds put themselves in Inst, so a banner asked for while a still picture holds it
 * is queued or dropped too.
 */
#include "frontend/popups/SpineImagePopup.h"

#include <deque>

#include "engine/animation/Skeleton.h"
#include "engine/core/Global.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/screens/SceneLoaderMgr.h"
#include "foundation/screens/Transition.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/timing/DelayedCall.h"

REGISTER_COMPONENT(SpineImagePopup);

namespace {

using enum SpineImagePopType;

/// A fade between scenes, or the loading screen fading out over the new one.
bool IsScreenUncovering() {
    return Transition::IsIng() || SceneLoaderMgr::Inst;
}

struct Reservation {
    SpineImagePopType reserveType;
    Action reserveAction;
};
Global<std::deque<Reservation>> reservations;

/// Still pictures that show together stand one below another.
Global<std::vector<Ref<SpineImagePopup>>> stillRows;

float TakeStillRow(SpineImagePopup& still) {
    // The Ref of a destroyed picture reads as null, which frees its row. If the picture in row 1
    // of three is gone, the next one gets row 1; with none free it gets a new row 3.
    auto row = std::ranges::find(*stillRows, nullptr);
    // Growing the vector can invalidate the old iterator, so the one that emplace returns is used
    // from here on.
    if (row == stillRows->end()) row = stillRows->emplace(row);
    *row = &still;
    return static_cast<float>(row - stillRows->begin());
}

SpineImagePopup* OpenOverlay() {
    return BaseScreen::currBaseScreen->Open<SpineImagePopup>("Popups/SpineImagePopup");
}

void ShowNextReserved() {
    if (reservations->empty() || SpineImagePopup::Inst) return;
    const Reservation next = std::move(reservations->front());
    // The entry leaves the queue before Show runs, so a queue read from within Show no longer
    // counts it as waiting.
    reservations->pop_front();
    SpineImagePopup::Show(next.reserveType, next.reserveAction, true);
}

}  // namespace

void SpineImagePopup::Describe(Description& d) {
    d.Field("spine", spine);
    d.Field("spineDatas", spineDatas);
    d.Field("Sprite", Sprite);
    d.Field("spriteList", spriteList);
    d.Field("centerTxt", centerTxt);
    d.Field("captions", captions_);
}

void SpineImagePopup::OnCreate() {
    Inst = this;
    centerTxt->Object().SetActive(false);
}

void SpineImagePopup::OnDestroy() {
    // A later overlay may have taken Inst over already, and must keep it.
    if (Inst == this) Inst = nullptr;
    // What was waiting belongs to the scene; when that goes, nothing is left to announce or to continue.
    if (!BaseScreen::currBaseScreen || !BaseScreen::currBaseScreen->IsActiveAndEnabled())
        return reservations->clear();
    // The callback comes before the queue. If it opens a banner of its own, ShowNextReserved finds
    // Inst set and leaves the queue for that banner's end.
    if (onComplete) onComplete();
    ShowNextReserved();
}

SpineImagePopup* SpineImagePopup::Show(SpineImagePopType type, Action onComplete, bool reserve) {
    if (!Inst) {
        OpenOverlay()->SetData(type, std::move(onComplete));
    } else if (reserve) {
        reservations->push_back({type, std::move(onComplete)});
    }
    // For a queued or dropped request this is the overlay already on screen, not the one asked
    // for.
    return Inst;
}

void SpineImagePopup::ShowSprite(SpineImagePopType type, float time) {
    OpenOverlay()->SetSprite(type, time);
}

bool SpineImagePopup::isSet(SpineImagePopType type) {
    return (Inst && Inst->type == type) ||
           std::ranges::count(*reservations, type, &Reservation::reserveType) > 0;
}

void SpineImagePopup::SetType(SpineImagePopType shown, bool isAnimated) {
    type = shown;
    spine->Object().SetActive(isAnimated);
    Sprite->Object().Parent()->SetActive(!isAnimated);
    // The term is built from the enumerator's name, so BombActivate needs a term
    // Announce_BombActivate. Renaming an enumerator breaks its caption.
    for (Label* caption : captions_) caption->SetTerm(fmt::format("Announce_{}", EnumName(type)));
}

void SpineImagePopup::SetData(SpineImagePopType shown, Action whenComplete) {
    SetType(shown, true);
    onComplete = std::move(whenComplete);
    // The three game start banners appear without this sound.
    if (type != GameStartPopAll && type != GameStartPopTarget && type != GameStartPopCollect) {
        SoundPlayer::PlaySoundFx(Sound::kGameItemFill);
    }
    // The list must follow the order of the enum. None is -1, which turns into a huge index, and
    // at() throws.
    spine->data = spineDatas.at(static_cast<size_t>(type));
    spine->completed.Add(this, [this](const std::string&) { OnSpineComplete(); });
    // A banner that came in while the screen is still uncovering would pass half seen.
    if (!IsScreenUncovering()) return spine->Play("animation", true);
    // The overlay stays open with its skeleton hidden, so it still holds Inst and later requests
    // queue behind it.
    spine->Object().SetActive(false);
    StartRoutine(PlayAfterTransition());
}

Routine SpineImagePopup::PlayAfterTransition() {
    co_await Until([] { return !IsScreenUncovering(); });
    spine->Object().SetActive(true);
    spine->Play("animation", true);
}

void SpineImagePopup::OnSpineComplete() {
    Object().Destroy();
}

void SpineImagePopup::SetSprite(SpineImagePopType shown, float time) {
    SetType(shown, false);
    Sprite->sprite = spriteList.at(static_cast<size_t>(type));
    SceneObject& row = *Sprite->Object().Parent();
    // Row 0 stays where the layout puts it. With a row 80 high, the picture in row 2 moves down by
    // 160.
    row.SetLocalPosition(row.LocalPosition() - Vec2{0, row.Size().y * TakeStillRow(*this)});
    DelayedCall::Get()->call(this, time, [this] { Object().Destroy(); });
}

void SpineImagePopup::SetText(std::string txt) {
    // OnCreate hid this label, so it takes up the screen only for callers that set a text.
    centerTxt->Object().SetActive(true);
    centerTxt->SetText(std::move(txt));
}

void SpineImagePopup::HideSlot(std::string_view name) {
    if (!spine->HideSlot(name)) Qel::LogErrorFormat("no slot name : {}", name);
}
