#pragma once
// What the fuzz entries that work on a whole document share: a scratch folder of the process's own
// (for a fuzzing run also the per-user files the program writes) and the document of a running
// editor, its new document made, and so the components document read, once for the process. A new
// editor for every input would read the components document again each time, which cost a run nine
// tenths of its time.

#include <cstdlib>

#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "support/fuzz_scratch.h"

namespace glim::test {

inline const FuzzScratch& FuzzEditorScratch() {
    static const FuzzScratch scratch;
#ifdef GLIM_FUZZER_BUILD
    static const bool folders = [] {
        setenv("GLIM_DATA_DIR", GLIM_PROGRAM_DATA_DIR, 0);
        setenv("XDG_CONFIG_HOME", (scratch.Folder() / "config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (scratch.Folder() / "cache").c_str(), 1);
        return true;
    }();
    (void)folders;
#endif
    return scratch;
}

inline CFunDoc& FuzzEditor() {
    static CFunDoc* const doc = [] {
        platform::ScriptedHost host;
        platform::HostGuard guard(host);
        auto* made = new CFunDoc;
        made->OnNewDocument();
        made->SetUpDocument();
        return made;
    }();
    return *doc;
}

}  // namespace glim::test
