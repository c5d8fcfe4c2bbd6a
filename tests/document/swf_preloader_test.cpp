#include "doc_fixture.h"
#include "swf_parse.h"

#include "base/files/path_info.h"
#include "document/swf_preloader.h"
#include "effects/preloader/preloaders.h"

namespace glim::test {
namespace {

class SwfPreloader : public DocTest {};

TEST(SwfPreloaderNames, OnlyDocumentsServeAsMoviePreloaders) {
    struct Case {
        const char* path;
        bool document;
    };
    const Case cases[] = {{"/a/intro.fun", true}, {"/a/INTRO.Fun", true}, {"/a/intro.swf", false},
                          {"/a/fun", false},      {"fun", false},         {"/a/intro.fun.bak", false}};
    for (const Case& c : cases) EXPECT_EQ(IsFunDocumentName(c.path), c.document) << c.path;
}

// A movie preloader that names no document stops the export with its own message, and no file
// is written; one whose document is missing is reported and left out, and one whose document
// does not read stops the export.
TEST_F(SwfPreloader, MoviePreloaderMustNameADocument) {
    auto doc = NewDoc();
    doc->m_strDocFolder = m_dir.string() + "/";
    auto preloader = MakePreloader(PreloaderKind::FunFile);
    preloader->m_FileName = "intro.swf";
    doc->SetPreloader(std::move(preloader));
    const std::string path = Path("preloaded.swf");
    m_host.ClearRecords();
    EXPECT_FALSE(doc->ExportSwfMovie(path, true, true));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{docmsg::kPreloaderNotFun}));

    // A document that is not there is reported and left out: the movie goes without it.
    auto* movie = dynamic_cast<CPreloaderEffect*>(doc->GetPreloader());
    movie->m_FileName = "intro.fun";
    m_host.ClearRecords();
    EXPECT_TRUE(doc->ExportSwfMovie(path, true, true));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Can't find preloader movie file - " + Path("intro.fun")}));
    EXPECT_EQ(movie->m_FileName, "");

    // A file that does not read as a document stops the export, and no file is written.
    WriteBytes(Path("intro.fun"), "");
    movie->m_FileName = "intro.fun";
    m_host.ClearRecords();
    const std::string unread = Path("unread.swf");
    EXPECT_FALSE(doc->ExportSwfMovie(unread, true, true));
    EXPECT_FALSE(fs::exists(unread));
    const std::vector<std::string> texts = MessageTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 2, texts.end()),
              (std::vector<std::string>{docmsg::kPreloaderNotFun, docmsg::kSwfNotCreated}));
    EXPECT_EQ(movie->m_FileName, "intro.fun");
}

// A document whose movie preloader names a document that is not there: opening it reports the
// missing file and asks for another; a document chosen in the document's folder is kept by its
// name there, anything but a document is refused, and a cancel leaves the preloader without one.
TEST_F(SwfPreloader, OpeningAsksForAMissingPreloaderMovie) {
    {
        auto doc = NewDoc();
        auto preloader = MakePreloader(PreloaderKind::FunFile);
        preloader->m_FileName = "missing.fun";
        doc->SetPreloader(std::move(preloader));
        ASSERT_TRUE(doc->OnSave(Path("main.fun")));
    }
    WriteBytes(Path("intro.fun"), "");
    const std::string missing = "Can't find preloader movie file - " + Path("missing.fun");
    struct Case {
        std::optional<std::string> answer;
        std::string name;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {Path("intro.fun"), "intro.fun", {missing}},
        {Path("intro.txt"), "", {missing, "Preloader file is not a .fun file."}},
        {std::nullopt, "", {missing}},
    };
    for (const Case& c : cases) {
        m_host.ClearRecords();
        m_host.QueueFileAnswer(c.answer);
        auto doc = NewDoc();
        ASSERT_TRUE(doc->OpenFunFile(Path("main.fun")));
        auto* preloader = dynamic_cast<CPreloaderEffect*>(doc->GetPreloader());
        ASSERT_NE(preloader, nullptr);
        EXPECT_EQ(preloader->m_FileName, c.name);
        EXPECT_EQ(MessageTexts(), c.messages);
        ASSERT_EQ(m_host.FilePrompts().size(), 1u);
        EXPECT_EQ(m_host.FilePrompts()[0].prompt.defaultExt, "fun");
    }
}

