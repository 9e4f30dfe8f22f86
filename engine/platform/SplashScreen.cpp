#include "engine/platform/SplashScreen.h"

#include <atomic>
#include <vector>

namespace engine {
namespace {

std::vector<SplashScreen::Hook>& Hooks() {
    static std::vector<SplashScreen::Hook> hooks;
    return hooks;
}

std::atomic<bool> finished{true};

}  // namespace

bool SplashScreen::AddBeforeShowHook(Hook hook) {
    Hooks().push_back(hook);
    return true;
}

void SplashScreen::Begin() {
    // Up before the hooks run, so a hook that stops it at once is not undone by the showing.
    finished = false;
    for (Hook hook : Hooks()) hook();
}

void SplashScreen::Stop() { finished = true; }

bool SplashScreen::IsFinished() { return finished; }

}  // namespace engine
