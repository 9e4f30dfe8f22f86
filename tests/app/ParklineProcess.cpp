/*
 * Starts the game with stdout and stderr joined in one pipe and collects what it prints while
 * waiting for it. Both waiting functions keep calling Drain, because a child that fills the pipe
 * would block on its next write and not get to its exit. done_ records that waitpid has reaped the
 * child, after which its id must not be waited for again.
 */
#include "tests/app/ParklineProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace parkline::testing {

ParklineProcess::ParklineProcess(std::vector<std::string> args, std::vector<std::string> unset,
                                 std::vector<std::string> set) {
    int pipeEnds[2];
    // Close-on-exec drops the original pipe ends in the game; the copies dup2 makes do not inherit
    // the flag and stay open.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    args.insert(args.begin(), PARKLINE_EXECUTABLE);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(pipeEnds[1], 1);
        ::dup2(pipeEnds[1], 2);
        for (auto& name : unset) ::unsetenv(name.c_str());
        // putenv keeps the pointer it is given, so the strings in set must stay alive until execv.
        for (auto& pair : set) ::putenv(pair.data());
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    // With the parent's write end closed, read can report the end of output once the child's side
    // closes.
    out_ = pipeEnds[0];
}

ParklineProcess::~ParklineProcess() {
    // A zero limit kills a child that is still running after the first check, and Wait then reaps
    // it.
    if (!done_) Wait(std::chrono::seconds(0));
    if (out_ >= 0) ::close(out_);
}

void ParklineProcess::Drain(bool block) {
    char buffer[4096];
    while (out_ >= 0) {
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, block ? 100 : 0) <= 0) return;
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n <= 0) {
            ::close(out_);
            out_ = -1;
            return;
        }
        output_.append(buffer, static_cast<std::size_t>(n));
    }
}

bool ParklineProcess::WaitForText(const std::filesystem::path& file, const std::string& text,
                                  std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        Drain(true);
        std::ifstream in(file);
        std::ostringstream content;
        content << in.rdbuf();
        if (content.str().find(text) != std::string::npos) return true;
        // A game that ends early fails the wait at once instead of using up the limit; status_ is
        // kept for a later Wait.
        if (::waitpid(pid_, &status_, WNOHANG) == pid_) {
            done_ = true;
            return false;
        }
    }
    return false;
}

void ParklineProcess::Signal(int signal) { ::kill(pid_, signal); }

int ParklineProcess::Wait(std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    bool killed = false;
    while (!done_) {
        Drain(true);
        if (::waitpid(pid_, &status_, WNOHANG) == pid_) {
            done_ = true;
        } else if (std::chrono::steady_clock::now() >= end && !killed) {
            ::kill(pid_, SIGKILL);
            killed = true;
        }
    }
    while (out_ >= 0) Drain(true);
    // A child ended by SIGTERM without handling it gives 128 + 15 = 143.
    if (killed) return -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
}

ParklineProcess::Result ParklineProcess::Run(std::vector<std::string> args, std::vector<std::string> unset,
                                             std::vector<std::string> set) {
    ParklineProcess process(std::move(args), std::move(unset), std::move(set));
    const int status = process.Wait();
    return {status, process.Output()};
}

}  // namespace parkline::testing
