/*
 * Draws shapes, text and masks by finding a coverage from 0 to 1 for each pixel and blending the
 * paint's colour by it. Each drawing call first asks boxAround for the pixels it may touch, which
 * applies the canvas edges and the clip, so blend can index the pixels unchecked. Round shapes and
 * strokes share coverByDistance and differ just in the distance they pass in, while polygons
 * gather spans row by row. Colour is premultiplied in storage and is divided by its alpha again on
 * the way out, in pixel and toTexture.
 */
#include "content/pictures/Canvas.h"

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/render/Texture.h"
#include "platform/text/Font.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace content {

using platform::Color;
using platform::Font;
using platform::Rect;
using platform::Vec2;

namespace {

// Polygons are sampled on this many sub-rows per pixel row; across a row the spans are exact.
constexpr int polygonSubRows = 4;

// Keeps a side at 1 or more, so there is at least one pixel, and within what a texture can hold. A
// bad size is logged and replaced: 0 becomes 1.
int checkedSide(const char* which, int value) {
    int kept = std::clamp(value, 1, platform::Texture::maxSize);
    if (kept != value)
        platform::Log::error(std::string("canvas ") + which + " " + std::to_string(value) + " is outside 1.." +
                             std::to_string(platform::Texture::maxSize) + "; using " + std::to_string(kept));
    return kept;
}

Color premultiplied(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

// Adding a half before the cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. The clamp
// must come first, as a value outside the byte's range would not convert properly.
std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(platform::mathf::clamp01(channel) * 255.0f + 0.5f);
}

Color straightened(Color c) {
    // An empty pixel has no colour to recover, and dividing by its zero alpha would give
    // infinities or NaN.
    if (c.a <= 0) return Color::clear();
    float inverse = 1 / c.a;
    return {c.r * inverse, c.g * inverse, c.b * inverse, c.a};
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float lengthSq = ab.sqrMagnitude();
    // t is how far along the segment the nearest point lies, clamped so that points past an end
    // measure to that end, which makes the ends round. A segment of zero length takes t = 0 and
    // acts as a single point.
    float t = lengthSq > 0 ? platform::mathf::clamp01(((p - a).x * ab.x + (p - a).y * ab.y) / lengthSq) : 0.0f;
    return Vec2::distance(p, a + ab * t);
}

// Needs at least one point, as it starts from points[0]; both callers check for that first.
Rect boundsOf(std::span<const Vec2> points, float margin) {
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (Vec2 p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
}

// The atlas's coverage at a texel position, bilinear; outside the atlas reads empty.
float atlasCoverage(const Font::Atlas& atlas, float tx, float ty) {
    auto texel = [&atlas](int x, int y) -> float {
        if (x < 0 || y < 0 || x >= atlas.width || y >= atlas.height) return 0.0f;
        return atlas.alpha[static_cast<std::size_t>(y) * atlas.width + x];
    };
    // floor, not a plain cast, because a position may be negative: -0.25 must give texel -1 with
    // weight 0.75 on texel 0, where a cast would give texel 0 and a negative weight.
    float fx = std::floor(tx), fy = std::floor(ty);
    int x = static_cast<int>(fx), y = static_cast<int>(fy);
    float ax = tx - fx, ay = ty - fy;
    float top = texel(x, y) * (1 - ax) + texel(x + 1, y) * ax;
    float bottom = texel(x, y + 1) * (1 - ax) + texel(x + 1, y + 1) * ax;
    return (top * (1 - ay) + bottom * ay) / 255.0f;
}

}  // namespace

// The pixel count uses the checked members, not the arguments, which works because width_ and
// height_ are declared, and so initialised, before pixels_.
Canvas::Canvas(int width, int height, Color background)
    : width_(checkedSide("width", width)),
      height_(checkedSide("height", height)),
      pixels_(static_cast<std::size_t>(width_) * height_, premultiplied(background)) {}

Canvas::PixelBox Canvas::boxAround(Rect area) const {
    // Rounds outwards, so partly covered pixels are included: x from 1.2 to 3.2 gives columns 1, 2
    // and 3, with x1 = 4. An area wholly outside the limit gives a box with x0 >= x1 or y0 >= y1,
    // over which the callers' loops do nothing.
    PixelBox box{static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)),
                 static_cast<int>(std::ceil(area.xMax())), static_cast<int>(std::ceil(area.yMax()))};
    PixelBox limit = clip_.value_or(PixelBox{0, 0, width_, height_});
    box.x0 = std::max(box.x0, limit.x0);
    box.y0 = std::max(box.y0, limit.y0);
    box.x1 = std::min(box.x1, limit.x1);
    box.y1 = std::min(box.y1, limit.y1);
    return box;
}

