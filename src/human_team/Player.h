#pragma once

#include "human_team/HumanOutfieldPlayer.h"

#include <vector>

namespace platform {
class UiSlider;
}

namespace game {

// The human's outfield player whose shot is as hard as the shot-power meter was charged: the
// meter fills while the shoot button is held and drains while it is not, a slider and ten
// segments show it, and a shot past 3000 gets an extra lift. Passes, the lofted pass
// included, and everything else it shares with every human outfield player.
class Player : public HumanOutfieldPlayer {
public:
    static constexpr float hardShot = 3000.0f;
    static constexpr float hardShotLift = 200.0f;
    static constexpr float loftedPassLift = 500.0f;
    static constexpr float fullShotPower = 4000.0f;
    static constexpr float restingShotPower = 120.0f;
    // The meter charges while the shoot button is held and drains while it is not, per second
    // of real time: 5 and 10.1 a GUI pass at 60 frames a second with two passes a frame, the
    // feel the game was tuned to, now the same at any frame rate and however many touches
    // arrive. Real time, since the feel of a finger's hold does not slow with the game.
    static constexpr float shotPowerChargePerSecond = 600.0f;
    static constexpr float shotPowerDrainPerSecond = 1212.0f;
    // Segments 1 to 10 of the meter; entry 0 is not used.
    static constexpr int shotPowerSegmentCount = 10;
    // Where every player stands when the scene starts after the match is over.
    static constexpr platform::Vec3 homeAfterTheMatch{-8.4f, 1.0f, 2.6f};

    float shotPower = 1;
    platform::UiSlider* shotPowerSlider = nullptr;
    // Entries 1 to 10 are the meter's segments.
    std::vector<platform::GameObject*> shotPowerSegmentPictures;

    // The lofted pass to the team-mate a ground pass would go to, without turning to him.
    platform::Sequence loftedPassSequence();
    // For scene controls.
    void passBall();
    void shootBall(float power);

    void start() override;
    // Charges or drains the shot-power meter.
    void lateUpdate() override;

protected:
    // After the match is over every player's home is one fixed point.
    void takeHomePosition() override;
    // Not while paused or once a half is over.
    bool controlsTakeInput() const override;
    // In open play; before it only ahead of the human's own kick-off, when it walks home.
    bool runsAtTheBall(const GameManager& match) const override;
    // With the meter's power, read at the kick, after the meter has drained for the wait.
    void kickShot() override;

private:
    void runShotPowerMeter();
    void chargeShotPower(float seconds);
    void drainShotPower(float seconds);
    void showSegment(int k, bool shown);
    platform::GameObject* segment(int k) const;
};

}  // namespace game
