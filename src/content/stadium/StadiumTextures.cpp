/*
 * Paints the stage's textures in code, texel by texel, so no image files are read. Most are filled
 * by a function of the texel's position, then given the filter and wrap that suit how they are
 * sampled. Surfaces that tile use Repeat, while the ball and sky use Clamp so that opposite edges
 * do not mix. seatBand must follow the layout that seats() paints.
 */
#include "content/stadium/StadiumTextures.h"

#include "platform/core/Mathf.h"

#include <cstdint>

namespace content {

using platform::Color;
using platform::Texture;
using platform::TextureFilter;
using platform::TextureWrap;

namespace {

// A fixed hash of a texel in [0, 1): grain that is the same every run.
float grain(int x, int y) {
    // The casts to unsigned make overflow wrap around, which is well defined; in signed arithmetic
    // it would not be.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Sixteen bits over 65536 give at most 65535 / 65536, so the result stays below 1.
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65536.0f;
}

Color shade(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

Color mix(Color a, Color b, float t) {
    return {platform::mathf::lerp(a.r, b.r, t), platform::mathf::lerp(a.g, b.g, t),
            platform::mathf::lerp(a.b, b.b, t), platform::mathf::lerp(a.a, b.a, t)};
}

// The order here is the order of the bands in the seat texture, and so the meaning of seatBand's
// colour number.
constexpr Color seatColors[StadiumTextures::seatColorCount] = {
    {0.10f, 0.25f, 0.70f},  // royal blue
    {0.35f, 0.62f, 0.92f},  // sky blue
    {0.80f, 0.12f, 0.14f},  // red
    {0.97f, 0.78f, 0.12f},  // yellow
};
constexpr int seatTexels = 16;

}  // namespace

std::shared_ptr<Texture> StadiumTextures::grass() {
    constexpr int size = 128;
    constexpr Color light{0.29f, 0.52f, 0.20f}, dark{0.23f, 0.44f, 0.16f};
    auto texture = std::make_shared<Texture>("stadium/grass", size, size);
    // The first 64 columns are light and the other 64 dark, so one repeat is a pair of stripes.
    // The grain varies brightness from 0.95 to just under 1.05.
    texture->generate([&](int x, int y) { return shade(x < size / 2 ? light : dark, 0.95f + 0.1f * grain(x, y)); });
    texture->setFilter(TextureFilter::Trilinear);
    texture->setWrap(TextureWrap::Repeat);
    return texture;
}

std::shared_ptr<Texture> StadiumTextures::net() {
    constexpr int size = 32, cord = 4;
    auto texture = std::make_shared<Texture>("stadium/net", size, size);
    texture->generate([&](int x, int y) {
        // Cords run along two edges only; the neighbouring repeat supplies the other two and
        // closes the mesh.
        bool onCord = x < cord || y < cord;
        return onCord ? Color::white() : Color{1, 1, 1, 0.1f};
    });
    texture->setFilter(TextureFilter::Trilinear);
    texture->setWrap(TextureWrap::Repeat);
    return texture;
}

std::shared_ptr<Texture> StadiumTextures::seats() {
    auto texture = std::make_shared<Texture>("stadium/seats", seatTexels, seatTexels * seatColorCount);
    texture->generate([](int x, int y) {
        const Color seat = seatColors[y / seatTexels];
        const int row = y % seatTexels;
        if (x == 0 || x == seatTexels - 1) return shade(seat, 0.4f);  // the gap between two seats
        // Brightness rises from 0.85 at row 0 to about 0.99 at row 15, then starts again in the
        // next colour's band.
        return shade(seat, 0.85f + 0.15f * static_cast<float>(row) / seatTexels);
    });
    texture->setFilter(TextureFilter::Trilinear);
    texture->setWrap(TextureWrap::Repeat);
    return texture;
}

platform::Vec2 StadiumTextures::seatBand(int colour) {
    // The margin is two texels of the 64, which keeps filtering from picking up the next colour.
    // Colour 1 gives 0.25 + 0.03125 to 0.5 - 0.03125, and colour 5 wraps round to the same band.
    const float band = 1.0f / seatColorCount, margin = 2.0f / (seatTexels * seatColorCount);
    const float bottom = static_cast<float>(colour % seatColorCount) * band;
    return {bottom + margin, bottom + band - margin};
}

std::shared_ptr<Texture> StadiumTextures::ballPanels() {
    auto texture = std::make_shared<Texture>("stadium/ball", 2, 1);
    // The texel order has to agree with whitePanelUv and darkPanelUv, which SoccerBallMesh
    // samples.
    texture->setPixel(0, 0, {0.97f, 0.97f, 0.97f});
    texture->setPixel(1, 0, {0.07f, 0.07f, 0.09f});
    // Each panel samples one texel; filtering would bleed the two into grey.
    texture->setFilter(TextureFilter::Point);
    texture->setWrap(TextureWrap::Clamp);
    return texture;
}

std::shared_ptr<Texture> StadiumTextures::sky() {
    constexpr int height = 64;
    auto texture = std::make_shared<Texture>("stadium/sky", 1, height);
    texture->generate([](int, int y) {
        const float v = (static_cast<float>(y) + 0.5f) / height;
        // The lower half of the texture clamps to 0 and stays plain horizon colour; the blend uses
        // the upper 32 rows.
        const float aboveHorizon = platform::mathf::clamp01((v - 0.5f) * 2);
        // The curve t * (2 - t) climbs fast and then levels off: halfway up it is already 0.75, so
        // the pale band stays near the horizon.
        return mix(skyHorizon, skyZenith, aboveHorizon * (2 - aboveHorizon));
    });
    texture->setFilter(TextureFilter::Bilinear);
    texture->setWrap(TextureWrap::Clamp);
    return texture;
}

}  // namespace content
