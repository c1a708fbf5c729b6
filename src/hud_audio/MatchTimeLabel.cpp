#include "hud_audio/MatchTimeLabel.h"

#include "hud_audio/HudMatchState.h"
#include "hud_audio/HudWarnings.h"
#include "platform/core/GameObject.h"
#include "platform/gui/UiText.h"

#include <array>
#include <charconv>

namespace game {

namespace {

// Two digits at least, as "%02d" writes them; the clock is written in every frame of a
// match, where a formatted print costs ten times as much.
char* writeAtLeastTwoDigits(char* at, char* end, std::int32_t value) {
    if (value >= 0 && value < 10) *at++ = '0';
    return std::to_chars(at, end, value).ptr;
}

}  // namespace

std::string MatchTimeLabel::format(std::int32_t gameSeconds) {
    // Each side of the colon has room for any 32-bit number, so the colon always fits.
    std::array<char, 32> text{};
    char* const minutesEnd = text.data() + text.size() / 2 - 1;
    char* at = writeAtLeastTwoDigits(text.data(), minutesEnd, gameSeconds / 60);
    *at++ = ':';
    at = writeAtLeastTwoDigits(at, text.data() + text.size(), gameSeconds % 60);
    return std::string(text.data(), at);
}

void MatchTimeLabel::start() {
    text_ = gameObject().getComponent<platform::UiText>();
    warnIfMissing(*this, text_, "a UI text to write the time on");
    warnIfMissing(*this, matchState, "the match state");
    show();
}

void MatchTimeLabel::update() {
    if (matchState && matchState->playIsLive()) show();
}

void MatchTimeLabel::show() {
    if (!text_ || !matchState) return;
    const std::int32_t seconds = matchState->gameTime();
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    text_->setText(format(seconds));
}

}  // namespace game
