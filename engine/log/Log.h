#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogKind { Info, Warning, Error, Exception };

// The engine's log. Every line goes to standard error, to the log file (once one is set) and to
// every subscriber; the game subscribes to show errors on its debug page. Written lines show control
// characters escaped (\x1b); subscribers hear the text as given.
class Log {
public:
    using Listener = std::function<void(const std::string& text, const std::string& stackTrace, LogKind kind)>;

    static void Write(LogKind kind, std::string_view text);

    template <class... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogKind::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogKind::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogKind::Error, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Exception(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogKind::Exception, fmt::format(f, std::forward<Args>(args)...));
    }

    // Returns an id for Unsubscribe. Listeners run on the thread that logs (the main thread in this game).
    // An exception line, then the process ends: for faults no caller can go on from (no engine running).
    [[noreturn]] static void Fatal(std::string_view text);

    static int Subscribe(Listener listener);
    static void Unsubscribe(int id);

    // The release-build switch: when off, nothing is written anywhere and no listener hears anything.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // Standard error can be silenced for tests and benchmarks; the file and the listeners still hear.
    static void SetEchoToStderr(bool echo);

    // Each line starts with the seconds this gives (the game's clock); none: no time is written.
    static void SetClock(std::function<double()> clock);

    // Appends every line to this file from now on; an empty path closes it. False if it cannot be opened.
    static bool SetFile(const std::string& path);

    static std::string_view KindName(LogKind kind);
};

}  // namespace engine
