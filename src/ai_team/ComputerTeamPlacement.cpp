#include "ai_team/ComputerTeamPlacement.h"

#include "ai_team/ComputerStriker.h"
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

std::vector<ComputerStriker*> placeComputerStrikers(platform::Engine& engine, const ComputerTeamSetup& setup) {
    if (!setup.goal) platform::Log::error("placeComputerStrikers: no goal to attack; the strikers will never carry or shoot");
    std::vector<ComputerStriker*> strikers;
    for (int index = 0; index < static_cast<int>(std::size(strikerPlaces)); ++index) {
        platform::GameObject& object = engine.createObject(ObjectNames::computerPlayer);
        object.setTag(std::string(ComputerStriker::roleTag));
        object.transform().setPosition(strikerPlaces[index]);
        object.transform().setEulerAngles({0, attackingYaw, 0});
        if (setup.buildPlayerModel) setup.buildPlayerModel(object.transform(), index);
        ComputerStriker& striker = object.addComponent<ComputerStriker>();
        striker.goal = setup.goal;
        strikers.push_back(&striker);
    }
    return strikers;
}

}  // namespace game
