// What one document file may make, and an open, import or export that runs out of memory: each
// refuses with a message and leaves the document (and the program) as it was, or whole.

#include "document/doc_fixture.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "actions/action.h"
#include "base/files/gzfile.h"
#include "document/media_objects.h"
#include "document/movie_insert.h"
#include "document/swf_import/import_fixture.h"
#include "document/swf_import/swf_file_import.h"
#include "document/vector_import.h"
#include "editor/dialogs/sound_dialog.h"
#include "formats/fun/doc_io.h"
#include "formats/fun/fun_reader.h"
#include "formats/swf/bitmap.h"
#include "kinds/media/media_bitmap.h"
#include "kinds/symbol/symbol_shape.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "support/clip_shapes.h"
#include "support/hostile_drawings.h"

namespace {

// Allocations left before the next one fails; negative: none fails.
std::atomic<long> g_allocationsLeft{-1};
// The largest room asked for since it was last set to 0.
std::atomic<std::size_t> g_largestAllocation{0};

void* Allocate(std::size_t size) {
    if (g_allocationsLeft.load(std::memory_order_relaxed) >= 0 && g_allocationsLeft.fetch_sub(1) == 0)
        throw std::bad_alloc();
    for (std::size_t largest = g_largestAllocation.load(std::memory_order_relaxed);
         size > largest && !g_largestAllocation.compare_exchange_weak(largest, size);) {
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace {

// The next file opened whose name ends so fails with this error (0: none fails). The system's own
// lack of memory to open a file cannot be brought about otherwise.
std::mutex g_failOpenMutex;
std::string g_failOpenEnding;
int g_failOpenError = 0;

// Whether this open is the one to fail; errno is set when it is.
bool FailThisOpen(const char* name) {
    std::lock_guard<std::mutex> lock(g_failOpenMutex);
    const std::size_t n = std::strlen(name);
    if (g_failOpenError != 0 && n >= g_failOpenEnding.size() &&
        g_failOpenEnding.compare(0, std::string::npos, name + n - g_failOpenEnding.size()) == 0) {
        errno = g_failOpenError;
        g_failOpenError = 0;
        return true;
    }
    return false;
}

FILE* OpenOrFail(const char* name, const char* mode, const char* next) {
    using Open = FILE* (*)(const char*, const char*);
    if (FailThisOpen(name)) return nullptr;
    static const Open fopen = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "fopen"));
    static const Open fopen64 = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "fopen64"));
    return (std::strcmp(next, "fopen") == 0 ? fopen : fopen64)(name, mode);
}

}  // namespace

extern "C" FILE* fopen(const char* name, const char* mode) { return OpenOrFail(name, mode, "fopen"); }
extern "C" FILE* fopen64(const char* name, const char* mode) { return OpenOrFail(name, mode, "fopen64"); }

// The document reader opens its file with the system's own open.
namespace {
int OpenFdOrFail(const char* name, int flags, mode_t mode, const char* next) {
    using Open = int (*)(const char*, int, ...);
    if (FailThisOpen(name)) return -1;
    static const Open open = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "open"));
    static const Open open64 = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "open64"));
    return (std::strcmp(next, "open") == 0 ? open : open64)(name, flags, mode);
}
mode_t ModeOf(int flags, va_list args) { return (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0; }
}  // namespace

extern "C" int open(const char* name, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    return OpenFdOrFail(name, flags, mode, "open");
}
extern "C" int open64(const char* name, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    return OpenFdOrFail(name, flags, mode, "open64");
}

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// Allocations asking for null rather than an exception (the unpacker's, through zlib) left before
// every later one fails; negative: none fails. And how many were asked for, and failed, meanwhile.
namespace {
std::atomic<long> g_nothrowLeft{-1};
std::atomic<long> g_nothrowAsked{0};
std::atomic<long> g_nothrowFailed{0};
}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_nothrowAsked.fetch_add(1);
    if (g_nothrowLeft.load() >= 0 && g_nothrowLeft.fetch_sub(1) <= 0) {
        g_nothrowFailed.fetch_add(1);
        return nullptr;
    }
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

