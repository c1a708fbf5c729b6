/*
 * Switches a component on or off, calling onEnabledChanged() only on a real change, after enabled_
 * is updated.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace platform {

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    onEnabledChanged();
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

}  // namespace platform
