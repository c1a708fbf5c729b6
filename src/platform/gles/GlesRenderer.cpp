/*
 * Ties the scene and GUI renderers to one surface and one shared cache of GPU copies. A frame
 * advances the cache's frame counter, draws the scene, lays the GUI over it and then drops stale
 * copies. Creation, drawing, reading back and destruction all issue GL calls, so the context must
 * be current for them.
 */
#include "platform/gles/GlesRenderer.h"

#include "platform/animation/ModelPosing.h"
#include "platform/core/Engine.h"
#include "platform/gui/Gui.h"
#include "platform/render/RenderWorld.h"

#include <GLES3/gl3.h>

namespace platform {

namespace {
// GPU copies of assets not drawn for this many frames are let go.
constexpr std::uint64_t keepUnusedFrames = 600;
}  // namespace

std::unique_ptr<GlesRenderer> GlesRenderer::create(Engine& engine, std::string& error) {
    std::unique_ptr<GlesRenderer> r(new GlesRenderer(engine));
    // What is drawn must be posed, and the GUI's draw list filled.
    ModelPosing::enable(engine);
    if (Gui* gui = engine.system<Gui>()) gui->setDrawn(true);
    r->font_ = Font::loadSystemDefault(error);
    if (!r->font_) return nullptr;
    if (!r->scene_.init(error) || !r->overlay_.init(error)) return nullptr;
    return r;
}

void GlesRenderer::setSurface(int width, int height, unsigned framebuffer) {
    width_ = width;
    height_ = height;
    framebuffer_ = framebuffer;
}

void GlesRenderer::render() {
    gpu_.beginFrame();
    scene_.render(RenderWorld::of(engine_), gpu_, width_, height_, framebuffer_);
    if (Gui* gui = engine_.system<Gui>()) overlay_.render(gui->drawList(), *font_, gpu_, width_, height_, framebuffer_);
    // Runs after both passes, so whatever they used carries this frame's number and stays.
    gpu_.freeUnused(keepUnusedFrames);
}

std::vector<std::uint8_t> GlesRenderer::readPixels() const {
    // Widening before multiplying keeps the size out of int arithmetic; 1280 by 720 needs
    // 3,686,400 bytes.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * height_ * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace platform
