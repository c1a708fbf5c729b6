#pragma once

#include "ball/MatchBall.h"
#include "hud_audio/SoundFixture.h"
#include "human_team/Player.h"
#include "match/ClipNames.h"
#include "match/GameManager.h"
#include "match/MatchClock.h"
#include "match/PauseController.h"
#include "match/HumanKickOff.h"
#include "match/SceneTags.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/gui/Gui.h"
#include "platform/gui/UiCanvas.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiSlider.h"
#include "platform/input/Input.h"
#include "platform/input/TouchJoystick.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A pitch reduced to what the human's players touch: a ball, the joystick, the marker, the
// shot-power slider with its segments, and players made one by one, each with a model that
// has the five clips. There is no physics world, so the ball only moves where code puts it and
// its velocity shows exactly the impulses it got (divided by its mass). Every test starts a
// new run: fresh match state, controls on, both half-over flags clear, not paused, the human's
// kick-off.
class HumanTeamFixture : public SoundFixture {
protected:
    static constexpr float frame = 1 / 60.f;
    // Heavy enough that no kick reaches the ball's speed cap, so velocities read plain impulses.
    static constexpr float ballMass = 1000.0f;
    static constexpr int screenWidth = 1280;
    static constexpr int screenHeight = 640;

    HumanTeamFixture() {
        resetRun();
        placeManager();
        input.setScreenSize(screenWidth, screenHeight);
    }
    ~HumanTeamFixture() override { resetRun(); }

    static void resetRun() {
        game::GameManager::resetToStartOfRun();
        game::MatchClock::resetToStartOfRun();
        game::Player::resetToStartOfRun();
        game::PauseController::resetToStartOfRun();
        game::HumanKickOff::resetToStartOfRun();
    }

    static game::GameManager& match() { return game::GameManager::shared(); }

    game::Player& addPlayer(platform::Vec3 position,
                            game::Player::PlayerType role = game::Player::PlayerType::AttackerLeft) {
        platform::GameObject& object = engine.createObject("Player" + std::to_string(++madePlayers_));
        object.setTag(game::SceneTags::humanPlayer);
        object.transform().setPosition(position);
        addModel(object);
        game::Player& player = object.addComponent<game::Player>();
        player.playerType = role;
        player.shotPowerSlider = &slider;
        player.shotPowerSegmentPictures = segments;
        return player;
    }

    // A team-mate that stands where it is put: tagged like a player, with no behaviour.
    platform::GameObject& addStatue(platform::Vec3 position) {
        platform::GameObject& object = engine.createObject("Statue");
        object.setTag(game::SceneTags::humanPlayer);
        object.transform().setPosition(position);
        return object;
    }

    // A computer player that can be tackled.
    platform::GameObject& addOpponent(platform::Vec3 position) {
        platform::GameObject& object = engine.createObject("Opponent");
        object.setTag(game::SceneTags::computerStriker);
        object.transform().setPosition(position);
        addModel(object);
        return object;
    }

    // Scene start, then 2.5 seconds with the controls off, so that the ball's guard times
    // from the start of the scene have passed and nobody has moved.
    void startScene() {
        game::Player::noControls = true;
        step(150);
        game::Player::noControls = false;
    }

    // Straight into someone's feet, as the ball's owner, at rest.
    void giveBall(platform::GameObject& holder) {
        matchBall.ownerPlayer = &holder.transform();
        matchBall.lastOwnerTag = holder.tag();
        body.setVelocity({});
    }

    // Takes someone off the pitch for the next case of a table. Hidden at once, so that it
    // cannot pick the ball up again before it goes at the end of the frame; and the ball is let
    // go, since nothing in a match ever removes the player who holds it.
    void removeFromPitch(platform::GameObject& object) {
        object.setActive(false);
        if (matchBall.ownerPlayer == &object.transform()) matchBall.ownerPlayer = nullptr;
        engine.destroy(object);
    }

    void putBall(platform::Vec3 position) {
        matchBall.ownerPlayer = nullptr;
        ball.transform().setPosition(position);
    }

    bool holds(const game::Player& player) const { return player.hasTheBall(); }

    static platform::ClipPlayer& clipsOf(platform::GameObject& object) {
        return *object.getComponentInChildren<platform::ClipPlayer>();
    }

    // A finger on a button: rectangles count from the top, touches from the bottom.
    static platform::Vec2 touchPoint(platform::Rect rect) {
        return {rect.center().x, static_cast<float>(screenHeight) - rect.center().y};
    }
    void press(int finger, platform::Rect button) { input.pressTouch(finger, touchPoint(button)); }
    // Somewhere on the pitch, away from every button and the joystick.
    void pressOnThePitch(int finger) { input.pressTouch(finger, {640, 500}); }

    void deflect(platform::Vec2 stick) { joystick.setDeflectionOverride(stick); }

    // Steps frame by frame until the ball has left its holder, at most a second.
    void stepUntilBallIsFree() {
        for (int i = 0; i < 60 && matchBall.ownerPlayer; ++i) step();
    }

    platform::Vec3 ballVelocity() const { return body.velocity(); }

    platform::Input& input = engine.addSystem<platform::Input>();
    platform::Gui& gui = engine.addSystem<platform::Gui>(engine, input);
    platform::GameObject& ball = makeBall();
    game::MatchBall& matchBall = *ball.getComponent<game::MatchBall>();
    platform::Rigidbody& body = *ball.getComponent<platform::Rigidbody>();
    platform::TouchJoystick& joystick = makeJoystick();
    platform::GameObject& highlight = engine.createObject(game::ObjectNames::highlight);
    platform::UiSlider& slider = makeSlider();
    std::vector<platform::GameObject*> segments = makeSegments();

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

    platform::UiSlider& makeSlider() {
        platform::GameObject& canvas = engine.createObject("Canvas");
        canvas.addComponent<platform::UiCanvas>();
        auto& bar = engine.createObject("shotPowerSlider", &canvas.transform()).addComponent<platform::UiSlider>();
        bar.setRange(0, game::Player::fullShotPower);
        return bar;
    }

    std::vector<platform::GameObject*> makeSegments() {
        std::vector<platform::GameObject*> made{nullptr};
        for (int k = 1; k <= game::Player::shotPowerSegmentCount; ++k) {
            platform::GameObject& s = engine.createObject("Segment" + std::to_string(k));
            s.addComponent<platform::UiImage>();
            s.setActive(false);
            made.push_back(&s);
        }
        return made;
    }

    static std::shared_ptr<const platform::AnimationClip> clip(float length, platform::WrapMode wrap) {
        return std::make_shared<platform::AnimationClip>(length, wrap);
    }

    void addModel(platform::GameObject& owner) {
        platform::GameObject& model = engine.createObject("Model", &owner.transform());
        auto& clips = model.addComponent<platform::ClipPlayer>();
        clips.addClip(game::OutfieldClipNames::idle, clip(2.0f, platform::WrapMode::Loop));
        clips.addClip(game::OutfieldClipNames::run, clip(0.7f, platform::WrapMode::Loop));
        clips.addClip(game::OutfieldClipNames::slideTackle, clip(1.0f, platform::WrapMode::Once));
        clips.addClip(game::OutfieldClipNames::pass, clip(0.6f, platform::WrapMode::Once));
        clips.addClip(game::OutfieldClipNames::shot, clip(0.6f, platform::WrapMode::Once));
    }

    int madePlayers_ = 0;
};
