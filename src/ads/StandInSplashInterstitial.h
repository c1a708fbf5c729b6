#pragma once

#include "ads/AdvertLoad.h"
#include "ads/SplashInterstitial.h"
#include "ads/StandInNetworkSettings.h"

#include <functional>
#include <vector>

namespace game {

class AdvertScreen;

// One interstitial of the stand-in splash network. Each load ends, after the load time,
// in a loaded event (ready to show) or, when the network has nothing, a loading-failed
// one. Shown, it is a house card; a video or rewarded kind plays as a video and reports
// its completion when watched to the end. It is ready again only after another load.
class StandInSplashInterstitial : public SplashInterstitial {
public:
    StandInSplashInterstitial(AdvertScreen& screen, const StandInNetworkSettings& settings);

    void subscribe(SplashInterstitialEvents events) override { events_ = std::move(events); }
    void load(SplashAdvertKind kind) override;
    bool isReady() const override { return ready_; }
    void show(std::string_view tag) override;

    // The network's dispatch, on the main thread.
    void dispatchEvents(float realSeconds);
    // No load under way, nothing on screen and no event left to send.
    bool isSettled() const;

private:
    static bool playsAsVideo(SplashAdvertKind kind);
    void send(std::function<void()> event);

    AdvertScreen& screen_;
    StandInNetworkSettings settings_;
    SplashInterstitialEvents events_;
    AdvertLoad load_;
    SplashAdvertKind kind_ = SplashAdvertKind::Automatic;
    bool ready_ = false;
    bool onScreen_ = false;
    std::vector<std::function<void()>> due_;
};

}  // namespace game
