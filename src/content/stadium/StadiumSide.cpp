#include "content/stadium/StadiumSide.h"

#include "content/stadium/PitchDimensions.h"

namespace content {

namespace {

using P = PitchDimensions;
using platform::Vec3;

// Long sides: the walls run on past the ends to close the corners.
constexpr float touchLineBoards = P::halfWidth + 4.0f;
constexpr float longWall = P::grassHalfLength + StadiumSide::wallThickness;
// Behind the goals the boards stand clear of the nets.
constexpr float goalLineBoards = P::halfLength + 4.5f;
constexpr float shortStand = P::grassHalfWidth + StadiumSide::wallThickness;

}  // namespace

const std::array<StadiumSide, 4>& StadiumSide::all() {
    static const std::array<StadiumSide, 4> sides{{
        {"North", Vec3::forward(), touchLineBoards, 50, P::grassHalfWidth, longWall, longWall, 22},
        {"South", Vec3::back(), touchLineBoards, 50, P::grassHalfWidth, longWall, longWall, 22},
        {"East", Vec3::right(), goalLineBoards, 30, P::grassHalfLength, P::grassHalfWidth, shortStand, 16},
        {"West", Vec3::left(), goalLineBoards, 30, P::grassHalfLength, P::grassHalfWidth, shortStand, 16},
    }};
    return sides;
}

}  // namespace content
