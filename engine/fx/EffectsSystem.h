#pragma once
#include "engine/LiveStepper.h"

namespace engine {

class ParticleSystem;

// Steps every playing particle effect once a frame, at the animation stage, by the scaled frame time.
using EffectsSystem = LiveStepper<ParticleSystem>;

}  // namespace engine
