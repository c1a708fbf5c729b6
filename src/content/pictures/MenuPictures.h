#pragma once

#include <array>
#include <memory>

namespace platform {
class Texture;
}

namespace content {

// The colours of the menus' wide buttons: the way on, the other choices, and leaving.
enum class MenuButtonColour { Go, Choice, Leave };

// The pictures on the round buttons of the menus and the match.
enum class MenuIcon { MusicOn, MusicOff, SoundOn, SoundOff, Pause, Previous, Next, Back, Quit };

// The menus' pictures, drawn once at start-up: wide glossy buttons whose text the scene lays
// over them, round icon buttons, the panels and the backdrop behind every menu screen.
class MenuPictures {
public:
    static constexpr int wideButtonWidth = 512;
    static constexpr int wideButtonHeight = 128;
    static constexpr int roundButtonSize = 128;
    static constexpr int panelWidth = 512;
    static constexpr int panelHeight = 320;
    static constexpr int backdropWidth = 640;
    static constexpr int backdropHeight = 360;

    MenuPictures();

    const std::shared_ptr<platform::Texture>& wideButton(MenuButtonColour colour) const;
    const std::shared_ptr<platform::Texture>& roundButton(MenuIcon icon) const;
    const std::shared_ptr<platform::Texture>& panel() const { return panel_; }
    // A floodlit pitch under a night sky, to stretch over the whole screen.
    const std::shared_ptr<platform::Texture>& backdrop() const { return backdrop_; }

private:
    static constexpr int colourCount = 3;
    static constexpr int iconCount = 9;
    std::array<std::shared_ptr<platform::Texture>, colourCount> wideButtons_;
    std::array<std::shared_ptr<platform::Texture>, iconCount> roundButtons_;
    std::shared_ptr<platform::Texture> panel_;
    std::shared_ptr<platform::Texture> backdrop_;
};

}  // namespace content
