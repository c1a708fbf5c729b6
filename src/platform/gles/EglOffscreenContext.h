#pragma once

#include <memory>
#include <string>

namespace platform {

// An OpenGL ES 3.0 context with no display and no window: EGL on Mesa's surfaceless
// platform, drawing into a framebuffer object of the given size. Screenshots, tests and
// benchmarks render through it on machines with no display and no GPU.
class EglOffscreenContext {
public:
    // Returns nothing, with the reason in error, when EGL or the driver is missing.
    static std::unique_ptr<EglOffscreenContext> create(int width, int height, std::string& error);
    ~EglOffscreenContext();
    EglOffscreenContext(const EglOffscreenContext&) = delete;
    EglOffscreenContext& operator=(const EglOffscreenContext&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The framebuffer object that stands in for the window's default framebuffer.
    unsigned framebuffer() const { return framebuffer_; }
    void makeCurrent();

private:
    EglOffscreenContext() = default;
    bool createFramebuffer(std::string& error);

    void* display_ = nullptr;
    void* context_ = nullptr;
    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace platform
