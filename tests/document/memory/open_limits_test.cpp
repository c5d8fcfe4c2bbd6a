// What one document file may make, and an open that runs out of memory: either refuses the file
// with a message and leaves the document (and the program) as it was.

#include "document/doc_fixture.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <limits>
#include <new>
#include <string>

#include "formats/fun/fun_reader.h"
#include "model/movie/scene.h"
#include "support/clip_shapes.h"

namespace {

// Allocations left before the next one fails; negative: none fails.
std::atomic<long> g_allocationsLeft{-1};

void* Allocate(std::size_t size) {
    if (g_allocationsLeft.load(std::memory_order_relaxed) >= 0 && g_allocationsLeft.fetch_sub(1) == 0)
        throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept { return operator new(size, nothrow); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace glim::test {
namespace {

using OpenLimits = DocTest;

// A document of two key frames, a square in each, that the tests open over.
void FillOpenDocument(CFunDoc& doc) {
    doc.AppendNewKeyFrame();
    AddSquareTo(doc, *doc.GetMainMovie(), 0, 10, 10, 20, MakeRgb(255, 0, 0));
    AddSquareTo(doc, *doc.GetMainMovie(), 1, 40, 10, 20, MakeRgb(0, 255, 0));
    doc.GetScene(0)->SetFrameCount(2);
    doc.SetModifiedFlag(true);
}

// The open document as its saved text: what a failed open must leave unchanged.
std::string TextOf(CFunDoc& doc) {
    std::string text;
    EXPECT_TRUE(DocumentText(doc, text));
    return text;
}

// A file past each bound is refused with a message naming the file and the bound.
TEST_F(OpenLimits, AFilePastABoundIsRefusedByName) {
    struct Case {
        const char* name;
        std::function<void(CFunDoc&)> make;
        const char* holds;
    };
    const Case cases[] = {
        {"frames.fun",
         [](CFunDoc& doc) {
             for (int i = 1; i <= 16000; ++i) doc.AppendNewKeyFrame();
         },
         "a movie of more than 16,000 key frames"},
        {"line.fun",
         [](CFunDoc& doc) { doc.m_Settings.m_strMetaDescription.assign(FunReader::kMaxTextBytes + 1, 'd'); },
         "a line of more than 64 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            auto big = NewDoc();
            c.make(*big);
            ASSERT_TRUE(big->OnSave(Path(c.name)));
        }
        auto doc = NewDoc();
        FillOpenDocument(*doc);
        const std::string before = TextOf(*doc);
        m_host.ClearRecords();
        EXPECT_FALSE(doc->OpenFunFile(Path(c.name)));
        ASSERT_EQ(MessageTexts().size(), 1u);
        EXPECT_EQ(MessageTexts()[0], "The file " + Path(c.name) + " is not opened: it holds " + c.holds + ".");
        EXPECT_EQ(TextOf(*doc), before);
        EXPECT_TRUE(doc->IsModified());
    }
    // The most a movie may hold opens.
    auto most = NewDoc();
    for (int i = 1; i < 16000; ++i) most->AppendNewKeyFrame();
    ASSERT_TRUE(most->OnSave(Path("most.fun")));
    auto doc = NewDoc();
    EXPECT_TRUE(doc->OpenFunFile(Path("most.fun")));
    EXPECT_EQ(doc->GetKeyFrameCount(), 16000);
}

// An allocation that fails anywhere in an open, in the reading of the file or in the set-up of
// the read document, ends the open with "not enough memory"; the document and another document
// of the editor are as they were, and a later open of the same file succeeds.
TEST_F(OpenLimits, MemoryRunningOutEndsTheOpenAndLeavesTheDocument) {
    {
        auto source = NewDoc();
        CFunMovie& main = *source->GetMainMovie();
        for (int i = 0; i < 40; ++i) AddSquareTo(*source, main, 0, static_cast<float>(i), 0, 10, MakeRgb(0, 0, 255));
        CShapeSprite* clip = AddClipTo(*source, main, "clip");
        AddSquareTo(*source, *clip->GetMovie(), 0, 0, 0, 5, MakeRgb(9, 9, 9));
        PlaceClip(*source, main, 0, clip, 50, 50);
        ASSERT_TRUE(source->OnSave(Path("opened.fun")));
    }
    auto doc = NewDoc();
    FillOpenDocument(*doc);
    const std::string before = TextOf(*doc);
    const std::string pathBefore = doc->GetPathName();
    // The allocations of a whole open, counted once.
    g_allocationsLeft = std::numeric_limits<long>::max();
    {
        auto probe = NewDoc();
        ASSERT_TRUE(probe->OpenFunFile(Path("opened.fun")));
    }
    const long all = std::numeric_limits<long>::max() - g_allocationsLeft.exchange(-1);
    // Another document of the editor.
    auto other = NewDoc();
    FillOpenDocument(*other);
    const std::string otherBefore = TextOf(*other);
    ASSERT_GT(all, 100);
    int failed = 0;
    const std::string opened = Path("opened.fun");
    // Failures spread over the whole open: most of its allocations are the set-up's (the
    // components, the media, the buttons of older files).
    for (long at = 0; at < all; at += std::max<long>(1, all / 400)) {
        SCOPED_TRACE(at);
        m_host.ClearRecords();
        g_allocationsLeft = at;
        const bool done = doc->OpenFunFile(opened);
        g_allocationsLeft = -1;
        if (done) break;  // past the open's last allocation
        ++failed;
        ASSERT_FALSE(MessageTexts().empty());
        EXPECT_EQ(MessageTexts().back(), docmsg::kNotEnoughMemory);
        EXPECT_EQ(TextOf(*doc), before);
        EXPECT_EQ(doc->GetPathName(), pathBefore);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(doc->GetCurrentMovie(), doc->GetMainMovie());
        EXPECT_EQ(TextOf(*other), otherBefore);
        if (HasFailure()) break;
    }
    EXPECT_GT(failed, 100);
    m_host.ClearRecords();
    EXPECT_TRUE(doc->OpenFunFile(opened));
    EXPECT_EQ(doc->GetMainMovie()->GetShapeParentCount(), 41);
    EXPECT_EQ(doc->GetPathName(), opened);
}

}  // namespace
}  // namespace glim::test
