#pragma once

#include "content/pictures/Paint.h"
#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Font;
class Texture;
}  // namespace platform

namespace content {

// A small antialiased rasteriser for the pictures the game makes at start-up (flags, kits,
// buttons). Coordinates are pixels with the origin at the top-left and y down, as one draws
// a picture; pixel (x, y) covers [x, x+1) x [y, y+1). toTexture() turns the picture the right
// way up for platform::Texture, whose row 0 is the bottom.
//
// Every fill blends over what is there ("source over") with the shape's coverage of each
// pixel: exact for rectangles, from the distance to the edge for round shapes and strokes,
// and from four sub-rows with exact horizontal spans for polygons. Colours are kept
// premultiplied inside, so shapes blend correctly over transparent parts too.
class Canvas {
public:
    Canvas(int width, int height, platform::Color background = platform::Color::clear());

    int width() const { return width_; }
    int height() const { return height_; }

    void fillRect(platform::Rect area, const Paint& paint);
    void fillRoundedRect(platform::Rect area, float radius, const Paint& paint);
    void fillCircle(platform::Vec2 centre, float radius, const Paint& paint);
    void fillRing(platform::Vec2 centre, float innerRadius, float outerRadius, const Paint& paint);
    // A straight stroke with round ends.
    void strokeLine(platform::Vec2 from, platform::Vec2 to, float width, const Paint& paint);
    // Several strokes joined end to end, with round joins.
    void strokePolyline(std::span<const platform::Vec2> points, float width, const Paint& paint);
    // Any polygon, with the non-zero winding rule (a star drawn point by point fills whole).
    void fillPolygon(std::span<const platform::Vec2> points, const Paint& paint);
    // UTF-8 text from the font's atlas at pixelSize, its baseline starting at pen.
    void drawText(platform::Font& font, std::string_view utf8, int pixelSize, platform::Vec2 pen, const Paint& paint);
    // Paints with another canvas's alpha as coverage, shifted by offset (rounded to whole
    // pixels). A spread grows the mask by that many pixels all round first, which outlines
    // text drawn into the mask.
    void drawMask(const Canvas& mask, platform::Vec2 offset, float spread, const Paint& paint);
    // Multiplies the colour (not the alpha) of each pixel in area by brightness(x, y).
    void shade(platform::Rect area, const std::function<float(int x, int y)>& brightness);

    // Later drawing touches only pixels inside area (rounded out to whole pixels).
    void setClip(platform::Rect area);
    void clearClip() { clip_.reset(); }

    // A pixel as straight (not premultiplied) colour; outside the canvas reads clear.
    platform::Color pixel(int x, int y) const;
    std::shared_ptr<platform::Texture> toTexture(std::string name) const;

private:
    struct PixelBox {
        int x0, y0, x1, y1;  // x1, y1 exclusive
        bool empty() const { return x0 >= x1 || y0 >= y1; }
    };
    PixelBox boxAround(platform::Rect area) const;
    template <class Distance>
    void coverByDistance(platform::Rect bounds, Distance distance, const Paint& paint);
    void addSpan(std::vector<float>& rowCover, float spanStart, float spanEnd, float weight, int x0) const;
    void blend(int x, int y, platform::Color straight, float coverage);

    int width_;
    int height_;
    std::vector<platform::Color> pixels_;  // premultiplied, row 0 at the top
    std::optional<PixelBox> clip_;
};

}  // namespace content
