#include "ads/ConsentDialog.h"

#include "ads/AdvertConsent.h"
#include "ads/AdvertManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/gui/UiText.h"
#include "platform/store/SettingsStore.h"

namespace game {

void ConsentDialog::start() {
    if (!asksOnFirstStart) return;
    auto* store = engine().system<platform::SettingsStore>();
    if (!store || !AdvertConsent::stored(*store)) open();
}

void ConsentDialog::open() {
    if (!panel) return;
    showLastAnswer();
    panel->setActive(true);
    freeze_.begin(engine());
}

bool ConsentDialog::isOpen() const { return panel && panel->activeSelf(); }

// The dialog gives the game back before the answer may bring up the splash advert, which
// then holds the game in its turn.
void ConsentDialog::answer(bool accepted) {
    if (panel) panel->setActive(false);
    freeze_.end(engine());
    const ConsentAnswer answer{accepted, AdvertConsent::nowInMilliseconds()};
    if (AdvertManager* manager = AdvertManager::instance(engine()))
        manager->answerConsent(answer);
    else if (auto* store = engine().system<platform::SettingsStore>())
        AdvertConsent::store(*store, answer);
    else
        platform::Log::warning("no settings store and no advert manager: the advert consent is not kept");
}

// A scene that starts while the question is up sets its own speed; the question holds it.
void ConsentDialog::update() {
    if (isOpen()) freeze_.hold(engine());
}

void ConsentDialog::onDestroy() { freeze_.end(engine()); }

void ConsentDialog::showLastAnswer() {
    if (!lastAnswer) return;
    auto* store = engine().system<platform::SettingsStore>();
    const std::optional<ConsentAnswer> stored = store ? AdvertConsent::stored(*store) : std::nullopt;
    if (!stored)
        lastAnswer->setText("");
    else
        lastAnswer->setText(stored->accepted ? "Your answer now: Accept" : "Your answer now: Decline");
}

}  // namespace game
