#include "HumanTeamFixture.h"

#include "human_team/SprintBarPlayer.h"
#include "platform/gui/DrawList.h"
#include "platform/render/Texture.h"

#include <cmath>

using game::SprintBarPlayer;
using platform::Vec3;

// The sprint bar's player on the fixture's pitch, with a bar of its own that starts full
// (the z scale that empties with the stamina) and the sign, which starts shown so that the
// player is seen to hide it.
class SprintBarPlayerTest : public HumanTeamFixture {
protected:
    static constexpr float fullBar = SprintBarPlayer::sprintSeconds * SprintBarPlayer::sprintBarShrinkPerSecond;

    SprintBarPlayer& addSprinter(Vec3 position) {
        SprintBarPlayer& player = addPlayer<SprintBarPlayer>(position);
        platform::GameObject& bar = engine.createObject("SprintBar");
        bar.transform().setLocalScale({1, 1, fullBar});
        player.sprintBar = &bar.transform();
        player.sprintWithBallPicture = &sign;
        player.transform().setEulerAngles({0, 90, 0});
        return player;
    }

    static std::shared_ptr<const platform::Texture> picture(const char* name) {
        return std::make_shared<const platform::Texture>(name, 4, 4);
    }

    static void dress(SprintBarPlayer& player) {
        player.sprintButton = picture("sprint");
        player.passButton = picture("pass");
        player.shootButton = picture("shoot");
        player.tackleButton = picture("tackle");
        player.shootButtonPressedPicture = picture("shoot pressed");
    }

    std::size_t picturesDrawn() const {
        std::size_t n = 0;
        for (const platform::DrawCommand& command : gui.drawList().commands())
            if (command.kind == platform::DrawKind::Image && command.texture) ++n;
        return n;
    }

    static float barLength(const SprintBarPlayer& player) { return player.sprintBar->localScale().z; }

    // With the ball, running along +x and sprinting from this frame on.
    void sprintWithTheBall(SprintBarPlayer& player) {
        giveBall(player.gameObject());
        deflect({1, 0});
        press(0, player.sprintButtonRect);
    }

    platform::GameObject& sign = engine.createObject("SprintWithBall");
};

namespace {
// Stands for the throw-in and corner handlers of the player's object.
class StandInHandler : public platform::Behaviour {};

float liftDegrees(Vec3 v) { return std::atan2(v.y, std::hypot(v.x, v.z)) * 180.0f / 3.1415927f; }
}  // namespace

TEST_F(SprintBarPlayerTest, AShotFromTheButtonIs2500HoweverLongItWasHeldAndRisesOnlyByItsAngle) {
    for (const int heldFrames : {1, 60, 240}) {
        SCOPED_TRACE(heldFrames);
        resetRun();
        SprintBarPlayer& shooter = addSprinter({0, 0, 0});
        startScene();
        giveBall(shooter.gameObject());
        press(0, shooter.shootButtonRect);
        step(heldFrames);
        input.releaseTouch(0);
        step();
        EXPECT_FLOAT_EQ(shooter.progress, 1.0f);
        EXPECT_TRUE(clipsOf(shooter.gameObject()).isPlaying(game::OutfieldClipNames::shot));
        stepUntilBallIsFree();

        const Vec3 v = ballVelocity();
        EXPECT_NEAR(v.magnitude() * ballMass, SprintBarPlayer::fixedShotPower, 0.05f);
        EXPECT_NEAR(liftDegrees(v), 15.0f, 1e-3f) << "no upward kick on top of the shot's angle";
        EXPECT_GT(v.x, 0.0f) << "along the shooter's facing";
        EXPECT_TRUE(matchBall.isKicked);
        removeFromPitch(shooter.gameObject());
        step();
    }
}

// Two shots on their way: the first kicks and sets the lift back to 0, so the second, a frame
// later, pushes with nothing.
TEST_F(SprintBarPlayerTest, AFurtherShotAfterTheFirstHasKickedPushesWithNothing) {
    SprintBarPlayer& shooter = addSprinter({0, 0, 0});
    startScene();
    giveBall(shooter.gameObject());
    shooter.progress = 1;
    shooter.startSequence(shooter.shotSequence());
    step();
    shooter.startSequence(shooter.shotSequence());
    step(30);

    EXPECT_FALSE(matchBall.ownerPlayer);
    EXPECT_NEAR(ballVelocity().magnitude() * ballMass, SprintBarPlayer::fixedShotPower, 0.05f);
    EXPECT_FLOAT_EQ(shooter.progress, 0.0f);
}

