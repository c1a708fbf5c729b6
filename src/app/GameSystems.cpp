/*
 * Sets an engine up for a run, shared by the windowless runners. installGameSystems adds the
 * systems, registers the scenes and hands the match options to the scene builder, and has to come
 * before a scene is asked for. startGame does the whole sequence of seeding, installing, checking
 * the scene's name and loading it, while a runner that picks its own first scene calls
 * installGameSystems and loadFirstScene itself. Errors come back as text for the caller to print.
 */
#include "app/GameSystems.h"

#include "ads/AdvertManager.h"
#include "ai_team/ComputerDefender.h"
#include "ai_team/ComputerMidfielder.h"
#include "ai_team/ComputerStriker.h"
#include "app/ControlBindings.h"
#include "app/ShirtColors.h"
#include "content/scenes/AdvertsPlacement.h"
#include "content/scenes/MatchSceneBuilder.h"
#include "content/scenes/SceneCatalog.h"
#include "content/scenes/StartUpSceneBuilder.h"
#include "devtools/FrameRateDisplay.h"
#include "devtools/RadarOverlay.h"
#include "hud_audio/AudioManager.h"
#include "human_team/HumanOutfieldPlayer.h"
#include "match/GameManager.h"
#include "match/HumanKickOff.h"
#include "match/MatchClock.h"
#include "match/PauseController.h"
#include "menus/TeamSelection.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderWorld.h"
#include "platform/store/DataFolder.h"
#include "platform/store/SettingsStore.h"
#include "platform/system/NetworkStatus.h"
#include "platform/system/UrlOpener.h"
#include "platform/window/DesktopControls.h"

namespace app {

using namespace platform;

bool installGameSystems(Engine& engine, const AppOptions& options, std::unique_ptr<AudioBackend> audio,
                        std::string& error) {
    // Resolved before anything is added, so a run with no folder fails with the engine untouched.
    std::optional<std::filesystem::path> folder = DataFolder::resolve(options.dataDir);
    if (!folder) {
        error = "there is no folder to keep the settings in (no HOME); give one with --data-dir DIR";
        return false;
    }
    engine.addSystem<SettingsStore>(*folder);
    engine.addSystem<PhysicsWorld>();
    // Keys become fingers before Input hands out the frame's touches.
    bindOnScreenButtons(engine.addSystem<DesktopControls>(engine), engine);
    Input& input = engine.addSystem<Input>();
    input.setScreenSize(options.width, options.height);
    // Nothing reads what the GUI draws until a renderer is added.
    engine.addSystem<Gui>(engine, input).setDrawn(false);
    // The backend is moved into the audio system, so the caller's pointer is empty from here on.
    engine.addSystem<AudioSystem>(engine, std::move(audio));
    RenderWorld::of(engine);
    UrlOpener::of(engine);
    NetworkStatus::of(engine);
    installDeveloperTools(engine);
    content::registerScenes(engine.scenes());
    // These settings are static and outlast the engine. Assigning all of them at each
    // installation, defaults included, keeps one run's options from leaking into the next in the
    // same process.
    content::MatchSceneBuilder::quickHalf = options.quickHalf;
    content::MatchSceneBuilder::eagerHumanKeeper = options.eagerKeeper;
    content::MatchSceneBuilder::sprintBarPlayers = options.sprintBarPlayers;
    return true;
}

void installDeveloperTools(Engine& engine) {
    GameObject& tools = engine.createObject("DeveloperTools");
    tools.addComponent<devtools::FrameRateDisplay>();
    auto& radar = tools.addComponent<devtools::RadarOverlay>();
    radar.humanKeeperNames = {"PlayerGoalkeeper"};
    radar.computerKeeperNames = {"OpponentGoalkeeper"};
    // The radar is given functions, not colours, so a shirt colour is looked up when it is asked
    // for, not now, before any match scene exists. They hold a reference to the engine and must
    // not be called after it is gone.
    radar.humanShirtColor = [&engine] { return ShirtColors::of(engine, content::KitSide::Player); };
    radar.computerShirtColor = [&engine] { return ShirtColors::of(engine, content::KitSide::Computer); };
    engine.keepAcrossLoads(tools);
}

std::vector<std::string> sceneNames() {
    // A registry of its own is enough to list the names, so no engine or settings folder is
    // needed.
    SceneRegistry scenes;
    content::registerScenes(scenes);
    return scenes.names();
}

std::string startScene(const AppOptions& options) {
    return options.scene.empty() ? content::StartUpSceneBuilder::name : options.scene;
}

void loadFirstScene(Engine& engine, const std::string& scene) {
    if (scene != content::StartUpSceneBuilder::name) content::placeAdverts(engine);
    engine.loadScene(scene);
}

bool startGame(Engine& engine, const AppOptions& options, std::unique_ptr<AudioBackend> audio, std::string& error) {
    // Seeding comes first, so that any draw made during installation or loading follows the seed.
    // With no seed given the engine's random state is left as it is.
    if (options.seed) engine.random().seed(*options.seed);
    if (!installGameSystems(engine, options, std::move(audio), error)) return false;
    const std::string scene = startScene(options);
    // The name can be checked only now, because the installation registers the scenes. A misspelt
    // name therefore fails with the systems already in the engine.
    if (!engine.scenes().has(scene)) {
        error = "there is no scene named '" + scene + "'";
        return false;
    }
    loadFirstScene(engine, scene);
    return true;
}

void resetGameToStartOfRun() {
    // The scene builder's options are not among these resets; installGameSystems sets them anew
    // for each run.
    game::GameManager::resetToStartOfRun();
    game::MatchClock::resetToStartOfRun();
    game::AudioManager::resetToStartOfRun();
    game::HumanKickOff::resetToStartOfRun();
    game::PauseController::resetToStartOfRun();
    game::HumanOutfieldPlayer::resetToStartOfRun();
    game::ComputerStriker::resetToStartOfRun();
    game::ComputerMidfielder::resetToStartOfRun();
    game::ComputerDefender::resetToStartOfRun();
    game::TeamSelection::resetToStartOfRun();
    game::AdvertManager::resetToStartOfRun();
}

GlesRenderer* addRenderer(Engine& engine, std::string& error) {
    auto renderer = GlesRenderer::create(engine, error);
    // The engine takes the renderer over, so the pointer returned is a borrowed one, good only
    // while the engine keeps it.
    return renderer ? &engine.adoptSystem(std::move(renderer)) : nullptr;
}

}  // namespace app
