/*
 * Follows one finger and turns its distance from the rest centre into a deflection of length 1 at
 * most. Input calls follow once a frame while the joystick is active, and letGo otherwise. A
 * finger is taken only when it begins inside the touch zone, and is then kept by id until it
 * lifts. position and stickRect read the result.
 */
#include "platform/input/TouchJoystick.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

#include <algorithm>

namespace platform {

namespace {

// A vector of (3, 4) has length 5 and becomes (0.6, 0.8); shorter ones than 1 pass unchanged, the
// zero vector among them.
Vec2 clampToUnitCircle(Vec2 v) { return v.sqrMagnitude() > 1 ? v.normalized() : v; }

}  // namespace

void TouchJoystick::onAttach() {
    if (Input* input = engine().system<Input>())
        input->addJoystick(*this);
    else
        Log::error("touch joystick on '" + gameObject().name() +
                   "' will never move: the engine has no Input system (add it before building scenes)");
}

void TouchJoystick::setRestRect(Rect rest) {
    // The negated test also refuses NaN sizes.
    if (!(rest.width > 0 && rest.height > 0)) {
        Log::error("touch joystick on '" + gameObject().name() + "': a rest rectangle needs an area; kept the old one");
        return;
    }
    rest_ = rest;
}

void TouchJoystick::setTouchZone(Rect zone) {
    if (!(zone.width > 0 && zone.height > 0)) {
        Log::error("touch joystick on '" + gameObject().name() + "': a touch zone needs an area; kept the old one");
        return;
    }
    zone_ = zone;
}

void TouchJoystick::setRadius(float pixels) {
    if (!(pixels > 0)) {
        Log::error("touch joystick on '" + gameObject().name() + "': the radius must be above 0; kept the old one");
        return;
    }
    radius_ = pixels;
}

Vec2 TouchJoystick::position() const {
    // A held finger wins over the override, which shows again once the finger is let go.
    if (finger_) return fingerDeflection_;
    return override_.value_or(Vec2{});
}

Rect TouchJoystick::stickRect() const {
    // The deflection is at most 1 long, so the stick moves no further than one radius from its
    // rest place.
    Vec2 shift = position() * radius();
    return {rest_.x + shift.x, rest_.y + shift.y, rest_.width, rest_.height};
}

void TouchJoystick::setDeflectionOverride(Vec2 deflection) { override_ = clampToUnitCircle(deflection); }

void TouchJoystick::follow(const std::vector<Touch>& touches) {
    // A finger already held is not tested against the zone again, so it may slide out and still
    // steer.
    if (!finger_) finger_ = fingerStartingInZone(touches);
    if (!finger_) return;
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == *finger_; });
    // The touch may be missing from the list altogether, so the end test must come before reading
    // its phase.
    if (it == touches.end() || !it->held()) {
        letGo();
        return;
    }
    // With a rest centre of (100, 100) and a radius of 50, a finger at (130, 140) gives (0.6,
    // 0.8); one at (100, 200) gives (0, 2), cut to (0, 1).
    fingerDeflection_ = clampToUnitCircle((it->position - rest_.center()) / radius());
}

void TouchJoystick::letGo() {
    finger_.reset();
    // Cleared with the finger, so the next finger does not start from an old deflection.
    fingerDeflection_ = {};
}

std::optional<int> TouchJoystick::fingerStartingInZone(const std::vector<Touch>& touches) const {
    // Until the scene gives it a rest rectangle the stick has no size to deflect within.
    if (!(radius() > 0)) return std::nullopt;
    const Rect zone = touchZone();
    // Only touches that begin this frame count, so a finger sliding in from elsewhere is not
    // caught. Of several, the first in the list wins.
    for (const Touch& t : touches)
        if (t.phase == TouchPhase::Began && zone.contains(t.position)) return t.fingerId;
    return std::nullopt;
}

}  // namespace platform
