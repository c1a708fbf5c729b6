#include "SetPieceFixture.h"
#include "setpieces/ComputerThrowIn.h"
#include "setpieces/HumanThrowIn.h"

#include <cmath>

using platform::Vec3;

namespace {

// A side of five ready to hand over for a throw-in from `spot`, the ball rolling on beyond the
// touch line, last touched by a computer player, and the two walls, hidden to see them shown.
template <class H>
class ThrowInFixture : public SetPieceFixture<H> {
protected:

    void prepare(const char* tag, Vec3 spot) {
        this->addSide(tag, 5, {spot.x - 10, 0, 0});
        for (H* h : this->handlers) {
            h->hand = h->gameObject().transform().findDeep("Hand");
            h->touchLineWalls = {&wall1, &wall2};
        }
        wall1.setActive(false);
        wall2.setActive(false);
        this->ball.transform().setPosition({spot.x + 1, 0.16f, spot.z * 1.05f});
        this->matchBall.lastOwnerTag = game::SceneTags::computerDefender;
        this->match().setPieceSpot = spot;
    }

    platform::GameObject& wall1 = this->engine.createObject("Wall");
    platform::GameObject& wall2 = this->engine.createObject("Wall");
};

class HumanThrowInTest : public ThrowInFixture<game::HumanThrowIn> {
protected:
    void SetUp() override {
        prepare(game::SceneTags::humanPlayer, {20, 0, -37.5f});
        for (auto* h : handlers) {
            h->turnLimitsOnPositiveZLine = {120, 230};
            h->turnLimitsOnNegativeZLine = {310, 60};
        }
        match().humanThrowIn = true;
        handOver();
        step();
    }
    platform::Transform& hand() { return *taker().hand; }
};

class ComputerThrowInTest : public ThrowInFixture<game::ComputerThrowIn> {
protected:
    void SetUp() override {
        prepare(game::SceneTags::computerMidfielder, {-30, 0, 37.5f});
        match().computerThrowIn = true;
        handOver();
    }
};

}  // namespace

// The thrower takes the ball in its hand on the spot, looking at the middle of the pitch,
// without changing who touched it last; its team-mates stand in toward the middle.
TEST_F(HumanThrowInTest, TheThrowerHoldsTheBallOnTheSpotFacingThePitch) {
    EXPECT_EQ(matchBall.ownerPlayer, &hand());
    EXPECT_EQ(matchBall.lastOwnerTag, game::SceneTags::computerDefender);
    expectNear(takerNode().position(), {20, 0, -37.5f});
    expectNear(takerNode().forward(), (Vec3::zero() - takerNode().position()).normalized());
    EXPECT_TRUE(clipsOf(taker().gameObject()).isPlaying(game::OutfieldClipNames::throwIn));
    expectNear(handlers[1]->transform().position(), {20, 0, -27.5f});
    expectNear(handlers[2]->transform().position(), {28, 0, -29.5f});
    expectNear(handlers[3]->transform().position(), {12, 0, -29.5f});
}

// Nobody presses the button: the throw starts on the first frame after five seconds of holding
// and the ball leaves 0.56 s later, once; the walls are up and everyone is back in normal play
// on the next frame.
TEST_F(HumanThrowInTest, AThrowerLeftAloneThrowsAfterFiveSeconds) {
    const float held = now() - frame;
    while (!taker().throwStarted && now() - held < 10) step();
    EXPECT_NEAR(now() - held, game::HumanThrowIn::automaticThrowAfter, 2 * frame);
    const float started = now();
    while (match().humanThrowIn && now() - started < 2) step();
    EXPECT_NEAR(now() - started, game::ThrowIn::throwDelay, 2 * frame);
    EXPECT_FALSE(match().computerThrowIn);
    EXPECT_EQ(matchBall.ownerPlayer, nullptr);
    expectNear(body.velocity(), takerNode().forward() * game::ThrowIn::throwSpeed);
    step();
    for (auto* h : handlers) EXPECT_TRUE(handedBack(*h));
    EXPECT_TRUE(wall1.activeSelf() && wall2.activeSelf());
}

