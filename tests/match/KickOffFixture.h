#pragma once

#include "hud_audio/SoundFixture.h"
#include "match/ClipNames.h"
#include "match/GameManager.h"
#include "match/KickOffPlacement.h"
#include "match/PauseController.h"
#include "match/HumanKickOff.h"
#include "match/SceneTags.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <memory>

// The centre of a pitch with what a kick-off touches: the ball on the spot, the human's taker
// (with a model that can pass) placed as the match scene places it, and the team-mate he passes
// to. There is no physics world, so the ball stays where it is put and its velocity shows
// exactly the impulses it got, divided by its mass. Every test starts a new run: fresh match
// state, the human's kick-off, not paused.
class KickOffFixture : public SoundFixture {
protected:
    static constexpr float frame = 1 / 60.f;
    static constexpr float ballMass = 1000.0f;
    static constexpr platform::Vec3 centreSpot{0, 0, 0};
    static constexpr platform::Vec3 besideTheBall{-1, 0, 0};
    static constexpr platform::Vec3 waitingPlace{-10, 0, 3};
    static constexpr platform::Vec3 receiverPlace{-6, 0, 8};

    KickOffFixture() {
        resetRun();
        placeManager();
        passButtonStyle.normalBackground = passPicture.get();
    }
    ~KickOffFixture() override { resetRun(); }

    static void resetRun() {
        game::GameManager::resetToStartOfRun();
        game::HumanKickOff::resetToStartOfRun();
        game::PauseController::resetToStartOfRun();
    }

    static game::GameManager& match() { return game::GameManager::shared(); }

    // The taker as the match scene makes him, then the scene's start with play stopped.
    game::HumanKickOff& startWithTaker() {
        game::HumanKickOff& kickOff =
            game::placeHumanKickOff(taker, besideTheBall, waitingPlace, receiver.transform(), passButtonStyle);
        match().playIsLive = false;
        step();
        return kickOff;
    }

    void stepSeconds(float seconds) { step(static_cast<int>(std::lround(seconds / frame))); }

    // A finger down and up again on the place of the kick-off button; it acts in the second frame.
    void tapKickOffButton() {
        input.pressTouch(0, touchPoint(kickOffButtonRect()));
        step();
        input.releaseTouch(0);
        step();
    }

    // The place of the human's pass button, in GUI pixels (origin top-left).
    platform::Rect kickOffButtonRect() const {
        const float h = static_cast<float>(input.screenHeight()), w = static_cast<float>(input.screenWidth());
        const float unit = h / 640.0f;
        return {w - 150 * unit, h - 280 * unit, 110 * unit, 110 * unit};
    }

    platform::Vec2 touchPoint(platform::Rect rect) const {
        return {rect.center().x, static_cast<float>(input.screenHeight()) - rect.center().y};
    }

    // Where this frame drew the kick-off button, if it did.
    const platform::DrawCommand* drawnKickOffButton() const {
        const auto& commands = gui.drawList().commands();
        auto it = std::find_if(commands.begin(), commands.end(),
                               [&](const platform::DrawCommand& c) { return c.texture == passPicture.get(); });
        return it == commands.end() ? nullptr : &*it;
    }

    void putBallAt(platform::Vec3 position) { ball.transform().setPosition(position); }
    platform::Vec3 ballVelocity() const { return body.velocity(); }
    // One kick-off pass, as the ball's velocity shows it.
    platform::Vec3 onePass() const {
        return (receiverPlace - centreSpot).normalized() * (game::HumanKickOff::passImpulse / ballMass);
    }
    bool takerPasses() const { return takerClips.isPlaying(game::OutfieldClipNames::pass); }

    platform::GameObject& makePlayer(const char* name, platform::Vec3 position) {
        platform::GameObject& object = engine.createObject(name);
        object.setTag(game::SceneTags::humanPlayer);
        object.transform().setPosition(position);
        auto& clips = engine.createObject("Model", &object.transform()).addComponent<platform::ClipPlayer>();
        clips.addClip(game::OutfieldClipNames::idle, std::make_shared<platform::AnimationClip>(2.0f, platform::WrapMode::Loop));
        clips.addClip(game::OutfieldClipNames::pass, std::make_shared<platform::AnimationClip>(0.6f, platform::WrapMode::Once));
        clips.play(game::OutfieldClipNames::idle);
        return object;
    }

    platform::Input& input = engine.addSystem<platform::Input>();
    platform::Gui& gui = engine.addSystem<platform::Gui>(engine, input);
    platform::GameObject& ball = makeBall();
    platform::Rigidbody& body = *ball.getComponent<platform::Rigidbody>();
    platform::GameObject& taker = makePlayer("Taker", {-4, 0, -2});
    platform::ClipPlayer& takerClips = *taker.getComponentInChildren<platform::ClipPlayer>();
    platform::GameObject& receiver = makePlayer("Receiver", receiverPlace);
    std::shared_ptr<platform::Texture> passPicture = std::make_shared<platform::Texture>("pass", 2, 2);
    platform::GuiStyle passButtonStyle;

private:
    platform::GameObject& makeBall() {
        platform::GameObject& object = engine.createObject(game::ObjectNames::ball);
        object.setTag(game::SceneTags::matchBall);
        object.transform().setPosition(centreSpot);
        object.addComponent<platform::Rigidbody>().setMass(ballMass);
        return object;
    }
};
