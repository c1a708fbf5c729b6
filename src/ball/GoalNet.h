#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

#include <vector>

namespace platform {
class Mesh;
class MeshRenderer;
}  // namespace platform

namespace game {

// Bulges one panel of a goal net round a body tagged "Ball" that stays in the net's trigger
// volume: every vertex of the panel within reach of the body, on the side its normal faces,
// is drawn toward the body by a little under one unit; the rest hang at rest. A body that
// pushes the net is given a heavy drag, which it keeps.
//
// Only a body inside the volume reshapes the net, so the last bulge stays when it leaves and
// goes only when a body is inside again but out of reach.
class GoalNet : public platform::Behaviour {
public:
    static constexpr float reach = 3.0f;
    static constexpr float dragInTheNet = 3.0f;

    // The net panel's renderer: its mesh and, through its object, the mesh's placement.
    platform::MeshRenderer* netRenderer = nullptr;
    // The panel's vertices at rest, in the mesh's own coordinates, as the scene started.
    std::vector<platform::Vec3> restVertices;

    // Takes the panel's own copy of the mesh and remembers its rest shape.
    void start() override;
    void onTriggerStay(platform::Collider& other) override;

private:
    bool meshIsUsable(const platform::Mesh& mesh) const;
    // The panel's own mesh while it still has the rest shape's vertices.
    platform::Mesh* netWithRestShape() const;
    void bulgeToward(platform::Mesh& net, const platform::Collider& body);

    bool ready_ = false;
    // The shape being made, kept so that a physics step allocates nothing.
    std::vector<platform::Vec3> shape_;
};

}  // namespace game
