#pragma once

#include "platform/core/Vec2.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchEvent.h"

#include <vector>

namespace platform {

// Turns the finger events fed between frames into the touches each frame shows.
//
// A touch shows one phase per frame, so an event that would hide another one of the same
// finger waits for the next frame: a lift in the frame the finger went down (a tap shorter
// than a frame still reads Began, then Ended), and a new press while the finger's previous
// touch is showing its end. Later events of a waiting finger wait behind it, so each
// finger's events keep their order. Feeding checks the order of each finger's events as
// they come, so what reaches a frame is always press, moves, lift.
class TouchTracker {
public:
    TouchTracker();

    void press(int fingerId, Vec2 position);
    void move(int fingerId, Vec2 position);
    void release(int fingerId);
    void cancel(int fingerId);
    // Cancels every finger that is down, as when the window loses focus.
    void cancelAll();

    // Drops the touches that ended last frame and applies the events fed since.
    void beginFrame();

    // In the order the fingers went down.
    const std::vector<Touch>& touches() const { return touches_; }
    // This frame's changes in the order they happened.
    const std::vector<TouchEvent>& events() const { return events_; }

private:
    bool isFedDown(int fingerId) const;
    void lift(int fingerId, TouchPhase how);
    void dropFinishedTouches();
    void settleTouches();
    void gatherPending();
    bool isWaiting(int fingerId) const;
    void wait(const TouchEvent& e);
    bool apply(const TouchEvent& e);
    bool applyPress(const TouchEvent& e);
    void applyMove(Touch& t, Vec2 position);
    bool applyLift(Touch& t, TouchPhase how);
    Touch* find(int fingerId);
    TouchEvent* moveEventOf(int fingerId);

    // The fingers that are down once everything fed so far is applied.
    std::vector<int> fedDown_;
    std::vector<TouchEvent> fed_;
    std::vector<TouchEvent> pending_;
    std::vector<TouchEvent> waiting_;
    std::vector<int> waitingFingers_;
    std::vector<Touch> touches_;
    std::vector<TouchEvent> events_;
};

}  // namespace platform
