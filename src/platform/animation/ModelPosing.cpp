/*
 * Keeps no flag of its own: the system's presence in the engine is the answer.
 */
#include "platform/animation/ModelPosing.h"

#include "platform/core/Engine.h"

namespace platform {

void ModelPosing::enable(Engine& engine) { engine.systemOrAdd<ModelPosing>(); }

bool ModelPosing::isEnabled(const Engine& engine) { return engine.system<ModelPosing>() != nullptr; }

}  // namespace platform
