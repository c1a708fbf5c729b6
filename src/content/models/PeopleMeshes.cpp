/*
 * Makes the body-part meshes from a table of recipes, one for each PeopleMesh value.
 * PeopleMeshes::get uses the enum value as the table index and passes the recipe's name and maker
 * to the mesh library. Kit parts start as plain factory shapes whose uvs are then squeezed into
 * regions from KitUvMap, while crowd parts have their vertices moved so that the joint lies at the
 * mesh origin. The helpers change the mesh they are given, so they belong inside a recipe, before
 * the mesh is shared.
 */
#include "content/models/PeopleMeshes.h"

#include "content/models/KitUvMap.h"
#include "content/models/SpectatorSkeleton.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/RenderWorld.h"

#include <cmath>
#include <string>
#include <vector>

namespace content {

using platform::MeshFactory;
using platform::Rect;
using platform::Vec2;
using platform::Vec3;

namespace {

// Few sides: low-poly is the look, and the stands hold hundreds of people.
constexpr int limbSides = 8;
constexpr int limbCapRings = 2;
constexpr int headSides = 8;
constexpr int headRings = 6;
constexpr int crowdHeadSides = 6;
constexpr int crowdHeadRings = 4;
constexpr int neckSides = 6;

Vec2 into(Rect r, Vec2 uv) { return {r.x + uv.x * r.width, r.y + uv.y * r.height}; }

// The face a vertex of a box lies on, told by its normal.
const Rect& faceOf(const BoxUvs& uvs, Vec3 n) {
    // The largest component decides, so a normal need not be exactly on an axis. On a tie x wins
    // over y and z, and y wins over z.
    const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    if (ax >= ay && ax >= az) return n.x > 0 ? uvs.right : uvs.left;
    if (ay >= az) return n.y > 0 ? uvs.top : uvs.bottom;
    return n.z > 0 ? uvs.front : uvs.back;
}

// The mesh moved by offset in its own frame. The crowd's parts are drawn from their joints
// with the joint's own renderer, so a spectator is five scene objects instead of ten.
std::shared_ptr<platform::Mesh> shifted(std::shared_ptr<platform::Mesh> mesh, Vec3 offset) {
    std::vector<Vec3> vertices = mesh->vertices();
    for (Vec3& v : vertices) v = v + offset;
    // Only positions are written back: a pure move leaves normals and uvs correct.
    mesh->setVertices(vertices);
    return mesh;
}

// Relies on each box corner having a separate vertex for each face it touches, since the normal
// picks the region and a vertex holds just one uv.
std::shared_ptr<platform::Mesh> kitBox(Vec3 size, const BoxUvs& uvs) {
    auto mesh = MeshFactory::box(size);
    std::vector<Vec2> mapped;
    mapped.reserve(mesh->vertexCount());
    for (std::size_t i = 0; i < mesh->vertexCount(); ++i)
        mapped.push_back(into(faceOf(uvs, mesh->normals()[i]), mesh->uvs()[i]));
    mesh->setUvs(mapped);
    return mesh;
}

// Unlike kitBox, puts every vertex into the same region, whichever way it faces.
std::shared_ptr<platform::Mesh> wrappedIn(std::shared_ptr<platform::Mesh> mesh, Rect region) {
    std::vector<Vec2> mapped;
    mapped.reserve(mesh->vertexCount());
    for (Vec2 uv : mesh->uvs()) mapped.push_back(into(region, uv));
    mesh->setUvs(mapped);
    return mesh;
}

std::shared_ptr<platform::Mesh> limb(float radius, float length) {
    return MeshFactory::capsule(radius, length, limbSides, limbCapRings);
}

std::shared_ptr<platform::Mesh> kitLimb(float radius, float length, Rect region) {
    return wrappedIn(limb(radius, length), region);
}

// The maker is a plain function pointer, so the lambdas in the table cannot capture anything;
// sizes and regions have to be written inside them.
struct MeshRecipe {
    const char* name;
    std::shared_ptr<platform::Mesh> (*make)();
};

// In the order of PeopleMesh.
const MeshRecipe recipes[] = {
    {"people/shirt",
     [] {
         return kitBox({0.40f, 0.52f, 0.22f}, KitUvMap::shirt());
     }},
    {"people/shorts",
     [] {
         return kitBox({0.36f, 0.20f, 0.24f}, KitUvMap::shorts());
     }},
    {"people/shorts-leg-left",
     [] {
         // The two legs have equal sizes but separate meshes, because their uvs put the side
         // stripe on opposite faces.
         return kitBox({0.17f, 0.20f, 0.18f}, KitUvMap::shortsLeg(true));
     }},
    {"people/shorts-leg-right",
     [] {
         return kitBox({0.17f, 0.20f, 0.18f}, KitUvMap::shortsLeg(false));
     }},
    {"people/thigh", [] { return limb(0.062f, 0.32f); }},
    {"people/sock", [] { return kitLimb(0.058f, 0.42f, KitUvMap::sock()); }},
    {"people/boot",
     [] {
         // Hung 0.03 below and 0.05 ahead of the ankle, this box reaches 0.07 down, 0.07 back and
         // 0.17 forward, matching the sole points of PlayerSkeleton.
         return kitBox({0.10f, 0.08f, 0.24f}, KitUvMap::boot());
     }},
    {"people/sleeve", [] { return kitLimb(0.06f, 0.17f, KitUvMap::sleeve()); }},
    {"people/upper-arm", [] { return limb(0.05f, 0.22f); }},
    {"people/forearm", [] { return limb(0.045f, 0.27f); }},
    {"people/fist",
     [] {
         return MeshFactory::box({0.075f, 0.09f, 0.08f});
     }},
    {"people/long-sleeve-upper", [] { return kitLimb(0.06f, 0.30f, KitUvMap::upperLongSleeve()); }},
    {"people/long-sleeve-lower", [] { return kitLimb(0.05f, 0.27f, KitUvMap::lowerLongSleeve()); }},
    {"people/glove",
     [] {
         return kitBox({0.11f, 0.12f, 0.10f}, KitUvMap::glove());
     }},
    {"people/neck", [] { return MeshFactory::cylinder(0.055f, 0.1f, neckSides); }},
    {"people/head", [] { return MeshFactory::sphere(0.12f, headSides, headRings); }},
    {"people/crowd-body",
     [] {
         // Raised by half its length, the body stands on its joint and leans from its lower end.
         return shifted(MeshFactory::box({0.38f, SpectatorSkeleton::bodyLength, 0.22f}),
                        {0, SpectatorSkeleton::bodyLength / 2, 0});
     }},
    {"people/crowd-legs",
     [] {
         // Lowered by half its height, so the top of the legs is at the joint and they reach down
         // by hipHeight.
         return shifted(MeshFactory::box({0.28f, SpectatorSkeleton::hipHeight, 0.20f}),
                        {0, -SpectatorSkeleton::hipHeight / 2, 0});
     }},
    {"people/crowd-head",
     [] { return shifted(MeshFactory::sphere(0.12f, crowdHeadSides, crowdHeadRings), {0, 0.13f, 0}); }},
    {"people/crowd-arm",
     [] {
         return shifted(MeshFactory::box({0.09f, SpectatorSkeleton::armLength, 0.09f}),
                        {0, -SpectatorSkeleton::armLength / 2, 0});
     }},
};

// Checks the count only: two recipes in swapped order would still compile and give the wrong
// shapes.
static_assert(std::size(recipes) == static_cast<std::size_t>(PeopleMesh::CrowdArm) + 1,
              "one recipe per kind of people mesh");

}  // namespace

PeopleMeshes::PeopleMeshes(platform::Engine& engine) : world_(&platform::RenderWorld::of(engine)) {}

std::shared_ptr<platform::Mesh> PeopleMeshes::get(PeopleMesh kind) {
    const MeshRecipe& recipe = recipes[static_cast<std::size_t>(kind)];
    // The name is the library key, so it must be unique among the recipes; a repeated one would
    // make two kinds share a mesh.
    return world_->meshes().getOrMake(recipe.name, recipe.make);
}

}  // namespace content
