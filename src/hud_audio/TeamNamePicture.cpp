/*
 * Finds the picture once at start, then sets its texture every frame, so a change of team or name
 * picture during the match shows on the next update.
 */
#include "hud_audio/TeamNamePicture.h"

#include "hud_audio/HudWarnings.h"
#include "platform/core/GameObject.h"
#include "platform/gui/ViewportPicture.h"

namespace game {

void TeamNamePicture::start() {
    picture_ = gameObject().getComponent<platform::ViewportPicture>();
    warnIfMissing(*this, picture_, "a viewport picture to show the team's name on");
    warnIfMissing(*this, matchState, "the match state");
}

void TeamNamePicture::update() {
    if (picture_ && matchState) picture_->setTexture(matchState->namePicture(team));
}

}  // namespace game
