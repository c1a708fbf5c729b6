#pragma once

#include "setpieces/SetPieceButton.h"
#include "setpieces/ThrowIn.h"

namespace platform {
class Gui;
class Input;
class TouchJoystick;
}  // namespace platform

namespace game {

// The human's players' part in a throw-in. The thrower stands on the spot looking at the
// middle of the pitch; the joystick turns it within limits that keep it facing the pitch,
// and releasing the throw-in's button throws. A thrower that holds the ball for more than
// five seconds throws by itself. While the half's time is up the players only stand.
class HumanThrowIn : public ThrowIn {
public:
    static constexpr float turnSpeed = 40.0f;
    // The joystick must be pushed past this to turn the thrower.
    static constexpr float turnDeadZone = 0.2f;
    static constexpr float automaticThrowAfter = 5.0f;

    // The headings (yaw in degrees) the thrower may turn between, from its left to its right,
    // on either touch line; the scene sets them.
    struct TurnLimits {
        float left;
        float right;
    };
    TurnLimits turnLimitsOnPositiveZLine{};
    TurnLimits turnLimitsOnNegativeZLine{};
    SetPieceButton passButton;
    // How long the thrower has held the ball, in seconds.
    float heldFor = 0;

    HumanThrowIn();
    // Finds the joystick and the input and lays out the button as well.
    void start() override;
    // The button, on every GUI pass while the human's thrower holds the ball and the game runs.
    void onGUI() override;

private:
    void takeSetPiece() override;
    void aimTheThrow() override;
    void turnWithTheJoystick();

    const platform::Input* input_ = nullptr;
    platform::Gui* gui_ = nullptr;
    platform::TouchJoystick* joystick_ = nullptr;
};

}  // namespace game
