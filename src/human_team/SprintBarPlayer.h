#pragma once

#include "human_team/HumanOutfieldPlayer.h"

namespace game {

// The human's outfield player whose shot always has the same strength, with a sprint bar
// that runs down while it sprints and a sign on the screen while the controlled player
// sprints with the ball. It also takes the buttons while the game is paused (though they are
// not drawn then), and before every kick-off, its own side's or the computer's, the controlled
// player walks home. Everything else it shares with every human outfield player.
class SprintBarPlayer : public HumanOutfieldPlayer {
public:
    // The impulse of a shot from the shoot button, however long the button was held; nothing
    // lifts it but its angle.
    static constexpr float fixedShotPower = 2500.0f;
    // The sprint bar's z scale drops this much per second of sprint: a bar that starts at
    // sprintSeconds × this (0.15) is empty when the stamina is.
    static constexpr float sprintBarShrinkPerSecond = 0.015f;

    // Its local scale's z shrinks while the player sprints, down to 0. None: no bar.
    platform::Transform* sprintBar = nullptr;
    // Shown only while the controlled player sprints with the ball; hidden when the scene
    // starts the player. None: no sign. Every player of the team may share one.
    platform::GameObject* sprintWithBallPicture = nullptr;

    void start() override;

protected:
    // Whatever stops play.
    bool controlsTakeInput() const override { return true; }
    // Also before the computer's kick-off.
    bool runsAtTheBall(const GameManager&) const override { return true; }
    void afterSprint(bool sprinting) override;
    // 2500 for a shot from the button; a further shot kicking once a first one has set the
    // lift back to 0 pushes with nothing.
    void kickShot() override;
    void groundPassKicked(float distance) override;
    void leaveOpenPlay() override;

private:
    void shrinkSprintBar();
    void showSprintWithBall(bool shown);
};

}  // namespace game
