/*
 * Places the player's figure on the map, hops it between level buttons and chooses what it shows.
 * PlaceOver turns a button into a position for the figure; placing, walking and the distance test
 * all rely on it, so they agree on where a button is. One tween, walk_, moves the figure, and it
 * is ended before another movement begins.
 */
#include "frontend/map/LevelAvatar.h"

#include <numbers>

#include "backend/records/UserInfoMgr.h"
#include "engine/data/Description.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/timing/CheckExcute.h"
#include "frontend/map/LevelButton.h"
#include "platform/services/GamesPlatform.h"
#include "platform/services/Services.h"

REGISTER_COMPONENT(LevelAvatar);

namespace {

constexpr Vec2 kOverButton{0, kPixelsPerUnit};
constexpr float kLongestWalk = 4 * kPixelsPerUnit;
constexpr float kPauseBeforeWalk = 0.5f;
constexpr float kWalkSeconds = 0.8f;
constexpr int kHops = 2;
constexpr float kHopHeight = 60;

constexpr float kPicturePollSeconds = 1;
constexpr float kPicturePatience = 5;

std::string ProfilePicture() {
    const auto user = Services::Get().gamesPlatform->SignedInUser();
    return user ? user->picture : "";
}

}  // namespace

void LevelAvatar::Describe(Description& d) {
    d.Field("defaultAvatar", defaultAvatar);
    d.Field("userAvatar", userAvatar);
    d.Field("VIPImage", VIPImage);
    d.Field("WelcomeBackCount", WelcomeBackCount);
}

// Both points are converted to the content's coordinates, so their difference holds however the
// map is scrolled. Added to the figure's own position, it gives the same spot over the button
// wherever the figure stands now.
Vec2 LevelAvatar::PlaceOver(const LevelButton& button) const {
    const SceneObject& content = *Object().Parent();
    const Vec2 step = content.ToLocal(button.Object().Position()) - content.ToLocal(Object().Position());
    return Object().LocalPosition() + step + kOverButton;
}

void LevelAvatar::PlaceAt(const LevelButton& button) {
    // A walk still running would overwrite the new position on its next step.
    walk_.Kill();
    Object().SetLocalPosition(PlaceOver(button));
}

bool LevelAvatar::CanWalkTo(const LevelButton& button) const {
    const float distance = glm::distance(Object().LocalPosition(), PlaceOver(button));
    // Standing on the button gives a distance near 0; the margin of 1 absorbs rounding.
    return distance > 1 && distance <= kLongestWalk;
}

void LevelAvatar::WalkTo(const LevelButton& button) {
    // Start and end are fixed when the walk is ordered, before its pause.
    const auto hop = [this, from = Object().LocalPosition(), to = PlaceOver(button)](float progress) {
        // The absolute sine makes two equal hops: the height is 60 at a progress of 0.25 and 0.75,
        // and back to 0 at 0.5 and 1, so the figure lands exactly on the target.
        const float height = kHopHeight * std::abs(std::sin(progress * kHops * std::numbers::pi_v<float>));
        Object().SetLocalPosition(Lerp(from, to, progress) + Vec2{0, height});
    };
    walk_.Kill();
    walk_ = Sequence(this)
                .Pause(kPauseBeforeWalk)
                .Then(Tweens::Progress(this, kWalkSeconds, hop).WithEase(Ease::Linear))
                .Call([] { SoundPlayer::PlaySoundFx(Sound::kBounceUI); });
}

void LevelAvatar::SetImage(std::shared_ptr<Texture> image) {
    // Just one of the two is shown, so a null image also hides an earlier picture.
    defaultAvatar->SetActive(!image);
    userAvatar->Object().Parent()->SetActive(image != nullptr);
    if (!image) return;
    Qel::Log("Set Profile image. ");
    userAvatar->sprite = Sprite::FromTexture(std::move(image), {0, 0});
}

void LevelAvatar::LogOutFacebook() {
    // The picture may arrive late, so it is polled for, and is read afresh once it is there.
    CheckExcute::Subscribe(
        this, [] { return !ProfilePicture().empty(); },
        [this] { SetImage(Texture::Decode(ProfilePicture())); }, kPicturePollSeconds, kPicturePatience, this);
}

void LevelAvatar::OnWelcomeBackImage() {
    WelcomeBackCount->Object().Parent()->SetActive(true);
    WelcomeBackCount->SetText(fmt::format("+{}", UserInfoMgr::UserInfo().welcomeback_bubble));
}
