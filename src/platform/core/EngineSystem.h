#pragma once

namespace platform {

class GameObject;

// An engine subsystem (physics, input, audio, GUI, rendering) hooked into the frame.
// Each hook runs at the point of Engine::step that its comment names.
class EngineSystem {
public:
    EngineSystem() = default;
    EngineSystem(const EngineSystem&) = delete;
    EngineSystem& operator=(const EngineSystem&) = delete;
    virtual ~EngineSystem() = default;

    // In each physics step, after every fixedUpdate: simulate, then send contact calls.
    virtual void fixedStep(float /*dt*/) {}
    // Once a frame after the physics steps: gather this frame's input.
    virtual void beginFrame() {}
    // Once a frame after late updates: follow cameras, advance sounds.
    virtual void lateFrame() {}
    // Once a frame: draw and run the GUI passes.
    virtual void render() {}
    // An object is about to be freed; drop every reference to it and its components.
    virtual void objectDestroyed(GameObject&) {}
    // A scene has been built and all its objects have awoken.
    virtual void sceneLoaded() {}
};

}  // namespace platform
