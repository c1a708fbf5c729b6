#pragma once

#include <cstdint>

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace game {

// A scene's reference to one of its objects that may go away before the holder does. It
// reads empty once the object is destroyed, so a step that needs it is skipped instead of
// touching freed memory.
class SceneObjectRef {
public:
    SceneObjectRef() = default;
    // Implicit, so scene builders set a reference the way an editor does: ref = &object.
    SceneObjectRef(platform::GameObject* object);
    SceneObjectRef(platform::GameObject& object) : SceneObjectRef(&object) {}

    // The object while it lives; null when the reference is empty or the object is destroyed.
    platform::GameObject* get() const;
    // Drops the reference.
    void reset() { *this = SceneObjectRef(); }

private:
    platform::GameObject* object_ = nullptr;
    platform::Engine* engine_ = nullptr;
    // Told apart from a new object that happens to be made at the same address.
    std::uint64_t serial_ = 0;
    // The engine's structure version when the object was last found among the live ones:
    // until it changes, no object has been freed, so the object is still there.
    mutable std::uint64_t foundAtVersion_ = 0;
};

}  // namespace game
