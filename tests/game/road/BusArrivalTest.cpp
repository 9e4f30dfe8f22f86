/*
 * Plays out the end of road 1, from a bus a few points before the finish to its passengers getting
 * off. NearTheEnd builds the road, puts a new bus close to the finish and seats the wanted number
 * of people, then each test presses the pointer to drive in. Door, passengers and position are
 * read from the scene, while the win sound and the music pause are counted from the audio journal.
 * That journal keeps growing, so it shows whether something happened twice.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "game/road/PeopleControl.h"
#include "tests/game/road/RoadFixture.h"

namespace game {
namespace {

// A bus a few points before road 1's finish, with the given number of seated passengers.
class BusArrival : public testing::RoadFixture {
protected:
    Bus& NearTheEnd(int passengers) {
        BuildStarted(1);
        Step();
        const int last = LastPoint(*Bus::Instance());
        Bus& bus = NewBus(last - 6);
        auto people = manager->MakeInitialPassengers();
        for (int i = 0; i < static_cast<int>(people.size()); ++i) {
            PeopleControl& person = *people[static_cast<std::size_t>(i)];
            if (i < passengers) {
                // Not keeping the world position lets the local offset below place the passengers
                // in a row 0.3 apart.
                person.GetObject().SetParent(bus.sits.Get(), false);
                person.GetObject().SetLocalPosition({0.3f * static_cast<float>(i), 0.0f, 0.0f});
                person.isSuccess = true;
                riders.emplace_back(&person);
            } else {
                // Only the wanted number may ride, so the other initial passengers are hidden.
                person.GetObject().SetActive(false);
            }
        }
        Step();
        return bus;
    }

    int Played(const char* clip) {
        int n = 0;
        for (auto& e : engine().Service<engine::AudioSystem>().Journal())
            n += e.kind == engine::AudioEvent::Kind::PlayOneShot && e.clip && e.clip->name == clip;
        return n;
    }
    int MusicPauses() {
        int n = 0;
        for (auto& e : engine().Service<engine::AudioSystem>().Journal())
            n += e.kind == engine::AudioEvent::Kind::Pause && e.source == "BusManager";
        return n;
    }
    bool DoorOpen(Bus& bus) { return bus.GetObject().GetComponent<engine::Animator>()->GetBool("isOpen"); }

    std::vector<engine::Handle<PeopleControl>> riders;
};

TEST_F(BusArrival, ThreePassengersGetOffOneByOneAndTheLevelIsWonOnceAfterTheThird) {
    Bus& bus = NearTheEnd(3);
    manager->OpenOrCloseAudioSource(true);
    Press();
    ASSERT_GT(StepUntil([&] { return bus.isArrived; }, 10.0), 0.0);
    EXPECT_TRUE(DoorOpen(bus));
    int delivered = 0;
    const double took = StepUntil([&] {
        // Counted afresh on every call, because the lambda runs once per check and would otherwise
        // add the same passengers again.
        delivered = 0;
        for (auto& person : riders) delivered += !person->GetObject().ActiveSelf();
        if (delivered < 3) EXPECT_EQ(Played("win"), 0) << "won before the last passenger got off";
        return delivered == 3;
    }, 10.0);
    // A result of 0 or less means the condition wasn't met within the time limit.
    ASSERT_GT(took, 0.0) << delivered << " of 3 delivered";
    // Time for a second win to show up, so the count of 1 below proves it happened once.
    RunFor(2.0);
    EXPECT_EQ(Played("win"), 1);
    EXPECT_EQ(MusicPauses(), 1);
    EXPECT_EQ(bus.sits->ChildCount(), 0);
}

TEST_F(BusArrival, AnEmptyBusAtTheFinishKeepsItsDoorShutAndStopsForGood) {
    Bus& bus = NearTheEnd(0);
    Press();
    ASSERT_GT(StepUntil([&] { return bus.isArrived; }, 10.0), 0.0);
    const glm::vec3 at = bus.GetObject().Position();
    RunFor(2.0);
    EXPECT_FALSE(DoorOpen(bus));
    EXPECT_EQ(bus.GetObject().Position(), at);
    EXPECT_EQ(Played("win"), 0);
}

TEST_F(BusArrival, HiddenPassengersStayOnBoard) {
    Bus& bus = NearTheEnd(2);
    // Hidden before the drive starts, so this passenger is already inactive when the bus arrives.
    riders[1]->GetObject().SetActive(false);
    Press();
    ASSERT_GT(StepUntil([&] { return bus.isArrived; }, 10.0), 0.0);
    RunFor(5.0);
    EXPECT_FALSE(riders[0]->GetObject().ActiveSelf()) << "delivered";
    EXPECT_TRUE(riders[1]->GetObject().IsChildOf(bus.sits.Get()));
    // One passenger is still on board, so delivering the other isn't enough to win.
    EXPECT_EQ(Played("win"), 0);
}

}  // namespace
}  // namespace game
