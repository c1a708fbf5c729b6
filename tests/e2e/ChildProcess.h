#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace e2e {

// A program started with posix_spawnp (its arguments as a list, never a shell string), with the
// test's own environment plus a few variables, its output going to a log file. Ended with
// SIGTERM, then SIGKILL, when the object goes, if it is still running.
class ChildProcess {
public:
    using Environment = std::map<std::string, std::string>;

    // Throws if the program cannot be started.
    ChildProcess(const std::vector<std::string>& arguments, const Environment& extraEnvironment,
                 const std::filesystem::path& logFile);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool isRunning();
    // The exit status once it has ended within the time given, else nothing.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    void terminate();
    pid_t id() const { return pid_; }

    // Runs a tool to its end and gives its standard output; nothing when it could not run,
    // failed, or took longer than the timeout (then it is killed).
    static std::optional<std::string> runTool(const std::vector<std::string>& arguments,
                                              const Environment& extraEnvironment,
                                              std::chrono::milliseconds timeout);
    // Whether a program of that name is on the PATH.
    static bool isOnPath(const std::string& program);

private:
    pid_t pid_ = -1;
    std::optional<int> exitStatus_;
};

}  // namespace e2e
