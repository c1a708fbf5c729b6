#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Clock.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/SequenceScheduler.h"
#include "platform/core/TimedCallScheduler.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace platform {


// The engine: the objects of the running scene and those kept across loads, the clock,
// the schedulers, the scene registry and the subsystems. It owns the only loop there is:
// whoever drives it (the window or the headless runner) calls step() once per frame.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    SceneRegistry& scenes() { return scenes_; }
    SequenceScheduler& sequences() { return sequences_; }
    TimedCallScheduler& timedCalls() { return timedCalls_; }

    // Runs one frame that took frameSeconds of real time, in this order:
    //  1. awake of behaviours created since the last phase (this happens between all phases);
    //  2. the physics steps that have come due, 0.02 s of game clock each: every fixedUpdate,
    //     then each system's fixedStep (simulation, then trigger and collision calls);
    //  3. each system's beginFrame: this frame's input;
    //  4. start of behaviours that are enabled and have not started;
    //  5. update;
    //  6. due sequences resumed, then due timed calls fired (both frozen at game speed 0);
    //  7. lateUpdate, then each system's lateFrame;
    //  8. each system's render: drawing and the GUI passes;
    //  9. destroys take effect (onDestroy), then a requested scene load, which also destroys
    //     what its own awakes destroyed (a duplicate of something kept across loads).
    // Only behaviours that have started get fixedUpdate, update, lateUpdate and onGUI, and no
    // behaviour gets any of them after the frame its object was destroyed in.
    void step(float frameSeconds);

    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // Marks the object and its children; they go at the end of the frame, each hearing
    // onDestroy once, and so do the objects their onDestroy destroys or puts under them.
    // Their sequences and timed calls end now; one started or armed later never runs on.
    void destroy(GameObject& object);
    // Keeps the object (a root) and its children when another scene loads.
    void keepAcrossLoads(GameObject& object);

    // The first active object of that name, in creation order.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    // Every active object with that tag, in creation order, which decides the game's ties.
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // The object made with that serial while the engine still holds it (perhaps marked for
    // destruction), else null: a remembered object checked without touching freed memory.
    GameObject* objectWithSerial(std::uint64_t serial) const;
    // Changes whenever an object is made, freed or moved under another parent, or gets a
    // component, so that whoever keeps a list of objects or components, or what lies above an
    // object, can tell when to take it again. Never 0.
    std::uint64_t structureVersion() const { return structureVersion_; }
    void hierarchyChanged() { ++structureVersion_; }
    // Changes whenever an object is switched on or off itself (GameObject::setActive), so that
    // whoever watches many objects' activeSelf can tell when to look again. Never 0.
    std::uint64_t activationVersion() const { return activationVersion_; }
    void activationChanged() { ++activationVersion_; }
    // A behaviour was switched on or off (Component::setEnabled).
    void behaviourSwitched() { ++behaviourSwitches_; }

    // Takes effect at the end of this frame. An unknown name is logged and ignored.
    void loadScene(std::string_view name);
    const std::string& currentSceneName() const { return currentScene_; }
    bool sceneLoadPending() const { return !pendingScene_.empty(); }

    template <class T, class... Args>
    T& addSystem(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        systems_.push_back(std::move(owned));
        foundSystems_.clear();
        return ref;
    }
    // The engine's system of that kind, added on first use.
    template <class T, class... Args>
    T& systemOrAdd(Args&&... args) {
        if (T* existing = system<T>()) return *existing;
        return addSystem<T>(std::forward<Args>(args)...);
    }
    // For systems that are made by a factory that can fail.
    template <class T>
    T& adoptSystem(std::unique_ptr<T> owned) {
        T& ref = *owned;
        systems_.push_back(std::move(owned));
        foundSystems_.clear();
        return ref;
    }
    template <class T>
    T* system() const {
        // Asked for many times a frame: each kind's answer is kept until a system is added.
        const std::type_info& kind = typeid(T);
        for (const FoundSystem& found : foundSystems_)
            if (found.kind == &kind) return static_cast<T*>(found.system);
        // The same kind may have more than one type_info object across libraries.
        for (const FoundSystem& found : foundSystems_)
            if (*found.kind == kind) return static_cast<T*>(found.system);
        T* result = nullptr;
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) {
                result = t;
                break;
            }
        foundSystems_.push_back({&kind, result});
        return result;
    }

    // Runs one GUI pass over every started, enabled behaviour; the GUI system calls this.
    void runGuiPass();

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Awakes every behaviour created since the last call whose object is active.
    void awakePending();

