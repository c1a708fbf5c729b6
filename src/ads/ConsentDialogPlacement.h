#pragma once

namespace platform {
class Engine;
}

namespace game {

class ConsentDialog;

enum class ConsentDialogUse {
    // The start-up screen: the dialog opens by itself while the player has not answered.
    AskOnFirstStart,
    // The main menu: an "Ad choices" button opens it.
    ChangeFromMenu,
};

// The names (and actions) of the dialog's controls.
inline constexpr const char* consentAcceptControl = "Accept";
inline constexpr const char* consentDeclineControl = "Decline";
inline constexpr const char* consentOpenControl = "AdChoices";

// The object "ConsentDialog": a canvas above the screens (below the adverts) with the
// hidden question panel, its two answers, and for the menu the button that opens it.
ConsentDialog& placeConsentDialog(platform::Engine& engine, ConsentDialogUse use);

}  // namespace game
