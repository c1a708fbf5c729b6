#pragma once

#include "platform/core/Vec2.h"
#include "platform/input/Key.h"

#include <array>
#include <optional>

namespace platform {
class DesktopControls;
}

namespace app {

// The autopilot's fingers on the human's controls, through the desktop keys. They keep to what
// the game's touch logic needs of a person: a button acts when its finger lifts, so a tap is
// down in one frame and up in the next; and a finger held on sprint swallows the release of
// every other button, so sprint is let go a frame before another button goes down and is not
// held while one is.
class AutopilotHands {
public:
    explicit AutopilotHands(platform::DesktopControls& controls) : controls_(controls) {}

    // First in every frame: a tapped button lifts, or a button that waited for the sprint
    // finger goes down. True while a tap or a wait is under way, and in the frame a finger
    // moved for one: a finger that lifted and went down again within a frame would never
    // have left the screen.
    bool beginFrame();
    bool busy() const { return lifting_ || waiting_ || movedThisFrame_; }

    void stick(platform::Vec2 deflection);
    // Refused while any other button is down or about to be.
    void sprint(bool wanted);
    // Down now (or as soon as sprint is up), up in the frame after.
    void tap(platform::Key key);
    // Down until letGo.
    void holdDown(platform::Key key);
    void letGo(platform::Key key);
    void letGoOfEverything();
    bool isDown(platform::Key key) const { return down_[index(key)]; }

private:
    struct Press {
        platform::Key key;
        bool thenLift;
    };
    static std::size_t index(platform::Key key) { return static_cast<std::size_t>(key); }
    void press(Press p);
    void set(platform::Key key, bool down);
    bool anyButtonDown() const;

    platform::DesktopControls& controls_;
    std::array<bool, platform::keyCount> down_{};
    std::optional<platform::Key> lifting_;
    std::optional<Press> waiting_;
    bool movedThisFrame_ = false;
};

}  // namespace app
