#pragma once

#include "hud_audio/SoundFixture.h"
#include "match/AdvertService.h"
#include "match/GameManager.h"
#include "match/HumanKickOff.h"
#include "match/MatchClock.h"
#include "match/PauseController.h"
#include "match/SceneNames.h"
#include "match/SceneTags.h"
#include "menus/ButtonAction.h"
#include "menus/TeamSelection.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/system/NetworkStatus.h"
#include "platform/system/UrlOpener.h"

#include <string>
#include <vector>

// Stands in for the advert facade and writes down what it was asked for.
class RecordingAdverts : public game::AdvertService {
public:
    RecordingAdverts() { setCurrent(this); }
    ~RecordingAdverts() override { setCurrent(nullptr); }

    void showVideoOrInterstitial() override { calls.push_back("video"); }
    void showBannerAtTopCenter() override { calls.push_back("bannerTop"); }
    void showBannerAtBottomCenter() override { calls.push_back("bannerBottom"); }
    void hideBanner() override { calls.push_back("hideBanner"); }
    void showExitAdvertAndQuit() override { calls.push_back("exitSplash"); }
    bool coversTheGame() const override { return covering; }

    std::vector<std::string> calls;
    // Stands for a full-screen advert being up.
    bool covering = false;
};

// Every scene of the game as a bare screen: the scene's button dispatcher with its pause,
// loading and quit panels, all hidden, so that a test sees where an action leads. The
// menus' statics start a fresh run, with a network to reach and an address opener that
// only writes down what it was asked to open.
class MenusFixture : public SoundFixture {
protected:
    MenusFixture() {
        resetRun();
        for (const char* scene : allScenes) engine.scenes().add(scene, [this](platform::Engine& e) { buildScreen(e); });
        engine.addSystem<platform::UrlOpener>("opener", [this](const std::vector<std::string>& argv) {
            opened.push_back(argv);
            return true;
        });
        engine.addSystem<platform::NetworkStatus>([this] { return networkUp; });
    }
    ~MenusFixture() override { resetRun(); }

    static void resetRun() {
        game::GameManager::resetToStartOfRun();
        game::MatchClock::resetToStartOfRun();
        game::PauseController::resetToStartOfRun();
        game::TeamSelection::resetToStartOfRun();
        game::HumanKickOff::humanKicksOff = true;
    }

    static constexpr const char* allScenes[] = {
        game::SceneNames::startUp,          game::SceneNames::mainMenu,
        game::SceneNames::gameSelection,    game::SceneNames::firstTeamSelection,
        game::SceneNames::secondTeamSelection, game::SceneNames::groups,
        game::SceneNames::matches,          game::SceneNames::kickOff,
        game::SceneNames::match,            game::SceneNames::finalCelebration};

    void buildScreen(platform::Engine& e) {
        placeManager();
        actions = &e.createObject("ButtonActions").addComponent<game::ButtonAction>();
        actions->pausePanel = &hiddenObject(e, "PausePanel");
        actions->loadingPanel = &hiddenObject(e, "LoadingPanel");
        actions->quitPanel = &hiddenObject(e, game::ObjectNames::quitPanel);
    }

    static platform::GameObject& hiddenObject(platform::Engine& e, const char* name) {
        platform::GameObject& object = e.createObject(name);
        object.setActive(false);
        return object;
    }

    // Loads the scene and runs its first frame.
    void enter(const char* scene) {
        engine.loadScene(scene);
        step();
    }

    // The scene a load was asked for this frame, and it is loaded; empty if none was asked.
    std::string performAndSee(const char* action) {
        actions->perform(action);
        std::string asked = engine.sceneLoadPending() ? "loading" : "";
        step();
        return asked.empty() ? "" : engine.currentSceneName();
    }

    bool shown(const char* name) const {
        for (const auto& object : engine.objects())
            if (object->name() == name && !object->isDestroyed()) return object->activeSelf();
        return false;
    }

    void setPendingCup(bool pending, int matchNumber = 1) {
        store.setInt("HasPendingCup", pending ? 1 : 0);
        store.setInt("matchNumber", matchNumber);
    }

    static game::GameManager& match() { return game::GameManager::shared(); }

    platform::Input& input = engine.addSystem<platform::Input>();
    platform::Gui& gui = engine.addSystem<platform::Gui>(engine, input);
    game::ButtonAction* actions = nullptr;
    std::vector<std::vector<std::string>> opened;
    bool networkUp = false;
};