// Where two saved texts part, for a failure's message (whole texts are too long to show).
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    const std::size_t from = at < 80 ? 0 : at - 80;
    return "at " + std::to_string(at) + ": \"" + a.substr(from, 160) + "\" against \"" + b.substr(from, 160) + "\"";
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
        // Frame groups count as the key frames they stand among.
        {"groups.fun",
         [](CFunDoc& doc) {
             // Added as they are (appending renames every key frame each time).
             for (int i = 1; i < 16000; ++i) {
                 auto frame = std::make_unique<CKeyFrame>(doc.GetTweenUnitSetting());
                 frame->CreateInitialState();
                 doc.GetMainMovie()->AddKeyFrame(std::move(frame));
             }
             auto group = std::make_unique<CFrameGroup>();
             group->CreateInitialState();
             doc.GetMainMovie()->AddKeyFrame(std::move(group));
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
    // A file that unpacks past the most a document may unpack to (here in lines of a megabyte;
    // a line past its own bound is refused for that, before the rest is unpacked): one message,
    // naming the file and that bound.
    {
        platform::GzWriter out;
        std::string error;
        ASSERT_TRUE(out.Open(Path("huge.fun"), error, 1)) << error;
        std::string chunk(std::size_t(1) << 20, 'd');
        chunk.back() = '\n';
        for (int mb = 0; mb <= kMaxUnpackedMegabytes; ++mb) ASSERT_TRUE(out.Write(chunk));
        ASSERT_TRUE(out.Close(error)) << error;
        auto doc = NewDoc();
        FillOpenDocument(*doc);
        const std::string before = TextOf(*doc);
        m_host.ClearRecords();
        EXPECT_FALSE(doc->OpenFunFile(Path("huge.fun")));
        ASSERT_EQ(MessageTexts().size(), 1u);
        EXPECT_EQ(MessageTexts()[0],
                  "The file " + Path("huge.fun") + " is not opened: it unpacks to more than 512 MB.");
        EXPECT_EQ(TextOf(*doc), before);
    }
    // The most a movie may hold opens.
    auto most = NewDoc();
    for (int i = 1; i < 16000; ++i) most->AppendNewKeyFrame();
    ASSERT_TRUE(most->OnSave(Path("most.fun")));
    auto doc = NewDoc();
    EXPECT_TRUE(doc->OpenFunFile(Path("most.fun")));
    EXPECT_EQ(doc->GetKeyFrameCount(), 16000);
}

// Like the editor, drops what it showed of the old document first, then reads the new one (which
// allocates, and so may run out of memory).
class ReadingFrame : public DocumentFrame {
public:
    void OnDocumentLoaded(CFunDoc& doc, int /*frameCount*/) override {
        labels.clear();
        if (const CFunMovie* movie = doc.GetCurrentMovie())
            for (int i = 0; i < movie->GetShapeParentCount(); ++i)
                if (const CShapeParent* p = movie->GetShapeParent(i)) labels.push_back(p->GetName());
    }
    std::vector<std::string> labels;
};

// A compressed SWF of most of what the import makes: a shape placed, moved and placed again, a
// morph carried to its end, a clip of its own frames, shapes filled with a lossless and a JPEG
// picture, a sound, a label and a frame script over three frames. No button: converting one gives
// up the movie's earlier states, after which a failed import keeps what it made rather than
// putting the movie back.
std::string ImportedSwf() {
    using namespace swfimport_test;
    static const std::vector<uint32_t> pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x102030, 0x405060};
    const swf::PictureView picture{3, 2, pixels, {}};
    const auto filledWith = [](uint16_t id, uint16_t bitmap) {
        swf::ShapeDefinition shape = Square(id, 300, {0, 0, 0, 255});
        swf::Matrix scale;  // a picture's pixel over 20 twips
        scale.a = scale.d = swf::Fixed16::FromDouble(20);
        shape.fills = {swf::FillStyle::Bitmap(bitmap, scale)};
        return shape;
    };
    const Bytes bytes = Movie(
        [&](swf::SwfWriter& w) {
            swf::WriteBitsLossless(w, 6, picture);
            swf::WriteJpegBits(w, 7, picture, "photo", 90);
            swf::WriteDefineShape3(w, filledWith(8, 6));
            swf::WriteDefineShape3(w, filledWith(9, 7));
            swf::WriteDefineShape3(w, Square(1, 400, {200, 0, 0, 255}, 1, {{swf::Twips(20), {0, 0, 0, 255}}}));
            swf::WriteDefineMorphShape(w, SquareMorph(2, 200, 600, {0, 200, 0, 255}, {0, 0, 200, 255}));
            w.BeginSpriteTag();
            w.WriteU16(3);
            w.WriteU16(2);
            swf::WritePlaceObject2(w, PlaceAt(1, 1, 0, 0));
            w.WriteShowFrame();
            swf::WritePlaceObject2(w, MoveTo(1, 100, 0));
            w.WriteShowFrame();
            w.WriteEnd();
            w.EndSpriteTag();
            MediaDefineSound(w, 5, 2, MediaMp3Frames(2));
            swf::WritePlaceObject2(w, PlaceAt(1, 1, 200, 400));
            swf::WritePlaceObject2(w, PlaceAt(2, 2, 1000, 400));
            swf::WritePlaceObject2(w, PlaceAt(3, 3, 2000, 2000));
            swf::WritePlaceObject2(w, PlaceAt(8, 6, 3000, 400));
            swf::WritePlaceObject2(w, PlaceAt(9, 7, 3000, 2000));
            MediaStartSound(w, 5);
            w.WriteFrameLabel("start");
            DoAction(w, {0x07, 0x00});
            w.WriteShowFrame();
            swf::WritePlaceObject2(w, MoveTo(1, 600, 600));
            swf::WritePlaceObject2(w, RatioMove(2, 0x8000));
            w.WriteShowFrame();
            swf::WritePlaceObject2(w, RatioMove(2, 0xFFFF));
            swf::WritePlaceObject2(w, PlaceAt(1, 5, 4000, 400));
            w.WriteShowFrame();
        },
        true);
    return std::string(bytes.begin(), bytes.end());
}

