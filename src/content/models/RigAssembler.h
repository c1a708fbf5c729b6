#pragma once

#include "content/models/Skeleton.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Engine;
class GameObject;
class Transform;
}  // namespace platform

namespace content {

// Puts a model of rigid parts together: a root object, one child object per joint of the
// skeleton, named as the joint and placed at its pivot, and the meshes hung on the joints.
class RigAssembler {
public:
    RigAssembler(platform::Engine& engine, const Skeleton& skeleton, platform::Transform* parent, std::string name);

    platform::Engine& engine() const { return *engine_; }
    platform::GameObject& root() const { return *root_; }

    platform::GameObject& hang(int joint, std::string name, std::shared_ptr<platform::Mesh> mesh,
                               std::shared_ptr<platform::Material> material, platform::Vec3 offset,
                               platform::Vec3 scale = platform::Vec3::one());
    // Draws the mesh from the joint itself, for a mesh already placed in the joint's frame:
    // one scene object fewer than hanging it, which counts in a crowd of hundreds.
    void dress(int joint, std::shared_ptr<platform::Mesh> mesh, std::shared_ptr<platform::Material> material);

private:
    platform::Engine* engine_;
    platform::GameObject* root_;
    std::vector<platform::Transform*> joints_;
};

}  // namespace content
