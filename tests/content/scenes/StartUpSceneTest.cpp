/*
 * Plays several starts of the game on one data folder and checks when the consent question and the
 * splash advert appear. restart builds a new engine and resets the shared managers, so only what
 * was written to the folder carries over from one start to the next. The tests act through the
 * dialog's own controls and read the outcome back with saved, which opens the folder afresh.
 */
#include "ads/AdvertConsent.h"
#include "ads/AdvertManager.h"
#include "ads/AdvertScreen.h"
#include "ads/ConsentDialog.h"
#include "ads/ConsentDialogPlacement.h"
#include "content/scenes/SceneCatalog.h"
#include "hud_audio/AudioManager.h"
#include "match/GameManager.h"
#include "match/PauseController.h"
#include "match/SceneNames.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/gui/Gui.h"
#include "platform/gui/UiButton.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderWorld.h"
#include "platform/store/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

using namespace platform;
using game::SceneNames;

// The game's first scene and its main menu, each start a new engine on the same data folder,
// as the game started again.
class StartUpSceneTest : public ::testing::Test {
protected:
    StartUpSceneTest() { restart(); }
    // The engine goes first, so that its scenes and systems are gone before the shared state they
    // use is reset; restart keeps the same order.
    ~StartUpSceneTest() override {
        engine.reset();
        startRun();
    }

    static void startRun() {
        game::AdvertManager::resetToStartOfRun();
        game::AudioManager::resetToStartOfRun();
        game::GameManager::resetToStartOfRun();
        game::PauseController::resetToStartOfRun();
    }

    void restart() {
        engine.reset();
        startRun();
        engine = std::make_unique<Engine>();
        store = &engine->addSystem<SettingsStore>(folder.path());
        engine->addSystem<PhysicsWorld>();
        Input& input = engine->addSystem<Input>();
        engine->addSystem<Gui>(*engine, input);
        engine->addSystem<AudioSystem>(*engine, std::make_unique<SilentAudioBackend>());
        RenderWorld::of(*engine);
        content::registerScenes(engine->scenes());
    }

    void load(const char* scene) {
        engine->loadScene(scene);
        step(2);
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->step(1.0f / 60);
    }
    // Searched for on each call, because a load or a restart replaces the dialog; a reference kept
    // across either would dangle.
    game::ConsentDialog& dialog() const {
        for (const auto& object : engine->objects())
            if (auto* found = object->getComponent<game::ConsentDialog>(); found && !object->isDestroyed())
                return *found;
        throw std::runtime_error("no consent dialog");
    }
    bool coveredByAnAdvert() const { return game::AdvertManager::instance(*engine)->coversTheGame(); }
    std::optional<game::ConsentAnswer> saved() const {
        // A second store on the same folder sees only what has reached the disk, so an answer held
        // just in the running engine's memory doesn't count. The result is empty if no answer was
        // stored.
        SettingsStore reread(folder.path());
        return game::AdvertConsent::stored(reread);
    }

    // Outlives every engine of the test, being declared before it and untouched by restart; that
    // is what makes a new engine a later start and not a first one.
    TempFolder folder;
    std::unique_ptr<Engine> engine;
    SettingsStore* store = nullptr;
};

TEST_F(StartUpSceneTest, TheConsentIsAskedOnTheFirstStartOnlyAndTheMainMenuChangesIt) {
    load(SceneNames::startUp);
    ASSERT_TRUE(dialog().isOpen());
    EXPECT_EQ(engine->clock().timeScale(), 0) << "the question holds the start-up screen";
    EXPECT_FALSE(coveredByAnAdvert()) << "no advert over the question";
    dialog().acceptControl->click();
    step();
    EXPECT_FALSE(dialog().isOpen());
    ASSERT_TRUE(saved());
    EXPECT_TRUE(saved()->accepted);
    EXPECT_TRUE(coveredByAnAdvert()) << "the splash advert comes once the player has answered";

    // From here on the answer can come only from the folder, and with no question to wait for, the
    // splash advert may cover the screen straight away.
    restart();
    load(SceneNames::startUp);
    EXPECT_FALSE(dialog().isOpen()) << "asked again after a restart";
    EXPECT_TRUE(coveredByAnAdvert()) << "the splash advert at once";

    load(SceneNames::mainMenu);
    ASSERT_FALSE(dialog().isOpen());
    dialog().openControl->click();
    step();
    ASSERT_TRUE(dialog().isOpen());
    dialog().declineControl->click();
    step();
    EXPECT_FALSE(dialog().isOpen());
    ASSERT_TRUE(saved());
    EXPECT_FALSE(saved()->accepted);

    // The stored answer is now a refusal. It has to count as an answer just as acceptance did, so
    // the question stays closed.
    restart();
    load(SceneNames::startUp);
    EXPECT_FALSE(dialog().isOpen());
}
