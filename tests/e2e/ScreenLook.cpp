/*
 * Compares screenshots with a screen's landmarks by mean colour, and builds a look from another by
 * appending landmarks to a copy.
 */
#include "e2e/ScreenLook.h"

namespace e2e {

ScreenLook ScreenLook::with(std::string name, const std::vector<Landmark>& more) const {
    std::vector<Landmark> all = landmarks_;
    all.insert(all.end(), more.begin(), more.end());
    return ScreenLook(std::move(name), std::move(all));
}

std::vector<std::string> ScreenLook::differences(const ScreenPicture& picture) const {
    std::vector<std::string> missed;
    for (const Landmark& mark : landmarks_) {
        const Rgb found = picture.meanColour(mark.place);
        const bool near = found.distanceTo(mark.colour) <= mark.tolerance;
        // Missed when `near` equals `absent`: a wanted colour not found, or an unwanted one still
        // there.
        if (near == mark.absent)
            missed.push_back(name_ + ": " + mark.what + (mark.absent ? " should be gone, but shows " : " should be ") +
                             mark.colour.text() + ", found " + found.text());
    }
    return missed;
}

}  // namespace e2e
