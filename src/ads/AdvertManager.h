#pragma once

#include "ads/AdvertBuildSettings.h"
#include "ads/AdvertConsent.h"
#include "ads/AdvertNetworks.h"
#include "ads/BannerLayout.h"
#include "match/AdvertService.h"
#include "platform/core/Behaviour.h"

#include <memory>
#include <string>

namespace platform {
class Engine;
}

namespace game {

class AdvertScreen;

// The networks a rewarded advert is asked of, in turn, until one has it ready.
enum class RewardedOrder { VideoBannerSplash, BannerVideoSplash, SplashBannerVideo };

// The one way the game shows adverts. Game code asks for an advert or a banner place at
// a moment of play; the manager asks its three networks (video, banner, splash) in fixed
// fall-back orders. No operation reports failure: a network with nothing ready is passed
// over, and a chain that finds nothing does nothing.
//
// One manager lives for the whole run on an object kept across scene loads, and it is the
// game's advert service (AdvertService::current) while it lives; a scene that holds
// another one (placed again when the scene loads again) loses that one at once.
class AdvertManager : public platform::Behaviour, public AdvertService {
public:
    // Editor values.
    bool useBannerNetworkTestUnits = false;
    bool videoNetworkTestMode = false;
    BannerLayout bannerLayout = BannerLayout::BottomCenter;
    std::string bannerUnit = AdvertBuildSettings::bannerUnit;
    std::string interstitialUnit = AdvertBuildSettings::interstitialUnit;
    std::string rewardedUnit = AdvertBuildSettings::rewardedUnit;
    std::string videoGameId = AdvertBuildSettings::videoGameId;
    // Empty: the video network's default placement.
    std::string rewardedVideoPlacement;
    std::string videoPlacement = "rewardedVideo";
    SplashTheme splashTheme = AdvertBuildSettings::splashTheme;
    AdvertNetworks networks;
    AdvertScreen* screen = nullptr;

    // The live manager; when none has claimed the place yet, the first one among the
    // scene's objects, which is then kept across loads. None in a game without adverts.
    static AdvertManager* instance(platform::Engine& engine);
    // Back to the start of a run: no manager and no advert service. For tests, which play
    // several runs in one process.
    static void resetToStartOfRun();

    // --- What the match and the menus ask for ---
    void showVideoOrInterstitial() override;
    void showInterstitialOrVideo();
    // Sets the banner network's layout and asks it for a new banner there.
    void showBannerAt(BannerLayout layout);
    void showBannerAtTopCenter() override { showBannerAt(BannerLayout::TopCenter); }
    void showBannerAtBottomCenter() override { showBannerAt(BannerLayout::BottomCenter); }
    // The current banner, where it was last placed.
    void showBanner();
    void hideBanner() override;
    // The splash network has no banners at any place: asking it for one only clears the
    // banner network's out of the way.
    void showSplashBanner();
    // The exit advert, after which the game ends.
    void showExitAdvertAndQuit() override;

    // --- What the scenes' controls may ask for ---
    void showInterstitial();
    void showBannerNetworkRewarded();
    void showVideo();
    void showRewardedVideo();
    void showRewarded(RewardedOrder order);
    void showSplashInterstitial();
    void showSplashRewardedVideo();

    // A full-screen advert is up or waiting: the game below is held and hears no touch.
    bool coversTheGame() const override;

    // The consent dialog's answer: kept in the settings store and given to the network.
    void answerConsent(bool accepted);
    void answerConsent(const ConsentAnswer& answer);

    // Claims the place of the one manager, or destroys its own object when another has it.
    void awake() override;
    // The networks start up: consent, splash interstitials, the splash advert (once the
    // player has answered the consent), the banner network, the video network.
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    enum class Network { Video, Banner, Splash };
    static void logVideoResult(VideoResult result);
    bool videoReady() const;
    bool bannerInterstitialLoaded() const;
    bool bannerRewardedLoaded() const;
    bool splashReady() const;
    bool showRewardedFrom(Network network);
    void startSplashNetwork();
    void showSplashAdvert();
    void startBannerNetwork();
    void startVideoNetwork();
    void reportConsent(const ConsentAnswer& answer);
    void claim();

    static AdvertManager* instance_;
    std::shared_ptr<SplashInterstitial> preloadedSplashAdverts_;
    bool splashAdvertOwed_ = false;
};

}  // namespace game
