/*
 * Keeps the consent answer as two settings, a flag and a decimal time, and reads them back as one
 * value only if both are sound.
 */
#include "ads/AdvertConsent.h"

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

#include <charconv>
#include <chrono>
#include <string>

namespace game {

std::optional<ConsentAnswer> AdvertConsent::stored(const platform::SettingsStore& store) {
    if (!store.hasKey(acceptedKey)) return std::nullopt;
    const int accepted = store.getInt(acceptedKey, -1);
    const std::string time = store.getString(answeredAtKey);
    std::int64_t milliseconds = 0;
    const auto [end, error] = std::from_chars(time.data(), time.data() + time.size(), milliseconds);
    // The whole text must be a number: "12x" parses as 12 but stops before the x, so the end check
    // rejects it, and an empty text fails with an error code.
    if ((accepted != 0 && accepted != 1) || error != std::errc() || end != time.data() + time.size() ||
        milliseconds < 0) {
        platform::Log::warning("the stored advert consent is damaged (\"" + std::string(acceptedKey) + "\" " +
                               std::to_string(accepted) + ", \"" + answeredAtKey + "\" '" + time +
                               "'); the player will be asked again");
        return std::nullopt;
    }
    return ConsentAnswer{accepted == 1, milliseconds};
}

// Both keys are set before the single save, since reading back needs the flag and the time
// together.
void AdvertConsent::store(platform::SettingsStore& store, const ConsentAnswer& answer) {
    store.setInt(acceptedKey, answer.accepted ? 1 : 0);
    store.setString(answeredAtKey, std::to_string(answer.answeredAtMilliseconds));
    store.save();
}

std::int64_t AdvertConsent::nowInMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace game
