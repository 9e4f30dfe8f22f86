/*
 * Runs a herd until its lifetime is used up, then hides it. FixedUpdate moves the bulls not yet
 * hit and counts lifeTime down only while isStartUp is set, and it does not look at the game's
 * freeze. Disappear works apart from this, with a routine for a single bull.
 */
#include "game/road/CrowdAlBulls.h"

#include "engine/anim/Animator.h"
#include "engine/time/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CrowdAlBulls);

namespace {
constexpr float kRunSpeed = 3.0f;
constexpr float kRunAnimation = 5.0f;
constexpr float kHideAfterHit = 3.0f;
}  // namespace

void CrowdAlBulls::Reflect(engine::FieldRegistrar<CrowdAlBulls>& r) {
    ReflectTrap(r);
    r.Field("lifeTime", &CrowdAlBulls::lifeTime);
}

void CrowdAlBulls::Start() { RegisterMembers(false); }

void CrowdAlBulls::FixedUpdate() {
    if (!isStartUp) return;
    for (auto& [member, hit] : hits) {
        engine::Object* bull = member.Get();
        if (!bull || hit) continue;
        // The target runs ahead with the bull, so it never arrives: the herd runs until it is removed.
        const glm::vec3 ahead(bull->LocalRotation().y > 0.0f ? runDistance : -runDistance, 0.0f, 0.0f);
        if (auto* animator = bull->GetComponentInChildren<engine::Animator>()) animator->SetFloat("speed", kRunAnimation);
        // A bull at local x = 10 with a negative rotation y aims for -40 in this step, and for a
        // point equally far ahead in the next.
        MoveTargetlocalPos(bull, bull->LocalPosition() + ahead, kRunSpeed);
    }
    if (lifeTime >= 0.0f) lifeTime -= engine::Time::FixedDeltaTime();
    if (lifeTime < 0.0f) {
        // Clearing isStartUp ends the running for good, as lifeTime stays negative. The loop below
        // ignores the hit flags.
        isStartUp = false;
        for (auto& member : peoples)
            if (engine::Object* bull = member.Get()) bull->SetActive(false);
    }
}

void CrowdAlBulls::Disappear(engine::Object* obj) {
    if (obj) StartRoutine(HideLater(obj));
}

// The routine holds a handle and resolves it after the wait, since the bull may be gone by then.
engine::Routine CrowdAlBulls::HideLater(engine::Handle<engine::Object> obj) {
    co_await engine::WaitForSeconds(kHideAfterHit);
    if (engine::Object* o = obj.Get()) o->SetActive(false);
}

}  // namespace game
