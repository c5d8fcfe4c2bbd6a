#pragma once
// A shared library the program loads when a feature first needs it rather than at its start: a
// run that never reads such a picture never maps the library and the libraries it brings, each of
// which costs every start of the program its mapping, its relocations and its fresh pages. The
// caller keeps the library's own header for its types and declarations and calls the functions
// through pointers it looks up here, once.
//
//   static SharedLibrary library("libtiff.so.6");
//   auto* close = library.Function<decltype(TIFFClose)>("TIFFClose");
//   if (!close) return Fail(library.Error());

#include <mutex>
#include <string>

namespace glim::platform {

class SharedLibrary {
public:
    // `soname`: the library's file name as the system's loader finds it ("libtiff.so.6").
    explicit SharedLibrary(std::string soname) : m_strName(std::move(soname)) {}
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The library's symbol `name`, the library loaded on the first call; null when the library
    // cannot be loaded or holds no such symbol (Error says which).
    void* Symbol(const char* name);
    template <class F>
    F* Function(const char* name) {
        return reinterpret_cast<F*>(Symbol(name));
    }
    // What the last failed Symbol met, in words; empty when nothing failed.
    std::string Error() const;
    const std::string& Name() const { return m_strName; }

private:
    const std::string m_strName;
    mutable std::mutex m_Mutex;
    void* m_pHandle = nullptr;
    bool m_bTried = false;
    std::string m_strError;
};

}  // namespace glim::platform
