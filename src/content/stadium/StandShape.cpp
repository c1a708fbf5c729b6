/*
 * Computes the geometry of a stand from its row count and half length. The constructor raises
 * values that are too small, so the mesh and spot methods can rely on at least one row and a
 * usable length. Terraces, seats, back wall and spectator spots all take their positions from
 * rowHeight, rowFront and rowBack, which is what keeps them fitting together.
 */
#include "content/stadium/StandShape.h"

#include "content/stadium/MeshBuilder.h"
#include "content/stadium/StadiumTextures.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace content {

using platform::Vec2;
using platform::Vec3;

namespace {

// The part of a tread left free in front of the seats: 0.8 - 0.45 = 0.35.
constexpr float walkway = StandShape::treadDepth - StandShape::seatDepth;

// A face toward +z (the pitch) at depth z; seen from the pitch +x is on the left.
void facingPitch(MeshBuilder& mesh, float halfLength, float z, float bottom, float top, Vec2 uvMin = {},
                 Vec2 uvMax = {1, 1}) {
    // Corners run bottom left, bottom right, top right, top left as seen from the pitch. The other
    // helpers keep the same turn as seen from their own outer side; reversing it would turn a face
    // round.
    mesh.rectangle({halfLength, bottom, z}, {-halfLength, bottom, z}, {-halfLength, top, z}, {halfLength, top, z},
                   uvMin, uvMax);
}

void facingUp(MeshBuilder& mesh, float halfLength, float y, float back, float front, Vec2 uvMin = {},
              Vec2 uvMax = {1, 1}) {
    mesh.rectangle({-halfLength, y, back}, {halfLength, y, back}, {halfLength, y, front}, {-halfLength, y, front},
                   uvMin, uvMax);
}

// The two ends of a block spanning [back, front] × [bottom, top] at x = ±halfLength.
void ends(MeshBuilder& mesh, float halfLength, float back, float front, float bottom, float top, Vec2 uvMin = {},
          Vec2 uvMax = {1, 1}) {
    const float x = halfLength;
    mesh.rectangle({x, bottom, back}, {x, bottom, front}, {x, top, front}, {x, top, back}, uvMin, uvMax);
    // Back and front swap places compared with the other end, so that this face looks toward -x.
    mesh.rectangle({-x, bottom, front}, {-x, bottom, back}, {-x, top, back}, {-x, top, front}, uvMin, uvMax);
}

int atLeastOne(const char* what, int value) {
    // Row counts and strides both pass through here: a stride of 0 would divide by zero and stall
    // the loops in spectatorSpots, and zero rows would leave no last row for the back wall.
    if (value >= 1) return value;
    platform::Log::warning(std::string("stand: ") + what + " " + std::to_string(value) + " is below 1; using 1");
    return 1;
}

float atLeastOneSeat(float halfLength) {
    // A NaN fails this comparison too and so ends up as seatWidth.
    if (halfLength >= StandShape::seatWidth) return halfLength;
    platform::Log::warning("stand: half length " + std::to_string(halfLength) + " holds no seat; using " +
                           std::to_string(StandShape::seatWidth));
    return StandShape::seatWidth;
}

}  // namespace

StandShape::StandShape(int rows, float halfLength, int mainColour, int stripeColour)
    : rows_(atLeastOne("rows", rows)),
      halfLength_(atLeastOneSeat(halfLength)),
      mainColour_(mainColour),
      stripeColour_(stripeColour) {}

std::shared_ptr<platform::Mesh> StandShape::terraces() const {
    MeshBuilder mesh;
    for (int row = 0; row < rows_; ++row) {
        // Each riser starts at the tread below: row 0 rises from 0 to 1.2, row 1 from 1.2 to 1.7
        // at z = -0.8.
        const float below = row == 0 ? 0 : rowHeight(row - 1);
        facingPitch(mesh, halfLength_, rowFront(row), below, rowHeight(row));
        facingUp(mesh, halfLength_, rowHeight(row), rowBack(row), rowFront(row));
        // The ends reach down to the ground, not just to the tread below, so the sides of the
        // stand are closed.
        ends(mesh, halfLength_, rowBack(row), rowFront(row), 0, rowHeight(row));
    }
    return mesh.finish("stadium/stand-terraces");
}

std::shared_ptr<platform::Mesh> StandShape::seatRows() const {
    MeshBuilder mesh;
    // The texture is one seat wide, so u counts seats: a half length of 20 gives 80 repeats.
    const float seatsAlong = 2 * halfLength_ / seatWidth;
    for (int row = 0; row < rows_; ++row) {
        const Vec2 band = StadiumTextures::seatBand(colourOf(row));
        const Vec2 from{0, band.x}, to{seatsAlong, band.y};
        // Row 0 has its seat front at z = -0.35 and spans heights 1.2 to 1.65. No back face is
        // made: the next riser stands right behind and, at 0.5, is taller than the 0.45 seat;
        // behind the last row stands the back wall.
        const float front = rowFront(row) - walkway, floor = rowHeight(row), top = floor + seatHeight;
        facingPitch(mesh, halfLength_, front, floor, top, from, to);
        facingUp(mesh, halfLength_, top, rowBack(row), front, from, to);
        ends(mesh, halfLength_, rowBack(row), front, floor, top, {0, band.x}, {1, band.y});
    }
    return mesh.finish("stadium/stand-seats");
}

Vec3 StandShape::backWallSize() const {
    // Measured from the ground: ten rows give 5.7 + 0.45 + 2.5 = 8.65.
    return {2 * halfLength_, rowHeight(rows_ - 1) + seatHeight + backWallAbove, backWallThickness};
}

Vec3 StandShape::backWallCentre() const {
    const Vec3 size = backWallSize();
    // Half the height puts the foot of the wall at y = 0, and half the thickness puts its front
    // flush with the back edge of the last row.
    return {0, size.y / 2, rowBack(rows_ - 1) - size.z / 2};
}

std::vector<Vec3> StandShape::spectatorSpots(int rowStride, int seatStride) const {
    rowStride = atLeastOne("row stride", rowStride);
    seatStride = atLeastOne("seat stride", seatStride);
    // The cast drops a part of a seat left over at the end.
    const int seatsPerRow = static_cast<int>(2 * halfLength_ / seatWidth);
    std::vector<Vec3> spots;
    for (int row = 0; row < rows_; row += rowStride) {
        // With strides 2 and 8, rows 0, 4, 8 start at seat 0 and rows 2, 6, 10 at seat 4.
        const int shift = (row / rowStride) % 2 == 0 ? 0 : seatStride / 2;
        // Seats count from the +x end, and the half added puts the spot at the seat's centre: for
        // a half length of 20, seat 0 is at x = 19.75.
        for (int seat = shift; seat < seatsPerRow; seat += seatStride)
            spots.push_back({halfLength_ - (static_cast<float>(seat) + 0.5f) * seatWidth, rowHeight(row),
                             rowFront(row) - walkway / 2});
    }
    return spots;
}

}  // namespace content
