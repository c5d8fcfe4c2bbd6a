#include "doc_fixture.h"

#include "effects/preloader/preloaders.h"
#include "formats/fun/current_movie_lists.h"
#include "formats/fun/doc_io.h"
#include "model/movie/scene.h"
#include "support/clip_shapes.h"

namespace glim::test {
namespace {

using SaveOpen = DocTest;

void FillDocument(CFunDoc& doc) {
    doc.m_Settings.m_nMovieWidth = 640;
    doc.m_Settings.m_nMovieHeight = 480;
    doc.m_Settings.m_nFrameRate = 24;
    doc.m_Settings.m_clrBackground = 0x00336699;
    doc.m_Settings.m_strMetaTitle = "Title \xE2\x82\xAC";
    doc.m_Settings.m_strFlashVars = "a=1&b=2";
    doc.m_Settings.m_nFlashVersion = 7;
    doc.GetKeyFrame(0)->m_nTweens = 5;
    doc.AppendNewKeyFrame()->m_nTweens = 6;
    doc.AppendNewKeyFrame()->m_nTweens = -1;
    doc.GetScene(0)->SetFrameCount(3);
    doc.SetModifiedFlag(true);
}

std::string Unpacked(const std::string& path) {
    std::string text;
    EXPECT_EQ(LoadDocumentText(path, text), DocLoadError::None);
    return text;
}

TEST_F(SaveOpen, RoundTripThroughFilesReSavesByteForByte) {
    for (bool compressed : {true, false}) {
        SCOPED_TRACE(compressed ? "gzip" : "plain");
        auto doc = NewDoc();
        doc->m_bSaveCompressed = compressed;
        FillDocument(*doc);
        const std::string first = Path(compressed ? "first.fun" : "first-plain.fun");
        ASSERT_TRUE(doc->OnSave(first));
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(doc->GetPathName(), first);
        EXPECT_EQ(doc->m_strDocFolder, m_dir.string() + "/");
        std::string bytes = ReadBytes(first);
        if (compressed) {
            ASSERT_GE(bytes.size(), 2u);
            EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x1F);
        } else {
            EXPECT_EQ(bytes.rfind("$v$\r\n94\r\n", 0), 0u);
        }

        auto read = NewDoc();
        read->m_bSaveCompressed = compressed;
        ASSERT_TRUE(read->OpenFunFile(first)) << (MessageTexts().empty() ? "" : MessageTexts().back());
        EXPECT_EQ(read->GetKeyFrameCount(), 3);
        EXPECT_EQ(read->GetKeyFrame(0)->m_nTweens, 5);
        EXPECT_EQ(read->m_Settings.m_nMovieWidth, 640u);
        EXPECT_EQ(read->m_Settings.m_strMetaTitle, "Title \xE2\x82\xAC");
        EXPECT_EQ(read->m_Settings.m_nFlashVersion, 7);
        EXPECT_EQ(read->m_nPrevFileVersion, 94);
        EXPECT_EQ(read->m_nFileVersion, 94);
        ASSERT_EQ(read->GetSceneCount(), 1);
        EXPECT_EQ(read->GetScene(0)->GetFrameCount(), 3);
        EXPECT_FALSE(read->IsModified());
        EXPECT_EQ(read->m_strDocFolder, m_dir.string() + "/");

        const std::string second = Path(compressed ? "second.fun" : "second-plain.fun");
        ASSERT_TRUE(read->OnSave(second));
        EXPECT_EQ(Unpacked(second), Unpacked(first));
        if (!compressed) {
            EXPECT_EQ(ReadBytes(second), bytes);
        }
    }
    EXPECT_TRUE(m_host.Messages().empty()) << m_host.Messages().front().text;
}

// Each state names its shape by its place in the movie's list: a save looks the places up in a
// table, not by walking the list once per state (which made saves quadratic in the shapes), and
// the text is the same as before.
TEST_F(SaveOpen, SaveFindsShapePlacesWithoutWalkingTheList) {
    auto doc = NewDoc();
    CFunMovie& main = *doc->GetMainMovie();
    constexpr int kShapes = 2000;
    for (int i = 0; i < kShapes; ++i) AddSquareTo(*doc, main, 0, static_cast<float>(i % 50), 0, 10, MakeRgb(0, 0, 255));
    const std::string first = Path("many.fun");
    const std::uint64_t before = CurrentMovieLists::ListWalks();
    ASSERT_TRUE(doc->OnSave(first));
    EXPECT_LT(CurrentMovieLists::ListWalks() - before, static_cast<std::uint64_t>(kShapes / 10));

    auto read = NewDoc();
    ASSERT_TRUE(read->OpenFunFile(first));
    EXPECT_EQ(read->GetMainMovie()->GetShapeParentCount(), kShapes);
    const std::string second = Path("many-again.fun");
    ASSERT_TRUE(read->OnSave(second));
    EXPECT_EQ(Unpacked(second), Unpacked(first));
}

TEST_F(SaveOpen, SaveRepairsSceneCountsAndKeepsABackup) {
    auto doc = NewDoc();
    AddFrame(*doc, 1);
    doc->GetScene(0)->SetFrameCount(1);
    auto second = std::make_unique<CScene>("Two");
    second->SetFrameCount(4);
    doc->AddScene(std::move(second));
    const std::string path = Path("scenes.fun");
    WriteBytes(path, "older file");
    ASSERT_TRUE(doc->OnSave(path));
    // Five frames in scenes, two key frames: the last scene gives up three.
    EXPECT_EQ(doc->GetScene(1)->GetFrameCount(), 1);
    EXPECT_EQ(ReadBytes(Path("~backup.fun")), "older file");
    EXPECT_FALSE(doc->m_bNoPreviousFile);
    // A last scene that would drop to nothing stays as it is.
    AddFrame(*doc, 1);  // three key frames
    doc->GetScene(0)->SetFrameCount(10);
    ASSERT_TRUE(doc->OnSave(path));
    EXPECT_EQ(doc->GetScene(1)->GetFrameCount(), 1);
}

TEST_F(SaveOpen, SaveAcceptsOnlyFunFiles) {
    struct Case {
        const char* name;
        bool accepted;
    };
    const Case cases[] = {
        {"upper.FUN", true}, {"x.fun2", false}, {"nodot", false}, {"x.swf", false}, {"fun/inside.fun", true},
    };
    fs::create_directories(m_dir / "fun");
    auto doc = NewDoc();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_host.ClearRecords();
        EXPECT_EQ(doc->OnSave(Path(c.name)), c.accepted);
        EXPECT_EQ(fs::exists(Path(c.name)), c.accepted);
        if (!c.accepted) {
            ASSERT_EQ(m_host.Messages().size(), 1u);
            EXPECT_EQ(m_host.Messages()[0].text, docmsg::kSaveNotFun);
        }
    }
}

