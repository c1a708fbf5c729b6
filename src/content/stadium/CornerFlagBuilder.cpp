#include "content/stadium/CornerFlagBuilder.h"

#include "content/stadium/MeshBuilder.h"
#include "content/stadium/PitchDimensions.h"
#include "content/stadium/StadiumMaterials.h"
#include "content/stadium/StageObject.h"
#include "platform/render/MeshFactory.h"

namespace content {

using platform::Quat;
using platform::Vec3;
using P = PitchDimensions;

namespace {

constexpr float clothLength = 0.45f, clothHeight = 0.32f;
// How far the middle of the cloth stands out of its plane: a flag caught by the wind.
constexpr float clothRipple = 0.06f;

// The cloth flies along the pole's own +x, from the top of the pole down; drawn from both
// sides by its material.
std::shared_ptr<platform::Mesh> cloth() {
    MeshBuilder flag;
    const float top = CornerFlagBuilder::poleHeight, bottom = top - clothHeight;
    const Vec3 pole{0, 0, 0}, middle{clothLength / 2, 0, clothRipple}, tip{clothLength, 0, 0};
    auto up = [&](Vec3 p, float y) { return Vec3{p.x, y, p.z}; };
    flag.rectangle(up(middle, bottom), up(pole, bottom), up(pole, top), up(middle, top), {0.5f, 0}, {0, 1});
    flag.rectangle(up(tip, bottom), up(middle, bottom), up(middle, top), up(tip, top), {1, 0}, {0.5f, 1});
    return flag.finish("stadium/corner-flag-cloth");
}

}  // namespace

void CornerFlagBuilder::build(platform::Engine& engine, platform::Transform& parent) {
    StadiumMaterials materials(engine);
    auto pole = StageObject::sharedMesh(engine, "stadium/corner-flag-pole",
                                        [] { return platform::MeshFactory::cylinder(poleRadius, poleHeight, 8); });
    auto flag = StageObject::sharedMesh(engine, "stadium/corner-flag-cloth", cloth);
    for (float end : {-1.0f, 1.0f})
        for (float side : {-1.0f, 1.0f}) {
            // The cloth flies out beyond the goal line, its face to the cameras on the sides.
            platform::GameObject& corner =
                StageObject::group(engine, "CornerFlag", &parent, {end * P::halfLength, 0, side * P::halfWidth},
                                   Quat::euler(0, end > 0 ? 0.0f : 180.0f, 0));
            StageObject::visible(engine, "CornerFlagPole", &corner.transform(), pole, materials.goalFrame(),
                                 {0, poleHeight / 2, 0});
            StageObject::visible(engine, "CornerFlagCloth", &corner.transform(), flag, materials.cornerFlag());
        }
}

}  // namespace content
