#pragma once

namespace game {

// A stand-in network's load under way: it ends after the settings' load time, counted in
// the real seconds that each frame's event dispatch brings.
class AdvertLoad {
public:
    void begin(float seconds) {
        left_ = seconds;
        underWay_ = true;
    }
    // True once, in the dispatch that ends the load.
    bool advanceAndEnd(float realSeconds) {
        if (!underWay_) return false;
        left_ -= realSeconds;
        if (left_ > 0) return false;
        underWay_ = false;
        return true;
    }
    bool underWay() const { return underWay_; }

private:
    float left_ = 0;
    bool underWay_ = false;
};

}  // namespace game
