/*
 * Looks up its text once at start, then writes the half's name every frame from the match state,
 * so the change at half time needs no event.
 */
#include "hud_audio/HalfLabel.h"

#include "hud_audio/HudWarnings.h"
#include "hud_audio/HudMatchState.h"
#include "platform/core/GameObject.h"
#include "platform/gui/UiText.h"

namespace game {

void HalfLabel::start() {
    text_ = gameObject().getComponent<platform::UiText>();
    warnIfMissing(*this, text_, "a UI text to write the half on");
    warnIfMissing(*this, matchState, "the match state");
}

void HalfLabel::update() {
    // Whichever is missing was already logged at start.
    if (!text_ || !matchState) return;
    text_->setText(matchState->isFirstHalf() ? firstHalfText : secondHalfText);
}

}  // namespace game
