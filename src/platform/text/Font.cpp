/*
 * Loads a TrueType file into memory and turns it, one pixel size at a time, into a texture of
 * glyph shapes with their metrics. atlas() builds a size on first request and keeps it, reading
 * the font bytes in data_ again for each new size, so they must outlive loading. measure() and
 * inkExtent() walk UTF-8 text and add up glyph metrics from that atlas.
 */
#include "platform/text/Font.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

namespace platform {

namespace {

// Both ends of the range count, hence the + 1.
constexpr int glyphCount = Font::lastCodePoint - Font::firstCodePoint + 1;

const char* const systemFontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/local/share/fonts/DejaVuSans.ttf",
};

}  // namespace

std::unique_ptr<Font> Font::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the font file " + path;
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    // stb_truetype trusts the tables it reads, so only a file with at least a header gets to it.
    if (font->data_.size() < 12 || stbtt_GetNumberOfFonts(font->data_.data()) < 1 ||
        !stbtt_InitFont(&info, font->data_.data(), stbtt_GetFontOffsetForIndex(font->data_.data(), 0))) {
        error = path + " is not a TrueType font";
        return nullptr;
    }
    return font;
}

std::unique_ptr<Font> Font::loadSystemDefault(std::string& error) {
    // A font named here is final: if it fails to load, the system paths are not tried. An empty
    // value counts as unset.
    if (const char* custom = std::getenv("TOUCHLINE_FONT"); custom && *custom) return load(custom, error);
    for (const char* path : systemFontPaths)
        if (std::ifstream(path).good()) return load(path, error);
    error = "no DejaVu Sans font found (looked in /usr/share/fonts/truetype/dejavu); install the Debian "
            "package fonts-dejavu-core, or set TOUCHLINE_FONT to a .ttf file";
    return nullptr;
}

const Font::Atlas& Font::atlas(int pixelSize) {
    // Clamped before the lookup, so requests for 3 and 6 share one atlas.
    pixelSize = std::clamp(pixelSize, 6, 160);
    auto found = atlases_.find(pixelSize);
    if (found != atlases_.end()) return found->second;

    Atlas a;
    a.pixelSize = pixelSize;
    // Big enough for Latin-1 with 2x horizontal oversampling at this size.
    int side = 256;
    while (side * side < pixelSize * pixelSize * glyphCount * 3) side *= 2;
    // The loop leaves side a power of two with at least 3 * pixelSize * pixelSize texels for each
    // glyph, 1200 at size 20.
    a.width = a.height = side;
    a.alpha.assign(static_cast<std::size_t>(side) * side, 0);
    std::vector<stbtt_packedchar> packed(glyphCount);
    stbtt_pack_context pack;
    stbtt_PackBegin(&pack, a.alpha.data(), side, side, 0, 1, nullptr);
    // Oversampling applies to ranges packed after this call, so it has to come before
    // stbtt_PackFontRange.
    stbtt_PackSetOversampling(&pack, 2, 1);
    stbtt_PackFontRange(&pack, data_.data(), 0, static_cast<float>(pixelSize), firstCodePoint, glyphCount,
                        packed.data());
    stbtt_PackEnd(&pack);

    stbtt_fontinfo info;
    stbtt_InitFont(&info, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0));
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize));
    a.ascent = ascent * scale;
    a.descent = descent * scale;
    a.lineGap = gap * scale;

    a.glyphs.resize(glyphCount);
    for (int i = 0; i < glyphCount; ++i) {
        // Starting each glyph from 0, 0 makes its quad relative to the pen on the baseline, with y
        // growing downwards. The call also moves x, which is dropped; the advance comes from the
        // packed data.
        float x = 0, y = 0;
        stbtt_aligned_quad q;
        stbtt_GetPackedQuad(packed.data(), side, side, i, &x, &y, &q, 0);
        a.glyphs[i] = {q.x0, q.y0, q.x1, q.y1, q.s0, q.t0, q.s1, q.t1, packed[i].xadvance};
    }
    a.version = 1;
    return atlases_.emplace(pixelSize, std::move(a)).first->second;
}

// Code points outside the atlas, including the U+FFFD that stands for malformed UTF-8, are shown
// as '?'. That character must itself lie in the range, or the index would not fit.
const Font::Glyph& Font::glyph(const Atlas& atlas, char32_t codePoint) {
    if (codePoint < static_cast<char32_t>(firstCodePoint) || codePoint > static_cast<char32_t>(lastCodePoint))
        codePoint = U'?';
    return atlas.glyphs[codePoint - firstCodePoint];
}

float Font::measure(std::string_view utf8, int pixelSize) {
    const Atlas& a = atlas(pixelSize);
    float width = 0;
    forEachCodePoint(utf8, [&](char32_t c) { width += glyph(a, c).advance; });
    return width;
}

// Differs from measure() because a glyph's ink may start left of the pen or run past its advance.
// The pen shifts only x, since the glyphs share one baseline.
Font::InkExtent Font::inkExtent(std::string_view utf8, int pixelSize) {
    const Atlas& a = atlas(pixelSize);
    InkExtent ink;
    float pen = 0;
    forEachCodePoint(utf8, [&](char32_t c) {
        const Glyph& g = glyph(a, c);
        ink.left = std::min(ink.left, pen + g.x0);
        ink.right = std::max(ink.right, pen + g.x1);
        ink.top = std::min(ink.top, g.y0);
        ink.bottom = std::max(ink.bottom, g.y1);
        pen += g.advance;
    });
    return ink;
}

// Needs i < s.size() and moves i forward by at least one byte, so a loop over any input ends.
char32_t Font::nextCodePoint(std::string_view s, std::size_t& i) {
    auto byte = static_cast<unsigned char>(s[i]);
    int extra = byte < 0x80 ? 0 : (byte >> 5) == 6 ? 1 : (byte >> 4) == 14 ? 2 : (byte >> 3) == 30 ? 3 : -1;
    if (extra < 0 || (extra > 0 && i + extra >= s.size())) {
        ++i;
        return U'\uFFFD';
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. For C3 A9,
    // C3 gives 3, and 3 * 64 + 41 is 233, which is U+00E9.
    char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded
            // afresh: C3 41 gives U+FFFD and then 'A'.
            ++i;
            return U'\uFFFD';
        }
        c = (c << 6) | (next & 0x3F);
    }
    i += extra + 1;
    return c;
}

std::u32string Font::decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    forEachCodePoint(s, [&](char32_t c) { out.push_back(c); });
    return out;
}

}  // namespace platform