// Takes a straight colour and writes a premultiplied one. The position must lie on the canvas.
// Coverage scales the alpha, so a paint of alpha 0.5 over half a pixel counts as 0.25 and leaves
// 0.75 of what was there.
void Canvas::blend(int x, int y, Color straight, float coverage) {
    float a = straight.a * coverage;
    if (a <= 0) return;
    Color& dst = pixels_[static_cast<std::size_t>(y) * width_ + x];
    // At full alpha the straight and premultiplied forms are the same, so the colour can be stored
    // as it is.
    if (a >= 1) {
        dst = straight;
        return;
    }
    float keep = 1 - a;
    dst = {straight.r * a + dst.r * keep, straight.g * a + dst.g * keep, straight.b * a + dst.b * keep,
           a + dst.a * keep};
}

// The distance is signed: negative inside the shape, zero on its edge, positive outside. It turns
// into a ramp one pixel wide across the edge: a centre on the edge gets 0.5, one 0.25 outside gets
// 0.25, and from 0.5 outwards nothing is drawn. Bounds must hold every pixel centre closer than
// that, or the soft edge is cut off.
template <class Distance>
void Canvas::coverByDistance(Rect bounds, Distance distance, const Paint& paint) {
    PixelBox box = boxAround(bounds);
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            Vec2 centre{x + 0.5f, y + 0.5f};
            float coverage = platform::mathf::clamp01(0.5f - distance(centre));
            if (coverage > 0) blend(x, y, paint.at(centre), coverage);
        }
}

void Canvas::fillRect(Rect area, const Paint& paint) {
    PixelBox box = boxAround(area);
    for (int y = box.y0; y < box.y1; ++y) {
        // The part of this pixel row that the area covers: for an area from y = 1.25 to 3, row 1
        // gets 0.75 and row 2 gets 1.
        float coverY = std::min(area.yMax(), y + 1.0f) - std::max(area.y, static_cast<float>(y));
        for (int x = box.x0; x < box.x1; ++x) {
            float coverX = std::min(area.xMax(), x + 1.0f) - std::max(area.x, static_cast<float>(x));
            // Each overlap is held at zero before the product, because two negative ones would
            // multiply to a positive coverage.
            blend(x, y, paint.at({x + 0.5f, y + 0.5f}), std::max(0.0f, coverX) * std::max(0.0f, coverY));
        }
    }
}

void Canvas::fillRoundedRect(Rect area, float radius, const Paint& paint) {
    Vec2 centre = area.center();
    Vec2 half{area.width / 2, area.height / 2};
    // A radius over half the shorter side is cut to that half, which gives fully round ends.
    float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    coverByDistance(
        area,
        [centre, half, r](Vec2 p) {
            // q is measured from an inner rectangle shrunk by r on each side; the distance to that
            // rectangle less r is the distance to the rounded edge. With half = (10, 10) and r =
            // 3, a point 9 to the right of the centre has qx = 2 and qy = -7, so the result is 2 +
            // 0 - 3 = -1, one pixel inside.
            float qx = std::fabs(p.x - centre.x) - (half.x - r);
            float qy = std::fabs(p.y - centre.y) - (half.y - r);
            float outside = Vec2(std::max(qx, 0.0f), std::max(qy, 0.0f)).magnitude();
            return outside + std::min(std::max(qx, qy), 0.0f) - r;
        },
        paint);
}

void Canvas::fillCircle(Vec2 centre, float radius, const Paint& paint) {
    coverByDistance(
        Rect(centre.x - radius - 1, centre.y - radius - 1, 2 * radius + 2, 2 * radius + 2),
        [centre, radius](Vec2 p) { return Vec2::distance(p, centre) - radius; }, paint);
}

void Canvas::fillRing(Vec2 centre, float innerRadius, float outerRadius, const Paint& paint) {
    // A ring is a band around its middle radius. Radii 4 and 6 give middle 5 and halfWidth 1, so a
    // point 6.5 from the centre is |6.5 - 5| - 1 = 0.5 outside.
    float middle = (innerRadius + outerRadius) / 2;
    float halfWidth = (outerRadius - innerRadius) / 2;
    coverByDistance(
        Rect(centre.x - outerRadius - 1, centre.y - outerRadius - 1, 2 * outerRadius + 2, 2 * outerRadius + 2),
        [centre, middle, halfWidth](Vec2 p) { return std::fabs(Vec2::distance(p, centre) - middle) - halfWidth; },
        paint);
}

void Canvas::strokeLine(Vec2 from, Vec2 to, float width, const Paint& paint) {
    const Vec2 points[] = {from, to};
    strokePolyline(points, width, paint);
}

