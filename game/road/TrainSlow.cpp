/*
 * Takes a level crossing from rest, with the green lamps off, through a run with a moving train
 * and blinking red lamps, to steady green. isStartUp carries that state: it is set from outside to
 * begin the run, and ShowGreen clears it, after which FixedUpdate does nothing until it is set
 * again.
 */
#include "game/road/TrainSlow.h"

#include <initializer_list>

#include "engine/time/Time.h"
#include "game/core/GameState.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrainSlow);

namespace {

constexpr float kSpeed = 36.0f;
constexpr float kBlinkSeconds = 0.6f;

void Show(std::initializer_list<engine::Handle<engine::Object>*> lamps, bool on) {
    for (auto* lamp : lamps)
        if (engine::Object* l = lamp->Get()) l->SetActive(on);
}

}  // namespace

void TrainSlow::Reflect(engine::FieldRegistrar<TrainSlow>& r) {
    ReflectTrap(r);
    r.Field("train", &TrainSlow::train)
        .Field("endPosTranform", &TrainSlow::endPosTranform)
        .Field("leftleftG", &TrainSlow::leftleftG)
        .Field("leftrightG", &TrainSlow::leftrightG)
        .Field("leftleftR", &TrainSlow::leftleftR)
        .Field("leftrightR", &TrainSlow::leftrightR)
        .Field("rightleftG", &TrainSlow::rightleftG)
        .Field("rightrightG", &TrainSlow::rightrightG)
        .Field("rightleftR", &TrainSlow::rightleftR)
        .Field("rightrightR", &TrainSlow::rightrightR);
}

void TrainSlow::Start() { Show({&leftleftG, &leftrightG, &rightleftG, &rightrightG}, false); }

void TrainSlow::FixedUpdate() {
    if (GameState::isFrozen() || !isStartUp) return;
    Blink();
    engine::Object* t = train.Get();
    if (!t) return;
    const engine::Object* end = endPosTranform.Get();
    // Without an end node the target is the train's own place, so it counts as arrived on the
    // first step.
    const glm::vec3 target = end ? end->LocalPosition() : t->LocalPosition();
    if (!MoveTargetlocalPos(t, target, kSpeed)) ShowGreen();
}

void TrainSlow::Blink() {
    // The first swap comes once more than 0.6 s have built up. It takes blinkPhase to false, which
    // lights leftleftR and rightleftR and puts out leftrightR and rightrightR.
    if (blinkTimer > kBlinkSeconds) {
        blinkTimer = 0.0f;
        blinkPhase = !blinkPhase;
        Show({&leftleftR, &rightleftR}, !blinkPhase);
        Show({&leftrightR, &rightrightR}, blinkPhase);
    }
    blinkTimer += engine::Time::FixedDeltaTime();
}

void TrainSlow::ShowGreen() {
    isStartUp = false;
    Show({&leftleftR, &leftrightR, &rightleftR, &rightrightR}, false);
    Show({&leftleftG, &leftrightG, &rightleftG, &rightrightG}, true);
}

}  // namespace game
