#pragma once

#include "platform/core/Behaviour.h"

#include <array>
#include <cstddef>

namespace platform {
class Input;
class ParameterAnimator;
}  // namespace platform

namespace game {

// Picks one of three warm-ups with the keys A, B and C: the key's parameter of the model's
// animator goes to 0.2 and the other two to 0 ("warmup1" for A, "warmup2" for B, "warmup3"
// for C). Keys that go down in the same frame are taken in that order, so the last wins.
class WarmUpSwitch : public platform::Behaviour {
public:
    static constexpr std::array<const char*, 3> parameterNames{"warmup1", "warmup2", "warmup3"};
    static constexpr float chosenWeight = 0.2f;

    // The animator on this object, taken when the scene starts it.
    platform::ParameterAnimator* animator = nullptr;

    // Gives warm-up `index` (0 to 2) the chosen weight and the others none.
    void choose(std::size_t index);

    void start() override;
    void update() override;

private:
    const platform::Input* input_ = nullptr;
};

}  // namespace game
