/*
 * Loads EGL and OpenGL at run time and executes drawing work on a thread that owns a windowless
 * context and its framebuffer. Create starts the thread and waits for the setup result; Run then
 * lends it a pointer to the work and waits until Serve has cleared that pointer. One mutex and one
 * condition variable carry the setup state, the pending work and the stop flag, so each wait tests
 * its own predicate. The destructor raises the stop flag and joins the thread.
 */
#include "base/system/offscreen_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <type_traits>

#include "base/system/gl_functions.h"
#include "base/system/shared_library.h"

namespace glim::platform {
namespace {

// The sonames of the vendor-neutral libraries (libglvnd), fixed by their ABI.
constexpr const char* kEglLibrary = "libEGL.so.1";
constexpr const char* kOpenGLLibrary = "libOpenGL.so.0";

// clang-format off
#define GLIM_EGL_FUNCTIONS(X)                                                                              \
    X(eglBindAPI) X(eglChooseConfig) X(eglCreateContext) X(eglDestroyContext) X(eglGetCurrentContext)      \
    X(eglGetDisplay) X(eglGetProcAddress) X(eglInitialize) X(eglMakeCurrent) X(eglQueryString)            \
    X(eglReleaseThread)
// clang-format on

struct EglFunctions {
// The member type comes from the header's own declaration, so a function is added by naming it in
// the list alone.
#define GLIM_EGL_MEMBER(name) decltype(&::name) name = nullptr;
    GLIM_EGL_FUNCTIONS(GLIM_EGL_MEMBER)
#undef GLIM_EGL_MEMBER
};

// Fills `table` from the library; false when the library or one of the functions is missing.
#define GLIM_LOOK_UP(name)                                                             \
    table.name = library.Function<std::remove_pointer_t<decltype(table.name)>>(#name); \
    all = all && table.name;

// The static initializer runs once, even with several threads calling, and its result is kept:
// after a failure later calls return null without trying again. The library object is static too,
// so the addresses stay valid.
const EglFunctions* Egl() {
    static const EglFunctions* const functions = [] {
        static SharedLibrary library(kEglLibrary);
        static EglFunctions table;
        bool all = true;
        GLIM_EGL_FUNCTIONS(GLIM_LOOK_UP)
        return all ? &table : nullptr;
    }();
    return functions;
}

}  // namespace

// One missing function makes the whole table null, so callers test the table and not its members.
const GlFunctions* Gl() {
    static const GlFunctions* const functions = [] {
        static SharedLibrary library(kOpenGLLibrary);
        static GlFunctions table;
        bool all = true;
        GLIM_GL_FUNCTIONS(GLIM_LOOK_UP)
        return all ? &table : nullptr;
    }();
    return functions;
}

#undef GLIM_LOOK_UP
#undef GLIM_EGL_FUNCTIONS

namespace {

// One display for the process, made on first use. The surfaceless platform needs neither a
// window nor a display server; where it is missing the default display is tried.
// Needs the EGL library (Egl() not null).
EGLDisplay Display() {
    static EGLDisplay display = [] {
        const EglFunctions& egl = *Egl();
        EGLDisplay d = EGL_NO_DISPLAY;
        // Asked without a display, EGL returns its client extensions, or null if it does not
        // support the question; null leads to the default display below.
        const char* extensions = egl.eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(egl.eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay && extensions)
            d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d == EGL_NO_DISPLAY) d = egl.eglGetDisplay(EGL_DEFAULT_DISPLAY);
        EGLint major = 0, minor = 0;
        if (d == EGL_NO_DISPLAY || !egl.eglInitialize(d, &major, &minor)) return EGL_NO_DISPLAY;
        return d;
    }();
    return display;
}

// The context and its framebuffer, made current on the calling thread; no context on failure.
struct Context {
    EGLContext context = EGL_NO_CONTEXT;
    GLuint framebuffer = 0;
    GLuint renderbuffer = 0;

