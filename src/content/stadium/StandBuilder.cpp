/*
 * Assembles one stand from a side's description. The side gives a StandShape, which supplies the
 * meshes and measurements; the parts hang under one group object, so they can use the shape's own
 * coordinates unchanged. The group must be placed before the spectator places are worked out,
 * because those are carried through its transform.
 */
#include "content/stadium/StandBuilder.h"

#include "content/stadium/StadiumMaterials.h"
#include "content/stadium/StandShape.h"
#include "content/stadium/StageObject.h"
#include "platform/render/MeshFactory.h"

#include <cmath>
#include <string>

namespace content {

namespace {

// Blue seats along the touch lines, red and yellow behind the goals (StadiumTextures::seats).
StandShape shapeFor(const StadiumSide& side) {
    // Exact test against zero: a side counts as a goal end only if the z of its outward direction
    // is exactly 0.
    const bool alongTouchLine = side.outward.z != 0;
    return alongTouchLine ? StandShape(side.standRows, side.standHalfLength, 0, 1)
                          : StandShape(side.standRows, side.standHalfLength, 2, 3);
}

// The name is the key under which a mesh is shared. It reads the shape's values, not the side's,
// so it uses the numbers the constructor settled on. A half length of 20.25 becomes "2025cm".
std::string meshName(const StandShape& shape, const char* part) {
    return "stadium/stand-" + std::to_string(shape.rows()) + "-rows-" +
           std::to_string(std::lround(shape.halfLength() * 100)) + "cm-" + part;
}

}  // namespace

platform::GameObject& StandBuilder::build(platform::Engine& engine, platform::Transform* parent,
                                          const StadiumSide& side, std::vector<Seat>& seats) {
    StadiumMaterials materials(engine);
    const StandShape shape = shapeFor(side);
    platform::GameObject& stand = StageObject::group(engine, std::string(side.name) + "Stand", parent,
                                                     side.outward * side.standDistance(), side.facingPitch());
    platform::Transform* frame = &stand.transform();
    StageObject::visible(engine, "Terraces", frame,
                         StageObject::sharedMesh(engine, meshName(shape, "terraces"), [&] { return shape.terraces(); }),
                         materials.concrete());
    StageObject::visible(engine, "Seats", frame,
                         StageObject::sharedMesh(engine, meshName(shape, "seats"), [&] { return shape.seatRows(); }),
                         materials.seats());
    StageObject::visible(engine, "StandBackWall", frame,
                         StageObject::sharedMesh(engine, meshName(shape, "back-wall"),
                                                 [&] { return platform::MeshFactory::box(shape.backWallSize()); }),
                         materials.wall(), shape.backWallCentre());

    // Spots come in the stand's frame, so each goes through its transform; the spectators share
    // the stand's rotation and look the same way. Places are appended, keeping those of stands
    // built earlier.
    const platform::Quat facing = stand.transform().rotation();
    for (platform::Vec3 spot : shape.spectatorSpots(spectatorRowStride, spectatorSeatStride))
        seats.push_back({stand.transform().transformPoint(spot), facing});
    return stand;
}

}  // namespace content
