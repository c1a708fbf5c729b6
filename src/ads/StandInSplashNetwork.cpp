/*
 * Hands out interstitials and drives them each frame, and shows the splash and exit adverts
 * directly on the advert screen. The list shares ownership of each interstitial with the caller,
 * so its events still arrive after the caller lets go.
 */
#include "ads/StandInSplashNetwork.h"

#include "ads/AdvertScreen.h"
#include "ads/StandInSplashInterstitial.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace game {

StandInSplashNetwork::StandInSplashNetwork(AdvertScreen& screen, const StandInNetworkSettings& settings,
                                           std::function<void()> quit)
    : screen_(screen), settings_(settings), quit_(std::move(quit)) {}

void StandInSplashNetwork::setConsent(std::string_view consentType, bool accepted,
                                      std::int64_t answeredAtMilliseconds) {
    consent_ = Consent{std::string(consentType), accepted, answeredAtMilliseconds};
    platform::Log::info("splash network: consent \"" + consent_->type + "\" " + (accepted ? "accepted" : "declined") +
                        " at " + std::to_string(answeredAtMilliseconds) + " ms");
}

std::shared_ptr<SplashInterstitial> StandInSplashNetwork::createInterstitial() {
    auto made = std::make_shared<StandInSplashInterstitial>(screen_, settings_);
    interstitials_.push_back(made);
    return made;
}

void StandInSplashNetwork::showSplash(SplashTheme theme) {
    // With no adverts the splash is just left out, while the exit advert below must still quit.
    if (!settings_.splashHasAdverts) return;
    FullScreenAdvert splash;
    splash.picture = screen_.houseAdverts.splash(theme);
    splash.caption = "Advert";
    splash.closeDelay = settings_.closeDelay;
    screen_.showFullScreen(std::move(splash));
}

void StandInSplashNetwork::showExitAdvertThenQuit() {
    if (!settings_.splashHasAdverts) {
        if (quit_) quit_();
        return;
    }
    FullScreenAdvert exit;
    exit.picture = screen_.houseAdverts.exitCard;
    exit.caption = "Advert";
    exit.closeDelay = settings_.closeDelay;
    // Quitting waits for the close. The handler keeps its own copy of quit_, so it doesn't depend
    // on this object.
    exit.onClosed = [quit = quit_](bool) {
        if (quit) quit();
    };
    screen_.showFullScreen(std::move(exit));
}

void StandInSplashNetwork::dispatchEvents(float realSeconds) {
    // By index and on a copy of the pointer: an event may make another interstitial.
    for (std::size_t i = 0; i < interstitials_.size(); ++i) {
        // The copy also keeps the interstitial alive through its own handlers.
        std::shared_ptr<StandInSplashInterstitial> interstitial = interstitials_[i];
        interstitial->dispatchEvents(realSeconds);
    }
    // Runs after the loop, so no index shifts during it and the loop's copies are gone. A count of
    // 1 means that only this list still holds the interstitial. It must be settled too, because an
    // advert on screen has callbacks that point to it, and queued events would be lost.
    std::erase_if(interstitials_, [](const std::shared_ptr<StandInSplashInterstitial>& interstitial) {
        return interstitial.use_count() == 1 && interstitial->isSettled();
    });
}

}  // namespace game
