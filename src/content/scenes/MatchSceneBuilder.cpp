#include "content/scenes/MatchSceneBuilder.h"

#include "content/models/PlayerModel.h"
#include "content/scenes/CelebrationPlacement.h"
#include "content/scenes/ContentKit.h"
#include "content/scenes/CrowdPlacement.h"
#include "content/scenes/GoalPlacement.h"
#include "content/scenes/KeeperPlacement.h"
#include "content/scenes/KitDressing.h"
#include "content/scenes/MatchMenus.h"
#include "content/scenes/SceneSound.h"
#include "content/scenes/SetPiecePlacement.h"
#include "content/scenes/ScoreBarPlacement.h"
#include "content/scenes/TvCamera.h"
#include "content/stadium/BallModel.h"
#include "content/stadium/PitchDimensions.h"
#include "content/stadium/SkyDome.h"
#include "content/stadium/StadiumBuilder.h"
#include "ai_team/ComputerDefender.h"
#include "ai_team/ComputerMidfielder.h"
#include "ai_team/ComputerStriker.h"
#include "ai_team/ComputerTeamPlacement.h"
#include "ball/BallPlacement.h"
#include "ball/ComputerGoalTrigger.h"
#include "ball/HumanGoalTrigger.h"
#include "ball/BallStopPlacement.h"
#include "ball/MatchBall.h"
#include "ball/BallDeflector.h"
#include "human_team/HumanTeamPlacement.h"
#include "human_team/HumanOutfieldPlayer.h"
#include "match/ClipNames.h"
#include "match/MatchClock.h"
#include "match/MatchClockPlacement.h"
#include "match/KickOffPlacement.h"
#include "match/MatchDialogs.h"
#include "match/SceneTags.h"
#include "platform/core/Engine.h"
#include "platform/gui/GuiStyle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

#include <cmath>

