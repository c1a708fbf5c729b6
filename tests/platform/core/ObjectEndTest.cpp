// The ways a scene object can end, and what it may try to do as it goes. Each of these once
// read freed memory; they are worth running under the sanitizer build.

#include "CoreFixture.h"
#include "Lingerer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {
// Each step is a tenth of a second, the same as the delays and intervals the Lingerer uses, so its
// leftovers would come due within a few steps.
constexpr float frame = 0.1f;

// Destroys its target in one phase of the frame.
class Destroyer : public Behaviour {
public:
    enum class Phase { FixedUpdate, Update, LateUpdate };
    Destroyer(GameObject& target, Phase phase) : target_(&target), phase_(phase) {}
    void fixedUpdate() override { hitIn(Phase::FixedUpdate); }
    void update() override { hitIn(Phase::Update); }
    void lateUpdate() override { hitIn(Phase::LateUpdate); }

private:
    // Called from all three phases, acts in the chosen one. The target is cleared after the
    // request because the Destroyer lives on and keeps being called, while the target is freed at
    // the end of the frame.
    void hitIn(Phase phase) {
        if (phase != phase_ || !target_) return;
        engine().destroy(*target_);
        target_ = nullptr;
    }
    // Not owned; null once its destroy has been requested.
    GameObject* target_;
    Phase phase_;
};

// Runs what the test gives it in onDestroy.
class DestroyAction : public Behaviour {
public:
    explicit DestroyAction(std::function<void()> action) : action_(std::move(action)) {}
    // Called without a check, so an empty function would throw here. What the action captures by
    // reference has to stay valid until the object ends, which may be as late as the engine's
    // teardown.
    void onDestroy() override { action_(); }

private:
    std::function<void()> action_;
};

// The audio manager's pattern: the first one stays for the whole run, a later copy that a
// scene builds destroys itself in awake.
class SingleInstance : public Behaviour {
public:
    // Looks for another object of the same name that is already marked to stay. If there is one,
    // this copy requests its own end; if not, it becomes the one that stays. A namesake without
    // the mark does not count.
    void awake() override {
        for (const auto& o : engine().objects())
            if (o.get() != &gameObject() && o->name() == gameObject().name() && o->keptAcrossLoads()) {
                engine().destroy(gameObject());
                // Without this return the ending copy could go on and mark itself as kept too.
                return;
            }
        engine().keepAcrossLoads(gameObject());
    }
};

// Destroys an object and every scheduler scan that reads what is listed, at game speed 0 and
// 1, in the frames after an object ended.
void destroyBystandersForAWhile(Engine& engine) {
    for (float speed : {0.0f, 1.0f}) {
        engine.clock().setTimeScale(speed);
        for (int i = 0; i < 3; ++i) {
            engine.destroy(engine.createObject("bystander"));
            engine.step(frame);
        }
    }
    // The loop above leaves the speed at 1, even after the ending that paused the game, so these
    // steps add 20 * 0.1 = 2 s of game time. That is more than the 1 s call and the 0.1 s
    // leftovers would need to fire.
    for (int i = 0; i < 20; ++i) engine.step(frame);
}

// One way for the victim to go. end has to step the engine itself until the victim is gone, as the
// test asserts that straight after calling it.
struct Ending {
    const char* name;
    std::function<void(Engine&, GameObject& victim)> end;
};

const Ending endings[] = {
    {"destroyed between frames",
     [](Engine& e, GameObject& victim) {
         e.destroy(victim);
         e.step(frame);
     }},
    {"destroyed in a physics step",
     [](Engine& e, GameObject& victim) {
         e.createObject("killer").addComponent<Destroyer>(victim, Destroyer::Phase::FixedUpdate);
         e.step(frame);
         e.step(frame);
     }},
    {"destroyed in update",
     [](Engine& e, GameObject& victim) {
         e.createObject("killer").addComponent<Destroyer>(victim, Destroyer::Phase::Update);
         e.step(frame);
         e.step(frame);
     }},
    {"destroyed in lateUpdate, after the timed calls",
     [](Engine& e, GameObject& victim) {
         e.createObject("killer").addComponent<Destroyer>(victim, Destroyer::Phase::LateUpdate);
         e.step(frame);
         e.step(frame);
     }},
    {"destroyed while the game is paused",
     [](Engine& e, GameObject& victim) {
         // Game time stands still at speed 0, yet the destroy must be carried out in this one
         // step.
         e.clock().setTimeScale(0);
         e.destroy(victim);
         e.step(frame);
     }},
    {"taken along by its parent",
     [](Engine& e, GameObject& victim) {
         GameObject& parent = e.createObject("parent");
         // The victim itself is never passed to destroy; it is moved under a new parent and must
         // go in the same pass as that parent.
         victim.transform().setParent(&parent.transform());
         e.destroy(parent);
         e.step(frame);
     }},
    {"unloaded with its scene",
     [](Engine& e, GameObject&) {
         // The victim is not touched here. It ends because it was not marked to stay when an empty
         // scene replaces what is there.
         e.scenes().add("Empty", [](Engine&) {});
         e.loadScene("Empty");
         e.step(frame);
     }},
};
}  // namespace

