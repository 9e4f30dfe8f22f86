#pragma once
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

// The forced interstitial's on-screen count-down: the first child of the scene object "CountDown",
// whose child 0 carries the filling image and child 1's child 1 the seconds left.
class CountDownPanel {
public:
    static constexpr const char* objectName = "CountDown";
    static constexpr float countdownSeconds = 5.0f;

    // Looks the panel up once (logged when it is missing) and keeps it across scene loads.
    void Find();
    void ShowCountDown();
    void CloseCountDown();
    // Reads the whole seconds left, rounded up, and fills from 0 to 1 over the last five seconds.
    void SetSecondsLeft(float secondsLeft);

    engine::Object* Panel() const { return panel.Get(); }

private:
    engine::Handle<engine::Object> panel;
    engine::Handle<engine::Image> fill;
    engine::Handle<engine::Text> text;
};

}  // namespace game
