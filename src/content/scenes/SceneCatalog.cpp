#include "content/scenes/SceneCatalog.h"

#include "content/scenes/KickOffSceneBuilder.h"
#include "content/scenes/MatchSceneBuilder.h"
#include "content/scenes/WarmUpSceneBuilder.h"
#include "platform/core/SceneRegistry.h"

namespace content {

void registerScenes(platform::SceneRegistry& scenes) {
    scenes.add(MatchSceneBuilder::name, &MatchSceneBuilder::build);
    scenes.add(KickOffSceneBuilder::name, &KickOffSceneBuilder::build);
    scenes.add(WarmUpSceneBuilder::name, &WarmUpSceneBuilder::build);
}

}  // namespace content
