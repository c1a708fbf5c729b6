#pragma once

#include "ball/MatchBall.h"
#include "hud_audio/SoundFixture.h"
#include "match/ClipNames.h"
#include "match/GameManager.h"
#include "match/PauseController.h"
#include "match/PlayerControls.h"
#include "match/SceneTags.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/input/TouchJoystick.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Stands in for a player's normal-play behaviour: it does nothing, so that only the set-piece
// handler moves the player, and tells whether it was handed back.
class NormalPlay : public platform::Behaviour {};

// One side's players, each with a model carrying the set-piece clips and a "Hand", its
// normal play disabled and its set-piece handler H enabled, as the hand-over leaves them; a
// ball with no physics world, so it moves only where code puts it and its velocity shows the
// kicks exactly (heavy enough that none reaches the speed cap); the joystick. Frames last
// 1/64 second, so the game clock adds up exactly.
template <class H>
class SetPieceFixture : public SoundFixture {
protected:
    static constexpr float frame = 1.0f / 64;
    static constexpr int framesPerSecond = 64;
    static constexpr float ballMass = 1000.0f;
    static constexpr int screenWidth = 1280;
    static constexpr int screenHeight = 640;

    SetPieceFixture() {
        resetRun();
        input.setScreenSize(screenWidth, screenHeight);
    }
    ~SetPieceFixture() override { resetRun(); }

    static void resetRun() {
        game::GameManager::resetToStartOfRun();
        game::PauseController::resetToStartOfRun();
        game::PlayerControls::noControls = false;
    }
    static game::GameManager& match() { return game::GameManager::shared(); }

    // `count` players of the side tagged `tag`, the first at `first` and the others in a row
    // behind it; the handlers start disabled, as in the scene.
    void addSide(const char* tag, int count, platform::Vec3 first) {
        for (int i = 0; i < count; ++i) {
            platform::GameObject& object = engine.createObject("Player" + std::to_string(i + 1));
            object.setTag(tag);
            object.transform().setPosition(first + platform::Vec3{0, 0, -2.0f * static_cast<float>(i)});
            addModel(object);
            auto& normal = object.addComponent<NormalPlay>();
            H& handler = object.addComponent<H>();
            handler.playerScript = &normal;
            handler.setEnabled(false);
            handlers.push_back(&handler);
        }
    }

    // What the normal play does when it sees a set-piece flag.
    void handOver() {
        for (H* h : handlers) {
            h->gameObject().template getComponent<NormalPlay>()->setEnabled(false);
            h->setEnabled(true);
        }
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step(frame);
    }
    float now() const { return engine.clock().time(); }

    H& taker() { return *handlers[0]; }
    platform::Transform& takerNode() { return taker().transform(); }
    bool handedBack(const H& handler) const {
        return !handler.enabled() && handler.gameObject().template getComponent<NormalPlay>()->enabled();
    }
    static platform::ClipPlayer& clipsOf(platform::GameObject& object) {
        return *object.getComponentInChildren<platform::ClipPlayer>();
    }

    // A finger tapping the button: down for a frame, then up.
    void tap(platform::Rect button) {
        const platform::Vec2 at{button.center().x, static_cast<float>(screenHeight) - button.center().y};
        input.pressTouch(1, at);
        step();
        input.releaseTouch(1);
        step();
    }

    platform::Input& input = engine.addSystem<platform::Input>();
    platform::Gui& gui = engine.addSystem<platform::Gui>(engine, input);
    platform::GameObject& ball = makeBall();
    game::MatchBall& matchBall = *ball.getComponent<game::MatchBall>();
    platform::Rigidbody& body = *ball.getComponent<platform::Rigidbody>();
    platform::TouchJoystick& joystick = makeJoystick();
    std::vector<H*> handlers;

private:
    platform::GameObject& makeBall() {
        platform::GameObject& object = engine.createObject(game::ObjectNames::ball);
        object.setTag(game::SceneTags::matchBall);
        object.addComponent<platform::Rigidbody>().setMass(ballMass);
        object.addComponent<game::MatchBall>();
        return object;
    }

    platform::TouchJoystick& makeJoystick() {
        platform::GameObject& object = engine.createObject(game::ObjectNames::joystick);
        auto& stick = object.addComponent<platform::TouchJoystick>();
        stick.setRestRect({40, 40, 120, 120});
        return stick;
    }

    static std::shared_ptr<const platform::AnimationClip> clip(float length, platform::WrapMode wrap) {
        return std::make_shared<platform::AnimationClip>(length, wrap);
    }

    void addModel(platform::GameObject& owner) {
        platform::GameObject& model = engine.createObject("Model", &owner.transform());
        auto& clips = model.addComponent<platform::ClipPlayer>();
        clips.addClip(game::OutfieldClipNames::idle, clip(2.0f, platform::WrapMode::Loop));
        clips.addClip(game::OutfieldClipNames::cornerKick, clip(1.45f, platform::WrapMode::Once));
        clips.addClip(game::OutfieldClipNames::throwIn, clip(1.0f, platform::WrapMode::Once));
        platform::GameObject& hand = engine.createObject("Hand", &model.transform());
        hand.setTag(game::SceneTags::hand);
        hand.transform().setLocalPosition({0, 2.1f, 0});
    }
};

inline void expectNear(platform::Vec3 a, platform::Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
