/*
 * Checks that pairs of layers can be kept from meeting, for triggers, for character movement and
 * for rules loaded from content. Most cases use Build to put a box inside a trigger pad, then step
 * the physics and count the pad's journal lines. The rule is held for a pair of layers, not for
 * single objects, so changing it also affects objects that are already touching.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../resources/ContentFixture.h"
#include "ContactJournal.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerCollisions.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Template.h"

namespace engine {
namespace {

using testing::ContactJournal;
using Lines = std::vector<std::string>;

class CollisionLayersTest : public testing::ContentFixture {
protected:
    // A static trigger pad at the origin and a kinematic box standing in it, each on its layer.
    void Build(int padLayer, int boxLayer) {
        Object* pad = Make("pad");
        pad->SetLayer(padLayer);
        auto* trigger = pad->AddComponent<BoxCollider>();
        // The pad surrounds the origin, where the box is left as well, so the two overlap from the
        // first step without anything moving.
        trigger->SetSize(glm::vec3(2.0f));
        trigger->SetIsTrigger(true);
        pad->AddComponent<ContactJournal>()->lines = &lines;
        box = Make("person");
        box->SetLayer(boxLayer);
        // Kinematic, so that gravity does not pull it out of the pad.
        box->AddComponent<Rigidbody>()->SetIsKinematic(true);
        box->AddComponent<BoxCollider>();
    }
    int Count(const std::string& part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.find(part) != std::string::npos; }));
    }

    Object* box = nullptr;
    Lines lines;
};

// One row of the table: the layers the two objects are on, the pair set apart, and whether the
// objects should then meet.
struct LayerCase {
    const char* name;
    int padLayer, boxLayer;
    int apartA, apartB;  // the pair of layers set apart (-1: none)
    bool meet;
};

class LayerMatrixTest : public CollisionLayersTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMatrixTest, APadAnswersOnlyLayersThatMeetIt) {
    const LayerCase& c = GetParam();
    // The rule is set before the objects exist, so a pair that is apart never has a touch to end.
    if (c.apartA >= 0) Physics::Get().SetLayersCollide(c.apartA, c.apartB, false);
    Build(c.padLayer, c.boxLayer);
    Step(3, 0.02);
    EXPECT_EQ(Count("pad enter person"), c.meet ? 1 : 0) << ::testing::PrintToString(lines);
    // Asks about the layers the objects are on, which need not be the pair set apart: with 8 and 9
    // apart, 8 and 0 still meet.
    EXPECT_EQ(Physics::Get().LayersCollide(c.padLayer, c.boxLayer), c.meet);
}

// Setting (9, 8) apart must also part 8 from 9, since the order in a pair does not count. A layer
// can be parted from itself too, so that two objects on layer 9 ignore each other.
INSTANTIATE_TEST_SUITE_P(
    Layers, LayerMatrixTest,
    ::testing::Values(LayerCase{"EveryLayerMeetsByDefault", 8, 9, -1, -1, true},
                      LayerCase{"SetApart", 8, 9, 8, 9, false},
                      LayerCase{"SetApartEitherWayRound", 8, 9, 9, 8, false},
                      LayerCase{"OtherLayersStillMeetTheOne", 8, 0, 8, 9, true},
                      LayerCase{"ALayerSetApartFromItself", 9, 9, 9, 9, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollisionLayersTest, SettingLayersApartWhileTouchingEndsTheTouchAndTogetherAgainStartsIt) {
    Build(8, 9);
    Step(2, 0.02);
    ASSERT_EQ(Count("pad enter person"), 1);
    // Neither object moves in this test. The rule alone ends the touch with one exit, stops the
    // stay calls and later causes a second enter.
    Physics::Get().SetLayersCollide(8, 9, false);
    Step(2, 0.02);
    EXPECT_EQ(Count("pad exit person"), 1) << ::testing::PrintToString(lines);
    const int stays = Count("pad stay person");
    Step(2, 0.02);
    EXPECT_EQ(Count("pad stay person"), stays);
    Physics::Get().SetLayersCollide(8, 9, true);
    Step(1, 0.02);
    EXPECT_EQ(Count("pad enter person"), 2);
}

TEST_F(CollisionLayersTest, ACharacterWalksThroughSolidsOfALayerItDoesNotMeet) {
    for (const bool apart : {false, true}) {
        SCOPED_TRACE(apart ? "set apart" : "meeting");
        Physics::Get().SetLayersCollide(8, 9, !apart);
        Object* wall = Make("pile");
        wall->SetLayer(8);
        wall->SetPosition({2.0f, 1.0f, 0.0f});
        wall->AddComponent<BoxCollider>()->SetSize({1.0f, 2.0f, 4.0f});
        Object* avatar = Make("avatar");
        avatar->SetLayer(9);
        avatar->SetPosition({0.0f, 1.0f, 0.0f});
        auto* controller = avatar->AddComponent<CharacterController>();
        controller->SetDimensions(0.4f, 2.0f);
        Step(1, 0.02);
        // The wall's near face is at 1.5, so when the layers meet, the capsule's centre cannot get
        // that far. Set apart, the character covers the full 4 units and comes out behind the
        // wall.
        controller->Move({4.0f, 0.0f, 0.0f});
        if (apart)
            EXPECT_NEAR(avatar->Position().x, 4.0f, 1e-3f);
        else
            EXPECT_LT(avatar->Position().x, 1.5f);
        Object::Destroy(wall);
        Object::Destroy(avatar);
        // Lets the destroyed objects go before the next pass builds its own in the same places.
        Step(1, 0.02);
    }
}

TEST_F(CollisionLayersTest, ContentSetsLayersApartAndNamesABadPair) {
    Write("Prefabs/Settings.json", R"({"name": "Settings", "components": [
        {"type": "LayerCollisions", "ignore": [[8, 9], [3, 40], [5]]}]})");
    auto settings = Resources::Load<Template>("Prefabs/Settings");
    ASSERT_TRUE(settings);
    // The rules are in force as soon as the template is instantiated, with no Step in between.
    settings->Instantiate();
    EXPECT_FALSE(Physics::Get().LayersCollide(8, 9));
    EXPECT_FALSE(Physics::Get().LayersCollide(9, 8));
    // The entry with layer 40 is refused as a whole and leaves layer 3 as it was, while the good
    // pair beside it still applies.
    EXPECT_TRUE(Physics::Get().LayersCollide(3, 3));
    // The error shows the pair without the space it has in the content above.
    EXPECT_TRUE(ErrorNames({"Settings", "[3,40]"}));
    EXPECT_TRUE(ErrorNames({"Settings", "[5]"}));
}

}  // namespace
}  // namespace engine
