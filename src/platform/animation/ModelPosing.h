#pragma once

#include "platform/core/EngineSystem.h"

namespace platform {

class Engine;

// Says that something looks at the models of this engine: the renderer adds it, and so does
// a test that checks how a model moves. With it, clip players pose every part their clips
// move; without it (a headless run draws nothing) they pose only the parts the game can find
// by tag, such as a keeper's grip that a held ball follows, and the clips still advance, so
// the game sees the same times and the same grips either way.
//
// Clip players look for it when they awake, so add it before the models are made.
class ModelPosing : public EngineSystem {
public:
    static void enable(Engine& engine);
    static bool isEnabled(const Engine& engine);
};

}  // namespace platform
