/*
 * Shows the running score as text and as a bar, and plays a sound for each star that the score
 * lights. Fill must come first in a level, since it sets the full score and the thresholds.
 */
#include "ingame/hud/ScoreWidget.h"

#include "engine/data/Description.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/util/NumberText.h"
#include "ingame/hud/ScoreStarWidget.h"

namespace Corvalis {

REGISTER_COMPONENT(ScoreWidget);

namespace {

constexpr std::array kStarSounds{"Game_Star1", "Game_Star2", "Game_Star3"};

}  // namespace

void ScoreWidget::Describe(Description& d) {
    d.Field("scoreText", scoreText);
    d.Field("progressBarImage", progressBarImage);
    d.Field("starImages", starImages);
}

void ScoreWidget::Fill(int star1, int star2, int star3) {
    fullScore_ = star3;
    const std::array thresholds{star1, star2, star3};
    for (size_t i = 0; i < starImages.size(); ++i)
        starImages[i]->PlaceOn(*progressBarImage, thresholds[i], fullScore_);
    ShowScore(0);
}

void ScoreWidget::UpdateProgressBar(int score) {
    ShowScore(score);
    for (size_t i = 0; i < starImages.size(); ++i) {
        // A score that jumps past two thresholds at once lights both stars and plays both sounds.
        if (starImages[i]->Follow(score)) SoundPlayer::PlaySoundFx(kStarSounds[i]);
    }
}

void ScoreWidget::ShowScore(int score) {
    scoreText->SetText(score > 0 ? WithThousands(score) : "");
    // The fraction can exceed 1: a score of 1500 with a full score of 1000 gives 1.5, which is
    // held at a full bar.
    progressBarImage->fillAmount = Clamp01(BarFraction(score, fullScore_));
}

}  // namespace Corvalis
