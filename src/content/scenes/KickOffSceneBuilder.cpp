/*
 * Builds the still scene between the menus and the match: four models in their idle pose, a pitch
 * under a sky dome, one fixed camera and a screen with the way on or back. The order in build
 * matters, because the first step settles who plays and what the kit materials show, and later
 * steps read that from GameManager, TeamSelection and the materials. The models take their kits
 * from materials shared by side and wearer, and the same six materials go to the kit dresser.
 */
#include "content/scenes/KickOffSceneBuilder.h"

#include "content/models/GoalkeeperModel.h"
#include "content/models/KitMaterial.h"
#include "content/scenes/ContentKit.h"
#include "content/models/PlayerModel.h"
#include "content/scenes/KitDressing.h"
#include "content/scenes/MenuScreen.h"
#include "content/scenes/ScoreBarPictures.h"
#include "content/scenes/SceneSound.h"
#include "content/stadium/PitchBuilder.h"
#include "content/stadium/SkyDome.h"
#include "match/ClipNames.h"
#include "match/KickOffPlacement.h"
#include "match/GameManager.h"
#include "match/SceneTags.h"
#include "menus/TeamSelection.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace content {

using namespace platform;

namespace {

// A model without a ClipPlayer is still placed and turned, but stays in the pose it was built
// with.
void showKit(GameObject& model, Vec3 spot) {
    model.transform().setPosition(spot);
    model.transform().setEulerAngles({0, 180, 0});  // facing the camera
    if (auto* clips = model.getComponent<ClipPlayer>()) clips->play(game::OutfieldClipNames::idle);
}

// The keeper's kit of the team whose outfield kit this is.
std::shared_ptr<Texture> keeperKitOf(const Texture& outfieldKit) {
    // Looks up the team by its outfield texture, then that team's keeper kit. A texture that no
    // team wears gives null, so the caller must be ready for it.
    const TeamPictures& pictures = ContentKit::shared().teamPictures();
    const std::optional<int> team = pictures.teamWearing(outfieldKit);
    return team ? pictures.of(*team).keeperKit : nullptr;
}

// The game:: qualifier on the call matters, as this function has the same name. keeperKitOf goes
// along as a function, so the keeper's kit can be found later from whichever outfield kit is then
// worn.
void placeKitDresser(Engine& engine) {
    game::placeKitDresser(engine, {.playerOutfield = KitMaterial::of(engine, KitSide::Player, KitWearer::Outfield),
                                          .computerOutfield = KitMaterial::of(engine, KitSide::Computer, KitWearer::Outfield),
                                          .playerCloseup = KitMaterial::of(engine, KitSide::Player, KitWearer::Closeup),
                                          .computerCloseup = KitMaterial::of(engine, KitSide::Computer, KitWearer::Closeup),
                                          .playerKeeper = KitMaterial::of(engine, KitSide::Player, KitWearer::Goalkeeper),
                                          .computerKeeper = KitMaterial::of(engine, KitSide::Computer, KitWearer::Goalkeeper),
                                          .keeperKitOf = keeperKitOf});
}

// Both teams over the players, and the way on to the match or back.
void placeKickOffControls(Engine& engine) {
    MenuScreen screen(engine, "KickOffCanvas");
    const TeamPictures& pictures = ContentKit::shared().teamPictures();
    const game::GameManager& match = game::GameManager::shared();
    const struct {
        int team;
        float x;
        // A reference to the manager's own string, not a copy; the table is used up before this
        // function returns.
        const std::string& name;
    } sides[] = {{game::TeamSelection::humanTeamIndex, 0.3f, match.playerTeamName},
                 {game::TeamSelection::opponentTeamIndex, 0.7f, match.opponentTeamName}};
    for (const auto& side : sides) {
        screen.pictureOfHeight("Flag", screen.canvas(), {side.x, 0.12f}, 90, pictures.of(side.team).flag);
        screen.text("TeamName", screen.canvas(), {side.x, 0.25f}, {440, 56}, side.name, 40);
    }
    screen.text("Versus", screen.canvas(), {0.5f, 0.14f}, {120, 80}, "vs", 52, {1.0f, 0.84f, 0.25f, 1});
    screen.wideButton("KickOff", screen.canvas(), {0.5f, 0.88f}, "Kick Off", MenuButtonColour::Go);
    screen.addBackButton();
}

}  // namespace

void KickOffSceneBuilder::build(Engine& engine) {
    // Must run first: without chosen teams it sets the default indices and names, which
    // placeKickOffControls reads at the end.
    KitDressing::dressDefaultIfBare(engine);
    ScoreBarPictures::assignForChosenKits();
    placeSceneSound(engine);
    placeKitDresser(engine);
    PitchBuilder::build(engine, nullptr);
    SkyDome::build(engine, nullptr);
    // The two sides mirror each other about x = 0, with the keepers wider and two units farther
    // from the camera than the outfield players.
    showKit(GoalkeeperModel::build(engine, nullptr, KitSide::Player, "PlayerGoalkeeper"), {-3.0f, 0, 2});
    showKit(PlayerModel::build(engine, nullptr, KitSide::Player, "HumanPlayer"), {-1.2f, 0, 0});
    // The 3 is the same offset that the match scene adds to the looks of the computer's players.
    showKit(PlayerModel::build(engine, nullptr, KitSide::Computer, game::ObjectNames::computerPlayer, 3), {1.2f, 0, 0});
    showKit(GoalkeeperModel::build(engine, nullptr, KitSide::Computer, "OpponentGoalkeeper"), {3.0f, 0, 2});
    GameObject& cam = engine.createObject(game::ObjectNames::mainCamera);
    cam.transform().setPosition({0, 1.6f, -6.5f});
    // Aims from the position just set, so it has to follow it: a drop of 0.7 over 6.5 units tilts
    // the camera down by about 6 degrees.
    cam.transform().lookAt({0, 0.9f, 0});
    Camera& camera = cam.addComponent<Camera>();
    camera.setFieldOfView(45);
    camera.setBackgroundColor(SkyDome::clearColor());
    placeKickOffControls(engine);
}

}  // namespace content