// What memory running out may leave of a command.
enum class Leaves {
    AsItWas,        // the document as it was
    AsItWasOrDone,  // the document as it was, or as the whole command makes it (an open past the switch)
};

struct MemoryCase {
    const char* name;
    Leaves leaves;
    // The command on the document (its names made beforehand: the test's own allocations never fail).
    std::function<bool(CFunDoc& doc)> run;
    // Run on a new document rather than on one of two key frames and a square in each.
    bool onNewDocument = false;
    // Every allocation of the command is failed in turn, not a spread of them.
    bool everyStep = false;
};

// An allocation that fails at any step of an open, an import or an export ends the command with
// "not enough memory"; the document is as it was, or (an open past the switch to the read
// document) the opened one, whole, and another document of the editor is as it was. Each
// command's allocations are counted once, then failed in turn: spread over the command, and every
// one of its last few hundred (the switch to an opened document, the editor told, the background
// picture shown, the warnings and the panes come last and allocate little).
// Readers make room only for what the data that follow can fill: a header, a count or a rest of
// the text that asks for hundreds of megabytes is refused (or read) without such room ever being
// asked for.
TEST_F(OpenLimits, ReadersMakeNoRoomBeyondTheirData) {
    constexpr std::size_t kMost = std::size_t(16) << 20;
    auto doc = NewDoc();
    CFunMovie& movie = *doc->GetMainMovie();
    struct Picture {
        const char* name;
        std::string bytes;
    };
    for (const Picture& p :
         {Picture{"ask.tif", test::TiffAskingForMore()}, Picture{"ask.pcx", test::PcxAskingForMore()}}) {
        SCOPED_TRACE(p.name);
        WriteBytes(Path(p.name), p.bytes);
        m_host.ClearRecords();
        g_largestAllocation = 0;
        EXPECT_FALSE(ImportImage(*doc, movie, Path(p.name)));
        EXPECT_LT(g_largestAllocation.load(), kMost);
        ASSERT_EQ(MessageTexts().size(), 1u);
        EXPECT_EQ(MessageTexts()[0].rfind("File is damaged.", 0), 0u) << MessageTexts()[0];
        EXPECT_EQ(movie.GetCurrentKeyFrame()->GetShapeCount(), 0);
    }
    EXPECT_EQ(test::TiffAskingForMore().size(), 130u);
    EXPECT_EQ(test::PcxAskingForMore().size(), 898u);

    // Counts of a drawing's points that its data do not bear out.
    for (const auto& [name, bytes] :
         {std::pair<std::string, std::string>{"count.dxf", test::DxfFile(test::DxfCountedPolyline(30000000, {{0, 0}}))},
          {"spline.dxf", test::DxfSplineCountBomb(3000000)}}) {
        SCOPED_TRACE(name);
        WriteBytes(Path(name), bytes);
        m_host.ClearRecords();
        g_largestAllocation = 0;
        EXPECT_FALSE(ImportEmf(*doc, movie, Path(name)));
        EXPECT_LT(g_largestAllocation.load(), kMost);
        ASSERT_EQ(MessageTexts().size(), 1u);
        EXPECT_EQ(MessageTexts()[0].rfind("The file " + Path(name) + " is not imported: ", 0), 0u);
    }

    // A document whose movie's description is followed by 64 MB of line feeds: its message once the
    // rest is known to be sound, without the rest being taken in.
    {
        auto source = NewDoc();
        std::string text = TextOf(*source);
        const size_t at = text.find("$lnk$");
        ASSERT_NE(at, std::string::npos);
        platform::GzWriter out;
        std::string error;
        ASSERT_TRUE(out.Open(Path("feeds.fun"), error, 6)) << error;
        ASSERT_TRUE(out.Write(text.substr(0, at)));
        const std::string feeds(std::size_t(1) << 20, '\n');
        for (int mb = 0; mb < 64; ++mb) ASSERT_TRUE(out.Write(feeds));
        ASSERT_TRUE(out.Write(text.substr(at)));
        ASSERT_TRUE(out.Close(error)) << error;
        m_host.ClearRecords();
        g_largestAllocation = 0;
        EXPECT_FALSE(doc->OpenFunFile(Path("feeds.fun")));
        EXPECT_LT(g_largestAllocation.load(), kMost);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"expected $lnk$ in CFunMovie"});
    }
}

