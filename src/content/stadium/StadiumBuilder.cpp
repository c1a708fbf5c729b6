/*
 * Assembles the stage in one pass and gathers what the scene needs later into the returned
 * Stadium. The root is made first, since its transform is the parent passed to the other builders.
 */
#include "content/stadium/StadiumBuilder.h"

#include "content/stadium/AdvertBoardBuilder.h"
#include "content/stadium/FloodlightBuilder.h"
#include "content/stadium/GoalBuilder.h"
#include "content/stadium/PerimeterWallBuilder.h"
#include "content/stadium/PitchBuilder.h"
#include "content/stadium/SkyDome.h"
#include "content/stadium/StadiumSide.h"
#include "content/stadium/StageObject.h"
#include "content/stadium/StandBuilder.h"

namespace content {

Stadium StadiumBuilder::build(platform::Engine& engine) {
    Stadium stadium;
    stadium.root = &StageObject::group(engine, "Stadium", nullptr);
    platform::Transform* root = &stadium.root->transform();
    stadium.pitch = &PitchBuilder::build(engine, root);
    stadium.playerGoal = GoalBuilder::build(engine, root, -1);
    stadium.opponentGoal = GoalBuilder::build(engine, root, 1);
    stadium.ballStopWalls = PerimeterWallBuilder::build(engine, root);
    // Counts the sides in StadiumSide::all() order, so North passes 0 and West passes 3.
    int firstAdvert = 0;
    for (const StadiumSide& side : StadiumSide::all()) {
        AdvertBoardBuilder::build(engine, root, side, firstAdvert++);
        // The four stands are handed the same seats list, so it spans the whole ground.
        StandBuilder::build(engine, root, side, stadium.seats);
    }
    FloodlightBuilder::build(engine, root);
    SkyDome::build(engine, root);
    return stadium;
}

}  // namespace content
