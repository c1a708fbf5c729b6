#pragma once

#include "platform/core/Vec3.h"

#include <string_view>

namespace platform {

class Component;

// The physics components refuse values that would break the simulation: each check logs
// which value of which object was refused, and the caller keeps its old value.
namespace valuecheck {

// Finite and above 0.
bool positive(const Component& owner, std::string_view what, float value);
// Finite and not below 0.
bool nonNegative(const Component& owner, std::string_view what, float value);
bool finite(const Component& owner, std::string_view what, Vec3 value);

}  // namespace valuecheck
}  // namespace platform
