#pragma once

#include <cstdint>
#include <optional>

namespace platform {
class SettingsStore;
}

namespace game {

// The player's answer to whether the advert networks may use data about them: accepted or
// declined, and when (milliseconds since 1970-01-01 00:00 UTC, the fraction dropped).
struct ConsentAnswer {
    bool accepted = false;
    std::int64_t answeredAtMilliseconds = 0;
};

// Where the answer is kept between runs: the settings store, under "adConsentAccepted"
// (1 or 0) and "adConsentTime" (the milliseconds, as a decimal string: they do not fit the
// store's integers).
class AdvertConsent {
public:
    static constexpr const char* acceptedKey = "adConsentAccepted";
    static constexpr const char* answeredAtKey = "adConsentTime";

    // None until the player has answered. A damaged answer is reported and taken as none,
    // so the player is asked again.
    static std::optional<ConsentAnswer> stored(const platform::SettingsStore& store);
    // Writes the answer and saves the store.
    static void store(platform::SettingsStore& store, const ConsentAnswer& answer);
    static std::int64_t nowInMilliseconds();
};

}  // namespace game
