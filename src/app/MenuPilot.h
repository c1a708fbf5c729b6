#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
class UiButton;
}

namespace app {

// Presses the controls of the menus and the match's panels the way a player does: a tap of
// a finger on the middle of the shown control that performs the action. The tap is down in
// the next frame and lifts in the one after, when the control acts.
class MenuPilot {
public:
    explicit MenuPilot(platform::Engine& engine) : engine_(engine) {}

    // False when the scene shows no such control.
    bool tap(std::string_view action);
    // What a player does about the adverts' screens: declines the question about their data
    // (nobody is there to agree), and closes a full-screen advert as soon as its close
    // control shows. True while either holds the game, so nothing else is to be tapped.
    bool getPastAdverts();

private:
    static constexpr int finger = 900;
    // Every control of the scene, in the order of their objects; taken again whenever objects
    // or components come or go.
    const std::vector<platform::UiButton*>& controls();

    platform::Engine& engine_;
    std::vector<platform::UiButton*> controls_;
    std::uint64_t controlsTakenAt_ = 0;
};

}  // namespace app
