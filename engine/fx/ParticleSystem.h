#pragma once
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/resources/Reflect.h"

namespace engine {

// A particle effect. It emits for `duration` seconds of scaled time (forever when looping) and plays
// on until its last particle has lived out its lifetime. Particles are not simulated here: they are
// born at a steady rate after an opening burst and fly straight out, so the renderer can draw each one
// from the settings and the effect's elapsed time alone.
class ParticleSystem final : public Component {
public:
    static void Reflect(FieldRegistrar<ParticleSystem>& r);

    // Content settings.
    float duration = 1.0f;     // seconds of emission
    bool loop = false;
    bool playOnAwake = true;   // starts playing whenever its object becomes active
    float rate = 10.0f;        // particles per second while emitting
    int burst = 0;             // particles born together at the start
    float lifetime = 1.0f;     // seconds each particle lives
    float speed = 2.0f;        // units per second, outwards
    float size = 0.3f;         // world units across
    Color color = Color::White();

    // Starts over from the beginning, even while playing; does nothing while inactive or disabled.
    void Play();
    // Stops emitting and clears the particles at once (so does deactivation).
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && (loop || elapsed_ < duration); }
    float Elapsed() const { return elapsed_; }  // scaled seconds since Play
    // Particles alive now (what the renderer draws).
    int ParticleCount() const;

    // One step of dt scaled seconds (the effects subsystem calls this).
    void Step(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool playing_ = false;
    float elapsed_ = 0.0f;
    int liveSlot_ = -1;
};

}  // namespace engine
