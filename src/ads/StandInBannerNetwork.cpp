/*
 * Simulates a banner network with timed loads and house pictures on the advert screen. initialise
 * starts the interstitial and rewarded loads, while a banner loads only on request. dispatchEvents
 * must run each frame to move the loads on, and it shows the banner as soon as its load ends.
 */
#include "ads/StandInBannerNetwork.h"

#include "ads/AdvertScreen.h"
#include "platform/core/Log.h"

#include <string>

namespace game {

StandInBannerNetwork::StandInBannerNetwork(AdvertScreen& screen, const StandInNetworkSettings& settings)
    : screen_(screen), settings_(settings) {}

BannerNetworkUnits StandInBannerNetwork::publishedTestUnits() const {
    return {testBannerUnit, testInterstitialUnit, testRewardedUnit};
}

void StandInBannerNetwork::initialise(const BannerNetworkUnits& units, BannerLayout layout) {
    units_ = units;
    layout_ = layout;
    initialised_ = true;
    loadUnit(interstitial_);
    loadUnit(rewarded_);
}

void StandInBannerNetwork::loadUnit(Unit& unit) {
    // Does nothing before initialise, without adverts, or while this unit is already loading, so a
    // repeated request doesn't restart the wait.
    if (initialised_ && settings_.bannerHasAdverts && !unit.load.underWay()) unit.load.begin(settings_.loadSeconds);
}

// A new banner replaces the one showing once it has loaded, at the layout of the request.
void StandInBannerNetwork::requestBanner() {
    banner_.loaded = false;
    screen_.hideBanner();
    loadUnit(banner_);
}

void StandInBannerNetwork::showBanner() {
    // Before the load ends this does nothing; dispatchEvents calls it again when the banner is
    // ready.
    if (banner_.loaded) screen_.showBanner(layout_, screen_.nextBanner(layout_));
}

void StandInBannerNetwork::hideBanner() { screen_.hideBanner(); }

void StandInBannerNetwork::showInterstitial() { showCard(interstitial_, "interstitial", units_.interstitial); }

void StandInBannerNetwork::showRewardedAdvert() { showCard(rewarded_, "rewarded advert", units_.rewarded); }

void StandInBannerNetwork::showCard(Unit& unit, const char* name, const std::string& unitId) {
    if (!unit.loaded) {
        platform::Log::warning(std::string("banner network: the ") + name + " of unit '" + unitId +
                               "' has not loaded; nothing shown");
        return;
    }
    // Used up before it is shown, so a second call finds nothing until the next load ends.
    unit.loaded = false;
    FullScreenAdvert advert;
    advert.picture = screen_.nextCard();
    advert.caption = unitId == testInterstitialUnit || unitId == testRewardedUnit ? "Test advert" : "Advert";
    advert.closeDelay = settings_.closeDelay;
    // The next load starts on closing, not on showing. The handler refers to this network and its
    // unit, so the network must still exist when the advert closes.
    advert.onClosed = [this, &unit](bool) { loadUnit(unit); };
    screen_.showFullScreen(std::move(advert));
}

void StandInBannerNetwork::dispatchEvents(float realSeconds) {
    if (banner_.load.advanceAndEnd(realSeconds)) {
        banner_.loaded = true;
        showBanner();
    }
    if (interstitial_.load.advanceAndEnd(realSeconds)) interstitial_.loaded = true;
    if (rewarded_.load.advanceAndEnd(realSeconds)) rewarded_.loaded = true;
}

}  // namespace game
