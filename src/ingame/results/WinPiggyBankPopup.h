#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Label;
class Tweener;

namespace Corvalis {

/// Turns a win's stars into coins for the piggy bank, and closes by itself. It only shows: its opener credits
/// the bank, and goes on at "WinPiggyBankPopupDestroy". It is not on the stack of popups.
class WinPiggyBankPopup final : public Component {
public:
    static void Pop(std::function<void(WinPiggyBankPopup*)> onComplete);

    /// `bankCoins` is what the bank held before the win.
    void SetData(int stars, int bankCoins);
    void SetStars(int stars);
    void SetCoin(int current, int add);
    void Close();

    void Describe(Description& d) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    void ShowCoins(int count);
    Routine eCoinCount();
    Routine EffectPrgs(int stars);
    Routine SpillCoins(int stars);
    void FlyCoin(int index, Vec2 from, Vec2 to, float seconds);

    Ref<Label> coinText;
    std::vector<Ref<Image>> starImages;
    std::vector<Ref<SceneObject>> starParticles;
    std::vector<Ref<SceneObject>> coins;
    Sprite disabledStarSprite;
    Ref<SceneObject> coinMvTarget;
    Ref<Tweener> pigScaleTween, pigPosTween;
    Ref<Image> bar_;
    Ref<Image> backPanel;
    int currentCoin = 0;
    int targetCoin = 0;
    bool isClosing = false;
};

}  // namespace Corvalis
