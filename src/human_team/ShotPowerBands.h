#pragma once

namespace game {

// Which of the shot-power meter's ten segments light at a power. Each segment k covers a band
// open at both ends; segments 8 and 9 share theirs, so the two light together.
class ShotPowerBands {
public:
    // k from 1 to 10; any other k lights nothing.
    static bool lights(int k, float power);
};

}  // namespace game
