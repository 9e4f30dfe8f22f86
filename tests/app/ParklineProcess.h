#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace parkline::testing {

// The game's executable run as a player runs it, for tests of its command line, its exit status and
// what it prints. Standard output and error are gathered into one text.
class ParklineProcess {
public:
    // `unset` names variables taken out of the environment, `set` adds "NAME=value" ones.
    explicit ParklineProcess(std::vector<std::string> args, std::vector<std::string> unset = {},
                             std::vector<std::string> set = {});
    ~ParklineProcess();
    ParklineProcess(const ParklineProcess&) = delete;
    ParklineProcess& operator=(const ParklineProcess&) = delete;

    // Waits (up to `limit`) until the file exists and holds `text`; false when it never does or the
    // process ended first.
    bool WaitForText(const std::filesystem::path& file, const std::string& text,
                     std::chrono::seconds limit = std::chrono::seconds(60));
    void Signal(int signal);
    // Waits for the end (killing the process after `limit`): the exit status, or 128 + the signal
    // that ended it, or -1 when it had to be killed.
    int Wait(std::chrono::seconds limit = std::chrono::seconds(120));
    const std::string& Output() const { return output_; }

    struct Result {
        int status;
        std::string output;
    };
    // Runs to the end at once.
    static Result Run(std::vector<std::string> args, std::vector<std::string> unset = {},
                      std::vector<std::string> set = {});

private:
    void Drain(bool block);

    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = 0;
    bool done_ = false;
    std::string output_;
};

}  // namespace parkline::testing
