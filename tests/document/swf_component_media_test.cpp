// The slide show and the media player in an exported movie: the slides' images and sounds defined
// once and named for the clip's script, the skins of the media players, and the clip script each
// bound component's placement carries.

#include "doc_fixture.h"

#include <algorithm>
#include <vector>

#include "base/app/fun_app.h"
#include "base/system/process.h"
#include "document/component_media.h"
#include "document/media_resources.h"
#include "document/test_movies.h"
#include "kinds/component/media_player.h"
#include "kinds/component/slide_show.h"
#include "support/clip_shapes.h"
#include "support/comma_locale.h"
#include "support/swf/place_reader.h"
#include "support/swf/swf_reader.h"

namespace glim::test {
namespace {

using swf::test::ReadTag;

using swf::TagCode;

// Builds documents with a slide show or a media player, exports them and checks the written file
// against the document. DocWithLibrary supplies the clips that AddBound binds a component to,
// AddBound puts the component into the main movie with a state in key frame 0, and Export writes
// the movie and parses it again. AssetsOf and ClipActionText then reduce the parsed tags to the
// exported names and to the text of the clip scripts. Some tests go past Export and call the
// preview, the script builder or the skin loader directly. Files go into the test's own folder,
// which the cases of one test share, so leftovers of one case can reach the next.
class ComponentMedia : public DocTest {
protected:
    // A document whose library holds an empty clip for each of the two components.
    std::unique_ptr<CFunDoc> DocWithLibrary() {
        auto doc = NewDoc();
        doc->m_Settings.m_bCompress = false;
        for (const char* linkage : {kSlideShowLinkage, kMediaPlayerLinkage}) {
            auto movie = std::make_shared<CFunMovie>();
            movie->m_bMainMovie = 0;
            movie->m_bComponentMovie = 1;
            movie->m_LinkageName = linkage;
            AddClipFrame(*movie);
            doc->AddMovieClip(movie, true);
        }
        return doc;
    }

    // A component of class T bound to its library clip and placed 320 × 240 in the first frame.
    template <class T, class State>
    T* AddBound(CFunDoc& doc, const std::string& name) {
        auto c = std::make_unique<T>(name);
        // Taken before the move: the movie owns the component from AddShapeParent on, and the
        // caller gets a plain pointer that is valid only while the movie keeps it.
        T* raw = c.get();
        CFunMovie& main = *doc.GetMainMovie();
        // The count is read before the component is added, so the first one gets level 0 and a
        // second one, as in the locale test, level 1.
        raw->m_nLevel = main.GetShapeParentCount();
        main.AddShapeParent(std::move(c));
        raw->SetConverted(doc, true);
        // A binding that failed is reported here with the document's messages, and not later as a
        // puzzling lack of names in the export.
        EXPECT_TRUE(raw->IsConverted()) << ::testing::PrintToString(MessageTexts());
        auto s = std::make_unique<State>(raw);
        // Positions are in workspace coordinates. With the stage offset added, the component
        // stands at (10, 10) on the exported stage, which is 200 twips each way.
        const PointI o = doc.GetStageOffset();
        s->SetPosition({static_cast<float>(o.x + 10), static_cast<float>(o.y + 10)});
        // The fraction is deliberate: the frequency file test expects "width = 320;" in the
        // script, which shows that the width is written in whole pixels.
        s->SetWidth(320.4f);
        s->SetHeight(240.0f);
        // AddShapeNoUndo is given a named pointer to the base class, and a unique_ptr to State
        // converts to one only when it is moved.
        std::unique_ptr<ShapeByFrame> state(std::move(s));
        EXPECT_TRUE(main.GetKeyFrame(0)->AddShapeNoUndo(state, &doc));
        return raw;
    }

    swf::test::ReadSwf Export(CFunDoc& doc, const std::string& name) {
        const std::string path = Path(name);
        // EXPECT, since ASSERT cannot be used in a function that returns a value. After a failure
        // the code runs on and may return an empty movie, so callers assert what they need from
        // it.
        EXPECT_TRUE(doc.ExportSwfMovie(path, true, true)) << ::testing::PrintToString(MessageTexts());
        const std::string bytes = ReadBytes(path);
        swf::test::ReadSwf swf;
        std::string error;
        EXPECT_TRUE(swf::test::ReadSwfFile(std::vector<uint8_t>(bytes.begin(), bytes.end()), swf, error)) << error;
        return swf;
    }