TEST_F(OpenLimits, MemoryRunningOutEndsTheCommandAndLeavesAWholeDocument) {
    {
        auto source = NewDoc();
        CFunMovie& main = *source->GetMainMovie();
        for (int i = 0; i < 40; ++i) AddSquareTo(*source, main, 0, static_cast<float>(i), 0, 10, MakeRgb(0, 0, 255));
        CShapeSprite* clip = AddClipTo(*source, main, "clip");
        AddSquareTo(*source, *clip->GetMovie(), 0, 0, 0, 5, MakeRgb(9, 9, 9));
        PlaceClip(*source, main, 0, clip, 50, 50);
        ASSERT_TRUE(source->OnSave(Path("opened.fun")));
        ASSERT_TRUE(WritePicture(Path("back.bmp"), 64, 48));
        source->m_Settings.m_strBackgroundImage = "back.bmp";
        ASSERT_TRUE(source->OnSave(Path("pictured.fun")));
    }
    ASSERT_TRUE(WritePicture(Path("picture.png"), 40, 30));
    const std::string sound = Wav("sound.wav");
    WriteBytes(Path("art.svg"),
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
               "<rect x=\"5\" y=\"5\" width=\"50\" height=\"20\" fill=\"red\"/>"
               "<g transform=\"translate(10,10)\"><path d=\"M0 0 C 10 0 20 10 20 20 L 0 20 z\"/>"
               "<circle cx=\"60\" cy=\"40\" r=\"15\" stroke=\"blue\"/></g>"
               "<text x=\"10\" y=\"90\">Art</text></svg>");
    WriteBytes(Path("movie.swf"), ImportedSwf());
    fs::create_directories(m_dir / "media");
    const std::string opened = Path("opened.fun"), pictured = Path("pictured.fun"), art = Path("art.svg"),
                      picture = Path("picture.png"), exported = Path("exported.swf"), swfMovie = Path("movie.swf"),
                      media = (m_dir / "media").string();
    // The SWF imports ask for the folder of their pictures and sounds each time.
    for (int i = 0; i < 2000; ++i) m_host.QueueFolderAnswer(media);
    const MemoryCase cases[] = {
        {"open", Leaves::AsItWasOrDone, [&](CFunDoc& doc) { return doc.OpenFunFile(opened); }},
        {"open with a background picture", Leaves::AsItWasOrDone,
         [&](CFunDoc& doc) { return doc.OpenFunFile(pictured); }},
        {"SVG import", Leaves::AsItWas, [&](CFunDoc& doc) { return ImportSvg(doc, *doc.GetCurrentMovie(), art); }},
        {"picture import", Leaves::AsItWas,
         [&](CFunDoc& doc) { return ImportImage(doc, *doc.GetCurrentMovie(), picture); }},
        {"sound import", Leaves::AsItWas,
         [&](CFunDoc& doc) { return editor::score::FindOrAddSoundFile(doc, sound) != nullptr; }},
        {"SWF export", Leaves::AsItWas, [&](CFunDoc& doc) { return doc.ExportSwfMovie(exported, false, true); }},
        {"SWF import into a new document", Leaves::AsItWas,
         [&](CFunDoc& doc) { return InsertFlashMovieAsShapes(doc, swfMovie, true, {}) == 1; }, true, true},
        {"SWF import into a movie", Leaves::AsItWas,
         [&](CFunDoc& doc) { return InsertFlashMovieAsShapes(doc, swfMovie, true, {}) == 1; }, false, true},
    };
    ReadingFrame frame;
    const auto fresh = [&](bool empty = false) {
        auto doc = NewDoc();
        if (!empty) FillOpenDocument(*doc);
        doc->SetFrame(&frame);
        return doc;
    };
    // Another document of the editor.
    auto other = fresh();
    const std::string otherBefore = TextOf(*other);
    for (const MemoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The allocations of the whole command, counted once, and what it makes of the document.
        std::string done, donePath;
        long all = 0;
        {
            // An earlier command's whole run left its pictures and sounds: the probe would name
            // its own files after them, and every step's import before them.
            fs::remove_all(media);
            fs::create_directories(media);
            auto probe = fresh(c.onNewDocument);
            g_allocationsLeft = std::numeric_limits<long>::max();
            const bool ran = c.run(*probe);
            all = std::numeric_limits<long>::max() - g_allocationsLeft.exchange(-1);
            ASSERT_TRUE(ran);
            done = TextOf(*probe);
            donePath = probe->GetPathName();
        }
        ASSERT_GT(all, 0);
        // The probe's pictures and sounds go: each step's import names its files as the probe did.
        fs::remove_all(media);
        fs::create_directories(media);
        auto doc = fresh(c.onNewDocument);
        std::string before = TextOf(*doc);
        const bool modifiedBefore = doc->IsModified();
        const std::string pathBefore = doc->GetPathName();
        int failed = 0;
        const long stride = c.everyStep ? 1 : std::max<long>(1, all / 150), tail = std::max<long>(0, all - 300);
        for (long at = 0; at < all; at = at < tail ? std::min(at + stride, tail) : at + 1) {
            SCOPED_TRACE(at);
            m_host.ClearRecords();
            g_allocationsLeft = at;
            bool ran = false;
            try {
                ran = c.run(*doc);
            } catch (const std::bad_alloc&) {
                ADD_FAILURE() << "the failure left the command";
            }
            const bool reached = g_allocationsLeft.exchange(-1) < 0;
            if (!reached) {
                EXPECT_TRUE(ran);
                break;  // past the command's last allocation
            }
            ++failed;
            const std::string after = TextOf(*doc);
            // A failure the command absorbed on its way (a name it could not make absolute) and
            // finished whole needs no word.
            const bool finished = ran && after == done;
            const std::vector<std::string> messages = MessageTexts();
            // The picture reader says it in its own words.
            const std::string pictureMemory = PictureResultMessage(8, "");
            if (!finished) {
                EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const std::string& m) {
                    return m == docmsg::kNotEnoughMemory || m == pictureMemory;
                })) << (messages.empty() ? std::string("no message") : messages.back());
            }
            EXPECT_EQ(doc->GetCurrentMovie(), doc->GetMainMovie());
            switch (c.leaves) {
                case Leaves::AsItWas:
                    if (finished) break;
                    EXPECT_FALSE(ran) << "it made something else: " << FirstDifference(after, done);
                    EXPECT_TRUE(after == before) << FirstDifference(after, before);
                    EXPECT_EQ(doc->IsModified(), modifiedBefore);
                    break;
                case Leaves::AsItWasOrDone:
                    if (ran) {
                        EXPECT_TRUE(after == done) << FirstDifference(after, done);
                        EXPECT_EQ(doc->GetPathName(), donePath);
                        EXPECT_FALSE(doc->IsModified());
                    } else {
                        EXPECT_TRUE(after == before) << FirstDifference(after, before);
                        EXPECT_EQ(doc->GetPathName(), pathBefore);
                        EXPECT_TRUE(doc->IsModified());
                    }
                    break;
            }
            EXPECT_TRUE(TextOf(*other) == otherBefore);
            if (HasFailure()) break;
            // A document the command changed is made again for the next step.
            if (after != before) {
                // And the pictures and sounds a whole SWF import wrote go, so that the next one
                // names its files as the first did.
                fs::remove_all(media);
                fs::create_directories(media);
                doc = fresh(c.onNewDocument);
                before = TextOf(*doc);
            }
        }
        EXPECT_GT(failed, 0);
    }
    // An open after all of them succeeds.
    m_host.ClearRecords();
    auto doc = fresh();
    EXPECT_TRUE(doc->OpenFunFile(opened));
    EXPECT_EQ(doc->GetMainMovie()->GetShapeParentCount(), 41);
    EXPECT_EQ(doc->GetPathName(), opened);
    EXPECT_TRUE(MessageTexts().empty());
}

