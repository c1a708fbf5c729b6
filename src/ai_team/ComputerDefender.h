#pragma once

#include "ai_team/ComputerOutfieldPlayer.h"
#include "ball/BallCarrier.h"
#include "match/SceneTags.h"

#include <string_view>
#include <vector>

namespace game {

// A defender of the computer's team (tagged "ComputerDefender"). The active defender goes for
// the ball while it is deep in the computer's half (x > 28): a loose ball straight away, one
// that a human player holds within 50 units by marking 5 units on its own-goal side for 4
// seconds and then pressing it for 5, tackling within reach in live play; a team-mate's ball it
// covers from that marking position. The others keep their slots around the ball there, on
// the same side of it whoever holds it. While play is stopped the defenders walk home. With the
// ball a defender clears it: at once when nearer the attacked goal than x 30, else once its pass
// lock has run out, it turns to the goal and drives the ball high and hard, unless a human
// player close by makes it pass first, silently, to the defender or midfielder furthest ahead.
class ComputerDefender : public ComputerOutfieldPlayer, public BallCarrier {
public:
    static constexpr std::string_view roleTag = SceneTags::computerDefender;
    // A defender waiting for a pass still chases a ball this close.
    static constexpr float chaseWhileWaitingWithin = 60.0f;
    static constexpr float chaseHeldBallWithin = 50.0f;
    static constexpr float passSpeed = 1000.0f;
    // A defender holding the ball nearer the attacked goal than this x clears it at once.
    static constexpr float clearingLine = 30.0f;
    // The clearance: lifted 40 degrees and hit as hard as the ball goes.
    static constexpr float clearancePitchChange = -40.0f;
    static constexpr float clearanceImpulse = 2500.0f;
    // The chase plays the backward walk this fast.
    static constexpr float backpedalClipSpeed = 2.0f;

    // The defence: every object tagged "ComputerDefender" when the scene started this one, this
    // one included, in tag-search order (which decides ties).
    std::vector<platform::Transform*> defenders;
    // Every object tagged "ComputerMidfielder" then: pass receivers after the defence.
    std::vector<platform::Transform*> midfielders;
    // The three formation slots of the role; free at the start of a run, never freed again.
    static inline bool formationSlot1Free = true;
    static inline bool formationSlot2Free = true;
    static inline bool formationSlot3Free = true;

    ComputerDefender();

    // Back to the start of a run: every slot free. For tests, which play several runs in one
    // process.
    static void resetToStartOfRun();

    // The ball rolls under its holder's feet while the holder moves.
    bool carrierIsMoving() const override { return isMoving; }

    // The start work of every computer player, and the defence and midfield as the tag search
    // finds them.
    void start() override;

private:
    const std::vector<platform::Transform*>& roleGroup() const override { return defenders; }
    // The defence first, then the midfield.
    void considerReceivers(PassReceiverChoice& choice) const override;
    float passImpulse() const override { return passSpeed; }
};

}  // namespace game
