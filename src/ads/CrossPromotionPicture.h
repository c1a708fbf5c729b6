#pragma once

#include "platform/core/Behaviour.h"
#include "platform/gui/Sprite.h"

#include <string>
#include <vector>

namespace platform {
class UiButton;
class UiImage;
}  // namespace platform

namespace game {

// A picture in a menu that advertises the studio's other games: it shows one game at a
// time, cycles through them by itself (small or full-screen) or picks one at random each
// time its scene starts, and a tap opens the store page of the game shown. Needs the
// UiImage and UiButton of its own object.
class CrossPromotionPicture : public platform::Behaviour {
public:
    // The countdown runs at half the fixed physics step per frame at 60 frames a second,
    // in real time whatever the game speed.
    static constexpr float countdownPerSecond = 0.02f / 2 * 60;
    // A tapped full-screen picture hides for longer than anyone plays.
    static constexpr float hiddenAfterTapSeconds = 50000;

    // Editor values.
    bool cyclesSmall = true;
    bool cyclesFullScreen = false;
    bool randomGameEachLoad = false;
    bool hidesAfterTap = false;
    std::vector<platform::Sprite> gamePictures;
    // The store page of each game, in the order of gamePictures.
    std::vector<std::string> storeLinks;
    int shownGame = 0;
    // Countdown units between pictures: 30 is 50 seconds.
    float cyclePeriod = 30;
    float untilNextPicture = 0;

    CrossPromotionPicture();

    // The picture's button.
    void openStorePage();
    void showPictureAgain();

    void start() override;
    void update() override;

private:
    void showGame();
    void setShown(bool shown);
    platform::UiImage* image() const;
    platform::UiButton* button() const;
};

}  // namespace game
