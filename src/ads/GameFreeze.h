#pragma once

namespace platform {
class Engine;
}

namespace game {

// Holds the game still under a full-screen advert, as the pause panel does: game speed 0,
// master volume 0 and the pause flag that the match's controls respect. A scene that loads
// meanwhile sets its own speed, volume and flag as it starts; holding again each frame
// takes those as what to give back, so closing the advert leaves the game as the new scene
// meant it to be.
class GameFreeze {
public:
    void begin(platform::Engine& engine);
    void hold(platform::Engine& engine);
    void end(platform::Engine& engine);
    bool holding() const { return holding_; }

private:
    float speedToRestore_ = 1;
    float volumeToRestore_ = 1;
    bool pausedToRestore_ = false;
    bool holding_ = false;
};

}  // namespace game
