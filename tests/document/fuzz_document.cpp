// The .fun document reader under fuzzing: each input is opened as a document the way File/Open
// opens one (plain or gzip-compressed text, header, scenes, movies, shapes), and a document that
// opens is saved and exported again. LLVMFuzzerTestOneInput is the libFuzzer entry (built with
// -DGLIM_FUZZER_BUILD, see scripts/fuzz); in the test program a smoke run feeds it the sample
// documents of the test data and damaged copies of them.

#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "support/fuzz_editor.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace glim::fuzz {

using test::FuzzEditor;
using test::FuzzEditorScratch;

// What became of one input.
struct FuzzOutcome {
    bool opened = false, saved = false, exported = false;
};

// Opens the input; a document that opens is saved and exported as File/Save and File/Export
// Movie do it. Each walks the tree of movies the open read: a tree of clips that share their
// movies must not cost time that doubles with each level, nor may any depth the reader takes
// overflow the stack.
FuzzOutcome OpenSaveAndExport(const uint8_t* data, size_t size) {
    const std::string path = FuzzEditorScratch().Write("input.fun", data, size);
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc& doc = FuzzEditor();
    FuzzOutcome outcome;
    outcome.opened = doc.OpenFunFile(path);
    if (!outcome.opened) return outcome;
    outcome.saved = doc.OnSave((FuzzEditorScratch().Folder() / "saved.fun").string());
    outcome.exported = doc.ExportSwfMovie((FuzzEditorScratch().Folder() / "saved.swf").string(), true, true);
    return outcome;
}

int FuzzDocument(const uint8_t* data, size_t size) {
    OpenSaveAndExport(data, size);
    return 0;
}

}  // namespace glim::fuzz

#ifdef GLIM_FUZZER_BUILD

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return glim::fuzz::FuzzDocument(data, size); }

#else

#include "support/fuzz_smoke.h"

#include <gtest/gtest.h>

namespace glim::fuzz {
namespace {

// The sample documents that open are saved and exported through the entry; damaged copies of
// them crash nothing.
TEST(DocumentFuzz, SmokeRunFindsNoCrash) {
    int documents = 0, opened = 0;
    for (const char* folder : {"docfile", "shape"})
        for (const std::string& seed : test::FuzzSeeds(folder)) {
            const FuzzOutcome outcome = OpenSaveAndExport(reinterpret_cast<const uint8_t*>(seed.data()), seed.size());
            if (outcome.opened) {
                ++opened;
                EXPECT_TRUE(outcome.saved) << folder << " sample " << documents;
                EXPECT_TRUE(outcome.exported) << folder << " sample " << documents;
            }
            test::FeedDamaged(FuzzDocument, seed);
            ++documents;
        }
    EXPECT_GT(opened, 0);
}

}  // namespace
}  // namespace glim::fuzz

#endif
