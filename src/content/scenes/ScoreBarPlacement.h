#pragma once

namespace platform {
class Engine;
}

namespace content {

// The match's broadcast score bar along the top of the screen, clear of the corners and
// of the controls along the bottom. A strip against the top edge holds the half, the
// combined score and the clock; under it each team's flag and name sit on a plate with a
// card of its goals, and the flags and goal cards swap sides at half time as the view turns
// round. The whole bar goes out of sight while the pause panel is up. Place it after the
// teams' pictures are handed to the match state (KitDressing).
void placeScoreBar(platform::Engine& engine);

}  // namespace content