// Runs 7 endings with 3 kinds of leftover at 2 moments, 42 combinations, each on a new engine so
// that nothing carries over.
TEST(ObjectEnd, WorkArmedAsAnObjectEndsNeverRuns) {
    for (const Ending& ending : endings)
        for (Leftover what : {Leftover::Call, Leftover::RepeatingCall, Leftover::Sequence})
            for (LeftWhen when : {LeftWhen::LateUpdateAfterDestroy, LeftWhen::OnDestroy}) {
                SCOPED_TRACE(std::string(ending.name) + ", leaving " + nameOf(what) + " " + nameOf(when));
                // Declared before the engine, and so destroyed after it, because the Lingerer
                // writes through a pointer to it.
                int ran = 0;
                Engine engine;
                GameObject& victim = engine.createObject("victim");
                Lingerer& lingerer = victim.addComponent<Lingerer>(ran, what, when);
                // Lets the victim awake before its end is arranged.
                engine.step(frame);
                lingerer.invoke("Echo", 1.0f);  // listed, to be cancelled by the end
                // The victim is freed in here, so lingerer must not be used after this line.
                ending.end(engine, victim);
                // Stops at once if the victim is still there: a living Lingerer would rightly run
                // its calls, and the count below would prove nothing.
                ASSERT_EQ(engine.find("victim"), nullptr);
                destroyBystandersForAWhile(engine);
                EXPECT_EQ(ran, 0);
            }
}

namespace {
// One case of objects that end each other from their onDestroy.
struct Chain {
    const char* name;
    // The only object the test destroys itself; the others in gone must follow through links or
    // through their parent.
    const char* destroyedFirst;
    // Each pair: the first one's onDestroy destroys the second.
    std::vector<std::pair<std::string, std::string>> links;
    // All objects expected to end. Those not named here must survive and hear no onDestroy.
    std::vector<std::string> gone;
};
}  // namespace

TEST(ObjectEnd, EveryObjectDestroyedInOnePassHearsOnDestroyOnce) {
    // In creation order: first, second, third, and child under third.
    const Chain chains[] = {
        {"a later object takes an earlier one along", "third", {{"third", "first"}}, {"first", "third", "child"}},
        {"an earlier object takes a later one along", "first", {{"first", "second"}}, {"first", "second"}},
        {"two take each other along", "first", {{"first", "third"}, {"third", "first"}}, {"first", "third", "child"}},
        {"a child takes its parent along", "child", {{"child", "third"}}, {"third", "child"}},
        {"a chain back to the start of the list",
         "second",
         {{"second", "third"}, {"child", "first"}},
         {"first", "second", "third", "child"}},
    };
    // In the last case second takes third, child goes with third, and child's onDestroy takes
    // first, which stands before all of them in the list. A single walk from front to back would
    // miss it.
    for (const Chain& chain : chains) {
        SCOPED_TRACE(chain.name);
        std::vector<std::string> journal;
        Engine engine;
        for (const char* name : {"first", "second", "third"}) engine.createObject(name);
        engine.createObject("child", &engine.find("third")->transform());
        for (const char* name : {"first", "second", "third", "child"}) {
            GameObject& o = *engine.find(name);
            o.addComponent<Recorder>(journal, name);
            for (const auto& [from, to] : chain.links)
                if (from == name)
                    o.addComponent<DestroyAction>([&engine, to] {
                        // Where two take each other along, this can name an object that is already
                        // ending; it must still hear onDestroy only once.
                        for (const auto& other : engine.objects())
                            if (other->name() == to) engine.destroy(*other);
                    });
        }
        engine.step(frame);
        engine.destroy(*engine.find(chain.destroyedFirst));
        // One step has to settle the whole chain whichever way the links point, as the results are
        // read right after it.
        engine.step(frame);
        for (const char* name : {"first", "second", "third", "child"}) {
            const bool gone = std::ranges::find(chain.gone, name) != chain.gone.end();
            // Both outcomes are checked. When the child takes its parent along, first is not in
            // gone, so it must have heard nothing and still be found.
            EXPECT_EQ(countOf(journal, std::string(name) + ".onDestroy"), gone ? 1 : 0) << name;
            EXPECT_EQ(engine.find(name) == nullptr, gone) << name;
        }
    }
}

