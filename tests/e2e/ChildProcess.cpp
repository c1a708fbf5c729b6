/*
 * Starts programs, waits for them and collects their exit status. The constructor and runTool both
 * go through spawn, which builds the argument and environment arrays, and both kinds of child are
 * collected by reap. A long-running child writes to a log file and has its status kept in
 * exitStatus_, which isRunning fills and the waiting and ending methods rely on. A tool is instead
 * read through a pipe until the pipe closes or time runs out, and is reaped before runTool
 * returns.
 */
#include "e2e/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Inherited entries whose name is also in extra are dropped first, so no name appears twice: an
// extra DISPLAY replaces the inherited one.
std::vector<std::string> environmentWith(const ChildProcess::Environment& extra) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (!extra.contains(name)) entries.push_back(text);
    }
    for (const auto& [name, value] : extra) entries.push_back(name + "=" + value);
    return entries;
}

// The pointers lead into the strings themselves, so texts must stay alive and unchanged while they
// are in use. The null at the end marks the end of the array for the spawn call.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Spawns with the given file actions; the pid, or -1 with errno's reason in `error`.
pid_t spawn(std::vector<std::string> arguments, const ChildProcess::Environment& extra,
            const posix_spawn_file_actions_t& actions, std::string& error) {
    std::vector<std::string> environment = environmentWith(extra);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(environment);
    pid_t pid = -1;
    // The call returns the error number itself, so the reason is taken from the result and not
    // from errno. The arguments must begin with the program's name.
    const int failure = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    if (failure != 0) {
        error = std::strerror(failure);
        return -1;
    }
    return pid;
}

// Nothing means still running or that the wait failed. A death by signal is given the shell's way,
// as 128 plus the signal: SIGKILL, 9, gives 137. A child can be collected only once, so the caller
// must keep the result.
std::optional<int> reap(pid_t pid, bool block) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, block ? 0 : WNOHANG);
    if (done != pid) return std::nullopt;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const Environment& extraEnvironment,
                           const std::filesystem::path& logFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after the open, so that standard error joins the log file and shares its write
    // position; two separate opens would overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::string error;
    pid_ = spawn(arguments, extraEnvironment, actions, error);
    posix_spawn_file_actions_destroy(&actions);
    if (pid_ < 0) throw std::runtime_error("cannot start " + arguments.front() + ": " + error);
}

ChildProcess::~ChildProcess() { terminate(); }

bool ChildProcess::isRunning() {
    // A stored status stops further waits: waiting again for a collected child fails, which would
    // read as still running.
    if (!exitStatus_) exitStatus_ = reap(pid_, false);
    return !exitStatus_;
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    // The child is asked before the clock, so even a timeout of zero checks it once.
    const auto end = Clock::now() + timeout;
    while (isRunning() && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return exitStatus_;
}

void ChildProcess::terminate() {
    // Makes a second call harmless, such as the destructor's after an explicit one, and keeps
    // signals from a pid that the system may have given to another process.
    if (!isRunning()) return;
    ::kill(pid_, SIGTERM);
    if (waitForExit(std::chrono::seconds(5))) return;
    ::kill(pid_, SIGKILL);
    // SIGKILL cannot be caught or ignored, so this wait may block.
    exitStatus_ = reap(pid_, true);
}

std::optional<std::string> ChildProcess::runTool(const std::vector<std::string>& arguments,
                                                 const Environment& extraEnvironment,
                                                 std::chrono::milliseconds timeout) {
    int output[2];
    // Close-on-exec keeps the pipe's own ends out of the child; the copy made on its standard
    // output does not carry the flag. The parent closes its write end after the spawn, or the read
    // below would never see the end of the output.
    if (::pipe2(output, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string error;
    const pid_t pid = spawn(arguments, extraEnvironment, actions, error);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (pid < 0) {
        ::close(output[0]);
        return std::nullopt;
    }
    std::string text;
    const auto end = Clock::now() + timeout;
    pollfd readable{output[0], POLLIN, 0};
    bool timedOut = false;
    for (;;) {
        // Worked out anew each round, so output arriving in small pieces cannot stretch the
        // timeout. A poll that times out or is interrupted comes back here too.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        if (::poll(&readable, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(output[0], buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(output[0]);
    // Must come before the blocking reap, which would otherwise wait for the tool to end by
    // itself.
    if (timedOut) ::kill(pid, SIGKILL);
    const std::optional<int> status = reap(pid, true);
    if (timedOut || !status || *status != 0) return std::nullopt;
    return text;
}

bool ChildProcess::isOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string folders = path;
    std::size_t start = 0;
    while (start <= folders.size()) {
        // For the last folder find gives npos, which min turns into the end of the string. With
        // "/usr/bin:/bin" the folders span 0 to 8 and 9 to 13, and start = 14 ends the loop.
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace e2e
