/*
 * Starts real programs through ProcessLauncher and looks at what they got and what they left
 * behind: their arguments, their open files and any child processes of the test. outputOf catches
 * what a launched program prints by lending it a pipe as standard output, and haveNoChildren asks
 * the kernel whether anything is left to reap. Failed starts must return false with a single log
 * line.
 */
#include "platform/system/ProcessLauncher.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

// Launches with our standard output sent into a pipe, and reads the pipe until every
// writer is gone: the launched program has then written all it will and exited, which
// needs no waiting on a clock.
std::string outputOf(const std::vector<std::string>& argv, bool* started = nullptr) {
    // Text still buffered by the test would otherwise be able to end up in the pipe.
    std::fflush(stdout);
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    int savedStdout = dup(STDOUT_FILENO);
    dup2(fds[1], STDOUT_FILENO);
    close(fds[1]);
    bool ok = ProcessLauncher::launchDetached(argv);
    // Putting the old stdout back also closes our last write end of the pipe; while we held one,
    // the read below would never see the end.
    dup2(savedStdout, STDOUT_FILENO);
    close(savedStdout);
    if (started) *started = ok;
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    return out;
}

bool haveNoChildren() {
    int status;
    // With WNOHANG, waitpid gives 0 for a running child and a pid for a zombie; only -1 with
    // ECHILD means there is no child at all.
    return waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD;
}

}  // namespace

TEST(ProcessLauncherTest, ArgumentsReachTheProgramExactlyAndNoShellReadsThem) {
    const std::string address = "https://example.org/x?a=1&b=2;$(id) `id` | > *";
    bool started = false;
    EXPECT_EQ(outputOf({"echo", address}, &started), address + "\n");
    EXPECT_TRUE(started);
}

TEST(ProcessLauncherTest, TheProgramIsNotLeftAsOurChild) {
    ASSERT_TRUE(haveNoChildren());
    EXPECT_TRUE(ProcessLauncher::launchDetached({"true"}));
    EXPECT_TRUE(haveNoChildren()) << "no zombie and nothing left to reap";
}

TEST(ProcessLauncherTest, TheProgramGetsNoneOfOurOpenFilesButTheStandardOnes) {
    // F_DUPFD takes the lowest free descriptor from 100 up and leaves close-on-exec off, so the
    // copy would show in the listing unless the launcher kept it back.
    int spare = fcntl(STDERR_FILENO, F_DUPFD, 100);
    ASSERT_GE(spare, 100);
    std::string listing = outputOf({"ls", "/proc/self/fd"});
    close(spare);
    EXPECT_NE(listing.find("0\n1\n2\n"), std::string::npos) << listing;
    EXPECT_EQ(listing.find(std::to_string(spare)), std::string::npos) << listing;
}

// A file on disk that is not a program, with or without leave to run it.
class NotAProgram {
public:
    explicit NotAProgram(mode_t mode) {
        int fd = mkstemp(path_);
        (void)!write(fd, "not a program\n", 14);
        // mkstemp creates the file for its owner to read and write only, so the wanted mode is set
        // afterwards.
        fchmod(fd, mode);
        close(fd);
    }
    ~NotAProgram() { unlink(path_); }
    std::string path() const { return path_; }

private:
    char path_[32] = "/tmp/touchline-launch-XXXXXX";
};

TEST(ProcessLauncherTest, AProgramThatCannotStartIsReportedAndLeavesNothingBehind) {
    NotAProgram unrunnable(0644), markedRunnable(0755);
    // In order: a name not on the path, a missing file, a file without leave to run, one with
    // leave but no runnable format, an empty name, and no arguments at all.
    const std::vector<std::vector<std::string>> cases = {
        {"touchline-no-such-opener"}, {"/nonexistent/dir/opener"}, {unrunnable.path()},
        {markedRunnable.path()},      {""},                        {}};
    for (const auto& argv : cases) {
        LogCapture log;
        EXPECT_FALSE(ProcessLauncher::launchDetached(argv)) << (argv.empty() ? "(none)" : argv.front());
        EXPECT_EQ(log.lines().size(), 1u);
    }
    EXPECT_TRUE(haveNoChildren());
}