// The preloader an old document's header describes becomes the document's preloader when it is
// opened: a text message with every setting, or another movie, which the user is asked for when
// it is not there; a switched-off or unknown one leaves the document without a preloader.
TEST_F(SwfPreloader, AnOldDocumentsHeaderPreloaderSurvivesOpening) {
    const char* root = std::getenv("GLIM_TEST_DATA");
    std::string base = ReadBytes(std::string(root ? root : GLIM_SOURCE_DIR "/tests/data") + "/docfile/frames_v38.fun");
    const size_t from = base.find("$ldp$\n"), to = base.find("$fnm$\n");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    // The legacy block of a version 38 header, from the percent to the progress bar.
    auto block = [](int percent, int style, const std::string& file, bool bar) {
        std::string b = "$ldp$\n" + std::to_string(percent) + "\n$sty$\n" + std::to_string(style) + "\n$pf$\n" + file +
                        "\n$lds$\nPlease wait\n$ldc$\n255\n$ldz$\n12\n$lcs$\n2\n$ltf$\nSerif\n" +
                        "$ltw$\n700\n$lti$\n1\n$pb$\n" + (bar ? "1" : "0") + "\n";
        if (bar) b += "$pbc$\n65280\n$pbt$\n20\n$pbw$\n100\n$pbh$\n8\n$pbx$\n5\n$pby$\n-6\n";
        return b;
    };
    WriteBytes(Path("intro.fun"), "");
    fs::create_directories(m_dir / "movies");
    WriteBytes(Path("movies/other.fun"), "");
    const std::string gone = "Can't find preloader movie file - " + Path("gone.fun");
    struct Case {
        const char* name;
        std::string block;
        std::optional<std::string> answer;  // the file prompt's answer, when it is asked
        bool asked;
        std::optional<PreloaderKind> kind;
        std::string file;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"text", block(50, 0, "", true), std::nullopt, false, PreloaderKind::Text, "", {}},
        {"movie there", block(40, 1, "intro.fun", true), std::nullopt, false, PreloaderKind::FunFile, "intro.fun", {}},
        {"movie chosen",
         block(40, 1, "gone.fun", true),
         Path("movies/other.fun"),
         true,
         PreloaderKind::FunFile,
         app::HostToStoredPath("movies/other.fun"),
         {gone}},
        {"not a movie",
         block(40, 1, "gone.fun", false),
         Path("movies/other.txt"),
         true,
         std::nullopt,
         "",
         {gone, "Preloader file is not a .fun file."}},
        {"cancelled", block(40, 1, "gone.fun", false), std::nullopt, true, std::nullopt, "", {gone}},
        {"switched off", block(0, 0, "", false), std::nullopt, false, std::nullopt, "", {}},
        {"unknown style", block(50, 2, "intro.fun", false), std::nullopt, false, std::nullopt, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = base;
        WriteBytes(Path("old.fun"), text.replace(from, to - from, c.block));
        auto doc = NewDoc();
        // The old document's preloader, or none, takes the place of the one open before.
        doc->SetPreloader(MakePreloader(PreloaderKind::GradientBar));
        m_host.ClearRecords();
        if (c.asked) m_host.QueueFileAnswer(c.answer);
        ASSERT_TRUE(doc->OpenFunFile(Path("old.fun")));
        EXPECT_EQ(MessageTexts(), c.messages);
        ASSERT_EQ(m_host.FilePrompts().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(m_host.FilePrompts()[0].prompt.filter, "*.fun|*.fun||");
            EXPECT_EQ(m_host.FilePrompts()[0].prompt.defaultExt, "fun");
        }
        auto* preloader = dynamic_cast<CPreloaderEffect*>(doc->GetPreloader());
        EXPECT_EQ(doc->m_bHasPreloader, c.kind ? 1 : 0);
        if (!c.kind) {
            EXPECT_EQ(preloader, nullptr);
            continue;
        }
        ASSERT_NE(preloader, nullptr);
        EXPECT_EQ(preloader->Which(), *c.kind);
        EXPECT_EQ(preloader->m_FileName, c.file);
        EXPECT_EQ(preloader->m_PreloadPercent, c.kind == PreloaderKind::Text ? 50 : 40);
        EXPECT_EQ(preloader->m_HasProgressBar, 1);
        EXPECT_EQ(preloader->m_BarColor, 65280);
        EXPECT_EQ(preloader->m_BarTransparency, 20);
        EXPECT_EQ(preloader->m_BarWidth, 100);
        EXPECT_EQ(preloader->m_BarHeight, 8);
        EXPECT_EQ(preloader->m_OffsetX, 5);
        EXPECT_EQ(preloader->m_OffsetY, -6);
        if (c.kind == PreloaderKind::Text) {
            EXPECT_EQ(preloader->m_Message, "Please wait");
            EXPECT_EQ(preloader->m_TextColor, 255);
            EXPECT_EQ(preloader->m_FontSize, 12);
            EXPECT_EQ(preloader->m_FontName, "Serif");
            EXPECT_EQ(preloader->m_FontWeight, 700);
            EXPECT_EQ(preloader->m_Italic, 1);
            EXPECT_EQ(preloader->m_Charset, 2);
        }
    }
}

// A one-frame movie behind preloader frames gets two more, the first stopping it; without
// preloader frames written (a movie preloader naming no document) it gets none.
TEST_F(SwfPreloader, StopFramesOnlyBehindPreloaderFrames) {
    const std::pair<PreloaderKind, int> cases[] = {{PreloaderKind::FunFile, 1}, {PreloaderKind::Text, 1 + 2 + 2}};
    for (const auto& [kind, frames] : cases) {
        auto doc = NewDoc();
        doc->SetPreloader(MakePreloader(kind));
        const std::string path = Path("one.swf");
        ASSERT_TRUE(doc->ExportSwfMovie(path, true, true));
        EXPECT_EQ(ParseSwf(ReadBytes(path)).frameCount, frames);
    }
}

}  // namespace
}  // namespace glim::test
