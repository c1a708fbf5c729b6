#include "platform/system/ProcessLauncher.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

constexpr std::string_view fallbackPath = "/usr/local/bin:/usr/bin:/bin";

bool isRunnableFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Done before forking, because the child may only make async-signal-safe calls.
std::optional<std::string> findExecutable(const std::string& program) {
    if (program.find('/') != std::string::npos)
        return isRunnableFile(program) ? std::optional(program) : std::nullopt;
    const char* env = std::getenv("PATH");
    std::string_view dirs = env && *env ? std::string_view(env) : fallbackPath;
    while (!dirs.empty()) {
        std::size_t colon = dirs.find(':');
        std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
        // An empty entry would mean the working directory, which is no place to find an opener.
        if (dir.empty()) continue;
        std::string candidate = std::string(dir) + "/" + program;
        if (isRunnableFile(candidate)) return candidate;
    }
    return std::nullopt;
}

// In the forked copy of a process that may run other threads: async-signal-safe calls only.
// Every file but the standard ones and the error pipe is closed; the pipe closes itself when
// the program starts, or carries the reason it could not.
[[noreturn]] void becomeProgram(const char* path, char* const* argv, int errorPipe) {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    if (errorPipe > 3) close_range(3, static_cast<unsigned>(errorPipe) - 1, 0);
    close_range(static_cast<unsigned>(errorPipe) + 1, ~0U, 0);
    execve(path, argv, environ);
    int reason = errno;
    (void)!write(errorPipe, &reason, sizeof reason);
    _exit(127);
}

// The middle process: starts the program in a child of its own and leaves at once, so init
// adopts the program and we only ever wait for this short-lived process.
[[noreturn]] void startOrphan(const char* path, char* const* argv, int errorPipe) {
    setsid();
    pid_t program = fork();
    if (program == 0) becomeProgram(path, argv, errorPipe);
    if (program < 0) {
        int reason = errno;
        (void)!write(errorPipe, &reason, sizeof reason);
    }
    _exit(0);
}

void reapMiddleProcess(pid_t middle) {
    int status = 0;
    // With SIGCHLD ignored the system reaps it for us and this ends with ECHILD.
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
}

// Blocks until the program has started (the pipe closes empty) or failed (it sends errno).
int startFailure(int errorPipe) {
    int reason = 0;
    ssize_t n;
    do {
        n = read(errorPipe, &reason, sizeof reason);
    } while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(sizeof reason) ? reason : 0;
}

}  // namespace

bool ProcessLauncher::launchDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) {
        Log::error("no program given to start");
        return false;
    }
    std::optional<std::string> path = findExecutable(argv.front());
    if (!path) {
        Log::error("cannot start '" + argv.front() + "': no runnable program of that name (looked on PATH)");
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0) {
        Log::error("cannot start '" + argv.front() + "': " + std::strerror(errno));
        return false;
    }
    pid_t middle = fork();
    if (middle == 0) startOrphan(path->c_str(), args.data(), errorPipe[1]);
    int forkError = errno;
    close(errorPipe[1]);
    int failure = middle < 0 ? forkError : startFailure(errorPipe[0]);
    close(errorPipe[0]);
    if (middle > 0) reapMiddleProcess(middle);
    if (failure != 0) {
        Log::error("cannot start '" + argv.front() + "': " + std::strerror(failure));
        return false;
    }
    return true;
}

}  // namespace platform
