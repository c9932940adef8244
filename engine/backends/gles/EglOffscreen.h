#pragma once

#include <memory>

namespace engine {

/// An OpenGL ES 2 context drawing into a pbuffer surface of its own, current on the thread
/// that made it: OpenGL ES without a display or a window (Mesa's surfaceless platform where
/// it is there), for tests, benchmarks and the JNI test program, standing in for the
/// surface and context a phone's GLSurfaceView gives.
class EglOffscreen {
public:
    /// A context and a `width` × `height` surface, made current; nothing (logged) when EGL
    /// gives none.
    static std::unique_ptr<EglOffscreen> create(int width, int height);
    /// Destroys the context with everything in it, as a phone does when the app leaves.
    ~EglOffscreen();
    EglOffscreen(const EglOffscreen&) = delete;
    EglOffscreen& operator=(const EglOffscreen&) = delete;

    /// Replaces the surface by one of another size, keeping the context (a phone's surface
    /// change); false (logged) when EGL refuses, and the old surface stays.
    bool resize(int width, int height);
    /// Makes the context current on the calling thread again.
    bool makeCurrent();
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

private:
    EglOffscreen() = default;

    void* display_ = nullptr;
    void* config_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
