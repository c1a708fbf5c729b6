#include "human_team/HumanTeamPlacement.h"

#include "human_team/GroundFollower.h"
#include "human_team/JoystickPictures.h"
#include "human_team/Player.h"
#include "human_team/SprintBarPlayer.h"
#include "match/GameManager.h"
#include "match/SceneTags.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/gui/UiCanvas.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRect.h"
#include "platform/gui/UiSlider.h"
#include "platform/gui/ViewportPicture.h"
#include "platform/input/Input.h"
#include "platform/input/TouchJoystick.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"

#include <string>

namespace game {

using platform::Vec2;
using platform::Vec3;
using Type = HumanOutfieldPlayer::PlayerType;

namespace {

struct FormationSlot {
    Vec3 position;
    Type role;
};

// A 4-4-2 in the human's half. Each role's points lie inside its side's band across the
// pitch (Left: z from 5 to 36, Right: z from -36 to -5), so the runs keep the shape.
constexpr FormationSlot formation[] = {
    {{-42.0f, 0, 24.0f}, Type::DefenderLeft},    {{-44.0f, 0, 8.0f}, Type::DefenderLeft},
    {{-44.0f, 0, -8.0f}, Type::DefenderRight},   {{-42.0f, 0, -24.0f}, Type::DefenderRight},
    {{-24.0f, 0, 22.0f}, Type::MidfielderLeft},  {{-26.0f, 0, 7.0f}, Type::MidfielderLeft},
    {{-26.0f, 0, -7.0f}, Type::MidfielderRight}, {{-24.0f, 0, -22.0f}, Type::MidfielderRight},
    {{-10.0f, 0, 7.0f}, Type::AttackerLeft},     {{-10.0f, 0, -7.0f}, Type::AttackerRight},
};
// Facing the computer's goal at +x.
constexpr float attackingYaw = 90.0f;

constexpr float highlightSize = 2.4f;

// The controls are laid out in the buttons' unit: screen height / 640.
constexpr float layoutHeight = 640.0f;
constexpr float stickMargin = 60.0f;
constexpr float stickSize = 120.0f;
// Full deflection at the edge of the background.
constexpr float backgroundSize = 2 * stickSize;

constexpr float meterLeft = -610.0f, meterRight = -300.0f;
constexpr float sliderBottom = -30.0f, sliderHeight = 30.0f;
constexpr float segmentBottom = -67.0f, segmentHeight = 48.0f, segmentWidth = 24.0f;

// The sign of a sprint with the ball, at the bottom of the screen between the joystick and
// the buttons.
constexpr float signWidth = 200.0f, signHeight = 100.0f, signBottom = -24.0f;

// A sprint bar floats over its player's head, across the screen. Three opaque boxes nest: the
// rim, the backing and the fill, each smaller across and deeper than the one round it, so from
// either side of the pitch the fill shows in front of the backing and the backing in front of
// the rim, with nothing to sort.
constexpr float sprintBarOverTheGround = 2.2f;
constexpr float sprintBarLength = 1.3f;
constexpr float sprintBarThickness = 0.14f;
constexpr float sprintBarBackingMargin = 0.04f;
constexpr float sprintBarRimWidth = 0.035f;
constexpr float sprintBarFillDepth = 0.07f, sprintBarBackingDepth = 0.05f, sprintBarRimDepth = 0.03f;
// The fill's z scale when the stamina is full: it reaches 0 when the stamina does.
constexpr float fullSprintBar = HumanOutfieldPlayer::sprintSeconds * SprintBarPlayer::sprintBarShrinkPerSecond;

struct ScreenSize {
    float width, height;
};

ScreenSize screenOf(platform::Engine& engine) {
    if (const auto* input = engine.system<platform::Input>())
        return {static_cast<float>(input->screenWidth()), static_cast<float>(input->screenHeight())};
    platform::Log::error("the human's controls need the Input system; laid out for the default screen");
    return {static_cast<float>(platform::Input::defaultScreenWidth),
            static_cast<float>(platform::Input::defaultScreenHeight)};
}

void dressButtons(HumanOutfieldPlayer& player, const HumanTeamSetup& setup) {
    player.sprintButton = setup.sprintButton;
    player.passButton = setup.passButton;
    player.shootButton = setup.shootButton;
    player.tackleButton = setup.tackleButton;
    player.sprintButtonPressedPicture = setup.sprintButtonPressedPicture;
    player.passButtonPressedPicture = setup.passButtonPressedPicture;
    player.shootButtonPressedPicture = setup.shootButtonPressedPicture;
    player.tackleButtonPressedPicture = setup.tackleButtonPressedPicture;
}

template <class Kind>
Kind& placePlayer(platform::Engine& engine, const HumanTeamSetup& setup, int slot) {
    const FormationSlot& place = formation[slot];
    platform::GameObject& object = engine.createObject("Player" + std::to_string(slot + 1));
    object.setTag(SceneTags::humanPlayer);
    object.transform().setPosition(place.position);
    object.transform().setEulerAngles({0, attackingYaw, 0});
    if (setup.buildPlayerModel) setup.buildPlayerModel(object.transform(), slot);
    Kind& player = object.addComponent<Kind>();
    player.playerType = place.role;
    dressButtons(player, setup);
    return player;
}

platform::GameObject& placeHighlight(platform::Engine& engine, const HumanTeamSetup& setup) {
    platform::GameObject& marker = engine.createObject(ObjectNames::highlight);
    marker.transform().setPosition({0, HumanOutfieldPlayer::highlightHeight, 0});
    auto material = std::make_shared<platform::Material>("highlight", platform::Color::white(), setup.highlight);
    material->setUnlit(true);
    material->setTransparent(true);
    auto& ring = marker.addComponent<platform::MeshRenderer>(
        platform::MeshFactory::grid(highlightSize, highlightSize, 2, 2), std::move(material));
    ring.setCastShadows(false);
    return marker;
}

// The joystick's object stands at the bottom-left corner, so the stick picture's inset is plain
// pixels.
platform::TouchJoystick& placeJoystick(platform::GameObject& object, const HumanTeamSetup& setup, ScreenSize screen) {
    object.transform().setPosition(JoystickPictures::joystickShown);
    const float unit = screen.height / layoutHeight;
    auto& joystick = object.addComponent<platform::TouchJoystick>();
    joystick.setRestRect({stickMargin * unit, stickMargin * unit, stickSize * unit, stickSize * unit});
    // A finger anywhere on the lower left of the screen takes the stick; the buttons are
    // on the right.
    joystick.setTouchZone({0, 0, screen.width / 2, screen.height * 3 / 4});
    joystick.setRadius(backgroundSize / 2 * unit);
    auto& stick = object.addComponent<platform::ViewportPicture>();
    stick.setTexture(setup.joystickTexture[JoystickPictures::stickAtRest]);
    stick.setPixelInset(joystick.restRect());
    return joystick;
}

// Centred on the stick's rest place. Its object stands a little inside the corner, so the
// inset is measured from there.
platform::GameObject& placeJoystickBackground(platform::Engine& engine, const HumanTeamSetup& setup,
                                              const platform::TouchJoystick& joystick, ScreenSize screen) {
    platform::GameObject& object = engine.createObject("Joystick Background");
    const Vec3 place = JoystickPictures::backgroundShown;
    object.transform().setPosition(place);
    const float size = backgroundSize * screen.height / layoutHeight;
    // The stick's centre, seen from the background's node.
    const Vec2 centre = joystick.restRect().center() - Vec2{place.x * screen.width, place.y * screen.height};
    auto& background = object.addComponent<platform::ViewportPicture>();
    background.setTexture(setup.joystickTexture[JoystickPictures::backgroundAtRest]);
    background.setPixelInset({centre.x - size / 2, centre.y - size / 2, size, size});
    return object;
}

JoystickPictures& placeJoystickPictures(platform::GameObject& joystick, platform::GameObject& background,
                                             const HumanTeamSetup& setup) {
    auto& controller = joystick.addComponent<JoystickPictures>();
    for (std::size_t k = 0; k < setup.joystickTexture.size(); ++k)
        controller.joystickTexture[k] = setup.joystickTexture[k];
    controller.backgroundObject = &background;
    return controller;
}

// Pinned to the bottom-right corner, left of the buttons.
void pinToCorner(platform::GameObject& object, Vec2 offsetMin, Vec2 offsetMax) {
    auto& rect = object.addComponent<platform::UiRect>();
    rect.setAnchors({1, 1}, {1, 1});
    rect.setOffsets(offsetMin, offsetMax);
}

// A canvas on which one reference pixel is one button unit.
platform::Transform& placeControlsCanvas(platform::Engine& engine, const char* name, ScreenSize screen) {
    platform::GameObject& canvas = engine.createObject(name);
    auto& layout = canvas.addComponent<platform::UiCanvas>();
    layout.setReferenceResolution({screen.width * layoutHeight / screen.height, layoutHeight});
    layout.setMatchWidthOrHeight(1);
    return canvas.transform();
}

platform::UiSlider& placeShotPowerSlider(platform::Engine& engine, platform::Transform& canvas) {
    platform::GameObject& object = engine.createObject("shotPowerSlider", &canvas);
    pinToCorner(object, {meterLeft, sliderBottom - sliderHeight}, {meterRight, sliderBottom});
    auto& slider = object.addComponent<platform::UiSlider>();
    slider.setRange(0, Player::fullShotPower);
    return slider;
}

std::vector<platform::GameObject*> placeShotPowerSegments(platform::Engine& engine, platform::Transform& canvas,
                                                          const HumanTeamSetup& setup) {
    const float step = (meterRight - meterLeft) / Player::shotPowerSegmentCount;
    std::vector<platform::GameObject*> segments{nullptr};
    for (int k = 1; k <= Player::shotPowerSegmentCount; ++k) {
        platform::GameObject& object = engine.createObject("ShotPowerSegment" + std::to_string(k), &canvas);
        const float left = meterLeft + step * static_cast<float>(k - 1);
        pinToCorner(object, {left, segmentBottom - segmentHeight}, {left + segmentWidth, segmentBottom});
        object.addComponent<platform::UiImage>().setSprite({setup.shotPowerSegmentTextures[static_cast<std::size_t>(k - 1)]});
        object.setActive(false);
        segments.push_back(&object);
    }
    return segments;
}

// The players, with the meter they share.
void placeMeteredTeam(platform::Engine& engine, const HumanTeamSetup& setup, ScreenSize screen, HumanTeam& team) {
    platform::Transform& canvas = placeControlsCanvas(engine, "ShotPowerCanvas", screen);
    team.shotPowerSlider = &placeShotPowerSlider(engine, canvas);
    const std::vector<platform::GameObject*> segments = placeShotPowerSegments(engine, canvas, setup);
    for (int slot = 0; slot < static_cast<int>(std::size(formation)); ++slot) {
        Player& player = placePlayer<Player>(engine, setup, slot);
        player.shotPowerSlider = team.shotPowerSlider;
        player.shotPowerSegmentPictures = segments;
        team.players.push_back(&player);
    }
}

platform::MeshRenderer& addBox(platform::Engine& engine, platform::Transform& parent, const char* name, Vec3 size,
                               const std::shared_ptr<platform::Texture>& picture) {
    platform::GameObject& object = engine.createObject(name, &parent);
    auto material = std::make_shared<platform::Material>(name, platform::Color::white(), picture);
    material->setUnlit(true);
    auto& box = object.addComponent<platform::MeshRenderer>(platform::MeshFactory::box(size), std::move(material));
    box.setCastShadows(false);
    return box;
}

// The bar keeps over its player without turning with him: its length runs toward the right
// of the screen, which the second half turns round, and the fill runs down toward the left.
platform::Transform& placeSprintBar(platform::Engine& engine, const HumanTeamSetup& setup, HumanOutfieldPlayer& player) {
    platform::GameObject& bar = engine.createObject("SprintBar " + player.gameObject().name());
    const Vec3 over = player.transform().position();
    bar.transform().setPosition({over.x, sprintBarOverTheGround, over.z});
    const float towardScreenRight = GameManager::shared().isFirstHalf ? 90.0f : 270.0f;
    bar.transform().setEulerAngles({0, towardScreenRight, 0});
    bar.addComponent<GroundFollower>().followed = &player.transform();

    const float backing = sprintBarThickness + 2 * sprintBarBackingMargin;
    const float rim = backing + 2 * sprintBarRimWidth;
    addBox(engine, bar.transform(), "SprintBarRim",
           {sprintBarRimDepth, rim, sprintBarLength + (rim - sprintBarThickness)}, setup.sprintBarRim);
    addBox(engine, bar.transform(), "SprintBarBacking",
           {sprintBarBackingDepth, backing, sprintBarLength + (backing - sprintBarThickness)}, setup.sprintBarBacking);

    platform::GameObject& fill = engine.createObject("SprintBarFill", &bar.transform());
    fill.transform().setLocalPosition({0, 0, -sprintBarLength / 2});
    fill.transform().setLocalScale({1, 1, fullSprintBar});
    // Long enough that the full scale shows the bar's length, and starting at the fill's node,
    // so the bar shrinks toward that end.
    const float unscaledLength = sprintBarLength / fullSprintBar;
    addBox(engine, fill.transform(), "SprintBarFillMesh", {sprintBarFillDepth, sprintBarThickness, unscaledLength},
           setup.sprintBarFill)
        .transform()
        .setLocalPosition({0, 0, unscaledLength / 2});
    return fill.transform();
}

platform::GameObject& placeSprintWithBallSign(platform::Engine& engine, const HumanTeamSetup& setup, ScreenSize screen) {
    platform::Transform& canvas = placeControlsCanvas(engine, "SprintWithBallCanvas", screen);
    platform::GameObject& sign = engine.createObject("SprintWithBall", &canvas);
    auto& rect = sign.addComponent<platform::UiRect>();
    rect.setAnchors({0.5f, 1}, {0.5f, 1});
    rect.setOffsets({-signWidth / 2, signBottom - signHeight}, {signWidth / 2, signBottom});
    sign.addComponent<platform::UiImage>().setSprite({setup.sprintWithBall});
    sign.setActive(false);
    return sign;
}

// The players, each with its bar, and the sign they share.
void placeSprintBarTeam(platform::Engine& engine, const HumanTeamSetup& setup, ScreenSize screen, HumanTeam& team) {
    team.sprintWithBallPicture = &placeSprintWithBallSign(engine, setup, screen);
    for (int slot = 0; slot < static_cast<int>(std::size(formation)); ++slot) {
        SprintBarPlayer& player = placePlayer<SprintBarPlayer>(engine, setup, slot);
        player.sprintBar = &placeSprintBar(engine, setup, player);
        player.sprintWithBallPicture = team.sprintWithBallPicture;
        team.sprintBars.push_back(player.sprintBar);
        team.players.push_back(&player);
    }
}

}  // namespace

HumanTeam placeHumanTeam(platform::Engine& engine, const HumanTeamSetup& setup) {
    const ScreenSize screen = screenOf(engine);
    HumanTeam team;
    if (setup.sprintBarPlayers)
        placeSprintBarTeam(engine, setup, screen, team);
    else
        placeMeteredTeam(engine, setup, screen, team);
    team.highlight = &placeHighlight(engine, setup);
    platform::GameObject& joystick = engine.createObject(ObjectNames::joystick);
    team.joystick = &placeJoystick(joystick, setup, screen);
    team.joystickBackground = &placeJoystickBackground(engine, setup, *team.joystick, screen);
    team.joystickPictures = &placeJoystickPictures(joystick, *team.joystickBackground, setup);
    return team;
}

}  // namespace game
