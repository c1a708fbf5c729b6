/*
 * Lays out the main menu on one canvas and connects its controls. Play, More Games and Rate Us get
 * no click handler here and go by their names, while the warm-up control and the quit cross are
 * given handlers of their own. The quit panel is shared by the dispatcher and the MainMenuScreen
 * component, so it is built before either is connected.
 */
#include "content/scenes/MainMenuSceneBuilder.h"

#include "ads/ConsentDialogPlacement.h"
#include "content/scenes/AdvertsPlacement.h"
#include "content/scenes/ContentKit.h"
#include "content/scenes/MenuScreen.h"
#include "content/scenes/SceneSound.h"
#include "hud_audio/AudioManager.h"
#include "hud_audio/MusicButton.h"
#include "hud_audio/SoundEffectsButton.h"
#include "match/SceneNames.h"
#include "match/SceneTags.h"
#include "menus/ButtonAction.h"
#include "menus/MainMenuScreen.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiButton.h"

namespace content {

using namespace platform;

namespace {

// With every fourth team shown, the indices run 0, 4, up to 28, so there must be pictures for at
// least 29 teams.
constexpr int flagsOnShow = 8;

GameObject& placeQuitPanel(const MenuScreen& screen) {
    GameObject& panel = screen.modalPanel(game::ObjectNames::quitPanel, {640, 340});
    screen.text("Question", panel, {0.5f, 0.4f}, {600, 80}, "Quit the game?", 52);
    // No first: a stray press of the keyboard's Return keeps the game running.
    screen.wideButton("NO_QUIT", panel, {0.61f, 0.6f}, "No", MenuButtonColour::Go, 220);
    // The x fraction alone sets the place: Yes stands left of No although it is made second.
    screen.wideButton("YES_QUIT", panel, {0.39f, 0.6f}, "Yes", MenuButtonColour::Leave, 220);
    return panel;
}

// A row of the cup's flags under the title, every fourth team: one of each group.
void placeFlagRow(const MenuScreen& screen) {
    const TeamPictures& pictures = ContentKit::shared().teamPictures();
    for (int i = 0; i < flagsOnShow; ++i) {
        // Centres the row on the middle of the canvas: i - 3.5 runs from -3.5 to 3.5, so x goes
        // from 0.255 to 0.745 in steps of 0.07. Dividing by 2.0f keeps the half that an integer
        // division would drop.
        const float x = 0.5f + (static_cast<float>(i) - (flagsOnShow - 1) / 2.0f) * 0.07f;
        screen.pictureOfHeight("Flag", screen.canvas(), {x, 0.25f}, 40, pictures.of(i * 4).flag);
    }
}

// The warm-up screen is the game's own, not one of the dispatcher's ways between scenes.
void placeWarmUpControl(const MenuScreen& screen) {
    UiButton& warmUp =
        screen.wideButton(MainMenuSceneBuilder::warmUpControl, screen.canvas(), {0.5f, 0.87f}, "Warm-up");
    // Taken out now because the click comes long after build has returned and its local MenuScreen
    // is gone; the handler may hold only the panel and the engine, not `screen`.
    GameObject* loading = screen.actions().loadingPanel.get();
    Engine& engine = screen.engine();
    warmUp.setOnClick(
        [&engine, loading](const std::string&) {
            game::AudioManager::playButtonClickSound();
            engine.loadScene(game::SceneNames::warmUp);
            // The scene changes at the end of the frame, so this one is still there to show its
            // loading panel.
            if (loading) loading->setActive(true);
        },
        MainMenuSceneBuilder::warmUpControl);
}

}  // namespace

void MainMenuSceneBuilder::build(Engine& engine) {
    placeSceneSound(engine);
    MenuScreen screen(engine, "MainMenuCanvas");
    screen.addBackdrop();
    screen.addTitle("Touchline Cup");
    placeFlagRow(screen);
    screen.wideButton("Play", screen.canvas(), {0.5f, 0.46f}, "Play", MenuButtonColour::Go, 460);
    screen.wideButton("MoreGames", screen.canvas(), {0.33f, 0.68f}, "More Games");
    screen.wideButton("RateUs", screen.canvas(), {0.67f, 0.68f}, "Rate Us");
    placeWarmUpControl(screen);

    const MenuPictures& pictures = ContentKit::shared().menus();
    UiButton& music = screen.roundButton("Music", screen.canvas(), {0.07f, 0.87f}, MenuIcon::MusicOn);
    // The button is made with the On picture, but the switch is handed both so that it can show
    // either state.
    game::placeMusicButton(music, spriteOf(pictures.roundButton(MenuIcon::MusicOn)),
                           spriteOf(pictures.roundButton(MenuIcon::MusicOff)));
    UiButton& sound = screen.roundButton("Sound", screen.canvas(), {0.17f, 0.87f}, MenuIcon::SoundOn);
    game::placeSoundEffectsButton(sound, spriteOf(pictures.roundButton(MenuIcon::SoundOn)),
                                  spriteOf(pictures.roundButton(MenuIcon::SoundOff)));

    GameObject& quitPanel = placeQuitPanel(screen);
    // The dispatcher and the menu component below must hold the same panel, or the cross would
    // toggle a different one from the panel the dispatcher knows.
    screen.actions().quitPanel = quitPanel;
    auto& menu = screen.canvas().addComponent<game::MainMenuScreen>();
    menu.quitDialog = quitPanel;
    UiButton& quit = screen.roundButton("Quit", screen.canvas(), {0.93f, 0.1f}, MenuIcon::Quit);
    // Capturing the component by reference works because it sits on the canvas that also carries
    // this button.
    quit.setOnClick([&menu](const std::string&) { menu.toggleQuitPanel(); }, "QuitPanel");

    placeCrossPromotion(engine);
    placeConsentQuestion(screen, game::ConsentDialogUse::ChangeFromMenu);
}

}  // namespace content
