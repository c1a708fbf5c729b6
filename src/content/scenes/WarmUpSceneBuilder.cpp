/*
 * Builds the practice scene: a kicker at a ball on the centre spot, a model doing warm-up
 * exercises, and a runner with a keeper lapping around them under a circling camera. The scene is
 * put together once, and components on the objects do the moving afterwards. Runner and camera
 * orbit one shared pivot, while the ring and the keeper take their places from the runner's
 * transform. The ball, the pivot and the runner therefore have to exist before whatever is given a
 * reference to them.
 */
#include "content/scenes/WarmUpSceneBuilder.h"

#include "content/clips/WarmUpClips.h"
#include "content/models/GoalkeeperModel.h"
#include "content/models/PlayerModel.h"
#include "content/scenes/ContentKit.h"
#include "content/scenes/KitDressing.h"
#include "content/scenes/MainMenuReturn.h"
#include "content/scenes/PracticeBallReturn.h"
#include "content/scenes/SceneSound.h"
#include "content/scenes/WarmUpClipChooser.h"
#include "content/stadium/BallModel.h"
#include "content/stadium/SkyDome.h"
#include "content/stadium/StadiumBuilder.h"
#include "ball/BallPlacement.h"
#include "ball/MatchBall.h"
#include "hud_audio/AudioManager.h"
#include "human_team/FlashingTint.h"
#include "human_team/GroundFollower.h"
#include "human_team/Orbiter.h"
#include "human_team/PressLogger.h"
#include "human_team/TargetWatchingFollower.h"
#include "human_team/TestKicker.h"
#include "human_team/WarmUpSwitch.h"
#include "match/ClipNames.h"
#include "match/SceneTags.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ParameterAnimator.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiButton.h"
#include "platform/gui/UiCanvas.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRect.h"
#include "platform/gui/UiText.h"
#include "platform/gui/ViewportPicture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"

#include <iterator>
#include <string>

