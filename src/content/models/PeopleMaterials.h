#pragma once

#include "platform/render/Material.h"

#include <memory>
#include <span>

namespace platform {
class Engine;
class RenderWorld;
}  // namespace platform

namespace content {

// The plain materials people wear besides the kits: skin tones, hair colours and the
// crowd's shirts and trousers. Kept in the engine's material library under "people/..."
// names, so every model and every scene shares them and the stands draw in a handful of
// batches. An index past the end of a palette wraps around.
class PeopleMaterials {
public:
    explicit PeopleMaterials(platform::Engine& engine);

    static constexpr int skinTones = 3;
    static constexpr int hairColours = 4;
    static constexpr int crowdShirtColours = 6;
    static constexpr int crowdTrouserColours = 2;

    std::shared_ptr<platform::Material> skin(int tone);
    std::shared_ptr<platform::Material> hair(int colour);
    std::shared_ptr<platform::Material> crowdShirt(int colour);
    std::shared_ptr<platform::Material> crowdTrousers(int colour);

private:
    std::shared_ptr<platform::Material> fromPalette(const char* kind, std::span<const platform::Color> palette,
                                                    int index);

    platform::RenderWorld* world_;
};

}  // namespace content
