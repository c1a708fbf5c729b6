#pragma once

namespace platform {
class Camera;
class Engine;
}  // namespace platform

namespace game {

class GoalCelebration;

// The celebration's stage on the run-off in front of the north stand: the object
// "GoalCelebration" with its own camera (depth 2, over the goal cameras), and one
// celebrating player per side in that side's close-up kit, each with a CelebratingPlayer, both
// at the same spot and running toward the camera with the crowd behind them. The manager
// switches matchCamera off while a celebration is on; it may be null.
GoalCelebration& placeCelebration(platform::Engine& engine, platform::Camera* matchCamera);

}  // namespace game
