/*
 * Turns a PNG into rows of three-byte pixels and answers colour questions about places given in
 * layout units. Both measurements, the mean colour and the changed share, go through one pixel
 * walk that scales the rectangle to the picture, so a place means the same at any window size of
 * that shape.
 */
#include "e2e/ScreenPicture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>

namespace e2e {

std::string Rgb::text() const {
    std::string text = "(";
    text += std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ")";
    return text;
}

int Rgb::distanceTo(const Rgb& other) const {
    return std::max({std::abs(r - other.r), std::abs(g - other.g), std::abs(b - other.b)});
}

std::optional<ScreenPicture> ScreenPicture::load(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // The last argument makes stb_image deliver three channels whatever the file holds, which the
    // size of the copy below and the indexing in pixel() rely on.
    stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, 3);
    if (!data) return std::nullopt;
    ScreenPicture picture;
    picture.width_ = width;
    picture.height_ = height;
    picture.rgb_.assign(data, data + static_cast<std::size_t>(width) * height * 3);
    picture.file_ = file;
    stbi_image_free(data);
    return picture;
}

Rgb ScreenPicture::pixel(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 3;
    return {rgb_[at], rgb_[at + 1], rgb_[at + 2]};
}

template <class PixelVisit>
void ScreenPicture::forEachPixel(const LayoutRect& rect, PixelVisit&& visit) const {
    const float sx = width_ / layoutWidth, sy = height_ / layoutHeight;
    const int x0 = std::clamp(static_cast<int>(rect.x * sx), 0, width_ - 1);
    const int y0 = std::clamp(static_cast<int>(rect.y * sy), 0, height_ - 1);
    // The end is kept past the start, so a tiny place still covers a pixel: in a 640-wide picture
    // x 100 and width 1 give 50 to 50, widened to 51.
    const int x1 = std::clamp(static_cast<int>((rect.x + rect.width) * sx), x0 + 1, width_);
    const int y1 = std::clamp(static_cast<int>((rect.y + rect.height) * sy), y0 + 1, height_);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) visit(x, y);
}

Rgb ScreenPicture::meanColour(const LayoutRect& rect) const {
    long r = 0, g = 0, b = 0, count = 0;
    forEachPixel(rect, [&](int x, int y) {
        const Rgb p = pixel(x, y);
        r += p.r;
        g += p.g;
        b += p.b;
        ++count;
    });
    if (count == 0) return {};
    return {static_cast<int>(r / count), static_cast<int>(g / count), static_cast<int>(b / count)};
}

float ScreenPicture::changedShare(const ScreenPicture& other, const LayoutRect& rect, int threshold) const {
    // Pixels of different sizes cannot be paired, so a resized window counts as wholly changed.
    if (other.width_ != width_ || other.height_ != height_) return 1;
    long changed = 0, count = 0;
    forEachPixel(rect, [&](int x, int y) {
        // Strictly greater: with a threshold of 24, a channel difference of 24 is unchanged and 25
        // counts.
        changed += pixel(x, y).distanceTo(other.pixel(x, y)) > threshold;
        ++count;
    });
    return count ? static_cast<float>(changed) / count : 0;
}

}  // namespace e2e
