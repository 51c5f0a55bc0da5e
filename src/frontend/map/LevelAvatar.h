#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "foundation/singletons/MonoSingle.h"

class Image;
class Label;
class LevelButton;
class Texture;

/// The player on the map. It is a child of the map's content, so it scrolls with it.
class LevelAvatar final : public MonoSingle<LevelAvatar> {
public:
    /// Stands on a button, ending any walk.
    void PlaceAt(const LevelButton& button);
    /// Hops over to a button after a short pause.
    void WalkTo(const LevelButton& button);
    /// Whether the button is a short walk away: neither the one it stands on, nor far off.
    bool CanWalkTo(const LevelButton& button) const;

    /// A profile picture takes the character's place; null brings the character back.
    void SetImage(std::shared_ptr<Texture> image);
    /// Shows the games platform's profile picture once it has one.
    void LogOutFacebook();
    /// No picture comes from that network.
    void SetFaceBookImage() {}
    void SetVIPImage(bool active) { VIPImage->SetActive(active); }
    /// Shows the extra bubbles that wait for a player who has been away.
    void OnWelcomeBackImage();

    void Describe(Description& d) override;

private:
    Vec2 PlaceOver(const LevelButton& button) const;

    Ref<SceneObject> defaultAvatar;
    /// Its parent is its frame.
    Ref<Image> userAvatar;
    Ref<SceneObject> VIPImage;
    /// Its parent is its bubble.
    Ref<Label> WelcomeBackCount;
    Tween walk_;
};
