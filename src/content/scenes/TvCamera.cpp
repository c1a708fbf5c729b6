#include "content/scenes/TvCamera.h"

#include "match/SceneTags.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"

#include <cmath>

namespace content {

using platform::Vec3;

void TvCamera::start() {
    if (platform::GameObject* ball = engine().findWithTag(game::SceneTags::matchBall)) ball_ = &ball->transform();
    transform().setPosition(watchedPoint() - transform().forward() * viewDistance);
}

Vec3 TvCamera::watchedPoint() const {
    if (!ball_) return Vec3::zero();
    Vec3 b = ball_->position();
    // Across the pitch the camera follows only a part of the ball's run, as a fixed TV
    // camera pans more than it travels.
    return {platform::mathf::clamp(b.x, -reachAlong, reachAlong), 0,
            platform::mathf::clamp(b.z * 0.4f, -reachAcross, reachAcross)};
}

void TvCamera::lateUpdate() {
    Vec3 wanted = watchedPoint() - transform().forward() * viewDistance;
    float share = 1.0f - std::exp(-easing * clock().deltaTime());
    transform().setPosition(Vec3::lerp(transform().position(), wanted, share));
}

}  // namespace content
