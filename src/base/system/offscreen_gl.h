#pragma once
// An OpenGL context that draws into a framebuffer of its own, away from any window or display
// server: the drawing canvas's outlines use it when OpenGL rendering is on. It is a compatibility
// context, so the fixed-function calls (glBegin, glLineWidth, smoothing) are available.
//
// The context lives on a thread of its own and the work is handed to it: the interface toolkit
// keeps its own OpenGL contexts current on the interface thread (web pages, for one), and a
// context made current there behind its back would take their drawing.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace glim::platform {

class OffscreenGL {
public:
    // A context with a width x height colour framebuffer; nothing when this machine cannot make
    // one (no EGL, no OpenGL driver, no framebuffer of that size).
    static std::unique_ptr<OffscreenGL> Create(int width, int height);
    ~OffscreenGL();
    OffscreenGL(const OffscreenGL&) = delete;
    OffscreenGL& operator=(const OffscreenGL&) = delete;

    // Runs `work` with the context and its framebuffer current, and returns once it has run.
    void Run(const std::function<void()>& work);
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

private:
    OffscreenGL(int width, int height) : m_nWidth(width), m_nHeight(height) {}
    void Serve();

    const int m_nWidth;
    const int m_nHeight;
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    const std::function<void()>* m_pWork = nullptr;
    bool m_bStop = false;
    int m_nSetUp = -1;  // -1 while the thread sets the context up, then 1 made or 0 failed
};

// Whether an OpenGL context can be made here: the default of the OpenGL rendering setting.
bool ProbeOpenGL();

}  // namespace glim::platform
