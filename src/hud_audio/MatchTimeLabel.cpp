#include "hud_audio/MatchTimeLabel.h"

#include "hud_audio/HudMatchState.h"
#include "hud_audio/HudWarnings.h"
#include "platform/core/GameObject.h"
#include "platform/gui/UiText.h"

#include <array>
#include <cstdio>

namespace game {

std::string MatchTimeLabel::format(std::int32_t gameSeconds) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%02d:%02d", gameSeconds / 60, gameSeconds % 60);
    return text.data();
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
