/*
 * Logs a warning that names the element's object when the needed pointer is null, and otherwise
 * does nothing.
 */
#include "hud_audio/HudWarnings.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <string>

namespace game {

void warnIfMissing(const platform::Component& element, const void* needed, const char* what) {
    if (!needed) platform::Log::warning("score bar element '" + element.gameObject().name() + "' has no " + what);
}

}  // namespace game
