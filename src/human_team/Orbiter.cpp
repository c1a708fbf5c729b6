/*
 * Each frame carries the object one step round its pivot, the step scaled by frame time so the
 * speed does not depend on the frame rate.
 */
#include "human_team/Orbiter.h"

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace game {

void Orbiter::start() {
    if (axis.sqrMagnitude() == 0)
        platform::Log::warning("orbiter '" + gameObject().name() + "': the axis is zero, so it does not turn");
}

void Orbiter::update() {
    if (!pivot || axis.sqrMagnitude() == 0) return;
    transform().rotateAround(pivot->position(), axis, clock().deltaTime() * degreesPerSecond);
}

}  // namespace game
