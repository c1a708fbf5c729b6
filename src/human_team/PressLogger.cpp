/*
 * Turns the two pointer callbacks into log lines that carry the object's name, and keeps no state.
 */
#include "human_team/PressLogger.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {

void PressLogger::onPointerDown() { platform::Log::info(gameObject().name() + " Was Clicked."); }

void PressLogger::onPointerUp() { platform::Log::info(gameObject().name() + " Was up."); }

}  // namespace game
