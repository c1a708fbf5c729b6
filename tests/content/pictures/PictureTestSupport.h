#pragma once

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"
#include "platform/render/Texture.h"
#include "platform/text/Font.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace pictures_test {

// The system font, loaded once for all picture tests; null (with the reason) if missing.
inline platform::Font* sharedFont(std::string* whyMissing = nullptr) {
    static std::string error;
    static std::unique_ptr<platform::Font> font = platform::Font::loadSystemDefault(error);
    if (!font && whyMissing) *whyMissing = error;
    return font.get();
}

// The texel under a mesh uv (u from the left, v from the bottom row).
inline platform::Color atUv(const platform::Texture& t, platform::Vec2 uv) {
    int x = std::min(t.width() - 1, static_cast<int>(uv.x * t.width()));
    int y = std::min(t.height() - 1, static_cast<int>(uv.y * t.height()));
    return t.pixel(x, y);
}

// The uv at a fraction of a region: (0, 0) its bottom-left, (1, 1) its top-right.
inline platform::Vec2 within(platform::Rect region, float across, float up) {
    return {region.x + region.width * across, region.y + region.height * up};
}

// The share of pixels where some channel differs by more than threshold (0..255).
inline float differingShare(const platform::Texture& a, const platform::Texture& b, int threshold = 40) {
    if (a.width() != b.width() || a.height() != b.height()) return 1;
    auto pa = a.pixels(), pb = b.pixels();
    int differing = 0;
    for (std::size_t i = 0; i < pa.size(); i += 4)
        for (int c = 0; c < 4; ++c)
            if (std::abs(pa[i + c] - pb[i + c]) > threshold) {
                ++differing;
                break;
            }
    return differing / static_cast<float>(pa.size() / 4);
}

inline bool cornersTransparent(const platform::Texture& t) {
    int w = t.width() - 1, h = t.height() - 1;
    return t.pixel(0, 0).a < 0.02f && t.pixel(w, 0).a < 0.02f && t.pixel(0, h).a < 0.02f && t.pixel(w, h).a < 0.02f;
}

// Pixels with at least this alpha.
inline int inkedPixels(const platform::Texture& t, float alpha = 0.5f) {
    int count = 0;
    auto p = t.pixels();
    for (std::size_t i = 3; i < p.size(); i += 4) count += p[i] >= alpha * 255;
    return count;
}

}  // namespace pictures_test
