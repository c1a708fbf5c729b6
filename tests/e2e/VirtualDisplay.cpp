#include "e2e/VirtualDisplay.h"

#include <cctype>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace e2e {

namespace {
// Larger than any window the tests open, so no window is cut off at the screen's edge.
const char* const screenSize = "1920x1080x24";
constexpr int secondsToStart = 20;

// The display number the server writes once it is ready, or -1.
int readDisplayNumber(int fd, ChildProcess& server) {
    std::string text;
    pollfd readable{fd, POLLIN, 0};
    for (int waited = 0; waited < secondsToStart * 10 && server.isRunning(); ++waited) {
        if (::poll(&readable, 1, 100) <= 0) continue;
        char buffer[32];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.find('\n') != std::string::npos) break;
    }
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return -1;
    return std::stoi(text);
}
}  // namespace

std::unique_ptr<VirtualDisplay> VirtualDisplay::start(const std::filesystem::path& logFile, std::string& why) {
    if (!ChildProcess::isOnPath("Xvfb")) {
        why = "Xvfb is not installed (scripts/install-deps.sh installs it, with xdotool and imagemagick)";
        return nullptr;
    }
    int pipe[2];
    if (::pipe(pipe) != 0) {
        why = "no pipe for Xvfb's display number";
        return nullptr;
    }
    // The write end stays open in the server (not close-on-exec) under its own number.
    ::fcntl(pipe[0], F_SETFD, FD_CLOEXEC);
    std::unique_ptr<ChildProcess> server;
    try {
        server = std::make_unique<ChildProcess>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", screenSize,
                                     "-nolisten", "tcp", "-noreset"},
            ChildProcess::Environment{}, logFile);
    } catch (const std::exception& e) {
        ::close(pipe[0]);
        ::close(pipe[1]);
        why = e.what();
        return nullptr;
    }
    ::close(pipe[1]);
    const int number = readDisplayNumber(pipe[0], *server);
    ::close(pipe[0]);
    if (number < 0) {
        why = "Xvfb did not start a display within " + std::to_string(secondsToStart) + " s; its log is " +
              logFile.string();
        return nullptr;
    }
    return std::unique_ptr<VirtualDisplay>(new VirtualDisplay(std::move(server), std::string(":").append(std::to_string(number))));
}

}  // namespace e2e
