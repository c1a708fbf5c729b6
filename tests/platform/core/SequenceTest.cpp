/*
 * Checks how coroutines started on a behaviour advance: up to their first wait inside
 * startSequence, then onward during the engine's steps as each wait comes due. The Kicker logs an
 * entry around its waits, and the tests read that log after a counted number of 0.1 s steps. They
 * also separate what ends a sequence early from what leaves it running.
 */
#include "CoreFixture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
constexpr float frame = 0.1f;

struct Kicker : Behaviour {
    std::vector<std::string> log;
    // name is taken by value because the coroutine lives on after the call that made it; a
    // reference could dangle after the first wait.
    Sequence pass(std::string name, float wait) {
        log.push_back(name + ":begin");
        co_await waitSeconds(wait);
        log.push_back(name + ":kick");
        co_await nextFrame();
        log.push_back(name + ":end");
    }
    // Never finishes by itself, so something else has to end it, and frames must stay valid until
    // then.
    Sequence counter(int* frames) {
        for (;;) {
            ++*frames;
            co_await nextFrame();
        }
    }
};
}  // namespace

class SequenceTest : public ::testing::Test {
protected:
    // The order of these members matters, as each initializer below uses the one before it.
    Engine engine;
    GameObject& object = engine.createObject("player");
    Kicker& kicker = object.addComponent<Kicker>();
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.step(frame);
    }
};

TEST_F(SequenceTest, RunsToItsFirstWaitAtOnceThenResumesWhenDue) {
    engine.step(frame);
    kicker.startSequence(kicker.pass("a", 0.3f));
    EXPECT_EQ(kicker.log, (std::vector<std::string>{"a:begin"}));
    steps(2);  // 0.2 s of the 0.3 s wait
    EXPECT_EQ(kicker.log.size(), 1u);
    steps(1);
    EXPECT_EQ(kicker.log.back(), "a:kick");
    steps(1);
    EXPECT_EQ(kicker.log.back(), "a:end");
    EXPECT_EQ(engine.sequences().size(), 0u);
}

TEST_F(SequenceTest, ZeroWaitStillWaitsOneFrame) {
    engine.step(frame);
    kicker.startSequence(kicker.pass("a", 0));
    // A wait of 0 is already due, but is not looked at before the next step.
    EXPECT_EQ(kicker.log.size(), 1u);
    steps(1);
    EXPECT_EQ(kicker.log.back(), "a:kick");
}

TEST_F(SequenceTest, ManyRunAtOncePerBehaviour) {
    engine.step(frame);
    kicker.startSequence(kicker.pass("short", 0.1f));
    kicker.startSequence(kicker.pass("long", 0.5f));
    EXPECT_EQ(engine.sequences().runningCount(kicker), 2);
    steps(1);
    EXPECT_EQ(kicker.log.back(), "short:kick");
    // Now 0.6 s in: the long kick came at 0.5 s and its end one frame later.
    steps(5);
    EXPECT_EQ(kicker.log.back(), "long:end");
    EXPECT_EQ(engine.sequences().runningCount(kicker), 0);
}

TEST_F(SequenceTest, DisablingTheBehaviourDoesNotStopThem) {
    engine.step(frame);
    kicker.startSequence(kicker.pass("a", 0.2f));
    kicker.setEnabled(false);
    // The kick comes in the second step and the end in the third.
    steps(3);
    EXPECT_EQ(kicker.log.back(), "a:end");
}

TEST_F(SequenceTest, HidingOrDestroyingTheObjectEndsThem) {
    int frames = 0;
    engine.step(frame);
    kicker.startSequence(kicker.counter(&frames));
    steps(2);
    // One count at the start, then one for each of the two steps.
    EXPECT_EQ(frames, 3);
    object.setActive(false);
    steps(2);
    EXPECT_EQ(frames, 3);
    object.setActive(true);
    kicker.startSequence(kicker.counter(&frames));
    steps(1);
    // Showing the object again does not revive the old counter: 3, plus one at the new start and
    // one for the step, is 5. With both running it would be 6.
    EXPECT_EQ(frames, 5);
    engine.destroy(object);
    steps(2);
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(engine.sequences().size(), 0u);
}

TEST_F(SequenceTest, StopAllSequencesEndsOnlyThatBehavioursOnes) {
    auto& other = engine.createObject("other").addComponent<Kicker>();
    engine.step(frame);
    kicker.startSequence(kicker.pass("mine", 0.2f));
    other.startSequence(other.pass("theirs", 0.2f));
    kicker.stopAllSequences();
    steps(3);
    EXPECT_EQ(kicker.log.back(), "mine:begin");
    EXPECT_EQ(other.log.back(), "theirs:end");
}

TEST(SequenceOrder, ResumeInTheSequencePhaseAfterUpdate) {
    struct Ordered : Behaviour {
        std::vector<std::string> log;
        void update() override { log.push_back("update"); }
        void lateUpdate() override { log.push_back("late"); }
        Sequence seq() {
            co_await nextFrame();
            log.push_back("sequence");
        }
    };
    Engine engine;
    auto& o = engine.createObject("o").addComponent<Ordered>();
    engine.step(frame);
    o.startSequence(o.seq());
    // Drops what the first step logged, so the list below holds a single frame.
    o.log.clear();
    engine.step(frame);
    EXPECT_EQ(o.log, (std::vector<std::string>{"update", "sequence", "late"}));
}
