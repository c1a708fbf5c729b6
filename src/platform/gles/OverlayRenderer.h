#pragma once

#include "platform/gles/ShaderProgram.h"

#include <string>
#include <vector>

namespace platform {

class DrawList;
class Font;
class GpuResources;

// Draws the GUI's draw list over the 3D view: pictures and text as alpha-blended quads in
// screen pixels (origin top-left), batched until the texture changes.
class OverlayRenderer {
public:
    OverlayRenderer() = default;
    OverlayRenderer(const OverlayRenderer&) = delete;
    OverlayRenderer& operator=(const OverlayRenderer&) = delete;
    ~OverlayRenderer();

    bool init(std::string& error);
    void render(const DrawList& list, Font& font, GpuResources& gpu, int width, int height, unsigned framebuffer);
    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    void quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const float* rgba);
    void useTexture(unsigned texture, bool coverage);
    void flush();
    void addText(const DrawList& list, std::size_t index, Font& font, GpuResources& gpu);

    ShaderProgram program_;
    unsigned vao_ = 0, buffer_ = 0, whiteTexture_ = 0;
    int screenSizeUniform_ = -1, textureUniform_ = -1, coverageUniform_ = -1;
    std::vector<Vertex> vertices_;
    unsigned boundTexture_ = 0;
    bool boundCoverage_ = false;
    int drawCalls_ = 0;
};

}  // namespace platform
