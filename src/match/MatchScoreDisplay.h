#pragma once

namespace game {

// The pictures and texts of a match's panels that show both teams and the score: their
// flags, name pictures and goals. The match flow asks for a refresh when the score or the
// half changes; the menus' button dispatcher implements it.
class MatchScoreDisplay {
public:
    virtual ~MatchScoreDisplay() = default;
    virtual void refreshTeamsAndScore() = 0;
};

}  // namespace game
