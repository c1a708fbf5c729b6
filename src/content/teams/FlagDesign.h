#pragma once

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"

#include <initializer_list>
#include <optional>
#include <variant>
#include <vector>

namespace content {

// Flag shapes, in flag units: the flag is FlagDesign::aspect wide and 1 high, origin at the
// top-left corner of the hoist, y down. Every flag of the game is drawn 3:2.
struct FlagBand {
    platform::Color colour;
    float weight = 1;  // share of the flag, relative to the other bands
};
struct FlagBands {
    bool horizontal = true;  // stacked top to bottom; otherwise side by side from the hoist
    std::vector<FlagBand> bands;
};
struct FlagBox {
    platform::Rect area;
    platform::Color colour;
};
struct FlagDisc {
    platform::Vec2 centre;
    float radius = 0;
    platform::Color colour;
};
struct FlagStar {
    platform::Vec2 centre;
    float radius = 0;  // of the points
    platform::Color colour;
    int points = 5;
    float rotationDegrees = 0;  // 0 has a point straight up
    float innerRatio = 0.382f;  // radius of the notches over the points'; 0.382 is the regular star
};
// A line through the points, with round ends and joins.
struct FlagStroke {
    std::vector<platform::Vec2> points;
    float width = 0;
    platform::Color colour;
};
struct FlagPolygon {
    std::vector<platform::Vec2> points;
    platform::Color colour;
};
// Later layers are cut to this area (none: the whole flag again).
struct FlagClip {
    std::optional<platform::Rect> area;
};

using FlagLayer = std::variant<FlagBands, FlagBox, FlagDisc, FlagStar, FlagStroke, FlagPolygon, FlagClip>;

// A flag as the layers painted one over the other, hoist to fly. Built in a chain:
//   FlagDesign().vertical({{green}, {white}, {red}}).disc({0.75f, 0.5f}, 0.12f, brown)
class FlagDesign {
public:
    static constexpr float aspect = 1.5f;

    FlagDesign& field(platform::Color colour);
    FlagDesign& horizontal(std::initializer_list<FlagBand> bands);
    FlagDesign& vertical(std::initializer_list<FlagBand> bands);
    FlagDesign& box(platform::Rect area, platform::Color colour);
    // A cross of two bars over the whole flag, meeting at centre (a Nordic cross sits off centre).
    FlagDesign& cross(platform::Vec2 centre, float barWidth, platform::Color colour);
    FlagDesign& disc(platform::Vec2 centre, float radius, platform::Color colour);
    FlagDesign& star(FlagStar star);
    FlagDesign& stroke(platform::Vec2 from, platform::Vec2 to, float width, platform::Color colour);
    FlagDesign& polyline(std::vector<platform::Vec2> points, float width, platform::Color colour);
    FlagDesign& polygon(std::vector<platform::Vec2> points, platform::Color colour);
    FlagDesign& clip(platform::Rect area);
    FlagDesign& unclip();

    const std::vector<FlagLayer>& layers() const { return layers_; }

private:
    std::vector<FlagLayer> layers_;
};

}  // namespace content
