/*
 * Sets up OpenGL ES 2 without a window by tying an EGL context to a pbuffer surface. create()
 * finds a display, picks a configuration, then makes the context and surface and binds them to the
 * calling thread. The display and configuration are kept because resize() needs them to build a
 * second surface that suits the same context. Failures are logged with EGL's error code and
 * reported as a null pointer or false.
 */
#include "engine/backends/gles/EglOffscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// The display to draw on without a window system: Mesa's surfaceless platform when the EGL
/// library offers it (no X server needed), else the default one.
EGLDisplay headlessDisplay() {
    // Asking without a display gives the extensions of the EGL library itself; the answer is null
    // where EGL cannot list them, hence the test before the search.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (extensions && std::strstr(extensions, "EGL_MESA_platform_surfaceless")) {
        // An extension function has to be looked up at run time, and a null result falls through
        // to the default display.
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay)
            return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

EGLSurface makeSurface(EGLDisplay display, EGLConfig config, int width, int height) {
    const EGLint attributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    return eglCreatePbufferSurface(display, config, attributes);
}

}  // namespace

std::unique_ptr<EglOffscreen> EglOffscreen::create(int width, int height) {
    EGLDisplay display = headlessDisplay();
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        log("EglOffscreen: no EGL display (error 0x%x)", eglGetError());
        return nullptr;
    }
    // A phone's surface: 8 bits a channel with alpha.
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_GREEN_SIZE,
                             8,
                             EGL_BLUE_SIZE,
                             8,
                             EGL_ALPHA_SIZE,
                             8,
                             EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    // eglChooseConfig succeeds even when nothing matches, so the count needs its own test. The API
    // is bound here because eglCreateContext makes a context for whichever API is bound at that
    // moment.
    if (!eglChooseConfig(display, wanted, &config, 1, &found) || found == 0 ||
        !eglBindAPI(EGL_OPENGL_ES_API)) {
        log("EglOffscreen: EGL has no OpenGL ES 2 pbuffer configuration (error 0x%x)", eglGetError());
        return nullptr;
    }
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    // From here on the object owns what is made, so a failure further down lets the destructor
    // free whichever of the two handles exists.
    std::unique_ptr<EglOffscreen> offscreen(new EglOffscreen());
    offscreen->display_ = display;
    offscreen->config_ = config;
    offscreen->context_ = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    offscreen->surface_ = makeSurface(display, config, width, height);
    offscreen->width_ = width;
    offscreen->height_ = height;
    if (offscreen->context_ == EGL_NO_CONTEXT || offscreen->surface_ == EGL_NO_SURFACE ||
        !offscreen->makeCurrent()) {
        log("EglOffscreen: cannot make a %d x %d OpenGL ES context (error 0x%x)", width, height,
            eglGetError());
        return nullptr;
    }
    return offscreen;
}

// EGL puts off destroying a context or surface that is current, so this thread lets go of them
// first.
EglOffscreen::~EglOffscreen() {
    if (eglGetCurrentContext() == context_)
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_ != EGL_NO_SURFACE)
        eglDestroySurface(display_, surface_);
    if (context_ != EGL_NO_CONTEXT)
        eglDestroyContext(display_, context_);
    // Free the thread's EGL state too; the display stays initialised for the next context.
    eglReleaseThread();
}

bool EglOffscreen::makeCurrent() {
    return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
}

// The new surface is made and bound before the old one is touched, so a failure leaves the old
// surface, the binding and the stored size as they were. Success also makes the context current on
// the calling thread.
bool EglOffscreen::resize(int width, int height) {
    EGLSurface surface = makeSurface(display_, config_, width, height);
    if (surface == EGL_NO_SURFACE || !eglMakeCurrent(display_, surface, surface, context_)) {
        log("EglOffscreen: cannot make a %d x %d surface (error 0x%x)", width, height, eglGetError());
        if (surface != EGL_NO_SURFACE)
            eglDestroySurface(display_, surface);
        return false;
    }
    // The old surface is no longer bound by now, so it can go at once.
    eglDestroySurface(display_, surface_);
    surface_ = surface;
    width_ = width;
    height_ = height;
    return true;
}

}  // namespace engine
