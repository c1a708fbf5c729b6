/*
 * Keeps the float parameters in a vector searched by comparing names; entries are only appended,
 * so an index once found stays good. Setting and getting go through declaredIndexOf, which logs an
 * unknown name once, while addFloat and hasFloat use the silent indexOf.
 */
#include "platform/animation/ParameterAnimator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <cmath>

namespace platform {

void ParameterAnimator::addFloat(std::string name, float initial) {
    if (const int existing = indexOf(name); existing != none) {
        floats_[existing].value = initial;
        return;
    }
    floats_.push_back({std::move(name), initial});
}

bool ParameterAnimator::hasFloat(std::string_view name) const { return indexOf(name) != none; }

int ParameterAnimator::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < floats_.size(); ++i)
        if (floats_[i].name == name) return static_cast<int>(i);
    return none;
}

int ParameterAnimator::declaredIndexOf(std::string_view name) const {
    const int index = indexOf(name);
    // firstReport records the name as it answers, so it is asked only after the lookup has failed.
    if (index == none && undeclared_.firstReport(name))
        Log::warning("the animator of " + gameObject().name() + " has no float parameter named '" +
                     std::string(name) + "'");
    return index;
}

void ParameterAnimator::setFloat(std::string_view name, float value) {
    const int index = declaredIndexOf(name);
    if (index == none) return;
    // Infinity or NaN leaves the former value in place and, unlike an unknown name, is logged on
    // every call.
    if (!std::isfinite(value)) {
        Log::error("animator parameter '" + std::string(name) + "' was given a value that is not a number; ignored");
        return;
    }
    floats_[index].value = value;
}

float ParameterAnimator::getFloat(std::string_view name) const {
    const int index = declaredIndexOf(name);
    return index == none ? 0.0f : floats_[index].value;
}

}  // namespace platform
