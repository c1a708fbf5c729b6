#pragma once

#include "ads/SplashNetwork.h"
#include "ads/StandInNetworkSettings.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class AdvertScreen;
class StandInSplashInterstitial;

// The splash network as the game's own stand-in: the splash advert in its theme, its
// interstitials and the exit advert, all as house cards on the advert screen. It keeps
// the interstitials it made until they have nothing left to do and nobody else holds them.
class StandInSplashNetwork : public SplashNetwork {
public:
    struct Consent {
        std::string type;
        bool accepted;
        std::int64_t answeredAtMilliseconds;
    };

    StandInSplashNetwork(AdvertScreen& screen, const StandInNetworkSettings& settings, std::function<void()> quit);

    void setConsent(std::string_view consentType, bool accepted, std::int64_t answeredAtMilliseconds) override;
    std::shared_ptr<SplashInterstitial> createInterstitial() override;
    void showSplash(SplashTheme theme) override;
    void showExitAdvertThenQuit() override;
    void dispatchEvents(float realSeconds) override;

    // The last consent reported, if any.
    const std::optional<Consent>& consent() const { return consent_; }

private:
    AdvertScreen& screen_;
    StandInNetworkSettings settings_;
    std::function<void()> quit_;
    std::optional<Consent> consent_;
    std::vector<std::shared_ptr<StandInSplashInterstitial>> interstitials_;
};

}  // namespace game
