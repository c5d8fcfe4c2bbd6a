#pragma once
// An OpenGL context that draws into a framebuffer of its own, away from any window or display
// server: the drawing canvas's outlines use it when OpenGL rendering is on. It is a compatibility
// context, so the fixed-function calls (glBegin, glLineWidth, smoothing) are available.

#include <memory>

namespace glim::platform {

class OffscreenGL {
public:
    // A context with a width x height colour framebuffer, current on return; nothing when this
    // machine cannot make one (no EGL, no OpenGL driver, no framebuffer of that size).
    static std::unique_ptr<OffscreenGL> Create(int width, int height);
    ~OffscreenGL();
    OffscreenGL(const OffscreenGL&) = delete;
    OffscreenGL& operator=(const OffscreenGL&) = delete;

    // Makes the context and its framebuffer current on the calling thread.
    bool MakeCurrent();
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

private:
    OffscreenGL() = default;
    void* m_Context = nullptr;
    unsigned m_Framebuffer = 0;
    unsigned m_Renderbuffer = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

// Whether an OpenGL context can be made here: the default of the OpenGL rendering setting.
bool ProbeOpenGL();

}  // namespace glim::platform
