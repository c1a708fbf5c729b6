#pragma once

#include "platform/render/Material.h"

#include <memory>
#include <string_view>

namespace platform {
class Engine;
class RenderWorld;
class Texture;
}  // namespace platform

namespace content {

// The stage's few materials, kept in the engine's material library under "stadium/..."
// names together with their textures, so the match scene that loads again for the second
// half wears the very same ones instead of painting them anew.
class StadiumMaterials {
public:
    explicit StadiumMaterials(platform::Engine& engine);

    std::shared_ptr<platform::Material> grass();
    std::shared_ptr<platform::Material> lines();
    std::shared_ptr<platform::Material> ground();
    // Posts, crossbars, net supports and corner-flag poles.
    std::shared_ptr<platform::Material> goalFrame();
    std::shared_ptr<platform::Material> net();
    std::shared_ptr<platform::Material> cornerFlag();
    std::shared_ptr<platform::Material> ball();
    // Terraces, stand ends and floodlight pylons.
    std::shared_ptr<platform::Material> concrete();
    std::shared_ptr<platform::Material> seats();
    // The walls round the pitch and at the back of the stands.
    std::shared_ptr<platform::Material> wall();
    std::shared_ptr<platform::Material> adverts();
    std::shared_ptr<platform::Material> floodlamp();
    std::shared_ptr<platform::Material> sky();

private:
    enum Look : unsigned { Lit = 0, Unlit = 1, SeeThrough = 2, TwoSided = 4 };
    template <class PaintTexture>
    std::shared_ptr<platform::Material> textured(std::string_view name, unsigned look, PaintTexture&& paint);
    std::shared_ptr<platform::Material> plain(std::string_view name, platform::Color color, unsigned look = Lit);

    platform::RenderWorld* world_;
};

}  // namespace content
