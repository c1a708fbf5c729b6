#pragma once

#include "platform/core/Behaviour.h"
#include "platform/input/Key.h"

namespace platform {
class Gui;
}

namespace devtools {

// A developer overlay that one key shows and hides; hidden until the key is first pressed.
// The behaviour itself stays enabled while hidden, since a disabled behaviour would no longer
// hear its key. Works with whatever systems the engine has: no Input, no toggling; no Gui,
// nothing drawn.
class DeveloperOverlay : public platform::Behaviour {
public:
    platform::Key toggleKey;

    bool shown() const { return shown_; }
    void setShown(bool shown) { shown_ = shown; }

    // Runs in the update phase: the key flips the overlay in the frame it goes down, so the
    // GUI passes of that same frame already see the new state.
    void update() final;
    void onGUI() final;

protected:
    explicit DeveloperOverlay(platform::Key key) : toggleKey(key) {}

    // Each frame, shown or not, right after the key is read.
    virtual void sample() {}
    // In the repaint pass, the only one that draws, while shown.
    virtual void draw(platform::Gui& gui) = 0;

    // The game's layout unit: immediate-mode rectangles scale with screen height / 640.
    static float layoutUnit(const platform::Gui& gui);

private:
    bool shown_ = false;
};

}  // namespace devtools
