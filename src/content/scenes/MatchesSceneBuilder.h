#pragma once

#include "match/SceneNames.h"

namespace platform {
class Engine;
}

namespace content {

// "MatchesScene", the cup's fixture screen: the three group matches and every knock-out
// match reached, with the scores played, and the next opponent.
class MatchesSceneBuilder {
public:
    static constexpr const char* name = game::SceneNames::matches;
    static void build(platform::Engine& engine);
};

}  // namespace content
