#pragma once

#include "platform/core/Behaviour.h"

#include <string_view>
#include <vector>

namespace game {

// A menu's buttons that lead to the studio's other games, shown half at a time: the first
// half, then after switchPeriod seconds the second half (which has the extra button of an
// odd count), and so on. Each button opens its game's store page through openGame.
class MoreGamesButtons : public platform::Behaviour {
public:
    // Editor values.
    std::vector<platform::GameObject*> gameButtons;
    float switchPeriod = 5;
    float untilSwitch = 0;
    bool firstHalfShowsNext = true;

    void openGame(std::string_view storeLink);

    void start() override;
    void update() override;

private:
    void showHalf(bool first);
};

}  // namespace game
