#pragma once

namespace platform {
class DesktopControls;
class Engine;
}  // namespace platform

namespace app {

// Binds the action keys to the human's on-screen buttons: Left Shift sprints, J passes,
// K shoots (held to charge) and L tackles, each by holding a finger on its button.
void bindOnScreenButtons(platform::DesktopControls& controls, platform::Engine& engine);

}  // namespace app
