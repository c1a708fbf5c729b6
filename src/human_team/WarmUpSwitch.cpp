/*
 * Polls three keys each frame and turns a press into animator weights, a key's place in the table
 * being the index of its parameter.
 */
#include "human_team/WarmUpSwitch.h"

#include "platform/animation/ParameterAnimator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace game {

namespace {
// The order and length must match parameterNames: a fourth key without a fourth name would set
// every weight to 0.
constexpr platform::Key switchKeys[] = {platform::Key::A, platform::Key::B, platform::Key::C};
}

void WarmUpSwitch::start() {
    const std::string& name = gameObject().name();
    animator = gameObject().getComponent<platform::ParameterAnimator>();
    if (!animator) platform::Log::warning("warm-up switch '" + name + "': no animator to switch");
    input_ = engine().system<platform::Input>();
    if (!input_) platform::Log::error("warm-up switch '" + name + "': no Input system, so the keys do nothing");
}

void WarmUpSwitch::update() {
    if (!input_) return;
    for (std::size_t k = 0; k < std::size(switchKeys); ++k)
        if (input_->getKeyDown(switchKeys[k])) choose(k);
}

// Writes all the parameters on each call, which is what clears the warm-up chosen before.
void WarmUpSwitch::choose(std::size_t index) {
    if (!animator) return;
    for (std::size_t k = 0; k < parameterNames.size(); ++k)
        animator->setFloat(parameterNames[k], k == index ? chosenWeight : 0.0f);
}

}  // namespace game
