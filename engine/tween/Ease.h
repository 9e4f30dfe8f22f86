#pragma once

namespace engine {

// The easing curves tweens use. OutQuad is the default, as the game's tweens that set none expect.
enum class Ease { Linear, InSine, OutSine, InOutSine, OutQuad, OutCubic, OutBack };

// The eased progress for t in 0..1; every curve gives exactly 0 at 0 and 1 at 1.
float EaseValue(Ease ease, float t);

}  // namespace engine
