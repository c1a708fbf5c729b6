#pragma once

#include "content/stadium/Seat.h"
#include "content/stadium/StadiumSide.h"
#include "platform/core/Engine.h"

#include <vector>

namespace content {

// The stand behind one side of the pitch: terraces, seat rows and the back wall, under an
// object named "<side>Stand". No roof: the TV camera looks down over the near stand and
// across to the far one, and a roof would hide the crowd from it.
class StandBuilder {
public:
    // Adds the stand's spectator places to seats.
    static platform::GameObject& build(platform::Engine& engine, platform::Transform* parent, const StadiumSide& side,
                                       std::vector<Seat>& seats);
    // Every second row, every eighth seat: about a thousand spectators round the ground.
    static constexpr int spectatorRowStride = 2;
    static constexpr int spectatorSeatStride = 8;
};

}  // namespace content
