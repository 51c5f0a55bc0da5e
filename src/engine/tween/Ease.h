#pragma once

/// How a motion spends its time. `In` starts slowly, `Out` ends slowly, and `InOut` does both.
enum class Ease {
    // clang-format off
    Linear,
    /// Holds the start until the very end.
    Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// Maps progress from 0 to 1 onto exactly 0 to 1; Back and Elastic overshoot in between.
float Eased(Ease ease, float progress);