    // A 2 × 2 picture made by ImageMagick.
    std::string Picture(const std::string& name, const char* colour) {
        const std::string path = Path(name);
        std::string error;
        // The PNG24 prefix asks for plain 24-bit colour. Without it ImageMagick may choose a
        // palette for a picture of a single colour. The path is returned even if the command
        // failed.
        EXPECT_EQ(
            platform::RunProcess({"convert", "-size", "2x2", std::string("xc:") + colour, "PNG24:" + path}, error), 0)
            << "ImageMagick (Debian package imagemagick) is needed: " << error;
        return path;
    }
};

// The ExportAssets entries of the file: (id, name) in order.
std::vector<std::pair<int, std::string>> AssetsOf(const swf::test::ReadSwf& swf) {
    // The body is a 16-bit count, low byte first, then for each asset a 16-bit id and a name ended
    // by a zero byte. The bytes 01 00 05 00 41 00 give the one pair (5, "A"). Entries of several
    // tags are joined in file order, and at() throws on a body that is cut short.
    std::vector<std::pair<int, std::string>> out;
    for (const ReadTag& t : swf.tags) {
        if (t.code != TagCode::ExportAssets) continue;
        const auto& b = t.body;
        const int count = b.at(0) | b.at(1) << 8;
        size_t at = 2;
        for (int i = 0; i < count; ++i) {
            const int id = b.at(at) | b.at(at + 1) << 8;
            at += 2;
            std::string name;
            while (b.at(at) != 0) name += static_cast<char>(b.at(at++));
            // Steps over the zero byte, so that the next id is read from its first byte.
            ++at;
            out.emplace_back(id, name);
        }
    }
    return out;
}

bool HasAsset(const std::vector<std::pair<int, std::string>>& assets, const std::string& name) {
    return std::any_of(assets.begin(), assets.end(), [&](const auto& a) { return a.second == name; });
}

// The bytes of the main movie's placements that carry clip actions, as text.
std::string ClipActionText(const swf::test::ReadSwf& swf) {
    std::string text;
    // The top bit of a PlaceObject2 body's first byte says that clip actions follow. Strings lie
    // in the action bytes as plain text, so a search for a name works without decoding the
    // actions. Only tags of the main movie are looked at, not the children of sprites.
    for (const ReadTag& t : swf.tags)
        if (t.code == TagCode::PlaceObject2 && !t.body.empty() && (t.body[0] & 0x80))
            text.append(t.body.begin(), t.body.end());
    return text;
}

// Slides 0 and 2 share a picture and a sound, slide 1 has a picture that does not exist and a
// sound loaded at run time, and slide 3 has a picture loaded at run time. A shared picture counts
// at its last slide, so the absent one takes number 0 and the red one number 1.
TEST_F(ComponentMedia, SlideFilesAreDefinedOnceAndOnlyWhatWasDefinedIsNamed) {
    auto doc = DocWithLibrary();
    auto* show = AddBound<CShapeSlideShow, CSlideShowByFrame>(*doc, "show");
    const std::string red = Picture("red.png", "red");
    const std::string beep = Wav("beep.wav");
    struct Slide {
        std::string image;
        int imageLoaded;
        std::string sound;
        int soundLoaded;
    } slides[] = {
        {red, 0, beep, 0},
        {Path("absent.png"), 0, "C:\\music\\far.mp3", 1},
        {red, 0, beep, 0},
        {Path("outside.png"), 1, "", 0},
    };
    for (const Slide& s : slides) {
        auto page = std::make_unique<CSlidePage>();
        page->m_strImageFile = s.image;
        page->m_nImageLoaded = s.imageLoaded;
        page->m_strSoundFile = s.sound;
        page->m_nSoundLoaded = s.soundLoaded;
        show->AddSlide(std::move(page));
    }
    EXPECT_EQ(show->CountEmbeddedImages(), 2) << "the red picture once, by its last slide, and the absent one";
    // The beep is shared by two slides and counts once. The far sound is loaded at run time and
    // the last slide has none.
    EXPECT_EQ(show->CountEmbeddedSounds(), 1);

    // The second run starts with the names and ids that the first export left in the slides, and
    // must still arrive at the same result.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const auto swf = Export(*doc, "slides.swf");
        EXPECT_EQ(MessageTexts().back(), kNoSlideImage + Path("absent.png"));
        const auto assets = AssetsOf(swf);
        // The absent picture was named VQ8_SLIDEIMAGE_0 but never defined: it has no entry.
        EXPECT_FALSE(HasAsset(assets, "VQ8_SLIDEIMAGE_0"));
        ASSERT_TRUE(HasAsset(assets, "VQ8_SLIDEIMAGE_1"));
        ASSERT_TRUE(HasAsset(assets, "VQ8_SLIDESOUND_0"));
        EXPECT_TRUE(HasAsset(assets, "VQ8_Transitions")) << "the default transition uses the shared bitmap";
        EXPECT_EQ(show->GetSlide(2)->m_strImageLinkage, "VQ8_SLIDEIMAGE_1");
        // Slide 0 shows the same picture, but the name is kept only at slide 2, the last to use
        // it.
        EXPECT_TRUE(show->GetSlide(0)->m_strImageLinkage.empty());
        EXPECT_EQ(std::count_if(swf.tags.begin(), swf.tags.end(),
                                [](const ReadTag& t) { return t.code == TagCode::DefineSound; }),
                  1);
        // The placement's script names the pictures and sounds of this export.
        const std::string script = ClipActionText(swf);
        EXPECT_NE(script.find("VQ8_SLIDEIMAGE_1"), std::string::npos);
        EXPECT_NE(script.find("VQ8_SLIDESOUND_0"), std::string::npos);
        EXPECT_NE(script.find("far.mp3"), std::string::npos) << "a loaded sound by its file name";
        EXPECT_NE(script.find("setSlides"), std::string::npos);
    }

