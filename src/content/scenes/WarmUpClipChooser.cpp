/*
 * Turns the weights of the warm-up parameters into one clip each frame. Parameter names and clips
 * are paired by position, and the clip of the heaviest weight is handed to the clip player, with
 * no blending between them.
 */
#include "content/scenes/WarmUpClipChooser.h"

#include "content/clips/WarmUpClips.h"
#include "human_team/WarmUpSwitch.h"
#include "match/ClipNames.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ParameterAnimator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <array>

namespace content {

namespace {
// In the order of the switch's parameters.
constexpr std::array<const char*, 3> warmUpClips{WarmUpClips::highKnees, WarmUpClips::sideStretch,
                                                 WarmUpClips::jumpingJacks};
// A parameter added to the switch without a clip here stops the build, as the loop below indexes
// both arrays with one counter.
static_assert(warmUpClips.size() == game::WarmUpSwitch::parameterNames.size());
}  // namespace

const char* WarmUpClipChooser::clipFor(const platform::ParameterAnimator& animator) {
    const char* chosen = game::OutfieldClipNames::idle;
    float heaviest = 0;
    for (std::size_t k = 0; k < warmUpClips.size(); ++k) {
        const float weight = animator.getFloat(game::WarmUpSwitch::parameterNames[k]);
        // Strictly greater, so a tie goes to the earlier clip: weights 0, 1, 1 give the side
        // stretch. Zero or negative weights leave the idle clip chosen.
        if (weight > heaviest) {
            heaviest = weight;
            chosen = warmUpClips[k];
        }
    }
    return chosen;
}

void WarmUpClipChooser::start() {
    animator_ = gameObject().getComponent<platform::ParameterAnimator>();
    clips_ = gameObject().getComponent<platform::ClipPlayer>();
    if (!animator_ || !clips_)
        platform::Log::warning("warm-up model '" + gameObject().name() + "': needs an animator and a clip player");
}

// Playing the clip that already plays lets it go on, so this costs nothing in a steady frame.
void WarmUpClipChooser::lateUpdate() {
    if (animator_ && clips_) clips_->play(clipFor(*animator_));
}

}  // namespace content
