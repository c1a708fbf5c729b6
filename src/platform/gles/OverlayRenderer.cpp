/*
 * Turns the GUI's draw commands into textured quads and draws them in list order, so later
 * commands cover earlier ones. Quads gather in one vertex list, and a change of texture or of
 * sampling mode flushes the batch before the new quads are added. A picture, a text and another
 * picture thus cost three draw calls, while neighbouring texts of the same size share one. The
 * flush relies on the program, vertex array and buffer that render has bound.
 */
#include "platform/gles/OverlayRenderer.h"

#include "platform/gles/GpuResources.h"
#include "platform/gui/DrawList.h"
#include "platform/render/Texture.h"
#include "platform/text/Font.h"

#include <GLES3/gl3.h>

#include <cmath>

namespace platform {

namespace {

// Maps pixels to clip space and flips y, since GL's y runs up. On a 1280 by 720 surface, pixel
// (320, 180) becomes (-0.5, -0.5) and then (-0.5, 0.5), in the upper left quarter.
constexpr const char* vertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    vec2 ndc = aPosition / uScreenSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// Text samples a coverage atlas (red channel); pictures sample their colours.
constexpr const char* fragmentSource = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
uniform bool uCoverage;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = uCoverage ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

// How far along the free space a text sits: 0 at the start, 0.5 centred, 1 at the end.
float horizontalShare(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

// The same share for the height: 0 for the upper anchors, 0.5 for the middle ones and 1 for the
// lower ones.
float verticalShare(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 0.5f;
        case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

}  // namespace

OverlayRenderer::~OverlayRenderer() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
}

bool OverlayRenderer::init(std::string& error) {
    if (!program_.build(vertexSource, fragmentSource, error)) return false;
    screenSizeUniform_ = program_.uniform("uScreenSize");
    textureUniform_ = program_.uniform("uTexture");
    coverageUniform_ = program_.uniform("uCoverage");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    // The stride and offsets here follow the layout of Vertex: eight floats, with position at 0,
    // uv at 2 and colour at 4. The locations match those in the vertex shader, so all three must
    // change together.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    // A single white pixel lets untextured rectangles use the picture path, since multiplying by
    // white leaves the vertex colour as it is. At 1x1 it is a complete mipmap chain by itself, so
    // GL's default filter works without further levels.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // Room for 4096 quads up front; a larger batch just makes the vector grow.
    vertices_.reserve(6 * 4096);
    return true;
}

void OverlayRenderer::quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                           const float* c) {
    // Corners run clockwise on screen from the top left: a, b, d, e. The quad is split along the
    // diagonal from a to d into two triangles, giving six vertices.
    const Vertex a{x0, y0, u0, v0, c[0], c[1], c[2], c[3]}, b{x1, y0, u1, v0, c[0], c[1], c[2], c[3]},
        d{x1, y1, u1, v1, c[0], c[1], c[2], c[3]}, e{x0, y1, u0, v1, c[0], c[1], c[2], c[3]};
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

void OverlayRenderer::useTexture(unsigned texture, bool coverage) {
    if (texture == boundTexture_ && coverage == boundCoverage_) return;
    // The waiting quads belong to the old texture and mode, so they must be drawn before these
    // fields change.
    flush();
    boundTexture_ = texture;
    boundCoverage_ = coverage;
}

void OverlayRenderer::flush() {
    if (vertices_.empty()) return;
    // Binding here rather than in useTexture matters because fetching a texture may upload it and
    // so disturb the binding while older quads still wait.
    glBindTexture(GL_TEXTURE_2D, boundTexture_);
    glUniform1i(coverageUniform_, boundCoverage_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++drawCalls_;
    vertices_.clear();
}

// Draws one line of text in two passes over its code points: the first adds up the advances to get
// the width, the second places the glyphs. The text is neither wrapped nor clipped to its
// rectangle.
void OverlayRenderer::addText(const DrawList& list, std::size_t index, Font& font, GpuResources& gpu) {
    const DrawCommand& cmd = list.commands()[index];
    const Font::Atlas& atlas = font.atlas(cmd.fontSize);
    // Atlases are keyed by size; their pixels never change once baked.
    useTexture(gpu.alphaTexture(0x7e470000u + atlas.pixelSize, atlas.version, atlas.width, atlas.height,
                                atlas.alpha.data()),
               true);
    const std::string_view text = list.textOf(cmd);
    float width = 0;
    Font::forEachCodePoint(text, [&](char32_t c) { width += Font::glyph(atlas, c).advance; });
    const float lineHeight = atlas.ascent - atlas.descent;
    // Centring 80 pixels of text in a rectangle at x = 100 and 200 wide gives 100 + 120 * 0.5 =
    // 160. Text wider than its rectangle makes the free space negative, so centred text sticks out
    // on both sides. The start is rounded to a whole pixel; the later pen positions are not.
    float penX = std::round(cmd.rect.x + (cmd.rect.width - width) * horizontalShare(cmd.alignment));
    // Adding the ascent goes from the top of the line to its baseline. With ascent 15 and descent
    // -5 the line is 20 high, so centred in a rectangle at y = 10 and 40 high the baseline is 10 +
    // 10 + 15 = 35.
    float baseline =
        std::round(cmd.rect.y + (cmd.rect.height - lineHeight) * verticalShare(cmd.alignment) + atlas.ascent);
    const float rgba[4] = {cmd.color.r, cmd.color.g, cmd.color.b, cmd.color.a};
    Font::forEachCodePoint(text, [&](char32_t c) {
        const Font::Glyph& g = Font::glyph(atlas, c);
        // Glyphs with no width, such as a space, add no quad but still move the pen.
        if (g.x1 > g.x0)
            quad(penX + g.x0, baseline + g.y0, penX + g.x1, baseline + g.y1, g.u0, g.v0, g.u1, g.v1, rgba);
        penX += g.advance;
    });
}

void OverlayRenderer::render(const DrawList& list, Font& font, GpuResources& gpu, int width, int height,
                             unsigned framebuffer) {
    drawCalls_ = 0;
    if (list.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // List order decides what covers what, so depth must not reject any quads.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of 1 so that an opaque surface stays opaque: a
    // half-transparent quad gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    glUniform2f(screenSizeUniform_, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(textureUniform_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // The array buffer binding is not part of the vertex array, so it is bound separately for the
    // uploads in flush.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    boundTexture_ = 0;
    for (std::size_t i = 0; i < list.commands().size(); ++i) {
        const DrawCommand& cmd = list.commands()[i];
        if (cmd.kind == DrawKind::Text) {
            addText(list, i, font, gpu);
            continue;
        }
        useTexture(cmd.texture ? gpu.texture(*cmd.texture) : whiteTexture_, false);
        const float rgba[4] = {cmd.color.r, cmd.color.g, cmd.color.b, cmd.color.a};
        // Texture rows run bottom-up while the screen's y runs down: the rect's top takes the uv's top.
        quad(cmd.rect.x, cmd.rect.y, cmd.rect.xMax(), cmd.rect.yMax(), cmd.uv.x, cmd.uv.yMax(), cmd.uv.xMax(),
             cmd.uv.y, rgba);
    }
    // The last batch has no texture change after it to trigger its drawing.
    flush();
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace platform
