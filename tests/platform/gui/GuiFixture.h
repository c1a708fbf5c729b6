#pragma once

#include "platform/core/Behaviour.h"
#include "platform/gui/Gui.h"
#include "platform/input/InputFixture.h"
#include "platform/render/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A behaviour whose onGUI is whatever the test wants, with a journal of the passes it saw.
class GuiProbe : public platform::Behaviour {
public:
    std::function<void(platform::Gui&)> drawn;
    std::vector<platform::GuiEvent> passes;

    void onGUI() override {
        platform::Gui& gui = *engine().system<platform::Gui>();
        passes.push_back(gui.currentEvent());
        if (drawn) drawn(gui);
    }
};

// Input and Gui on a 1280 x 720 screen, stepped at 60 frames per second.
class GuiFixture : public InputFixture {
protected:
    platform::Gui& gui = engine.addSystem<platform::Gui>(engine, input);

    static std::shared_ptr<platform::Texture> texture(const std::string& name) {
        return std::make_shared<platform::Texture>(name, 2, 2);
    }

    // Touch positions are bottom-left; tests speak GUI coordinates (top-left) and flip here.
    platform::Vec2 touchAt(platform::Vec2 guiPoint) const {
        return {guiPoint.x, static_cast<float>(input.screenHeight()) - guiPoint.y};
    }
    void tap(int finger, platform::Vec2 downAt, platform::Vec2 upAt) {
        input.pressTouch(finger, touchAt(downAt));
        step();
        if (upAt != downAt) {
            input.moveTouch(finger, touchAt(upAt));
            step();
        }
        input.releaseTouch(finger);
        step();
    }

    const std::vector<platform::DrawCommand>& drawn() const { return gui.drawList().commands(); }
};
