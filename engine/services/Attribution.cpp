/*
 * Keeps the started flag and the log text in one shared state, with each access under its mutex.
 */
#include "engine/services/Attribution.h"

#include <mutex>

namespace engine {
namespace {

struct AttributionState {
    std::mutex mutex;
    std::string log;
    bool started = false;
};

// Built on first use, which the language makes thread-safe.
AttributionState& State() {
    static AttributionState state;
    return state;
}

}  // namespace

void Attribution::Start() {
    bool again;
    {
        // Testing and setting under one lock lets a single caller win. The lock must end before
        // AppendLog, which takes the same non-recursive mutex and would deadlock.
        std::lock_guard lock(State().mutex);
        again = State().started;
        State().started = true;
    }
    if (again) {
        AppendLog("attribution: already started");
        return;
    }
    AppendLog("attribution: started (desktop stand-in, nothing is sent)");
    AppendLog("attribution: install is organic");
}

bool Attribution::IsStarted() {
    std::lock_guard lock(State().mutex);
    return State().started;
}

void Attribution::AppendLog(std::string_view line) {
    std::lock_guard lock(State().mutex);
    State().log.append(line);
    State().log.push_back('\n');
}

std::string Attribution::LogText() {
    std::lock_guard lock(State().mutex);
    return State().log;
}

std::size_t Attribution::LogLength() {
    std::lock_guard lock(State().mutex);
    return State().log.size();
}

}  // namespace engine
