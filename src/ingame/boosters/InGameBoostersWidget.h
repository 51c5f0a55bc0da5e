#pragma once

#include <array>

#include "board/Kinds.h"
#include "foundation/singletons/MonoSingle.h"

struct ZEvent;

namespace Corvalis {

class GameScreen;
class InGameBoosterButton;
struct LevelInfo;

/// The bar of boosters under the board.
class InGameBoostersWidget final : public MonoSingle<InGameBoostersWidget> {
public:
    /// Readies every button for an attempt at the level.
    void Initialize(const LevelInfo& levelInfo);
    InGameBoosterButton* GetBtn(PurchasableBoosterBubbleType type) const;
    /// Shows the counts of the player record again, after something has been granted.
    void RefreshAmounts();
    /// The buttons answer once the camera has come down to the launcher.
    bool IsOpen() const { return isOpen_; }

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void WarnOfLastShots(ZEvent& event);
    void OnShowAimLine(ZEvent& event);

    Ref<GameScreen> gameScreen;
    /// By PurchasableBoosterBubbleType.
    std::array<Ref<InGameBoosterButton>, 6> buttons;
    bool isOpen_ = false;
};

}  // namespace Corvalis
