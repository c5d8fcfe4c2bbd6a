// The sounds of a document in its exported movie: loaded first or at first use, shared between
// the movie and the library by file, and the library's linked sounds named for scripts.

#include "doc_fixture.h"
#include "swf_parse.h"

#include "base/app/fun_app.h"
#include "base/system/process.h"
#include "document/media_resources.h"
#include "document/swf_media.h"
#include "kinds/component/media_player.h"
#include "kinds/media/media_sound.h"

namespace glim::test {
namespace {

using swf::TagCode;

using SwfMedia = DocTest;

// Each case puts one sound on frame 0 and one linked sound in the library, exports, and compares
// the whole tag sequence, so a missing, extra or moved DefineSound fails it.
TEST_F(SwfMedia, FrameAndLibrarySoundsAreDefinedOnceBeforeTheBody) {
    struct Case {
        const char* what;
        bool loadFirst;
        bool librarySameFile;
        std::vector<TagCode> tags;
    };
    // ExportAssets names the linked sound by id, so that sound's DefineSound precedes it in every
    // row. The load mode moves only the frame's own sound: loaded first, it is defined before
    // ExportAssets; at first use, directly before the StartSound that plays it. With one file a
    // single definition serves both.
    const Case cases[] = {
        {"load first, two files",
         true,
         false,
         {TagCode::SetBackgroundColor, TagCode::DefineSound, TagCode::DefineSound, TagCode::ExportAssets,
          TagCode::StartSound, TagCode::ShowFrame, TagCode::End}},
        {"load first, one file",
         true,
         true,
         {TagCode::SetBackgroundColor, TagCode::DefineSound, TagCode::ExportAssets, TagCode::StartSound,
          TagCode::ShowFrame, TagCode::End}},
        {"at first use",
         false,
         false,
         {TagCode::SetBackgroundColor, TagCode::DefineSound, TagCode::ExportAssets, TagCode::DefineSound,
          TagCode::StartSound, TagCode::ShowFrame, TagCode::End}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = NewDoc();
        doc->m_Settings.m_bCompress = false;
        doc->m_Settings.m_bLoadFirst = c.loadFirst;
        const std::string frameWav = Wav("frame.wav");
        CFunMovie* main = doc->GetMainMovie();
        main->AddSound(std::make_unique<CWavSound>(frameWav));
        // The movie takes ownership of the sound and the key frame gets a plain pointer to it, so
        // the movie's AddSound has to come first.
        doc->GetKeyFrame(0)->AddSound(main->m_Sounds.back().get());
        // The library sound is a separate CWavSound object even when the path is the same, so a
        // shared id can only come from comparing files, not objects.
        auto linked = std::make_unique<CWavSound>(c.librarySameFile ? frameWav : Wav("library.wav"));
        linked->m_LinkName = "Beep";
        doc->AddExportSound(std::move(linked));
        const std::string path = Path("sounds.swf");
        // A second export writes the same movie: no id of the first one is left over.
        for (int run = 0; run < 2; ++run) {
            ASSERT_TRUE(doc->ExportSwfMovie(path, true, true)) << ::testing::PrintToString(MessageTexts());
            EXPECT_EQ(ParseSwf(ReadBytes(path)).tags, c.tags) << "export " << run + 1;
        }
        // The ids are read after the second export, since exporting is what assigns them. Equal
        // ids are required in the one-file case and different ids in the other two.
        const int linkedId = doc->m_ExportSounds.back().object->m_nCharacterId;
        EXPECT_EQ(linkedId == main->m_Sounds.back()->m_nCharacterId, c.librarySameFile) << "one file, one id";
        // The frame's sound has an id as well but no link name, so the linked sound is the single
        // entry expected.
        const std::vector<swf::ExportedAsset> assets = MovieExportAssets(*doc);
        ASSERT_EQ(assets.size(), 1u);
        EXPECT_EQ(assets[0].id, linkedId);
        EXPECT_EQ(assets[0].name, "Beep");
    }
}

TEST_F(SwfMedia, ExportAssetsListLinkedMoviesAndTheFixedAssets) {
    auto doc = NewDoc();
    // Only what has a linkage name and an id is listed; the test page lists library movies only.
    struct Clip {
        const char* linkage;
        int spriteId;
        bool library;
    };
    // Hero has both a name and an id. The second clip lacks the name and Unexported has id 0, so
    // each fails one half of the rule. VQ8_Button is the one clip added as a library movie, which
    // is what the test page filters on.
    for (const Clip& c :
         {Clip{"Hero", 7, false}, Clip{"", 8, false}, Clip{"Unexported", 0, false}, Clip{"VQ8_Button", 16001, true}}) {
        auto movie = std::make_shared<CFunMovie>();
        movie->m_LinkageName = c.linkage;
        movie->m_Sprite.id = c.spriteId;
        doc->AddMovieClip(movie, c.library);
    }
    // The baseline is counted with the clips already added but the two fixed ids not yet set, so
    // the three extra entries below are the transitions bitmap, the one skin image and the video
    // holder.
    const int before = static_cast<int>(MovieExportAssets(*doc).size());
    doc->m_nTransitionsBitmapId = 30;
    doc->m_nVideoHolderSpriteId = 31;
    const std::vector<swf::ExportedAsset> skins{{17000, "Plain_play"}};
    const auto all = MovieExportAssets(*doc, skins);
    ASSERT_EQ(static_cast<int>(all.size()), before + 3);
    std::vector<std::string> names;
    for (const auto& a : all) names.push_back(a.name);
    // The order is checked as well as the presence: skin images go between the two fixed assets.
    // The size assertion above guarantees that there are three names to step back over.
    EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
              (std::vector<std::string>{"VQ8_Transitions", "Plain_play", "VQ8_VideoHolder"}));
    EXPECT_NE(std::find(names.begin(), names.end(), "Hero"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "Unexported"), names.end());
    const auto page = TestPageExportAssets(*doc, skins);
    std::vector<std::string> pageNames;
    for (const auto& a : page) pageNames.push_back(a.name);
    EXPECT_EQ(std::find(pageNames.begin(), pageNames.end(), "Hero"), pageNames.end()) << "not a library movie";
    EXPECT_NE(std::find(pageNames.begin(), pageNames.end(), "VQ8_Button"), pageNames.end());
    EXPECT_EQ(pageNames.back(), "VQ8_VideoHolder");
}

// A sound that loads first stops the export with its own message; one the frames define stops it
// with the message that no movie was made after it.
TEST_F(SwfMedia, ASoundThatCannotBeReadStopsTheExport) {
    // When loaded first, the unreadable sound gives one message. At first use the same failure
    // gives two, the sound's own and then kSwfNotCreated.
    for (const bool loadFirst : {true, false}) {
        SCOPED_TRACE(loadFirst);
        auto doc = NewDoc();
        doc->m_Settings.m_bLoadFirst = loadFirst;
        CFunMovie* main = doc->GetMainMovie();
        main->AddSound(std::make_unique<CWavSound>(Path("absent.wav")));
        doc->GetKeyFrame(0)->AddSound(main->m_Sounds.back().get());
        const std::string path = Path("absent.swf");
        // Messages from building the document are dropped here, because the whole list is compared
        // below and not just its first entry.
        m_host.ClearRecords();
        EXPECT_FALSE(doc->ExportSwfMovie(path, true, true));
        // A failed export must also leave no movie file at the target path.
        EXPECT_FALSE(std::filesystem::exists(path));
        std::vector<std::string> expected{"Can't read sound file"};
        if (!loadFirst) expected.push_back(docmsg::kSwfNotCreated);
        EXPECT_EQ(MessageTexts(), expected);
    }
}

TEST_F(SwfMedia, TransitionsBitmapThatIsNotThereFailsWithItsMessage) {
    auto doc = NewDoc();
    doc->m_Settings.m_bExportTransitionsGif = true;
    {
        // The override lasts only for this block. The second export below runs after it has ended
        // and so finds the program's own bitmap.
        DataFolderOverride empty(m_dir / "data");
        EXPECT_FALSE(doc->ExportSwfMovie(Path("transitions.swf"), true, true));
    }
    ASSERT_FALSE(MessageTexts().empty());
    EXPECT_EQ(MessageTexts()[0], swfmsg::kNoTransitionsBitmap);
    // After the failure the id is -1, not a leftover positive number; the successful export at the
    // end of the test gives it a positive one.
    EXPECT_EQ(doc->m_nTransitionsBitmapId, -1);
    // The program's own bitmap is a colour-mapped lossless bitmap named for scripts.
    doc->m_Settings.m_bCompress = false;
    ASSERT_TRUE(doc->ExportSwfMovie(Path("transitions.swf"), true, true)) << ::testing::PrintToString(MessageTexts());
    // The bitmap is defined and exported by name but placed on no frame, so no PlaceObject2 comes
    // before ShowFrame.
    EXPECT_EQ(ParseSwf(ReadBytes(Path("transitions.swf"))).tags,
              (std::vector<TagCode>{TagCode::SetBackgroundColor, TagCode::DefineBitsLossless, TagCode::ExportAssets,
                                    TagCode::ShowFrame, TagCode::End}));
    EXPECT_GT(doc->m_nTransitionsBitmapId, 0);
}

// Writes text (or, for images, a 2 x 2 picture made by ImageMagick) at root/relative.
void PutFile(const fs::path& root, const std::string& relative, const std::string& text = "") {
    const fs::path path = root / relative;
    // Opening an output stream creates no folders, so the parents are made first; folders that
    // exist already are no error.
    fs::create_directories(path.parent_path());
    const std::string ext = path.extension().string();
    if (ext == ".png" || ext == ".PNG" || ext == ".gif") {
        std::string error;
        // The PNG24 prefix sets the format, so the file holds PNG data whatever its extension. A
        // failed ASSERT returns from this helper only, and the calling test carries on.
        ASSERT_EQ(platform::RunProcess({"convert", "-size", "2x2", "xc:red", "PNG24:" + path.string()}, error), 0)
            << "ImageMagick (Debian package imagemagick) is needed: " << error;
        return;
    }
    std::ofstream(path, std::ios::binary) << text;
}

// Every direct sub-folder of the root here becomes one style, found by its folder name. The
// picture lying loose in the root adds none, hence two styles.
TEST_F(SwfMedia, SkinFoldersGiveTheMediaPlayerStyles) {
    const fs::path root = Path("skins");
    PutFile(root, "Plain/play.png");
    PutFile(root, "Plain/stop.PNG");
    // The capital N matters: this file is not taken as name.txt, so the style's display name stays
    // empty.
    PutFile(root, "Plain/Name.txt", "not the name file");
    PutFile(root, "Plain/notes.txt", "nothing");
    PutFile(root, "Blue Steel/name.txt", "Blue steel\r\nsecond line");
    PutFile(root, "Blue Steel/load.as", "a = 1;\r\nb = 2;\n");
    // Keys and values alternate line by line. The first key has a trailing blank, so its 5 is
    // ignored and the later 250 becomes the minimum width.
    PutFile(root, "Blue Steel/info.txt", "minw \n5\nminw\n250\nmaxh\n380\naudvid\n1\n");
    PutFile(root, "Blue Steel/sub/inner.png");
    PutFile(root, "loose.png");
    std::vector<std::string> reports;
    const auto styles = LoadMediaPlayerStyles(root, [&](const std::string& m) { reports.push_back(m); });
    ASSERT_EQ(styles.size(), 2u);
    const CMediaPlayerStyle* blue = FindMediaPlayerStyle(styles, "Blue Steel");
    const CMediaPlayerStyle* plain = FindMediaPlayerStyle(styles, "Plain");
    ASSERT_TRUE(blue && plain);
    EXPECT_EQ(FindMediaPlayerStyle(styles, "plain"), nullptr) << "names compare with letter case";
    // Just the first line of name.txt is used, without its carriage return.
    EXPECT_EQ(blue->displayName, "Blue steel");
    // Line ends inside the script are kept as they are; the one at its end is dropped.
    EXPECT_EQ(blue->loaderScript, "a = 1;\r\nb = 2;");
    EXPECT_EQ(blue->minWidth, 250) << "a key with a trailing blank is no key";
    EXPECT_TRUE(blue->hasLimits);
    EXPECT_EQ(blue->maxHeight, 380);
    EXPECT_EQ(blue->audioVideo, 1);
    EXPECT_TRUE(blue->images.empty()) << "pictures of sub-folders are not the skin's";
    // A skin of images alone keeps every default.
    EXPECT_EQ(plain->displayName, "");
    EXPECT_EQ(plain->loaderScript, "");
    EXPECT_EQ((std::vector<int>{plain->minWidth, plain->maxWidth, plain->minHeight, plain->maxHeight}),
              (std::vector<int>{100, 600, 100, 400}));
    EXPECT_FALSE(plain->hasLimits);
    // play.png and stop.PNG count as entries, while the two text files beside them do not.
    EXPECT_EQ(plain->GetEntryCount(), 2) << "extensions compare without letter case";
    EXPECT_TRUE(reports.empty());
    // A root folder that does not exist gives an empty list, even with no report function passed.
    EXPECT_TRUE(LoadMediaPlayerStyles(Path("no skins"), {}).empty());
}

TEST_F(SwfMedia, TheProgramSettingReadsTheSkinsAgainOnEveryExport) {
    const fs::path root = Path("skins");
    PutFile(root, "Stale/play.png");
    // Declared before the document, the program object outlives it, as the document is given its
    // address.
    app::CFunApp app;
    auto doc = NewDoc();
    doc->SetApp(&app);
    for (int reload : {0, 1}) {
        SCOPED_TRACE(reload);
        app.m_bLoadStylesOnExport = reload;
        // The stale list is put back on each pass, so the second pass does not depend on what the
        // first export left.
        doc->m_MediaPlayerStyles = LoadMediaPlayerStyles(root, {});
        ASSERT_TRUE(doc->ExportSwfMovie(Path("styles.swf"), true, true));
        // Reloaded, the list is the program folder's, which has no such skin.
        EXPECT_EQ(FindMediaPlayerStyle(doc->m_MediaPlayerStyles, "Stale") != nullptr, reload == 0);
    }
    doc->SetApp(nullptr);
}

TEST_F(SwfMedia, TheProgramsOwnSkinIsAMediaPlayerStyle) {
    // This reads the skin in the source tree, so changing its limits, its images or the start of
    // its script's image list means changing the values below too.
    const auto styles =
        LoadMediaPlayerStyles(std::filesystem::path(GLIM_TEST_SOURCE_DIR) / "data/Bin/media player", {});
    const CMediaPlayerStyle* skin = FindMediaPlayerStyle(styles, "zArezaz");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->displayName, "zArezaz");
    EXPECT_TRUE(skin->hasLimits);
    EXPECT_EQ((std::vector<int>{skin->minWidth, skin->maxWidth, skin->minHeight, skin->maxHeight}),
              (std::vector<int>{160, 640, 60, 480}));
    EXPECT_EQ(skin->GetEntryCount(), 6);
    EXPECT_NE(skin->loaderScript.find("skinImages = [\"bar\""), std::string::npos);
}

TEST_F(SwfMedia, UsedSkinImagesAreNumberedFrom17000AndNamedForScripts) {
    const fs::path root = Path("skins");
    PutFile(root, "Blue Steel/play.png");
    PutFile(root, "Blue Steel/stop.png");
    PutFile(root, "Dark/back.png");
    PutFile(root, "Unused/x.png");
    auto doc = NewDoc();
    doc->m_MediaPlayerStyles = LoadMediaPlayerStyles(root, {});
    // The skins the movie's media players name are used; "Unused" is named by none.
    for (const char* skin : {"Blue Steel", "Dark", "Blue Steel"}) {
        auto player = std::make_unique<CShapeMediaPlayer>(std::string("player") + skin);
        player->m_strSkin = skin;
        player->SetConvertedFlag(1);  // not a Flash 6 component, which would bring its library
        // The state takes the raw pointer while the player is still owned here; after the move on
        // the next line the local pointer is null.
        std::unique_ptr<ShapeByFrame> state = std::make_unique<CMediaPlayerByFrame>(player.get());
        doc->GetMainMovie()->AddShapeParent(std::move(player));
        ASSERT_TRUE(doc->GetKeyFrame(0)->AddShapeNoUndo(state, doc.get()));
    }
    const std::string path = Path("skins.swf");
    doc->m_Settings.m_bCompress = false;
    ASSERT_TRUE(doc->ExportSwfMovie(path, true, true)) << ::testing::PrintToString(MessageTexts());
    const std::vector<TagCode> tags = ParseSwf(ReadBytes(path)).tags;
    // The skin images come first; each player, bound to no library clip here, is a clip of its own.
    EXPECT_EQ(tags,
              (std::vector<TagCode>{TagCode::SetBackgroundColor, TagCode::DefineBitsJpeg2, TagCode::DefineBitsJpeg2,
                                    TagCode::DefineBitsJpeg2, TagCode::DefineSprite, TagCode::DefineSprite,
                                    TagCode::DefineSprite, TagCode::ExportAssets, TagCode::PlaceObject2,
                                    TagCode::PlaceObject2, TagCode::PlaceObject2, TagCode::ShowFrame, TagCode::End}));
    EXPECT_FALSE(FindMediaPlayerStyle(doc->m_MediaPlayerStyles, "Unused")->used);
    std::vector<swf::ExportedAsset> assets;
    swf::SwfWriter w;
    w.Open(6);
    // The document has already been exported once, yet numbering starts at 17000 again: Blue
    // Steel's images take 17000 and 17001, and Dark's takes 17002.
    ASSERT_TRUE(WriteSkinImages(*doc, w, assets));
    ASSERT_EQ(assets.size(), 3u);
    EXPECT_EQ(assets[0].id, 17000);
    // The script name is the folder name without its blank, an underscore and the file name
    // without its extension.
    EXPECT_EQ(assets[0].name, "BlueSteel_play");
    EXPECT_EQ(assets[2].id, 17002);
    EXPECT_EQ(assets[2].name, "Dark_back");

    // An image that went away stops the export with its path, and that message says it all.
    fs::remove(root / "Dark/back.png");
    m_host.ClearRecords();
    EXPECT_FALSE(doc->ExportSwfMovie(Path("gone.swf"), true, true));
    EXPECT_FALSE(fs::exists(Path("gone.swf")));
    // The style list was loaded before the file was removed, so the image is still listed and the
    // export itself finds it gone.
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{resmsg::kNoSkinImage + (root / "Dark/back.png").string()}));
}

TEST_F(SwfMedia, ActiveContentScriptIsCopiedWhenTheProgramHasIt) {
    const fs::path program = Path("program"), page = Path("page");
    fs::create_directories(page);
    // The program folder does not exist yet at this point, and the copy reports that by returning
    // false.
    EXPECT_FALSE(CopyActiveContentScript(program, page));
    PutFile(program, "IE ActiveX Fix/AC_RunActiveContent.js", "function AC() {}");
    // An older copy already in the page folder must be overwritten. The script comes from a
    // sub-folder of the program but lands directly in the page folder.
    PutFile(page, "AC_RunActiveContent.js", "old");
    EXPECT_TRUE(CopyActiveContentScript(program, page));
    EXPECT_EQ(ReadBytes(page / "AC_RunActiveContent.js"), "function AC() {}");
}

}  // namespace
}  // namespace glim::test
