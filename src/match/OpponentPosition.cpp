/*
 * Runs the computer's kick-off: each physics step tells the striker which spot is home, and once
 * this object reaches the kick-off spot on the computer's turn, strtGme is scheduled to make the
 * pass and set play and clock going. start must have filled playerScript and the positions first.
 */
#include "match/OpponentPosition.h"

#include "match/ComputerKickOffTaker.h"

#include "match/GameManager.h"
#include "match/PlayerPosition.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <string>

namespace game {

OpponentPosition::OpponentPosition() { registerCall("strtGme", [this] { strtGme(); }); }

void OpponentPosition::start() {
    const std::string& name = gameObject().name();
    if (InitialPositonTransform) {
        playerScript = InitialPositonTransform->gameObject().getComponent<ComputerKickOffTaker>();
        InitialPosition = InitialPositonTransform->position();
    }
    if (!playerScript) platform::Log::warning("computer's kick-off '" + name + "': no striker, so no kick-off pass");
    if (SecondaryPositonTransform)
        SecondaryPosition = SecondaryPositonTransform->position();
    else
        platform::Log::warning("computer's kick-off '" + name + "': no kick-off spot, so no kick-off of its own");
}

void OpponentPosition::fixedUpdate() {
    setStrikersHome();
    if (!PlayerPosition::PlayerTurn && !initialpass && strikerIsOnTheSpot()) {
        // Set before the delayed call, so later steps, with the object still standing on the spot,
        // do not schedule it again.
        initialpass = true;
        invoke("strtGme", kickOffDelay);
    }
}

void OpponentPosition::setStrikersHome() {
    if (!playerScript) return;
    if (PlayerPosition::PlayerTurn)
        playerScript->setKickOffHome(InitialPosition);
    else if (SecondaryPositonTransform)
        playerScript->setKickOffHome(SecondaryPositonTransform->position());
}

bool OpponentPosition::strikerIsOnTheSpot() const {
    return SecondaryPositonTransform &&
           platform::Vec3::distance(transform().position(), SecondaryPosition) < arrivalDistance;
}

void OpponentPosition::strtGme() {
    // Without a striker the pass is skipped, but play and clock still start, so the match does not
    // hang.
    if (playerScript) playerScript->MakeAPassMethod();
    GameManager& match = GameManager::SharedObject();
    match.IsGameReady = true;
    match.isTimeActive = true;
}

}  // namespace game
