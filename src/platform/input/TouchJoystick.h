#pragma once

#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"
#include "platform/input/Touch.h"

#include <optional>
#include <vector>

namespace platform {

// An on-screen stick. A finger that goes down inside its touch zone takes it; while that
// finger stays down the stick reads (finger - centre of the rest rectangle) / radius,
// clamped to the unit circle (so a diagonal reads about (0.71, 0.71), never (1, 1)); when
// the finger lifts or is cancelled the stick is back at (0, 0) in that same frame. Other
// fingers are ignored while one holds it.
//
// All rectangles are screen pixels with the origin at the bottom-left, like touches. The
// stick follows its finger in the input phase of the frame, before any update reads it.
// It needs the Input system, which it joins when it is added to its object.
class TouchJoystick : public Component {
public:
    // Where the stick picture sits when no finger holds it. Also the touch zone and, by half
    // its width, the radius, until those are set. A rectangle without area is refused.
    void setRestRect(Rect rest);
    Rect restRect() const { return rest_; }
    void setTouchZone(Rect zone);
    Rect touchZone() const { return zone_.value_or(rest_); }
    // How far, in pixels, the finger must go from the centre for a full deflection.
    void setRadius(float pixels);
    float radius() const { return radius_.value_or(rest_.width / 2); }

    // The deflection in the unit circle: the finger's while one holds the stick, otherwise
    // the override's, otherwise (0, 0).
    Vec2 position() const;
    bool isHeld() const { return finger_.has_value(); }
    // Where the stick picture sits now: the rest rectangle shifted by the deflection.
    Rect stickRect() const;

    // The desktop shell steers with keys and gamepads through this; a finger on the stick
    // still wins. Clamped to the unit circle like a finger.
    void setDeflectionOverride(Vec2 deflection);
    void clearDeflectionOverride() { override_.reset(); }

    // Input side, once a frame after the touches are updated.
    void follow(const std::vector<Touch>& touches);
    // Drops the finger (the joystick was disabled or hidden).
    void letGo();

protected:
    void onAttach() override;

private:
    std::optional<int> fingerStartingInZone(const std::vector<Touch>& touches) const;

    Rect rest_;
    std::optional<Rect> zone_;
    std::optional<float> radius_;
    std::optional<int> finger_;
    Vec2 fingerDeflection_;
    std::optional<Vec2> override_;
};

}  // namespace platform
