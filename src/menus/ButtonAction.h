#pragma once

#include "match/MatchScoreDisplay.h"
#include "match/SceneObjectRef.h"
#include "platform/core/Behaviour.h"
#include "platform/gui/Sprite.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class UiImage;
class UiText;
}  // namespace platform

namespace game {

// The one dispatcher of the menus' and the match's controls. Every control names its action
// by a string, and what an action does depends on the scene it is pressed in and on the
// match state: "Next" leads on along the path being taken, "MainMenu" after a cup match
// leads back to the fixtures. It also runs the back key (Escape, a gamepad's Back) in every
// scene, refreshes the team pictures and score texts of the match's panels, and asks for an
// advert on most ways between scenes.
class ButtonAction : public platform::Behaviour, public MatchScoreDisplay {
public:
    // The nineteen actions, numbered as the controls' action table has them.
    enum class Action {
        Pause,
        Play,
        MoreGames,
        RateUs,
        Share,
        QuickMatch,
        InternationalCup,
        OnGoingCup,
        Back,
        Next,
        PrevTeam,
        NextTeam,
        KickOff,
        MainMenu,
        PlaySecondHalf,
        Replay,
        YesQuit,
        NoQuit,
        Resume,
    };
    static constexpr int actionCount = 19;

    // The action a control's name stands for; none for an empty or unknown name.
    static std::optional<Action> actionNamed(std::string_view name);

    // The match scene's pause panel.
    SceneObjectRef pausePanel;
    // The overlay shown while the next scene loads.
    SceneObjectRef loadingPanel;
    // The main menu's quit panel.
    SceneObjectRef quitPanel;
    // Pictures by team index, and where the panels show them and the goals.
    std::vector<platform::Sprite> yourTeamName;
    std::vector<platform::Sprite> yourTeamFlag;
    std::vector<platform::UiText*> yourTeamGoalsTexts;
    std::vector<platform::UiImage*> yourTeamFlagImages;
    std::vector<platform::UiImage*> yourTeamNameImages;
    std::vector<platform::Sprite> opponentTeamName;
    std::vector<platform::Sprite> opponentFlag;
    std::vector<platform::UiText*> opponentTeamGoalsTexts;
    std::vector<platform::UiImage*> opponentFlagImages;
    std::vector<platform::UiImage*> opponentTeamNameImages;

    // Performs the named action; an empty or unknown name does nothing.
    void perform(std::string_view actionName);
    // The back navigation of the current scene: the back key and the "Back" control.
    void goBack();
    // Both teams' flags and name pictures and both goal counts on the panels.
    void refreshTeamsAndScore() override;

    // Full game speed and sound; in the match scene also the panels' teams and score.
    void start() override;
    // The back key: back in the menus, the pause in the match (even when already paused);
    // nothing while an advert covers the game.
    void update() override;

private:
    void pause();
    void play();
    void openStorePage(std::string_view address);
    void startMatchKind(bool quickMatch);
    void quickMatch();
    void internationalCup();
    void onGoingCup();
    void back();
    void next();
    void previousTeam();
    void nextTeam();
    void kickOff();
    void mainMenu();
    void playSecondHalf();
    void replay();
    void yesQuit();
    void noQuit();
    void resume();

    // Where back leads from this scene; none when it stays.
    std::optional<std::string> backDestination() const;
    std::string mainMenuDestination();
    bool inScene(const char* name) const;
    bool cupIsPending() const;
    int storedMatchNumber() const;
    void load(const std::string& scene);
    void showLoading();
    void setGameSpeed(float speed);
    void setMasterVolume(float volume);
    void saveSettings();
};

}  // namespace game
