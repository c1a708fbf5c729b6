#include "ball/MatchBallLookup.h"

#include "ball/BallScript.h"
#include "match/SceneTags.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <string>

namespace game {

BallScript* findMatchBallScript(const platform::Engine& engine, const char* askedBy) {
    platform::GameObject* ball = engine.findWithTag(SceneTags::matchBall);
    BallScript* script = ball ? ball->getComponent<BallScript>() : nullptr;
    if (!script)
        platform::Log::warning(std::string(askedBy) +
                               ": no ball tagged \"MatchBall\" with a BallScript; goals will not reset the ball");
    return script;
}

}  // namespace game
