/*
 * Builds a bar with a chosen number of stars and moves its fill, text and stars together with a
 * value. Fill replaces the earlier stars and sets the range that later updates are measured
 * against.
 */
#include "ingame/hud/StarProgressWidget.h"

#include "engine/data/Description.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "ingame/hud/ScoreStarWidget.h"

namespace Corvalis {

REGISTER_COMPONENT(StarProgressWidget);

namespace {

constexpr float kStarScale = 0.6f;

}  // namespace

void StarProgressWidget::Describe(Description& d) {
    d.Field("progressText", progressText);
    d.Field("progressBarImage", progressBarImage);
    d.Field("starRoot", starRoot);
    d.Field("starPrefab", starPrefab);
}

void StarProgressWidget::Fill(int divide, int most) {
    Max = most;
    for (ScoreStarWidget* star : std::exchange(scoreStarWidgets, {})) star->Object().Destroy();
    for (int i = 1; i <= divide; ++i) {
        auto& star = starPrefab.Instantiate<ScoreStarWidget>(starRoot);
        star.Object().SetLocalScale(kStarScale);
        // The division drops its remainder before the multiplication: 100 with 4 stars gives 25,
        // 50, 75 and 100, and with 3 stars 33, 66 and 99. With divide at 0 the loop is skipped,
        // and so is the division.
        star.PlaceOn(*progressBarImage, Max / divide * i, Max);
        scoreStarWidgets.emplace_back(&star);
    }
    UpdateProgressBar(0);
}

void StarProgressWidget::UpdateProgressBar(int value) {
    if (progressText) progressText->SetText(std::to_string(value));
    progressBarImage->fillAmount = Clamp01(BarFraction(value, Max));
    for (ScoreStarWidget* star : scoreStarWidgets) star->Follow(value);
}

}  // namespace Corvalis
