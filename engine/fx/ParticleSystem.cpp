/*
 * Keeps the clock of a particle effect and works out from it how many particles are alive, without
 * storing any. Play puts the effect on the EffectsSystem list, which calls Step each frame until
 * Stop takes it off.
 */
#include "engine/fx/ParticleSystem.h"

#include <cmath>
#include <limits>

#include "engine/fx/EffectsSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Reflect(FieldRegistrar<ParticleSystem>& r) {
    r.Field("duration", &ParticleSystem::duration);
    r.Field("loop", &ParticleSystem::loop);
    r.Field("playOnAwake", &ParticleSystem::playOnAwake);
    r.Field("rate", &ParticleSystem::rate);
    r.Field("burst", &ParticleSystem::burst);
    r.Field("lifetime", &ParticleSystem::lifetime);
    r.Field("speed", &ParticleSystem::speed);
    r.Field("size", &ParticleSystem::size);
    r.Field("color", &ParticleSystem::color);
}

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled()) return;  // an inactive effect has nothing to show; activation plays it
    elapsed_ = 0.0f;
    playing_ = true;
    Engine::Get().Service<EffectsSystem>().Add(this, liveSlot_);
}

void ParticleSystem::Stop() {
    playing_ = false;
    elapsed_ = 0.0f;
    // Looks the service up without requiring it, so stopping also works when there is none.
    if (auto* system = Engine::Get().FindService<EffectsSystem>()) system->Remove(liveSlot_);
}

int ParticleSystem::ParticleCount() const {
    if (!playing_ || lifetime <= 0.0f) return 0;
    const bool cycles = loop && duration > 0.0f;
    const double total = cycles ? std::numeric_limits<double>::infinity() : std::ceil(duration * rate);
    // Births in [0, t]: steady ones at k / rate, bursts at the start of each cycle.
    auto steady = [&](double t) { return t < 0.0 || rate <= 0.0f ? 0.0 : std::min(std::floor(t * rate) + 1.0, total); };
    auto bursts = [&](double t) { return t < 0.0 ? 0.0 : cycles ? std::floor(t / duration) + 1.0 : 1.0; };
    // Alive now means born by now, less those born a lifetime or more ago. With duration 1, rate
    // 10, lifetime 1 and burst 5, at 1.25 s: steady births are 10 (capped) minus 3, the burst has
    // died (1 - 1), so 7 remain.
    const double born = elapsed_, died = elapsed_ - lifetime;
    return static_cast<int>(steady(born) - steady(died) + (bursts(born) - bursts(died)) * burst);
}

void ParticleSystem::Step(float dt) {
    if (!playing_) return;
    elapsed_ += dt;
    // Emission ends at duration, but the last particles need up to a lifetime more.
    if (!loop && elapsed_ >= duration + lifetime) Stop();
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(); }

}  // namespace engine
