/*
 * Compares the bar's height with its target each frame and moves it only when they differ, so the
 * position itself records whether the bar is shown.
 */
#include "hud_audio/ScoreBar.h"

#include "hud_audio/HudMatchState.h"
#include "hud_audio/HudWarnings.h"
#include "platform/core/GameObject.h"

namespace game {

void ScoreBar::start() { warnIfMissing(*this, matchState, "the match state"); }

void ScoreBar::update() {
    if (!matchState) return;
    const float height = transform().localPosition().y;
    if (matchState->isPaused()) {
        if (height != hiddenPlace.y) moveTo(hiddenPlace, false);
    } else if (height != shownPlace.y) {
        moveTo(shownPlace, true);
    }
}

void ScoreBar::moveTo(platform::Vec3 place, bool shown) {
    transform().setLocalPosition(place);
    // The canvas is switched only along with a move, so a change made to it elsewhere stays until
    // the next one.
    if (uiTextCanvas) uiTextCanvas->setActive(shown);
}

}  // namespace game
