#pragma once

namespace platform {
class Engine;
}

namespace content {

// The scene "MatchScene", one half of a match: the stadium, the ball, both teams, the
// crowd, the audio manager, the half's controller on the TV camera rig, and its dialogs.
class MatchSceneBuilder {
public:
    static constexpr const char* name = "MatchScene";
    static void build(platform::Engine& engine);
};

}  // namespace content
