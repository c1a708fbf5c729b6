#pragma once

#include "match/SceneObjectRef.h"
#include "platform/core/Behaviour.h"

namespace game {

// A volume behind a goal line outside the goal: the match ball going in stops dead and the
// keeper of that goal takes a goal kick (its Goalkeeper gives way to its GoalKick). Every entry
// does so, also one during a goal kick already under way, where it only stops the ball.
class GoalMissTrigger : public platform::Behaviour {
public:
    // The keeper object of this goal; set by the scene.
    SceneObjectRef keeper;

    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
