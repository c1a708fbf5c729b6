#include "KeeperFixture.h"
#include "setpieces/EagerHumanGoalkeeper.h"
#include "setpieces/HumanGoalKick.h"
#include "setpieces/HumanGoalkeeper.h"

using platform::Vec3;
using Clips = game::GoalkeeperClipNames;

namespace {

constexpr Vec3 home{-52, 0, 0};

// The human's keeper (or its eager variant) on its line facing +x, three seconds into the
// scene so that its first catch is allowed.
template <class K>
class HumanKeeperFixture : public KeeperFixture<K, game::HumanGoalKick> {
protected:
    HumanKeeperFixture() {
        this->placeKeeper(home, 90);
        this->step(3 * this->framesPerSecond);
    }
    bool moved() const { return Vec3::distance(this->keeperPosition(), home) > 1e-4f; }
};

using HumanKeeperTest = HumanKeeperFixture<game::HumanGoalkeeper>;
using EagerKeeperTest = HumanKeeperFixture<game::EagerHumanGoalkeeper>;

}  // namespace

// Its thresholds are its own: low dives from 0.25 to one side, high ones from 0.35, sliding 5
// and 8 a second.
TEST_F(HumanKeeperTest, DivesFurtherAndFasterThanTheComputersKeeper) {
    struct Case {
        Vec3 ball;
        const char* clip;
        float zPerFrame;
    } cases[] = {
        {{-44, 0.2f, 0.26f}, Clips::lowDiveLeft, 5 * frame},
        {{-44, 1.0f, 0.36f}, Clips::highDiveLeft, 8 * frame},
        {{-44, 1.0f, -0.36f}, Clips::highDiveRight, -8 * frame},
        {{-44, 1.0f, 0.3f}, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ball at z " << c.ball.z << ", height " << c.ball.y);
        keeperObject->transform().setPosition(home);
        clips->stop();
        shotAt(c.ball);
        step();
        if (c.clip) {
            EXPECT_TRUE(clips->isPlaying(c.clip));
        }
        EXPECT_NEAR(keeperPosition().z, c.zPerFrame, 1e-5f);
    }
}

// After a dive it catches only within 0.79, and never within two seconds of its last catch.
TEST_F(HumanKeeperTest, CatchesOnlyCloseAndNotTwiceWithinTwoSeconds) {
    shotAt({-51.2f, 0, 0});
    step();
    EXPECT_FALSE(holds());
    shotAt({-51.25f, 0, 0.2f});
    step();
    ASSERT_TRUE(holds());
    ball.ownerPlayer = nullptr;
    shotAt({-51.5f, 0, 0});
    step();
    EXPECT_FALSE(holds());
    step(2 * framesPerSecond - 1);
    EXPECT_FALSE(holds());
    step();
    EXPECT_TRUE(holds());
}

// A loose ball more than 16 across is not run at; the keeper stands unless it comes within 1.
TEST_F(HumanKeeperTest, RunsOnlyAtABallLessThanSixteenAcross) {
    putBall({-45, 0.16f, 16});
    step();
    EXPECT_FALSE(moved());
    putBall({-45, 0.16f, 15.9f});
    step();
    EXPECT_TRUE(moved());
    EXPECT_TRUE(clips->isPlaying(Clips::run));
}

TEST_F(HumanKeeperTest, SmothersOnlyWithinOne) {
    clips->play(Clips::smother);
    putBall({-50.5f, 0.16f, 0});
    step();
    EXPECT_FALSE(holds());
    putBall({-51.1f, 0.16f, 0});
    step();
    EXPECT_TRUE(holds());
}

// The human's corners and the throw-ins, which freeze the computer's keeper, do not stop this one.
TEST_F(HumanKeeperTest, CarriesOnThroughCornersAndThrowIns) {
    for (bool game::GameManager::*flag : {&game::GameManager::humanCorner, &game::GameManager::computerCorner,
                                          &game::GameManager::humanThrowIn, &game::GameManager::computerThrowIn}) {
        keeperObject->transform().setPosition(home);
        match().*flag = true;
        putBall({-45, 0.16f, 0});
        step();
        match().*flag = false;
        EXPECT_TRUE(moved());
    }
}

TEST_F(HumanKeeperTest, DoesNothingInTheChaseWhileThePeriodIsStopped) {
    match().periodIsRunning = false;
    clips->stop();
    putBall({-45, 0.16f, 0});
    step();
    EXPECT_FALSE(moved());
    EXPECT_FALSE(clips->isPlaying());
}

// The eager keeper dives at a ball that nobody shot, where the other runs at it.
TEST_F(EagerKeeperTest, DivesAtAnyBallWithinTen) {
    putBall({-45, 0.2f, -1});
    step();
    EXPECT_TRUE(clips->isPlaying(Clips::lowDiveRight));
    EXPECT_NEAR(keeperPosition().z, -5 * frame, 1e-5f);
}

TEST_F(HumanKeeperTest, RunsAtABallThatNobodyShot) {
    putBall({-45, 0.2f, -1});
    step();
    EXPECT_TRUE(clips->isPlaying(Clips::run));
}

TEST_F(EagerKeeperTest, ChasesWhileThePeriodIsStopped) {
    match().periodIsRunning = false;
    putBall({-41, 0.16f, 0});
    step();
    EXPECT_TRUE(moved());
    EXPECT_TRUE(clips->isPlaying(Clips::run));
}
