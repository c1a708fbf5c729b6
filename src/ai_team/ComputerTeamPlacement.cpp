#include "ai_team/ComputerTeamPlacement.h"

#include "ai_team/ComputerDefender.h"
#include "ai_team/ComputerMidfielder.h"
#include "ai_team/ComputerStriker.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <string>

namespace game {

using platform::Vec3;

namespace {

// The computer kicks off diagonally back into its own half toward its right (-z): the second
// striker waits on this line from the centre spot, and the first stands just behind the ball
// on it, facing along it. It is also the line of the second striker's formation slot (15
// across, 5 back), so a striker running to that slot stays on it.
Vec3 kickOffPassLine() { return Vec3{1, 0, -3}.normalized(); }
constexpr float takerBehindTheBall = 0.8f;
constexpr float receiverDownTheLine = 20.0f;

// The first striker just outside the centre circle in the middle; the others out wide.
constexpr Vec3 kickOffTakerPlace{10, 0, 0};
Vec3 receiverPlace() { return kickOffPassLine() * receiverDownTheLine; }
Vec3 farWingPlace() {
    const Vec3 receiver = receiverPlace();
    return {receiver.x, receiver.y, -receiver.z};
}

constexpr Vec3 midfielderPlaces[] = {{24, 0, -24}, {22, 0, -8}, {22, 0, 8}, {24, 0, 24}};
constexpr Vec3 defenderPlaces[] = {{40, 0, -14}, {42, 0, 0}, {40, 0, 14}};

// Facing the human's goal at -x.
constexpr float attackingYaw = 270.0f;

// The taker walks to the spot from its place and stands once a chase has arrived, its arrival
// distance short of the spot; it then turns to the ball. So the spot lies that much beyond its
// place behind the ball, on its way there.
Vec3 kickOffSpot() {
    const Vec3 behindTheBall = kickOffPassLine() * -takerBehindTheBall;
    const Vec3 way = (behindTheBall - kickOffTakerPlace).normalized();
    return behindTheBall + way * ComputerOutfieldPlayer::chaseArrival;
}

template <class Role>
Role& placePlayer(platform::Engine& engine, const ComputerTeamSetup& setup, Vec3 at, int index) {
    platform::GameObject& object = engine.createObject(ObjectNames::computerPlayer);
    object.setTag(std::string(Role::roleTag));
    object.transform().setPosition(at);
    object.transform().setEulerAngles({0, attackingYaw, 0});
    if (setup.buildPlayerModel) setup.buildPlayerModel(object.transform(), index);
    Role& role = object.addComponent<Role>();
    role.goal = setup.goal;
    return role;
}

}  // namespace

ComputerTeam placeComputerTeam(platform::Engine& engine, const ComputerTeamSetup& setup) {
    if (!setup.goal) platform::Log::error("placeComputerTeam: no goal to attack; the computer's players will never carry or shoot");
    ComputerTeam team;
    int index = 0;
    for (const Vec3 at : {kickOffTakerPlace, receiverPlace(), farWingPlace()})
        team.strikers.push_back(&placePlayer<ComputerStriker>(engine, setup, at, index++));
    for (const Vec3 at : midfielderPlaces)
        team.midfielders.push_back(&placePlayer<ComputerMidfielder>(engine, setup, at, index++));
    for (const Vec3 at : defenderPlaces)
        team.defenders.push_back(&placePlayer<ComputerDefender>(engine, setup, at, index++));
    team.kickOffSpot = kickOffSpot();
    return team;
}

}  // namespace game
