#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

namespace platform {
class GameObject;
}

namespace game {

class HudMatchState;

// The parent of the score bar's elements, which takes them out of sight while the pause
// panel is up: it moves above the top of the screen, and its viewport texts and pictures
// go with it. UI texts are laid out by their canvas, not by the nodes above them, so the
// canvas of the bar's UI texts is hidden and shown with the bar.
class ScoreBar : public platform::Behaviour {
public:
    static constexpr platform::Vec3 shownPlace{0, 0, 0};
    static constexpr platform::Vec3 hiddenPlace{0, 2, 0};

    const HudMatchState* matchState = nullptr;
    platform::GameObject* uiTextCanvas = nullptr;

    void start() override;
    void update() override;

private:
    void moveTo(platform::Vec3 place, bool shown);
};

}  // namespace game
