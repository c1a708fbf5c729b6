/*
 * Lays out the game's name, a tagline and a loading bar on one canvas, then adds the adverts and
 * the consent question. The screen's logic is a component of the bar itself and moves it through a
 * pointer to the slider beside it, so the slider has to be added first.
 */
#include "content/scenes/StartUpSceneBuilder.h"

#include "ads/ConsentDialogPlacement.h"
#include "content/scenes/AdvertsPlacement.h"
#include "content/scenes/MenuScreen.h"
#include "content/scenes/SceneSound.h"
#include "menus/StartUpScreen.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiSlider.h"

namespace content {

using namespace platform;

namespace {
constexpr Color barBackground{0.02f, 0.04f, 0.1f, 0.75f};
constexpr Color barFill{1.0f, 0.84f, 0.25f, 1};
constexpr int gameNameFontSize = 110;
constexpr int taglineFontSize = 40;
}  // namespace

void StartUpSceneBuilder::build(Engine& engine) {
    placeSceneSound(engine);
    MenuScreen screen(engine, "StartUpCanvas");
    screen.addBackdrop();
    screen.text("GameName", screen.canvas(), {0.5f, 0.36f}, {1200, 140}, "Touchline Cup", gameNameFontSize);
    screen.text("Tagline", screen.canvas(), {0.5f, 0.52f}, {1200, 60}, "32 nations. One cup.", taglineFontSize,
                {1.0f, 0.9f, 0.55f, 1});
    GameObject& bar = screen.box("LoadingBar", screen.canvas(), {0.5f, 0.8f}, {720, 36});
    auto& slider = bar.addComponent<UiSlider>();
    // The upper end is the screen logic's own constant, so a new value there rescales the bar
    // without a change here.
    slider.setRange(0, game::StartUpScreen::loadedValue);
    slider.setBackground({}, barBackground);
    slider.setFill({}, barFill);
    screen.text("LoadingLabel", screen.canvas(), {0.5f, 0.88f}, {720, 50}, "Loading...", 32);
    bar.addComponent<game::StartUpScreen>().loadingSlider = &slider;
    // The game's first scene brings the adverts for the whole run, and on the first start asks
    // the player about their data before the screen moves on.
    placeAdverts(engine);
    // The question is built on the same MenuScreen as the bar, so it shares its canvas.
    placeConsentQuestion(screen, game::ConsentDialogUse::AskOnFirstStart);
}

}  // namespace content