void Canvas::strokePolyline(std::span<const Vec2> points, float width, const Paint& paint) {
    if (points.empty()) {
        platform::Log::warning("canvas: a stroke needs at least one point; nothing drawn");
        return;
    }
    float halfWidth = width / 2;
    // One distance to the whole line, so joins are not blended twice.
    coverByDistance(
        boundsOf(points, halfWidth + 1),
        [points, halfWidth](Vec2 p) {
            // Starting from the first point lets a single point draw a round dot. The line is not
            // closed by itself: an outline must repeat its first point at the end.
            float nearest = Vec2::distance(p, points[0]);
            for (std::size_t i = 1; i < points.size(); ++i)
                nearest = std::min(nearest, segmentDistance(p, points[i - 1], points[i]));
            return nearest - halfWidth;
        },
        paint);
}

// Adds one horizontal span to the row's coverage, where rowCover[0] stands for canvas column x0. A
// span from 2.25 to 4 with weight 0.25 adds 0.1875 to column 2 and 0.25 to column 3; parts outside
// the row are dropped.
void Canvas::addSpan(std::vector<float>& rowCover, float spanStart, float spanEnd, float weight, int x0) const {
    int first = std::max(static_cast<int>(std::floor(spanStart)), x0);
    int last = std::min(static_cast<int>(std::ceil(spanEnd)), x0 + static_cast<int>(rowCover.size()));
    for (int x = first; x < last; ++x) {
        float overlap = std::min(spanEnd, x + 1.0f) - std::max(spanStart, static_cast<float>(x));
        if (overlap > 0) rowCover[x - x0] += overlap * weight;
    }
}

void Canvas::fillPolygon(std::span<const Vec2> points, const Paint& paint) {
    if (points.size() < 3) {
        platform::Log::warning("canvas: a polygon needs at least three points; nothing drawn");
        return;
    }
    PixelBox box = boxAround(boundsOf(points, 0));
    // Leaves before the width of an inverted box, a negative number, could become the size of a
    // vector.
    if (box.empty()) return;
    std::vector<float> rowCover(box.x1 - box.x0);
    std::vector<std::pair<float, int>> crossings;  // x, winding direction
    crossings.reserve(points.size());
    for (int y = box.y0; y < box.y1; ++y) {
        std::fill(rowCover.begin(), rowCover.end(), 0.0f);
        for (int sub = 0; sub < polygonSubRows; ++sub) {
            // Samples in the middle of each sub-row: at 0.125, 0.375, 0.625 and 0.875 below the
            // top of the row.
            float sy = y + (sub + 0.5f) / polygonSubRows;
            crossings.clear();
            for (std::size_t i = 0; i < points.size(); ++i) {
                Vec2 a = points[i], b = points[(i + 1) % points.size()];
                // Counting a point on the sample line as above it makes a vertex shared by two
                // edges count correctly, once where the outline passes through. It also skips
                // level edges, which would divide by zero below.
                if ((a.y <= sy) == (b.y <= sy)) continue;
                float x = a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y);
                crossings.emplace_back(x, b.y > a.y ? 1 : -1);
            }
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].second;
                // The winding number holds from this crossing to the next, so the crossings must
                // be sorted by x. Where an outline overlaps itself in the same direction the
                // winding is 2, which still fills.
                if (winding != 0)
                    addSpan(rowCover, crossings[i].first, crossings[i + 1].first, 1.0f / polygonSubRows, box.x0);
            }
        }
        for (int x = box.x0; x < box.x1; ++x) {
            // The four weights add up to 1 at most, but float rounding may go slightly over.
            float coverage = std::min(rowCover[x - box.x0], 1.0f);
            if (coverage > 0) blend(x, y, paint.at({x + 0.5f, y + 0.5f}), coverage);
        }
    }
}

