#include "HumanTeamFixture.h"
#include "human_team/TestKicker.h"

#include <cmath>
#include <vector>

using game::TestKicker;
using platform::Key;
using platform::Vec3;

namespace {

class TestKickerTest : public HumanTeamFixture {
protected:
    // Facing +x, a little to the left of the ball.
    TestKicker& addKicker() {
        platform::GameObject& object = engine.createObject("Kicker");
        object.transform().setEulerAngles({0, 90, 0});
        engine.createObject("Model", &object.transform())
            .addComponent<platform::ClipPlayer>()
            .addClip(game::OutfieldClipNames::shot,
                     std::make_shared<platform::AnimationClip>(0.6f, platform::WrapMode::Once));
        return object.addComponent<TestKicker>();
    }

    // The frames (counted from 1) in which the ball was set free, and the impulse it got in each.
    struct Kick {
        int frame;
        Vec3 impulse;
    };
    std::vector<Kick> kicks;
    int frameNumber = 0;

    void stepWatchingKicks(int frames) {
        for (int i = 0; i < frames; ++i) {
            const float freedBefore = matchBall.lastTime;
            const Vec3 velocityBefore = ballVelocity();
            step();
            ++frameNumber;
            if (matchBall.lastTime != freedBefore)
                kicks.push_back({frameNumber, (ballVelocity() - velocityBefore) * ballMass});
        }
    }
};

float liftDegrees(Vec3 v) { return std::atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z)) * 180.0f / 3.14159265f; }

}  // namespace

// Half a second of K at 60 frames a second: 30 shots, the first frame's included, each
// kicking 18 frames (0.3 s) after it began. While K is held a newer shot is always winding
// up, so each kick has the lift 0.3: 1500 along the kicker's facing, 4.5 degrees up. The
// shots still under way when K lets go find the lift spent and push with nothing.
TEST_F(TestKickerTest, HoldingKStartsAShotEveryFrameAndEachKicksThreeTenthsOfASecondLater) {
    TestKicker& kicker = addKicker();
    step();
    const int soundsBefore = timesPlayed("kick");
    input.setKey(Key::K, true);
    stepWatchingKicks(30);
    input.setKey(Key::K, false);
    stepWatchingKicks(40);

    EXPECT_EQ(timesPlayed("kick") - soundsBefore, 30) << "one shot, and one kick sound, per frame of K";
    ASSERT_EQ(kicks.size(), 30u);
    for (std::size_t k = 0; k < kicks.size(); ++k) {
        SCOPED_TRACE("kick " + std::to_string(k + 1));
        EXPECT_EQ(kicks[k].frame, static_cast<int>(k) + 1 + 18);
        if (kicks[k].frame <= 30) {
            EXPECT_NEAR(kicks[k].impulse.magnitude(), 1500.0f, 0.05f);
            EXPECT_NEAR(liftDegrees(kicks[k].impulse), 4.5f, 0.01f);
            EXPECT_GT(kicks[k].impulse.x, 0) << "along the kicker's facing";
        } else {
            EXPECT_NEAR(kicks[k].impulse.magnitude(), 0.0f, 1e-3f);
        }
    }
    EXPECT_TRUE(matchBall.isKicked);
    EXPECT_FLOAT_EQ(kicker.progress, 0.0f);
}

TEST_F(TestKickerTest, AShotPlaysTheShotClipAndKicksTheBallOutOfAPlayersFeet) {
    TestKicker& kicker = addKicker();
    platform::GameObject& holder = addStatue({20, 0, 0});
    step();
    giveBall(holder);
    input.setKey(Key::K, true);
    step();
    input.setKey(Key::K, false);
    EXPECT_TRUE(clipsOf(kicker.gameObject()).isPlaying(game::OutfieldClipNames::shot));
    EXPECT_FLOAT_EQ(kicker.progress, 0.3f);
    step(17);
    EXPECT_EQ(matchBall.ownerPlayer, &holder.transform()) << "the foot has not met the ball yet";
    step();
    EXPECT_EQ(matchBall.ownerPlayer, nullptr);
    EXPECT_NEAR(ballVelocity().magnitude() * ballMass, 1500.0f, 0.05f);
}

TEST_F(TestKickerTest, WithoutABallTheShotOnlyWindsUpAndSaysWhy) {
    engine.destroy(ball);
    LogCapture log(platform::LogLevel::Error);
    TestKicker& kicker = addKicker();
    step();
    EXPECT_TRUE(log.said("no ball"));
    input.setKey(Key::K, true);
    step(20);
    EXPECT_TRUE(clipsOf(kicker.gameObject()).isPlaying(game::OutfieldClipNames::shot));
}
