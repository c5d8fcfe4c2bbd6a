#include "doc_fixture.h"
#include "swf_parse.h"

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
