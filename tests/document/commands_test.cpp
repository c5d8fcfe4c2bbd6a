#include "doc_fixture.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "document/doc_commands.h"
#include "formats/fun/doc_io.h"
#include "kinds/component/media_player.h"

namespace glim::test {
namespace {

using Commands = DocTest;

TEST_F(Commands, NewAsksBeforeDroppingChanges) {
    auto doc = NewDoc();
    AddFrame(*doc, 1);
    doc->SetModifiedFlag(true);

    // Cancel: nothing changes.
    m_host.QueueAnswer(platform::IDCANCEL);
    EXPECT_FALSE(FileNew(*doc));
    EXPECT_EQ(doc->GetKeyFrameCount(), 2);
    EXPECT_EQ(m_host.Messages().back().text, "Save changes to Untitled?");

    // Yes with a cancelled Save As prompt: nothing changes either.
    m_host.QueueAnswer(platform::IDYES);
    EXPECT_FALSE(FileNew(*doc));
    EXPECT_EQ(doc->GetKeyFrameCount(), 2);

    // Yes, saved under a name: the file holds the old document, then a new one.
    m_host.QueueAnswer(platform::IDYES);
    m_host.QueueFileAnswer(Path("kept.fun"));
    EXPECT_TRUE(FileNew(*doc));
    EXPECT_EQ(doc->GetKeyFrameCount(), 1);
    EXPECT_TRUE(doc->GetPathName().empty());
    auto check = NewDoc();
    ASSERT_TRUE(check->OpenFunFile(Path("kept.fun")));
    EXPECT_EQ(check->GetKeyFrameCount(), 2);

    // No: the changes go.
    AddFrame(*doc, 1);
    doc->SetModifiedFlag(true);
    m_host.QueueAnswer(platform::IDNO);
    EXPECT_TRUE(FileNew(*doc));
    EXPECT_EQ(doc->GetKeyFrameCount(), 1);
}

TEST_F(Commands, FirstDocumentFromTheCommandLine) {
    SaveTwoFrameDocument("start.fun");
    CFunDoc opened;
    EXPECT_TRUE(StartFirstDocument(opened, Path("start.fun")));
    EXPECT_EQ(opened.GetKeyFrameCount(), 2);
    EXPECT_FALSE(opened.m_bFirstDocument);
    EXPECT_NE(opened.GetSwfWriter(), nullptr);

    // A file that cannot be read still starts the program with a new document.
    CFunDoc fallback;
    EXPECT_TRUE(StartFirstDocument(fallback, Path("absent.fun")));
    EXPECT_EQ(fallback.GetKeyFrameCount(), 1);
    EXPECT_EQ(fallback.GetSceneCount(), 1);
}

// A document holding a media player bound to its library clip, saved under name; answers its exported movie.
std::string SavePlayerDocument(CFunDoc& doc, const std::string& name) {
    auto player = std::make_unique<CShapeMediaPlayer>("player");
    CShapeMediaPlayer* raw = player.get();
    CFunMovie& main = *doc.GetMainMovie();
    raw->m_nLevel = main.GetShapeParentCount();
    main.AddShapeParent(std::move(player));
    raw->SetConverted(doc, true);
    EXPECT_TRUE(raw->IsConverted());
    std::unique_ptr<ShapeByFrame> state = std::make_unique<CMediaPlayerByFrame>(raw);
    EXPECT_TRUE(main.GetKeyFrame(0)->AddShapeNoUndo(state, &doc));
    EXPECT_TRUE(doc.OnSave(name));
    const std::string swf = name + ".swf";
    EXPECT_TRUE(doc.ExportSwfMovie(swf, true, true));
    return ReadBytes(swf);
}

CShapeMediaPlayer* FirstPlayer(CFunDoc& doc) {
    CFunMovie& main = *doc.GetMainMovie();
    for (int i = 0; i < main.GetShapeParentCount(); ++i)
        if (auto* player = dynamic_cast<CShapeMediaPlayer*>(main.GetShapeParent(i))) return player;
    return nullptr;
}

// A converted component is bound to the components document's clip while it is read, so a first
// document that holds one (double-clicked, or named on the command line) opens like any other; and
// an opened document lists the components document's clips once, as a new one does, saves what
// was saved and exports its components as the document that was saved did.
TEST_F(Commands, ADocumentWithAComponentOpensAndExportsAsItWasSaved) {
    std::string saved;
    std::vector<std::string> newClips;
    // The linkage names of the document's clips in order, each marked unless it is a clip of the
    // components document.
    const auto clips = [](CFunDoc& doc) {
        std::vector<std::string> names;
        for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
            const MovieEntry& e = doc.GetMovieClip(i);
            const bool component = e.Movie() && e.m_bLibrary && e.Movie()->m_bComponentMovie;
            names.push_back((e.Movie() ? e.Movie()->m_LinkageName : "no movie") + (component ? "" : " (own)"));
        }
        return names;
    };
    {
        auto doc = NewDoc();
        newClips = clips(*doc);
        ASSERT_FALSE(newClips.empty());
        saved = SavePlayerDocument(*doc, Path("player.fun"));
        ASSERT_FALSE(saved.empty());
    }
    std::string savedText;
    ASSERT_EQ(LoadDocumentText(Path("player.fun"), savedText), DocLoadError::None);
    const auto exported = [&](CFunDoc& doc, const std::string& name) {
        EXPECT_EQ(clips(doc), newClips);
        std::string text;
        EXPECT_TRUE(DocumentText(doc, text));
        EXPECT_TRUE(text == savedText) << "the document saves another text";
        EXPECT_TRUE(doc.ExportSwfMovie(Path(name), true, true)) << ::testing::PrintToString(MessageTexts());
        return ReadBytes(Path(name));
    };

