/*
 * Works out the flag's x from the team and the half every frame and writes it back with y and z
 * unchanged.
 */
#include "hud_audio/TeamFlagPlace.h"

#include "hud_audio/HudWarnings.h"
#include "platform/core/GameObject.h"

namespace game {

// At half time the player's flag goes from 0.41 to 0.68 and the opponent's from 0.68 to 0.45.
float TeamFlagPlace::placeFor(HudTeam team, bool firstHalf) {
    if (team == HudTeam::Player) return firstHalf ? playerFlagFirstHalfX : playerFlagSecondHalfX;
    return firstHalf ? opponentFlagFirstHalfX : opponentFlagSecondHalfX;
}

void TeamFlagPlace::start() { warnIfMissing(*this, matchState, "the match state"); }

void TeamFlagPlace::update() {
    if (!matchState) return;
    platform::Vec3 place = transform().localPosition();
    place.x = placeFor(team, matchState->isFirstHalf());
    transform().setLocalPosition(place);
}

}  // namespace game
