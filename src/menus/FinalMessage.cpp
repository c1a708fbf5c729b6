/*
 * Ends the cup in the settings store, then splits the stored message over the screen's texts.
 */
#include "menus/FinalMessage.h"

#include "platform/core/Color.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/gui/UiText.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>

namespace game {

namespace {
constexpr platform::Color lostColor{0.95f, 0.2f, 0.2f, 1};
constexpr platform::Color wonColor{0.2f, 0.85f, 0.3f, 1};
}  // namespace

void FinalMessage::start() {
    auto* store = engine().system<platform::SettingsStore>();
    if (!store) {
        platform::Log::error("FinalMessage: no settings store, so no closing message");
        return;
    }
    // Saved at once, so the next visit to the fixture screen draws a new cup.
    store->setInt("HasPendingCup", 0);
    store->save();
    const std::string message = store->getString("message");
    const platform::Color color = message.starts_with("Sorry") ? lostColor : wonColor;
    std::size_t lineStart = 0;
    for (platform::UiText* line : lines) {
        // Without a further line break the line runs to the message's end; the minimum turns
        // find's npos into the size.
        const std::size_t lineEnd = std::min(message.find('\n', lineStart), message.size());
        if (line) {
            // After the last line lineStart is past the end, where substr would throw, so
            // remaining texts are emptied.
            line->setText(lineStart < message.size() ? message.substr(lineStart, lineEnd - lineStart) : "");
            line->setColor(color);
        }
        lineStart = lineEnd + 1;
    }
}

}  // namespace game