TEST_F(HumanThrowInTest, TheButtonThrowsOnceOnItsRelease) {
    tap(taker().passButton.rect);
    EXPECT_TRUE(taker().throwStarted);
    step(framesPerSecond / 4);
    tap(taker().passButton.rect);
    while (match().humanThrowIn) step();
    const Vec3 thrown = body.velocity();
    EXPECT_NEAR(thrown.magnitude(), game::ThrowIn::throwSpeed, 1e-3f);
    step(framesPerSecond);
    expectNear(body.velocity(), thrown);
}

// The joystick turns the thrower at 40 degrees a second whatever the frame rate, and on the
// -z line no further than 50 degrees left or 60 right of facing +z: always into the pitch.
TEST_F(HumanThrowInTest, TheJoystickTurnsTheThrowerWithinItsLimits) {
    struct Case {
        float deflection;
        int rate;
        float seconds;
        float heading;
    };
    const Case cases[] = {{0.5f, 20, 0.5f, 20}, {0.5f, 60, 0.5f, 20}, {0.5f, 144, 0.5f, 20},
                          {-0.5f, 60, 0.5f, -20}, {0.5f, 60, 3, 60}, {-0.5f, 60, 3, -50},
                          {0.15f, 60, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.deflection << " at " << c.rate << " fps for " << c.seconds << " s");
        takerNode().setEulerAngles({0, 0, 0});
        // Short of the automatic throw.
        taker().heldFor = 0;
        joystick.setDeflectionOverride({c.deflection, 0});
        for (int i = 0; i < static_cast<int>(std::lround(c.seconds * static_cast<float>(c.rate))); ++i)
            engine.step(1.0f / static_cast<float>(c.rate));
        joystick.setDeflectionOverride({});
        float heading = takerNode().eulerAngles().y;
        if (heading > 180) heading -= 360;
        // A turn stops on the first frame past its limit.
        EXPECT_NEAR(heading, c.heading, 1.0f);
        EXPECT_GT(takerNode().forward().z, 0);
    }
}

// While the half's time is up nobody moves and nothing is thrown.
TEST_F(HumanThrowInTest, NoControlsLeavesEveryoneStanding) {
    game::PlayerControls::noControls = true;
    step(7 * framesPerSecond);
    EXPECT_FALSE(taker().throwStarted);
    EXPECT_TRUE(match().humanThrowIn);
}

// The computer throws at once: the ball leaves 0.56 s after the handler's first frame at 15,
// toward the place of one of its support players.
TEST_F(ComputerThrowInTest, ThrownAtOnceToASupportPlayer) {
    const float first = now();
    step();
    EXPECT_EQ(matchBall.ownerPlayer, taker().hand);
    expectNear(takerNode().position(), {-30, 0, 37.5f});
    while (match().computerThrowIn && now() - first < 2) step();
    EXPECT_NEAR(now() - first - frame, game::ThrowIn::throwDelay, 1.5f * frame);
    const Vec3 thrown = body.velocity();
    EXPECT_NEAR(thrown.magnitude(), game::ThrowIn::throwSpeed, 1e-3f);
    bool atASupportPlayer = false;
    for (std::size_t i = 1; i <= 3; ++i) {
        const Vec3 to = (handlers[i]->transform().position() - takerNode().position()).normalized();
        atASupportPlayer = atASupportPlayer || Vec3::distance(to, thrown.normalized()) < 1e-3f;
    }
    EXPECT_TRUE(atASupportPlayer);
    EXPECT_EQ(matchBall.lastOwnerTag, game::SceneTags::computerDefender);
    step();
    for (auto* h : handlers) EXPECT_TRUE(handedBack(*h));
}