// The program's first document reads the components document before the file and hands its clips
// to the read document. Memory that runs out anywhere in that open leaves a document that lists
// the clips once or not at all, as its components flag says: the open tried again lists them once
// and gives the document it gives when nothing runs out.
TEST_F(OpenLimits, AFirstDocumentThatRunsOutOfMemoryListsTheComponentsOnce) {
    {
        auto source = NewDoc();
        FillOpenDocument(*source);
        ASSERT_TRUE(source->OnSave(Path("first.fun")));
    }
    const std::string path = Path("first.fun");
    const auto clips = [](CFunDoc& doc) {
        std::vector<CFunMovie*> movies;
        for (int i = 0; i < doc.GetMovieClipCount(); ++i) movies.push_back(doc.GetMovieClip(i).Movie());
        return movies;
    };
    std::size_t components = 0;
    std::string done;
    long all = 0;
    {
        CFunDoc probe;
        g_allocationsLeft = std::numeric_limits<long>::max();
        const bool ran = probe.OpenFunFile(path);
        all = std::numeric_limits<long>::max() - g_allocationsLeft.exchange(-1);
        ASSERT_TRUE(ran);
        components = clips(probe).size();
        ASSERT_GT(components, 0u);
        done = TextOf(probe);
    }
    const long stride = std::max<long>(1, all / 200), tail = std::max<long>(0, all - 300);
    int failed = 0;
    for (long at = 0; at < all; at = at < tail ? std::min(at + stride, tail) : at + 1) {
        SCOPED_TRACE(at);
        m_host.ClearRecords();
        CFunDoc doc;
        g_allocationsLeft = at;
        bool ran = false;
        try {
            ran = doc.OpenFunFile(path);
        } catch (const std::bad_alloc&) {
            ADD_FAILURE() << "the failure left the command";
        }
        if (g_allocationsLeft.exchange(-1) >= 0) break;  // past the open's last allocation
        ++failed;
        const std::vector<CFunMovie*> listed = clips(doc);
        EXPECT_EQ(listed.size(), doc.m_bComponentsLoaded ? components : 0u);
        for (CFunMovie* m : listed) EXPECT_EQ(std::count(listed.begin(), listed.end(), m), 1);
        if (!ran) {
            EXPECT_TRUE(doc.OpenFunFile(path)) << ::testing::PrintToString(MessageTexts());
            EXPECT_EQ(clips(doc).size(), components);
        }
        EXPECT_TRUE(TextOf(doc) == done) << FirstDifference(TextOf(doc), done);
        if (HasFailure()) break;
    }
    EXPECT_GT(failed, 0);
}

