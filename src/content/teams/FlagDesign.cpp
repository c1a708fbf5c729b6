/*
 * Records a flag as a list of layers. Each call appends to layers_ and returns the same object, so
 * calls chain and their order is the painting order. Some calls are shorthand for others: field
 * and cross are made of boxes, and stroke is a polyline of two points.
 */
#include "content/teams/FlagDesign.h"

#include <utility>

namespace content {

using platform::Color;
using platform::Rect;
using platform::Vec2;

// Covers the full flag, so it belongs before the shapes meant to show on it.
FlagDesign& FlagDesign::field(Color colour) { return box({0, 0, aspect, 1}, colour); }

FlagDesign& FlagDesign::horizontal(std::initializer_list<FlagBand> bands) {
    layers_.emplace_back(FlagBands{true, bands});
    return *this;
}

FlagDesign& FlagDesign::vertical(std::initializer_list<FlagBand> bands) {
    layers_.emplace_back(FlagBands{false, bands});
    return *this;
}

FlagDesign& FlagDesign::box(Rect area, Color colour) {
    layers_.emplace_back(FlagBox{area, colour});
    return *this;
}

FlagDesign& FlagDesign::cross(Vec2 centre, float barWidth, Color colour) {
    box({centre.x - barWidth / 2, 0, barWidth, 1}, colour);
    // The two bars overlap in a square round centre; being one colour, they read as a single
    // cross.
    return box({0, centre.y - barWidth / 2, aspect, barWidth}, colour);
}

FlagDesign& FlagDesign::disc(Vec2 centre, float radius, Color colour) {
    layers_.emplace_back(FlagDisc{centre, radius, colour});
    return *this;
}

FlagDesign& FlagDesign::star(FlagStar star) {
    layers_.emplace_back(star);
    return *this;
}

FlagDesign& FlagDesign::stroke(Vec2 from, Vec2 to, float width, Color colour) {
    return polyline({from, to}, width, colour);
}

FlagDesign& FlagDesign::polyline(std::vector<Vec2> points, float width, Color colour) {
    layers_.emplace_back(FlagStroke{std::move(points), width, colour});
    return *this;
}

FlagDesign& FlagDesign::polygon(std::vector<Vec2> points, Color colour) {
    layers_.emplace_back(FlagPolygon{std::move(points), colour});
    return *this;
}

FlagDesign& FlagDesign::clip(Rect area) {
    // The clip is itself a layer, so it leaves the shapes added before it untouched.
    layers_.emplace_back(FlagClip{area});
    return *this;
}

FlagDesign& FlagDesign::unclip() {
    // An empty area lifts the cut for the layers that follow.
    layers_.emplace_back(FlagClip{});
    return *this;
}

}  // namespace content
