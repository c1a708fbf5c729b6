/*
 * Turns a comma-separated list from the environment into the flags that say which networks have
 * adverts; the other settings keep their defaults.
 */
#include "ads/StandInNetworkSettings.h"

#include "platform/core/Log.h"

#include <cstdlib>
#include <sstream>

namespace game {

StandInNetworkSettings StandInNetworkSettings::fromEnvironment() {
    const char* list = std::getenv("TOUCHLINE_ADVERTS");
    return list ? fromNetworkList(list) : StandInNetworkSettings{};
}

StandInNetworkSettings StandInNetworkSettings::fromNetworkList(const std::string& list) {
    StandInNetworkSettings settings;
    // A list names what is on, so all start off: "video,splash" leaves banner without adverts, and
    // an empty list leaves none.
    settings.videoHasAdverts = settings.bannerHasAdverts = settings.splashHasAdverts = false;
    std::istringstream words(list);
    std::string word;
    // Words are compared exactly, so a space after a comma makes the word unknown.
    while (std::getline(words, word, ',')) {
        if (word == "video")
            settings.videoHasAdverts = true;
        else if (word == "banner")
            settings.bannerHasAdverts = true;
        else if (word == "splash")
            settings.splashHasAdverts = true;
        else if (word != "none" && !word.empty())
            platform::Log::warning("TOUCHLINE_ADVERTS: no advert network is called '" + word +
                                   "'; the networks are video, banner and splash");
    }
    return settings;
}

}  // namespace game
