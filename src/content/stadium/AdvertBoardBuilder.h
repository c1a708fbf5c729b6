#pragma once

#include "content/stadium/StadiumSide.h"
#include "platform/core/Engine.h"

namespace content {

// A row of advertising boards along one side, printed face toward the pitch, standing on
// the run-off grass in front of the wall. Each board ("AdvertBoard") wears one of the
// adverts of AdvertArt; boards with the same advert share one mesh.
class AdvertBoardBuilder {
public:
    static platform::GameObject& build(platform::Engine& engine, platform::Transform* parent, const StadiumSide& side,
                                       int firstAdvert);
    static constexpr float thickness = 0.12f;
};

}  // namespace content
