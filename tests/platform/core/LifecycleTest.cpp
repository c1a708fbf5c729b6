/*
 * Drives a bare engine frame by frame and checks when behaviours hear their lifecycle calls, from
 * awake to onDestroy. Recorders append the calls they hear to a journal shared by the whole test,
 * which then compares the full list or counts entries after a step. Scene loads and destroys are
 * only requested by a call and carried out at the end of a step, so most expectations stand after
 * the step that settles them. The remaining tests look at lookup by name and tag, at hidden
 * parents and at objects that stay across scene loads.
 */
#include "CoreFixture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// About 0.0167 s. The expectations here depend on how many steps have run and not on the time that
// has passed.
constexpr float frame = 1.0f / 60.0f;

// A behaviour that sees whether its neighbour has awoken when it starts.
class NeighbourCheck : public Behaviour {
public:
    // Set by the test after the component is added and before its start; while it is null the
    // check reads false.
    Recorder* neighbour = nullptr;
    // False until start has run, so a start that never came fails the test as well.
    bool neighbourAwokeFirst = false;
    void start() override { neighbourAwokeFirst = neighbour && neighbour->awoken(); }
};
}  // namespace

// Gives each test a new engine and an empty journal. Members are destroyed in reverse order of
// declaration, so the journal has to stay above the engine.
class LifecycleTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the engine, whose teardown still writes to it
    Engine engine;
};

TEST_F(LifecycleTest, EveryAwakeRunsBeforeAnyStartAndStartPrecedesTheFirstUpdate) {
    // Registering runs nothing. The builder is kept under its name until a load of it takes
    // effect, and captures the fixture to reach the journal.
    engine.scenes().add("Pitch", [this](Engine& e) {
        e.createObject("a").addComponent<Recorder>(journal, "a");
        e.createObject("b").addComponent<Recorder>(journal, "b");
    });
    engine.loadScene("Pitch");
    EXPECT_TRUE(engine.objects().empty());
    engine.step(frame);  // the load takes effect at the end of this frame: built and awoken
    // One object gets awake and onEnable as a pair before the next object gets its own, in
    // creation order. No start is listed, because the scene was built after this frame's starts
    // were over.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.onEnable", "b.awake", "b.onEnable"}));
    engine.step(frame);
    // From start on, the order goes by phase and not by object: both starts, both updates, then
    // both lateUpdates.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.onEnable", "b.awake", "b.onEnable", "a.start",
                                                 "b.start", "a.update", "b.update", "a.lateUpdate",
                                                 "b.lateUpdate"}));
    EXPECT_EQ(countOf(journal, "a.start"), 1);
    engine.step(frame);
    EXPECT_EQ(countOf(journal, "a.start"), 1);
    // The object was built at the end of the first step, so only the second and third steps
    // updated it.
    EXPECT_EQ(countOf(journal, "a.update"), 2);
}

TEST_F(LifecycleTest, DisabledAtLoadStartsOnlyWhenFirstEnabled) {
    auto& r = engine.createObject("keeper").addComponent<Recorder>(journal);
    // Disabled before the first step, so the behaviour awakes but hears no onEnable; the count of
    // 1 after setEnabled(true) shows that none came earlier.
    r.setEnabled(false);
    engine.step(frame);
    engine.step(frame);
    EXPECT_EQ(countOf(journal, "awake"), 1);
    EXPECT_EQ(countOf(journal, "start"), 0);
    EXPECT_EQ(countOf(journal, "update"), 0);
    r.setEnabled(true);
    // The start that was held back is made up for here, and the first update follows in the same
    // frame.
    engine.step(frame);
    EXPECT_EQ(countOf(journal, "onEnable"), 1);
    EXPECT_EQ(countOf(journal, "start"), 1);
    EXPECT_EQ(countOf(journal, "update"), 1);
    r.setEnabled(false);
    engine.step(frame);
    EXPECT_EQ(countOf(journal, "update"), 1);
    EXPECT_EQ(countOf(journal, "onDisable"), 1);
}

TEST_F(LifecycleTest, HiddenObjectAwakesWhenShown) {
    GameObject& o = engine.createObject("panel");
    // Hidden before the component is added, which holds back even awake. A disabled behaviour on a
    // visible object does awake, as the test above shows.
    o.setActive(false);
    o.addComponent<Recorder>(journal);
    engine.step(frame);
    EXPECT_TRUE(journal.empty());
    o.setActive(true);
    // awake runs inside setActive, with no step in between, while start still waits for the next
    // frame.
    EXPECT_EQ(journal.front(), "awake");
    engine.step(frame);
    EXPECT_EQ(countOf(journal, "start"), 1);
}

TEST_F(LifecycleTest, HidingAParentStopsItsChildrensUpdates) {
    GameObject& parent = engine.createObject("team");
    engine.createObject("player", &parent.transform()).addComponent<Recorder>(journal);
    engine.step(frame);
    // Only the parent is switched off. The player goes inactive through it, hears onDisable, and
    // drops out of find.
    parent.setActive(false);
    engine.step(frame);
    EXPECT_EQ(countOf(journal, "update"), 1);
    EXPECT_EQ(countOf(journal, "onDisable"), 1);
    EXPECT_EQ(engine.find("player"), nullptr);
}

