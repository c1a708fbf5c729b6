#pragma once

namespace game {

// What the game asks of the advertising: the advert facade implements it and registers
// itself as the current service when it comes up. Until one is registered there is no
// advertising at all, and every call site simply skips its advert.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    // A video advert, or an interstitial when no video is ready.
    virtual void showVideoOrInterstitial() = 0;
    virtual void showBannerAtTopCenter() = 0;
    virtual void showBannerAtBottomCenter() = 0;
    virtual void hideBanner() = 0;
    // The exit advert; the game quits when it closes.
    virtual void showExitSplashAndQuit() = 0;

    // The service in use, or none.
    static AdvertService* current() { return current_; }
    // The facade registers itself (and clears the registration when it goes).
    static void setCurrent(AdvertService* service) { current_ = service; }

private:
    static inline AdvertService* current_ = nullptr;
};

}  // namespace game
