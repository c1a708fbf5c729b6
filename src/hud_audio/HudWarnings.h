#pragma once

#include "platform/core/Component.h"

namespace game {

// Logs once, when a HUD element starts, that it lacks what it needs and will show nothing
// of it; the rest of the match goes on.
void warnIfMissing(const platform::Component& element, const void* needed, const char* what);

}  // namespace game
