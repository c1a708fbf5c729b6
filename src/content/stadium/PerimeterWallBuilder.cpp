/*
 * Makes one box per stadium side and returns the wall objects in the order of StadiumSide::all().
 */
#include "content/stadium/PerimeterWallBuilder.h"

#include "content/stadium/StadiumMaterials.h"
#include "content/stadium/StadiumSide.h"
#include "content/stadium/StageObject.h"
#include "platform/render/MeshFactory.h"

#include <cmath>
#include <string>

namespace content {

using S = StadiumSide;

std::vector<platform::GameObject*> PerimeterWallBuilder::build(platform::Engine& engine, platform::Transform* parent) {
    auto material = StadiumMaterials(engine).wall();
    std::vector<platform::GameObject*> walls;
    for (const StadiumSide& side : S::all()) {
        const platform::Vec3 size{2 * side.wallHalfLength, S::wallHeight, S::wallThickness};
        // The length in the name keeps walls of different lengths from sharing a mesh, while equal
        // ones do: 120 long gives 12000cm.
        auto mesh = StageObject::sharedMesh(engine,
                                            "stadium/ball-stop-wall-" + std::to_string(std::lround(size.x * 100)) + "cm",
                                            [&] { return platform::MeshFactory::box(size); });
        // Moving out by half the thickness puts the inner face, not the middle, at wallDistance;
        // moving up by half the height stands the wall on the ground.
        const platform::Vec3 centre = side.outward * (side.wallDistance + S::wallThickness / 2) +
                                      platform::Vec3::up() * (S::wallHeight / 2);
        walls.push_back(
            &StageObject::visible(engine, "BallStopWall", parent, mesh, material, centre, side.facingPitch()).gameObject());
    }
    return walls;
}

}  // namespace content