TEST_F(SaveOpen, HasFileExtensionWantsExactlyThreeCharacters) {
    EXPECT_TRUE(HasFileExtension("a.fun", "fun"));
    EXPECT_TRUE(HasFileExtension("a.b.FuN", "fun"));
    EXPECT_TRUE(HasFileExtension("/dir.fun/a.swt", "SWT"));
    EXPECT_FALSE(HasFileExtension("a.fu", "fun"));
    EXPECT_FALSE(HasFileExtension("a.funn", "fun"));
    EXPECT_FALSE(HasFileExtension("fun", "fun"));
    EXPECT_FALSE(HasFileExtension("a.fun.", "fun"));
}

// A save that fails keeps the previous file as it was and the document
// modified, whatever step failed.
TEST_F(SaveOpen, FailedSaveKeepsTheOldFileAndTheModifiedFlag) {
    const std::string path = Path("keep.fun");
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnSave(path));
    const std::string before = ReadBytes(path);

    // An object that cannot write itself: the message names the bug report, where it lies.
    CacheFolderOverride cache(m_dir / "cache");
    doc->AppendNewKeyFrame();
    doc->m_Settings.m_nMovieWidth = 999;
    doc->SetModifiedFlag(true);
    doc->GetScene(0)->m_nValid = 0;
    m_host.ClearRecords();
    EXPECT_FALSE(doc->OnSave(path));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(ReadBytes(path), before);
    ASSERT_FALSE(m_host.Messages().empty());
    const std::string shown = m_host.Messages().back().text;
    EXPECT_EQ(shown.rfind("Changes cannot be saved.", 0), 0u) << shown;
    const fs::path report = m_dir / "cache" / "brantelle" / "bugreport.txt";
    EXPECT_NE(shown.find("Please send the file " + report.string() + " to "), std::string::npos) << shown;
    EXPECT_EQ(ReadBytes(report).rfind("\nbad scene pointer\n", 0), 0u) << ReadBytes(report);
    doc->GetScene(0)->m_nValid = 1;

    // A target that cannot be replaced (a folder stands under its name).
    const std::string blocked = Path("blocked.fun");
    fs::create_directories(fs::path(blocked) / "inside");
    m_host.ClearRecords();
    EXPECT_FALSE(doc->OnSave(blocked));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(fs::is_directory(blocked));
    ASSERT_EQ(m_host.Messages().size(), 1u);
    // The message says why.
    EXPECT_EQ(m_host.Messages().back().text,
              std::string(docmsg::kCouldNotCreate) + " " + blocked + "\n\nThe file could not be accessed.");
    // The document stays where it was.
    EXPECT_EQ(doc->GetPathName(), path);

    // A first save of a new document whose movie cannot be written leaves no file.
    auto fresh = NewDoc();
    fresh->GetScene(0)->m_nValid = 0;
    EXPECT_FALSE(fresh->OnSave(Path("never.fun")));
    EXPECT_FALSE(fs::exists(Path("never.fun")));
    EXPECT_TRUE(fresh->m_strDocFolder.empty());
}

