/*
 * Turns a flag design into a texture by painting its layers one after another onto a canvas, so
 * later layers cover earlier ones. Each layer kind has its own overload in LayerPainter, chosen by
 * std::visit, and shapes go through at() from flag units to pixels. The canvas also carries the
 * clip from one layer to the next, so the order of layers matters.
 */
#include "content/pictures/FlagPainter.h"

#include "content/pictures/Canvas.h"
#include "platform/core/Mathf.h"
#include "platform/render/Texture.h"

#include <cmath>
#include <variant>

namespace content {

using platform::Rect;
using platform::Vec2;

namespace {

// Draws each kind of layer, scaled from flag units (the flag's height is 1) to pixels.
struct LayerPainter {
    Canvas& canvas;
    float scale;

    Vec2 at(Vec2 p) const { return p * scale; }
    Rect at(Rect r) const { return {r.x * scale, r.y * scale, r.width * scale, r.height * scale}; }

    void operator()(const FlagBands& layer) const {
        float total = 0;
        for (const FlagBand& band : layer.bands) total += band.weight;
        // Weights are relative, so a total of zero would leave nothing to divide by. Weights 1, 2,
        // 1 across 200 pixels give bands of 50, 100 and 50.
        if (total <= 0) return;
        float extent = layer.horizontal ? canvas.height() : canvas.width();
        float start = 0;
        for (const FlagBand& band : layer.bands) {
            float size = extent * band.weight / total;
            canvas.fillRect(
                layer.horizontal ? Rect(0, start, canvas.width(), size) : Rect(start, 0, size, canvas.height()),
                band.colour);
            start += size;
        }
    }
    void operator()(const FlagBox& layer) const { canvas.fillRect(at(layer.area), layer.colour); }
    void operator()(const FlagDisc& layer) const {
        canvas.fillCircle(at(layer.centre), layer.radius * scale, layer.colour);
    }
    void operator()(const FlagStar& layer) const {
        std::vector<Vec2> outline;
        int corners = 2 * layer.points;
        for (int i = 0; i < corners; ++i) {
            // Subtracting 90 degrees puts the first tip straight up, as y runs down. With five
            // points the ten corners are 36 degrees apart, tips at even i and notches at odd.
            float angle = (layer.rotationDegrees - 90.0f + 180.0f * i / layer.points) * platform::mathf::deg2Rad;
            float radius = layer.radius * (i % 2 == 0 ? 1.0f : layer.innerRatio);
            outline.push_back(at(layer.centre + Vec2(std::cos(angle), std::sin(angle)) * radius));
        }
        canvas.fillPolygon(outline, layer.colour);
    }
    void operator()(const FlagStroke& layer) const {
        std::vector<Vec2> points;
        for (Vec2 p : layer.points) points.push_back(at(p));
        canvas.strokePolyline(points, layer.width * scale, layer.colour);
    }
    void operator()(const FlagPolygon& layer) const {
        std::vector<Vec2> points;
        for (Vec2 p : layer.points) points.push_back(at(p));
        canvas.fillPolygon(points, layer.colour);
    }
    // Stays in force for the layers that follow, until another FlagClip replaces it or, with no
    // area, lifts it.
    void operator()(const FlagClip& layer) const {
        if (layer.area)
            canvas.setClip(at(*layer.area));
        else
            canvas.clearClip();
    }
};

}  // namespace

std::shared_ptr<platform::Texture> FlagPainter::paint(const FlagDesign& design, int height, std::string name) {
    Canvas canvas(static_cast<int>(std::lround(height * FlagDesign::aspect)), height);
    // The scale is the height alone, so discs stay round whatever the aspect.
    LayerPainter painter{canvas, static_cast<float>(canvas.height())};
    for (const FlagLayer& layer : design.layers()) std::visit(painter, layer);
    auto texture = canvas.toTexture(std::move(name));
    texture->setWrap(platform::TextureWrap::Clamp);
    return texture;
}

}  // namespace content
