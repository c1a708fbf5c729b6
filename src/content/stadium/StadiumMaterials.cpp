/*
 * Hands out the stage's materials by name, making one when the engine's library has none under
 * that name. The public methods are thin recipes over two helpers: textured pairs a painted
 * texture with a white tint, and plain uses a colour alone. Both finish in dressed, which turns
 * the look flags into material settings.
 */
#include "content/stadium/StadiumMaterials.h"

#include "content/stadium/AdvertArt.h"
#include "content/stadium/StadiumTextures.h"
#include "platform/render/RenderWorld.h"

#include <string>

namespace content {

using platform::Color;
using platform::Material;

// Only a pointer to the engine's render world is kept, so this object must not be used after that
// world is gone.
StadiumMaterials::StadiumMaterials(platform::Engine& engine) : world_(&platform::RenderWorld::of(engine)) {}

namespace {

// The flags arrive as masked bits and convert to bool: Unlit | TwoSided is 5, so 5 & TwoSided is
// 4, which counts as true.
std::shared_ptr<Material> dressed(std::string_view name, Color color, std::shared_ptr<platform::Texture> texture,
                                  bool unlit, bool seeThrough, bool twoSided) {
    auto material = std::make_shared<Material>(std::string(name), color, std::move(texture));
    material->setUnlit(unlit);
    material->setTransparent(seeThrough);
    material->setDoubleSided(twoSided);
    return material;
}

}  // namespace

template <class PaintTexture>
std::shared_ptr<Material> StadiumMaterials::textured(std::string_view name, unsigned look, PaintTexture&& paint) {
    // The texture is looked up inside the material's maker, so a material already in the library
    // costs no painting. One name serves as key in both libraries.
    return world_->materials().getOrMake(name, [&] {
        return dressed(name, Color::white(), world_->textures().getOrMake(name, paint), look & Unlit,
                       look & SeeThrough, look & TwoSided);
    });
}

// The name alone is the key: a second call with the same name but another colour or look would get
// the first material back.
std::shared_ptr<Material> StadiumMaterials::plain(std::string_view name, Color color, unsigned look) {
    return world_->materials().getOrMake(
        name, [&] { return dressed(name, color, nullptr, look & Unlit, look & SeeThrough, look & TwoSided); });
}

std::shared_ptr<Material> StadiumMaterials::grass() { return textured("stadium/grass", Lit, StadiumTextures::grass); }

std::shared_ptr<Material> StadiumMaterials::lines() { return plain("stadium/lines", {0.96f, 0.96f, 0.94f}); }

std::shared_ptr<Material> StadiumMaterials::ground() { return plain("stadium/ground", {0.24f, 0.38f, 0.21f}); }

std::shared_ptr<Material> StadiumMaterials::goalFrame() { return plain("stadium/goal-frame", {0.98f, 0.98f, 0.98f}); }

// The net texture keeps its holes in the alpha channel, so without SeeThrough they would not show
// as gaps; TwoSided lets the net be seen from in front of the goal and from behind.
std::shared_ptr<Material> StadiumMaterials::net() {
    return textured("stadium/net", Unlit | SeeThrough | TwoSided, StadiumTextures::net);
}

std::shared_ptr<Material> StadiumMaterials::cornerFlag() {
    return plain("stadium/corner-flag", {1.0f, 0.55f, 0.05f}, Unlit | TwoSided);
}

std::shared_ptr<Material> StadiumMaterials::ball() { return textured("stadium/ball", Lit, StadiumTextures::ballPanels); }

std::shared_ptr<Material> StadiumMaterials::concrete() { return plain("stadium/concrete", {0.70f, 0.70f, 0.68f}); }

std::shared_ptr<Material> StadiumMaterials::seats() { return textured("stadium/seats", Lit, StadiumTextures::seats); }

std::shared_ptr<Material> StadiumMaterials::wall() { return plain("stadium/wall", {0.11f, 0.19f, 0.38f}); }

std::shared_ptr<Material> StadiumMaterials::adverts() { return textured("stadium/adverts", Unlit, AdvertArt::paintWithSystemFont); }

std::shared_ptr<Material> StadiumMaterials::floodlamp() {
    return plain("stadium/floodlamp", {1.0f, 0.98f, 0.86f}, Unlit);
}

std::shared_ptr<Material> StadiumMaterials::sky() { return textured("stadium/sky", Unlit, StadiumTextures::sky); }

}  // namespace content
