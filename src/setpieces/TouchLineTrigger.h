#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A volume beyond a touch line. The match ball going in gives a throw-in to the side that did
// not touch it last: off a human player the computer throws in, off anyone else (a computer
// player, a keeper's hand, nobody) the human does. The ball is let go and rolls on; the
// thrower takes it from wherever it is. The spot keeps the ball's x and lies on the nearer
// touch line. While a throw-in is pending every entry is ignored.
class TouchLineTrigger : public platform::Behaviour {
public:
    static constexpr float throwInSpotZ = 37.5f;

    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
