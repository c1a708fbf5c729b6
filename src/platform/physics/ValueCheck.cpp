/*
 * Tests a value for a setter and returns whether it may be stored. A refused value is logged with
 * its name, its object and the rule it broke, through one shared template.
 */
#include "platform/physics/ValueCheck.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <cmath>
#include <sstream>

namespace platform::valuecheck {

namespace {

// Must stand before refuse: Vec3 belongs to the outer namespace, so the template would not find
// this operator if it came later.
std::ostream& operator<<(std::ostream& out, Vec3 v) { return out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }

template <class T>
void refuse(const Component& owner, std::string_view what, std::string_view rule, const T& value) {
    std::ostringstream line;
    line << what << " of '" << owner.gameObject().name() << "' must be " << rule << ", not " << value
         << "; it keeps its old value";
    Log::error(line.str());
}

}  // namespace

bool positive(const Component& owner, std::string_view what, float value) {
    // Infinity is above 0 too, so the comparison alone would let it through.
    if (std::isfinite(value) && value > 0) return true;
    refuse(owner, what, "a finite number above 0", value);
    return false;
}

bool nonNegative(const Component& owner, std::string_view what, float value) {
    if (std::isfinite(value) && value >= 0) return true;
    refuse(owner, what, "a finite number not below 0", value);
    return false;
}

bool finite(const Component& owner, std::string_view what, Vec3 value) {
    if (std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z)) return true;
    refuse(owner, what, "finite", value);
    return false;
}

}  // namespace platform::valuecheck
