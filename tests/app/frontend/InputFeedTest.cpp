/*
 * Feeds hand-made SDL events to the input system and reads them back through the engine's Input
 * calls. An event shows there only after the next Step, and Feed's result tells whether the event
 * was used. Mouse positions come in window units and finger positions as fractions of the window,
 * both from the top left, while Input reports pixels from the bottom left.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "app/frontend/InputFeed.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

// A window of 270 x 480 units drawn at twice the pixels, as on a high-density screen.
class InputFeedTest : public testing::EngineFixture {
protected:
    bool Feed(const SDL_Event& e) {
        return InputFeed::Feed(e, engine().Service<InputSystem>(), {270, 480}, {540, 960});
    }
    static SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
};

TEST_F(InputFeedTest, LeftMouseButtonIsThePointerInPixelsFromTheBottomLeft) {
    EXPECT_TRUE(Feed(Button(SDL_MOUSEBUTTONDOWN, 10, 20)));
    Step();
    EXPECT_TRUE(Input::PointerDown());
    // Two pixels per unit and y turned over: x = 10 * 2 = 20, y = (480 - 20) * 2 = 920.
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(20, 920));
    ASSERT_EQ(Input::TouchCount(), 1);

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 100;
    move.motion.y = 240;
    EXPECT_TRUE(Feed(move));
    Step();
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(200, 480));
    // The change since the press, in pixels: 200 - 20 = 180 and 480 - 920 = -440.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(180, -440));

    EXPECT_TRUE(Feed(Button(SDL_MOUSEBUTTONUP, 100, 240)));
    Step();
    EXPECT_TRUE(Input::PointerUp());
}

TEST_F(InputFeedTest, FingersAreTouchesAndMouseEventsMadeUpFromThemAreIgnored) {
    EXPECT_TRUE(Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)));
    EXPECT_TRUE(Feed(Finger(SDL_FINGERDOWN, 8, 0.0f, 1.0f)));
    // SDL marks mouse events it makes up from touches with this id; taking them too would count
    // the finger twice.
    EXPECT_FALSE(Feed(Button(SDL_MOUSEBUTTONDOWN, 135, 120, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(Feed(Button(SDL_MOUSEBUTTONDOWN, 135, 120, SDL_BUTTON_RIGHT)));
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    // Fractions of 540 x 960: 0.5 * 540 = 270 and (1 - 0.25) * 960 = 720.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(270, 720));
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(0, 0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    EXPECT_TRUE(Feed(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f)));
    Step();
    // A lifted finger is still listed in the step that reports its end.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

}  // namespace
}  // namespace engine
