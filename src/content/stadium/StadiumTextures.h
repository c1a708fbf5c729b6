#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/Texture.h"

#include <memory>

namespace content {

// The small repeating pictures of the stage, painted in code. Each is deterministic: the
// same build paints the same pixels every run.
class StadiumTextures {
public:
    // Mowing stripes: one light and one dark stripe side by side across u, so one repeat of
    // the texture covers two stripes along the pitch; a faint grain breaks up flat colour.
    static std::shared_ptr<platform::Texture> grass();
    // One mesh of a goal net: white cord round a see-through hole.
    static std::shared_ptr<platform::Texture> net();
    // One seat wide, in seatColorCount colour bands stacked up v.
    static std::shared_ptr<platform::Texture> seats();
    static constexpr int seatColorCount = 4;
    // The v range inside band `colour` that a seat face samples, clear of its neighbours.
    static platform::Vec2 seatBand(int colour);
    // Two texels: a white panel and a dark panel of the ball.
    static std::shared_ptr<platform::Texture> ballPanels();
    static constexpr platform::Vec2 whitePanelUv{0.25f, 0.5f};
    static constexpr platform::Vec2 darkPanelUv{0.75f, 0.5f};
    // Pale at the horizon (v = 0.5) to deep blue at the top (v = 1); below the horizon it
    // stays pale.
    static std::shared_ptr<platform::Texture> sky();
    static constexpr platform::Color skyHorizon{0.80f, 0.89f, 0.97f};
    static constexpr platform::Color skyZenith{0.30f, 0.53f, 0.86f};
};

}  // namespace content