TEST_F(LifecycleTest, StartSeesNeighboursAwoken) {
    engine.scenes().add("Pitch", [this](Engine& e) {
        // The checker is created first and so starts first. It finds its neighbour awoken only if
        // the awakes of the whole scene come before the first start.
        auto& check = e.createObject("first").addComponent<NeighbourCheck>();
        check.neighbour = &e.createObject("second").addComponent<Recorder>(journal);
    });
    engine.loadScene("Pitch");
    // The first step builds the scene at its end; start comes in the second.
    engine.step(frame);
    engine.step(frame);
    EXPECT_TRUE(engine.find("first")->getComponent<NeighbourCheck>()->neighbourAwokeFirst);
}

TEST_F(LifecycleTest, FindByTagReturnsCreationOrderAndSkipsHidden) {
    for (const char* name : {"p1", "p2", "p3", "p4"}) engine.createObject(name).setTag("Player");
    engine.createObject("ball").setTag("TheSoccerBall");
    engine.find("p2")->setActive(false);
    std::vector<GameObject*> players = engine.findAllWithTag("Player");
    // Ends the test on a wrong size, because the lines below index up to 2.
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[0]->name(), "p1");
    EXPECT_EQ(players[1]->name(), "p3");
    EXPECT_EQ(players[2]->name(), "p4");
    EXPECT_EQ(engine.findWithTag("Player")->name(), "p1");
    EXPECT_EQ(engine.find("p2"), nullptr);
    EXPECT_EQ(engine.find("ball")->tag(), "TheSoccerBall");
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    // Ends its own object from inside update. The count lives in the test, since the behaviour is
    // gone by the time it is read.
    struct SelfDestroyer : Behaviour {
        int* updates = nullptr;
        void update() override {
            ++*updates;
            engine().destroy(gameObject());
        }
    };
    int updates = 0;
    GameObject& o = engine.createObject("dup");
    o.addComponent<Recorder>(journal);
    o.addComponent<SelfDestroyer>().updates = &updates;
    // Nothing destroys the child directly; it goes with its parent and must still hear its own
    // onDestroy.
    engine.createObject("child", &o.transform()).addComponent<Recorder>(journal, "child");
    engine.step(frame);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(countOf(journal, "update"), 1) << "still called in the frame it was destroyed";
    EXPECT_EQ(countOf(journal, "onDestroy"), 1);
    EXPECT_EQ(countOf(journal, "child.onDestroy"), 1);
    EXPECT_TRUE(engine.objects().empty());
    engine.step(frame);
    EXPECT_EQ(updates, 1);
}

TEST_F(LifecycleTest, SceneLoadKeepsObjectsMarkedToStay) {
    engine.scenes().add("MainMenu", [](Engine& e) { e.createObject("menu"); });
    engine.scenes().add("MatchScene", [](Engine& e) { e.createObject("pitch"); });
    GameObject& audio = engine.createObject("AudioManager");
    audio.addComponent<Recorder>(journal, "audio");
    engine.createObject("music", &audio.transform());
    // Only the parent is marked; music stays because it hangs below it.
    engine.keepAcrossLoads(audio);
    engine.loadScene("MainMenu");
    engine.step(frame);
    EXPECT_EQ(engine.currentSceneName(), "MainMenu");
    engine.loadScene("MatchScene");
    engine.step(frame);
    EXPECT_EQ(engine.currentSceneName(), "MatchScene");
    EXPECT_EQ(engine.find("menu"), nullptr);
    EXPECT_NE(engine.find("pitch"), nullptr);
    EXPECT_NE(engine.find("AudioManager"), nullptr);
    EXPECT_NE(engine.find("music"), nullptr);
    EXPECT_EQ(countOf(journal, "audio.onDestroy"), 0);
    // One awake over two loads: a kept object is carried over and not awoken again.
    EXPECT_EQ(countOf(journal, "audio.awake"), 1);
}

TEST_F(LifecycleTest, UnknownSceneIsIgnored) {
    engine.scenes().add("MainMenu", [](Engine& e) { e.createObject("menu"); });
    engine.loadScene("MainMenu");
    engine.step(frame);
    engine.loadScene("NoSuchScene");
    // The unknown name is refused at the call, so nothing is pending that could unload the running
    // scene in the next step.
    EXPECT_FALSE(engine.sceneLoadPending());
    engine.step(frame);
    EXPECT_EQ(engine.currentSceneName(), "MainMenu");
    EXPECT_NE(engine.find("menu"), nullptr);
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateAwakeThatFrameAndStartTheNext) {
    struct Spawner : Behaviour {
        std::vector<std::string>* journal = nullptr;
        void update() override {
            // The find holds it to one object however many updates run; a second one would write
            // to the same journal.
            if (!engine().find("spawned")) engine().createObject("spawned").addComponent<Recorder>(*journal);
        }
    };
    engine.createObject("spawner").addComponent<Spawner>().journal = &journal;
    engine.step(frame);
    // Awoken in the frame that created it, but its start and first update both wait for the next
    // one.
    EXPECT_EQ(journal, (std::vector<std::string>{"awake", "onEnable"}));
    engine.step(frame);
    EXPECT_EQ(countOf(journal, "start"), 1);
    EXPECT_EQ(countOf(journal, "update"), 1);
}
