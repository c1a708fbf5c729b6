#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class UiText;
}

namespace game {

class HudMatchState;

// The half being played, "1st Half" or "2nd Half", on the UI text of its object.
class HalfLabel : public platform::Behaviour {
public:
    static constexpr const char* firstHalfText = "1st Half";
    static constexpr const char* secondHalfText = "2nd Half";

    const HudMatchState* matchState = nullptr;

    void start() override;
    void update() override;

private:
    platform::UiText* text_ = nullptr;
};

}  // namespace game
