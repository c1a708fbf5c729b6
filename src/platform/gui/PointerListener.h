#pragma once

namespace platform {

// A component that wants to hear the fingers that press its object, when the object is a
// UI element or a viewport picture that a finger lands on. A finger's events go to the
// first object up the parent chain that has an enabled listener, so a button hears the
// touches on its own child pictures. Called in the input phase of the frame; derive a
// behaviour from both Behaviour and PointerListener to use it.
class PointerListener {
public:
    virtual ~PointerListener() = default;

    // A finger went down on the object.
    virtual void onPointerDown() {}
    // That finger lifted or was cancelled, wherever it is now.
    virtual void onPointerUp() {}
    // That finger slid off the object while down (once per press).
    virtual void onPointerExit() {}
    // That finger lifted over the object it went down on; comes after onPointerUp.
    virtual void onPointerClick() {}
};

}  // namespace platform
