#include "platform/input/TouchTracker.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <string>

namespace platform {

namespace {

// More fingers than any phone reports; beyond it the lists grow, they never fail.
constexpr std::size_t usualFingers = 16;
constexpr std::size_t usualEventsPerFrame = 64;

std::string fingerName(int fingerId) { return "finger " + std::to_string(fingerId); }

}  // namespace

TouchTracker::TouchTracker() {
    fedDown_.reserve(usualFingers);
    fed_.reserve(usualEventsPerFrame);
    pending_.reserve(usualEventsPerFrame * 2);
    waiting_.reserve(usualEventsPerFrame);
    waitingFingers_.reserve(usualFingers);
    touches_.reserve(usualFingers);
    events_.reserve(usualEventsPerFrame);
}

bool TouchTracker::isFedDown(int fingerId) const {
    return std::find(fedDown_.begin(), fedDown_.end(), fingerId) != fedDown_.end();
}

void TouchTracker::press(int fingerId, Vec2 position) {
    if (fingerId < 0) {
        Log::error("touch press with " + fingerName(fingerId) + " ignored: finger ids are 0 or more");
        return;
    }
    if (isFedDown(fingerId)) {
        Log::warning(fingerName(fingerId) + " pressed again while down; taken as a move");
        move(fingerId, position);
        return;
    }
    fedDown_.push_back(fingerId);
    fed_.push_back({fingerId, position, TouchPhase::Began});
}

void TouchTracker::move(int fingerId, Vec2 position) {
    if (!isFedDown(fingerId)) {
        Log::warning(fingerName(fingerId) + " moved without being pressed; ignored");
        return;
    }
    fed_.push_back({fingerId, position, TouchPhase::Moved});
}

void TouchTracker::release(int fingerId) { lift(fingerId, TouchPhase::Ended); }

void TouchTracker::cancel(int fingerId) { lift(fingerId, TouchPhase::Canceled); }

void TouchTracker::lift(int fingerId, TouchPhase how) {
    if (!isFedDown(fingerId)) {
        Log::warning(fingerName(fingerId) + " lifted without being pressed; ignored");
        return;
    }
    std::erase(fedDown_, fingerId);
    // The position is the touch's own when the lift is applied.
    fed_.push_back({fingerId, {}, how});
}

void TouchTracker::cancelAll() {
    for (int fingerId : fedDown_) fed_.push_back({fingerId, {}, TouchPhase::Canceled});
    fedDown_.clear();
}

void TouchTracker::beginFrame() {
    dropFinishedTouches();
    settleTouches();
    events_.clear();
    gatherPending();
    for (const TouchEvent& e : pending_)
        if (isWaiting(e.fingerId) || !apply(e)) wait(e);
}

void TouchTracker::dropFinishedTouches() {
    std::erase_if(touches_, [](const Touch& t) { return !t.held(); });
}

void TouchTracker::settleTouches() {
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void TouchTracker::gatherPending() {
    // Last frame's waiting events come first: they were fed before anything fed since.
    pending_.clear();
    pending_.insert(pending_.end(), waiting_.begin(), waiting_.end());
    pending_.insert(pending_.end(), fed_.begin(), fed_.end());
    waiting_.clear();
    waitingFingers_.clear();
    fed_.clear();
}

bool TouchTracker::isWaiting(int fingerId) const {
    return std::find(waitingFingers_.begin(), waitingFingers_.end(), fingerId) != waitingFingers_.end();
}

void TouchTracker::wait(const TouchEvent& e) {
    waiting_.push_back(e);
    if (!isWaiting(e.fingerId)) waitingFingers_.push_back(e.fingerId);
}

bool TouchTracker::apply(const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) return applyPress(e);
    // Feeding lets a move or a lift through only after the finger's press, which was
    // applied before it (or this event would be waiting behind it), so the touch exists;
    // should that ever break, the event is dropped rather than followed through null.
    Touch* t = find(e.fingerId);
    if (!t) return true;
    if (e.phase == TouchPhase::Moved) {
        applyMove(*t, e.position);
        return true;
    }
    return applyLift(*t, e.phase);
}

bool TouchTracker::applyPress(const TouchEvent& e) {
    if (find(e.fingerId)) return false;  // the finger's last touch shows its end this frame
    touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
    events_.push_back(e);
    return true;
}

void TouchTracker::applyMove(Touch& t, Vec2 position) {
    if (position == t.position) return;
    t.deltaPosition += position - t.position;
    t.position = position;
    if (t.phase == TouchPhase::Stationary) {
        t.phase = TouchPhase::Moved;
        events_.push_back({t.fingerId, position, TouchPhase::Moved});
    } else if (TouchEvent* moved = moveEventOf(t.fingerId)) {
        moved->position = position;
    }
}

bool TouchTracker::applyLift(Touch& t, TouchPhase how) {
    if (t.phase == TouchPhase::Began) return false;  // the press must be seen for a frame
    t.phase = how;
    events_.push_back({t.fingerId, t.position, how});
    return true;
}

Touch* TouchTracker::find(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

TouchEvent* TouchTracker::moveEventOf(int fingerId) {
    auto it = std::find_if(events_.rbegin(), events_.rend(), [&](const TouchEvent& e) {
        return e.fingerId == fingerId && e.phase == TouchPhase::Moved;
    });
    return it == events_.rend() ? nullptr : &*it;
}

}  // namespace platform