// A file the SWF import opens (the movie, and the pictures and sounds it writes) that the system
// has no memory to open ends the import as any other lack of memory: the memory message, the
// movie as it was, none of the import's files left. A missing file or a folder the user may not
// write is still told as a file that cannot be opened.
// A document the system has no memory to open is told as a lack of memory, not as a file that
// cannot be opened; the open document stays as it was.
TEST_F(OpenLimits, ADocumentTheSystemHasNoMemoryToOpenEndsTheOpen) {
    {
        auto source = NewDoc();
        FillOpenDocument(*source);
        ASSERT_TRUE(source->OnSave(Path("memory.fun")));
    }
    for (const int error : {ENOMEM, EACCES}) {
        SCOPED_TRACE(std::strerror(error));
        auto doc = NewDoc();
        FillOpenDocument(*doc);
        const std::string before = TextOf(*doc);
        m_host.ClearRecords();
        {
            std::lock_guard<std::mutex> lock(g_failOpenMutex);
            g_failOpenEnding = "memory.fun";
            g_failOpenError = error;
        }
        EXPECT_FALSE(doc->OpenFunFile(Path("memory.fun")));
        {
            std::lock_guard<std::mutex> lock(g_failOpenMutex);
            EXPECT_EQ(g_failOpenError, 0) << "the file was not opened";
            g_failOpenError = 0;
        }
        const std::vector<std::string> messages = MessageTexts();
        const auto told = [&](const std::string& text) {
            return std::any_of(messages.begin(), messages.end(),
                               [&](const std::string& m) { return m.find(text) != std::string::npos; });
        };
        EXPECT_EQ(told(docmsg::kNotEnoughMemory), error == ENOMEM);
        EXPECT_EQ(told(DocLoadMessage(DocLoadError::CannotOpen)), error != ENOMEM);
        EXPECT_TRUE(TextOf(*doc) == before) << FirstDifference(TextOf(*doc), before);
    }
    // The same file opens once the system has the memory.
    auto doc = NewDoc();
    EXPECT_TRUE(doc->OpenFunFile(Path("memory.fun")));
}

