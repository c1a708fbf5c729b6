#include "platform/core/Engine.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace platform {

Engine::Engine() {
    objects_.reserve(512);
    unstarted_.reserve(1024);
    for (auto& users : hookUsers_) users.reserve(256);
    pendingAwake_.reserve(256);
}

std::size_t Engine::indexOf(Behaviour::Hook hook) {
    switch (hook) {
        case Behaviour::Hook::Update: return 0;
        case Behaviour::Hook::FixedUpdate: return 1;
        case Behaviour::Hook::LateUpdate: return 2;
        case Behaviour::Hook::OnGUI: return 3;
    }
    return 0;
}

template <class Fn>
void Engine::forEachStarted(Behaviour::Hook hook, Fn&& call) {
    // Behaviours start only between phases, so none joins the list while it is walked.
    std::vector<Behaviour*>& users = hookUsers_[indexOf(hook)];
    bool anyLeft = false;
    for (std::size_t i = 0; i < users.size(); ++i) {
        Behaviour* b = users[i];
        if (!b->usesHook(hook) || !b->enabled() || !b->gameObject().activeInHierarchy()) continue;
        call(*b);
        anyLeft = anyLeft || !b->usesHook(hook);
    }
    if (anyLeft) std::erase_if(users, [hook](Behaviour* b) { return !b->usesHook(hook); });
}

void Engine::startPending() {
    // A behaviour starts once awoken, enabled and active; with none of that changed since the
    // last look, none of those left waiting can start.
    const StartLook look{structureVersion_, activationVersion_, behaviourSwitches_};
    if (look == lastStartLook_) return;
    lastStartLook_ = look;
    // Behaviours created by a start wait for the next frame.
    const std::size_t count = unstarted_.size();
    bool anyStarted = false;
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = unstarted_[i];
        if (b->awoken() && !b->started() && b->isActiveAndEnabled()) {
            b->markStarted();
            listAsStarted(*b);
            anyStarted = true;
            b->start();
        }
    }
    if (anyStarted) std::erase_if(unstarted_, [](Behaviour* b) { return b->started(); });
}

void Engine::listAsStarted(Behaviour& b) {
    for (auto& users : hookUsers_) {
        auto at = std::upper_bound(users.begin(), users.end(), b.creationOrder(),
                                   [](std::uint64_t order, const Behaviour* listed) { return order < listed->creationOrder(); });
        users.insert(at, &b);
    }
}

template <class Fn>
void Engine::forEachMarked(Fn&& call) {
    // By index: the call may create objects, and the list may move as it grows.
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i]->destroyed_) call(*objects_[i]);
}

template <class Going>
void Engine::destroyEvery(Going&& going) {
    // Objects that onDestroy creates meanwhile go too, in a further pass; never awoken, they
    // hear no onDestroy and so create nothing more.
    for (;;) {
        bool any = false;
        for (auto& o : objects_)
            if (going(*o)) {
                markDestroyed(*o);
                any = true;
            }
        if (!any) return;
        destroyMarked();
    }
}

Engine::~Engine() {
    // Tear the world down with the same calls a scene unload makes, while the systems
    // still exist to hear about it.
    destroyEvery([](const GameObject&) { return true; });
    foundSystems_.clear();
    systems_.clear();
}

void Engine::step(float frameSeconds) {
    awakePending();
    clock_.beginFrame(frameSeconds);
    runFixedSteps();

    forEachSystem([&](EngineSystem& s) { s.beginFrame(); });
    awakePending();

    startPending();
    awakePending();

    forEachStarted(Behaviour::Hook::Update, [](Behaviour& b) { b.update(); });
    awakePending();

    if (clock_.timeScale() > 0) {
        sequences_.resumeDue();
        timedCalls_.fireDue();
        awakePending();
    }

    forEachStarted(Behaviour::Hook::LateUpdate, [](Behaviour& b) { b.lateUpdate(); });
    awakePending();
    forEachSystem([&](EngineSystem& s) { s.lateFrame(); });
    forEachSystem([&](EngineSystem& s) { s.render(); });

    destroyMarked();
    if (!pendingScene_.empty()) performSceneLoad();
}

