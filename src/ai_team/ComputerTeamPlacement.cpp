#include "ai_team/ComputerTeamPlacement.h"

#include "ai_team/AI_Striker.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <iterator>
#include <string>

namespace game {

using platform::Vec3;

namespace {

// A front three in the computer's half: one in the middle, just outside the centre circle,
// and one out on each side.
constexpr Vec3 strikerPlaces[] = {{10.0f, 0, 0}, {12.0f, 0, 15.0f}, {12.0f, 0, -15.0f}};
// Facing the human's goal at -x.
constexpr float attackingYaw = 270.0f;

}  // namespace

std::vector<AI_Striker*> placeComputerStrikers(platform::Engine& engine, const ComputerTeamSetup& setup) {
    if (!setup.goal) platform::Log::error("placeComputerStrikers: no goal to attack; the strikers will never carry or shoot");
    std::vector<AI_Striker*> strikers;
    for (int index = 0; index < static_cast<int>(std::size(strikerPlaces)); ++index) {
        platform::GameObject& object = engine.createObject(std::string(computerPlayerObjectName));
        object.setTag(std::string(AI_Striker::roleTag));
        object.transform().setPosition(strikerPlaces[index]);
        object.transform().setEulerAngles({0, attackingYaw, 0});
        if (setup.buildPlayerModel) setup.buildPlayerModel(object.transform(), index);
        AI_Striker& striker = object.addComponent<AI_Striker>();
        striker.goal = setup.goal;
        strikers.push_back(&striker);
    }
    return strikers;
}

}  // namespace game
