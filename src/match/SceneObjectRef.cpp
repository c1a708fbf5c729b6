#include "match/SceneObjectRef.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace game {

SceneObjectRef::SceneObjectRef(platform::GameObject* object)
    : object_(object), engine_(object ? &object->engine() : nullptr), serial_(object ? object->serial() : 0) {}

platform::GameObject* SceneObjectRef::get() const {
    if (!object_) return nullptr;
    // Only objects the engine still holds are looked at, never the remembered pointer itself.
    platform::GameObject* live = engine_->objectWithSerial(serial_);
    return live == object_ && !live->isDestroyed() ? live : nullptr;
}

}  // namespace game
