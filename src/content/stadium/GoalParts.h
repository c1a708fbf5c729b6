#pragma once

#include "platform/core/GameObject.h"

#include <array>

namespace content {

// The objects of one goal, for the scene builder that puts the goal's scripts and triggers
// on them. The nets are in NetPanel order: back, roof, left, right.
struct GoalParts {
    platform::GameObject* root = nullptr;
    platform::GameObject* leftPost = nullptr;
    platform::GameObject* rightPost = nullptr;
    platform::GameObject* crossbar = nullptr;
    std::array<platform::GameObject*, 4> nets{};
};

}  // namespace content
