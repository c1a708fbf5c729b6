/*
 * Turns the autopilot's wishes into key events, remembering at most one tapped key due to lift and
 * one press waiting for sprint to come up. Tap and holdDown share press(), which parks the button
 * when sprint is down, and beginFrame finishes the job a frame later.
 */
#include "app/AutopilotHands.h"

#include "platform/window/DesktopControls.h"

namespace app {

using platform::Key;

namespace {
constexpr Key sprintKey = Key::LeftShift;
constexpr Key buttonKeys[] = {Key::J, Key::K, Key::L};
}  // namespace

bool AutopilotHands::beginFrame() {
    movedThisFrame_ = lifting_ || waiting_;
    if (lifting_) {
        set(*lifting_, false);
        lifting_.reset();
    } else if (waiting_) {
        const Press p = *waiting_;
        waiting_.reset();
        // The slot was emptied first, since it still marks the hands as busy. Sprint is up by now,
        // as sprint() refuses while a press waits, so the key goes down here and a tap lifts at
        // the next beginFrame.
        press(p);
    }
    return busy();
}

void AutopilotHands::stick(platform::Vec2 deflection) { controls_.gamepadStick(deflection); }

void AutopilotHands::sprint(bool wanted) {
    if (wanted && (anyButtonDown() || busy())) return;
    set(sprintKey, wanted);
}

void AutopilotHands::tap(Key key) { press({key, true}); }

void AutopilotHands::holdDown(Key key) { press({key, false}); }

void AutopilotHands::press(Press p) {
    if (isDown(sprintKey)) {
        set(sprintKey, false);
        waiting_ = p;
        return;
    }
    set(p.key, true);
    if (p.thenLift) lifting_ = p.key;
}

void AutopilotHands::letGo(Key key) {
    if (waiting_ && waiting_->key == key) waiting_.reset();
    if (lifting_ == key) lifting_.reset();
    set(key, false);
}

void AutopilotHands::letGoOfEverything() {
    stick({});
    waiting_.reset();
    lifting_.reset();
    set(sprintKey, false);
    for (Key k : buttonKeys) set(k, false);
}

void AutopilotHands::set(Key key, bool down) {
    if (down_[index(key)] == down) return;
    down_[index(key)] = down;
    controls_.keyEvent(key, down);
}

bool AutopilotHands::anyButtonDown() const {
    for (Key k : buttonKeys)
        if (isDown(k)) return true;
    return false;
}

}  // namespace app
