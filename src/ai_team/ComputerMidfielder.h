#pragma once

#include "ai_team/ComputerOutfieldPlayer.h"
#include "match/SceneTags.h"

#include <string_view>
#include <vector>

namespace game {

// A midfielder of the computer's team (tagged "ComputerMidfielder"). The active midfielder goes
// for the ball while it is in the middle of the pitch (-30 < x < 30), marking a held one 10
// units on its own-goal side for 3 seconds and then pressing it for 4, tackling within reach;
// the others run in support around it there. With the ball it dribbles toward goal, plays a
// short pass to the midfielder furthest ahead when a human player closes in (keeping the ball
// when nobody is ahead) and shoots once nearer the goal than x -32, live play or not. While a
// throw-in or corner is pending it hands itself over to the set-piece behaviour on its own
// object, which hands it back once the set piece is taken.
class ComputerMidfielder : public ComputerOutfieldPlayer {
public:
    static constexpr std::string_view roleTag = SceneTags::computerMidfielder;
    // A midfielder waiting for a pass still chases a ball this close.
    static constexpr float chaseWhileWaitingWithin = 5.0f;
    // A short pass: the ball leaves at a sixth of a striker's first pass.
    static constexpr float passSpeed = 300.0f;
    static constexpr float shootingLine = -32.0f;
    static constexpr float shotPitchChange = -20.0f;
    static constexpr float shotImpulse = 150.0f;

    // The midfield: every object tagged "ComputerMidfielder" when the scene started this one,
    // this one included, in tag-search order (which decides ties).
    std::vector<platform::Transform*> midfielders;
    // The four formation slots of the role; free at the start of a run, never freed again.
    static inline bool formationSlot1Free = true;
    static inline bool formationSlot2Free = true;
    static inline bool formationSlot3Free = true;
    static inline bool formationSlot4Free = true;
    // The set-piece behaviours on this object that take over while a throw-in or a corner kick
    // is pending and enable this one again when it is taken. Empty: the midfielder stands
    // facing the ball meanwhile, as the other roles do.
    platform::Behaviour* foulHandler = nullptr;
    platform::Behaviour* cornerKickHandler = nullptr;

    ComputerMidfielder();

    // Back to the start of a run: every slot free. For tests, which play several runs in one
    // process.
    static void resetToStartOfRun();

    // The start work of every computer player, and the midfield as the tag search finds it.
    void start() override;

private:
    const std::vector<platform::Transform*>& roleGroup() const override { return midfielders; }
    float passImpulse() const override { return passSpeed; }
    // A throw-in goes to the foul handler before a corner to the corner handler.
    void waitOutSetPiece(const GameManager& match) override;
};

}  // namespace game
