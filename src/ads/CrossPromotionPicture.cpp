/*
 * Shows one picture of a list on the object's own image and, on a tap, opens the link stored at
 * the same index. start settles the mode: either cycling flag wins over the random pick, and with
 * none of the three the image stays as it is. From then on update moves shownGame along a
 * countdown, and a tap in full-screen mode hides the picture for a while.
 */
#include "ads/CrossPromotionPicture.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/gui/UiButton.h"
#include "platform/gui/UiImage.h"
#include "platform/system/UrlOpener.h"

namespace game {

namespace {
constexpr const char* showAgainCall = "showPictureAgain";
}

// openStorePage schedules the return by this name, so the call must be registered before a tap can
// come.
CrossPromotionPicture::CrossPromotionPicture() { registerCall(showAgainCall, [this] { showPictureAgain(); }); }

platform::UiImage* CrossPromotionPicture::image() const { return gameObject().getComponent<platform::UiImage>(); }

platform::UiButton* CrossPromotionPicture::button() const { return gameObject().getComponent<platform::UiButton>(); }

void CrossPromotionPicture::start() {
    if (cyclesFullScreen) hidesAfterTap = true;
    if (cyclesFullScreen || cyclesSmall) {
        untilNextPicture = cyclePeriod;
    } else if (randomGameEachLoad && !gamePictures.empty()) {
        hidesAfterTap = false;
        shownGame = random().rangeInclusive(0, static_cast<int>(gamePictures.size()) - 1);
    } else {
        return;
    }
    // An index outside the list falls back to the first picture; with 3 pictures, 3 becomes 0.
    if (shownGame < 0 || shownGame >= static_cast<int>(gamePictures.size())) shownGame = 0;
    showGame();
}

void CrossPromotionPicture::update() {
    if (!cyclesSmall && !cyclesFullScreen) return;
    untilNextPicture -= clock().unscaledDeltaTime() * countdownPerSecond;
    if (untilNextPicture > 0) return;
    // Wraps round, so 3 pictures go 0, 1, 2, 0; the check for an empty list avoids a remainder by
    // zero.
    if (!gamePictures.empty()) shownGame = (shownGame + 1) % static_cast<int>(gamePictures.size());
    showGame();
    untilNextPicture = cyclePeriod;
}

void CrossPromotionPicture::showGame() {
    if (shownGame < 0 || shownGame >= static_cast<int>(gamePictures.size())) return;
    if (platform::UiImage* picture = image()) picture->setSprite(gamePictures[static_cast<std::size_t>(shownGame)]);
}

void CrossPromotionPicture::openStorePage() {
    // Checked against the links' own count, as that list can be shorter than the pictures.
    if (shownGame >= 0 && shownGame < static_cast<int>(storeLinks.size()))
        platform::UrlOpener::of(engine()).open(storeLinks[static_cast<std::size_t>(shownGame)]);
    else
        platform::Log::warning("cross-promotion picture '" + gameObject().name() + "': no store link for game " +
                               std::to_string(shownGame));
    if (cyclesFullScreen && hidesAfterTap) {
        setShown(false);
        invoke(showAgainCall, hiddenAfterTapSeconds);
    }
}

void CrossPromotionPicture::showPictureAgain() { setShown(true); }

void CrossPromotionPicture::setShown(bool shown) {
    // Only the image and button are switched off, not this component.
    if (platform::UiImage* picture = image()) picture->setEnabled(shown);
    if (platform::UiButton* tap = button()) tap->setEnabled(shown);
}

}  // namespace game