void Engine::runFixedSteps() {
    while (clock_.enterNextFixedStep()) {
        forEachStarted(Behaviour::Hook::FixedUpdate, [](Behaviour& b) { b.fixedUpdate(); });
        forEachSystem([&](EngineSystem& s) { s.fixedStep(Clock::fixedDeltaTime); });
        clock_.leaveFixedStep();
        awakePending();
    }
}

void Engine::runGuiPass() {
    forEachStarted(Behaviour::Hook::OnGUI, [](Behaviour& b) { b.onGUI(); });
}

GameObject& Engine::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), nextSerial_++));
    ++structureVersion_;
    GameObject& o = *objects_.back();
    listUnderTag(o);
    if (parent) o.transform().setParent(parent, false);
    return o;
}

void Engine::behaviourAdded(Behaviour& b) {
    b.setCreationOrder(nextBehaviourOrder_++);
    unstarted_.push_back(&b);
    pendingAwake_.push_back(&b);
}

void Engine::awakeOne(Behaviour& b) {
    b.markAwoken();
    ++behaviourSwitches_;
    b.awake();
    if (b.enabled() && b.gameObject().activeInHierarchy()) b.onEnable();
}

void Engine::awakePending() {
    if (pendingAwake_.empty() || AwakeLook{structureVersion_, activationVersion_} == lastAwakeLook_) return;
    // Awake may create objects, whose behaviours join the list and awake in this same call.
    for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
        Behaviour* b = pendingAwake_[i];
        if (!b) continue;
        if (b->gameObject().isDestroyed()) {
            pendingAwake_[i] = nullptr;
        } else if (b->gameObject().activeInHierarchy()) {
            pendingAwake_[i] = nullptr;
            awakeOne(*b);
        }
    }
    std::erase(pendingAwake_, nullptr);
    lastAwakeLook_ = {structureVersion_, activationVersion_};
}

void Engine::awakePendingOf(GameObject& object) {
    for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
        Behaviour* b = pendingAwake_[i];
        if (b && b->gameObject().transform().isChildOf(object.transform()) && b->gameObject().activeInHierarchy()) {
            pendingAwake_[i] = nullptr;
            awakeOne(*b);
        }
    }
    std::erase(pendingAwake_, nullptr);
}

void Engine::destroy(GameObject& object) { markDestroyed(object); }

void Engine::markDestroyed(GameObject& object) {
    if (!object.destroyed_) {
        object.destroyed_ = true;
        anyDestroyed_ = true;
        sequences_.stopAllOf(object);
        timedCalls_.cancelAllOf(object);
    }
    for (Transform* c : object.transform().children()) markDestroyed(c->gameObject());
}

void Engine::announceDestroys() {
    // onDestroy may mark any object, earlier in the list too, or put a new child under a dying
    // parent: pass again until a pass marks nothing new.
    while (anyDestroyed_) {
        anyDestroyed_ = false;
        forEachMarked([&](GameObject& o) {
            if (o.heardOnDestroy_) return;
            o.heardOnDestroy_ = true;
            callOnDestroy(o);
        });
        // Children that joined a dying parent meanwhile go with it.
        forEachMarked([&](GameObject& o) { markDestroyed(o); });
    }
}

void Engine::callOnDestroy(GameObject& object) {
    // By index: onDestroy may add components to its own object.
    for (std::size_t i = 0; i < object.components().size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(object.components()[i].get()); b && b->awoken()) b->onDestroy();
}

void Engine::keepAcrossLoads(GameObject& object) {
    if (object.transform().parent()) object.transform().setParent(nullptr, true);
    object.keptAcrossLoads_ = true;
}