// A document file marked read-only is not saved over, even where its folder would let a new file
// take its place; a writable one keeps its permissions through a save. Either way, compressed or not.
TEST_F(SaveOpen, AReadOnlyFileIsRefusedAndAnotherKeepsItsMode) {
    for (const bool compressed : {true, false}) {
        SCOPED_TRACE(compressed);
        const std::string path = Path(compressed ? "locked.fun" : "locked-plain.fun");
        auto doc = NewDoc();
        doc->m_bSaveCompressed = compressed;
        ASSERT_TRUE(doc->OnSave(path));
        const std::string before = ReadBytes(path);
        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        doc->m_Settings.m_nMovieWidth = 999;
        doc->SetModifiedFlag(true);
        m_host.ClearRecords();
        EXPECT_FALSE(doc->OnSave(path));
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms(0444));
        ASSERT_EQ(m_host.Messages().size(), 1u);
        EXPECT_EQ(m_host.Messages().back().text,
                  std::string(docmsg::kCouldNotCreate) + " " + path + "\n\nThe file is read-only.");

        const fs::perms kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
        fs::permissions(path, kept);
        EXPECT_TRUE(doc->OnSave(path));
        EXPECT_NE(ReadBytes(path), before);
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, kept);
    }
}

// A failed open leaves the current document exactly as it was.
TEST_F(SaveOpen, FailedOpenLeavesTheDocumentUnchanged) {
    auto doc = NewDoc();
    FillDocument(*doc);
    const std::string good = Path("good.fun");
    ASSERT_TRUE(doc->OnSave(good));
    doc->SetModifiedFlag(true);
    std::string textBefore;
    ASSERT_TRUE(DocumentText(*doc, textBefore));
    CFunMovie* movie = doc->GetMainMovie();
    CKeyFrame* frame0 = doc->GetKeyFrame(0);

    std::string valid;
    ASSERT_TRUE(DocumentText(*doc, valid));
    std::string truncated = valid.substr(0, valid.size() - 40);
    // The third key frame's record turned into a tag nobody knows.
    std::string badTag = valid;
    size_t third = badTag.find("$kf$", badTag.find("$kf$", badTag.find("$kf$") + 1) + 1);
    ASSERT_NE(third, std::string::npos);
    badTag.replace(third, 4, "$zq$");
    struct Case {
        const char* name;
        std::optional<std::string> content;  // none: no such file
    };
    const Case cases[] = {
        {"missing.fun", std::nullopt}, {"truncated.fun", truncated}, {"badtag.fun", badTag},
        {"empty.fun", std::string()},  {"movie.swf", valid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.content) WriteBytes(Path(c.name), *c.content);
        m_host.ClearRecords();
        EXPECT_FALSE(doc->OpenFunFile(Path(c.name)));
        EXPECT_FALSE(m_host.Messages().empty());
        EXPECT_EQ(doc->GetMainMovie(), movie);
        EXPECT_EQ(doc->GetCurrentMovie(), movie);
        EXPECT_EQ(doc->GetKeyFrame(0), frame0);
        EXPECT_EQ(doc->GetPathName(), good);
        EXPECT_EQ(doc->m_strDocFolder, m_dir.string() + "/");
        EXPECT_TRUE(doc->IsModified());
        std::string textAfter;
        ASSERT_TRUE(DocumentText(*doc, textAfter));
        EXPECT_EQ(textAfter, textBefore);
    }
}

