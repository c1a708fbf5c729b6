#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/gles/GpuResources.h"
#include "platform/gles/OverlayRenderer.h"
#include "platform/gles/SceneRenderer.h"
#include "platform/text/Font.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;

// The OpenGL ES 3.0 renderer, as the engine's last system: in the render phase, after the
// GUI has filled its draw list and before any destroy or scene load of the frame, it draws
// the cameras' views and then the GUI over them into the current surface.
class GlesRenderer : public EngineSystem {
public:
    // Needs a current OpenGL ES 3.0 context; nothing, with the reason, if a shader fails or
    // the font is missing.
    static std::unique_ptr<GlesRenderer> create(Engine& engine, std::string& error);

    // The surface the next frames draw into: its size in pixels and its framebuffer
    // (0 for a window's own).
    void setSurface(int width, int height, unsigned framebuffer);
    void render() override;
    // The surface's pixels as RGBA8, bottom row first.
    std::vector<std::uint8_t> readPixels() const;
    Lighting& lighting() { return scene_.lighting(); }
    int drawCalls() const { return scene_.drawCalls() + overlay_.drawCalls(); }

private:
    explicit GlesRenderer(Engine& engine) : engine_(engine) {}

    Engine& engine_;
    GpuResources gpu_;
    SceneRenderer scene_;
    OverlayRenderer overlay_;
    std::unique_ptr<Font> font_;
    int width_ = 1280, height_ = 720;
    unsigned framebuffer_ = 0;
};

}  // namespace platform
