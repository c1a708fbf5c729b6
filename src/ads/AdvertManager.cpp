/*
 * Runs the adverts through up to three networks, any of which may be absent, from one manager that
 * survives scene loads. The first manager to claim the role also becomes the current advert
 * service, and duplicates destroy themselves. On start it sets up the networks, then each update
 * passes them real time. Requests to show an advert go to one network or fall back along a chain,
 * and the consent answer is stored, reported and used to release a splash advert held back for it.
 */
#include "ads/AdvertManager.h"

#include "ads/AdvertScreen.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

#include <array>

namespace game {

namespace {
constexpr const char* consentType = "pas";
constexpr const char* notLoadedLine = " Rewarded Ad is not Loaded. ";
constexpr const char* splashInterstitialTag = "myTag";
constexpr std::array<SplashAdvertKind, 5> preloadedKinds = {SplashAdvertKind::Automatic, SplashAdvertKind::FullScreen,
                                                             SplashAdvertKind::OfferWall, SplashAdvertKind::Rewarded,
                                                             SplashAdvertKind::Video};
}  // namespace

AdvertManager* AdvertManager::instance_ = nullptr;

// Can be called before the manager has awoken: it searches the engine's objects, skips destroyed
// ones and claims the first manager it finds, so any other that awakes later gives way to that
// one.
AdvertManager* AdvertManager::instance(platform::Engine& engine) {
    if (instance_) return instance_;
    for (const auto& object : engine.objects()) {
        if (object->isDestroyed()) continue;
        if (auto* found = object->getComponent<AdvertManager>()) {
            found->claim();
            return found;
        }
    }
    return nullptr;
}

// The service is compared with the old instance before the pointer is cleared, so a service that
// someone else has set stays in place.
void AdvertManager::resetToStartOfRun() {
    if (instance_ && AdvertService::current() == instance_) AdvertService::setCurrent(nullptr);
    instance_ = nullptr;
}

void AdvertManager::claim() {
    instance_ = this;
    AdvertService::setCurrent(this);
    engine().keepAcrossLoads(gameObject());
}

// Three cases: already claimed through instance(), so nothing is left to do; another manager holds
// the role, so this object goes; or the role is free and is taken.
void AdvertManager::awake() {
    if (instance_ == this) return;
    if (instance_) {
        engine().destroy(gameObject());
        return;
    }
    claim();
}

// A duplicate being destroyed must not clear the role, which belongs to the manager that still
// lives.
void AdvertManager::onDestroy() {
    if (instance_ != this) return;
    instance_ = nullptr;
    if (AdvertService::current() == this) AdvertService::setCurrent(nullptr);
}

// --- Readiness ------------------------------------------------------------------------------

bool AdvertManager::videoReady() const { return networks.video && networks.video->isReady(); }

bool AdvertManager::bannerInterstitialLoaded() const {
    return networks.banner && networks.banner->interstitialIsLoaded();
}

bool AdvertManager::bannerRewardedLoaded() const {
    return networks.banner && networks.banner->rewardedAdvertIsLoaded();
}

bool AdvertManager::splashReady() const { return preloadedSplashAdverts_ && preloadedSplashAdverts_->isReady(); }

bool AdvertManager::coversTheGame() const { return screen && screen->coversTheGame(); }

// --- Fall-back chains -----------------------------------------------------------------------

// The interstitial is asked for even when it has not loaded: the banner network then says
// so itself.
void AdvertManager::showVideoOrInterstitial() {
    if (videoReady())
        showVideo();
    else
        showInterstitial();
}

// Unlike showVideoOrInterstitial(), this does nothing when neither advert is ready.
void AdvertManager::showInterstitialOrVideo() {
    if (bannerInterstitialLoaded())
        showInterstitial();
    else if (videoReady())
        showVideo();
}

void AdvertManager::showRewarded(RewardedOrder order) {
    using enum Network;
    // Rows are picked by the numeric value of RewardedOrder, so the enumerators must keep to this
    // order and to 0 to 2. Value 1, for example, tries Banner, Video, Splash: with no banner
    // advert loaded and a video ready, the video is shown and Splash is never asked.
    static constexpr std::array<std::array<Network, 3>, 3> orders = {{
        {Video, Banner, Splash},
        {Banner, Video, Splash},
        {Splash, Banner, Video},
    }};
    for (Network network : orders[static_cast<std::size_t>(order)])
        if (showRewardedFrom(network)) return;
    platform::Log::info(notLoadedLine);
}

// True means that the network was ready and has been asked to show, which ends the chain; false
// lets the next network try.
bool AdvertManager::showRewardedFrom(Network network) {
    switch (network) {
        case Network::Video:
            if (!videoReady()) return false;
            showRewardedVideo();
            return true;
        case Network::Banner:
            if (!bannerRewardedLoaded()) return false;
            showBannerNetworkRewarded();
            return true;
        case Network::Splash:
            if (!splashReady()) return false;
            showSplashRewardedVideo();
            return true;
    }
    return false;
}

// --- Single networks ------------------------------------------------------------------------

void AdvertManager::showInterstitial() {
    if (networks.banner) networks.banner->showInterstitial();
}

void AdvertManager::showBannerNetworkRewarded() {
    if (networks.banner) networks.banner->showRewardedAdvert();
}

void AdvertManager::showVideo() {
    if (networks.video) networks.video->show(videoPlacement, &AdvertManager::logVideoResult);
}

void AdvertManager::showRewardedVideo() {
    if (networks.video) networks.video->show(rewardedVideoPlacement, &AdvertManager::logVideoResult);
}

// Nothing is granted for a finished video: the game has no rewards to give.
void AdvertManager::logVideoResult(VideoResult result) {
    switch (result) {
        case VideoResult::Failed: platform::Log::error("Video failed to show"); break;
        case VideoResult::Skipped: platform::Log::warning("Video was skipped - Do NOT reward the player"); break;
        case VideoResult::Finished: platform::Log::info("Video completed - Offer a reward to the player"); break;
    }
}

// The layout is set first, so that the banner then requested comes after the change.
void AdvertManager::showBannerAt(BannerLayout layout) {
    if (!networks.banner) return;
    networks.banner->setBannerLayout(layout);
    networks.banner->requestBanner();
}

void AdvertManager::showBanner() {
    if (networks.banner) networks.banner->showBanner();
}

void AdvertManager::hideBanner() {
    if (networks.banner) networks.banner->hideBanner();
}

void AdvertManager::showSplashBanner() { hideBanner(); }

// Without a splash network there is no exit advert to wait for, so the engine is asked to quit
// directly.
void AdvertManager::showExitAdvertAndQuit() {
    if (networks.splash)
        networks.splash->showExitAdvertThenQuit();
    else
        engine().requestQuit();
}

void AdvertManager::showSplashInterstitial() {
    if (!networks.splash) return;
    std::shared_ptr<SplashInterstitial> interstitial = networks.splash->createInterstitial();
    // The handlers are handed to the interstitial itself, so a shared pointer captured in them
    // could keep it alive for good. The weak one is locked when the load ends, and shows nothing
    // if the interstitial has gone.
    std::weak_ptr<SplashInterstitial> held = interstitial;
    interstitial->subscribe({
        .loaded =
            [held] {
                auto loaded = held.lock();
                if (loaded && loaded->isReady()) loaded->show(splashInterstitialTag);
            },
        .loadingFailed =
            [](const std::string& message) { platform::Log::info("splash interstitial failed to load: " + message); },
        .shown = [] { platform::Log::info("splash interstitial shown"); },
        .clicked = [] { platform::Log::info("splash interstitial clicked"); },
        .closed = [] { platform::Log::info("splash interstitial closed"); },
        .videoCompleted = [] { platform::Log::info("splash interstitial video completed"); },
    });
    // Loading comes after subscribing, so that even a load that ends at once finds its handlers.
    interstitial->load(SplashAdvertKind::Automatic);
}

void AdvertManager::showSplashRewardedVideo() {
    if (!networks.splash) return;
    std::shared_ptr<SplashInterstitial> interstitial = networks.splash->createInterstitial();
    std::weak_ptr<SplashInterstitial> held = interstitial;
    SplashInterstitialEvents events;
    // Captures weakly for the same reason as in showSplashInterstitial().
    events.loaded = [held] {
        auto loaded = held.lock();
        if (loaded && loaded->isReady()) loaded->show("");
    };
    events.videoCompleted = [] { platform::Log::info("VideoCompleted"); };
    interstitial->subscribe(std::move(events));
    interstitial->load(SplashAdvertKind::Rewarded);
}

// --- Start-up -------------------------------------------------------------------------------

// A duplicate lives until the end of the frame it awoke in, and may start before it goes.
void AdvertManager::start() {
    if (instance_ != this) return;
    // The order matters: a stored consent is reported to the splash network before its first
    // advert is asked for.
    startSplashNetwork();
    showSplashAdvert();
    startBannerNetwork();
    startVideoNetwork();
}

// The consent is reported as the player answered it, when they answered it; until they
// have, nothing is reported.
void AdvertManager::startSplashNetwork() {
    if (!networks.splash) return;
    if (auto* store = engine().system<platform::SettingsStore>())
        if (std::optional<ConsentAnswer> answer = AdvertConsent::stored(*store)) reportConsent(*answer);
    // Held by the manager, unlike the interstitials made for a single showing, because
    // splashReady() asks it later. The one object loads all the kinds in turn.
    preloadedSplashAdverts_ = networks.splash->createInterstitial();
    for (SplashAdvertKind kind : preloadedKinds) preloadedSplashAdverts_->load(kind);
}

// No advert covers the consent question: on a first start the splash advert waits for the
// answer.
void AdvertManager::showSplashAdvert() {
    if (!networks.splash) return;
    auto* store = engine().system<platform::SettingsStore>();
    // A damaged answer reads as none, so it holds the advert back too. With no settings store
    // there is nothing to look up, and the advert is shown at once.
    if (store && !AdvertConsent::stored(*store)) {
        splashAdvertOwed_ = true;
        return;
    }
    networks.splash->showSplash(splashTheme);
}

void AdvertManager::startBannerNetwork() {
    if (!networks.banner) return;
    // The test units overwrite the manager's own unit fields, so the configured ones are gone from
    // this object afterwards.
    if (useBannerNetworkTestUnits) {
        const BannerNetworkUnits test = networks.banner->publishedTestUnits();
        bannerUnit = test.banner;
        interstitialUnit = test.interstitial;
        rewardedUnit = test.rewarded;
    }
    networks.banner->initialise({bannerUnit, interstitialUnit, rewardedUnit}, bannerLayout);
}

void AdvertManager::startVideoNetwork() {
    if (networks.video && networks.video->isSupported()) networks.video->initialise(videoGameId, videoNetworkTestMode);
}

void AdvertManager::update() {
    if (instance_ != this) return;
    // Unscaled time keeps the networks' events moving at the real pace when the game's time is
    // slowed or stopped.
    const float real = clock().unscaledDeltaTime();
    if (networks.video) networks.video->dispatchEvents(real);
    if (networks.banner) networks.banner->dispatchEvents(real);
    if (networks.splash) networks.splash->dispatchEvents(real);
}

// --- Consent --------------------------------------------------------------------------------

void AdvertManager::answerConsent(bool accepted) { answerConsent({accepted, AdvertConsent::nowInMilliseconds()}); }

// Storing comes first, then reporting, and only then the owed splash advert, so the network knows
// the answer before it shows anything.
void AdvertManager::answerConsent(const ConsentAnswer& answer) {
    if (auto* store = engine().system<platform::SettingsStore>())
        AdvertConsent::store(*store, answer);
    else
        platform::Log::warning("no settings store: the advert consent holds for this run only");
    reportConsent(answer);
    if (splashAdvertOwed_ && networks.splash) {
        // Cleared before showing, so a later change of answer is stored and reported but brings up
        // no second splash advert.
        splashAdvertOwed_ = false;
        networks.splash->showSplash(splashTheme);
    }
}

void AdvertManager::reportConsent(const ConsentAnswer& answer) {
    if (networks.splash) networks.splash->setConsent(consentType, answer.accepted, answer.answeredAtMilliseconds);
}

}  // namespace game
