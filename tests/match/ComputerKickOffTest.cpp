#include "ai_team/AiTeamFixture.h"

#include "match/ClipNames.h"
#include "match/KickOffPlacement.h"
#include "match/ComputerKickOff.h"
#include "match/HumanKickOff.h"

using game::ComputerKickOff;
using game::HumanKickOff;
using platform::Vec3;

// The centre of the pitch with play stopped: the ball on the spot, the computer's kick-off
// striker in his place in the computer's half, and a team-mate far ahead of him to pass to.
class ComputerKickOffTest : public AiTeamFixture {
protected:
    static constexpr Vec3 strikersPlace{9, 0, 2};
    static constexpr Vec3 kickOffSpot{0.6f, 0, 0};
    static constexpr Vec3 matesPlace{-12, 0, 8};

    ComputerKickOffTest() {
        HumanKickOff::resetToStartOfRun();
        putBall(0, 0);
        match().playIsLive = false;
        match().periodIsRunning = false;
    }
    ~ComputerKickOffTest() override { HumanKickOff::resetToStartOfRun(); }

    // The striker as the match scene makes him, then the scene's start.
    ComputerKickOff& startWithStriker() {
        ComputerKickOff& kickOff = game::placeComputerKickOff(striker.gameObject(), kickOffSpot);
        step();
        return kickOff;
    }

    bool strikerOnTheSpot() const {
        return Vec3::distance(striker.transform().position(), kickOffSpot) < ComputerKickOff::arrivalDistance;
    }

    // The ball is on its way to the team-mate, flat along the line from the striker.
    void expectPassToTheMate() const {
        const Vec3 line = flat(matesPlace - striker.transform().position()).normalized();
        expectNear(ballVelocity(), line * speedOf(game::ComputerStriker::firstPassSpeed), 1e-3f);
    }

    game::ComputerStriker& striker = addStriker(strikersPlace);
    platform::GameObject& mate = addMate(matesPlace);
};

TEST_F(ComputerKickOffTest, TheStrikerPassesASecondAfterReachingTheSpotAndPlayIsLive) {
    HumanKickOff::humanKicksOff = false;
    startWithStriker();
    step();
    EXPECT_EQ(striker.homePosition, kickOffSpot) << "his home is the kick-off spot";

    ASSERT_TRUE(stepUntil([&] { return strikerOnTheSpot(); }, 6.0f));
    // The arrival is seen at the next physics step, one frame or so later.
    runFor(ComputerKickOff::kickOffDelay - 0.05f);
    EXPECT_FALSE(match().playIsLive);
    EXPECT_FALSE(playing(striker.gameObject(), game::OutfieldClipNames::pass));
    runFor(0.1f);
    EXPECT_TRUE(match().playIsLive);
    EXPECT_TRUE(match().periodIsRunning);
    EXPECT_TRUE(playing(striker.gameObject(), game::OutfieldClipNames::pass));
    ASSERT_TRUE(stepUntil([&] { return ballVelocity() != Vec3{}; }, game::ComputerStriker::kickDelay + 0.05f));
    expectPassToTheMate();
}

TEST_F(ComputerKickOffTest, TheComputerKicksOffOnlyOncePerScene) {
    HumanKickOff::humanKicksOff = false;
    startWithStriker();
    ASSERT_TRUE(stepUntil([&] { return match().playIsLive; }, 8.0f));

    // The human scores: play stops and the ball is back on the spot, where the striker waits.
    runFor(1.0f);
    match().playIsLive = false;
    putBall(0, 0);
    striker.transform().setPosition(kickOffSpot);
    runFor(3.0f);
    EXPECT_FALSE(match().playIsLive) << "the goal trigger's restart is what makes play live again";
}

TEST_F(ComputerKickOffTest, WhileTheHumanHasTheKickOffTheStrikerStaysHome) {
    startWithStriker();
    striker.transform().setPosition(kickOffSpot);
    runFor(4.0f);
    EXPECT_EQ(striker.homePosition, strikersPlace);
    EXPECT_LE(flatDistance(striker.transform().position(), strikersPlace), game::ComputerStriker::chaseArrival);
    EXPECT_FALSE(match().playIsLive);

    // The human scores in a half he kicked off: now the striker's arrival kicks off once.
    HumanKickOff::humanKicksOff = false;
    ASSERT_TRUE(stepUntil([&] { return match().playIsLive; }, 8.0f));
    EXPECT_TRUE(strikerOnTheSpot());
}

TEST_F(ComputerKickOffTest, WithoutAStrikerPlayStillGoesLive) {
    HumanKickOff::humanKicksOff = false;
    platform::GameObject& stranger = engine.createObject("Stranger");
    stranger.transform().setPosition(kickOffSpot);
    LogCapture log{platform::LogLevel::Warning};
    game::placeComputerKickOff(stranger, kickOffSpot);
    step();
    EXPECT_TRUE(log.said("no striker"));
    runFor(ComputerKickOff::kickOffDelay + 0.05f);
    EXPECT_TRUE(match().playIsLive);
    EXPECT_TRUE(match().periodIsRunning);
    EXPECT_EQ(ballVelocity(), Vec3{});
}