// A document whose unpacking runs out of memory ends the open with the memory message and leaves
// the open document as it was: the unpacker cannot start (its state), or it runs out once it has
// started (its window, made once a text takes more than one piece to unpack).
TEST_F(OpenLimits, ADocumentWhoseUnpackingRunsOutOfMemoryEndsTheOpen) {
    std::string saved;
    {
        auto source = NewDoc();
        FillOpenDocument(*source);
        // Letters that barely pack, so that the file is large enough to be unpacked on a thread
        // ahead of its reading, as a large document is.
        std::string letters(std::size_t(1) << 20, 'a');
        std::uint32_t seed = 12345;
        for (char& c : letters) {
            seed = seed * 1103515245u + 12345u;
            c = static_cast<char>('a' + (seed >> 16) % 26);
        }
        source->m_Settings.m_strMetaDescription = letters;
        ASSERT_TRUE(source->OnSave(Path("packed.fun")));
        saved = TextOf(*source);
    }
    platform::GzReadStream packed;
    std::error_code ec;
    ASSERT_TRUE(packed.Open(Path("packed.fun"), ec));
    ASSERT_TRUE(packed.IsCompressed());
    ASSERT_GE(packed.FileSize(), 512u << 10);
    struct Case {
        const char* when;
        long allowed;  // the unpacker's allocations that succeed before every later one fails
    };
    const Case cases[] = {{"the unpacker cannot start", 0}, {"the unpacker runs out while unpacking", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        auto doc = NewDoc();
        FillOpenDocument(*doc);
        const std::string before = TextOf(*doc);
        m_host.ClearRecords();
        g_nothrowAsked = 0;
        g_nothrowFailed = 0;
        g_nothrowLeft = c.allowed;
        EXPECT_FALSE(doc->OpenFunFile(Path("packed.fun")));
        g_nothrowLeft = -1;
        EXPECT_GT(g_nothrowAsked.load(), c.allowed);
        EXPECT_GT(g_nothrowFailed.load(), 0);
        const std::vector<std::string> messages = MessageTexts();
        EXPECT_EQ(messages, std::vector<std::string>{docmsg::kNotEnoughMemory});
        EXPECT_TRUE(TextOf(*doc) == before) << FirstDifference(TextOf(*doc), before);
        EXPECT_TRUE(doc->IsModified());
    }
    auto doc = NewDoc();
    EXPECT_TRUE(doc->OpenFunFile(Path("packed.fun")));
    EXPECT_TRUE(TextOf(*doc) == saved) << FirstDifference(TextOf(*doc), saved);
}

TEST_F(OpenLimits, AnImportFileTheSystemHasNoMemoryToOpenEndsTheImport) {
    WriteBytes(Path("movie.swf"), ImportedSwf());
    const fs::path media = m_dir / "media";
    const std::string swfMovie = Path("movie.swf");
    struct Case {
        const char* file;        // how the name of the file that fails ends
        const char* cannotOpen;  // what the import says of it when the cause is not memory
    };
    const Case cases[] = {
        {"movie.swf", "ERROR: Can't open file"},
        {"_Img0.png", "cannot create "},
        {"_Img1.jpg", "cannot create "},
        {"_Aud0.mp3", "ERROR: Can't open file"},
    };
    ReadingFrame frame;
    for (const Case& c : cases) {
        for (const int error : {ENOMEM, ENOENT, EACCES}) {
            SCOPED_TRACE(std::string(c.file) + ": " + std::strerror(error));
            fs::remove_all(media);
            fs::create_directories(media);
            auto doc = NewDoc();
            FillOpenDocument(*doc);
            doc->SetFrame(&frame);
            const std::string before = TextOf(*doc);
            m_host.ClearRecords();
            m_host.QueueFolderAnswer(media.string());
            {
                std::lock_guard<std::mutex> lock(g_failOpenMutex);
                g_failOpenEnding = c.file;
                g_failOpenError = error;
            }
            InsertFlashMovieAsShapes(*doc, swfMovie, true, {});
            {
                std::lock_guard<std::mutex> lock(g_failOpenMutex);
                EXPECT_EQ(g_failOpenError, 0) << "the file was not opened";
                g_failOpenError = 0;
            }
            const std::vector<std::string> messages = MessageTexts();
            const auto told = [&](const std::string& text) {
                return std::any_of(messages.begin(), messages.end(),
                                   [&](const std::string& m) { return m.find(text) != std::string::npos; });
            };
            if (error == ENOMEM) {
                EXPECT_TRUE(told(docmsg::kNotEnoughMemory));
                EXPECT_FALSE(told(c.cannotOpen));
                EXPECT_TRUE(TextOf(*doc) == before) << FirstDifference(TextOf(*doc), before);
                EXPECT_TRUE(platform::FolderEntryNames(media).empty());
            } else {
                EXPECT_TRUE(told(c.cannotOpen)) << (messages.empty() ? std::string("no message") : messages.back());
                EXPECT_FALSE(told(docmsg::kNotEnoughMemory));
                // A movie that cannot be opened imports nothing.
                if (c.file == std::string("movie.swf")) {
                    EXPECT_TRUE(TextOf(*doc) == before);
                }
            }
        }
    }
}

// A button symbol whose action list cannot grow leaves the action with the reader that made it,
// which frees it once (the list used to free it too).
TEST_F(OpenLimits, AnActionASymbolCannotTakeStaysWithItsCaller) {
    CShapeSymbol symbol("button");
    std::unique_ptr<Action> action = MakeAction(ActionClass::PlayMovie);
    ASSERT_NE(action, nullptr);
    g_allocationsLeft = 0;
    EXPECT_THROW(symbol.AddAction(action.get()), std::bad_alloc);
    g_allocationsLeft = -1;
    EXPECT_EQ(symbol.GetActionCount(), 0);
    symbol.AddAction(action.release());
    EXPECT_EQ(symbol.GetActionCount(), 1);
}

}  // namespace
}  // namespace glim::test
