#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/resources/Reflect.h"
#include "game/core/Subscription.h"

namespace engine {
class Animator;
class AudioSource;
class CharacterController;
class Object;
class Rigidbody;
}  // namespace engine

namespace game {

// The avatar the player walks through the park. A drag anywhere on the screen is a floating joystick:
// the avatar faces the drag at once and runs at a fixed speed. Its money shows as a stack of bills on
// its back, at most 150 high while the count it stands for may be larger.
class Player : public engine::Component {
public:
    static constexpr float moveSpeed = 8.0f;
    static constexpr float dragDeadZone = 0.1f;  // pixels

    engine::Handle<engine::Object> moneyNode;
    engine::Handle<engine::CharacterController> character;
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::Rigidbody> moneyRB;
    engine::Handle<engine::Object> body;
    engine::Handle<engine::Object> tip;
    engine::Handle<engine::AudioSource> moneyOutAudio;
    engine::Handle<engine::AudioSource> moneyInAudio;

    static void Reflect(engine::FieldRegistrar<Player>& r);
    // The avatar registered with the game manager, or none.
    static Player* Current();

    void Awake() override;
    void Update() override;

    void PlayerOnGameStart(GameEvent id, engine::Component* sender, const std::any& payload);

    bool EnableMove() const { return enableMove; }
    // Switching movement off also lets go of the stick, so a release missed meanwhile cannot leave the
    // avatar running once movement is back.
    void SetEnableMove(bool value);

    void CheckPass(engine::Object& tourist);
    void FinishCheck();
    void AddMoney(int money);
    void FlyToBody(engine::Object& bill, int value);
    void GiveMoney(int moneyLeft, const glm::vec3& target);
    void GetMoneyInstance(int money);
    void RefreshMoneyCount();
    void Show();
    void Hide();
    void HideJoy();
    void ShowTip();

    // Three random angles in -90..90 degrees, the tumble of a bill thrown up.
    static glm::vec3 RandomTumble();
    // The short buzz of money arriving, when vibration is on.
    static void Vibrate();

    int CarriedBills() const { return carriedBills; }
    int ShownBills() const { return static_cast<int>(stackBills.size()); }
    bool Pressing() const { return pressing; }
    bool Checking() const { return checking; }
    bool Started() const { return started; }

private:
    void HandleInput();
    void MoveByJoystick();
    void PlayIfQuiet(engine::AudioSource* source) const;
    // Where flying bills live: the park's money node, or the scene root while there is no park.
    engine::Object* FlightParent() const;
    void TrimStack(int keep, const engine::Object* spare);

    bool enableMove = true;
    float billHeight = 0.0f;
    bool pressing = false;
    bool checking = false;
    bool started = false;
    int carriedBills = 0;
    engine::Handle<engine::Object> lookTarget;
    glm::vec2 touchStart{0.0f};
    std::vector<engine::Handle<engine::Object>> stackBills;
    Subscription onGameStart;
};

}  // namespace game
