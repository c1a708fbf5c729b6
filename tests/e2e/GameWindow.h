#pragma once

#include "e2e/ChildProcess.h"
#include "e2e/ScreenPicture.h"

#include <filesystem>
#include <optional>
#include <string>

namespace e2e {

// The game's window on a display, driven as a person would through xdotool (the pointer, its
// button, the keyboard, and what a window manager does: resizing, hiding and showing, focus)
// and seen through ImageMagick's import, which takes a screenshot of the window.
class GameWindow {
public:
    // The game's window by its title, waited for; nothing when none shows in time.
    static std::optional<GameWindow> find(const std::string& display, const std::string& title,
                                          const std::filesystem::path& screenshotFolder);

    // Taps the point of the layout (1280 x 720 pixels, scaled to the window).
    void click(float layoutX, float layoutY) const;
    // Presses at one point and moves to another through a few steps, then holds there for the
    // time given; the finger stays down until release(), so a screenshot can see it held.
    void drag(float fromX, float fromY, float toX, float toY, double holdSeconds) const;
    void release() const;
    // Holds the key (an X key name) down for a moment, as a finger on a key does.
    void pressKey(const std::string& key) const;
    void resize(int width, int height);
    void hide() const;
    void show() const;
    void focus() const;

    // A screenshot saved as `name`.png in the screenshot folder; nothing when none could be taken.
    std::optional<ScreenPicture> capture(const std::string& name) const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    GameWindow(std::string display, std::string id, std::filesystem::path folder)
        : display_(std::move(display)), id_(std::move(id)), folder_(std::move(folder)) {}

    bool xdotool(std::vector<std::string> arguments) const;
    void readSize();
    std::string pixelX(float layoutX) const;
    std::string pixelY(float layoutY) const;

    std::string display_, id_;
    std::filesystem::path folder_;
    int width_ = 0, height_ = 0;
};

}  // namespace e2e
