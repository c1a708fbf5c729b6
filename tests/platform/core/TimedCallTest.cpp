#include "CoreFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
constexpr float frame = 0.1f;

struct Restarter : Behaviour {
    int resets = 0, ticks = 0;
    Restarter() {
        registerCall("Reset", [this] { ++resets; });
        registerCall("Tick", [this] { ++ticks; });
    }
};
}  // namespace

class TimedCallTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject& object = engine.createObject("trigger");
    Restarter& r = object.addComponent<Restarter>();
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.step(frame);
    }
};

TEST_F(TimedCallTest, FiresOnceAfterItsDelay) {
    r.invoke("Reset", 1.0f);
    EXPECT_TRUE(r.isInvoking("Reset"));
    steps(9);
    EXPECT_EQ(r.resets, 0);
    steps(1);
    EXPECT_EQ(r.resets, 1);
    EXPECT_FALSE(r.isInvoking("Reset"));
    steps(20);
    EXPECT_EQ(r.resets, 1);
}

TEST_F(TimedCallTest, FiresOnADisabledBehaviour) {
    r.invoke("Reset", 0.3f);
    r.setEnabled(false);
    steps(4);
    EXPECT_EQ(r.resets, 1);
}

TEST_F(TimedCallTest, RepeatsUntilCancelled) {
    r.invokeRepeating("Tick", 0.2f, 0.5f);
    steps(2);
    EXPECT_EQ(r.ticks, 1);
    steps(10);  // at 0.7 and 1.2
    EXPECT_EQ(r.ticks, 3);
    r.cancelInvoke("Tick");
    steps(10);
    EXPECT_EQ(r.ticks, 3);
}

TEST_F(TimedCallTest, DroppedWithItsObject) {
    r.invoke("Reset", 0.2f);
    engine.destroy(object);
    steps(5);
    EXPECT_TRUE(engine.objects().empty());
}

TEST_F(TimedCallTest, UnknownNameIsLoggedAndIgnored) {
    LogCapture log;
    r.invoke("Kickoff", 0.1f);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.said("Kickoff"));
    EXPECT_FALSE(r.isInvoking());
}

// A scene load frees a behaviour whose call was pending; an object of the new scene that
// removes itself as it awakes (a duplicate of a kept manager) must not look into the freed
// behaviour's cancelled call (the sanitizer build catches it).
TEST_F(TimedCallTest, ACallDroppedWithItsSceneIsNotLookedIntoLater) {
    struct RemovesItself : Behaviour {
        void awake() override { engine().destroy(gameObject()); }
    };
    engine.scenes().add("Next", [](Engine& e) { e.createObject("duplicate").addComponent<RemovesItself>(); });
    r.invoke("Reset", 5.0f);
    engine.loadScene("Next");
    steps(2);
    EXPECT_TRUE(engine.objects().empty());
}
