#pragma once

#include <vector>

namespace platform {
class Engine;
class GameObject;
class UiText;
}  // namespace platform

namespace game {

// The match scene's two end-of-half dialogs on a canvas of their own, both hidden until a
// half ends. Each shows the score; the match-end dialog also holds the three result
// captions, hidden until the result is known. The score texts are left for the scene's
// button dispatcher to fill (its goals texts), which also brings the dialogs' buttons.
struct MatchDialogs {
    platform::GameObject* halfTimeDialog = nullptr;
    platform::GameObject* matchEndDialog = nullptr;
    platform::GameObject* winCaption = nullptr;
    platform::GameObject* lossCaption = nullptr;
    platform::GameObject* drawCaption = nullptr;
    // One of each per dialog.
    std::vector<platform::UiText*> yourTeamGoalsTexts;
    std::vector<platform::UiText*> opponentTeamGoalsTexts;
};

// Needs the Gui system in the engine, as every canvas does.
MatchDialogs placeMatchDialogs(platform::Engine& engine);

}  // namespace game
