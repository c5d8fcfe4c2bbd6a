#include "base/system/offscreen_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace glim::platform {
namespace {

// One display for the process, made on first use. The surfaceless platform needs neither a
// window nor a display server; where it is missing the default display is tried.
EGLDisplay Display() {
    static EGLDisplay display = [] {
        EGLDisplay d = EGL_NO_DISPLAY;
        const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay && extensions)
            d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d == EGL_NO_DISPLAY) d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        EGLint major = 0, minor = 0;
        if (d == EGL_NO_DISPLAY || !eglInitialize(d, &major, &minor)) return EGL_NO_DISPLAY;
        return d;
    }();
    return display;
}

// The context and its framebuffer, made current on the calling thread; no context on failure.
struct Context {
    EGLContext context = EGL_NO_CONTEXT;
    GLuint framebuffer = 0;
    GLuint renderbuffer = 0;

    bool Make(int width, int height) {
        const EGLDisplay display = Display();
        if (display == EGL_NO_DISPLAY || !eglBindAPI(EGL_OPENGL_API)) return false;
        // Without a window there is no surface, so no config is needed when the display allows it.
        EGLConfig config = EGL_NO_CONFIG_KHR;
        const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
        EGLint found = 0;
        if (!eglChooseConfig(display, wanted, &config, 1, &found) || found == 0) config = EGL_NO_CONFIG_KHR;
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
        if (context == EGL_NO_CONTEXT) return false;
        if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return false;
        GLint largest = 0;
        glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
        if (width > largest || height > largest) return false;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(1, &renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE && glGetError() == GL_NO_ERROR;
    }

    ~Context() {
        if (context == EGL_NO_CONTEXT) return;
        const EGLDisplay display = Display();
        if (eglGetCurrentContext() == context) {
            if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
            if (renderbuffer) glDeleteRenderbuffers(1, &renderbuffer);
        }
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
        eglReleaseThread();
    }
};

}  // namespace

std::unique_ptr<OffscreenGL> OffscreenGL::Create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<OffscreenGL> gl(new OffscreenGL(width, height));
    gl->m_Thread = std::thread([raw = gl.get()] { raw->Serve(); });
    std::unique_lock<std::mutex> lock(gl->m_Mutex);
    gl->m_Changed.wait(lock, [&] { return gl->m_nSetUp >= 0; });
    const bool made = gl->m_nSetUp == 1;
    lock.unlock();
    if (!made) return nullptr;  // the thread has ended; the destructor joins it
    return gl;
}

void OffscreenGL::Serve() {
    Context context;
    const bool made = context.Make(m_nWidth, m_nHeight);
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_nSetUp = made ? 1 : 0;
    m_Changed.notify_all();
    if (!made) return;
    for (;;) {
        m_Changed.wait(lock, [this] { return m_bStop || m_pWork; });
        if (m_bStop) return;
        (*m_pWork)();
        m_pWork = nullptr;
        m_Changed.notify_all();
    }
}

OffscreenGL::~OffscreenGL() {
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_bStop = true;
    }
    m_Changed.notify_all();
    if (m_Thread.joinable()) m_Thread.join();
}

void OffscreenGL::Run(const std::function<void()>& work) {
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_Changed.wait(lock, [this] { return m_pWork == nullptr; });
    m_pWork = &work;
    m_Changed.notify_all();
    m_Changed.wait(lock, [&] { return m_pWork != &work; });
}

bool ProbeOpenGL() { return OffscreenGL::Create(1, 1) != nullptr; }

}  // namespace glim::platform
