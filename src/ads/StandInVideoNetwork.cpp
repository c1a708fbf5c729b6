/*
 * Plays one pretend video at a time as a full-screen card. initialise starts a timed load,
 * dispatchEvents advances it until the video counts as loaded, show uses that video up, and
 * closing the card starts the next load. Results wait in results_ and reach their callbacks only
 * from dispatchEvents.
 */
#include "ads/StandInVideoNetwork.h"

#include "ads/AdvertScreen.h"
#include "platform/core/Log.h"

#include <string>

namespace game {

StandInVideoNetwork::StandInVideoNetwork(AdvertScreen& screen, const StandInNetworkSettings& settings)
    : screen_(screen), settings_(settings) {}

void StandInVideoNetwork::initialise(std::string_view gameId, bool testMode) {
    if (!settings_.videoSupported) return;
    platform::Log::info("video network: game '" + std::string(gameId) + "'" + (testMode ? " in test mode" : ""));
    initialised_ = true;
    testMode_ = testMode;
    loadNext();
}

void StandInVideoNetwork::loadNext() {
    if (settings_.videoHasAdverts && !load_.underWay()) load_.begin(settings_.loadSeconds);
}

void StandInVideoNetwork::show(std::string_view placement, ResultCallback onResult) {
    // The failure is queued, not reported from inside show, and a loaded video stays loaded.
    if (!isReady() || settings_.videoFailsToShow) {
        results_.push_back({std::move(onResult), VideoResult::Failed});
        return;
    }
    loaded_ = false;
    FullScreenAdvert video;
    video.picture = screen_.nextCard();
    video.caption = std::string(testMode_ ? "Test video" : "Video") + (placement.empty() ? "" : " · ") +
                    std::string(placement);
    video.closeDelay = settings_.closeDelay;
    video.playLength = settings_.videoLength;
    // The card calls back through this, so the network has to outlive it.
    video.onClosed = [this, onResult = std::move(onResult)](bool playedToEnd) {
        results_.push_back({onResult, playedToEnd ? VideoResult::Finished : VideoResult::Skipped});
        loadNext();
    };
    screen_.showFullScreen(std::move(video));
}

void StandInVideoNetwork::dispatchEvents(float realSeconds) {
    if (load_.advanceAndEnd(realSeconds)) loaded_ = true;
    // Emptying the queue first lets a callback call show again: a result it adds waits for the
    // next dispatch.
    std::vector<PendingResult> due;
    due.swap(results_);
    for (PendingResult& pending : due)
        if (pending.callback) pending.callback(pending.result);
}

}  // namespace game
