#pragma once

#include "platform/core/Behaviour.h"
#include "platform/gui/Sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Texture;
class UiImage;
}  // namespace platform

namespace game {

// A team-selection screen: the human's team on "1stTeamSelection", the opponent of a quick
// match on "2ndTeamSelection". The menu's PrevTeam and NextTeam step the screen's index; on
// every physics step the screen wraps it into the 32 teams (the opponent's also past the
// human's team, which it can never be), shows the team's flag and name picture, and puts the
// team's kits into the match state for the kick-off scene to dress.
class TeamSelection : public platform::Behaviour {
public:
    static constexpr std::int32_t teamCount = 32;

    enum class Side { Human, Opponent };

    // The chosen teams; they live for the whole run. The cup's fixture screen sets both.
    static std::int32_t humanTeamIndex;
    static std::int32_t opponentTeamIndex;

    // Back to the start of a run: both on team 0. For tests.
    static void resetToStartOfRun();
    // 31 below 0 and 0 from 32 on; every other index as it is.
    static std::int32_t wrapped(std::int32_t index);

    Side side = Side::Human;
    // Per team, by team index.
    std::vector<platform::Sprite> flags;
    std::vector<platform::Sprite> namePictures;
    std::vector<std::shared_ptr<platform::Texture>> kits;
    std::vector<std::shared_ptr<platform::Texture>> closeUpKits;
    platform::UiImage* flagImage = nullptr;
    platform::UiImage* namePictureImage = nullptr;

    void fixedUpdate() override;

    // The opponent's index moved past the human's team and wrapped, as the opponent screen
    // rests on it.
    static std::int32_t opponentPastHuman(std::int32_t opponent, std::int32_t human);

private:
    std::int32_t& index() const;
};

}  // namespace game
