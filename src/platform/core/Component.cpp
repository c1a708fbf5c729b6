#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace platform {

Transform& Component::transform() const { return owner_->transform(); }

Engine& Component::engine() const { return owner_->engine(); }

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    onEnabledChanged();
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

}  // namespace platform
