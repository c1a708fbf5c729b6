#pragma once

#include "platform/core/Transform.h"

#include <cstdint>

namespace platform {

// One answer worked out from where scene nodes stand, kept while no node anywhere has moved
// (Transform::moveCount) and the rest it depends on (the key) is the same: asked again, it gives
// back exactly what working it out again would give, without the work.
template <typename Answer, typename Key>
class PlacementMemo {
public:
    template <typename WorkOut>
    Answer get(const Key& key, WorkOut&& workOut) {
        const std::uint64_t moves = Transform::moveCount();
        if (!known_ || moves != moves_ || !(key == key_)) {
            answer_ = workOut();
            moves_ = moves;
            key_ = key;
            known_ = true;
        }
        return answer_;
    }
    // For when something the answer depends on changed that is neither a move nor the key.
    void forget() { known_ = false; }

private:
    Answer answer_{};
    Key key_{};
    std::uint64_t moves_ = 0;
    bool known_ = false;
};

}  // namespace platform
