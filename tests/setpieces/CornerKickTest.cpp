#include "SetPieceFixture.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/Texture.h"
#include "setpieces/ComputerCornerKick.h"
#include "setpieces/HumanCornerKick.h"

#include <cmath>

using platform::Vec3;

namespace {

constexpr Vec3 computerCornerSpot{-55, 0, 37.3f};
constexpr Vec3 humanCornerSpot{55, 0, -37.3f};

// The ball on the corner spot, a side of five ready to hand over, the match and set-piece
// cameras.
template <class H>
class CornerFixture : public SetPieceFixture<H> {
protected:
    using Base = SetPieceFixture<H>;

    void prepare(const char* tag, Vec3 spot) {
        Base::addSide(tag, 5, {spot.x * 0.8f, 0, 10});
        for (H* h : this->handlers) {
            h->placesAtHumanGoal = {{{8, 0, -2}, {10, 0, 2}, {5, 0, 0}}};
            h->placesAtComputerGoal = {{{-8, 0, -2}, {-10, 0, 2}, {-5, 0, 0}}};
            h->matchCamera = matchCamera;
            h->setPieceCamera = setPieceCamera;
        }
        setPieceCamera.template addComponent<platform::FollowCamera>();
        setPieceCamera.setActive(false);
        this->ball.transform().setPosition(spot + Vec3{0, 0.16f, 0});
        Base::match().setPieceSpot = spot;
    }

    platform::GameObject& matchCamera = this->engine.createObject("Main Camera");
    platform::GameObject& setPieceCamera = this->engine.createObject("SetPieceCamera");
};

class HumanCornerTest : public CornerFixture<game::HumanCornerKick> {
protected:
    void SetUp() override {
        prepare(game::SceneTags::humanPlayer, humanCornerSpot);
        match().humanCorner = true;
        handOver();
        step();
    }
};

class ComputerCornerTest : public CornerFixture<game::ComputerCornerKick> {
protected:
    void SetUp() override {
        prepare(game::SceneTags::computerMidfielder, computerCornerSpot);
        match().computerCorner = true;
        match().playIsLive = false;
        handOver();
    }
};

}  // namespace

// The taker goes to its spot behind the ball outside the touch line, the set-piece camera
// follows it, three team-mates stand in front of the goal and the fifth faces the corner.
TEST_F(HumanCornerTest, EveryoneTakesUpThePlacesOfTheCorner) {
    expectNear(takerNode().position(), {55, 0, -39});
    EXPECT_FALSE(matchCamera.activeSelf());
    ASSERT_TRUE(setPieceCamera.activeSelf());
    EXPECT_EQ(setPieceCamera.getComponent<platform::FollowCamera>()->target(), &takerNode());
    expectNear(handlers[1]->transform().position(), {47, 0, -2});
    expectNear(handlers[2]->transform().position(), {45, 0, 2});
    expectNear(handlers[3]->transform().position(), {50, 0, 0});
    const platform::Transform& fifth = handlers[4]->transform();
    expectNear(fifth.forward(), (humanCornerSpot - fifth.position()).normalized());
    EXPECT_TRUE(clipsOf(handlers[4]->gameObject()).isPlaying(game::OutfieldClipNames::idle));
}

// Within 3 of its spot the taker stays where it is, and may aim from there.
TEST_F(HumanCornerTest, TheTakerIsMovedOnlyWhenMoreThanThreeFromItsSpot) {
    for (const float away : {2.9f, 3.1f}) {
        SCOPED_TRACE(away);
        const Vec3 at{55 + away, 0, -39};
        takerNode().setPosition(at);
        step();
        expectNear(takerNode().position(), away > 3 ? Vec3{55, 0, -39} : at);
    }
}

// The joystick slides the taker along its own right at a unit a second, whatever the frame
// rate; the kick then goes from the taker through the ball.
TEST_F(HumanCornerTest, TheJoystickSlidesTheTakerAtOneUnitASecond) {
    for (const int rate : {20, 60, 144}) {
        SCOPED_TRACE(rate);
        takerNode().setPosition({55, 0, -39});
        joystick.setDeflectionOverride({0.5f, 0});
        for (int i = 0; i < rate / 2; ++i) engine.step(1.0f / static_cast<float>(rate));
        joystick.setDeflectionOverride({});
        // Facing +z along the goal line, its right is +x.
        EXPECT_NEAR(takerNode().position().x, 55.5f, 0.05f);
    }
}

