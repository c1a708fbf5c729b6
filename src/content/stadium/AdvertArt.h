#pragma once

#include "platform/core/Vec2.h"
#include "platform/render/Texture.h"

#include <memory>

namespace platform {
class Font;
}

namespace content {

// The pitch-side boards' picture: the studio's house adverts, one per band stacked up the
// texture (the game's own "Touchline Cup" and three invented sponsors), each band shaped
// like one board face, and a dark band for the boards' backs and edges.
class AdvertArt {
public:
    static constexpr int advertCount = 4;
    static constexpr int width = 512;
    // A band is as tall, for its width, as a board face of boardLength × boardHeight.
    static constexpr float boardLength = 5.0f;
    static constexpr float boardHeight = 0.9f;

    // Letters in the system font; without one the adverts keep their colours and the
    // reason is logged.
    static std::shared_ptr<platform::Texture> paintWithSystemFont();
    // font may be null: no lettering.
    static std::shared_ptr<platform::Texture> paint(platform::Font* font);

    // The uv rectangle of advert `index` (taken modulo advertCount).
    static platform::Vec2 uvMin(int index);
    static platform::Vec2 uvMax(int index);
    // A uv in the dark band.
    static platform::Vec2 frameUv();
};

}  // namespace content
