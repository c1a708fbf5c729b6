#include "ball/MatchBallLookup.h"

#include "ball/BallScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <string>

namespace game {

BallScript* findMatchBallScript(const platform::Engine& engine, const char* askedBy) {
    platform::GameObject* ball = engine.findWithTag("TheSoccerBall");
    BallScript* script = ball ? ball->getComponent<BallScript>() : nullptr;
    if (!script)
        platform::Log::warning(std::string(askedBy) +
                               ": no ball tagged \"TheSoccerBall\" with a BallScript; goals will not reset the ball");
    return script;
}

}  // namespace game
