/*
 * Serves plain coloured materials by wrapping an index into a fixed palette, building a name from
 * the palette's kind and the wrapped entry, and asking the material library for that name. The
 * four public getters differ only in the kind and palette they pass to fromPalette.
 */
#include "content/models/PeopleMaterials.h"

#include "platform/render/RenderWorld.h"

#include <array>
#include <string>

namespace content {

using platform::Color;

namespace {

// The array size comes from the header's count, which callers also use to split a look into skin
// and hair; change both together.
constexpr std::array<Color, PeopleMaterials::skinTones> skinPalette{
    Color{0.95f, 0.76f, 0.62f}, Color{0.76f, 0.54f, 0.37f}, Color{0.44f, 0.29f, 0.19f}};
constexpr std::array<Color, PeopleMaterials::hairColours> hairPalette{
    Color{0.08f, 0.06f, 0.05f}, Color{0.27f, 0.16f, 0.08f}, Color{0.86f, 0.71f, 0.40f}, Color{0.52f, 0.23f, 0.10f}};
// Bright and far apart, so the stands read as a crowd rather than a block.
constexpr std::array<Color, PeopleMaterials::crowdShirtColours> crowdShirtPalette{
    Color{0.85f, 0.14f, 0.14f}, Color{0.15f, 0.32f, 0.80f}, Color{0.98f, 0.84f, 0.15f},
    Color{0.95f, 0.95f, 0.95f}, Color{0.16f, 0.62f, 0.28f}, Color{0.96f, 0.52f, 0.10f}};
constexpr std::array<Color, PeopleMaterials::crowdTrouserColours> crowdTrouserPalette{Color{0.16f, 0.22f, 0.38f},
                                                                                      Color{0.18f, 0.18f, 0.2f}};

// The second modulo handles negative indices, whose remainder is negative in C++: for index -1 and
// size 3, -1 + 3 = 2, the last entry. The size must not be zero.
int wrapped(int index, int size) { return ((index % size) + size) % size; }

}  // namespace

// The render world is borrowed, so it must outlive this object.
PeopleMaterials::PeopleMaterials(platform::Engine& engine) : world_(&platform::RenderWorld::of(engine)) {}

std::shared_ptr<platform::Material> PeopleMaterials::fromPalette(const char* kind, std::span<const Color> palette,
                                                                 int index) {
    // Wrapping comes before naming, so skin tones 1 and 4 both become "people/skin.1" and share
    // one material.
    const int entry = wrapped(index, static_cast<int>(palette.size()));
    const std::string name = std::string("people/") + kind + "." + std::to_string(entry);
    return world_->materials().getOrMake(name,
                                         [&] { return std::make_shared<platform::Material>(name, palette[entry]); });
}

std::shared_ptr<platform::Material> PeopleMaterials::skin(int tone) { return fromPalette("skin", skinPalette, tone); }

std::shared_ptr<platform::Material> PeopleMaterials::hair(int colour) {
    return fromPalette("hair", hairPalette, colour);
}

std::shared_ptr<platform::Material> PeopleMaterials::crowdShirt(int colour) {
    return fromPalette("crowd-shirt", crowdShirtPalette, colour);
}

std::shared_ptr<platform::Material> PeopleMaterials::crowdTrousers(int colour) {
    return fromPalette("crowd-trousers", crowdTrouserPalette, colour);
}

}  // namespace content
