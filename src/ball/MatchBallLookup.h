#pragma once

namespace platform {
class Engine;
}

namespace game {

class MatchBall;

// The script of the object tagged "MatchBall", as the goal triggers find it when the
// scene starts; nullptr, with a warning naming who asked, when the scene has no such ball.
MatchBall* findMatchBall(const platform::Engine& engine, const char* askedBy);

}  // namespace game
