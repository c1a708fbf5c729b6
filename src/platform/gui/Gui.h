#pragma once

#include "platform/core/Color.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"
#include "platform/gui/DrawList.h"
#include "platform/gui/GuiEvent.h"
#include "platform/gui/GuiPresses.h"
#include "platform/gui/GuiStyle.h"
#include "platform/gui/PointerDispatcher.h"
#include "platform/gui/UiSystem.h"
#include "platform/gui/ViewportLayer.h"

#include <string_view>

namespace platform {

class Engine;
class Input;
class Texture;
struct TouchEvent;

// Everything drawn over the 3D view: the immediate-mode GUI that behaviours draw in onGUI,
// the retained UI canvases and the viewport texts and pictures. Added after the Input
// system, whose touches it reads, and before the renderer, which draws drawList():
//     Input& input = engine.addSystem<Input>();
//     Gui& gui = engine.addSystem<Gui>(engine, input);
// Behaviours reach it through engine().system<Gui>().
//
// In the input phase (beginFrame) the stick pictures follow their joysticks, then each
// touch event of the frame goes to the UI element or viewport picture it lands on (the UI
// lies above the viewport layer): selection, pointer listeners, button clicks.
//
// In the render phase come the GUI passes, each a call of every started, enabled
// behaviour's onGUI: one Layout pass, then one pass per touch event of the frame in the
// order they happened, then one Repaint pass (Layout and Repaint only where the GUI is
// drawn, see setDrawn). Only
// the Repaint pass draws; only touch passes click buttons. Before the Repaint pass the draw list is refilled, in this order:
// viewport elements by depth, then the UI canvases by sort order, then what the Repaint
// pass draws, in call order. GUI coordinates are screen pixels, origin top-left, y down;
// touches (origin bottom-left) are flipped into them for every pass.
class Gui : public EngineSystem {
public:
    Gui(Engine& engine, Input& input);

    // --- The immediate-mode GUI, for onGUI ---
    int screenWidth() const;
    int screenHeight() const;
    const GuiEvent& currentEvent() const { return current_; }
    GuiEventType currentEventType() const { return current_.type; }
    // True in the pass of a finger lifting inside rect after it went down inside rect. The
    // active background shows while such a finger is down inside it.
    bool button(Rect rect, std::string_view label, const GuiStyle& style = {});
    // The picture is stretched over rect, above the style's background.
    bool button(Rect rect, const Texture* picture, const GuiStyle& style = {});
    void label(Rect rect, std::string_view text, const GuiStyle& style = {});
    // Stretched over rect. No texture, nothing drawn.
    void drawTexture(Rect rect, const Texture* texture, Color tint = Color::white());
    // The style's normal background, or a dim panel without one, under the text.
    void box(Rect rect, std::string_view text, const GuiStyle& style = {});

    // --- The retained parts ---
    UiSystem& ui() { return ui_; }
    const UiSystem& ui() const { return ui_; }
    ViewportLayer& viewport() { return viewport_; }

    // For the renderer: what this frame shows over the 3D view, in drawing order.
    const DrawList& drawList() const { return drawList_; }
    // Whether anything reads the draw list: on at first, for the renderer and for tests of
    // what the GUI draws. A headless game has nothing to draw for, and with it off the GUI
    // skips what only draws: the Layout and Repaint passes, the retained UI's and the
    // viewport layer's draws and every immediate-mode draw call, so the draw list stays
    // empty. The touch passes still run, as buttons click in them, and so does the stick
    // pictures' following of their joysticks, where touches land. So a behaviour acts in
    // touch passes only, never in Layout or Repaint.
    bool drawn() const { return drawn_; }
    void setDrawn(bool drawn) { drawn_ = drawn; }

    void beginFrame() override;
    void render() override;
    void objectDestroyed(GameObject& object) override;

private:
    Vec2 screen() const;
    Vec2 toGui(Vec2 touchPosition) const;
    GuiEvent toGuiEvent(const TouchEvent& event) const;
    GameObject* hitTest(Vec2 point);
    void runPass(const GuiEvent& event);
    bool inPass();
    bool repainting() const { return current_.type == GuiEventType::Repaint; }
    bool drawing() const { return drawn_ && repainting(); }
    void drawBackground(Rect rect, const GuiStyle& style);

    Engine& engine_;
    Input& input_;
    DrawList drawList_;
    UiSystem ui_;
    ViewportLayer viewport_;
    PointerDispatcher pointers_;
    GuiPresses presses_;
    GuiEvent current_;
    bool warnedOutsidePass_ = false;
    bool drawn_ = true;
};

}  // namespace platform
