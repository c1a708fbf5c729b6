/*
 * Places the ball at its resting height with a mesh shared by name, and returns the object behind
 * the renderer so that the caller can add to it.
 */
#include "content/stadium/BallModel.h"

#include "content/stadium/SoccerBallMesh.h"
#include "content/stadium/StadiumMaterials.h"
#include "content/stadium/StageObject.h"
#include "match/SceneTags.h"

namespace content {

platform::GameObject& BallModel::build(platform::Engine& engine, platform::Transform* parent) {
    auto mesh = StageObject::sharedMesh(engine, "stadium/ball", [] { return SoccerBallMesh::make(radius); });
    return StageObject::visible(engine, game::ObjectNames::ball, parent, mesh, StadiumMaterials(engine).ball(), {0, restHeight, 0})
        .gameObject();
}

}  // namespace content
