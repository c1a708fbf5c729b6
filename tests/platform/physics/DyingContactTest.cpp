// Contact calls still reach an object whose destroy was requested in the same step; what it
// arms there must go with it. Worth running under the sanitizer build.

#include "PhysicsFixture.h"
#include "platform/core/Lingerer.h"

using namespace platform;

namespace {
// Bursts at its first trigger: destroys its own object and arms work right there.
class Burster : public Lingerer {
public:
    using Lingerer::Lingerer;
    void onTriggerEnter(Collider&) override {
        engine().destroy(gameObject());
        leave();
    }
};
}  // namespace

class DyingContactTest : public PhysicsTest {};

TEST_F(DyingContactTest, WorkArmedInTheContactCallThatDestroysTheObjectNeverRuns) {
    float lane = 0;
    for (bool ballBursts : {true, false})
        for (Leftover what : {Leftover::Call, Leftover::RepeatingCall, Leftover::Sequence}) {
            SCOPED_TRACE(std::string(ballBursts ? "the ball" : "the goal") + " bursts, leaving " + nameOf(what));
            int ran = 0;
            lane += 10;  // each case on its own stretch of pitch
            GameObject& goal = triggerBox("Goal", {0, 0.5f, lane}, {2, 2, 2});
            GameObject& b = ball({-3, 0.5f, lane});
            body(b).setUseGravity(false);
            body(b).setVelocity({5, 0, 0});
            (ballBursts ? b : goal).addComponent<Burster>(ran, what, LeftWhen::WhenAsked);
            steps(40);
            const char* burst = ballBursts ? "Ball" : "Goal";
            const char* survivor = ballBursts ? "Goal" : "Ball";
            EXPECT_EQ(engine.find(burst), nullptr);
            engine.destroy(*engine.find(survivor));
            steps(20);
        }
}
