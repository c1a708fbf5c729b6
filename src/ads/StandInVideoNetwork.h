#pragma once

#include "ads/AdvertLoad.h"
#include "ads/StandInNetworkSettings.h"
#include "ads/VideoNetwork.h"

#include <vector>

namespace game {

class AdvertScreen;

// The video network as the game's own stand-in: one video loaded at a time, played as a
// house card on the advert screen. Closing before the end skips it; a video that fails to
// show says so at the next dispatch.
class StandInVideoNetwork : public VideoNetwork {
public:
    StandInVideoNetwork(AdvertScreen& screen, const StandInNetworkSettings& settings);

    bool isSupported() const override { return settings_.videoSupported; }
    void initialise(std::string_view gameId, bool testMode) override;
    bool isReady() const override { return initialised_ && loaded_; }
    void show(std::string_view placement, ResultCallback onResult) override;
    void dispatchEvents(float realSeconds) override;

private:
    struct PendingResult {
        ResultCallback callback;
        VideoResult result;
    };
    void loadNext();

    AdvertScreen& screen_;
    StandInNetworkSettings settings_;
    bool initialised_ = false;
    bool testMode_ = false;
    bool loaded_ = false;
    AdvertLoad load_;
    std::vector<PendingResult> results_;
};

}  // namespace game
