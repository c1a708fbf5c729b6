#pragma once

#include <string_view>

namespace game {

class GameManager;

// What tells the human's and the computer's side of one kind of set piece apart.
struct SetPieceRules {
    // The tag of the side's outfield players that take part.
    std::string_view teamTag;
    // The flags of the match state that say this side, or the other, takes the set piece;
    // the set piece clears both together.
    bool GameManager::*ownFlag;
    bool GameManager::*otherFlag;
    // While the half's time is up the side only stands.
    bool heedsNoControls;
};

}  // namespace game
