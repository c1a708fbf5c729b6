#pragma once

#include "platform/animation/UnknownNameLog.h"
#include "platform/core/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A parameter-driven animation controller: the named float parameters that the model's
// content declares and that game code sets (the warm-up switch sets "warmup1" to
// "warmup3"). Setting or reading a name the controller does not declare is logged once
// and changes nothing.
class ParameterAnimator : public Component {
public:
    // Declares a parameter with its starting value; declaring it again resets the value.
    void addFloat(std::string name, float initial = 0);
    bool hasFloat(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    // 0 for a name that is not declared.
    float getFloat(std::string_view name) const;

private:
    struct Parameter {
        std::string name;
        float value;
    };

    static constexpr int none = -1;
    int indexOf(std::string_view name) const;
    // indexOf, logging an undeclared name the first time it is used.
    int declaredIndexOf(std::string_view name) const;

    std::vector<Parameter> floats_;
    mutable UnknownNameLog undeclared_;
};

}  // namespace platform
