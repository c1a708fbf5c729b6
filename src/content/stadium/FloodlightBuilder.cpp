/*
 * Raises four pylons from three shared meshes, one for each pair of x and z signs. Each pylon is
 * an upright group at its corner, holding the pole and a second group at the pole's top. Only that
 * second group is turned, so the frame and lamps tilt together while the pole stays vertical.
 */
#include "content/stadium/FloodlightBuilder.h"

#include "content/stadium/StadiumMaterials.h"
#include "content/stadium/StadiumSide.h"
#include "content/stadium/StageObject.h"
#include "platform/render/MeshFactory.h"

namespace content {

using platform::Quat;
using platform::Vec3;

namespace {

constexpr float poleRadius = 0.45f;
// Set back into the corner so the pylon clears both stands' ends.
constexpr float cornerSetBack = 5.5f;
constexpr Vec3 frameSize{5.6f, 3.4f, 0.5f};
constexpr Vec3 lampsSize{5.0f, 2.8f, 0.2f};

// Relies on the order of StadiumSide::all(): entry 0 gives the distance along z and entry 2 the
// distance along x. The signs mirror that one corner to the other three.
Vec3 cornerOf(float xSign, float zSign) {
    const StadiumSide& north = StadiumSide::all()[0];
    const StadiumSide& east = StadiumSide::all()[2];
    return {xSign * (east.standDistance() + cornerSetBack), 0, zSign * (north.standDistance() + cornerSetBack)};
}

}  // namespace

void FloodlightBuilder::build(platform::Engine& engine, platform::Transform* parent) {
    StadiumMaterials materials(engine);
    auto pole = StageObject::sharedMesh(engine, "stadium/floodlight-pole",
                                        [] { return platform::MeshFactory::cylinder(poleRadius, height, 12); });
    auto frame = StageObject::sharedMesh(engine, "stadium/floodlight-frame",
                                         [] { return platform::MeshFactory::box(frameSize); });
    auto lamps = StageObject::sharedMesh(engine, "stadium/floodlight-lamps",
                                         [] { return platform::MeshFactory::box(lampsSize); });
    for (float xSign : {-1.0f, 1.0f})
        for (float zSign : {-1.0f, 1.0f}) {
            const Vec3 foot = cornerOf(xSign, zSign);
            platform::GameObject& pylon = StageObject::group(engine, "Floodlight", parent, foot);
            StageObject::visible(engine, "FloodlightPole", &pylon.transform(), pole, materials.concrete(),
                                 {0, height / 2, 0});
            const Vec3 top{0, height, 0};
            // The aim runs from the pole's top to the parent's origin, so the bank looks down as
            // well as inward.
            const Quat towardCentre = Quat::lookRotation(Vec3{0, 0, 0} - (foot + top));
            platform::GameObject& bank =
                StageObject::group(engine, "FloodlightBank", &pylon.transform(), top, towardCentre);
            StageObject::visible(engine, "FloodlightFrame", &bank.transform(), frame, materials.concrete());
            // Half of each depth, (0.5 + 0.2) / 2 = 0.35, sets the back of the lamps exactly on
            // the front of the frame.
            StageObject::visible(engine, "FloodlightLamps", &bank.transform(), lamps, materials.floodlamp(),
                                 {0, 0, (frameSize.z + lampsSize.z) / 2});
        }
}

}  // namespace content