bool Engine::isKept(const GameObject& object) const {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (t->gameObject().keptAcrossLoads_) return true;
    return false;
}

void Engine::destroyMarked() {
    if (!anyDestroyed_) return;
    announceDestroys();
    forEachMarked([&](GameObject& o) {
        forEachSystem([&](EngineSystem& s) { s.objectDestroyed(o); });
        o.detachAll();
    });
    // Nothing may stay listed for a behaviour that is about to be freed: a later destroy
    // or cancel would read it.
    sequences_.purgeStopped();
    timedCalls_.purgeCancelled();
    auto going = [](Behaviour* b) { return b->gameObject().isDestroyed(); };
    std::erase_if(unstarted_, going);
    for (auto& users : hookUsers_) std::erase_if(users, going);
    std::erase_if(pendingAwake_, [](Behaviour* b) { return b && b->gameObject().isDestroyed(); });
    // One pass over each tag's list: a scene's end takes thousands of objects at once, and
    // taking them out one by one would close the gap behind each of them in turn.
    for (auto& [tag, listed] : objectsByTag_) std::erase_if(listed, [](GameObject* o) { return o->destroyed_; });
    // Children are freed with their parents still linked; Transform unlinks both ways.
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
    ++structureVersion_;
}

namespace {

bool madeBefore(const GameObject* object, std::uint64_t serial) { return object->serial() < serial; }

}  // namespace

GameObject* Engine::objectWithSerial(std::uint64_t serial) const {
    // Objects are listed in creation order, and serials grow with it.
    auto at = std::lower_bound(objects_.begin(), objects_.end(), serial,
                               [](const std::unique_ptr<GameObject>& o, std::uint64_t s) { return madeBefore(o.get(), s); });
    return at != objects_.end() && (*at)->serial() == serial ? at->get() : nullptr;
}

void Engine::listUnderTag(GameObject& object) {
    std::vector<GameObject*>& listed = objectsByTag_[object.tag()];
    listed.insert(std::lower_bound(listed.begin(), listed.end(), object.serial(), madeBefore), &object);
}

void Engine::unlistFromTag(GameObject& object, std::string_view tag) {
    auto found = objectsByTag_.find(tag);
    if (found == objectsByTag_.end()) return;
    std::vector<GameObject*>& listed = found->second;
    auto at = std::lower_bound(listed.begin(), listed.end(), object.serial(), madeBefore);
    if (at != listed.end() && *at == &object) listed.erase(at);
}

void Engine::tagChanged(GameObject& object, std::string_view oldTag) {
    unlistFromTag(object, oldTag);
    listUnderTag(object);
}

GameObject* Engine::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->name() == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    auto found = objectsByTag_.find(tag);
    if (found == objectsByTag_.end()) return nullptr;
    for (GameObject* o : found->second)
        if (!o->destroyed_ && o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    findAllWithTag(tag, out);
    return out;
}

void Engine::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    out.clear();
    auto found = objectsByTag_.find(tag);
    if (found == objectsByTag_.end()) return;
    for (GameObject* o : found->second)
        if (!o->destroyed_ && o->activeInHierarchy()) out.push_back(o);
}

void Engine::loadScene(std::string_view name) {
    if (!scenes_.has(name)) {
        Log::error("there is no scene named '" + std::string(name) + "'");
        return;
    }
    pendingScene_ = std::string(name);
}

void Engine::performSceneLoad() {
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    destroyEvery([this](const GameObject& o) { return !isKept(o); });
    currentScene_ = name;
    // Copied: the builder may register scenes of its own.
    SceneRegistry::Builder build = *scenes_.find(name);
    build(*this);
    awakePending();
    // A duplicate that destroyed itself in awake (of something kept across loads) goes now,
    // before the scene's first frame could call it.
    destroyMarked();
    forEachSystem([&](EngineSystem& s) { s.sceneLoaded(); });
}

}  // namespace platform
