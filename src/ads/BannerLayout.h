#pragma once

namespace game {

// Where a banner sits and how wide it is, in the banner network's numbering. The
// full-width layouts span the screen; the others have the network's standard size.
enum class BannerLayout {
    TopCenter = 0,
    TopRight = 1,
    TopLeft = 2,
    BottomCenter = 3,
    BottomRight = 4,
    BottomLeft = 5,
    FullWidthTopCenter = 6,
    FullWidthTopRight = 7,
    FullWidthTopLeft = 8,
    FullWidthBottomCenter = 9,
    FullWidthBottomRight = 10,
    FullWidthBottomLeft = 11,
};

inline constexpr int bannerLayoutCount = 12;

constexpr bool spansTheWidth(BannerLayout layout) { return static_cast<int>(layout) >= 6; }
constexpr bool sitsAtTheTop(BannerLayout layout) { return static_cast<int>(layout) % 6 < 3; }
// 0 left, 0.5 centre, 1 right.
constexpr float horizontalAnchor(BannerLayout layout) {
    switch (static_cast<int>(layout) % 3) {
        case 0: return 0.5f;
        case 1: return 1.0f;
        default: return 0.0f;
    }
}

}  // namespace game
