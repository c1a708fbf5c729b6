#pragma once

#include "platform/core/Behaviour.h"

#include <cstdint>
#include <string>

namespace platform {
class UiText;
}

namespace game {

class HudMatchState;

// The match time as minutes and seconds on the UI text of its object. It follows the clock
// only while play is live, so it holds still through a goal, a set piece or a keeper holding
// the ball, and catches up when play is live again.
class MatchTimeLabel : public platform::Behaviour {
public:
    const HudMatchState* matchState = nullptr;

    // 0 is "00:00", 75 is "01:15", 600 is "10:00" and 6000 is "100:00": the minutes take two
    // digits at least, the seconds always two.
    static std::string format(std::int32_t gameSeconds);

    // Shows the clock at once, live or not: a new half has no earlier time to keep showing.
    void start() override;
    void update() override;

private:
    void show();

    platform::UiText* text_ = nullptr;
    // The time last written; the text is written again only when the second changes.
    std::int32_t shownSeconds_ = -1;
};

}  // namespace game
