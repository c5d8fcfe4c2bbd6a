#pragma once
// The OpenGL functions the program draws with, looked up in the system's OpenGL library when the
// first context is made rather than linked: a run that never draws with OpenGL (a document
// opened, saved or exported) never maps the library nor its dispatch library. Calls go through
// the table: `gl.glBegin(GL_LINES)`.

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace glim::platform {

// clang-format off
#define GLIM_GL_FUNCTIONS(X)                                                                                  \
    X(glBegin) X(glBindFramebuffer) X(glBindRenderbuffer) X(glBlendFunc) X(glCheckFramebufferStatus)          \
    X(glColor3ub) X(glColor4ub) X(glDeleteFramebuffers) X(glDeleteRenderbuffers) X(glDisable) X(glDrawPixels) \
    X(glEnable) X(glEnd) X(glFinish) X(glFlush) X(glFramebufferRenderbuffer) X(glGenFramebuffers)             \
    X(glGenRenderbuffers) X(glGetError) X(glGetFloatv) X(glGetIntegerv) X(glHint) X(glLineWidth)              \
    X(glLoadIdentity) X(glMatrixMode) X(glOrtho) X(glPixelStorei) X(glPolygonMode) X(glReadPixels)            \
    X(glRenderbufferStorage) X(glShadeModel) X(glVertex2f) X(glViewport) X(glWindowPos2i)
// clang-format on

struct GlFunctions {
#define GLIM_GL_MEMBER(name) decltype(&::name) name = nullptr;
    GLIM_GL_FUNCTIONS(GLIM_GL_MEMBER)
#undef GLIM_GL_MEMBER
};

// The table, the library loaded on the first call; null when the library cannot be loaded or
// lacks one of the functions (no context can then be made).
const GlFunctions* Gl();

}  // namespace glim::platform
