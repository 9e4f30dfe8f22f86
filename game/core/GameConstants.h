#pragma once
#include <array>
#include <string>
#include <utility>

namespace game {

// The game's economy and tuning, fixed at build time. Tables are indexed by the park's facility 0..13.
// The counts here are the only ones: the registry, the save record and every table use them.
class GameConstants {
public:
    static constexpr int kFacilities = 14;     // the park's facilities
    static constexpr int kFacilitySlots = 3;   // unlock orders per facility, and staff slots
    static constexpr int kBusModels = 14;      // the buses of the road

    static constexpr int balloonCapacity = 2;
    static constexpr int balloonAdCount = 10;
    static constexpr int billValue = 5;
    static constexpr int maxParkPeople = 100;
    static constexpr float moneyUpBonus = 0.3f;
    static constexpr int adButtonCooldown = 300;
    static constexpr int maxStackBills = 150;
    static constexpr int vipBillFactor = 20;

    // Full price of each unlock pad, by facility and unlock order 0..2.
    static constexpr std::array<std::array<int, kFacilitySlots>, kFacilities> unlockPrice{{
        {50, 300, 6800},
        {100, 1000, 7600},
        {2000, 2900, 16700},
        {400, 400, 400},
        {6000, 9200, 34000},
        {14300, 34600, 129200},
        {30800, 35600, 130800},
        {61600, 65600, 280800},
        {126000, 134000, 704000},
        {252000, 300000, 1180000},
        {504000, 804000, 2000000},
        {1000000, 1300000, 3120000},
        {1820000, 2120000, 4540000},
        {2910000, 3260000, 6730000},
    }};

    // Price of hiring staff, by facility and staff slot 0..2. Row 10's last entry is lower than the one
    // before it, as the game has always priced it.
    static constexpr std::array<std::array<int, kFacilitySlots>, kFacilities> staffPrice{{
        {2300, 15100, 31600},
        {2600, 15900, 32400},
        {8400, 33200, 62400},
        {0, 0, 0},
        {17500, 63200, 127600},
        {64000, 261600, 554000},
        {64800, 271200, 604000},
        {132400, 654000, 1060000},
        {290400, 1120000, 1880000},
        {754000, 1940000, 2980000},
        {1240000, 3050000, 224000},
        {2060000, 4480000, 6610000},
        {3190000, 6670000, 9880000},
        {4600000, 9940000, 14800000},
    }};

    // Bills one tourist pays at each facility's service point.
    static constexpr std::array<int, kFacilities> ticketBills{1, 2, 4, 8, 6, 8, 12, 16, 18, 20, 22, 24, 26, 30};

    // Shortest ride time in seconds at each facility.
    static constexpr std::array<float, kFacilities> playSeconds{0, 5, 10, 0, 7, 5, 10, 7, 6, 8, 10, 5, 9, 8};

    // The order of the first unlock pads as (facility, order); the first pair is what the opening money
    // tip posts.
    static constexpr std::array<std::pair<int, int>, 9> unlockSequence{{
        {-1, 0}, {1, 0}, {0, 0}, {3, 0}, {0, 1}, {2, 0}, {4, 0}, {1, 1}, {2, 1},
    }};

    // The short money text of price and money labels: 9999, 12.3k, 1.0m, 2.1g; empty for the largest int.
    static std::string FormatNumber(int n);
    // Seconds bill i of a burst waits before flying: a steady ramp for the first twenty, then random.
    static float BurstDelay(int i);
    // The path type of a facility's service paths: entry queue, balloon queue or ride queue.
    static int FacilityPathType(int facility);
};

}  // namespace game