void Canvas::drawText(Font& font, std::string_view utf8, int pixelSize, Vec2 pen, const Paint& paint) {
    const Font::Atlas& atlas = font.atlas(pixelSize);
    for (char32_t c : Font::decode(utf8)) {
        const Font::Glyph& g = Font::glyph(atlas, c);
        Rect quad(pen.x + g.x0, pen.y + g.y0, g.x1 - g.x0, g.y1 - g.y0);
        // The pen moves on before the empty-quad test, so a glyph with nothing to draw, such as a
        // space, still takes its room.
        pen.x += g.advance;
        if (quad.width <= 0 || quad.height <= 0) continue;
        PixelBox box = boxAround(quad);
        float texelsPerPixelX = (g.u1 - g.u0) * atlas.width / quad.width;
        float texelsPerPixelY = (g.v1 - g.v0) * atlas.height / quad.height;
        for (int y = box.y0; y < box.y1; ++y) {
            // atlasCoverage has texel centres at whole numbers, while atlas edges are measured
            // from texel corners; the last 0.5 converts between the two.
            float ty = g.v0 * atlas.height + (y + 0.5f - quad.y) * texelsPerPixelY - 0.5f;
            for (int x = box.x0; x < box.x1; ++x) {
                // Two samples across the pixel: the atlas is baked at twice the width.
                float tx = g.u0 * atlas.width + (x - quad.x) * texelsPerPixelX - 0.5f;
                float coverage = (atlasCoverage(atlas, tx + 0.25f * texelsPerPixelX, ty) +
                                  atlasCoverage(atlas, tx + 0.75f * texelsPerPixelX, ty)) /
                                 2;
                if (coverage > 0) blend(x, y, paint.at({x + 0.5f, y + 0.5f}), coverage);
            }
        }
    }
}

void Canvas::drawMask(const Canvas& mask, Vec2 offset, float spread, const Paint& paint) {
    // Taps of the spread: the centre, a ring at the spread and one at half of it.
    std::vector<std::pair<int, int>> taps{{0, 0}};
    if (spread > 0) {
        // About one tap for every two pixels of the outer ring's length, and at least 8: a spread
        // of 4 gives ceil(12.57) = 13.
        int ringTaps = std::max(8, static_cast<int>(std::ceil(2 * platform::mathf::pi * spread / 2)));
        for (float radius : {spread, spread / 2}) {
            for (int i = 0; i < ringTaps; ++i) {
                float angle = 2 * platform::mathf::pi * i / ringTaps;
                std::pair<int, int> tap{static_cast<int>(std::lround(std::cos(angle) * radius)),
                                        static_cast<int>(std::lround(std::sin(angle) * radius))};
                // On small rings several angles round to the same pixel; dropping repeats saves
                // mask reads for every pixel below.
                if (std::find(taps.begin(), taps.end(), tap) == taps.end()) taps.push_back(tap);
            }
        }
    }
    int dx = static_cast<int>(std::lround(offset.x)), dy = static_cast<int>(std::lround(offset.y));
    PixelBox box =
        boxAround(Rect(dx - spread - 1, dy - spread - 1, mask.width_ + 2 * spread + 2, mask.height_ + 2 * spread + 2));
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            float coverage = 0;
            for (auto [tx, ty] : taps) {
                // Steps back from the canvas pixel to the mask pixel that this tap would move onto
                // it: with no offset, tap (2, 0) lets mask pixel (5, 5) paint canvas pixel (7, 5).
                int mx = x - dx - tx, my = y - dy - ty;
                if (mx >= 0 && my >= 0 && mx < mask.width_ && my < mask.height_)
                    coverage = std::max(coverage, mask.pixels_[static_cast<std::size_t>(my) * mask.width_ + mx].a);
            }
            if (coverage > 0) blend(x, y, paint.at({x + 0.5f, y + 0.5f}), coverage);
        }
}

void Canvas::shade(Rect area, const std::function<float(int x, int y)>& brightness) {
    PixelBox box = boxAround(area);
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            Color& c = pixels_[static_cast<std::size_t>(y) * width_ + x];
            float k = brightness(x, y);
            // A premultiplied channel may not exceed its alpha, or it would come out above 1 when
            // straightened. The limit therefore lets brightening go up to full colour and no
            // further.
            c = {std::min(c.r * k, c.a), std::min(c.g * k, c.a), std::min(c.b * k, c.a), c.a};
        }
}

void Canvas::setClip(Rect area) {
    // The old clip must go first, since boxAround limits its result to the clip; without this a
    // new clip could just shrink the old one.
    clip_.reset();
    clip_ = boxAround(area);
}

Color Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    return straightened(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

std::shared_ptr<platform::Texture> Canvas::toTexture(std::string name) const {
    std::vector<std::uint8_t> rgba(pixels_.size() * 4);
    for (int y = 0; y < height_; ++y) {
        // The top row goes last: in a canvas 4 high, row 0 is written to texture row 3.
        int textureRow = height_ - 1 - y;
        for (int x = 0; x < width_; ++x) {
            Color c = straightened(pixels_[static_cast<std::size_t>(y) * width_ + x]);
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(textureRow) * width_ + x) * 4];
            out[0] = toByte(c.r);
            out[1] = toByte(c.g);
            out[2] = toByte(c.b);
            out[3] = toByte(c.a);
        }
    }
    auto texture = std::make_shared<platform::Texture>(std::move(name), width_, height_, Color::clear());
    texture->setPixels(rgba);
    return texture;
}

}  // namespace content
