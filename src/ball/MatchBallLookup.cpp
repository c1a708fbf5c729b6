/*
 * Looks the ball up in two steps, the tagged object first and then the MatchBall on it, so a
 * missing object and an object without the script end in the same warning and the same null.
 */
#include "ball/MatchBallLookup.h"

#include "ball/MatchBall.h"
#include "match/SceneTags.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <string>

namespace game {

MatchBall* findMatchBall(const platform::Engine& engine, const char* askedBy) {
    platform::GameObject* ball = engine.findWithTag(SceneTags::matchBall);
    MatchBall* script = ball ? ball->getComponent<MatchBall>() : nullptr;
    // Past this point askedBy is turned into a std::string, so it must not be null.
    if (!script)
        platform::Log::warning(std::string(askedBy) +
                               ": no ball tagged \"MatchBall\" with a MatchBall; goals will not reset the ball");
    return script;
}

}  // namespace game
