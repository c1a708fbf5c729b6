#pragma once

#include "e2e/ScreenPicture.h"

#include <string>
#include <vector>

namespace e2e {

// One thing a screen shows, or must not show: the mean colour of a place of the layout where
// the screen draws something of one colour (a control's face, a panel, the sky).
struct Landmark {
    std::string what;
    LayoutRect place;
    Rgb colour;
    bool absent = false;  // the colour must not be there
    int tolerance = 45;
};

// What tells a screen from every other: its landmarks, all of which a screenshot must show.
class ScreenLook {
public:
    ScreenLook(std::string name, std::vector<Landmark> landmarks)
        : name_(std::move(name)), landmarks_(std::move(landmarks)) {}

    const std::string& name() const { return name_; }
    ScreenLook with(std::string name, const std::vector<Landmark>& more) const;

    // Every landmark the picture misses, with the colour it found; empty when it shows the screen.
    std::vector<std::string> differences(const ScreenPicture& picture) const;
    bool isShownBy(const ScreenPicture& picture) const { return differences(picture).empty(); }

private:
    std::string name_;
    std::vector<Landmark> landmarks_;
};

}  // namespace e2e
