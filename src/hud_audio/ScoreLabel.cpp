/*
 * Writes the score from the match state at start and on every physics step. The refresh gathers
 * everything the text depends on into one value and rewrites the text only when that differs from
 * the last one, while a single-team label's place is checked each time.
 */
#include "hud_audio/ScoreLabel.h"

#include "hud_audio/HudMatchState.h"
#include "hud_audio/HudWarnings.h"
#include "platform/core/GameObject.h"
#include "platform/gui/ViewportText.h"

#include <array>
#include <cstdio>

namespace game {

std::string ScoreLabel::combinedScore(std::int32_t firstGoals, std::int32_t secondGoals) {
    // Two 32-bit numbers of up to 11 characters and the 3 between them take at most 25, so the
    // text always fits with its closing zero.
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%d - %d", firstGoals, secondGoals);
    return text.data();
}

void ScoreLabel::start() {
    text_ = gameObject().getComponent<platform::ViewportText>();
    warnIfMissing(*this, text_, "a viewport text to write the score on");
    warnIfMissing(*this, matchState, "the match state");
    refresh();
}

void ScoreLabel::fixedUpdate() { refresh(); }

void ScoreLabel::refresh() {
    if (!text_ || !matchState) return;
    const bool firstHalf = matchState->isFirstHalf();
    const std::int32_t player = matchState->goals(HudTeam::Player);
    const std::int32_t opponent = matchState->goals(HudTeam::Opponent);
    const Shown now{firstHalf, player, opponent, showsPlayerGoals, showsOpponentGoals};
    // An empty optional equals no value, so the first refresh always writes the text.
    const bool textHolds = shown_ == now;
    shown_ = now;
    if (showsPlayerGoals && showsOpponentGoals) {
        // With 2 goals for the player and 1 for the opponent this gives "2 - 1" in the first half
        // and "1 - 2" in the second.
        if (!textHolds) text_->setText(firstHalf ? combinedScore(player, opponent) : combinedScore(opponent, player));
    } else if (showsPlayerGoals) {
        if (!textHolds) text_->setText(std::to_string(player));
        moveAcrossTo(firstHalf ? playerGoalsFirstHalfX : playerGoalsSecondHalfX);
    } else if (showsOpponentGoals) {
        if (!textHolds) text_->setText(std::to_string(opponent));
        moveAcrossTo(firstHalf ? opponentGoalsFirstHalfX : opponentGoalsSecondHalfX);
    }
}

// Places are taken within the score bar, so the bar's own move off the screen while paused
// takes the label with it.
void ScoreLabel::moveAcrossTo(float x) {
    const platform::Vec3 place = transform().localPosition();
    // Only x decides the move: a label already at this x keeps its own height.
    if (place.x != x) transform().setLocalPosition({x, singleTeamY, place.z});
}

}  // namespace game
