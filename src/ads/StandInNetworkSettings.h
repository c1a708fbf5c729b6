#pragma once

#include <string>

namespace game {

// How the stand-in networks behave: whether each has adverts to give, how long a load
// takes, whether the video network runs on this device and whether its videos fail to
// play. Tests set them directly; a run of the game takes them from the environment
// (fromEnvironment), every network ready by default.
struct StandInNetworkSettings {
    bool videoSupported = true;
    bool videoHasAdverts = true;
    bool videoFailsToShow = false;
    bool bannerHasAdverts = true;
    bool splashHasAdverts = true;
    // Real seconds from a load to its result.
    float loadSeconds = 0.5f;
    // What a splash-network load that finds nothing says.
    std::string splashNoAdvertMessage = "no advert to fill the request";
    // How long the close control waits, and how long a video plays, in real seconds.
    float closeDelay = 3;
    float videoLength = 15;

    // TOUCHLINE_ADVERTS lists the networks that have adverts, comma-separated among
    // "video", "banner" and "splash" ("none" for no network); unset, all three do. A word
    // it does not know is reported and skipped.
    static StandInNetworkSettings fromEnvironment();
    static StandInNetworkSettings fromNetworkList(const std::string& list);
};

}  // namespace game
