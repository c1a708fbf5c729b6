#pragma once

#include "ai_team/ComputerOutfieldPlayer.h"
#include "match/ComputerKickOffTaker.h"
#include "match/SceneTags.h"
#include "platform/core/Rect.h"

#include <string_view>
#include <vector>

namespace platform {
class Gui;
class Input;
class Transform;
}  // namespace platform

namespace game {

// A striker of the computer's team (tagged "ComputerStriker"). The active striker goes for the ball
// while it is in the attacking half (-55 < x < 0): a loose ball straight away, a held one by
// marking 10 units on the own-goal side of it for 3 seconds and then pressing it for 4,
// tackling within reach. The others run in support around the ball while it is in the middle
// of the pitch (-30 < x < 30). With the ball the active striker dribbles toward goal, passes
// to the striker furthest ahead when a human player closes in, and taps a shot once nearer the
// goal than x -38; it does all this in live play only, and a tackle under way holds it. It
// takes the kick-offs. Six fingers on the screen show the game's credit line until three
// seconds after they lift.
class ComputerStriker : public ComputerOutfieldPlayer, public ComputerKickOffTaker {
public:
    static constexpr std::string_view roleTag = SceneTags::computerStriker;
    // A pass's impulse until a pass sequence of the scene has run its course, and after.
    static constexpr float firstPassSpeed = 1200.0f;
    static constexpr float laterPassSpeed = 1500.0f;
    // How long a pass sequence goes on after its kick before it raises the pass speed.
    static constexpr float passAftermath = 3.0f;
    // A striker waiting for a pass still chases a ball this close.
    static constexpr float chaseWhileWaitingWithin = 5.0f;
    // A striker holding the ball beyond this x (toward the attacked goal) shoots.
    static constexpr float shootingLine = -38.0f;
    // The shot: lifted 5 degrees, and a tap rather than a blast.
    static constexpr float shotPitchChange = -5.0f;
    static constexpr float shotImpulse = 150.0f;
    static constexpr int creditTouches = 6;
    static constexpr float creditSeconds = 3.0f;
    static constexpr std::string_view creditLine = "Touchline Cup, made by the Touchline Cup developers";

    // The striker role: every object tagged "ComputerStriker" when the scene started this one, this
    // one included, in tag-search order (which decides ties).
    std::vector<platform::Transform*> strikers;
    // The impulse of a computer pass. Lives for the whole run.
    static inline float opponentPassSpeed = firstPassSpeed;
    // The four formation slots of the role; free at the start of a run, never freed again.
    static inline bool formationSlot1Free = true;
    static inline bool formationSlot2Free = true;
    static inline bool formationSlot3Free = true;
    static inline bool formationSlot4Free = true;
    // The credit line shows while this is set and creditSecondsLeft is above 0.
    bool creditAllowed = false;
    float creditSecondsLeft = 0;

    ComputerStriker();

    // Back to the start of a run: first pass speed, every slot free. For tests, which play
    // several runs in one process.
    static void resetToStartOfRun();

    // Starts a pass at once, whether or not this striker holds the ball: it releases the ball
    // wherever it is and drives it along this striker's line to the receiver. The kick-offs
    // place the striker at the ball first.
    void playKickOffPass() override;
    void setKickOffHome(platform::Vec3 home) override { homePosition = home; }

    // Pass speed back to its first value, then the start work of every computer player.
    void start() override;
    // What every computer player does, and the credit line's timer and gesture.
    void update() override;
    // The credit line.
    void onGUI() override;

private:
    const std::vector<platform::Transform*>& roleGroup() const override { return strikers; }
    float passImpulse() const override { return opponentPassSpeed; }
    void passRanItsCourse() override { opponentPassSpeed = laterPassSpeed; }
    void runCreditTimer();
    void watchCreditGesture();
    platform::Rect creditRect() const;

    const platform::Input* input_ = nullptr;
    platform::Gui* gui_ = nullptr;
};

}  // namespace game