// What the user copied, shapes or key frames, is there to paste in the next document, whether
// File/New or File/Open made it.
TEST_F(SaveOpen, TheClipboardGoesOverToTheNextDocument) {
    SaveTwoFrameDocument("other.fun");
    struct Case {
        const char* name;
        bool frames;  // key frames copied, else shapes
        bool open;    // File/Open, else File/New
    };
    const Case cases[] = {
        {"shapes, new", false, false},
        {"frames, new", true, false},
        {"shapes, open", false, true},
        {"frames, open", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = NewDoc();
        CFunMovie& movie = *doc->GetCurrentMovie();
        NSidedByFrame* square = AddSquareTo(*doc, movie, 0, 40, 30, 20, 0x00336699);
        if (c.frames)
            movie.AddParsedKeyFrame(movie.GetKeyFrame(0)->Clone(1));
        else
            movie.AddParsedShape(square->Clone());
        ASSERT_TRUE(c.open ? doc->OpenFunFile(Path("other.fun")) : doc->OnNewDocument());

        // File/New refills the same movie, emptied first; File/Open reads a new one.
        CFunMovie* next = doc->GetCurrentMovie();
        ASSERT_EQ(next->GetKeyFrameCount(), c.open ? 2 : 1);
        const ShapeByFrame* copied = nullptr;
        if (c.frames) {
            ASSERT_EQ(next->GetParsedKeyFrameCount(), 1);
            EXPECT_EQ(next->GetParsedShapeCount(), 0);
            ASSERT_EQ(next->GetParsedKeyFrame(0)->GetShapeCount(), 1);
            copied = next->GetParsedKeyFrame(0)->GetShape(0);
        } else {
            ASSERT_EQ(next->GetParsedShapeCount(), 1);
            EXPECT_EQ(next->GetParsedKeyFrameCount(), 0);
            copied = next->GetParsedShape(0);
        }
        ASSERT_NE(copied, nullptr);
        ASSERT_NE(copied->GetShapeParent(), nullptr);
        EXPECT_GE(next->FindShapeParentIndex(copied->GetShapeParent()), 0);
    }
    // Nothing copied: nothing comes over.
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OpenFunFile(Path("other.fun")));
    EXPECT_EQ(doc->GetCurrentMovie()->GetParsedShapeCount(), 0);
    EXPECT_EQ(doc->GetCurrentMovie()->GetParsedKeyFrameCount(), 0);
}

std::string PreloaderMessage(const CFunDoc& doc) {
    const auto* preloader = dynamic_cast<const CPreloaderEffect*>(doc.GetPreloader());
    return preloader ? preloader->m_Message : "(none)";
}

void SetTextPreloader(CFunDoc& doc, const std::string& message) {
    auto preloader = MakePreloader(PreloaderKind::Text);
    preloader->m_Message = message;
    doc.SetPreloader(std::move(preloader));
}

// The preloader and the header's settings are the document's own: a new or opened document has
// the ones of its file (none, and the version setting -2, when the file names none), and a file
// that cannot be read changes neither.
TEST_F(SaveOpen, PreloaderAndSettingsBelongToTheirDocument) {
    // A file without a preloader, and one written before the version setting was saved.
    auto plain = NewDoc();
    plain->m_bSaveCompressed = false;
    ASSERT_TRUE(plain->OnSave(Path("plain.fun")));
    std::string text = ReadBytes(Path("plain.fun"));
    const size_t fv = text.find("$fv$");
    ASSERT_NE(fv, std::string::npos);
    const size_t valueEnd = text.find('\n', text.find('\n', fv) + 1);
    ASSERT_NE(valueEnd, std::string::npos);
    WriteBytes(Path("older.fun"), text.erase(fv, valueEnd + 1 - fv));
    // A file of another document that breaks off after its header and its preloader.
    auto other = NewDoc();
    other->m_Settings.m_nMovieWidth = 800;
    other->m_Settings.m_nFlashVersion = 8;
    SetTextPreloader(*other, "theirs");
    AddFrame(*other, 1);
    AddFrame(*other, 1);
    std::string otherText;
    ASSERT_TRUE(DocumentText(*other, otherText));
    WriteBytes(Path("broken.fun"), otherText.substr(0, otherText.size() - 40));

    auto doc = NewDoc();
    auto mine = [&] {
        doc->m_Settings.m_nMovieWidth = 640;
        doc->m_Settings.m_nFlashVersion = 7;
        SetTextPreloader(*doc, "mine");
    };
    mine();
    EXPECT_FALSE(doc->OpenFunFile(Path("broken.fun")));
    EXPECT_EQ(PreloaderMessage(*doc), "mine");
    EXPECT_EQ(doc->m_Settings.m_nMovieWidth, 640u);
    EXPECT_EQ(doc->m_Settings.m_nFlashVersion, 7);

    ASSERT_TRUE(doc->OpenFunFile(Path("older.fun")));
    EXPECT_EQ(PreloaderMessage(*doc), "(none)");
    EXPECT_EQ(doc->m_Settings.m_nFlashVersion, -2);
    EXPECT_EQ(doc->m_Settings.m_nMovieWidth, 550u);

    mine();
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(PreloaderMessage(*doc), "(none)");
    EXPECT_EQ(doc->m_bHasPreloader, 0);
    EXPECT_EQ(doc->m_Settings.m_nFlashVersion, -2);
}

