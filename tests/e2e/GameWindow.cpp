/*
 * Drives the game's window from outside by running xdotool for input and import for screenshots,
 * each as a separate process on the given display. Callers speak in layout pixels, and pixelX and
 * pixelY scale them to the window's real size. That size has to be read first: find does so before
 * it hands out a window, and resize does it again. The input methods drop xdotool's result, so a
 * failed click or key shows only in what the game does next.
 */
#include "e2e/GameWindow.h"

#include <chrono>
#include <cmath>
#include <sstream>
#include <thread>

namespace e2e {

namespace {
using namespace std::chrono_literals;
constexpr auto toolTimeout = 20s;
constexpr int dragSteps = 6;

ChildProcess::Environment on(const std::string& display) { return {{"DISPLAY", display}}; }
}  // namespace

// Searches again every 250 ms, since the window may not be open yet. With several matches the
// first id listed is taken.
std::optional<GameWindow> GameWindow::find(const std::string& display, const std::string& title,
                                           const std::filesystem::path& screenshotFolder) {
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < end) {
        const std::optional<std::string> ids =
            ChildProcess::runTool({"xdotool", "search", "--onlyvisible", "--name", title}, on(display), toolTimeout);
        // A search that fails or finds nothing gives an empty text here, which simply leads to
        // another try.
        std::istringstream lines(ids.value_or(""));
        std::string id;
        if (lines >> id) {
            GameWindow window(display, id, screenshotFolder);
            window.readSize();
            return window;
        }
        std::this_thread::sleep_for(250ms);
    }
    return std::nullopt;
}

bool GameWindow::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    return ChildProcess::runTool(arguments, on(display_), toolTimeout).has_value();
}

// Picks the numbers out of lines such as WIDTH=1280. If the tool fails, the text is empty and the
// size stays as it was.
void GameWindow::readSize() {
    const std::optional<std::string> shell =
        ChildProcess::runTool({"xdotool", "getwindowgeometry", "--shell", id_}, on(display_), toolTimeout);
    std::istringstream lines(shell.value_or(""));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("WIDTH=", 0) == 0) width_ = std::stoi(line.substr(6));
        if (line.rfind("HEIGHT=", 0) == 0) height_ = std::stoi(line.substr(7));
    }
}

// In a window 1920 pixels wide, layout x 640 of 1280 becomes 960.
std::string GameWindow::pixelX(float layoutX) const {
    return std::to_string(static_cast<int>(std::lround(layoutX * width_ / layoutWidth)));
}

std::string GameWindow::pixelY(float layoutY) const {
    return std::to_string(static_cast<int>(std::lround(layoutY * height_ / layoutHeight)));
}

void GameWindow::click(float layoutX, float layoutY) const {
    // Press, pause and release go in one xdotool run; the 0.1 s keeps the button down for several
    // frames, so the game can see it.
    xdotool({"mousemove", "--window", id_, pixelX(layoutX), pixelY(layoutY), "mousedown", "1", "sleep", "0.1",
             "mouseup", "1"});
}

// Leaves the button down at the end, so that a test can look at the held state; release must
// follow.
void GameWindow::drag(float fromX, float fromY, float toX, float toY, double holdSeconds) const {
    std::vector<std::string> steps{"mousemove", "--window", id_, pixelX(fromX), pixelY(fromY), "mousedown", "1"};
    for (int step = 1; step <= dragSteps; ++step) {
        // Runs from 1/6 to 1, so the last move lands exactly on the target.
        const float t = static_cast<float>(step) / dragSteps;
        steps.insert(steps.end(), {"sleep", "0.05", "mousemove", "--window", id_, pixelX(fromX + (toX - fromX) * t),
                                   pixelY(fromY + (toY - fromY) * t)});
    }
    steps.insert(steps.end(), {"sleep", std::to_string(holdSeconds)});
    xdotool(steps);
}

void GameWindow::pressKey(const std::string& key) const {
    xdotool({"keydown", key, "sleep", "0.15", "keyup", key});
}

void GameWindow::release() const { xdotool({"mouseup", "1"}); }

void GameWindow::resize(int width, int height) {
    // With --sync xdotool waits for the new size to take effect, so the reading that follows gets
    // it.
    xdotool({"windowsize", "--sync", id_, std::to_string(width), std::to_string(height)});
    readSize();
}

void GameWindow::hide() const { xdotool({"windowunmap", "--sync", id_}); }

void GameWindow::show() const {
    xdotool({"windowmap", "--sync", id_});
    // A hidden window loses the keyboard, and mapping it does not give it back.
    focus();
}

// With no window manager on the display, nobody else gives the window the keyboard; xdotool
// reports a failure to read the focus back even when setting it worked, so only the game's
// answer to the keys tells.
void GameWindow::focus() const { xdotool({"windowfocus", id_}); }

// The name becomes the file's name, so a second capture with the same name replaces the first.
std::optional<ScreenPicture> GameWindow::capture(const std::string& name) const {
    const std::filesystem::path file = folder_ / (name + ".png");
    if (!ChildProcess::runTool({"import", "-display", display_, "-window", id_, file.string()}, on(display_),
                               toolTimeout))
        return std::nullopt;
    return ScreenPicture::load(file);
}

}  // namespace e2e
