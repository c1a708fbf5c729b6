#pragma once

#include "platform/core/Vec3.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <vector>

namespace content {

// A stand of stepped terraces in its own frame: x along the stand (centred), y up, +z
// toward the pitch. The front of the lowest row is at z = 0, just behind the pitch wall,
// and each row steps back and up. On each row a walkway at the front and a strip of
// seats behind it; a back wall closes the top.
class StandShape {
public:
    static constexpr float treadDepth = 0.8f;
    static constexpr float rise = 0.5f;
    static constexpr float firstRowHeight = 1.2f;
    static constexpr float seatWidth = 0.5f;
    static constexpr float seatDepth = 0.45f;
    static constexpr float seatHeight = 0.45f;
    static constexpr float backWallAbove = 2.5f;
    static constexpr float backWallThickness = 0.4f;

    // Seat colours are bands of StadiumTextures::seats: blocks of four rows alternate
    // between the two.
    StandShape(int rows, float halfLength, int mainColour, int stripeColour);

    std::shared_ptr<platform::Mesh> terraces() const;
    std::shared_ptr<platform::Mesh> seatRows() const;
    platform::Vec3 backWallSize() const;
    platform::Vec3 backWallCentre() const;
    // Floor points on the walkways where spectators stand, one for every seatStride-th seat
    // of every rowStride-th row; alternate rows are shifted by half a stride.
    std::vector<platform::Vec3> spectatorSpots(int rowStride, int seatStride) const;

    int rows() const { return rows_; }
    float halfLength() const { return halfLength_; }
    float rowHeight(int row) const { return firstRowHeight + static_cast<float>(row) * rise; }
    float rowFront(int row) const { return -static_cast<float>(row) * treadDepth; }
    float rowBack(int row) const { return rowFront(row + 1); }

private:
    int colourOf(int row) const { return (row / 4) % 2 == 0 ? mainColour_ : stripeColour_; }

    int rows_;
    float halfLength_;
    int mainColour_;
    int stripeColour_;
};

}  // namespace content
