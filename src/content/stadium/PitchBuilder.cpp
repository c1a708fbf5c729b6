/*
 * Layers the ground, the grass and the markings as separate objects under one "Pitch" group, then
 * adds the corner flags to the same group. Both sheets come from one function and differ in size,
 * height and uv scale.
 */
#include "content/stadium/PitchBuilder.h"

#include "content/stadium/CornerFlagBuilder.h"
#include "content/stadium/MeshBuilder.h"
#include "content/stadium/PitchDimensions.h"
#include "content/stadium/PitchMarkings.h"
#include "content/stadium/StadiumMaterials.h"
#include "content/stadium/StageObject.h"

namespace content {

using platform::Vec2;
using platform::Vec3;
using P = PitchDimensions;

namespace {

// Ground below the grass: deep enough that the two never fight in the depth buffer.
constexpr float groundHeight = -0.05f;

// A flat sheet facing up over [-halfX, halfX] × [-halfZ, halfZ], cut into cells so no
// triangle is huge; uv = position / uvSpan.
std::shared_ptr<platform::Mesh> flatSheet(const char* name, float halfX, float halfZ, float y, float uvSpan) {
    constexpr int cells = 8;
    MeshBuilder sheet;
    for (int i = 0; i < cells; ++i)
        for (int k = 0; k < cells; ++k) {
            // Both edges use the same formula, so a cell's x1 is exactly the next cell's x0 and no
            // crack opens between them. With halfX at 40, cell 0 runs from -40 to -30.
            const float x0 = -halfX + 2 * halfX * static_cast<float>(i) / cells;
            const float x1 = -halfX + 2 * halfX * static_cast<float>(i + 1) / cells;
            const float z0 = -halfZ + 2 * halfZ * static_cast<float>(k) / cells;
            const float z1 = -halfZ + 2 * halfZ * static_cast<float>(k + 1) / cells;
            // With z as the up direction of the face, this corner order gives a normal along +y.
            // The uvs start from the sheet's centre and go negative on one half, so the picture
            // has to repeat.
            sheet.rectangle({x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}, Vec2{x0, z0} / uvSpan,
                            Vec2{x1, z1} / uvSpan);
        }
    return sheet.finish(name);
}

void flat(platform::MeshRenderer& renderer) { renderer.setCastShadows(false); }

}  // namespace

platform::GameObject& PitchBuilder::build(platform::Engine& engine, platform::Transform* parent) {
    StadiumMaterials materials(engine);
    platform::GameObject& pitch = StageObject::group(engine, "Pitch", parent);
    // The span equals the half size, so the uvs run from -1 to 1 across the ground.
    flat(StageObject::visible(engine, "Ground", &pitch.transform(), StageObject::sharedMesh(engine, "stadium/ground", [] {
                                  return flatSheet("stadium/ground", groundHalfSize, groundHalfSize, groundHeight,
                                                   groundHalfSize);
                              }),
                              materials.ground()));
    // One unit of uv covers two stripe widths, so a picture holding a pair of stripes repeats at
    // the right scale whatever the size of the grass.
    flat(StageObject::visible(engine, "Grass", &pitch.transform(), StageObject::sharedMesh(engine, "stadium/grass", [] {
                                  return flatSheet("stadium/grass", P::grassHalfLength, P::grassHalfWidth, 0,
                                                   2 * stripeWidth);
                              }),
                              materials.grass()));
    flat(StageObject::visible(engine, "PitchMarkings", &pitch.transform(),
                              StageObject::sharedMesh(engine, "stadium/pitch-markings", PitchMarkings::mesh),
                              materials.lines()));
    // The flags take their places from the pitch's half length and half width, so they hang under
    // the group and move with it.
    CornerFlagBuilder::build(engine, pitch.transform());
    return pitch;
}

}  // namespace content
