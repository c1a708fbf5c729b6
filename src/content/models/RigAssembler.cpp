/*
 * Creates a root object and a child object for each skeleton joint, keeping the joint transforms
 * in skeleton order so that a joint index finds its transform directly. Meshes are attached
 * afterwards, either as separate child objects or on the joints themselves.
 */
#include "content/models/RigAssembler.h"

#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace content {

using platform::GameObject;
using platform::Transform;

RigAssembler::RigAssembler(platform::Engine& engine, const Skeleton& skeleton, Transform* parent, std::string name)
    : engine_(&engine), root_(&engine.createObject(std::move(name), parent)) {
    joints_.reserve(skeleton.joints().size());
    // The skeleton lists every joint after the one carrying it.
    for (const Skeleton::Joint& j : skeleton.joints()) {
        // The parent's index must be smaller than the joint's own, or joints_ would be read past
        // its end.
        Transform& carrier = j.parent == Skeleton::noParent ? root_->transform() : *joints_[j.parent];
        GameObject& joint = engine.createObject(j.name, &carrier);
        joint.transform().setLocalPosition(j.pivot);
        joints_.push_back(&joint.transform());
    }
}

// The part is its own object, so offset and scale affect this mesh alone and not the joints below.
GameObject& RigAssembler::hang(int joint, std::string name, std::shared_ptr<platform::Mesh> mesh,
                               std::shared_ptr<platform::Material> material, platform::Vec3 offset,
                               platform::Vec3 scale) {
    GameObject& part = engine_->createObject(std::move(name), joints_[joint]);
    part.transform().setLocalPosition(offset);
    part.transform().setLocalScale(scale);
    part.addComponent<platform::MeshRenderer>(std::move(mesh), std::move(material));
    return part;
}

// Adds no object and takes no offset, so the mesh must already be placed around the joint's pivot.
void RigAssembler::dress(int joint, std::shared_ptr<platform::Mesh> mesh,
                         std::shared_ptr<platform::Material> material) {
    joints_[joint]->gameObject().addComponent<platform::MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace content
