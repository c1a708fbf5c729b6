/*
 * Hands the team's flag to the picture a single time at start, so the match state and the team
 * must be set before then.
 */
#include "hud_audio/TeamFlag.h"

#include "hud_audio/HudWarnings.h"
#include "platform/core/GameObject.h"
#include "platform/gui/ViewportPicture.h"

namespace game {

void TeamFlag::start() {
    auto* picture = gameObject().getComponent<platform::ViewportPicture>();
    warnIfMissing(*this, picture, "a viewport picture to show the flag on");
    warnIfMissing(*this, matchState, "the match state");
    if (picture && matchState) picture->setTexture(matchState->flag(team));
}

}  // namespace game
