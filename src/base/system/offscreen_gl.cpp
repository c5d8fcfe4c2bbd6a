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

}  // namespace

std::unique_ptr<OffscreenGL> OffscreenGL::Create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    const EGLDisplay display = Display();
    if (display == EGL_NO_DISPLAY || !eglBindAPI(EGL_OPENGL_API)) return nullptr;
    // Without a window there is no surface, so no config is needed when the display allows it.
    EGLConfig config = EGL_NO_CONFIG_KHR;
    const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLint found = 0;
    if (!eglChooseConfig(display, wanted, &config, 1, &found) || found == 0) config = EGL_NO_CONFIG_KHR;
    const EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT) return nullptr;
    std::unique_ptr<OffscreenGL> gl(new OffscreenGL);
    gl->m_Context = context;
    gl->m_nWidth = width;
    gl->m_nHeight = height;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return nullptr;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (width > largest || height > largest) return nullptr;
    glGenFramebuffers(1, &gl->m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gl->m_Framebuffer);
    glGenRenderbuffers(1, &gl->m_Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, gl->m_Renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, gl->m_Renderbuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE || glGetError() != GL_NO_ERROR)
        return nullptr;
    return gl;
}

OffscreenGL::~OffscreenGL() {
    const EGLDisplay display = Display();
    if (!m_Context || display == EGL_NO_DISPLAY) return;
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(m_Context))) {
        if (m_Framebuffer) glDeleteFramebuffers(1, &m_Framebuffer);
        if (m_Renderbuffer) glDeleteRenderbuffers(1, &m_Renderbuffer);
    }
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, static_cast<EGLContext>(m_Context));
}

bool OffscreenGL::MakeCurrent() {
    const EGLDisplay display = Display();
    const EGLContext context = static_cast<EGLContext>(m_Context);
    if (eglGetCurrentContext() != context &&
        !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    return true;
}

bool ProbeOpenGL() { return OffscreenGL::Create(1, 1) != nullptr; }

}  // namespace glim::platform
