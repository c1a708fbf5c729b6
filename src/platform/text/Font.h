#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A TrueType font baked into glyph atlases, one per pixel size asked for, covering
// Latin-1 so that team names with accents draw.
class Font {
public:
    struct Glyph {
        float x0, y0, x1, y1;  // quad relative to the pen, y down from the baseline
        float u0, v0, u1, v1;  // atlas coordinates
        float advance;
    };
    struct Atlas {
        int pixelSize = 0;
        int width = 0, height = 0;
        std::vector<unsigned char> alpha;  // one coverage byte per texel
        std::vector<Glyph> glyphs;         // by code point - firstCodePoint
        float ascent = 0, descent = 0, lineGap = 0;
        unsigned version = 0;
    };
    static constexpr int firstCodePoint = 32;
    static constexpr int lastCodePoint = 255;

    // Reads the font file; nothing, with the reason, if it is missing or not a font.
    static std::unique_ptr<Font> load(const std::string& path, std::string& error);
    // The system's DejaVu Sans, with an error that names the package to install.
    static std::unique_ptr<Font> loadSystemDefault(std::string& error);

    // The atlas for a size in pixels (clamped to 6..160), baked on first use.
    const Atlas& atlas(int pixelSize);
    // The glyph for a code point; unknown ones draw as '?'.
    static const Glyph& glyph(const Atlas& atlas, char32_t codePoint);
    // Width in pixels of a UTF-8 text at a size.
    float measure(std::string_view utf8, int pixelSize);
    // Where a text's ink reaches from a pen at (0, 0) on the baseline, the pen's own place
    // included; y grows downward, as in the glyphs.
    struct InkExtent {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    InkExtent inkExtent(std::string_view utf8, int pixelSize);
    // Decodes UTF-8; bad bytes read as U+FFFD.
    static std::u32string decode(std::string_view utf8);
    // The same, one code point at a time and without allocating, for the per-frame path.
    template <class Fn>
    static void forEachCodePoint(std::string_view utf8, Fn&& fn) {
        for (std::size_t i = 0; i < utf8.size();) fn(nextCodePoint(utf8, i));
    }

private:
    Font() = default;
    // The code point at i, moving i past it.
    static char32_t nextCodePoint(std::string_view utf8, std::size_t& i);
    std::vector<unsigned char> data_;
    std::map<int, Atlas> atlases_;
};

}  // namespace platform
