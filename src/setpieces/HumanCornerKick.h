#pragma once

#include "setpieces/CornerKick.h"
#include "setpieces/SetPieceButton.h"

namespace platform {
class Gui;
class Input;
class TouchJoystick;
}  // namespace platform

namespace game {

// The human's players' part in a corner kick. The human takes its own corners: the joystick
// slides the taker sideways (so the kick, which goes from the taker through the ball, is aimed
// by where the taker stands) and releasing the corner's button kicks, once per corner. The
// strike makes play live. While the half's time is up the players only stand.
class HumanCornerKick : public CornerKick {
public:
    static constexpr float aimSpeed = 1.0f;

    SetPieceButton passButton;

    HumanCornerKick();
    // Finds the joystick and the input and lays out the button as well.
    void start() override;
    // The button, on every GUI pass while the human's taker is on its spot and the game runs.
    void onGUI() override;

private:
    void aimAndKick() override;
    void slideWithTheJoystick();
    platform::Sequence strike();

    const platform::Input* input_ = nullptr;
    platform::Gui* gui_ = nullptr;
    platform::TouchJoystick* joystick_ = nullptr;
};

}  // namespace game
