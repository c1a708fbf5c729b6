#pragma once

namespace platform {
class Engine;
}

namespace content {

// The audio manager with the kit's sounds. Every scene that can be the first to need sound
// places one; the manager kept from an earlier scene makes the new one remove itself.
void placeSceneSound(platform::Engine& engine);

}  // namespace content
