/*
 * Runs one interstitial through load, ready, shown and closed, and queues what happens as events.
 * Handlers are not called straight from the advert screen's callbacks: send stores them in due_,
 * and dispatchEvents runs them once a frame.
 */
#include "ads/StandInSplashInterstitial.h"

#include "ads/AdvertScreen.h"
#include "platform/core/Log.h"

#include <string>

namespace game {

StandInSplashInterstitial::StandInSplashInterstitial(AdvertScreen& screen, const StandInNetworkSettings& settings)
    : screen_(screen), settings_(settings) {}

// A later load while one is under way takes its place; the last kind asked for is the one
// shown.
void StandInSplashInterstitial::load(SplashAdvertKind kind) {
    kind_ = kind;
    load_.begin(settings_.loadSeconds);
}

bool StandInSplashInterstitial::playsAsVideo(SplashAdvertKind kind) {
    return kind == SplashAdvertKind::Video || kind == SplashAdvertKind::Rewarded;
}

void StandInSplashInterstitial::send(std::function<void()> event) {
    if (event) due_.push_back(std::move(event));
}

void StandInSplashInterstitial::show(std::string_view tag) {
    if (!ready_) {
        platform::Log::warning("splash network: interstitial shown before it was ready; nothing shown");
        return;
    }
    // One load allows one showing.
    ready_ = false;
    onScreen_ = true;
    FullScreenAdvert advert;
    advert.picture = screen_.nextCard();
    advert.caption = tag.empty() ? "Advert" : "Advert · " + std::string(tag);
    advert.closeDelay = settings_.closeDelay;
    advert.playLength = playsAsVideo(kind_) ? settings_.videoLength : 0;
    advert.onShown = [this] { send(events_.shown); };
    advert.onClicked = [this] { send(events_.clicked); };
    // The kind is captured now, because a load made while the advert is on screen changes kind_.
    advert.onClosed = [this, video = playsAsVideo(kind_)](bool playedToEnd) {
        onScreen_ = false;
        // Completion is queued before closing, so a subscriber knows of the reward when it hears
        // the close.
        if (video && playedToEnd) send(events_.videoCompleted);
        send(events_.closed);
    };
    screen_.showFullScreen(std::move(advert));
}

void StandInSplashInterstitial::dispatchEvents(float realSeconds) {
    if (load_.advanceAndEnd(realSeconds)) {
        if (settings_.splashHasAdverts) {
            ready_ = true;
            send(events_.loaded);
        } else if (events_.loadingFailed) {
            send([failed = events_.loadingFailed, message = settings_.splashNoAdvertMessage] { failed(message); });
        }
    }
    std::vector<std::function<void()>> due;
    // Taken out before running: a handler that loads or shows again may queue events, which would
    // upset the loop; they wait for the next dispatch.
    due.swap(due_);
    for (auto& event : due) event();
}

bool StandInSplashInterstitial::isSettled() const { return !load_.underWay() && !onScreen_ && due_.empty(); }

}  // namespace game
