#pragma once

#include "ball/Spectator.h"
#include "platform/core/Behaviour.h"

#include <span>
#include <vector>

namespace platform {
class ClipPlayer;
}

namespace game {

// The whole crowd as one behaviour: in update every spectator, in the order they joined,
// draws its next reaction when the last one has ended; in late update every shown spectator
// is posed (where something looks at the models) and its reaction moved on, as its own clip
// player would have done.
class Crowd : public platform::Behaviour {
public:
    // Takes a spectator's model on: its clip player is switched off and only shows the poses.
    // The model stays as long as the crowd (it is one of the crowd's children).
    void add(platform::ClipPlayer& clips);
    std::span<const Spectator> spectators() const { return spectators_; }

    void awake() override;
    void update() override;
    void lateUpdate() override;

private:
    std::vector<Spectator> spectators_;
    bool shown_ = true;
};

}  // namespace game