    // A picture that goes away between two exports loses its character and its entry.
    fs::remove(red);
    const auto assets = AssetsOf(Export(*doc, "gone.swf"));
    EXPECT_FALSE(HasAsset(assets, "VQ8_SLIDEIMAGE_1"));
    // The id of the earlier export must not survive, or the slide would point to a character that
    // this movie does not define.
    EXPECT_EQ(show->GetSlide(2)->m_nImageId, 0);
    EXPECT_TRUE(HasAsset(assets, "VQ8_SLIDESOUND_0"));
}

// The shared bitmap is expected for the default transition, but not for one without a pattern, nor
// for one with every pattern bit set. Without the binding neither the bitmap nor the slide's
// picture is brought in.
TEST_F(ComponentMedia, OnlyABoundSlideShowBringsItsFilesAndTheTransitionsBitmap) {
    struct Case {
        const char* what;
        bool bound;
        const char* transition;
        bool files, transitions;
    } cases[] = {
        {"bound, default transition", true, "0x4013ff40", true, true},
        {"bound, transition without pattern", true, "0x00000002", true, false},
        {"bound, every pattern bit", true, "0xF80FFC00", true, false},
        {"Flash 6 version", false, "0x4013ff40", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = DocWithLibrary();
        CShapeSlideShow* show = AddBound<CShapeSlideShow, CSlideShowByFrame>(*doc, "show");
        // AddBound always binds, so this case takes the binding back. The slide and its picture
        // are the same as in the others, which leaves the binding as the only cause of the missing
        // names.
        if (!c.bound) show->SetConverted(*doc, false);
        auto page = std::make_unique<CSlidePage>();
        page->m_strImageFile = Picture("blue.png", "blue");
        page->m_strTransition = c.transition;
        show->AddSlide(std::move(page));
        const auto assets = AssetsOf(Export(*doc, "show.swf"));
        EXPECT_EQ(HasAsset(assets, "VQ8_SLIDEIMAGE_0"), c.files);
        EXPECT_EQ(HasAsset(assets, "VQ8_Transitions"), c.transitions);
    }
}

// The prefix is the skin's name without its spaces and with an underscore added: "No Such Skin"
// gives "NoSuchSkin_". A skin that is not found still gets its prefix into the script, but brings
// no images and no load script.
TEST_F(ComponentMedia, AMediaPlayersSkinIsExportedAndItsLoadScriptPlaced) {
    struct Case {
        const char* skin;
        const char* prefix;
        bool images;
    } cases[] = {{"zArezaz", "zArezaz_", true}, {"No Such Skin", "NoSuchSkin_", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        auto doc = DocWithLibrary();
        auto* player = AddBound<CShapeMediaPlayer, CMediaPlayerByFrame>(*doc, "player");
        player->m_strSkin = c.skin;
        auto item = std::make_unique<CPlayerItem>();
        item->m_strLabel = "Song";
        item->m_strFile = "song.mp3";
        player->AddItem(std::move(item));
        const auto swf = Export(*doc, "player.swf");
        const auto assets = AssetsOf(swf);
        EXPECT_EQ(HasAsset(assets, "zArezaz_play"), c.images);
        // The known skin is looked up in both cases: it must be marked as used when the player has
        // it, and stay unmarked when the player names another.
        const CMediaPlayerStyle* style = FindMediaPlayerStyle(doc->m_MediaPlayerStyles, "zArezaz");
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->used, c.images);
        const std::string script = ClipActionText(swf);
        EXPECT_NE(script.find("setPlaylist"), std::string::npos);
        EXPECT_NE(script.find(c.prefix), std::string::npos) << "the prefix of the skin's image names";
        EXPECT_EQ(script.find("skinImages") != std::string::npos, c.images) << "the skin's own load script";
    }
}

// A user whose locale writes "0,5" exports and saves the same bytes as anyone else: the numbers of
// the components' clip scripts keep their decimal point.
TEST_F(ComponentMedia, ACommaLocaleExportsAndSavesTheSameBytes) {
    auto doc = DocWithLibrary();
    auto* show = AddBound<CShapeSlideShow, CSlideShowByFrame>(*doc, "show");
    auto page = std::make_unique<CSlidePage>();
    page->m_strImageFile = Picture("red.png", "red");
    auto caption = std::make_unique<CTextOverlayItem>();
    caption->m_strText = "Caption";
    page->AddOverlay(std::move(caption));
    show->AddSlide(std::move(page));
    show->m_nBorderShadow = 35;
    auto* player = AddBound<CShapeMediaPlayer, CMediaPlayerByFrame>(*doc, "player");
    auto item = std::make_unique<CPlayerItem>();
    item->m_strLabel = "Song";
    item->m_strFile = "song.mp3";
    player->AddItem(std::move(item));

    const auto exportAndSave = [&](const std::string& name) {
        EXPECT_TRUE(doc->ExportSwfMovie(Path(name + ".swf"), true, true)) << ::testing::PrintToString(MessageTexts());
        EXPECT_TRUE(doc->OnSave(Path(name + ".fun")));
        return std::pair{ReadBytes(Path(name + ".swf")), ReadBytes(Path(name + ".fun"))};
    };
    // The reference bytes are made before the locale changes, from the same document, so the
    // locale is what the comparison puts to the test.
    const auto [movie, document] = exportAndSave("c");
    {
        CommaLocale comma;
        // The skip leaves the test at once, so without such a locale only the plain export and
        // save are checked.
        if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma is installed";
        const auto [commaMovie, commaDocument] = exportAndSave("comma");
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binary files when they
        // differ.
        EXPECT_TRUE(commaMovie == movie) << "the exported movie differs";
        EXPECT_TRUE(commaDocument == document) << "the saved document differs";
    }
}

TEST_F(ComponentMedia, TheFrequencyFileIsLookedForBesideTheSavedDocument) {
    struct Case {
        const char* what;
        bool saved;
        bool fdThere;
        const char* value;
    } cases[] = {
        {"saved, with song.fd", true, true, "value:'song.fd'"},
        {"saved, without song.fd", true, false, "value:'song.mp3'"},
        {"never saved", false, false, "value:'song.fd'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = DocWithLibrary();
        auto* player = AddBound<CShapeMediaPlayer, CMediaPlayerByFrame>(*doc, "player");
        auto item = std::make_unique<CPlayerItem>();
        item->m_strFile = "song.mp3";
        item->m_bFrequencyData = 1;
        player->AddItem(std::move(item));
        // The cases share one folder: the file written for the first case would otherwise still be
        // found in the second.
        fs::remove(Path("song.fd"));
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the script is made.
        if (c.fdThere) std::ofstream(Path("song.fd")) << "fd";
        if (c.saved) {
            ASSERT_TRUE(doc->OnSave(Path("player.fun")));
        }
        EXPECT_EQ(c.saved, !doc->m_strDocFolder.empty());
        // The script is built here without an export. It needs the component's state as well as
        // the component, and the player is the only shape in the key frame.
        const auto* state = dynamic_cast<const CComponentByFrame*>(doc->GetMainMovie()->GetKeyFrame(0)->GetShape(0));
        ASSERT_NE(state, nullptr);
        const std::string script = ComponentClipScript(*doc, *player, *state);
        EXPECT_NE(script.find("width = 320;"), std::string::npos) << "whole pixels";
        EXPECT_NE(script.find(c.value), std::string::npos) << script;
    }
}

// The skins dialog's preview: the selected player alone, in the previewed skin for the export
// only, with that skin's images, its library clip and the video holder named for its scripts, in
// a movie at least 350 pixels high.
TEST_F(ComponentMedia, TheMediaPlayerTestMovieShowsTheSelectedPlayerInThePreviewedSkin) {
    auto doc = DocWithLibrary();
    doc->m_strWorkFolder = m_dir.string();
    doc->m_Settings.m_nMovieWidth = 550;
    doc->m_Settings.m_nMovieHeight = 200;
    auto* player = AddBound<CShapeMediaPlayer, CMediaPlayerByFrame>(*doc, "player");
    player->m_strSkin = "Own Skin";
    // The preview is not told which player to show; it goes by the selection in the document.
    doc->GetKeyFrame(0)->FindShapeOfParent(player)->Select();
    // The last two arguments are the scroll position, left then top: 5 and 6 come back in the page
    // as scrollLeft=5 and scrollTop=6.
    const std::optional<std::string> page = MakeMediaPlayerTestMovie(*doc, "zArezaz", 5, 6);
    ASSERT_TRUE(page) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(*page, Path("~test.html"));
    EXPECT_EQ(doc->m_strTestPagePath, *page);
    EXPECT_EQ(player->m_strSkin, "Own Skin");
    // The export marks the skin it uses, so the preview has to clear that mark again, just as it
    // puts the player's own skin back.
    for (const CMediaPlayerStyle& style : doc->m_MediaPlayerStyles) EXPECT_FALSE(style.used) << style.name;
    const std::string html = ReadBytes(*page);
    EXPECT_NE(html.find(" width=550 height=350"), std::string::npos) << html;
    EXPECT_NE(html.find("scrollTop=6;document.documentElement.scrollLeft=5"), std::string::npos);

    const std::string bytes = ReadBytes(Path("~player.swf"));
    swf::test::ReadSwf swf;
    std::string error;
    ASSERT_TRUE(swf::test::ReadSwfFile(std::vector<uint8_t>(bytes.begin(), bytes.end()), swf, error)) << error;
    EXPECT_EQ(swf.version, 8);
    // Sizes are in twips, 20 to the pixel. The width of 550 is kept, while the height of 200 is
    // raised to 350.
    EXPECT_EQ(swf.xMax, 550 * 20);
    EXPECT_EQ(swf.yMax, 350 * 20);
    EXPECT_EQ(swf::test::CountShowFrames(swf.tags), 2);
    const auto assets = AssetsOf(swf);
    for (const char* name : {"zArezaz_play", kMediaPlayerLinkage, kSlideShowLinkage, swf::kVideoHolderAssetName})
        EXPECT_TRUE(HasAsset(assets, name)) << name;
    std::vector<swf::test::ReadPlace3> placed;
    for (const ReadTag& t : swf.tags) {
        if (t.code != TagCode::PlaceObject2) continue;
        ASSERT_TRUE(swf::test::ReadPlaceObject2(t.body, placed.emplace_back(), error)) << error;
    }
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].depth, 1);
    EXPECT_EQ(placed[0].name, "mediaplayer1");
    // 200 twips are the 10 pixels from the stage corner at which AddBound placed the player, so
    // the preview keeps its position.
    EXPECT_EQ(placed[0].translateX, 200);
    EXPECT_EQ(placed[0].translateY, 200);
    const auto sprite =
        std::find_if(assets.begin(), assets.end(), [](const auto& a) { return a.second == kMediaPlayerLinkage; });
    // The placed character has to be the library clip itself, so its id is compared with the one
    // exported under the player's linkage name.
    EXPECT_EQ(placed[0].characterId, sprite->first);
    // The previewed skin's load script, in its placement's clip script.
    EXPECT_NE(ClipActionText(swf).find("skinImages"), std::string::npos);
}

// A preview that cannot be made writes no movie and no page, keeps the page of the last one and
// leaves the player and the skins as they were.
TEST_F(ComponentMedia, AMediaPlayerPreviewThatCannotBeMadeLeavesNothing) {
    auto doc = DocWithLibrary();
    doc->m_strWorkFolder = m_dir.string();
    auto* player = AddBound<CShapeMediaPlayer, CMediaPlayerByFrame>(*doc, "player");
    // The skins are read before the broken one is added, so that it stands last in the list, where
    // back() finds it after each attempt.
    doc->LoadMediaPlayerSkins(nullptr);
    CMediaPlayerStyle broken;
    broken.name = "Broken";
    broken.images = {Path("gone.png")};
    doc->m_MediaPlayerStyles.push_back(broken);
    struct Case {
        const char* what;
        bool selected;
        const char* skin;
        bool message;
    } cases[] = {
        {"nothing selected", false, "zArezaz", false},
        {"a skin image is missing", true, "Broken", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc->GetKeyFrame(0)->FindShapeOfParent(player)->SetSelected(c.selected);
        // Old output is put in place for each case. Its absence afterwards shows that the preview
        // removed it, and did not merely write nothing.
        WriteBytes(m_dir / "~test.html", "old page");
        WriteBytes(m_dir / "~player.swf", "old movie");
        doc->m_strTestPagePath = "earlier";
        // Messages of the setup and of the case before are dropped, so that those checked below
        // come from this attempt.
        m_host.ClearRecords();
        EXPECT_FALSE(MakeMediaPlayerTestMovie(*doc, c.skin, 0, 0));
        EXPECT_FALSE(fs::exists(m_dir / "~test.html"));
        EXPECT_FALSE(fs::exists(m_dir / "~player.swf"));
        EXPECT_EQ(doc->m_strTestPagePath, "earlier");
        EXPECT_EQ(player->m_strSkin, kDefaultSkin);
        EXPECT_FALSE(doc->m_MediaPlayerStyles.back().used);
        const std::vector<std::string> messages = MessageTexts();
        // The message has to name the missing image. With nothing selected, no message may mention
        // it.
        EXPECT_EQ(std::any_of(messages.begin(), messages.end(),
                              [&](const std::string& m) { return m.find(Path("gone.png")) != std::string::npos; }),
                  c.message)
            << ::testing::PrintToString(messages);
    }
}

TEST_F(ComponentMedia, StartUpReadsTheSkinsOfTheProgramFolder) {
    const fs::path folder = Path("program");
    fs::create_directories(folder / "Bin" / "media player" / "Mine");
    // The skin's name is its folder, "Mine", while the first line of name.txt, without its line
    // end, becomes the display name.
    std::ofstream(folder / "Bin" / "media player" / "Mine" / "name.txt") << "My skin\r\n";
    // Declared before the document and so destroyed after it, since the document is given a
    // pointer to it below.
    app::CFunApp app;
    app.m_strProgramFolder = folder.string();
    auto doc = NewDoc();
    doc->LoadMediaPlayerSkins(&app);
    ASSERT_EQ(doc->m_MediaPlayerStyles.size(), 1u);
    EXPECT_EQ(doc->m_MediaPlayerStyles[0].displayName, "My skin");
    // Once read, an export keeps them unless the program is set to read them again.
    doc->SetApp(&app);
    ASSERT_TRUE(doc->ExportSwfMovie(Path("kept.swf"), true, true));
    EXPECT_NE(FindMediaPlayerStyle(doc->m_MediaPlayerStyles, "Mine"), nullptr);
    // Detaches the document from the program object before both go out of scope.
    doc->SetApp(nullptr);
}

}  // namespace
}  // namespace glim::test
