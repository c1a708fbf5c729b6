#pragma once

namespace game {

// Whether the human's players take no input. The half's controller turns them off when a
// half ends and on when a half's scene starts; Player::noControls is this same flag under
// the name the players know it by. It lives here because the players build on the match
// clock, not the other way round.
struct PlayerControls {
    static inline bool noControls = false;
};

}  // namespace game
