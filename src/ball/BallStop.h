#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Stops the match ball dead where it hits this object: it keeps its place and loses all
// speed and spin. On the walls behind the advertising boards, so a ball that leaves the
// pitch does not bounce back into play.
class BallStop : public platform::Behaviour {
public:
    void onCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace game
