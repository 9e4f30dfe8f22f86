/*
 * Turns SIGINT and SIGTERM into a quit request, made once from the input stage; destruction
 * restores the default signal actions.
 */
#include "engine/StopSignals.h"

#include <csignal>

#include "engine/log/Log.h"

namespace engine {
namespace {

volatile std::sig_atomic_t received = 0;

// Only stores the number: logging or allocating is not allowed inside a signal handler.
void OnSignal(int signal) { received = signal; }

}  // namespace

StopSignals::StopSignals(Engine& engine) : engine_(engine) {
    received = 0;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    engine.RunAt(Stage::Input, this);
}

StopSignals::~StopSignals() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

void StopSignals::Run(Stage) {
    if (received == 0 || engine_.QuitRequested()) return;
    Log::Info("quitting on signal {}", static_cast<int>(received));
    engine_.RequestQuit();
}

}  // namespace engine
