#pragma once
#include "game/road/TrapBase.h"

namespace game {

// A level crossing: once woken, its train runs across and its red lamps blink in diagonal pairs; when
// the train is through, the lamps turn green.
class TrainSlow : public TrapBase {
public:
    static void Reflect(engine::FieldRegistrar<TrainSlow>& r);

    void Start() override;
    void FixedUpdate() override;

    engine::Handle<engine::Object> train;
    engine::Handle<engine::Object> endPosTranform;
    float blinkTimer = 0.0f;
    bool blinkPhase = true;
    engine::Handle<engine::Object> leftleftG;
    engine::Handle<engine::Object> leftrightG;
    engine::Handle<engine::Object> leftleftR;
    engine::Handle<engine::Object> leftrightR;
    engine::Handle<engine::Object> rightleftG;
    engine::Handle<engine::Object> rightrightG;
    engine::Handle<engine::Object> rightleftR;
    engine::Handle<engine::Object> rightrightR;

private:
    void Blink();
    void ShowGreen();
};

}  // namespace game
