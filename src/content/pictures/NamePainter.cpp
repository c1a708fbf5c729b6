/*
 * Renders a piece of text into a texture cut to the width of its ink. The text is measured first,
 * the canvas is sized from that plus a margin for outline and shadow, and the layers are then
 * stacked from shadow to outline to letters. Measuring and drawing use the same atlas size, so
 * they must stay in step.
 */
#include "content/pictures/NamePainter.h"

#include "content/pictures/Canvas.h"
#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/text/Font.h"

#include <algorithm>
#include <cmath>

namespace content {

using platform::Color;
using platform::Font;
using platform::Vec2;

namespace {

constexpr Color letterColour{1, 1, 1, 1};
constexpr Color outlineColour{0.06f, 0.08f, 0.14f, 1};
constexpr Color shadowColour{0, 0, 0, 0.45f};

}  // namespace

// Outline and shadow grow with the type but have lower limits for small sizes; 40 pixels gives 4
// and about 2.86. The font is held by reference and must outlive the painter.
NamePainter::NamePainter(Font& font, int pixelSize)
    : font_(font),
      pixelSize_(pixelSize),
      outline_(std::max(1.5f, pixelSize / 10.0f)),
      shadow_(std::max(1.0f, pixelSize / 14.0f)) {}

// Room on each side for outline plus shadow, with a spare pixel: at size 40, ceil(6.86) + 1 = 8.
int NamePainter::margin() const { return static_cast<int>(std::ceil(outline_ + shadow_)) + 1; }

int NamePainter::pictureHeight() const {
    const Font::Atlas& atlas = font_.atlas(pixelSize_);
    // The descent is subtracted because it is negative below the baseline.
    return static_cast<int>(std::ceil(atlas.ascent - atlas.descent)) + 2 * margin();
}

NamePainter::Ink NamePainter::inkOf(std::string_view utf8) const {
    const Font::Atlas& atlas = font_.atlas(pixelSize_);
    Ink ink{0, 0};
    bool first = true;
    float pen = 0;
    for (char32_t c : Font::decode(utf8)) {
        const Font::Glyph& g = Font::glyph(atlas, c);
        // Glyphs without width, such as a space, only move the pen, so blanks at either end do not
        // widen the picture. Text with no ink at all returns 0 and 0.
        if (g.x1 > g.x0) {
            ink.left = first ? pen + g.x0 : std::min(ink.left, pen + g.x0);
            ink.right = first ? pen + g.x1 : std::max(ink.right, pen + g.x1);
            first = false;
        }
        pen += g.advance;
    }
    return ink;
}

std::shared_ptr<platform::Texture> NamePainter::paint(std::string_view utf8, std::string name) const {
    Ink ink = inkOf(utf8);
    if (ink.right <= ink.left)
        platform::Log::warning("name picture '" + name + "': the text \"" + std::string(utf8) +
                               "\" has no letters to draw; the picture stays empty");
    int m = margin();
    Canvas canvas(static_cast<int>(std::ceil(ink.right - ink.left)) + 2 * m, pictureHeight());
    // Shifts the pen so that the leftmost ink, not the pen's start, falls on the margin: ink
    // starting at 2 with a margin of 8 puts the pen at 6.
    Vec2 pen{m - ink.left, m + font_.atlas(pixelSize_).ascent};

    // The letters get a canvas of their own because they serve twice as a mask: widened for the
    // outline, and unchanged for the white on top.
    Canvas letters(canvas.width(), canvas.height());
    letters.drawText(font_, utf8, pixelSize_, pen, letterColour);
    Canvas outlined(canvas.width(), canvas.height());
    outlined.drawMask(letters, {0, 0}, outline_, outlineColour);
    canvas.drawMask(outlined, {shadow_, shadow_}, 0, shadowColour);
    canvas.drawMask(outlined, {0, 0}, 0, outlineColour);
    canvas.drawMask(letters, {0, 0}, 0, letterColour);

    auto texture = canvas.toTexture(std::move(name));
    texture->setWrap(platform::TextureWrap::Clamp);
    return texture;
}

}  // namespace content
