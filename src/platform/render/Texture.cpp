/*
 * Holds a picture's bytes and raises its version when pixels, filter or wrap change. Both sides
 * are forced into range before the buffer is sized, so there is at least one pixel. store()
 * neither checks coordinates nor raises the version; its callers do both, which lets a
 * whole-picture change count as one.
 */
#include "platform/render/Texture.h"

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/render/AssetId.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A side of 0 becomes 1 and one of 3000 becomes 2048, with an error logged, so construction goes
// on with a usable size.
int checkedSide(const std::string& name, const char* which, int value) {
    if (value >= 1 && value <= Texture::maxSize) return value;
    int kept = std::clamp(value, 1, Texture::maxSize);
    Log::error("texture '" + name + "': " + which + " " + std::to_string(value) + " is outside 1.." +
               std::to_string(Texture::maxSize) + "; using " + std::to_string(kept));
    return kept;
}

// Rounds to the nearest byte instead of cutting off: 0.5 gives 127.5, which becomes 128.
std::uint8_t toByte(float channel) {
    if (!(channel > 0)) return 0;  // also NaN
    return static_cast<std::uint8_t>(std::lround(mathf::clamp01(channel) * 255.0f));
}

}  // namespace

Texture::Texture(std::string name, int width, int height, Color fill)
    : id_(nextAssetId()),
      name_(std::move(name)),
      width_(checkedSide(name_, "width", width)),
      height_(checkedSide(name_, "height", height)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4) {
    // The parameter hides the method of the same name, hence this->.
    this->fill(fill);
}

Color Texture::pixel(int x, int y) const {
    if (!inside(x, y)) {
        complainOutside(x, y);
        return Color::clear();
    }
    // Four bytes per pixel, row after row: in a picture 4 wide, pixel (1, 2) starts at byte (2 * 4
    // + 1) * 4 = 36.
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return Color::fromBytes(p[0], p[1], p[2], p[3]);
}

void Texture::setPixel(int x, int y, Color c) {
    if (!inside(x, y)) {
        complainOutside(x, y);
        return;
    }
    store(x, y, c);
    ++version_;
}

void Texture::fill(Color c) {
    const std::uint8_t rgba[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy_n(rgba, 4, &pixels_[i]);
    ++version_;
}

bool Texture::setPixels(std::span<const std::uint8_t> rgba) {
    // Checked before anything is copied, so a refused call leaves both the pixels and the version
    // alone.
    if (rgba.size() != pixels_.size()) {
        Log::error("texture '" + name_ + "': " + std::to_string(rgba.size()) + " bytes given for " +
                   std::to_string(width_) + "x" + std::to_string(height_) + " RGBA pixels (" +
                   std::to_string(pixels_.size()) + " bytes); picture kept");
        return false;
    }
    std::copy(rgba.begin(), rgba.end(), pixels_.begin());
    ++version_;
    return true;
}

void Texture::setFilter(TextureFilter f) {
    // Setting the same filter again must not raise the version, or the renderer would upload an
    // unchanged picture.
    if (f == filter_) return;
    filter_ = f;
    ++version_;
}

void Texture::setWrap(TextureWrap w) {
    if (w == wrap_) return;
    wrap_ = w;
    ++version_;
}

void Texture::store(int x, int y, Color c) {
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
}

void Texture::complainOutside(int x, int y) const {
    Log::warning("texture '" + name_ + "': pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                 ") is outside its " + std::to_string(width_) + "x" + std::to_string(height_) + " pixels");
}

}  // namespace platform
