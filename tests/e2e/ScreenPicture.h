#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct Rgb {
    int r = 0, g = 0, b = 0;
    std::string text() const;
    // The largest difference of one channel.
    int distanceTo(const Rgb& other) const;
};

// A place on the screen in the game's layout pixels (1280 x 720, from the top-left), which a
// window of another size of the same shape shows scaled.
struct LayoutRect {
    float x = 0, y = 0, width = 0, height = 0;
};

inline constexpr float layoutWidth = 1280;
inline constexpr float layoutHeight = 720;

// A screenshot of the game's window, read from its PNG, asked about in layout pixels.
class ScreenPicture {
public:
    static std::optional<ScreenPicture> load(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::filesystem::path& file() const { return file_; }

    Rgb meanColour(const LayoutRect& rect) const;
    // The share of the rectangle's pixels that differ by more than `threshold` in any channel
    // from the other picture's (of the same size).
    float changedShare(const ScreenPicture& other, const LayoutRect& rect, int threshold = 24) const;

private:
    template <class PixelVisit>
    void forEachPixel(const LayoutRect& rect, PixelVisit&& visit) const;
    Rgb pixel(int x, int y) const;

    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> rgb_;
    std::filesystem::path file_;
};

}  // namespace e2e
