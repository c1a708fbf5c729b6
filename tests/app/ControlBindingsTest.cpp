/*
 * Checks that each action key acts as one finger on the matching button of the human player. Key
 * events go into DesktopControls, an engine step turns them into a touch in Input, and the touch's
 * place is compared with the rectangle the Player itself holds. The shared match state is reset
 * first because it outlives a single engine.
 */
#include "app/GameSystems.h"
#include "hud_audio/AudioManager.h"
#include "human_team/Player.h"
#include "match/GameManager.h"
#include "match/MatchClock.h"
#include "match/SceneTags.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/window/DesktopControls.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace platform;

// The keyboard presses the human's real on-screen buttons in the real match scene.
TEST(ControlBindings, ActionKeysHoldAFingerOnTheirButtons) {
    game::GameManager::resetToStartOfRun();
    game::MatchClock::resetToStartOfRun();
    game::AudioManager::resetToStartOfRun();
    TempFolder folder;
    Engine engine;
    app::AppOptions options;
    options.dataDir = folder.path().string();
    std::string error;
    ASSERT_TRUE(app::installGameSystems(engine, options, std::make_unique<SilentAudioBackend>(), error)) << error;
    engine.loadScene("MatchScene");
    engine.step(1.0f / 60);
    engine.step(1.0f / 60);
    Input& input = *engine.system<Input>();
    auto& controls = *engine.system<DesktopControls>();
    game::Player& player = *engine.findWithTag(game::SceneTags::humanPlayer)->getComponent<game::Player>();

    const std::pair<Key, Rect game::Player::*> cases[] = {{Key::LeftShift, &game::Player::sprintButtonRect},
                                                           {Key::J, &game::Player::passButtonRect},
                                                           {Key::K, &game::Player::shootButtonRect},
                                                           {Key::L, &game::Player::tackleButtonRect}};
    for (auto [key, rect] : cases) {
        controls.keyEvent(key, true);
        engine.step(1.0f / 60);
        // Exactly one touch must exist, or touch(0) below might belong to something else.
        ASSERT_EQ(input.touchCount(), 1);
        Vec2 p = input.touch(0).position;
        // Touches measure y from the bottom of the screen and the button rectangles from the top,
        // hence the flip.
        EXPECT_TRUE((player.*rect).contains({p.x, input.screenHeight() - p.y}));
        controls.keyEvent(key, false);
        engine.step(1.0f / 60);
        // The count is checked two frames after the release, and it must be back at zero before
        // the next key is tried.
        engine.step(1.0f / 60);
        EXPECT_EQ(input.touchCount(), 0);
    }
    game::AudioManager::resetToStartOfRun();
}
