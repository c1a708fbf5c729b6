#pragma once

#include "content/teams/Confederation.h"
#include "content/teams/FlagDesign.h"
#include "content/teams/Kit.h"
#include "platform/core/Color.h"

#include <string>

namespace content {

// One national team of the game: what the menus show and what its players wear.
struct Team {
    std::string name;  // as shown on screen, UTF-8 (the game's font covers Latin-1)
    std::string code;  // three capital letters, as on a scoreboard
    Confederation confederation;
    FlagDesign flag;
    Kit kit;
    Kit keeperKit;  // chosen to stand apart from the outfield kits of its group
    platform::Color keeperGloves;
};

}  // namespace content
