#pragma once

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

#include <gtest/gtest.h>

// A headless engine with the Input system, stepped at 60 frames per second.
class InputFixture : public ::testing::Test {
protected:
    platform::Engine engine;
    platform::Input& input = engine.addSystem<platform::Input>();

    void step() { engine.step(1 / 60.f); }
};
