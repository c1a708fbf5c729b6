/*
 * Builds the consent question in one of two uses: asking by itself on a first start, or opened by
 * a button on the menu. The ConsentDialog sits on the canvas, while the question hangs under a
 * shade that is switched on and off, so hiding the question leaves the component's own object
 * active. The buttons call back into the dialog, which does the opening, storing and closing.
 */
#include "ads/ConsentDialogPlacement.h"

#include "ads/AdvertUi.h"
#include "ads/ConsentDialog.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiButton.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRect.h"

#include <array>

namespace game {

namespace {
using platform::Color;
using platform::GameObject;

// Above the menus' own screens, below the adverts.
constexpr int dialogSortOrder = 900;
constexpr Color shadeColor{0, 0, 0, 0.6f};
constexpr Color panelColor{0.05f, 0.09f, 0.16f, 0.96f};
constexpr Color textColor = Color::white();
constexpr Color answerColor{1.0f, 0.84f, 0.2f, 1.0f};
constexpr platform::Vec2 panelSize{760, 420};
constexpr platform::Vec2 lineSize{720, 40};
constexpr platform::Vec2 answerButtonSize{220, 70};
// As tall as a thumb's tap needs (a tenth of the screen), in the bottom-right corner, clear
// of the menu's own controls.
constexpr platform::Vec2 menuButtonSize{240, 72};
// A fraction of the canvas: on a 1280 x 720 screen the centre is at about (1126, 662), which
// leaves some 34 to the right of the button and 22 below it.
constexpr platform::Vec2 menuButtonPlace{0.88f, 0.92f};

constexpr std::array<const char*, 3> questionLines = {
    "Touchline Cup is free because it shows adverts.",
    "May the advert networks use data about this device",
    "to choose adverts that suit you?",
};

void placeQuestion(platform::Engine& engine, GameObject& panel, ConsentDialog& dialog) {
    GameObject& title = placeAdvertBox(engine, "Title", panel, {0.5f, 0.13f}, lineSize);
    addAdvertText(title, "Adverts", 40, textColor);
    for (std::size_t i = 0; i < questionLines.size(); ++i) {
        // The lines sit at 0.3, 0.4 and 0.5 of the panel's 420, so 42 apart for boxes 40 high. A
        // fourth would land at 0.6 and overlap the last answer at 0.62.
        GameObject& line = placeAdvertBox(engine, "Question" + std::to_string(i + 1), panel,
                                          {0.5f, 0.3f + 0.1f * static_cast<float>(i)}, lineSize);
        addAdvertText(line, questionLines[i], 26, textColor);
    }
    GameObject& last = placeAdvertBox(engine, "LastAnswer", panel, {0.5f, 0.62f}, lineSize);
    // Empty for now; the dialog fills it from the settings store each time it opens.
    dialog.lastAnswer = &addAdvertText(last, "", 24, answerColor);
    dialog.acceptControl = placeAdvertTextButton(engine, consentAcceptControl, panel, {0.3f, 0.83f},
                                                 answerButtonSize, "Accept", [&dialog] { dialog.answer(true); })
                               .getComponent<platform::UiButton>();
    dialog.declineControl = placeAdvertTextButton(engine, consentDeclineControl, panel, {0.7f, 0.83f},
                                                  answerButtonSize, "Decline", [&dialog] { dialog.answer(false); })
                                .getComponent<platform::UiButton>();
}
}  // namespace

ConsentDialog& placeConsentDialog(platform::Engine& engine, ConsentDialogUse use) {
    GameObject& canvas = placeAdvertCanvas(engine, "ConsentDialog", dialogSortOrder);
    auto& dialog = canvas.addComponent<ConsentDialog>();
    dialog.asksOnFirstStart = use == ConsentDialogUse::AskOnFirstStart;
    // The button is a child of the canvas, not of the shade, so it stays up while the question is
    // hidden. In the other use openControl stays null.
    if (use == ConsentDialogUse::ChangeFromMenu)
        dialog.openControl = placeAdvertTextButton(engine, consentOpenControl, canvas, menuButtonPlace, menuButtonSize,
                                                   "Ad choices", [&dialog] { dialog.open(); })
                                 .getComponent<platform::UiButton>();

    // The shade under the panel catches the touches meant for the screen behind it.
    GameObject& shade = engine.createObject("ConsentShade", &canvas.transform());
    shade.addComponent<platform::UiRect>();
    shade.addComponent<platform::UiImage>().setColor(shadeColor);
    GameObject& panel = placeAdvertBox(engine, "ConsentPanel", shade, {0.5f, 0.5f}, panelSize);
    panel.addComponent<platform::UiImage>().setColor(panelColor);
    placeQuestion(engine, panel, dialog);
    // The dialog's panel is the shade, not the ConsentPanel object, so opening and closing takes
    // the shade and everything on it together.
    dialog.panel = &shade;
    // isOpen reads this flag, so a shade left active would count as an open question and the
    // dialog's update would hold the game.
    shade.setActive(false);
    return dialog;
}

}  // namespace game
