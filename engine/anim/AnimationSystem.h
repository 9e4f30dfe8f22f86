#pragma once
#include "engine/LiveStepper.h"

namespace engine {

class Animator;

// Steps every enabled animator once a frame, at the animation stage, by the scaled frame time.
using AnimationSystem = LiveStepper<Animator>;

}  // namespace engine
