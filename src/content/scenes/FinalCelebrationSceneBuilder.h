#pragma once

#include "match/SceneNames.h"

namespace platform {
class Engine;
}

namespace content {

// "FinalCelebration", the end of a cup, won or lost: the human's flag and the cup's closing
// message, and the way back to the main menu.
class FinalCelebrationSceneBuilder {
public:
    static constexpr const char* name = game::SceneNames::finalCelebration;
    static void build(platform::Engine& engine);
};

}  // namespace content