// Pausing stops the game clock; the buttons still take the fingers, but none is drawn, and the
// shot released meanwhile leaves when play resumes.
TEST_F(SprintBarPlayerTest, WhilePausedTheButtonsReactButAreNotDrawn) {
    SprintBarPlayer& shooter = addSprinter({0, 0, 0});
    dress(shooter);
    startScene();
    giveBall(shooter.gameObject());
    step();
    ASSERT_EQ(picturesDrawn(), 3u) << "sprint, pass and shoot in open play";

    game::PauseController::isPaused = true;
    engine.clock().setTimeScale(0);
    press(0, shooter.shootButtonRect);
    step();
    EXPECT_TRUE(shooter.shootButtonPressed);
    EXPECT_EQ(picturesDrawn(), 0u);
    input.releaseTouch(0);
    step(30);
    EXPECT_FLOAT_EQ(shooter.progress, 1.0f) << "the release started the shot";
    EXPECT_TRUE(holds(shooter)) << "its wait does not run while the clock stands";
    EXPECT_EQ(picturesDrawn(), 0u);

    game::PauseController::isPaused = false;
    engine.clock().setTimeScale(1);
    stepUntilBallIsFree();
    EXPECT_NEAR(ballVelocity().magnitude() * ballMass, SprintBarPlayer::fixedShotPower, 0.05f);
}

TEST_F(SprintBarPlayerTest, SprintingWithTheBallRunsTheBarDownAndShowsTheSignUntilTheBallIsLost) {
    SprintBarPlayer& player = addSprinter({-40, 0, 0});
    platform::GameObject& opponent = addOpponent({30, 0, 0});
    startScene();
    EXPECT_FALSE(sign.activeSelf()) << "hidden when the scene starts the player";
    sprintWithTheBall(player);
    step(240);

    EXPECT_NEAR(barLength(player), fullBar - 0.06f, 1e-4f) << "0.015 a second for 4 seconds";
    EXPECT_TRUE(sign.activeSelf());

    // Still the controlled player, the only one of his side, but the ball is the other side's.
    giveBall(opponent);
    step();
    EXPECT_FALSE(sign.activeSelf()) << "in the frame the ball is lost";
    EXPECT_TRUE(player.isControlled());
    const float kept = barLength(player);
    input.releaseTouch(0);
    step(60);
    EXPECT_FLOAT_EQ(barLength(player), kept) << "only a sprint runs the bar down";
}

TEST_F(SprintBarPlayerTest, TheBarEmptiesWithTheStaminaAndNoFurther) {
    SprintBarPlayer& player = addSprinter({-55, 0, 0});
    startScene();
    sprintWithTheBall(player);
    // Frames that do not divide the stamina: the last one takes more than is left.
    for (int i = 0; i < 160; ++i) engine.step(0.07f);

    EXPECT_LE(player.sprintStamina, 0.0f);
    EXPECT_EQ(player.moveSpeed, SprintBarPlayer::walkSpeed);
    EXPECT_GE(barLength(player), 0.0f) << "a bar never turns inside out";
    EXPECT_LT(barLength(player), 1e-4f);
    EXPECT_FALSE(sign.activeSelf()) << "no stamina, no sprint";
}

// Nobody sprints while the half is over or a set piece is taken, so the sign goes with the
// controls; the clock's flag stops this kind of player like any other.
TEST_F(SprintBarPlayerTest, TheSignGoesWhenTheControlsGoOffOrASetPieceTakesOver) {
    struct Case {
        const char* name;
        bool* noControls;
        bool game::GameManager::*setPiece;
    };
    const Case cases[] = {
        {"the half is over", &SprintBarPlayer::noControls, nullptr},
        {"a throw-in", nullptr, &game::GameManager::humanThrowIn},
        {"a corner", nullptr, &game::GameManager::computerCorner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRun();
        SprintBarPlayer& player = addSprinter({-40, 0, 0});
        auto& handler = player.gameObject().addComponent<StandInHandler>();
        handler.setEnabled(false);
        player.foulHandler = &handler;
        player.cornerKickHandler = &handler;
        startScene();
        sprintWithTheBall(player);
        step(30);
        ASSERT_TRUE(sign.activeSelf());

        if (c.noControls) *c.noControls = true;
        if (c.setPiece) match().*c.setPiece = true;
        const Vec3 at = player.transform().position();
        step(30);
        EXPECT_FALSE(sign.activeSelf());
        if (c.noControls) {
            EXPECT_EQ(player.transform().position(), at) << "it only idles";
            EXPECT_TRUE(clipsOf(player.gameObject()).isPlaying(game::OutfieldClipNames::idle));
        } else {
            EXPECT_FALSE(player.enabled());
            EXPECT_TRUE(handler.enabled());
        }
        input.releaseTouch(0);
        removeFromPitch(player.gameObject());
        step();
    }
}

// Whoever kicks off, the controlled player walks home before play is live; the meter's player
// does so only before its own side's kick-off.
TEST_F(SprintBarPlayerTest, BeforeEveryKickOffTheControlledPlayerWalksHome) {
    for (const bool ourTurn : {true, false}) {
        SCOPED_TRACE(ourTurn ? "the human's kick-off" : "the computer's kick-off");
        resetRun();
        SprintBarPlayer& player = addSprinter({-10, 0, 0});
        startScene();
        player.initialPosition = {-20, 0, 0};
        putBall({0, 0, 0});
        match().playIsLive = false;
        game::HumanKickOff::humanKicksOff = ourTurn;
        step(60);

        EXPECT_NEAR(-10.0f - player.transform().position().x, 3.25f, 1e-3f);
        EXPECT_TRUE(player.isMoving);
        removeFromPitch(player.gameObject());
        step();
    }
}
