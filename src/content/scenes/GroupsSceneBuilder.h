#pragma once

#include "match/SceneNames.h"

namespace platform {
class Engine;
}

namespace content {

// "GroupsScene": the cup's eight groups of four, with their flags; the human's group is
// picked out in gold.
class GroupsSceneBuilder {
public:
    static constexpr const char* name = game::SceneNames::groups;
    static void build(platform::Engine& engine);
};

}  // namespace content
