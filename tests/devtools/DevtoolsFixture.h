#pragma once

#include "platform/gui/Gui.h"
#include "platform/input/InputFixture.h"

#include <vector>

// Input and Gui on a 1280 x 720 screen, as the app has them, stepped at 60 frames per second.
class DevtoolsFixture : public InputFixture {
protected:
    platform::Gui& gui = engine.addSystem<platform::Gui>(engine, input);

    // Down and up again before the next frame, which still reads it as pressed.
    void tapKey(platform::Key key) {
        input.setKey(key, true);
        input.setKey(key, false);
    }
    const std::vector<platform::DrawCommand>& drawn() const { return gui.drawList().commands(); }
};
