/*
 * Builds the match scene's dialogs as a small tree of GUI objects: one canvas, under it a
 * half-time and a match-end panel, and in each a title and a score row. placeMatchDialogs drives
 * the local helpers, which rest on placeBox for position and size. The panels are hidden as they
 * are built, and pointers to the parts that change later are gathered in the returned
 * MatchDialogs. The captions come last because they hang under the finished match-end panel.
 */
#include "match/MatchDialogs.h"

#include "platform/core/Engine.h"
#include "platform/gui/UiCanvas.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRect.h"
#include "platform/gui/UiText.h"

#include <string>

namespace game {

namespace {
using platform::Color;
using platform::GameObject;
using platform::TextAnchor;
using platform::Vec2;

// Laid out for 1280 x 720 and scaled to the screen.
constexpr Vec2 referenceScreen{1280, 720};
// Above the match HUD.
constexpr int dialogSortOrder = 10;
constexpr Vec2 dialogHalfSize{320, 200};
constexpr Color panelColor{0.05f, 0.09f, 0.16f, 0.92f};
constexpr Color textColor = Color::white();
constexpr Color captionColor{1.0f, 0.84f, 0.2f, 1.0f};
constexpr int titleFontSize = 44;
constexpr int scoreFontSize = 72;
constexpr int captionFontSize = 40;

// A child of `parent` pinned by its centre to a point of the parent (fractions from the
// top-left corner), of the given size in reference pixels.
GameObject& placeBox(platform::Engine& engine, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 size) {
    GameObject& object = engine.createObject(name, &parent.transform());
    auto& rect = object.addComponent<platform::UiRect>();
    // Both anchors are the same point, so the box keeps its size whatever the parent's size. The
    // offsets reach half the size to each side: 560 by 80 gives (-280, -40) to (280, 40).
    rect.setAnchors(anchor, anchor);
    rect.setOffsets(size * -0.5f, size * 0.5f);
    return object;
}

platform::UiText& addText(GameObject& object, const std::string& text, int fontSize, Color color) {
    auto& label = object.addComponent<platform::UiText>();
    label.setText(text);
    label.setFontSize(fontSize);
    label.setColor(color);
    label.setAlignment(TextAnchor::MiddleCenter);
    return label;
}

GameObject& placeLabel(platform::Engine& engine, const std::string& name, GameObject& parent, Vec2 anchor,
                       const std::string& text, int fontSize, Color color) {
    GameObject& object = placeBox(engine, name, parent, anchor, {560, 80});
    addText(object, text, fontSize, color);
    return object;
}

// A hidden panel with its title and a score row of the human's goals, a dash and the
// computer's goals.
GameObject& placeDialog(platform::Engine& engine, const std::string& name, const std::string& title,
                        GameObject& canvas, MatchDialogs& dialogs) {
    // The full size is 640 by 400, so the fractions put the title's centre 60 down, the score
    // row's 180 down and a caption's 312 down, which keeps the three rows apart.
    GameObject& dialog = placeBox(engine, name, canvas, {0.5f, 0.5f}, dialogHalfSize * 2.0f);
    dialog.addComponent<platform::UiImage>().setColor(panelColor);
    placeLabel(engine, "Title", dialog, {0.5f, 0.15f}, title, titleFontSize, textColor);
    GameObject& yourGoals = placeBox(engine, "YourTeamGoals", dialog, {0.3f, 0.45f}, {140, 100});
    // Each call adds one entry to both lists, so index 0 belongs to the half-time dialog and index
    // 1 to the match-end dialog, after the order of calls in placeMatchDialogs.
    dialogs.yourTeamGoalsTexts.push_back(&addText(yourGoals, "", scoreFontSize, textColor));
    placeLabel(engine, "ScoreDash", dialog, {0.5f, 0.45f}, "-", scoreFontSize, textColor);
    GameObject& opponentGoals = placeBox(engine, "OpponentTeamGoals", dialog, {0.7f, 0.45f}, {140, 100});
    dialogs.opponentTeamGoalsTexts.push_back(&addText(opponentGoals, "", scoreFontSize, textColor));
    dialog.setActive(false);
    return dialog;
}

GameObject* placeCaption(platform::Engine& engine, const std::string& name, GameObject& dialog,
                         const std::string& text) {
    GameObject& caption = placeLabel(engine, name, dialog, {0.5f, 0.78f}, text, captionFontSize, captionColor);
    // Hidden by its own flag, so showing the dialog does not bring it up. The captions share one
    // spot, so no two of them should be shown together.
    caption.setActive(false);
    return &caption;
}
}  // namespace

MatchDialogs placeMatchDialogs(platform::Engine& engine) {
    GameObject& canvasObject = engine.createObject("MatchDialogsCanvas");
    auto& canvas = canvasObject.addComponent<platform::UiCanvas>();
    canvas.setReferenceResolution(referenceScreen);
    canvas.setSortOrder(dialogSortOrder);

    MatchDialogs dialogs;
    dialogs.halfTimeDialog = &placeDialog(engine, "HalfTimeDialog", "Half Time", canvasObject, dialogs);
    dialogs.matchEndDialog = &placeDialog(engine, "MatchEndDialog", "Full Time", canvasObject, dialogs);
    dialogs.winCaption = placeCaption(engine, "winCaption", *dialogs.matchEndDialog, "You Won!");
    dialogs.lossCaption = placeCaption(engine, "lossCaption", *dialogs.matchEndDialog, "You Lost!");
    dialogs.drawCaption = placeCaption(engine, "drawCaption", *dialogs.matchEndDialog, "Match Drawn");
    return dialogs;
}

}  // namespace game