private:
    friend class GameObject;
    struct TagHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view tag) const { return std::hash<std::string_view>{}(tag); }
    };
    // Every object the engine holds, by tag, in creation order.
    using TagIndex = std::unordered_map<std::string, std::vector<GameObject*>, TagHash, std::equal_to<>>;

    static constexpr std::size_t hookCount = 4;
    static std::size_t indexOf(Behaviour::Hook hook);

    void behaviourAdded(Behaviour& b);
    void startPending();
    void listAsStarted(Behaviour& b);
    void componentAdded() { ++structureVersion_; }
    void tagChanged(GameObject& object, std::string_view oldTag);
    void listUnderTag(GameObject& object);
    void unlistFromTag(GameObject& object, std::string_view tag);
    void awakePendingOf(GameObject& object);
    void awakeOne(Behaviour& b);
    void markDestroyed(GameObject& object);
    bool isKept(const GameObject& object) const;
    void destroyMarked();
    void announceDestroys();
    void callOnDestroy(GameObject& object);
    template <class Fn>
    void forEachMarked(Fn&& call);
    template <class Going>
    void destroyEvery(Going&& going);
    void performSceneLoad();
    void runFixedSteps();
    template <class Fn>
    void forEachStarted(Behaviour::Hook hook, Fn&& call);
    // By index: a system may install another one (on first use) while its hook runs.
    template <class Fn>
    void forEachSystem(Fn&& call) {
        for (std::size_t i = 0; i < systems_.size(); ++i) call(*systems_[i]);
    }

    // What system<T>() found for each kind asked about, none included.
    struct FoundSystem {
        const std::type_info* kind;
        void* system;
    };

    Clock clock_;
    Random random_;
    SceneRegistry scenes_;
    SequenceScheduler sequences_{clock_};
    TimedCallScheduler timedCalls_{clock_};
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    mutable std::vector<FoundSystem> foundSystems_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    TagIndex objectsByTag_;
    // Behaviours not started yet, and for each hook the started ones that may use it (one
    // that turns out not to leaves after its first call), each in creation order.
    std::vector<Behaviour*> unstarted_;
    std::array<std::vector<Behaviour*>, hookCount> hookUsers_;
    std::uint64_t nextBehaviourOrder_ = 0;
    std::vector<Behaviour*> pendingAwake_;
    std::string currentScene_;
    std::string pendingScene_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t structureVersion_ = 1;
    std::uint64_t activationVersion_ = 1;
    // Counts awakes and behaviours switched on or off; with the two versions above it tells
    // whether a behaviour that could not start at the last look may start now.
    std::uint64_t behaviourSwitches_ = 0;
    struct StartLook {
        std::uint64_t structure = 0, activation = 0, switches = 0;
        bool operator==(const StartLook&) const = default;
    };
    StartLook lastStartLook_;
    // The structure and activation versions after the last look for behaviours to awake:
    // those left waiting lie on hidden objects, and can awake only once something is shown,
    // given another parent or made.
    struct AwakeLook {
        std::uint64_t structure = 0, activation = 0;
        bool operator==(const AwakeLook&) const = default;
    };
    AwakeLook lastAwakeLook_;
    bool anyDestroyed_ = false;
    bool quitRequested_ = false;
};

}  // namespace platform
