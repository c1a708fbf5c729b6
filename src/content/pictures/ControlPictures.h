#pragma once

#include <array>
#include <memory>

namespace platform {
class Texture;
}

namespace content {

enum class ControlButton { Sprint, Pass, Shoot, Tackle };

// The match's on-screen controls, drawn once at start-up with transparent surroundings:
// the four round buttons in a normal and a pressed look, the joystick's stick and
// background at rest and while dragged, the ring under the controlled player, the
// segments of the shot-power meter, the three surfaces of the sprint bar and the sign of a
// sprint with the ball.
class ControlPictures {
public:
    static constexpr int buttonSize = 128;
    static constexpr int stickSize = 128;
    static constexpr int joystickBackgroundSize = 256;
    static constexpr int highlightSize = 128;
    static constexpr int shotPowerSteps = 10;
    static constexpr int shotPowerSegmentWidth = 32;
    static constexpr int shotPowerSegmentHeight = 64;
    static constexpr int sprintBarPictureSize = 32;
    static constexpr int sprintWithBallWidth = 256;
    static constexpr int sprintWithBallHeight = 128;

    // In the order the joystick's picture controller takes them.
    enum JoystickPicture { StickAtRest, BackgroundAtRest, StickDragged, BackgroundDragged };

    ControlPictures();

    const std::shared_ptr<platform::Texture>& button(ControlButton which, bool pressed) const;
    const std::array<std::shared_ptr<platform::Texture>, 4>& joystick() const { return joystick_; }
    const std::shared_ptr<platform::Texture>& highlight() const { return highlight_; }
    // Step 1 (green, a light shot) to 10 (red, the hardest); any other step is logged and
    // reads an empty picture.
    const std::shared_ptr<platform::Texture>& shotPowerSegment(int step) const;
    // The sprint bar's fill, in the sprint button's colour; the dark backing it runs down
    // over; the light rim round both.
    const std::shared_ptr<platform::Texture>& sprintBarFill() const { return sprintBarFill_; }
    const std::shared_ptr<platform::Texture>& sprintBarBacking() const { return sprintBarBacking_; }
    const std::shared_ptr<platform::Texture>& sprintBarRim() const { return sprintBarRim_; }
    // A ball at full speed with the sprint button's chevrons, on a badge.
    const std::shared_ptr<platform::Texture>& sprintWithBall() const { return sprintWithBall_; }

private:
    std::array<std::array<std::shared_ptr<platform::Texture>, 2>, 4> buttons_;
    std::array<std::shared_ptr<platform::Texture>, 4> joystick_;
    std::shared_ptr<platform::Texture> highlight_;
    std::array<std::shared_ptr<platform::Texture>, shotPowerSteps> shotPower_;
    std::shared_ptr<platform::Texture> sprintBarFill_, sprintBarBacking_, sprintBarRim_, sprintWithBall_;
    std::shared_ptr<platform::Texture> none_;
};

}  // namespace content