// The document's own library movies, in list order (the components' movies left out).
std::vector<std::string> LibraryDescriptions(CFunDoc& doc) {
    std::vector<std::string> names;
    for (const CFunMovie* movie : doc.GetLibraryMovies())
        if (!movie->m_bComponentMovie) names.push_back(movie->m_Description);
    return names;
}

// The Symbol Library lists what the file holds: a movie clip that is placed and one that is not
// come back from the file, in place of the library of the document open before, and a file that
// cannot be read leaves that document's library as it was.
TEST_F(SaveOpen, LibraryMoviesComeBackWithTheDocument) {
    auto doc = NewDoc();
    CFunMovie& main = *doc->GetMainMovie();
    CShapeSprite* placed = AddClipTo(*doc, main, "wheel1");
    placed->GetMovie()->m_Description = "Wheel";
    doc->AddMovieClip(placed->GetMovie()->shared_from_this());
    PlaceClip(*doc, main, 0, placed, 10, 10);
    auto spare = MakeMovie();
    spare->SetDocument(doc.get());
    spare->m_bMainMovie = 0;
    AddClipFrame(*spare);
    spare->m_Description = "Spare";
    doc->AddMovieClip(spare);
    const std::string path = Path("library.fun");
    ASSERT_TRUE(doc->OnSave(path));
    std::string valid;
    ASSERT_TRUE(DocumentText(*doc, valid));
    WriteBytes(Path("truncated.fun"), valid.substr(0, valid.size() - 40));

    auto read = NewDoc();
    auto own = MakeMovie();
    own->SetDocument(read.get());
    own->m_Description = "Before";
    read->AddMovieClip(own);
    ASSERT_TRUE(read->OpenFunFile(path));
    EXPECT_EQ(LibraryDescriptions(*read), (std::vector<std::string>{"Wheel", "Spare"}));
    auto* shown = dynamic_cast<CShapeSprite*>(read->GetMainMovie()->GetShapeParent(0));
    ASSERT_NE(shown, nullptr);
    ASSERT_FALSE(read->GetLibraryMovies().empty());
    EXPECT_TRUE(read->IsInMovieClipList(shown->GetMovie())) << "the placed clip shows the library's movie";
    EXPECT_FALSE(read->OpenFunFile(Path("truncated.fun")));
    EXPECT_EQ(LibraryDescriptions(*read), (std::vector<std::string>{"Wheel", "Spare"}));
}

// The components document read during an open has a version of its own: the opened file's is
// the one the document remembers and brings up to date, whether the open is the program's first
// document or a later one.
TEST_F(SaveOpen, AnOpenRemembersTheFilesVersionNotTheComponentsDocuments) {
    {
        auto saved = NewDoc();
        AddFrame(*saved, 2);
        saved->m_bSaveCompressed = false;
        ASSERT_TRUE(saved->OnSave(Path("current.fun")));
    }
    std::string text = ReadBytes(Path("current.fun"));
    ASSERT_EQ(text.rfind("$v$\r\n94\r\n", 0), 0u);
    // Version 91 reads every record of this document as 94 does.
    text.replace(5, 2, "91");
    WriteBytes(Path("older.fun"), text);
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first document" : "later open");
        m_host.ClearRecords();
        auto doc = first ? std::make_unique<CFunDoc>() : NewDoc();
        ASSERT_TRUE(doc->OpenFunFile(Path("older.fun"))) << ::testing::PrintToString(MessageTexts());
        EXPECT_EQ(doc->m_nPrevFileVersion, 91);
        EXPECT_EQ(doc->m_nFileVersion, 94);
        EXPECT_TRUE(doc->m_bComponentsLoaded);
        EXPECT_EQ(doc->GetKeyFrameCount(), 2);
        EXPECT_TRUE(MessageTexts().empty()) << ::testing::PrintToString(MessageTexts());
    }
}

