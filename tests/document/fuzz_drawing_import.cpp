// The whole import of a DXF or an EPS drawing into a document under fuzzing: each input is written
// to a file and imported into the current key frame of an editor's document the way File/Import
// Vector Graphic imports it (the EPS one through Ghostscript). An import that brings nothing leaves
// the document as it was; one that brings shapes leaves them in the model's range, in one undo
// step. Built with -DGLIM_FUZZER_BUILD and -DGLIM_FUZZ_KIND=<Dxf or Eps> (scripts/fuzz) the entry
// is the libFuzzer entry, which writes its seeds (the hostile drawings of support/hostile_drawings.h)
// to the folder GLIM_FUZZ_WRITE_SEEDS names, when it is set, instead of fuzzing; in the test program
// a smoke run feeds it the same drawings, the samples of the test data and damaged copies of them.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/host/scripted_host.h"
#include "document/vector_import.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/fuzz_editor.h"
#include "support/hostile_drawings.h"

namespace glim::fuzz {

enum class DrawingKind { Dxf, Eps };

// The drawings the readers must hold against, as seeds.
std::vector<std::string> HostileDrawings(DrawingKind kind) {
    if (kind == DrawingKind::Eps) return {test::EpsArrayBomb(), test::EpsEndless(), test::EpsForgedPainting()};
    return {test::DxfVertexCountBomb(),           test::DxfSplineCountBomb(3000000),    test::DxfFarArc("1e300"),
            test::DxfFarEllipse("1e300"),         test::DxfFarHatchArc("1e300", false), test::DxfSelfInsertingBlock(10),
            test::DxfEmptyBlockArray(4096, 4096), test::DxfBlockCopies(1000, 4096),     test::DxfEmptyBlockArray(1, 1)};
}

// Imports the bytes as a drawing of the kind; the number of shapes it added.
int ImportDrawingChecked(DrawingKind kind, const uint8_t* data, size_t size) {
    const std::string path =
        test::FuzzEditorScratch().Write(kind == DrawingKind::Eps ? "input.eps" : "input.dxf", data, size);
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    // A drawing that never ends is cancelled from the progress window after about two seconds.
    host.CancelProgressAfter(40);
    CFunDoc& doc = test::FuzzEditor();
    CFunMovie& movie = *doc.GetCurrentMovie();
    CKeyFrame& kf = *movie.GetCurrentKeyFrame();
    const int before = kf.GetShapeCount();
    const bool modified = doc.IsModified();
    const FrameState* state = kf.GetCurrentState();
    const bool imported = ImportEmf(doc, movie, path);
    const int shapes = kf.GetShapeCount() - before;
    // Nothing brought leaves the document as it was; shapes brought come in one undo step.
    if (!imported && (shapes != 0 || doc.IsModified() != modified || kf.GetCurrentState() != state)) std::abort();
    if (imported && (shapes <= 0 || !doc.IsModified() || kf.GetCurrentState() == state)) std::abort();
    for (int i = before; i < kf.GetShapeCount(); ++i) {
        const RectI b = kf.GetShape(i)->Bounds();
        const auto inRange = [](int v) { return std::abs(v) <= 2 * static_cast<int>(kMaxCoordinate) + 1000; };
        if (!inRange(b.left) || !inRange(b.top) || !inRange(b.right) || !inRange(b.bottom)) std::abort();
    }
    // The document goes back to what it was for the next input.
    if (imported) {
        kf.Undo(1, doc);
        kf.DiscardStatesAfterCurrent();
        doc.SetModifiedFlag(modified);
    }
    if (kf.GetShapeCount() != before) std::abort();
    return shapes;
}

}  // namespace glim::fuzz

#ifdef GLIM_FUZZER_BUILD

#include <filesystem>
#include <fstream>

namespace {
constexpr glim::fuzz::DrawingKind kKind = glim::fuzz::DrawingKind::GLIM_FUZZ_KIND;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* seeds = std::getenv("GLIM_FUZZ_WRITE_SEEDS");
    if (!seeds) return 0;
    std::filesystem::create_directories(seeds);
    int n = 0;
    for (const std::string& seed : glim::fuzz::HostileDrawings(kKind))
        std::ofstream(std::filesystem::path(seeds) / ("hostile" + std::to_string(n++)), std::ios::binary) << seed;
    std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    glim::fuzz::ImportDrawingChecked(kKind, data, size);
    return 0;
}

#else

#include <gtest/gtest.h>

#include "support/fuzz_smoke.h"

namespace glim::fuzz {
namespace {

int FuzzDxfImport(const uint8_t* data, size_t size) {
    ImportDrawingChecked(DrawingKind::Dxf, data, size);
    return 0;
}

int FuzzEpsImport(const uint8_t* data, size_t size) {
    ImportDrawingChecked(DrawingKind::Eps, data, size);
    return 0;
}

TEST(DrawingImportFuzz, SmokeRunFindsNoCrash) {
    for (const std::string& seed : HostileDrawings(DrawingKind::Dxf)) test::FeedDamaged(FuzzDxfImport, seed, 24);
    for (const std::string& seed : test::FuzzSeeds("formats/dxf")) {
        EXPECT_GT(ImportDrawingChecked(DrawingKind::Dxf, reinterpret_cast<const uint8_t*>(seed.data()), seed.size()),
                  0);
        test::FeedDamaged(FuzzDxfImport, seed, 24);
    }
    // Each EPS input is a run of Ghostscript: fewer copies.
    for (const std::string& seed : HostileDrawings(DrawingKind::Eps)) test::Feed(FuzzEpsImport, seed);
    for (const std::string& seed : test::FuzzSeeds("formats/eps")) test::FeedDamaged(FuzzEpsImport, seed, 4);
}

}  // namespace
}  // namespace glim::fuzz

#endif
