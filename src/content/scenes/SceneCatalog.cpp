/*
 * Fills the given registry with pairs of a scene name and the function that builds it. Registering
 * passes only the function's address, so no scene is built here.
 */
#include "content/scenes/SceneCatalog.h"

#include "content/scenes/FinalCelebrationSceneBuilder.h"
#include "content/scenes/FirstTeamSelectionSceneBuilder.h"
#include "content/scenes/GameSelectionSceneBuilder.h"
#include "content/scenes/GroupsSceneBuilder.h"
#include "content/scenes/KickOffSceneBuilder.h"
#include "content/scenes/MainMenuSceneBuilder.h"
#include "content/scenes/MatchSceneBuilder.h"
#include "content/scenes/MatchesSceneBuilder.h"
#include "content/scenes/SecondTeamSelectionSceneBuilder.h"
#include "content/scenes/StartUpSceneBuilder.h"
#include "content/scenes/WarmUpSceneBuilder.h"
#include "platform/core/SceneRegistry.h"

namespace content {

// A new scene needs its builder's header and one line here; the builder must offer a static name
// and a static build that takes the engine.
void registerScenes(platform::SceneRegistry& scenes) {
    scenes.add(StartUpSceneBuilder::name, &StartUpSceneBuilder::build);
    scenes.add(MainMenuSceneBuilder::name, &MainMenuSceneBuilder::build);
    scenes.add(GameSelectionSceneBuilder::name, &GameSelectionSceneBuilder::build);
    scenes.add(FirstTeamSelectionSceneBuilder::name, &FirstTeamSelectionSceneBuilder::build);
    scenes.add(SecondTeamSelectionSceneBuilder::name, &SecondTeamSelectionSceneBuilder::build);
    scenes.add(GroupsSceneBuilder::name, &GroupsSceneBuilder::build);
    scenes.add(MatchesSceneBuilder::name, &MatchesSceneBuilder::build);
    scenes.add(KickOffSceneBuilder::name, &KickOffSceneBuilder::build);
    // As build takes only the engine, the match's options travel through MatchSceneBuilder's
    // static members instead of this call.
    scenes.add(MatchSceneBuilder::name, &MatchSceneBuilder::build);
    scenes.add(FinalCelebrationSceneBuilder::name, &FinalCelebrationSceneBuilder::build);
    scenes.add(WarmUpSceneBuilder::name, &WarmUpSceneBuilder::build);
}

}  // namespace content
