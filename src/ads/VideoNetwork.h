#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

// How a shown video ended.
enum class VideoResult { Failed, Skipped, Finished };

// The network of full-screen and rewarded videos, known by the game's identifier and
// reached by placements; it tells how each shown video ended. Its callbacks come on the
// main thread, from dispatchEvents.
class VideoNetwork {
public:
    using ResultCallback = std::function<void(VideoResult)>;

    virtual ~VideoNetwork() = default;
    // Whether the network runs on this device at all.
    virtual bool isSupported() const = 0;
    virtual void initialise(std::string_view gameId, bool testMode) = 0;
    // An advert is ready on the default placement. False until initialised.
    virtual bool isReady() const = 0;
    // An empty placement is the network's default one.
    virtual void show(std::string_view placement, ResultCallback onResult) = 0;
    // Once a frame, on the main thread: loads advance and callbacks are made.
    virtual void dispatchEvents(float realSeconds) = 0;
};

}  // namespace game
