#pragma once

#include "platform/core/Behaviour.h"

#include <vector>

namespace platform {
class UiText;
}

namespace game {

// The closing message of a cup on "FinalCelebration": the cup is over, so it is no longer
// pending, and the stored message shows, red for a lost cup and green for a won one. The
// message has two lines; each shows in its own text, as a text draws on one line.
class FinalMessage : public platform::Behaviour {
public:
    std::vector<platform::UiText*> lines;

    void start() override;
};

}  // namespace game
