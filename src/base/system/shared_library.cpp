/*
 * Loads a library on the first Symbol call and looks names up in it; one mutex covers the handle,
 * the tried flag and the error text, so threads may share the object.
 */
#include "base/system/shared_library.h"

#include <dlfcn.h>

namespace glim::platform {

// Pointers got from Symbol must not be used after this, as dlclose may unmap the code behind them.
SharedLibrary::~SharedLibrary() {
    if (m_pHandle) dlclose(m_pHandle);
}

void* SharedLibrary::Symbol(const char* name) {
    const std::lock_guard<std::mutex> hold(m_Mutex);
    if (!m_bTried) {
        // Set before the attempt, so a failed load is not repeated: later calls return null and
        // m_strError keeps the reason.
        m_bTried = true;
        // Local: the library's symbols serve only the lookups below, never another library's.
        m_pHandle = dlopen(m_strName.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!m_pHandle) {
            const char* why = dlerror();
            m_strError = "the library " + m_strName + " cannot be loaded" + (why ? std::string(": ") + why : "");
        }
    }
    if (!m_pHandle) return nullptr;
    dlerror();
    void* symbol = dlsym(m_pHandle, name);
    if (!symbol) m_strError = "the library " + m_strName + " has no " + name;
    return symbol;
}

std::string SharedLibrary::Error() const {
    const std::lock_guard<std::mutex> hold(m_Mutex);
    return m_strError;
}

}  // namespace glim::platform