    // May fail halfway with the context already created; the destructor then releases whatever
    // exists.
    bool Make(int width, int height) {
        // Without either library no context can be made here.
        if (!Egl() || !Gl()) return false;
        const EglFunctions& egl = *Egl();
        const GlFunctions& gl = *Gl();
        const EGLDisplay display = Display();
        // The bound API is per-thread state in EGL, so this must run on the thread that creates
        // the context.
        if (display == EGL_NO_DISPLAY || !egl.eglBindAPI(EGL_OPENGL_API)) return false;
        // Without a window there is no surface, so no config is needed when the display allows it.
        EGLConfig config = EGL_NO_CONFIG_KHR;
        const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
        EGLint found = 0;
        if (!egl.eglChooseConfig(display, wanted, &config, 1, &found) || found == 0) config = EGL_NO_CONFIG_KHR;
        context = egl.eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
        if (context == EGL_NO_CONTEXT) return false;
        if (!egl.eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return false;
        GLint largest = 0;
        gl.glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
        // The limit can be queried only with a context current, which is why the size is checked
        // this late.
        if (width > largest || height > largest) return false;
        gl.glGenFramebuffers(1, &framebuffer);
        gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gl.glGenRenderbuffers(1, &renderbuffer);
        gl.glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        gl.glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
        // The error check also catches a failed storage allocation above.
        return gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE && gl.glGetError() == GL_NO_ERROR;
    }

    ~Context() {
        if (context == EGL_NO_CONTEXT) return;
        const EglFunctions& egl = *Egl();
        const GlFunctions& gl = *Gl();
        const EGLDisplay display = Display();
        // Delete calls act on whichever context is current, so the names are deleted only while it
        // is this one.
        if (egl.eglGetCurrentContext() == context) {
            if (framebuffer) gl.glDeleteFramebuffers(1, &framebuffer);
            if (renderbuffer) gl.glDeleteRenderbuffers(1, &renderbuffer);
        }
        // A context that is still current would merely be marked for destruction, so it is
        // released first.
        egl.eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        egl.eglDestroyContext(display, context);
        egl.eglReleaseThread();
    }
};

}  // namespace

std::unique_ptr<OffscreenGL> OffscreenGL::Create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<OffscreenGL> gl(new OffscreenGL(width, height));
    gl->m_Thread = std::thread([raw = gl.get()] { raw->Serve(); });
    std::unique_lock<std::mutex> lock(gl->m_Mutex);
    // -1 means the thread is still setting up; 0 and 1 both end the wait.
    gl->m_Changed.wait(lock, [&] { return gl->m_nSetUp >= 0; });
    const bool made = gl->m_nSetUp == 1;
    lock.unlock();
    if (!made) return nullptr;  // the thread has ended; the destructor joins it
    return gl;
}

void OffscreenGL::Serve() {
    // A local, so the context is made, used and destroyed on this thread. The lock is declared
    // later and therefore released before the context is torn down.
    Context context;
    const bool made = context.Make(m_nWidth, m_nHeight);
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_nSetUp = made ? 1 : 0;
    m_Changed.notify_all();
    if (!made) return;
    for (;;) {
        m_Changed.wait(lock, [this] { return m_bStop || m_pWork; });
        // Stop is tested before pending work, so no caller may still be inside Run when the object
        // is destroyed.
        if (m_bStop) return;
        (*m_pWork)();
        // The work ran with m_Mutex held, so it must not call Run on this same object. Clearing
        // the pointer is what lets Run return.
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
    // Callers on several threads take turns: each waits for an empty slot.
    m_Changed.wait(lock, [this] { return m_pWork == nullptr; });
    m_pWork = &work;
    m_Changed.notify_all();
    // Compares with its own address and not with null, because another caller may fill the slot
    // before this one wakes.
    m_Changed.wait(lock, [&] { return m_pWork != &work; });
}

bool ProbeOpenGL() { return OffscreenGL::Create(1, 1) != nullptr; }

}  // namespace glim::platform