namespace {
// One thing an object may create from its onDestroy, and what should become of it.
struct Spawn {
    const char* name;
    bool fillTheObjectList;
    // Ends the object by loading an empty scene instead of destroying it.
    bool endWithTheScene;
    std::function<void(GameObject& dying)> spawn;
    // Whether an object named spawned can be found after the step. The component case creates
    // none, so it expects false.
    bool survives;
};

// Given no parent, the new object does not depend on the dying one: it outlives a plain destroy,
// but goes along when the whole scene is being unloaded.
void spawnObject(GameObject& dying) { dying.engine().createObject("spawned"); }
}  // namespace

TEST(ObjectEnd, WhatOnDestroyCreatesIsSafeAndGoesWhereItBelongs) {
    const Spawn spawns[] = {
        {"an object, when the object list is full", true, false, spawnObject, true},
        {"a component on its own object", false, false,
         [](GameObject& dying) { dying.addComponent<DestroyAction>([] {}); }, false},
        {"a child under itself", false, false,
         [](GameObject& dying) { dying.engine().createObject("spawned", &dying.transform()); }, false},
        {"an object, while its scene unloads", true, true, spawnObject, false},
    };
    for (const Spawn& s : spawns) {
        SCOPED_TRACE(s.name);
        std::vector<std::string> journal;
        Engine engine;
        engine.scenes().add("Empty", [](Engine&) {});
        GameObject& dying = engine.createObject("dying");
        dying.addComponent<Recorder>(journal, "dying");
        // Both captures are valid when this runs: s belongs to the array outside the loop, and
        // dying still exists while its onDestroy is being called.
        dying.addComponent<DestroyAction>([&dying, &s] { s.spawn(dying); });
        // Stops when size equals capacity, so the createObject in onDestroy finds no room and the
        // list has to move its storage during the destroy pass.
        if (s.fillTheObjectList)
            while (engine.objects().size() < engine.objects().capacity()) engine.createObject("filler");
        engine.step(frame);
        if (s.endWithTheScene)
            engine.loadScene("Empty");
        else
            engine.destroy(dying);
        engine.step(frame);
        EXPECT_EQ(countOf(journal, "dying.onDestroy"), 1);
        EXPECT_EQ(engine.find("dying"), nullptr);
        EXPECT_EQ(engine.find("spawned") != nullptr, s.survives);
    }
}

TEST(ObjectEnd, ADuplicateThatDestroysItselfInAwakeAtASceneLoadGetsNoFrame) {
    std::vector<std::string> journal;
    int built = 0;
    Engine engine;
    engine.scenes().add("Menu", [&journal, &built](Engine& e) {
        GameObject& manager = e.createObject("AudioManager");
        // The number tells the managers apart in the journal although their objects share a name:
        // manager1 comes from the first load, manager2 from the second.
        manager.addComponent<Recorder>(journal, "manager" + std::to_string(++built));
        manager.addComponent<SingleInstance>();
    });
    engine.loadScene("Menu");
    engine.step(frame);
    engine.loadScene("Menu");  // builds a second manager, which finds the first and goes
    for (int i = 0; i < 3; ++i) engine.step(frame);
    std::vector<std::string> copyHeard;
    for (const std::string& entry : journal)
        if (entry.starts_with("manager2.")) copyHeard.push_back(entry);
    // No start or update in between, although two more steps follow the one that built the copy.
    EXPECT_EQ(copyHeard, (std::vector<std::string>{"manager2.awake", "manager2.onEnable", "manager2.onDestroy"}));
    // The step that built manager1 did so at its end and gave it no update, so the three steps of
    // the loop account for all 3.
    EXPECT_EQ(countOf(journal, "manager1.update"), 3);
    EXPECT_EQ(countOf(journal, "manager1.onDestroy"), 0);
}
