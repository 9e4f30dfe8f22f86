/*
 * Formats log lines and sends them to stderr, an optional file and subscribed listeners, all from
 * one shared state under a mutex. Write does the output under the lock but calls listeners after
 * releasing it, from a copy of the list. The setters take the same lock, so settings can change
 * while other threads log.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    bool enabled = true;
    bool echo = true;
    std::FILE* file = nullptr;
    std::function<double()> clock;
};

LogState& State() {
    // Built on first use, so code that logs during static initialization finds it ready.
    static LogState state;
    return state;
}

// A line as written out: control characters from content or paths are shown escaped, so no text can
// forge a line of its own or move the terminal's cursor; a line break stays, indented beneath.
std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and get escaped; as
        // unsigned they pass through. An escape character comes out as the four characters \x1b.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            out += "\n  ";
        else if (c == '\t' || (byte >= 0x20 && byte != 0x7f))
            out += c;
        else
            out += fmt::format("\\x{:02x}", byte);
    }
    return out;
}

}  // namespace

std::string_view Log::KindName(LogKind kind) {
    switch (kind) {
        case LogKind::Info: return "info";
        case LogKind::Warning: return "warning";
        case LogKind::Error: return "error";
        case LogKind::Exception: return "exception";
    }
    return "?";
}

void Log::Write(LogKind kind, std::string_view text) {
    LogState& s = State();
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        // Disabled means listeners hear nothing either.
        if (!s.enabled) return;
        // The clock runs under the lock, so it must not call back into Log: the mutex is not
        // recursive.
        std::string line = s.clock ? fmt::format("[{:.3f}] [{}] {}\n", s.clock(), KindName(kind), Printable(text))
                                   : fmt::format("[{}] {}\n", KindName(kind), Printable(text));
        if (s.echo) std::fputs(line.c_str(), stderr);
        if (s.file) {
            std::fputs(line.c_str(), s.file);
            // Flushed per line, since Fatal aborts right after writing and buffered text could be
            // lost.
            std::fflush(s.file);
        }
        listeners.reserve(s.listeners.size());
        // Because of the copy, a listener removed during a dispatch may still get that one
        // message.
        for (auto& [id, l] : s.listeners) listeners.push_back(l);
    }
    // Outside the lock, so a listener may log or unsubscribe.
    const std::string message(text);
    for (auto& l : listeners) l(message, std::string(), kind);
}

int Log::Subscribe(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.emplace_back(s.nextId, std::move(listener));
    // Ids count up from 1 and are not reused, so a stale id cannot remove a later listener.
    return s.nextId++;
}

void Log::Fatal(std::string_view text) {
    Write(LogKind::Exception, text);
    // Aborts even when logging is disabled.
    std::abort();
}

void Log::Unsubscribe(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](auto& p) { return p.first == id; });
}

void Log::SetEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}

bool Log::Enabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

void Log::SetClock(std::function<double()> clock) {
    std::lock_guard lock(State().mutex);
    State().clock = std::move(clock);
}

void Log::SetEchoToStderr(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // An empty path turns the file off and counts as success. If opening fails, the former file is
    // already closed and file output stays off.
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    return path.empty() || s.file;
}

}  // namespace engine
