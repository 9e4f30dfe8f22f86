/*
 * Implements the tween handle and the factories that make tweens. A factory builds a core for its
 * kind of value and passes it to Start, which gives it to the TweenSystem and keeps just the id.
 * Setters and queries look the core up again through Core() on each call, so a handle never holds
 * a pointer that could go stale. Killing marks the state and leaves the freeing to the system's
 * next runs.
 */
#include "engine/tween/Tween.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTween.h"

namespace engine {

using Channel = TransformTween::Channel;

// The core is left Pending, so options chained onto the returned handle are in place before the
// first step.
Tween Tween::Start(std::unique_ptr<TweenCore> core, float duration) {
    core->duration = duration;
    Tween t;
    t.id_ = Engine::Get().Service<TweenSystem>().Add(std::move(core));
    t.valid_ = true;
    return t;
}

// Looks the engine up without requiring one, so handles may still be used when none is running.
// The pointer is for immediate use: the system frees finished cores during its run.
TweenCore* Tween::Core() const {
    if (!valid_) return nullptr;
    Engine* engine = Engine::Current();
    auto* system = engine ? engine->FindService<TweenSystem>() : nullptr;
    return system ? system->Find(id_) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* c = Core()) c->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Set this before the tween goes into a sequence, which measures the tween's span at the
    // moment it is added.
    if (auto* c = Core()) c->delay = seconds;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    // Read for top-level tweens alone; a nested tween follows the clock of its outermost sequence.
    if (auto* c = Core()) c->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> call) {
    // Replaces any callback set before; there is one slot, not a list.
    if (auto* c = Core()) c->onUpdate = std::move(call);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    if (auto* c = Core()) c->onComplete = std::move(call);
    return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
    // Replaces the target a factory set, and with it both the liveness check made before a step
    // and what KillByTarget matches.
    if (auto* c = Core()) c->target = std::move(target);
    return *this;
}

Tween& Tween::SetTag(int tag) {
    if (auto* c = Core()) c->tag = tag;
    return *this;
}

namespace {
// No tag means any tag. Tag 0 is a real value that matches the tweens left at the default.
int KillTweensOf(const TweenTarget& target, std::optional<int> tag) {
    Engine* engine = Engine::Current();
    auto* system = engine ? engine->FindService<TweenSystem>() : nullptr;
    return system ? system->KillByTarget(target, tag) : 0;
}
}  // namespace

int Tween::KillByTarget(TweenTarget target) { return KillTweensOf(target, std::nullopt); }
int Tween::KillByTarget(TweenTarget target, int tag) { return KillTweensOf(target, tag); }

void Tween::Kill() {
    TweenCore* c = Core();
    if (!c || !c->IsLive()) return;
    // A nested tween stays under its sequence even after it has been rewound, so the sequence's
    // timeline is never left with a hole.
    if (c->parent != TweenCore::kNoParent) {
        Log::Warning("a tween inside a sequence is killed with its sequence, not on its own");
        return;
    }
    // Marked, not freed, because this may be called from the tween's own callback while its Play
    // is still on the stack.
    c->state = TweenCore::State::Killed;
}

bool Tween::IsActive() const {
    const TweenCore* c = Core();
    if (!c || !c->IsLive()) return false;
    if (c->parent == TweenCore::kNoParent) return true;
    // Nested: as live as the sequence that owns it, unless it has finished its part.
    const TweenCore* top = c;
    // A nested tween is Running from the moment it is adopted and stays so if its sequence is
    // killed, so its own state is not enough. For a tween in sequence A inside sequence B, the
    // climb ends at B and B's state decides.
    auto& system = Engine::Get().Service<TweenSystem>();
    while (top->parent != TweenCore::kNoParent) {
        const TweenCore* up = system.FindSlot(top->parent);
        if (!up) return false;
        top = up;
    }
    return top->IsLive();
}

Tween Tween::LocalMove(Object& o, const glm::vec3& to, float d) {
    return Start(std::make_unique<TransformTween>(o, Channel::LocalPosition, to), d);
}
Tween Tween::Move(Object& o, const glm::vec3& to, float d) {
    return Start(std::make_unique<TransformTween>(o, Channel::Position, to), d);
}
// The angles become a quaternion first, so full turns are lost: from 0 to 350 degrees about one
// axis the object turns 10 degrees backwards.
Tween Tween::LocalRotate(Object& o, const glm::vec3& euler, float d) { return LocalRotate(o, EulerToQuat(euler), d); }
Tween Tween::LocalRotate(Object& o, const glm::quat& to, float d) {
    return Start(std::make_unique<TransformTween>(o, Channel::LocalRotation, to), d);
}
Tween Tween::Rotate(Object& o, const glm::vec3& euler, float d) { return Rotate(o, EulerToQuat(euler), d); }
Tween Tween::Rotate(Object& o, const glm::quat& to, float d) {
    return Start(std::make_unique<TransformTween>(o, Channel::Rotation, to), d);
}
Tween Tween::Scale(Object& o, const glm::vec3& to, float d) {
    return Start(std::make_unique<TransformTween>(o, Channel::LocalScale, to), d);
}
Tween Tween::Scale(Object& o, float uniform, float d) { return Scale(o, glm::vec3(uniform), d); }
Tween Tween::ScaleX(Object& o, float to, float d) {
    // Fills all three components, since Apply takes the one-axis value from x.
    return Start(std::make_unique<TransformTween>(o, Channel::LocalScaleX, glm::vec3(to)), d);
}
Tween Tween::ScaleY(Object& o, float to, float d) {
    return Start(std::make_unique<TransformTween>(o, Channel::LocalScaleY, glm::vec3(to)), d);
}
Tween Tween::ScaleZ(Object& o, float to, float d) {
    return Start(std::make_unique<TransformTween>(o, Channel::LocalScaleZ, glm::vec3(to)), d);
}
Tween Tween::LocalPath(Object& o, std::vector<glm::vec3> points, float d, int resolution) {
    // The flag selects parent space here and world space in Path.
    return Start(std::make_unique<PathTween>(o, std::move(points), true, resolution), d);
}
Tween Tween::Path(Object& o, std::vector<glm::vec3> points, float d, int resolution) {
    return Start(std::make_unique<PathTween>(o, std::move(points), false, resolution), d);
}

Tween Tween::Float(TweenTarget owner, std::function<float()> get, std::function<void(float)> set, float to, float d) {
    auto core = std::make_unique<ValueTween<float>>(std::move(get), std::move(set), to);
    // Set before Start so that the core is already tied to its owner when the system receives it.
    // The getter is not called here but at the first step, so it sees the value of that moment.
    core->target = std::move(owner);
    return Start(std::move(core), d);
}

Tween Tween::Int(TweenTarget owner, std::function<int()> get, std::function<void(int)> set, int to, float d) {
    // From 0 to 10 at eased progress 0.26 the setter gets 3, rounded from 2.6. It runs on each
    // step, also when the rounded number has not changed.
    auto core = std::make_unique<ValueTween<int>>(std::move(get), std::move(set), to);
    core->target = std::move(owner);
    return Start(std::move(core), d);
}

Tween Tween::ColorTo(TweenTarget owner, std::function<Color()> get, std::function<void(Color)> set, const Color& to,
                     float d) {
    // The templated ColorTo in the header ends up here, with the graphic as owner, so its captured
    // reference is tied to that target.
    auto core = std::make_unique<ValueTween<Color>>(std::move(get), std::move(set), to);
    core->target = std::move(owner);
    return Start(std::move(core), d);
}

}  // namespace engine
