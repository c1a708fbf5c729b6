#pragma once

#include "ads/SplashInterstitial.h"
#include "ads/SplashTheme.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace game {

// The network of the start-up splash advert, interstitials of five kinds, rewarded videos
// and the advert shown on leaving the game.
class SplashNetwork {
public:
    virtual ~SplashNetwork() = default;
    // The player's answer on the use of their data, with when they gave it (milliseconds
    // since 1970-01-01 00:00 UTC).
    virtual void setConsent(std::string_view consentType, bool accepted, std::int64_t answeredAtMilliseconds) = 0;
    virtual std::shared_ptr<SplashInterstitial> createInterstitial() = 0;
    virtual void showSplash(SplashTheme theme) = 0;
    // The back-press exit advert; the game ends when it closes, or at once without one.
    virtual void showExitAdvertThenQuit() = 0;
    // Once a frame, on the main thread: loads advance and events are sent.
    virtual void dispatchEvents(float realSeconds) = 0;
};

}  // namespace game