namespace content {

using namespace platform;

namespace {

constexpr std::size_t seatsPerSpectator = 3;

game::HumanTeamSetup humanTeamSetup(Engine& engine) {
    const ControlPictures& pictures = ContentKit::shared().controls();
    game::HumanTeamSetup setup;
    setup.sprintBarPlayers = MatchSceneBuilder::sprintBarPlayers;
    setup.buildPlayerModel = [&engine](Transform& parent, int slot) {
        PlayerModel::build(engine, &parent, KitSide::Player, "Model", slot);
    };
    setup.sprintButton = pictures.button(ControlButton::Sprint, false);
    setup.passButton = pictures.button(ControlButton::Pass, false);
    setup.shootButton = pictures.button(ControlButton::Shoot, false);
    setup.tackleButton = pictures.button(ControlButton::Tackle, false);
    setup.sprintButtonPressedPicture = pictures.button(ControlButton::Sprint, true);
    setup.passButtonPressedPicture = pictures.button(ControlButton::Pass, true);
    setup.shootButtonPressedPicture = pictures.button(ControlButton::Shoot, true);
    setup.tackleButtonPressedPicture = pictures.button(ControlButton::Tackle, true);
    setup.joystickTexture = pictures.joystick();
    setup.highlight = pictures.highlight();
    for (int step = 1; step <= ControlPictures::shotPowerSteps; ++step)
        setup.shotPowerSegmentTextures[static_cast<std::size_t>(step - 1)] = pictures.shotPowerSegment(step);
    setup.sprintBarFill = pictures.sprintBarFill();
    setup.sprintBarBacking = pictures.sprintBarBacking();
    setup.sprintBarRim = pictures.sprintBarRim();
    setup.sprintWithBall = pictures.sprintWithBall();
    return setup;
}

struct Teams {
    game::HumanTeam human;
    game::ComputerTeam computer;
};

template <class Role>
void addObjects(std::vector<GameObject*>& objects, const std::vector<Role*>& players) {
    for (Role* player : players) objects.push_back(&player->gameObject());
}

std::vector<GameObject*> outfieldPlayers(const Teams& teams) {
    std::vector<GameObject*> players;
    addObjects(players, teams.human.players);
    addObjects(players, teams.computer.strikers);
    addObjects(players, teams.computer.midfielders);
    addObjects(players, teams.computer.defenders);
    return players;
}

Teams placeTeams(Engine& engine, const Stadium& stadium) {
    Teams teams;
    teams.human = game::placeHumanTeam(engine, humanTeamSetup(engine));
    game::ComputerTeamSetup computer;
    computer.buildPlayerModel = [&engine](Transform& parent, int look) {
        PlayerModel::build(engine, &parent, KitSide::Computer, "Model", look + 3);
    };
    computer.goal = &stadium.playerGoal.root->transform();
    teams.computer = game::placeComputerTeam(engine, computer);
    return teams;
}

// Beside the ball at the centre spot, facing the computer's half, and the two takers' places.
constexpr Vec3 humanTakerBesideTheBall{-0.8f, 0, 0};
constexpr Vec3 humanTakerAwayFromTheBall{-9.5f, 0, -1.5f};

// The human's kick-off is taken by its attacker nearest the centre, passing to the other; the
// computer's by its middle striker, who also restarts play after the human scores.
void placeKickOffs(const Teams& teams, const game::PlacedGoals& goals) {
    using Type = game::HumanOutfieldPlayer::PlayerType;
    std::vector<game::HumanOutfieldPlayer*> attackers;
    for (game::HumanOutfieldPlayer* p : teams.human.players)
        if (p->playerType == Type::AttackerLeft || p->playerType == Type::AttackerRight)
            attackers.push_back(p);
    if (attackers.size() >= 2) {
        GuiStyle button;
        button.normalBackground = ContentKit::shared().controls().button(ControlButton::Pass, false).get();
        button.activeBackground = ContentKit::shared().controls().button(ControlButton::Pass, true).get();
        game::placeHumanKickOff(attackers[0]->gameObject(), humanTakerBesideTheBall, humanTakerAwayFromTheBall,
                                  attackers[1]->transform(), button);
        goals.playerGoalTrigger->kickOffTakerObject = attackers[0]->gameObject();
    }
    if (!teams.computer.strikers.empty()) {
        game::ComputerStriker& taker = *teams.computer.strikers.front();
        game::placeComputerKickOff(taker.gameObject(), teams.computer.kickOffSpot);
        goals.opponentGoalTrigger->kickOffTaker = &taker;
    }
}

// One spectator on every third place the stands offer: a full-looking crowd at a third of
// the objects a seat each would cost.
std::vector<Seat> crowdSeats(const Stadium& stadium) {
    std::vector<Seat> seats;
    for (std::size_t i = 0; i < stadium.seats.size(); i += seatsPerSpectator) seats.push_back(stadium.seats[i]);
    return seats;
}

// The ground the ball rolls on: its top is the pitch at y = 0, and it reaches the walls.
void placeGround(Engine& engine) {
    GameObject& ground = engine.createObject("PitchGround");
    ground.transform().setPosition({0, -0.5f, 0});
    auto& box = ground.addComponent<BoxCollider>();
    box.setSize({130, 1, 90});
}

// The half's controller turns this rig (yaw 0, then 180 for the second half); the TV
// camera under it keeps the rig's heading and tilt and follows the ball.
Camera& placeCameraRig(Engine& engine, const game::MatchDialogs& dialogs) {
    GameObject& rig = engine.createObject("MatchCameraRig");
    GameObject& cam = engine.createObject(game::ObjectNames::mainCamera, &rig.transform());
    Camera& camera = cam.addComponent<Camera>();
    camera.setFieldOfView(36);
    camera.setClipPlanes(0.5f, 900);
    camera.setBackgroundColor(SkyDome::clearColor());
    cam.addComponent<TvCamera>();
    game::placeMatchClock(rig, dialogs, ContentKit::shared().sounds().timeOver(), MatchSceneBuilder::quickHalf);
    return camera;
}

// The walls behind the touch lines, as the throw-ins know them: the two of the four round the
// pitch that stand beyond a touch line.
std::array<GameObject*, 2> touchLineWalls(const Stadium& stadium) {
    std::array<GameObject*, 2> walls{};
    std::size_t found = 0;
    for (GameObject* wall : stadium.ballStopWalls)
        if (found < walls.size() && std::fabs(wall->transform().position().z) > PitchDimensions::halfWidth)
            walls[found++] = wall;
    return walls;
}

void placeSetPieces(Engine& engine, const Teams& teams, const game::PlacedKeepers& keepers, Camera& camera,
                    const Stadium& stadium) {
    game::SetPieceSetup setup;
    setup.humanPlayers = teams.human.players;
    setup.computerMidfielders = teams.computer.midfielders;
    setup.humanKeeper = keepers.humanKeeper;
    setup.computerKeeper = keepers.computerKeeper;
    setup.matchCamera = &camera.gameObject();
    setup.touchLineWalls = touchLineWalls(stadium);
    setup.button = ContentKit::shared().controls().button(ControlButton::Pass, false);
    setup.pressedButton = ContentKit::shared().controls().button(ControlButton::Pass, true);
    game::placeSetPieces(engine, setup);
}

}  // namespace

void MatchSceneBuilder::build(Engine& engine) {
    KitDressing::dressDefaultIfBare(engine);
    placeSceneSound(engine);
    Stadium stadium = StadiumBuilder::build(engine);
    placeGround(engine);
    game::MatchBall& ball = game::placeBall(engine, [](Engine& e) -> GameObject& { return BallModel::build(e); });
    Teams teams = placeTeams(engine, stadium);
    ball.gameObject().addComponent<game::BallDeflector>().setPlayers(outfieldPlayers(teams));
    game::placeCrowd(engine, crowdSeats(stadium));
    game::MatchDialogs dialogs = game::placeMatchDialogs(engine);
    Camera& camera = placeCameraRig(engine, dialogs);
    game::PlacedGoals goals = game::placeGoals(engine, stadium.playerGoal, stadium.opponentGoal, ball.gameObject(), dialogs);
    // Each keeper starts facing the pitch, the computer's toward -x: it measures the ball's side
    // across its own facing, so it dives toward the ball, to the side its clip shows, and watches
    // play rather than its own net (KeeperPlacement).
    const game::PlacedKeepers keepers = game::placeKeepers(engine, goals, eagerHumanKeeper);
    placeSetPieces(engine, teams, keepers, camera, stadium);
    game::placeBallStops(stadium.ballStopWalls);
    game::placeCelebration(engine, &camera);
    placeKickOffs(teams, goals);
    game::placePauseController(engine);
    placeScoreBar(engine);
    placeMatchMenus(engine, dialogs, *camera.transform().parent()->gameObject().getComponent<game::MatchClock>(), goals);
}

}  // namespace content
