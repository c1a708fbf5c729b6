#include "match/SceneObjectRef.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace game {

SceneObjectRef::SceneObjectRef(platform::GameObject* object)
    : object_(object), engine_(object ? &object->engine() : nullptr), serial_(object ? object->serial() : 0) {}

platform::GameObject* SceneObjectRef::get() const {
    if (!object_) return nullptr;
    // Only objects the engine still holds are looked at, never the remembered pointer itself.
    const std::uint64_t version = engine_->structureVersion();
    if (version != foundAtVersion_) {
        if (engine_->objectWithSerial(serial_) != object_) return nullptr;
        foundAtVersion_ = version;
    }
    return object_->isDestroyed() ? nullptr : object_;
}

}  // namespace game
