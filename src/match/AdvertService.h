#pragma once

namespace game {

// What the game asks of the advertising: the advert facade implements it and registers
// itself as the current service while it lives. Until one is registered there is no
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
    virtual void showExitAdvertAndQuit() = 0;
    // A full-screen advert is up: what the player presses is meant for it, not the game.
    virtual bool coversTheGame() const = 0;

    // The service in use, or none.
    static AdvertService* current() { return current_; }
    // The facade registers itself (and clears the registration when it goes).
    static void setCurrent(AdvertService* service) { current_ = service; }
    // Whether the current service, if any, has a full-screen advert up.
    static bool gameIsCovered() { return current_ && current_->coversTheGame(); }

private:
    static inline AdvertService* current_ = nullptr;
};

}  // namespace game
