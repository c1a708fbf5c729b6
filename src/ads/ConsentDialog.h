#pragma once

#include "ads/GameFreeze.h"
#include "platform/core/Behaviour.h"

namespace platform {
class UiButton;
class UiText;
}  // namespace platform

namespace game {

// The small dialog that asks the player whether the advert networks may use data about
// them. On the start-up screen it asks once, on the first start of the game, and holds the
// screen still until answered; from the main menu the player opens it again to change
// their answer. Either answer plays on. The answer goes to the advert manager, which keeps
// it and reports it; without a manager it is only kept.
class ConsentDialog : public platform::Behaviour {
public:
    platform::GameObject* panel = nullptr;
    // Says what the player answered last, if anything.
    platform::UiText* lastAnswer = nullptr;
    bool asksOnFirstStart = true;
    // The dialog's controls, for a screen's keyboard navigation; the menu's opening control
    // is none on the start-up screen.
    platform::UiButton* acceptControl = nullptr;
    platform::UiButton* declineControl = nullptr;
    platform::UiButton* openControl = nullptr;

    void open();
    void answer(bool accepted);
    bool isOpen() const;

    // Asks, if this dialog asks on a first start and nothing is stored yet.
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void showLastAnswer();

    GameFreeze freeze_;
};

}  // namespace game
