/*
 * Creates stage objects in a single call: group makes a named object under a parent and places it,
 * and visible builds on group and then adds a mesh renderer to the same object.
 */
#include "content/stadium/StageObject.h"

namespace content {

using platform::Engine;
using platform::GameObject;
using platform::Quat;
using platform::Transform;
using platform::Vec3;

GameObject& StageObject::group(Engine& engine, std::string name, Transform* parent, Vec3 localPosition,
                               Quat localRotation) {
    GameObject& object = engine.createObject(std::move(name), parent);
    // Position and rotation are relative to the parent, so moving the parent later carries the
    // object along.
    object.transform().setLocalPosition(localPosition);
    object.transform().setLocalRotation(localRotation);
    return object;
}

platform::MeshRenderer& StageObject::visible(Engine& engine, std::string name, Transform* parent,
                                             std::shared_ptr<platform::Mesh> mesh,
                                             std::shared_ptr<platform::Material> material, Vec3 localPosition,
                                             Quat localRotation) {
    GameObject& object = group(engine, std::move(name), parent, localPosition, localRotation);
    // Mesh and material are shared pointers, so many objects can wear the same ones.
    return object.addComponent<platform::MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace content
