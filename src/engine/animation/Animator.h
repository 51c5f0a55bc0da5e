#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/data/Event.h"

/// Plays clips on its object and on the named objects below it. The clips are relative to wherever layout and
/// code put those objects, and disabling it leaves them as it found them.
class Animator final : public Component {
public:
    /// Set it before the animator is first enabled.
    Animation animation;
    float speed = 1;
    bool unscaled = false;
    /// Carries the name of a clip that has reached its end, or the end of one round of a loop.
    Event<std::string> completed;

    /// Plays the clip of that name from its beginning. Nothing happens when there is none, or while the
    /// animator is disabled or inactive.
    void Play(std::string_view name);

    bool HasClip(std::string_view clip) const { return FindClip(animation.Get().clips, clip) != nullptr; }
    /// The clip that is playing or holding its last pose, or "".
    std::string_view CurrentClip() const;
    bool IsPlaying() const { return player_.IsPlaying(); }

    void Describe(Description& d) override;

private:
    /// A value that clips change relative to what others last set it to.
    template <class T>
    struct Overlay {
        T base{};
        std::optional<T> shown;

        template <class Change>
        T Over(T present, Change change) {
            if (present != shown) base = present;
            return *(shown = change(base));
        }
    };

    struct Part {
        Ref<SceneObject> object;
        /// A bit for each Channel that some clip keys.
        unsigned channels = 0;
        float restAlpha = 1;
        Sprite restSprite;
        Overlay<Vec2> position;
        Overlay<float> rotation;
        Overlay<Vec2> scale;
        Overlay<Color> color;

        bool Has(Channel channel) const { return channels >> static_cast<int>(channel) & 1; }
        void Show(const Pose& pose);
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void FindParts();
    void ShowPoses();

    ClipPlayer player_;
    std::vector<Part> parts_;
    std::vector<Pose> poses_;
    bool isBound_ = false;
};