TEST_F(SaveOpen, SaveWritesTheMainMovieWhileANestedOneIsEdited) {
    auto doc = NewDoc();
    AddFrame(*doc, 2);
    CFunMovieHolder holder(MakeMovie());
    CFunMovie* nested = holder.GetMovie();
    holder.AddRef();
    CurrentSceneGuard guard(*doc);
    guard.SelectScene(&holder);
    ASSERT_TRUE(doc->OnSave(Path("main.fun")));
    EXPECT_EQ(doc->GetCurrentMovie(), nested);
    EXPECT_EQ(doc->PeekCurrentMovieHolder(), &holder);
    guard.Restore();
    auto read = NewDoc();
    ASSERT_TRUE(read->OpenFunFile(Path("main.fun")));
    EXPECT_EQ(read->GetKeyFrameCount(), 2);
    holder.Release();
}

TEST_F(SaveOpen, OpenTakesTheFilesFolderAndAScene) {
    // A file without scenes gets one scene over all its key frames.
    auto doc = NewDoc();
    AddFrame(*doc, 2);
    doc->GetScenes()->m_Scenes.clear();
    fs::create_directories(m_dir / "sub");
    const std::string path = Path("sub/noscenes.FUN");
    ASSERT_TRUE(doc->OnSave(path));

    auto other = NewDoc();
    ASSERT_TRUE(other->OpenFunFile(path));
    ASSERT_EQ(other->GetSceneCount(), 1);
    EXPECT_EQ(other->GetScene(0)->GetName(), "Scene 1");
    EXPECT_EQ(other->GetScene(0)->GetFrameCount(), 2);
    EXPECT_EQ(other->m_strDocFolder, (m_dir / "sub").string() + "/");
    EXPECT_EQ(other->m_strWorkFolder, (m_dir / "sub").string());
    EXPECT_EQ(other->m_Actions.GetAt(other->m_Actions.GetCount() - 1), "Open Document");
}

// Levels read from a file that contradict the order the frames draw their shapes in are made
// again from the frames, in the main movie and in the movies of its clips alike.
TEST_F(SaveOpen, OpenRebuildsLevelsThatDisagreeWithTheFrames) {
    auto doc = NewDoc();
    CFunMovie& main = *doc->GetMainMovie();
    CShapeSprite* clip = AddClipTo(*doc, main, "clip");
    PlaceClip(*doc, main, 0, clip, 0, 0);
    CFunMovie& inner = *clip->GetMovie();
    std::vector<std::pair<CFunMovie*, std::vector<NSidedByFrame*>>> drawn;
    for (CFunMovie* movie : {&main, &inner}) {
        std::vector<NSidedByFrame*> squares;
        for (int i = 0; i < 3; ++i)
            squares.push_back(AddSquareTo(*doc, *movie, 0, static_cast<float>(10 * i), 0, 5, MakeRgb(0, 0, 255)));
        // Distinct levels, but the other way round from the drawing order.
        for (NSidedByFrame* s : squares) s->GetShapeParent()->m_nLevel = 10 - s->GetShapeParent()->m_nLevel;
        drawn.emplace_back(movie, std::move(squares));
    }
    const std::string path = Path("levels.fun");
    ASSERT_TRUE(doc->OnSave(path));

    auto read = NewDoc();
    ASSERT_TRUE(read->OpenFunFile(path));
    CFunMovie& readMain = *read->GetMainMovie();
    CShapeSprite* readClip = nullptr;
    for (int i = 0; i < readMain.GetShapeParentCount(); ++i)
        if (auto* c = dynamic_cast<CShapeSprite*>(readMain.GetShapeParent(i))) readClip = c;
    ASSERT_NE(readClip, nullptr);
    for (CFunMovie* movie : {&readMain, readClip->GetMovie()}) {
        SCOPED_TRACE(movie == &readMain ? "main movie" : "clip's movie");
        EXPECT_EQ(movie->CheckLevelsAgainstFrames(), 1);
        const CKeyFrame* kf = movie->GetKeyFrame(0);
        for (int i = 1; i < kf->GetShapeCount(); ++i)
            EXPECT_LT(kf->GetShape(i - 1)->GetShapeParent()->GetLevel(), kf->GetShape(i)->GetShapeParent()->GetLevel())
                << "shape " << i;
    }
}

}  // namespace
}  // namespace glim::test
