#include "content/scenes/ScoreBarPlacement.h"

#include "content/scenes/GameManagerHudState.h"
#include "hud_audio/HalfLabel.h"
#include "hud_audio/MatchTimeLabel.h"
#include "hud_audio/PictureScaling.h"
#include "hud_audio/ScoreBar.h"
#include "hud_audio/ScoreLabel.h"
#include "hud_audio/TeamFlag.h"
#include "hud_audio/TeamFlagPlace.h"
#include "hud_audio/TeamNamePicture.h"
#include "hud_audio/TextScaling.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiCanvas.h"
#include "platform/gui/UiRect.h"
#include "platform/gui/UiText.h"
#include "platform/gui/ViewportPicture.h"
#include "platform/gui/ViewportText.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <memory>
#include <string>

namespace content {

namespace {

using game::HudTeam;
using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

// Picture sizes are in bar units, the pixels of a screen 480 wide: PictureScaling grows
// them with the screen's width when the half starts.
constexpr float flagWidth = 21, flagHeight = 14;
constexpr float nameMostWidth = 45, nameMostHeight = 16;
constexpr float padding = 2, gap = 3;
constexpr float plateHeight = flagHeight + 2 * padding;
// Narrow enough that the two cards stand side by side in the second half.
constexpr float goalsCardWidth = 20;

// Font sizes on a screen 800 pixels high (TextScaling).
constexpr int goalsFontSize = 44;
constexpr int stripScoreFontSize = 27;
// The strip's UI texts, on a canvas laid out for 720 pixels high: the same size as the score.
constexpr int stripFontSize = 24;
constexpr Vec2 canvasReference{1280, 720};
constexpr Vec2 stripLabelHalfSize{90, 20};

// The strip against the top edge, over the middle of the flags' plates.
constexpr float stripBottom = 0.93f, stripLeft = 0.44f, stripRight = 0.70f;
constexpr float stripMiddle = (1 + stripBottom) / 2;
constexpr float halfLabelX = 0.48f, stripScoreX = 0.57f, timeLabelX = 0.66f;

// Drawing order within the bar: plates, then pictures, then texts.
constexpr float plateDepth = 1, pictureDepth = 2, textDepth = 3;

constexpr Color plateColour{0.05f, 0.09f, 0.16f, 0.88f};
constexpr Color goalsCardColour{0.97f, 0.97f, 0.97f, 0.95f};
constexpr Color goalsColour{0.05f, 0.09f, 0.16f, 1};
constexpr Color textColour = Color::white();
constexpr Color timeColour{1.0f, 0.84f, 0.2f, 1};

// Viewport fractions per bar unit on this screen: across, a 480th of the width; up, the
// same number of pixels as a share of the height.
struct BarUnits {
    float across;
    float up;
};

BarUnits barUnitsOf(const platform::Engine& engine) {
    const auto* input = engine.system<platform::Input>();
    const Vec2 screen = input ? input->screenSize()
                              : Vec2{static_cast<float>(platform::Input::defaultScreenWidth),
                                     static_cast<float>(platform::Input::defaultScreenHeight)};
    const float across = 1 / game::PictureScaling::referenceScreenWidth;
    return {across, across * screen.x / screen.y};
}

std::shared_ptr<const platform::Texture> plainPicture() {
    static const auto white = std::make_shared<const platform::Texture>("score bar plate", 4, 4);
    return white;
}

GameObject& placeNode(platform::Engine& engine, const std::string& name, GameObject& parent, Vec3 place) {
    GameObject& object = engine.createObject(name, &parent.transform());
    object.transform().setLocalPosition(place);
    return object;
}

// A picture sized in bar units from its node's point, grown with the screen.
platform::ViewportPicture& addPicture(GameObject& object, Vec2 size, Color tint = Color::white()) {
    auto& picture = object.addComponent<platform::ViewportPicture>();
    picture.setPixelInset({0, 0, size.x, size.y});
    picture.setColor(tint);
    object.addComponent<game::PictureScaling>();
    return picture;
}

GameObject& placePlate(platform::Engine& engine, const std::string& name, GameObject& parent, Vec3 place, Vec2 size,
                       Color tint) {
    GameObject& plate = placeNode(engine, name, parent, place);
    addPicture(plate, size, tint).setTexture(plainPicture());
    return plate;
}

platform::ViewportText& addText(GameObject& object, int fontSize, Color colour) {
    auto& text = object.addComponent<platform::ViewportText>();
    text.setAnchor(platform::TextAnchor::MiddleCenter);
    text.setColor(colour);
    object.addComponent<game::TextScaling>().referenceFontSize = fontSize;
    return text;
}

// The name picture's size: as high as it may be, unless that makes it too wide for its
// place between the flags, keeping its shape.
Vec2 nameSizeOf(const std::shared_ptr<const platform::Texture>& name) {
    if (!name || name->height() <= 0) return {nameMostWidth, nameMostHeight};
    const float shape = static_cast<float>(name->width()) / static_cast<float>(name->height());
    const float height = std::min(nameMostHeight, nameMostWidth / shape);
    return {height * shape, height};
}

// The flag on its plate with the team's name beside it, on the side of the bar's middle in
// the first half: the human's name right of its flag, the computer's left of it. The plate
// and the name are children of the flag, so they move with it at half time.
void placeTeamFlag(platform::Engine& engine, GameObject& bar, HudTeam team, BarUnits units,
                   const game::HudMatchState& state) {
    const bool player = team == HudTeam::Player;
    const std::string side = player ? "Player" : "Opponent";
    const float flagBottom = game::ScoreLabel::singleTeamY - flagHeight * units.up / 2;
    GameObject& flag = placeNode(engine, side + "Flag", bar,
                                 {game::TeamFlagPlace::placeFor(team, true), flagBottom, pictureDepth});
    addPicture(flag, {flagWidth, flagHeight});
    auto& shown = flag.addComponent<game::TeamFlag>();
    shown.matchState = &state;
    shown.team = team;
    auto& place = flag.addComponent<game::TeamFlagPlace>();
    place.matchState = &state;
    place.team = team;

    const Vec2 nameSize = nameSizeOf(state.namePicture(team));
    const float nameLeft = player ? flagWidth + gap : -gap - nameSize.x;
    const float plateLeft = player ? -padding : nameLeft - padding;
    const float plateWidth = flagWidth + gap + nameSize.x + 2 * padding;
    placePlate(engine, side + "Plate", flag, {plateLeft * units.across, -padding * units.up, plateDepth - pictureDepth},
               {plateWidth, plateHeight}, plateColour);
    GameObject& name = placeNode(engine, side + "Name", flag,
                                 {nameLeft * units.across, (flagHeight - nameSize.y) / 2 * units.up, 0});
    addPicture(name, nameSize);
    auto& namePicture = name.addComponent<game::TeamNamePicture>();
    namePicture.matchState = &state;
    namePicture.team = team;
}

// A team's goals on a card of their own, which the label takes to the team's place.
void placeGoalsCard(platform::Engine& engine, GameObject& bar, HudTeam team, BarUnits units,
                    const game::HudMatchState& state) {
    const bool player = team == HudTeam::Player;
    GameObject& goals = placeNode(engine, player ? "PlayerGoals" : "OpponentGoals", bar,
                                  {player ? game::ScoreLabel::playerGoalsFirstHalfX
                                          : game::ScoreLabel::opponentGoalsFirstHalfX,
                                   game::ScoreLabel::singleTeamY, textDepth});
    addText(goals, goalsFontSize, goalsColour);
    auto& label = goals.addComponent<game::ScoreLabel>();
    label.matchState = &state;
    label.showsPlayerGoals = player;
    label.showsOpponentGoals = !player;
    placePlate(engine, "Card", goals,
               {-goalsCardWidth / 2 * units.across, -plateHeight / 2 * units.up, plateDepth - textDepth},
               {goalsCardWidth, plateHeight}, goalsCardColour);
}

GameObject& placeStripLabel(platform::Engine& engine, const std::string& name, GameObject& canvas, float x,
                            Color colour) {
    GameObject& object = engine.createObject(name, &canvas.transform());
    auto& rect = object.addComponent<platform::UiRect>();
    const Vec2 anchor{x, 1 - stripMiddle};
    rect.setAnchors(anchor, anchor);
    rect.setOffsets(stripLabelHalfSize * -1.0f, stripLabelHalfSize);
    auto& text = object.addComponent<platform::UiText>();
    text.setFontSize(stripFontSize);
    text.setColor(colour);
    text.setAlignment(platform::TextAnchor::MiddleCenter);
    return object;
}

// The strip against the top edge: the half, the combined score and the clock. The half and
// the clock are UI texts on a canvas of their own, which the bar hides with itself.
void placeStrip(platform::Engine& engine, GameObject& bar, game::ScoreBar& scoreBar, BarUnits units,
                const game::HudMatchState& state) {
    const float stripHeight = (1 - stripBottom) / units.up;
    placePlate(engine, "StripPlate", bar, {stripLeft, stripBottom, plateDepth},
               {(stripRight - stripLeft) / units.across, stripHeight}, plateColour);
    GameObject& score = placeNode(engine, "Score", bar, {stripScoreX, stripMiddle, textDepth});
    addText(score, stripScoreFontSize, textColour);
    auto& combined = score.addComponent<game::ScoreLabel>();
    combined.matchState = &state;
    combined.showsPlayerGoals = true;
    combined.showsOpponentGoals = true;

    GameObject& canvas = engine.createObject("ScoreBarTexts", &bar.transform());
    auto& layout = canvas.addComponent<platform::UiCanvas>();
    layout.setReferenceResolution(canvasReference);
    layout.setMatchWidthOrHeight(1);
    placeStripLabel(engine, "HalfLabel", canvas, halfLabelX, textColour)
        .addComponent<game::HalfLabel>()
        .matchState = &state;
    placeStripLabel(engine, "TimeLabel", canvas, timeLabelX, timeColour)
        .addComponent<game::MatchTimeLabel>()
        .matchState = &state;
    scoreBar.uiTextCanvas = &canvas;
}

}  // namespace

void placeScoreBar(platform::Engine& engine) {
    const game::HudMatchState& state = GameManagerHudState::shared();
    const BarUnits units = barUnitsOf(engine);
    GameObject& bar = engine.createObject("ScoreBar");
    bar.transform().setPosition(game::ScoreBar::shownPlace);
    auto& scoreBar = bar.addComponent<game::ScoreBar>();
    scoreBar.matchState = &state;
    placeStrip(engine, bar, scoreBar, units, state);
    for (HudTeam team : {HudTeam::Player, HudTeam::Opponent}) {
        placeTeamFlag(engine, bar, team, units, state);
        placeGoalsCard(engine, bar, team, units, state);
    }
}

}  // namespace content
