/*
 * Sets the striker's home in every physics step, then watches for the arrival that schedules the
 * kick-off. The delayed call goes by a name registered in the constructor, and when it runs it
 * opens play for the whole match.
 */
#include "match/ComputerKickOff.h"

#include "match/ComputerKickOffTaker.h"

#include "match/GameManager.h"
#include "match/HumanKickOff.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <string>

namespace game {

// The name must be the same one that fixedUpdate gives to invoke.
ComputerKickOff::ComputerKickOff() { registerCall("kickOff", [this] { kickOff(); }); }

void ComputerKickOff::start() {
    const std::string& name = gameObject().name();
    if (strikerNode) {
        striker = strikerNode->gameObject().getComponent<ComputerKickOffTaker>();
        strikerHome = strikerNode->position();
    }
    if (!striker) platform::Log::warning("computer's kick-off '" + name + "': no striker, so no kick-off pass");
    if (kickOffSpotNode)
        kickOffSpot = kickOffSpotNode->position();
    else
        platform::Log::warning("computer's kick-off '" + name + "': no kick-off spot, so no kick-off of its own");
}

void ComputerKickOff::fixedUpdate() {
    setStrikersHome();
    if (!HumanKickOff::humanKicksOff && !kickOffScheduled && strikerIsOnTheSpot()) {
        // Set at once, because the steps during the delay still find the striker on the spot and
        // would each schedule another kick-off.
        kickOffScheduled = true;
        invoke("kickOff", kickOffDelay);
    }
}

void ComputerKickOff::setStrikersHome() {
    if (!striker) return;
    if (HumanKickOff::humanKicksOff)
        striker->setKickOffHome(strikerHome);
    else if (kickOffSpotNode)
        striker->setKickOffHome(kickOffSpotNode->position());
}

bool ComputerKickOff::strikerIsOnTheSpot() const {
    // Without a node kickOffSpot was never filled in, so the distance to it would mean nothing.
    return kickOffSpotNode &&
           platform::Vec3::distance(transform().position(), kickOffSpot) < arrivalDistance;
}

void ComputerKickOff::kickOff() {
    // Play goes live even without a striker; only the pass is left out.
    if (striker) striker->playKickOffPass();
    GameManager& match = GameManager::shared();
    match.playIsLive = true;
    match.periodIsRunning = true;
}

}  // namespace game
