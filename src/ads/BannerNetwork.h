#pragma once

#include "ads/BannerLayout.h"

#include <string>

namespace game {

// The three advert units the banner network serves the game from.
struct BannerNetworkUnits {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
};

// The network of banners, interstitials and rewarded adverts, as its wrapper offers them:
// one banner at one of twelve layouts, one interstitial and one rewarded advert, each
// loaded by the network in its own time.
class BannerNetwork {
public:
    virtual ~BannerNetwork() = default;
    // The units the network publishes for testing, which always serve test adverts.
    virtual BannerNetworkUnits publishedTestUnits() const = 0;
    virtual void initialise(const BannerNetworkUnits& units, BannerLayout layout) = 0;
    virtual void setBannerLayout(BannerLayout layout) = 0;
    virtual BannerLayout bannerLayout() const = 0;
    // Loads a new banner and shows it at the current layout.
    virtual void requestBanner() = 0;
    virtual void showBanner() = 0;
    // Hides the banner and keeps its layout.
    virtual void hideBanner() = 0;
    virtual bool interstitialIsLoaded() const = 0;
    virtual void showInterstitial() = 0;
    virtual bool rewardedAdvertIsLoaded() const = 0;
    virtual void showRewardedAdvert() = 0;
    // Once a frame, on the main thread: loads advance.
    virtual void dispatchEvents(float realSeconds) = 0;
};

}  // namespace game