// Kicked once, on the release of the button: 0.95 s later the ball leaves from the taker
// through the ball, lifted, play is live and both flags are down; a second release does
// nothing; on the next frame everyone is back in normal play with the match camera.
TEST_F(HumanCornerTest, TheButtonKicksOnceAndPlayGoesLive) {
    match().playIsLive = false;
    takerNode().setPosition({55.4f, 0, -39});
    step();
    tap(taker().passButton.rect);
    EXPECT_TRUE(taker().kickStarted);
    EXPECT_TRUE(clipsOf(taker().gameObject()).isPlaying(game::OutfieldClipNames::cornerKick));
    const float pressed = now();
    while (match().humanCorner && now() - pressed < 2) {
        if (now() - pressed > 0.3f && now() - pressed < 0.4f) tap(taker().passButton.rect);
        step();
    }
    EXPECT_NEAR(now() - pressed, game::CornerKick::strikeDelay, 2 * frame);
    EXPECT_FALSE(match().computerCorner);
    EXPECT_TRUE(match().playIsLive);
    const Vec3 kick = body.velocity();
    EXPECT_NEAR(kick.magnitude(), game::CornerKick::kickImpulse / ballMass, 1e-3f);
    EXPECT_LT(kick.x, 0);
    EXPECT_GT(kick.y, 0);
    step();
    for (auto* h : handlers) EXPECT_TRUE(handedBack(*h));
    // The second release has kicked nothing by the time its kick would have come.
    step(framesPerSecond);
    expectNear(body.velocity(), kick);
    EXPECT_TRUE(matchCamera.activeSelf());
    EXPECT_FALSE(setPieceCamera.activeSelf());
    EXPECT_EQ(setPieceCamera.getComponent<platform::FollowCamera>()->target(), nullptr);
}

// The button is drawn once, for the taker, pressed while a finger holds it, and not while
// the game is paused.
TEST_F(HumanCornerTest, TheButtonShowsForTheTakerOnlyAndNotWhilePaused) {
    for (auto* h : handlers) {
        h->passButton.picture = std::make_shared<const platform::Texture>("corner", 4, 4);
        h->passButton.pressedPicture = std::make_shared<const platform::Texture>("corner pressed", 4, 4);
    }
    auto drawn = [&] {
        step();
        std::vector<std::string> names;
        for (const platform::DrawCommand& command : gui.drawList().commands())
            if (command.kind == platform::DrawKind::Image && command.texture) names.push_back(command.texture->name());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(drawn(), Names{"corner"});
    const platform::Rect rect = taker().passButton.rect;
    input.pressTouch(1, {rect.center().x, static_cast<float>(screenHeight) - rect.center().y});
    EXPECT_EQ(drawn(), Names{"corner pressed"});
    game::PauseController::isPaused = true;
    EXPECT_EQ(drawn(), Names{});
}

// While the half's time is up the players only stand.
TEST_F(HumanCornerTest, NoControlsLeavesEveryoneStanding) {
    game::PlayerControls::noControls = true;
    const Vec3 at = handlers[1]->transform().position() + Vec3{3, 0, 3};
    handlers[1]->transform().setPosition(at);
    tap(taker().passButton.rect);
    step(2 * framesPerSecond);
    EXPECT_FALSE(taker().kickStarted);
    EXPECT_TRUE(match().humanCorner);
    expectNear(handlers[1]->transform().position(), at);
}

// The computer kicks at once to one support player chosen when the kick starts: the taker
// faces him then and again at the strike, 0.95 s later, looking at the ball in between; play
// stays as it was.
TEST_F(ComputerCornerTest, KickedAtOnceToAReceiverChosenOnce) {
    step();
    ASSERT_TRUE(taker().kickStarted);
    const Vec3 facingAtTheStart = takerNode().forward();
    const float started = now();
    bool lookedAtTheBall = false;
    while (match().computerCorner && now() - started < 2) {
        step();
        if (match().computerCorner)
            lookedAtTheBall = lookedAtTheBall || Vec3::distance(takerNode().forward(),
                                                                (ball.transform().position() - takerNode().position()).normalized()) < 1e-3f;
    }
    EXPECT_TRUE(lookedAtTheBall);
    EXPECT_NEAR(now() - started, game::CornerKick::strikeDelay, 2 * frame);
    EXPECT_FALSE(match().playIsLive);
    expectNear(takerNode().forward(), facingAtTheStart, 1e-3f);
    bool atAReceiver = false;
    for (std::size_t i = 1; i <= 3; ++i) {
        const Vec3 to = (handlers[i]->transform().position() - takerNode().position()).normalized();
        atAReceiver = atAReceiver || Vec3::distance(to, facingAtTheStart) < 1e-3f;
    }
    EXPECT_TRUE(atAReceiver);
    const Vec3 kick = body.velocity();
    EXPECT_NEAR(kick.magnitude(), game::CornerKick::kickImpulse / ballMass, 1e-3f);
    EXPECT_NEAR(std::atan2(kick.y, std::hypot(kick.x, kick.z)) * 180 / 3.14159265f, 20, 0.5f);
    step();
    for (auto* h : handlers) EXPECT_TRUE(handedBack(*h));
}
