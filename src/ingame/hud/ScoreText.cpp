/*
 * Shows a score for a given time, fades it out and hands its object back to the pool.
 */
#include "ingame/hud/ScoreText.h"

#include "engine/data/Description.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/util/NumberText.h"

namespace Corvalis {

REGISTER_COMPONENT(ScoreText);

void ScoreText::Describe(Description& d) {
    d.Field("scoreTextBorder", scoreTextBorder);
    d.Field("fadeDuration", fadeDuration);
}

void ScoreText::Initialize(int score, float seconds) {
    scoreTextBorder->SetText(WithThousands(score));
    // The fade of an earlier use left the label transparent, so a reused object needs its alpha
    // back.
    scoreTextBorder->color.a = 1;
    // The object goes back only after the pause and the fade, so it lives for seconds plus
    // fadeDuration.
    Sequence(this).Pause(seconds).Then(Tweens::Fade(*scoreTextBorder, 0, fadeDuration)).Call([this] {
        GetComponent<PooledObject>()->ReturnToPool();
    });
}

}  // namespace Corvalis
