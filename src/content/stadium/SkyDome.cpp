/*
 * Surrounds the stage with a sphere whose faces and normals point inward, so a camera inside it
 * sees front faces. The sky texture and clearColor() share StadiumTextures::skyHorizon, which is
 * why the two match.
 */
#include "content/stadium/SkyDome.h"

#include "content/stadium/StadiumMaterials.h"
#include "content/stadium/StadiumTextures.h"
#include "content/stadium/StageObject.h"
#include "platform/render/MeshFactory.h"

#include <utility>
#include <vector>

namespace content {

namespace {

// The factory's sphere turned inside out: faces and normals toward the centre.
std::shared_ptr<platform::Mesh> insideOutSphere() {
    auto sphere = platform::MeshFactory::sphere(SkyDome::radius, 32, 16);
    std::vector<platform::Vec3> normals = sphere->normals();
    for (platform::Vec3& n : normals) n = -n;
    std::vector<std::uint32_t> triangles = sphere->triangles();
    // Swapping two corners reverses the winding, (0, 1, 2) to (0, 2, 1). Flipped normals alone
    // would leave the faces culled from inside, as the sky material is not two-sided.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
    sphere->setNormals(normals);
    sphere->setTriangles(triangles);
    return sphere;
}

}  // namespace

platform::GameObject& SkyDome::build(platform::Engine& engine, platform::Transform* parent) {
    platform::MeshRenderer& dome = StageObject::visible(
        engine, "SkyDome", parent, StageObject::sharedMesh(engine, "stadium/sky-dome", insideOutSphere),
        StadiumMaterials(engine).sky());
    // The dome encloses the stage and could otherwise shade it.
    dome.setCastShadows(false);
    return dome.gameObject();
}

platform::Color SkyDome::clearColor() { return StadiumTextures::skyHorizon; }

}  // namespace content
