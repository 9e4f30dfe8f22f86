/*
 * Feeds raw mouse and touch events into the input service and checks what the static Input queries
 * report a frame later. Events are handed over through in(), and a Step turns them into that
 * frame's state, so the order of event, Step and expectation matters. A mouse press is expected to
 * show up twice, as pointer edges and as a touch with finger id 0.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

class PointerAndTouch : public testing::EngineFixture {
protected:
    InputSystem& in() { return engine().Service<InputSystem>(); }
    // The pointer state of one frame. A press frame reads {true, false, true} and a release frame
    // {false, true, false}. The defaulted equality also lets whole vectors of frames be compared.
    struct Edges {
        bool down, up, held;
        bool operator==(const Edges&) const = default;
    };
    Edges Now() { return {Input::PointerDown(), Input::PointerUp(), Input::PointerHeld()}; }
};

TEST_F(PointerAndTouch, MousePressGivesEdgesHeldPositionAndOneTouch) {
    in().MouseMove({5, 5});
    Step();
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(5, 5));  // hovering moves the pointer
    EXPECT_EQ(Input::TouchCount(), 0);

    in().MouseDown({10, 20});
    Step();
    EXPECT_EQ(Now(), (Edges{true, false, true}));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);

    in().MouseMove({13, 24});
    Step();
    EXPECT_EQ(Now(), (Edges{false, false, true}));
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(13, 24));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous frame: (13, 24) - (10, 20) = (3, 4). The next Step
    // brings no event, so it falls back to zero.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(3, 4));

    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));

    in().MouseUp({14, 24});
    Step();
    EXPECT_EQ(Now(), (Edges{false, true, false}));
    // The touch is still listed in the frame it ends and is gone one Step later.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Now(), (Edges{false, false, false}));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(14, 24));  // stays where it was released
}

TEST_F(PointerAndTouch, APressAndReleaseBetweenTwoFramesShowsBothEdges) {
    in().MouseDown({1, 1});
    in().MouseUp({1, 1});
    in().MouseDown({2, 2});  // and a second tap, all before one frame
    in().MouseUp({2, 2});
    std::vector<Edges> seen;
    for (int i = 0; i < 5; ++i) {
        Step();
        seen.push_back(Now());
    }
    // One edge is given out per frame, so the four queued events take four frames and the fifth is
    // idle. Merging them into one frame would lose the second tap.
    EXPECT_EQ(seen, (std::vector<Edges>{{true, false, true},
                                        {false, true, false},
                                        {true, false, true},
                                        {false, true, false},
                                        {false, false, false}}));
}

TEST_F(PointerAndTouch, TwoFingersKeepThePointerOnTheFirstAndCancelIsItsOwnPhase) {
    in().TouchBegin(7, {100, 100});
    Step();
    in().TouchBegin(9, {300, 300});
    in().TouchMove(7, {110, 100});
    Step();
    EXPECT_FALSE(Input::PointerDown());  // a second finger is no new press
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(10, 0));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(110, 100));

    in().TouchCancel(7);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::PointerUp());  // finger 9 still holds the pointer
    in().TouchEnd(9, {300, 300});
    Step();
    EXPECT_TRUE(Input::PointerUp());
    // Finger 7 was listed for its Canceled frame and has now dropped out, so finger 9 moves down
    // to index 0.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 9);
}

TEST_F(PointerAndTouch, ATouchIndexOutOfRangeIsAnErrorNotACrash) {
    // No finger is down, so index 3 has no touch: the caller gets one in phase Ended, and the
    // error names the index.
    EXPECT_EQ(Input::GetTouch(3).phase, TouchPhase::Ended);
    EXPECT_TRUE(LogContains("touch 3", LogKind::Error));
}

TEST_F(PointerAndTouch, OverUiAsksTheInstalledTest) {
    // With no test installed the answer is false.
    EXPECT_FALSE(Input::IsPointerOverUI());
    in().SetOverUiTest([](glm::vec2 p) { return p.x < 50; });
    in().MouseMove({10, 0});
    Step();
    EXPECT_TRUE(Input::IsPointerOverUI());
    in().MouseMove({60, 0});
    Step();
    EXPECT_FALSE(Input::IsPointerOverUI());
}

}  // namespace
}  // namespace engine
