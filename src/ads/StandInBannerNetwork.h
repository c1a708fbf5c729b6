#pragma once

#include "ads/AdvertLoad.h"
#include "ads/BannerNetwork.h"
#include "ads/StandInNetworkSettings.h"

namespace game {

class AdvertScreen;

// The banner network as the game's own stand-in: house banners on the advert screen's
// strip, and an interstitial and a rewarded advert shown as house cards, each loaded
// again after it has been shown.
class StandInBannerNetwork : public BannerNetwork {
public:
    static constexpr const char* testBannerUnit = "standin-test-banner";
    static constexpr const char* testInterstitialUnit = "standin-test-interstitial";
    static constexpr const char* testRewardedUnit = "standin-test-rewarded";

    StandInBannerNetwork(AdvertScreen& screen, const StandInNetworkSettings& settings);

    BannerNetworkUnits publishedTestUnits() const override;
    void initialise(const BannerNetworkUnits& units, BannerLayout layout) override;
    void setBannerLayout(BannerLayout layout) override { layout_ = layout; }
    BannerLayout bannerLayout() const override { return layout_; }
    void requestBanner() override;
    void showBanner() override;
    void hideBanner() override;
    bool interstitialIsLoaded() const override { return interstitial_.loaded; }
    void showInterstitial() override;
    bool rewardedAdvertIsLoaded() const override { return rewarded_.loaded; }
    void showRewardedAdvert() override;
    void dispatchEvents(float realSeconds) override;

    const BannerNetworkUnits& units() const { return units_; }

private:
    struct Unit {
        bool loaded = false;
        AdvertLoad load;
    };
    void loadUnit(Unit& unit);
    void showCard(Unit& unit, const char* name, const std::string& unitId);

    AdvertScreen& screen_;
    StandInNetworkSettings settings_;
    BannerNetworkUnits units_;
    BannerLayout layout_ = BannerLayout::BottomCenter;
    bool initialised_ = false;
    Unit banner_;
    Unit interstitial_;
    Unit rewarded_;
};

}  // namespace game
