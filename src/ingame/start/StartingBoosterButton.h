#pragma once

#include "board/Kinds.h"
#include "engine/scene/Component.h"

class Label;

namespace Corvalis {

/// The term of a jolt's name, which is also the title of the tutorial page that introduces it.
const char* JoltTerm(CoverType jolt);

/// Chooses one kind of jolt for the next start, or opens its shop. It is locked until the player has reached
/// the level that introduces that jolt.
class StartingBoosterButton final : public Component {
public:
    /// A player who has never had this jolt gets a few.
    void Initialize(CoverType type);
    void OnButtonPressed();
    void UpdateAmount(int newAmount);
    /// Lets it be ticked without owning any.
    void SetForTutorial();
    void SetLock();

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    int& Count() const;
    /// Stored at once, since a level can start before the popup has gone.
    void Select(bool isSelected);
    void HideMarks();

    CoverType boosterBubbleType = CoverType::FlashJolt;
    Ref<SceneObject> moreImage, amountImage, checkImage, LockImage;
    Ref<Label> amountText;
    Ref<Label> lockText_;
    bool isSetForTutorial = false;
};

}  // namespace Corvalis
