#pragma once

#include "content/pictures/ControlPictures.h"
#include "content/pictures/MenuPictures.h"
#include "content/pictures/TeamPictures.h"
#include "content/sounds/SoundKit.h"
#include "content/teams/TeamTable.h"
#include "platform/text/Font.h"

#include <memory>

namespace content {

// Everything the scenes share that is costly to make: the sounds, the teams' pictures and
// the pictures of the controls and the menus, made once on first use and kept for the run,
// so reloading the match scene for the second half makes nothing again.
class ContentKit {
public:
    static const ContentKit& shared();

    const TeamTable& teams() const { return TeamTable::standard(); }
    const SoundKit& sounds() const { return sounds_; }
    const TeamPictures& teamPictures() const { return *teamPictures_; }
    const ControlPictures& controls() const { return controls_; }
    const MenuPictures& menus() const { return menus_; }

private:
    ContentKit();
    std::unique_ptr<platform::Font> font_;
    SoundKit sounds_;
    std::unique_ptr<TeamPictures> teamPictures_;
    ControlPictures controls_;
    MenuPictures menus_;
};

}  // namespace content
