/*
 * Deforms a net mesh from contact with a tagged body. start stores the rest vertices and sets
 * ready_ only if the mesh has a normal for each vertex. From then on each accepted trigger call
 * rebuilds the whole shape from the rest vertices, never from the previous bulge, so pushes do not
 * add up over physics steps.
 */
#include "ball/GoalNet.h"

#include "match/SceneTags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace game {

namespace {
// Keeps the push just short of one unit, and finite with the body right on a vertex.
constexpr float pushSoftening = 0.1f;
}  // namespace

void GoalNet::start() {
    platform::Mesh* mesh = netRenderer ? netRenderer->ownMesh() : nullptr;
    if (!mesh) {
        platform::Log::error("GoalNet on '" + gameObject().name() + "' has no net mesh to bulge");
        return;
    }
    if (!meshIsUsable(*mesh)) return;
    // Set only after the renderer and mesh have been checked, so later code may use netRenderer
    // without testing it for null.
    ready_ = true;
    restVertices = mesh->vertices();
    shape_ = restVertices;
}

bool GoalNet::meshIsUsable(const platform::Mesh& mesh) const {
    // Which side of the net a vertex gives way to is its normal's.
    if (mesh.normals().size() == mesh.vertexCount()) return true;
    platform::Log::error("GoalNet on '" + gameObject().name() + "': net mesh '" + mesh.name() +
                         "' has no normals, so it cannot bulge");
    return false;
}

void GoalNet::onTriggerStay(platform::Collider& other) {
    // Contact calls reach a behaviour that has not started yet.
    if (!ready_ || !other.gameObject().compareTag(SceneTags::netBulger)) return;
    if (platform::Mesh* net = netWithRestShape()) bulgeToward(*net, other);
}

platform::Mesh* GoalNet::netWithRestShape() const {
    platform::Mesh* net = netRenderer->ownMesh();
    // A changed vertex count would make the indices into restVertices and the normals disagree, so
    // such a mesh is left alone.
    return net && net->vertexCount() == restVertices.size() ? net : nullptr;
}

void GoalNet::bulgeToward(platform::Mesh& net, const platform::Collider& body) {
    const platform::Transform& placement = netRenderer->transform();
    const platform::Vec3 bodyInWorld = body.transform().position();
    // Distances are measured in world space, but the push is made in the mesh's own coordinates,
    // so the body's position is needed in both.
    const platform::Vec3 bodyOnNet = placement.inverseTransformPoint(bodyInWorld);
    const platform::Mat4 netToWorld = placement.localToWorldMatrix();
    const std::vector<platform::Vec3>& normals = net.normals();
    platform::Rigidbody* rigidbody = body.attachedRigidbody();
    for (std::size_t i = 0; i < restVertices.size(); ++i) {
        const platform::Vec3 rest = restVertices[i];
        shape_[i] = rest;
        const float d = platform::Vec3::distance(netToWorld.transformPoint(rest), bodyInWorld);
        if (d >= reach) continue;
        const platform::Vec3 towardBody = bodyOnNet - rest;
        // A zero or negative dot product means that the body is level with the vertex or behind
        // it, and the vertex keeps its rest position.
        if (platform::Vec3::dot(towardBody, normals[i]) <= 0) continue;
        // With an unscaled net, a body 1 unit away pushes by 1 / 1.1, about 0.91, and one 0.1 away
        // by 0.1 / 0.2 = 0.5.
        shape_[i] = rest + towardBody / (d + pushSoftening);
        if (rigidbody) rigidbody->setDrag(dragInTheNet);
    }
    net.setVertices(shape_);
}

}  // namespace game
