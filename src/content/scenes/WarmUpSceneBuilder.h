#pragma once

#include "match/SceneNames.h"

namespace platform {
class Engine;
}

namespace content {

// The scene "WarmUp", a practice pitch in the empty stadium before a match. A kicker stands
// behind a ball on the centre spot and shoots at the computer's goal while K is held (the
// ball comes back to the spot once it rests); a player warms up on the spot, switching
// between high knees, a side stretch and jumping jacks with A, B and C; another runs laps
// round the centre circle over a ring that follows him on the grass, with a goalkeeper
// jogging alongside who keeps his eyes on the ball; the camera circles the lot. On screen:
// the title, the keys (a panel that logs its presses), a flashing shoot picture and a
// "Back" control, which, like the back key, leads to "MainMenu".
class WarmUpSceneBuilder {
public:
    static constexpr const char* name = game::SceneNames::warmUp;
    static void build(platform::Engine& engine);
};

}  // namespace content
