/*
 * Checks how the camera follows its target: SetTarget places it at once, each later frame closes
 * part of the gap and turns it to the bus, and a freeze stops both. A bare object stands in for
 * the bus, since the camera needs just its position.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/core/GameState.h"
#include "game/road/Camera_Bus.h"
#include "tests/game/support/GameFixture.h"

namespace game {
namespace {

class CameraBusFollow : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        camera = Make("camera")->AddComponent<Camera_Bus>();
        camera->GetObject().SetPosition({5, 5, 5});
        bus = Make("bus");
        bus->SetPosition({0, 0, -100});
    }
    void TearDown() override {
        // The freeze is global state, so it is cleared here to keep it out of the next test.
        GameState::Clear();
        GameFixture::TearDown();
    }
    glm::vec3 Desired() const { return bus->Position() + camera->offset; }
    // Cosine of the angle between view direction and bus; above 0.9999 means less than about 0.8
    // degrees off.
    float LooksAtBus() const {
        return glm::dot(camera->GetObject().Forward(), glm::normalize(bus->Position() - camera->GetObject().Position()));
    }

    Camera_Bus* camera = nullptr;
    engine::Object* bus = nullptr;
};

TEST_F(CameraBusFollow, WithoutATargetTheCameraStaysPut) {
    Step(10);
    EXPECT_EQ(camera->GetObject().Position(), glm::vec3(5, 5, 5));
}

TEST_F(CameraBusFollow, SetTargetSnapsToTheOffsetAndLooksAtTheBus) {
    camera->SetTarget(bus);
    EXPECT_LT(glm::length(camera->GetObject().Position() - glm::vec3(0, 3, -110)), 1e-4f);
    EXPECT_GT(LooksAtBus(), 0.9999f);
}

TEST_F(CameraBusFollow, ItCatchesUpAFractionOfTheWayEachFrameAndAtOnceOnALongFrame) {
    camera->SetTarget(bus);
    bus->SetPosition({0, 0, -90});
    const float before = glm::length(camera->GetObject().Position() - Desired());
    Step(1, 1.0 / 60.0);
    const float after = glm::length(camera->GetObject().Position() - Desired());
    // The step covers 10 * dt of the gap: at 1/60 s a sixth, so a gap of 10 shrinks to about 8.33.
    EXPECT_NEAR(after / before, 1.0f - 10.0f / 60.0f, 0.02f);
    EXPECT_GT(LooksAtBus(), 0.9999f);
    bus->SetPosition({0, 0, -60});
    // 10 * 0.15 is 1.5, which is capped at the whole gap, so the camera arrives without
    // overshooting.
    Step(1, 0.15);
    EXPECT_LT(glm::length(camera->GetObject().Position() - Desired()), 1e-3f);
}

TEST_F(CameraBusFollow, WhileFrozenItHoldsItsPoseEvenIfTheBusMoves) {
    camera->SetTarget(bus);
    GameState::Freeze(GameState::FreezeReason::Wreck);
    const glm::vec3 at = camera->GetObject().Position();
    const glm::quat facing = camera->GetObject().Rotation();
    bus->SetPosition({10, 0, -80});
    Step(10);
    EXPECT_EQ(camera->GetObject().Position(), at);
    EXPECT_EQ(camera->GetObject().Rotation(), facing);
}

}  // namespace
}  // namespace game
