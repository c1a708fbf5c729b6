/*
 * Brings up EGL without a window, makes an OpenGL ES context and gives it a framebuffer object
 * backed by renderbuffers to draw into. Creation fills the object step by step, and the destructor
 * undoes just the steps whose handles were set, so a failure part way through needs no cleanup of
 * its own. GL calls act on the current context, which is why both setup and teardown make it
 * current first.
 */
#include "platform/gles/EglOffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdio>

namespace platform {

namespace {

std::string eglErrorText(const char* what) {
    char code[16];
    // eglGetError also resets the stored error, so this must run straight after the failing call
    // and just once.
    std::snprintf(code, sizeof code, "0x%04x", eglGetError());
    return std::string(what) + " failed (EGL error " + code + ")";
}

}  // namespace

std::unique_ptr<EglOffscreenContext> EglOffscreenContext::create(int width, int height, std::string& error) {
    std::unique_ptr<EglOffscreenContext> ctx(new EglOffscreenContext());
    ctx->width_ = width;
    ctx->height_ = height;
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        error = "EGL has no eglGetPlatformDisplayEXT; install libegl-mesa0";
        return nullptr;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        error = eglErrorText("opening Mesa's surfaceless EGL display");
        return nullptr;
    }
    // Stored after eglInitialize has succeeded, so the destructor terminates a display that was
    // really initialised.
    ctx->display_ = display;
    // eglCreateContext makes a context for the API bound at that moment, so this comes first.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    // No config is chosen because there is no EGL surface whose format the context would have to
    // match.
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        error = eglErrorText("creating an OpenGL ES 3.0 context");
        return nullptr;
    }
    ctx->context_ = context;
    ctx->makeCurrent();
    if (!ctx->createFramebuffer(error)) return nullptr;
    return ctx;
}

bool EglOffscreenContext::createFramebuffer(std::string& error) {
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // Depth and stencil share one renderbuffer, which is why it is attached at the combined
    // depth-stencil point below.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the offscreen framebuffer is incomplete";
        return false;
    }
    return true;
}

void EglOffscreenContext::makeCurrent() {
    eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE,
                   static_cast<EGLContext>(context_));
}

EglOffscreenContext::~EglOffscreenContext() {
    if (!display_) return;
    if (context_) {
        makeCurrent();
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (colour_) glDeleteRenderbuffers(1, &colour_);
        if (depth_) glDeleteRenderbuffers(1, &depth_);
        // A context that is still current is not destroyed until it is released, so it is let go
        // before eglDestroyContext.
        eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(static_cast<EGLDisplay>(display_), static_cast<EGLContext>(context_));
    }
    eglTerminate(static_cast<EGLDisplay>(display_));
}

}  // namespace platform
