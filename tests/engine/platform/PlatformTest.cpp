/*
 * Swaps a fixed set of platform facts in for the engine's own and reads them back through the
 * static Platform calls. It also checks the real desktop implementation, against bounds loose
 * enough for any machine's settings. Platform::Install takes ownership of the new facts and
 * returns the ones they replace, so a test fills in its fields before it moves the object in.
 * Restarting the engine puts the machine's own facts back.
 */
#include <gtest/gtest.h>

#include "engine/platform/DesktopPlatformInfo.h"
#include "engine/platform/FixedPlatformInfo.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

using namespace std::chrono;
using PlatformTest = testing::EngineFixture;

TEST_F(PlatformTest, InjectedFactsAreWhatTheGameReads) {
    auto fixed = std::make_unique<FixedPlatformInfo>();
    fixed->reachability = NetworkReachability::NotReachable;
    fixed->now = sys_days{2026y / December / 30} + 10h;
    fixed->decimalSeparator = ',';
    auto previous = Platform::Install(std::move(fixed));
    EXPECT_NE(previous, nullptr);
    EXPECT_EQ(Platform::Reachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Platform::DecimalSeparator(), ',');
    EXPECT_EQ(Platform::UtcNow(), sys_days{2026y / December / 30} + 10h);
    // The test leaves the platform field alone, so this reads the default of FixedPlatformInfo.
    EXPECT_EQ(Platform::Runtime(), RuntimePlatform::Linux);
}

TEST_F(PlatformTest, LocalClockIsAheadOfUtcByTheZonesOffset) {
    // One zone ahead of UTC, one behind and one level with it: +8 hours must read as +28800
    // seconds and -5 hours as -18000.
    const std::pair<seconds, std::int64_t> zones[] = {{hours(8), 8 * 3600}, {-hours(5), -5 * 3600}, {0s, 0}};
    for (auto& [offset, expected] : zones) {
        auto fixed = std::make_unique<FixedPlatformInfo>();
        // The 900 ms would carry a rounding conversion up to 1'767'000'001.
        fixed->now = sys_seconds{1'767'000'000s} + milliseconds(900);
        fixed->utcOffset = offset;
        Platform::Install(std::move(fixed));
        const auto local = duration_cast<seconds>(Platform::LocalNow().time_since_epoch()).count();
        const auto utc = duration_cast<seconds>(Platform::UtcNow().time_since_epoch()).count();
        EXPECT_EQ(local - utc, expected);
        EXPECT_EQ(utc, 1'767'000'000);  // whole seconds, the fraction dropped
    }
}

TEST_F(PlatformTest, TheDesktopIsNeverAPhoneAndHasNoCarrierNetwork) {
    const DesktopPlatformInfo desktop;
    EXPECT_NE(desktop.Platform(), RuntimePlatform::Android);
    EXPECT_NE(desktop.Platform(), RuntimePlatform::IPhone);
    EXPECT_NE(desktop.Reachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    const char separator = desktop.DecimalSeparator();
    EXPECT_TRUE(separator == '.' || separator == ',');
    const auto now = desktop.UtcNow();
    // Real zones run from 12 hours behind UTC to 14 ahead, so 15 bounds them all without naming
    // one.
    EXPECT_LT(abs(desktop.UtcOffset(now)), hours(15));
    EXPECT_EQ(PlatformName(desktop.Platform()), "Linux");
}

TEST_F(PlatformTest, EachEngineStartsWithTheMachinesFacts) {
    auto fixed = std::make_unique<FixedPlatformInfo>();
    fixed->platform = RuntimePlatform::Android;
    Platform::Install(std::move(fixed));
    EXPECT_EQ(Platform::Runtime(), RuntimePlatform::Android);
    Restart();
    EXPECT_EQ(Platform::Runtime(), RuntimePlatform::Linux);
}

}  // namespace
}  // namespace engine
