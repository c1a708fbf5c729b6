#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

// The splash network's kinds of interstitial, in its numbering.
enum class SplashAdvertKind { Automatic = 0, FullScreen = 1, OfferWall = 2, Video = 3, Rewarded = 4 };

// What a splash-network interstitial tells its subscriber, each on the main thread.
struct SplashInterstitialEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> loadingFailed;
    std::function<void()> shown;
    std::function<void()> clicked;
    std::function<void()> closed;
    std::function<void()> videoCompleted;
};

// One interstitial object of the splash network: loaded once or more, each time as one
// kind, and shown when ready.
class SplashInterstitial {
public:
    virtual ~SplashInterstitial() = default;
    // Replaces the subscriber's handlers; an empty handler is not called.
    virtual void subscribe(SplashInterstitialEvents events) = 0;
    virtual void load(SplashAdvertKind kind) = 0;
    virtual bool isReady() const = 0;
    // The tag names the place in the game for the network's reports; it may be empty.
    virtual void show(std::string_view tag) = 0;
};

}  // namespace game
