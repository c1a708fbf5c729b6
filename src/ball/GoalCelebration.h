#pragma once

#include "match/SceneObjectRef.h"
#include "platform/core/Behaviour.h"

#include <cstdint>
#include <vector>

namespace platform {
class Camera;
}

namespace game {

// The cut to a celebration after a goal: for 2.5 seconds the scoring side's celebrating
// player, shown only for this, runs and cheers in front of this object's own camera while
// the match camera is off; then everything is as it was.
//
// A second celebration within those seconds takes over the index, so the first one's end
// ends the second's model, and the first model stays up until a celebration of its own ends.
class GoalCelebration : public platform::Behaviour {
public:
    static constexpr float celebrationSeconds = 2.5f;

    // The celebration under way.
    std::int32_t celebratingSide = 0;
    // The match camera, off during a celebration.
    platform::Camera* celebrationCamera = nullptr;
    // The scene's instance, once it has started; none between scenes.
    static GoalCelebration* instance;
    // Celebrating models by celebration: 0 after a goal by the human's team, 1 after one by
    // the computer's. Each carries a CelebratingPlayer and a clip player.
    std::vector<SceneObjectRef> celebratingPlayers;

    GoalCelebration();

    // Starts celebration PlayerIndex on the scene's instance; nothing while there is none.
    static void celebrate(int PlayerIndex);

    void playCelebration(int PlayerIndex);
    // Ends the celebration under way; called by name.
    void endCelebration();

    // Hides the models and turns the own camera off.
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    platform::GameObject* playerOf(int index) const;
    void showCelebrationView(bool celebrating);

    platform::Camera* ownCamera_ = nullptr;
};

}  // namespace game