namespace content {

using namespace platform;

namespace {

// Everything circles the centre spot, where the ball rests.
constexpr Vec3 practiceCentre{0, 0, 0};
// He stands 1.2 short of the ball on the -x side, so that facing +x puts the ball straight in
// front of him.
constexpr Vec3 kickerSpot{-1.2f, 0, 0};
// Facing the computer's goal at +x.
constexpr float towardTheGoal = 90;
constexpr Vec3 warmUpSpot{-2.6f, 0, -2.8f};
// The orbiter is never given this number: the size of the lap follows from how far from the pivot
// the runner is placed.
constexpr float lapRadius = 8.0f;
// The keeper jogs on a lane inside the runner's and a little behind him.
constexpr Vec3 keeperBesideTheRunner{2.5f, 0, -1.2f};
// At 19 out from the centre the camera circles well outside the laps of radius 8, so the runner
// does not cross its path.
constexpr Vec3 cameraStart{0, 7.5f, -19};
constexpr Vec3 cameraLooksAt{0, 0.6f, 0};
constexpr float ringSize = 2.4f;
// Slightly above the ground's top at height 0, so that the flat ring does not share a plane with
// it and flicker.
constexpr float ringHeight = 0.01f;

// Laid out for 1280 x 720 and scaled to the screen.
constexpr Vec2 referenceScreen{1280, 720};
constexpr Color panelColor{0.05f, 0.09f, 0.16f, 0.82f};
constexpr Color textColor = Color::white();
constexpr Color titleColor{1.0f, 0.84f, 0.2f, 1.0f};
constexpr float flashingPictureSize = 112;
constexpr float flashingPictureMargin = 28;

// A model without a clip player is left as it is.
void play(GameObject& model, const char* clip) {
    if (auto* clips = model.getComponent<ClipPlayer>()) clips->play(clip);
}

void placeGround(Engine& engine) {
    GameObject& ground = engine.createObject("PracticeGround");
    ground.transform().setPosition({0, -0.5f, 0});
    // The box is 1 thick and centred at -0.5, which puts its top face exactly at height 0. It
    // reaches 65 from the centre along x and 45 along z.
    ground.addComponent<BoxCollider>().setSize({130, 1, 90});
}

game::MatchBall& placePracticeBall(Engine& engine) {
    game::MatchBall& ball = game::placeBall(engine, [](Engine& e) -> GameObject& { return BallModel::build(e); });
    ball.gameObject().addComponent<PracticeBallReturn>();
    return ball;
}

void placeKicker(Engine& engine) {
    GameObject& kicker = engine.createObject("TestKicker");
    kicker.transform().setPosition(kickerSpot);
    kicker.transform().setEulerAngles({0, towardTheGoal, 0});
    // The model is a child of the kicker object, so it takes its place and heading from there.
    play(PlayerModel::build(engine, &kicker.transform(), KitSide::Player, "Model", 8), game::OutfieldClipNames::idle);
    kicker.addComponent<game::TestKicker>();
}

// The model's animator declares the switch's three parameters; it starts on high knees.
void placeWarmUpModel(Engine& engine) {
    GameObject& model = PlayerModel::build(engine, nullptr, KitSide::Player, "WarmUpPlayer", 5);
    model.transform().setPosition(warmUpSpot);
    model.transform().setEulerAngles({0, 160, 0});
    // The clips must be on the player before the chooser asks for one by name, and the model has
    // to come with a ClipPlayer.
    WarmUpClips::get().addTo(*model.getComponent<ClipPlayer>());
    auto& animator = model.addComponent<ParameterAnimator>();
    for (const char* parameter : game::WarmUpSwitch::parameterNames) animator.addFloat(parameter);
    // Index 0 is paired with the chooser's first clip. With no weight above zero the model would
    // stand idle until the switch picked an exercise.
    animator.setFloat(game::WarmUpSwitch::parameterNames[0], game::WarmUpSwitch::chosenWeight);
    model.addComponent<game::WarmUpSwitch>();
    // The chooser looks for the animator and the clip player on its own object, so it belongs on
    // the model itself.
    model.addComponent<WarmUpClipChooser>();
}

void placeRing(Engine& engine, Transform& runner) {
    // The ring has no parent and is tied to the runner only through its follower, so it does not
    // inherit the runner's turning.
    GameObject& ring = engine.createObject("RunnerRing");
    ring.transform().setPosition({0, ringHeight, 0});
    auto material =
        std::make_shared<Material>("runnerRing", Color::white(), ContentKit::shared().controls().highlight());
    material->setUnlit(true);
    material->setTransparent(true);
    ring.addComponent<MeshRenderer>(MeshFactory::grid(ringSize, ringSize, 2, 2), std::move(material))
        .setCastShadows(false);
    ring.addComponent<game::GroundFollower>().followed = &runner;
}

// The keeper follows a point that runs with the runner, so he laps inside him.
void placeKeeperAlongside(Engine& engine, Transform& runner, Transform& ball) {
    // As a child of the runner the point turns with him and stays on the inner side of the lap.
    // With an unscaled runner at (-8, 0, 0) and heading 0 it starts at (-5.5, 0, -1.2), about 5.6
    // from the centre.
    GameObject& pace = engine.createObject("KeeperPace", &runner);
    pace.transform().setLocalPosition(keeperBesideTheRunner);
    GameObject& keeper = engine.createObject("LappingKeeper");
    // Starting on the pace point leaves the keeper no gap to close in the first frame.
    keeper.transform().setPosition(pace.transform().position());
    GameObject& model = GoalkeeperModel::build(engine, &keeper.transform(), KitSide::Computer, "Model");
    play(model, game::GoalkeeperClipNames::run);
    auto& follower = keeper.addComponent<game::TargetWatchingFollower>();
    follower.model = &model.transform();
    follower.watched = &ball;
    follower.followed = &pace.transform();
}

// Starting on the far side of the centre circle, facing along it, so the orbit makes laps.
void placeRunner(Engine& engine, Transform& pivot, Transform& ball) {
    GameObject& runner = PlayerModel::build(engine, nullptr, KitSide::Computer, "LappingRunner", 4);
    // At (-8, 0, 0) heading 0 looks along +z, which is the tangent of the circle there; moving the
    // start round the circle needs a new heading to match.
    runner.transform().setPosition(practiceCentre + Vec3{-lapRadius, 0, 0});
    runner.transform().setEulerAngles({0, 0, 0});
    play(runner, game::OutfieldClipNames::run);
    auto& orbit = runner.addComponent<game::Orbiter>();
    orbit.pivot = &pivot;
    orbit.axis = Vec3::up();
    placeRing(engine, runner.transform());
    // The runner must already stand at his start, because the keeper's own starting place is read
    // from it.
    placeKeeperAlongside(engine, runner.transform(), ball);
}

void placeOrbitingCamera(Engine& engine, Transform& pivot) {
    GameObject& cam = engine.createObject(game::ObjectNames::mainCamera);
    cam.transform().setPosition(cameraStart);
    // The aim is worked out from where the camera stands, so the position has to be set first.
    cam.transform().lookAt(cameraLooksAt);
    Camera& camera = cam.addComponent<Camera>();
    camera.setFieldOfView(40);
    camera.setClipPlanes(0.5f, 900);
    camera.setBackgroundColor(SkyDome::clearColor());
    auto& orbit = cam.addComponent<game::Orbiter>();
    orbit.pivot = &pivot;
    orbit.axis = Vec3::up();
}

// A child of `parent` pinned to a point of it (fractions from its top-left corner), the
// offsets moving its corners from there in reference pixels.
GameObject& placeBox(Engine& engine, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 offsetMin,
                     Vec2 offsetMax) {
    GameObject& object = engine.createObject(name, &parent.transform());
    auto& rect = object.addComponent<UiRect>();
    // Both anchors are the same point, so the box keeps its size in reference pixels: offsets {28,
    // 28} and {188, 100} make it 160 by 72.
    rect.setAnchors(anchor, anchor);
    rect.setOffsets(offsetMin, offsetMax);
    return object;
}

void addText(Engine& engine, GameObject& box, const std::string& text, int fontSize, Color color, TextAnchor alignment) {
    // The label is a child named after its box, so "Back" gets "BackText".
    auto& label = engine.createObject(box.name() + "Text", &box.transform()).addComponent<UiText>();
    label.setText(text);
    label.setFontSize(fontSize);
    label.setColor(color);
    label.setAlignment(alignment);
}

void placeBackControl(Engine& engine, GameObject& canvas, MainMenuReturn& way) {
    // A tenth of the screen high, as a thumb needs.
    GameObject& back = placeBox(engine, "Back", canvas, {0, 0}, {28, 28}, {188, 100});
    back.addComponent<UiImage>().setColor(panelColor);
    // The handler keeps a reference to the exit component, which must live as long as the button
    // can be pressed. The string it receives is ignored.
    back.addComponent<UiButton>().setOnClick(
        [&way](const std::string&) {
            game::AudioManager::playButtonClickSound();
            way.goBack();
        },
        "Back");
    addText(engine, back, "Back", 30, textColor, TextAnchor::MiddleCenter);
}

// One row for each key, the key in the title's colour.
void placeKeysPanel(Engine& engine, GameObject& canvas) {
    struct Row {
        const char* key;
        const char* does;
    };
    // These are labels only and bind no key, so a key changed in the components that read it has
    // to be changed here too.
    constexpr Row rows[] = {{"K", "kick the ball"}, {"A", "high knees"}, {"B", "side stretch"}, {"C", "jumping jacks"}};
    constexpr float rowHeight = 34, top = 14, keyWidth = 60;
    // Four rows give 14 * 2 + 34 * 4 = 164, so the panel grows with the table.
    const float height = top * 2 + rowHeight * static_cast<float>(std::size(rows));
    // Pinned to the bottom-left corner, where negative offsets go up: the panel spans -192 to -28
    // and is 320 wide.
    GameObject& panel = placeBox(engine, "KeysPanel", canvas, {0, 1}, {28, -28 - height}, {348, -28});
    panel.addComponent<UiImage>().setColor(panelColor);
    panel.addComponent<game::PressLogger>();
    float y = top;
    // The rows start at 14, 48, 82 and 116; the last ends at 150, which leaves the same 14 below
    // as above.
    for (const Row& row : rows) {
        GameObject& key = placeBox(engine, std::string("Key") + row.key, panel, {0, 0}, {22, y}, {22 + keyWidth, y + rowHeight});
        addText(engine, key, row.key, 26, titleColor, TextAnchor::MiddleLeft);
        GameObject& does = placeBox(engine, std::string("KeyUse") + row.key, panel, {0, 0}, {22 + keyWidth, y}, {300, y + rowHeight});
        addText(engine, does, row.does, 24, textColor, TextAnchor::MiddleLeft);
        y += rowHeight;
    }
}

void placeScreen(Engine& engine, MainMenuReturn& way) {
    GameObject& canvasObject = engine.createObject("WarmUpCanvas");
    canvasObject.addComponent<UiCanvas>().setReferenceResolution(referenceScreen);
    // Offsets of -300 and 300 around the middle of the top edge keep the title centred at any
    // screen width.
    GameObject& title = placeBox(engine, "Title", canvasObject, {0.5f, 0}, {-300, 24}, {300, 96});
    addText(engine, title, "Warm-Up", 52, titleColor, TextAnchor::MiddleCenter);
    placeBackControl(engine, canvasObject, way);
    placeKeysPanel(engine, canvasObject);
}

// The shoot button's picture in the bottom-right corner, flashing: what K stands for.
void placeFlashingShootPicture(Engine& engine) {
    GameObject& object = engine.createObject("FlashingShoot");
    object.transform().setPosition({1, 0, 1});
    auto& picture = object.addComponent<ViewportPicture>();
    picture.setTexture(ContentKit::shared().controls().button(ControlButton::Shoot, false));
    // From the corner the picture starts 112 + 28 = 140 to the left and 28 up, which leaves a
    // margin of 28 on both sides.
    picture.setPixelInset({-flashingPictureSize - flashingPictureMargin, flashingPictureMargin, flashingPictureSize,
                           flashingPictureSize});
    object.addComponent<game::FlashingTint>();
}

}  // namespace

void WarmUpSceneBuilder::build(Engine& engine) {
    // This comes before any player or keeper is built, since each of their models is made for a
    // kit side.
    KitDressing::dressDefaultIfBare(engine);
    placeSceneSound(engine);
    StadiumBuilder::build(engine);
    placeGround(engine);
    game::MatchBall& ball = placePracticeBall(engine);
    GameObject& pivot = engine.createObject("PracticeCentre");
    pivot.transform().setPosition(practiceCentre);
    placeKicker(engine);
    placeWarmUpModel(engine);
    placeRunner(engine, pivot.transform(), ball.transform());
    placeOrbitingCamera(engine, pivot.transform());
    GameObject& exit = engine.createObject("WarmUpExit");
    // The exit component is created first because the Back button made in this call holds on to
    // it.
    placeScreen(engine, exit.addComponent<MainMenuReturn>());
    placeFlashingShootPicture(engine);
}

}  // namespace content
