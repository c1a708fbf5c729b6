#pragma once

namespace platform {
class SceneRegistry;
}

namespace content {

// Registers every scene of the game under its name.
void registerScenes(platform::SceneRegistry& scenes);

}  // namespace content