    m_host.ClearRecords();
    CFunDoc first;
    EXPECT_TRUE(StartFirstDocument(first, Path("player.fun")));
    EXPECT_EQ(first.GetPathName(), Path("player.fun")) << ::testing::PrintToString(MessageTexts());
    EXPECT_TRUE(MessageTexts().empty()) << ::testing::PrintToString(MessageTexts());
    CShapeMediaPlayer* player = FirstPlayer(first);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsConverted());
    EXPECT_EQ(player->GetNestedMovie(), first.FindComponentMovie(kMediaPlayerLinkage));
    EXPECT_TRUE(exported(first, "first.swf") == saved) << "the first document exports another movie";

    auto opened = NewDoc();
    ASSERT_TRUE(opened->OpenFunFile(Path("player.fun")));
    player = FirstPlayer(*opened);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetNestedMovie(), opened->FindComponentMovie(kMediaPlayerLinkage));
    EXPECT_TRUE(exported(*opened, "opened.swf") == saved) << "the opened document exports another movie";
}

// A first document's converted component is bound to a clip of the components document as it is
// read. Without that document the component cannot be bound, and the open fails with one message.
TEST_F(Commands, AFirstDocumentWithAComponentButNoComponentsDocumentFailsWithOneMessage) {
    {
        auto doc = NewDoc();
        ASSERT_FALSE(SavePlayerDocument(*doc, Path("player.fun")).empty());
    }
    fs::create_directories(m_dir / "no-components" / "Bin");
    DataFolderOverride folder(m_dir / "no-components");
    m_host.ClearRecords();
    CFunDoc first;
    EXPECT_FALSE(first.OpenFunFile(Path("player.fun")));
    const auto texts = MessageTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(kCantAttachComponent)), 1)
        << ::testing::PrintToString(texts);
    EXPECT_TRUE(first.GetPathName().empty());
}

// Without a readable components document a document that holds no component still opens, first
// or later: it has no components, none of the clips a damaged file held before it broke off, and
// the user is told why. A first document tries the file before the read and again after it.
TEST_F(Commands, ADocumentWithoutComponentsOpensWithoutAComponentsDocument) {
    SaveTwoFrameDocument("plain.fun");
    const std::string components = ReadBytes(platform::ProgramDataFolder() / "Bin" / "vq8.fun");
    const std::string cut = components.substr(0, components.size() / 2);
    const std::string damaged = "File is corrupted. End tag was not reached.";
    const std::string fallback = docmsg::kComponentsFallback;
    struct Case {
        const char* name;
        std::optional<std::string> components;  // none: no file
        bool first;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"missing, first document", std::nullopt, true, {fallback}},
        {"missing, later open", std::nullopt, false, {fallback}},
        {"damaged, first document", cut, true, {damaged, damaged, fallback}},
        {"damaged, later open", cut, false, {damaged, fallback}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CFunDoc> doc = c.first ? std::make_unique<CFunDoc>() : NewDoc();
        const fs::path data = m_dir / (std::string("data ") + c.name);
        fs::create_directories(data / "Bin");
        if (c.components) WriteBytes(data / "Bin" / "vq8.fun", *c.components);
        DataFolderOverride folder(data);
        m_host.ClearRecords();
        ASSERT_TRUE(doc->OpenFunFile(Path("plain.fun")));
        EXPECT_EQ(doc->GetKeyFrameCount(), 2);
        EXPECT_FALSE(doc->m_bComponentsLoaded);
        EXPECT_EQ(doc->GetMovieClipCount(), 0);
        EXPECT_EQ(doc->FindComponentMovie(kMediaPlayerLinkage), nullptr);
        EXPECT_EQ(MessageTexts(), c.messages);
    }
}

TEST_F(Commands, ConstantPoolLookupIsCaseSensitive) {
    auto doc = NewDoc();
    doc->m_ConstantPool = {"name", "x", "Name"};
    EXPECT_EQ(doc->FindConstantPoolString("Name"), 2);
    EXPECT_EQ(doc->FindConstantPoolString("x"), 1);
    doc->m_ConstantPool = {"name"};
    EXPECT_EQ(doc->FindConstantPoolString("Name"), -1);
}

}  // namespace
}  // namespace glim::test
