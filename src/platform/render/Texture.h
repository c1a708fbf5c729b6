#pragma once

#include "platform/core/Color.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Repeat, Clamp };

// A picture made in code: RGBA8 pixels, four bytes each, row by row from the bottom row up
// (row 0 is v = 0 of a mesh's uvs), as OpenGL takes them. Every change bumps version(), so
// the renderer knows to upload it again. Shared by std::shared_ptr between materials and GUI.
class Texture {
public:
    // The largest side that every OpenGL ES 3.0 device takes.
    static constexpr int maxSize = 2048;

    Texture(std::string name, int width, int height, Color fill = Color::white());
    // A copy would carry the same id and be mistaken for the original by the renderer.
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t version() const { return version_; }
    std::span<const std::uint8_t> pixels() const { return pixels_; }

    // Out-of-range coordinates are logged and read as transparent black / not written.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color c);
    void fill(Color c);
    // Sets every pixel to fn(x, y), a Color.
    template <class Fn>
    void generate(Fn&& fn) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) store(x, y, fn(x, y));
        ++version_;
    }
    // Takes width × height × 4 bytes laid out as pixels(); any other length is refused.
    bool setPixels(std::span<const std::uint8_t> rgba);

    TextureFilter filter() const { return filter_; }
    void setFilter(TextureFilter f);
    TextureWrap wrap() const { return wrap_; }
    void setWrap(TextureWrap w);

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    void store(int x, int y, Color c);
    void complainOutside(int x, int y) const;

    std::uint64_t id_;
    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
    TextureFilter filter_ = TextureFilter::Bilinear;
    TextureWrap wrap_ = TextureWrap::Repeat;
};

}  // namespace platform
