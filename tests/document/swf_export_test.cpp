#include <functional>

#include "doc_fixture.h"
#include "swf_parse.h"

#include "actions/action.h"

#include "document/export_settings.h"
#include "document/media_resources.h"
#include "document/swf_body.h"
#include "effects/letter/letter_table.h"
#include "formats/swf/swf_writer.h"
#include "kinds/clip/clip.h"
#include "kinds/component/component.h"
#include "kinds/component/media_player.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "kinds/text/text_field.h"
#include "model/movie/movie_objects.h"
#include "support/clip_shapes.h"
#include "support/swf/swf_reader.h"

namespace glim::test {
namespace {

using swf::TagCode;

class SwfExport : public DocTest {};

TEST_F(SwfExport, NewDocumentGivesAOneFrameCompressedMovie) {
    auto doc = NewDoc();
    const std::string path = Path("new.swf");
    ASSERT_TRUE(doc->ExportSwfMovie(path, true, true));
    EXPECT_TRUE(m_host.Messages().empty());
    std::string bytes = ReadBytes(path);
    SwfFile f = ParseSwf(bytes);
    EXPECT_EQ(f.signature, "CWS");
    EXPECT_EQ(f.version, 6);
    EXPECT_EQ(f.frameCount, 1);
    EXPECT_EQ(f.tags, (std::vector<TagCode>{TagCode::SetBackgroundColor, TagCode::ShowFrame, TagCode::End}));
}

// Texts repeated through the key frames, exported, edited (a text's letters, another's size, a
// state's colour) and exported again: the second export is the movie the edited document gives
// when it is opened afresh, and not the first one.
TEST_F(SwfExport, AnExportAfterTextsAreEditedIsTheMovieTheEditedDocumentGives) {
    auto doc = NewDoc();
    CFunMovie& movie = *doc->GetMainMovie();
    CShapeFont* f = AddFontWithLetters(*doc, "abc ABC");
    const PointI o = doc->GetStageOffset();
    std::vector<CShapeText*> texts;
    std::vector<CTextByFrame*> states;
    for (int k = 0; k < 3; ++k) {
        CKeyFrame* frame = k == 0 ? doc->GetKeyFrame(0) : AddFrame(*doc, 0);
        for (int i = 0; i < 2; ++i) {
            auto text = std::make_unique<CShapeText>("t", i == 0 ? "abc" : "ABC a", f, 20, 0);
            text->SetLevel(k * 2 + i);
            texts.push_back(text.get());
            auto state = std::make_unique<CTextByFrame>(text.get(), MakeRgb(0, 0, 255), 0, 1);
            state->SetPosition({static_cast<float>(o.x + 20), static_cast<float>(o.y + 30 + 40 * i)});
            states.push_back(state.get());
            movie.AddShapeParent(std::move(text));
            std::unique_ptr<ShapeByFrame> owned = std::move(state);
            ASSERT_TRUE(frame->AddShapeNoUndo(owned, doc.get()));
        }
    }
    doc->m_Settings.m_bCompress = false;
    auto exported = [&](CFunDoc& d, const std::string& name) {
        const std::string path = Path(name);
        EXPECT_TRUE(d.ExportSwfMovie(path, true, true)) << (MessageTexts().empty() ? "" : MessageTexts().front());
        return ReadBytes(path);
    };
    const std::string first = exported(*doc, "first.swf");
    texts[2]->SetRawText("cab");
    texts[4]->SetFontSize(30);
    states[5]->SetBodyColor(MakeRgb(255, 0, 0));
    const std::string second = exported(*doc, "second.swf");
    ASSERT_TRUE(doc->OnSave(Path("edited.fun")));
    auto reopened = std::make_unique<CFunDoc>();
    ASSERT_TRUE(reopened->OnOpenDocument(Path("edited.fun")));
    reopened->m_Settings.m_bCompress = false;
    EXPECT_TRUE(second == exported(*reopened, "reopened.swf"));
    EXPECT_FALSE(second == first);
}

// The header carries the movie's size and frame rate, the background tag its colour; from
// version 8 the file attributes and metadata come first.
TEST_F(SwfExport, TheHeaderAndBackgroundFollowTheMovieSettings) {
    auto doc = NewDoc();
    doc->m_Settings.m_nFlashVersion = 8;
    doc->m_Settings.m_nMovieWidth = 320;
    doc->m_Settings.m_nMovieHeight = 240;
    doc->m_Settings.m_nFrameRate = 24;
    doc->m_Settings.m_clrBackground = MakeRgb(0, 128, 255);
    doc->m_Settings.m_strMetaTitle = "Hello";
    const std::string path = Path("settings.swf");
    ASSERT_TRUE(doc->ExportSwfMovie(path, true, true));
    const std::string bytes = ReadBytes(path);
    swf::test::ReadSwf swf;
    std::string error;
    ASSERT_TRUE(swf::test::ReadSwfFile(std::vector<uint8_t>(bytes.begin(), bytes.end()), swf, error)) << error;
    EXPECT_EQ(swf.version, 8);
    EXPECT_EQ(swf.xMax - swf.xMin, 320 * 20);
    EXPECT_EQ(swf.yMax - swf.yMin, 240 * 20);
    EXPECT_EQ(swf.frameRate, 24 << 8);
    EXPECT_EQ(swf.frameCount, 1);
    std::vector<swf::TagCode> codes;
    for (const auto& t : swf.tags) codes.push_back(t.code);
    using enum swf::TagCode;
    EXPECT_EQ(codes, (std::vector{FileAttributes, Metadata, SetBackgroundColor, ShowFrame, End}));
    ASSERT_GE(swf.tags.size(), 3u);
    EXPECT_EQ(swf.tags[2].body, (std::vector<uint8_t>{0, 128, 255}));
}

TEST_F(SwfExport, FramesSettingsAndTemplates) {
    auto doc = NewDoc();
    doc->GetKeyFrame(0)->m_nTweens = 5;
    AddFrame(*doc, 6);
    AddFrame(*doc, 7);
    doc->m_Settings.m_bCompress = false;
    doc->m_Settings.m_nFlashVersion = 8;
    doc->m_Settings.m_strMetaTitle = "T";
    const std::string path = Path("three.SWT");
    ASSERT_TRUE(doc->ExportSwfMovie(path, true, true));
    std::string bytes = ReadBytes(path);
    SwfFile f = ParseSwf(bytes);
    EXPECT_EQ(f.signature, "FWS");
    EXPECT_EQ(f.version, 8);
    EXPECT_EQ(f.length, bytes.size());
    // (5 + 1) + (6 + 1) + 1
    EXPECT_EQ(f.frameCount, 14);
    EXPECT_EQ(Count(f.tags, TagCode::ShowFrame), 14);
    // FileAttributes and Metadata, SetBackgroundColor, then the template marker.
    ASSERT_GE(f.tags.size(), 4u);
    EXPECT_EQ((std::vector<TagCode>(f.tags.begin(), f.tags.begin() + 4)),
              (std::vector<TagCode>{TagCode::FileAttributes, TagCode::Metadata, TagCode::SetBackgroundColor,
                                    TagCode::TemplateMarker}));
}

// A failed export shows "SWF file was not created.", leaves no new file and
// an earlier file under the name as it was, and reports failure.
TEST_F(SwfExport, FailuresLeaveNoFileAndSayWhy) {
    struct Case {
        const char* name;
        SwfBodyExporter body;
        int extraTweens;  // tweens of a second key frame
    };
    const Case cases[] = {
        {"body fails", [](swf::SwfWriterBase&, CFunDoc&, CFunMovie&, const SwfBodyOptions&) { return false; }, 0},
        {"writer fails",
         [](swf::SwfWriterBase& w, CFunDoc&, CFunMovie&, const SwfBodyOptions&) {
             w.WriteShowFrame();
             w.Fail("The buffer could not grow.");
             return true;
         },
         0},
        {"too many frames", nullptr, 16000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = NewDoc();
        if (c.extraTweens) {
            doc->GetKeyFrame(0)->m_nTweens = c.extraTweens - 1;
            AddFrame(*doc, 0);  // 16001 frames
        }
        doc->SetSwfBodyExporter(c.body);
        m_host.ClearRecords();
        const std::string fresh = Path(std::string(c.name) + ".swf");
        EXPECT_FALSE(doc->ExportSwfMovie(fresh, true, true));
        EXPECT_FALSE(fs::exists(fresh));
        auto texts = MessageTexts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), docmsg::kSwfNotCreated);
        if (c.extraTweens) {
            EXPECT_EQ(texts.front(), docmsg::kTooManyFrames);
        }

        const std::string older = Path("older.swf");
        WriteBytes(older, "an earlier movie");
        EXPECT_FALSE(doc->ExportSwfMovie(older, true, true));
        EXPECT_EQ(ReadBytes(older), "an earlier movie");
        // The writer is usable again for the next export.
        doc->SetSwfBodyExporter(nullptr);
        doc->GetKeyFrame(0)->m_nTweens = 0;
        EXPECT_TRUE(doc->ExportSwfMovie(fresh, true, true));
    }
    // A version the writer cannot write: the writer says why (and nothing more is said), the
    // earlier file stays; a version it can write replaces it and leaves nothing beside it.
    {
        auto doc = NewDoc();
        const fs::path folder = Path("versions");
        fs::create_directories(folder);
        const std::string target = (folder / "movie.swf").string();
        WriteBytes(target, "old");
        doc->m_Settings.m_nFlashVersion = 300;
        m_host.ClearRecords();
        EXPECT_FALSE(doc->ExportSwfMovie(target, true, true));
        EXPECT_EQ(ReadBytes(target), "old");
        EXPECT_EQ(MessageTexts().size(), 1u);
        doc->m_Settings.m_nFlashVersion = 6;
        EXPECT_TRUE(doc->ExportSwfMovie(target, true, true));
        EXPECT_EQ(ParseSwf(ReadBytes(target)).version, 6);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
    // A file that cannot be written where it is asked for: the writer says why, and that is all.
    {
        auto doc = NewDoc();
        const std::string unwritable = (fs::path(Path("no such folder")) / "movie.swf").string();
        m_host.ClearRecords();
        EXPECT_FALSE(doc->ExportSwfMovie(unwritable, true, true));
        EXPECT_FALSE(fs::exists(unwritable));
        ASSERT_EQ(MessageTexts().size(), 1u);
        EXPECT_NE(MessageTexts()[0], docmsg::kSwfNotCreated);
    }
    // Sixteen thousand frames are allowed.
    auto doc = NewDoc();
    doc->GetKeyFrame(0)->m_nTweens = 15998;
    AddFrame(*doc, 0);
    EXPECT_TRUE(doc->ExportSwfMovie(Path("max.swf"), true, true));
    EXPECT_EQ(ParseSwf(ReadBytes(Path("max.swf"))).frameCount, 16000);
}

TEST_F(SwfExport, ScratchExportGoesToThePrivateTempFolderAndNeverGoesStale) {
    auto doc = NewDoc();
    const std::string untouched = Path("target.swf");
    ASSERT_TRUE(doc->ExportSwfMovie(untouched, true, false));
    EXPECT_FALSE(fs::exists(untouched));
    std::string scratch = doc->m_strLastScratchSwf;
    ASSERT_FALSE(scratch.empty());
    EXPECT_TRUE(fs::exists(scratch));
    EXPECT_EQ(fs::path(scratch).parent_path(), platform::PrivateTempFolder());
    EXPECT_EQ(fs::path(scratch).filename().string().rfind("~temp2", 0), 0u);

    // A failed scratch export takes the earlier scratch movie away.
    doc->SetSwfBodyExporter([](swf::SwfWriterBase&, CFunDoc&, CFunMovie&, const SwfBodyOptions&) { return false; });
    EXPECT_FALSE(doc->ExportSwfMovie("", true, false));
    EXPECT_TRUE(doc->m_strLastScratchSwf.empty());
    EXPECT_FALSE(fs::exists(scratch));
}

// A body of `frames` frames of a 400 KB tag each, which fails after them when told to: a movie
// of some megabytes, whose pieces go to the file while it is made when it is not compressed.
SwfBodyExporter BigFramesBody(int frames, bool fail) {
    return [frames, fail](swf::SwfWriterBase& w, CFunDoc&, CFunMovie&, const SwfBodyOptions&) {
        for (int i = 0; i < frames; ++i) {
            w.BeginTag(TagCode::JpegTables);
            w.WriteBytes(std::vector<uint8_t>(400000, static_cast<uint8_t>(i * 13)));
            w.EndTag();
            w.WriteShowFrame();
        }
        return !fail;
    };
}

// The hidden files a write beside a target leaves, and the scratch movies, in a folder.
std::vector<std::string> LeftBeside(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name[0] == '.' || name.rfind("~temp2-", 0) == 0) names.push_back(name);
    }
    return names;
}

TEST_F(SwfExport, AnUncompressedMovieWrittenAsItIsMadeIsTheMovieAndAFailedOneLeavesNoFile) {
    auto doc = NewDoc();
    doc->SetSwfBodyExporter(BigFramesBody(12, false));
    doc->m_Settings.m_bCompress = true;
    ASSERT_TRUE(doc->ExportSwfMovie(Path("packed.swf"), true, true));
    doc->m_Settings.m_bCompress = false;
    const std::string plain = Path("plain.swf");
    WriteBytes(plain, "an earlier movie");
    ASSERT_TRUE(doc->ExportSwfMovie(plain, true, true));
    // The same movie as the compressed one, which is written at the end.
    swf::test::ReadSwf packed;
    std::string error;
    const std::string packedBytes = ReadBytes(Path("packed.swf"));
    ASSERT_TRUE(swf::test::ReadSwfFile(std::vector<uint8_t>(packedBytes.begin(), packedBytes.end()), packed, error))
        << error;
    ASSERT_TRUE(packed.compressed);
    const std::string plainBytes = ReadBytes(plain);
    ASSERT_GT(plainBytes.size(), 4800000u);
    EXPECT_TRUE(plainBytes.substr(0, 1) == "F" &&
                plainBytes.substr(3) == std::string(packed.uncompressed.begin() + 3, packed.uncompressed.end()));
    EXPECT_TRUE(LeftBeside(m_dir).empty());

    // The scratch movie is written the same way.
    ASSERT_TRUE(doc->ExportSwfMovie("", true, false));
    ASSERT_FALSE(doc->m_strLastScratchSwf.empty());
    EXPECT_TRUE(ReadBytes(doc->m_strLastScratchSwf) == plainBytes);

    // A body failing after pieces went to the file: the earlier file stays, no file is left
    // beside it, and the scratch movie is taken away with its new file.
    doc->SetSwfBodyExporter(BigFramesBody(12, true));
    WriteBytes(plain, "an earlier movie");
    m_host.ClearRecords();
    EXPECT_FALSE(doc->ExportSwfMovie(plain, true, true));
    EXPECT_EQ(ReadBytes(plain), "an earlier movie");
    EXPECT_TRUE(LeftBeside(m_dir).empty());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{docmsg::kSwfNotCreated});
    const std::vector<std::string> scratchBefore = LeftBeside(platform::PrivateTempFolder());
    EXPECT_FALSE(doc->ExportSwfMovie("", true, false));
    EXPECT_TRUE(doc->m_strLastScratchSwf.empty());
    std::vector<std::string> scratchAfter = LeftBeside(platform::PrivateTempFolder());
    EXPECT_EQ(scratchAfter.size() + 1, scratchBefore.size()) << "the earlier scratch movie alone is gone";
}

TEST_F(SwfExport, ExportAsSwfAsksForTheFileWithTheDocumentsName) {
    auto doc = NewDoc();
    // Cancelled: nothing happens.
    EXPECT_FALSE(doc->ExportAsSwf());
    ASSERT_EQ(m_host.FilePrompts().size(), 1u);
    EXPECT_TRUE(m_host.FilePrompts()[0].save);
    EXPECT_EQ(m_host.FilePrompts()[0].prompt.defaultName, "");
    EXPECT_EQ(m_host.FilePrompts()[0].prompt.defaultExt, "swf");

    ASSERT_TRUE(doc->OnSave(Path("intro.fun")));
    m_host.QueueFileAnswer(Path("out.swf"));
    EXPECT_TRUE(doc->ExportAsSwf());
    EXPECT_EQ(m_host.FilePrompts().back().prompt.defaultName, "intro");
    EXPECT_EQ(doc->m_strLastSwfPath, Path("out.swf"));
    EXPECT_EQ(ParseSwf(ReadBytes(Path("out.swf"))).frameCount, 1);
}

TEST_F(SwfExport, StatisticsMeasureTheWrittenFile) {
    auto doc = NewDoc();
    AddFrame(*doc, 30);
    auto stats = doc->SwfFileStatistics();
    ASSERT_TRUE(stats.has_value());
    EXPECT_GT(stats->totalLength, 0u);
    EXPECT_LT(stats->fileSize, stats->totalLength);  // compressed
    EXPECT_TRUE(doc->m_strLastScratchSwf.empty());

    SwfFileStats s;
    s.soundBytes = 4000;
    s.bitmapBytes = 2000;
    s.actionBytes = 1000;
    s.totalLength = 10000;
    s.fileSize = 5000;
    auto kb = s.Kilobytes();
    EXPECT_EQ(kb.sound, 2);
    EXPECT_EQ(kb.jpeg, 1);
    EXPECT_EQ(kb.scripts, 1);  // 0.5 rounds up
    EXPECT_EQ(kb.vectors, 2);  // 3000 x 0.5
    EXPECT_EQ(kb.total, 6);
}

TEST_F(SwfExport, VersionRule) {
    struct Case {
        int chosen, minimum, expected;
    };
    const Case cases[] = {{-2, 5, 6}, {-2, 7, 7}, {-2, 8, 8}, {8, 6, 8}, {5, 5, 5}, {-1, 5, 5}, {0, 7, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveSwfVersion(c.chosen, c.minimum), c.expected) << c.chosen << " " << c.minimum;
    }
    EXPECT_EQ(VersionIndexOf(-2, 5), 2);
    EXPECT_EQ(VersionIndexOf(-2, 7), 3);
    EXPECT_EQ(VersionIndexOf(-2, 8), 4);
    EXPECT_EQ(VersionIndexOf(-1, 8), 0);
    EXPECT_EQ(VersionIndexOf(7, 5), 3);

    auto doc = NewDoc();
    EXPECT_EQ(MinimumSwfVersion(*doc), 5);
    EXPECT_EQ(doc->GetSwfVersion(), 6);
    // A frame script that needs player 7.
    auto script = MakeAction(ActionClass::ActionScripting);
    script->SetText("css = new TextField.StyleSheet();");
    doc->GetKeyFrame(0)->AddAction(std::move(script));
    EXPECT_EQ(MinimumSwfVersion(*doc), 7);
    EXPECT_EQ(doc->m_strVersionReason, versionreason::kFlash7ActionScript);
}

// The rule keeps each movie's marks between exports: every change of a script, of its place
// or of its error mark is seen at the next look.
TEST_F(SwfExport, TheVersionRuleSeesEachChangeOfTheScripts) {
    auto doc = NewDoc();
    auto made = MakeAction(ActionClass::ActionScripting);
    Action* script = made.get();
    doc->GetKeyFrame(0)->AddAction(std::move(made));
    struct Step {
        const char* text;
        int bad;
        int minimum;
        const char* reason;
    };
    const Step steps[] = {
        {"css = new TextField.StyleSheet();", 0, 7, versionreason::kFlash7ActionScript},
        {"_global.x = 1;", 0, 6, versionreason::kFlash6ActionScript},
        {"x = 1;", 0, 5, ""},
        {"css = new TextField.StyleSheet();", 1, 5, ""},  // last edited with errors: not compiled
        {"css = new TextField.StyleSheet();", 0, 7, versionreason::kFlash7ActionScript},
        {"x = (;", 0, 5, ""},  // does not parse
    };
    for (const Step& step : steps) {
        script->SetText(step.text);
        script->SetBadScript(step.bad);
        for (int look = 0; look < 2; ++look) {
            EXPECT_EQ(MinimumSwfVersion(*doc), step.minimum) << step.text << " " << step.bad;
            EXPECT_EQ(doc->m_strVersionReason, step.reason) << step.text;
        }
    }
    // A script taken away counts no more.
    script->SetText("_global.x = 1;");
    script->SetBadScript(0);
    EXPECT_EQ(MinimumSwfVersion(*doc), 6);
    doc->GetKeyFrame(0)->RemoveAction(script);
    EXPECT_EQ(MinimumSwfVersion(*doc), 5);
}

TEST_F(SwfExport, ATextFieldWithAFontNeedsPlayerSix) {
    auto doc = NewDoc();
    CFunMovie& movie = *doc->GetMainMovie();
    auto field = std::make_unique<CTextField>();
    CTextField* raw = field.get();
    movie.AddShapeParent(std::move(field));
    EXPECT_EQ(MinimumSwfVersion(*doc), 5);  // a device font is not embedded
    auto font = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0);
    raw->SetFont(font.get());
    movie.AddShapeFont(std::move(font));
    EXPECT_EQ(MinimumSwfVersion(*doc), 6);
    EXPECT_EQ(doc->m_strVersionReason, versionreason::kEmbeddedFont);
}

// The shapes of the document's movies are looked at once for every rule: with several features
// in different movies the first rule in the rules' order gives the version and its reason, and
// each one taken away lets the next answer.
TEST_F(SwfExport, SeveralVersionFeaturesAnswerInTheRulesOrder) {
    auto doc = NewDoc();
    CFunMovie& movie = *doc->GetMainMovie();
    CFunMovie& clip = *doc->AddMovieClip(MakeMovie()).Movie();
    // A push button (a Flash 6 component) in the main movie, a text field with a font and a
    // shape in a blend mode in the clip.
    auto button = std::make_unique<CShapePushButton>("btn1");
    movie.AddShapeParent(std::move(button));
    auto field = std::make_unique<CTextField>();
    CTextField* rawField = field.get();
    clip.AddShapeParent(std::move(field));
    auto font = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0);
    rawField->SetFont(font.get());
    clip.AddShapeFont(std::move(font));
    auto blended = std::make_unique<CTextField>();
    CTextField* rawBlended = blended.get();
    clip.AddShapeParent(std::move(blended));
    rawBlended->SetBlendMode(3);

    struct Step {
        const char* change;
        std::function<void()> apply;
        int version;
        const char* reason;
    };
    const Step steps[] = {
        {"all three", [] {}, 8, versionreason::kFlash8Shape},
        {"no blend mode", [&] { rawBlended->SetBlendMode(0); }, 6, versionreason::kEmbeddedFont},
        {"no font", [&] { rawField->SetFont(nullptr); }, 6, versionreason::kFlash6Component},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        doc->m_Settings.m_bFlash6Components = false;
        EXPECT_EQ(MinimumSwfVersion(*doc), step.version);
        EXPECT_EQ(doc->m_strVersionReason, step.reason);
    }
    // Only the component's answer asks for the control library.
    EXPECT_TRUE(doc->m_Settings.m_bFlash6Components);
}

// A clip the player keeps as a bitmap is placed with PlaceObject3, which player 8 reads first.
TEST_F(SwfExport, AClipCachedAsABitmapNeedsPlayerEight) {
    auto doc = NewDoc();
    auto clip = std::make_unique<CShapeSprite>("mc");
    CShapeSprite* raw = clip.get();
    doc->GetMainMovie()->AddShapeParent(std::move(clip));
    EXPECT_EQ(MinimumSwfVersion(*doc), 5);
    raw->SetCachedAsBitmap(1);
    EXPECT_EQ(MinimumSwfVersion(*doc), 8);
    EXPECT_EQ(doc->m_strVersionReason, versionreason::kFlash8Shape);
}

TEST_F(SwfExport, AFlash6ComponentIsSetUpByAFrameScript) {
    auto doc = NewDoc();
    CFunMovie& movie = *doc->GetMainMovie();
    auto button = std::make_unique<CShapePushButton>("btn1");
    button->SetLabel("OK");
    CShapePushButton* raw = button.get();
    movie.AddShapeParent(std::move(button));
    auto state = std::make_unique<CPushButtonByFrame>(raw);
    state->SetWidth(100);
    state->SetHeight(22);
    std::unique_ptr<ShapeByFrame> placed(std::move(state));
    doc->GetKeyFrame(0)->AddShapeNoUndo(placed, doc.get());
    doc->m_Settings.m_bFlash6Components = false;
    EXPECT_EQ(MinimumSwfVersion(*doc), 6);
    EXPECT_EQ(doc->m_strVersionReason, versionreason::kFlash6Component);
    // The version check also asks for the control library.
    EXPECT_TRUE(doc->m_Settings.m_bFlash6Components);

    const std::string path = Path("component.swf");
    ASSERT_TRUE(doc->ExportSwfMovie(path, true, true));
    EXPECT_TRUE(doc->m_Settings.m_bFlash6Components);
    const SwfFile f = ParseSwf(ReadBytes(path));
    // The component's clip (an empty sprite), then the control library and the set-up script.
    EXPECT_NE(std::find(f.tags.begin(), f.tags.end(), TagCode::DefineSprite), f.tags.end());
    EXPECT_EQ(std::count(f.tags.begin(), f.tags.end(), TagCode::DoAction), 2);
    // The converted component needs no frame script.
    raw->SetConvertedFlag(1);
    EXPECT_EQ(MinimumSwfVersion(*doc), 5);
}

// A Flash 8 component places the library clip of the components document: the clip is written
// and named for scripts before the first frame, and its init script registers the control class
// before the clip is placed.
TEST_F(SwfExport, AFlash8ComponentPlacesItsLibraryClip) {
    auto doc = NewDoc();
    doc->m_Settings.m_bCompress = false;
    CFunMovie& movie = *doc->GetMainMovie();
    auto button = std::make_unique<CShapePushButton>("btn8");
    CShapePushButton* raw = button.get();
    movie.AddShapeParent(std::move(button));
    auto state = std::make_unique<CPushButtonByFrame>(raw);
    state->SetWidth(100);
    state->SetHeight(22);
    std::unique_ptr<ShapeByFrame> placed(std::move(state));
    doc->GetKeyFrame(0)->AddShapeNoUndo(placed, doc.get());
    ASSERT_TRUE(raw->AttachMovieClip(*doc, true)) << "the components document holds VQ8_Button";

    const std::string path = Path("component8.swf");
    ASSERT_TRUE(doc->ExportSwfMovie(path, true, true));
    const SwfFile f = ParseSwf(ReadBytes(path));
    EXPECT_EQ(f.version, 8);
    auto at = [&f](TagCode code) { return std::find(f.tags.begin(), f.tags.end(), code) - f.tags.begin(); };
    const auto sprite = at(TagCode::DefineSprite), assets = at(TagCode::ExportAssets), init = at(TagCode::DoInitAction),
               place = at(TagCode::PlaceObject2), show = at(TagCode::ShowFrame);
    ASSERT_LT(place, static_cast<long>(f.tags.size()));
    EXPECT_LT(sprite, assets);
    EXPECT_LT(assets, show);
    EXPECT_LT(init, place);
    EXPECT_LT(place, show);
    // No control library: the clip brings its classes.
    EXPECT_EQ(std::count(f.tags.begin(), f.tags.end(), TagCode::DoAction), 0);
}

// A shape that holds a movie, as a component holds the clip it is bound to.
class HoldingShape : public CShapeParent {
public:
    explicit HoldingShape(CFunMovie* movie) : m_pMovie(movie) {}
    CFunMovie* GetNestedMovie() const override { return m_pMovie; }

private:
    CFunMovie* m_pMovie;
};

// The components document's clips are in the movie only where the export writes them: bound to
// a component of the tree, or named by a letter effect. Only then do their scripts count for the
// version; a clip of the document's own list counts wherever it stands.
TEST_F(SwfExport, LibraryClipScriptsCountForTheVersionOnlyWhereTheMovieUsesThem) {
    enum class Use { None, Held, NamedByEffect };
    struct Case {
        bool library;
        Use use;
        int version;
    } cases[] = {
        {true, Use::None, 5},
        {true, Use::Held, 7},
        {true, Use::NamedByEffect, 7},
        {false, Use::None, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.library << " " << static_cast<int>(c.use));
        auto doc = NewDoc();
        CFunMovie& clip = *doc->AddMovieClip(MakeMovie(), c.library).Movie();
        clip.m_LinkageName = "lib7";
        auto script = MakeAction(ActionClass::ActionScripting);
        script->SetText("css = new TextField.StyleSheet();");
        clip.AppendNewKeyFrame()->AddAction(std::move(script));
        CShapeParent& square =
            *AddSquareTo(*doc, *doc->GetMainMovie(), 0, 0, 0, 10, MakeRgb(0, 0, 255))->GetShapeParent();
        if (c.use == Use::Held) doc->GetMainMovie()->AddShapeParent(std::make_unique<HoldingShape>(&clip));
        if (c.use == Use::NamedByEffect) {
            auto effect = MakeTableLetterEffect("$par$");
            effect->SetText("link_name", "lib7");
            square.AddEffect(EffectList::MotionScripts, std::move(effect));
        }
        doc->m_Settings.m_nFlashVersion = -1;
        EXPECT_EQ(MinimumSwfVersion(*doc), c.version);
    }
}

// A Flash 6 component anywhere in the main movie's tree brings the control library, also where the
// version is settled before the components are looked at; one in a clip outside the tree does not.
TEST_F(SwfExport, AFlash6ComponentOfTheMainMoviesTreeAloneBringsTheControlLibrary) {
    enum class Where { MainMovie, ClipOfTheTree, ClipOutsideTheTree };
    struct Case {
        Where where;
        bool library;
    } cases[] = {{Where::MainMovie, true}, {Where::ClipOfTheTree, true}, {Where::ClipOutsideTheTree, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.where));
        auto doc = NewDoc();
        doc->m_Settings.m_bCompress = false;
        CFunMovie& main = *doc->GetMainMovie();
        CFunMovie& clip = *doc->AddMovieClip(MakeMovie()).Movie();
        // The shapes are held as a frame's states would hold them: the export's clean-up keeps them.
        auto held = [](std::unique_ptr<CShapeParent> p) {
            p->AddRef();
            return p;
        };
        if (c.where == Where::ClipOfTheTree) main.AddShapeParent(held(std::make_unique<HoldingShape>(&clip)));
        // A shape in a blend mode settles the version at 8 before the components are asked.
        AddSquareTo(*doc, main, 0, 0, 0, 10, MakeRgb(0, 0, 255))->GetShapeParent()->SetBlendMode(3);
        (c.where == Where::MainMovie ? main : clip).AddShapeParent(held(std::make_unique<CShapePushButton>("btn6")));
        doc->m_Settings.m_bFlash6Components = false;

        const std::string path = Path("tree.swf");
        ASSERT_TRUE(doc->ExportSwfMovie(path, true, true));
        EXPECT_EQ(doc->m_strVersionReason, versionreason::kFlash8Shape);
        EXPECT_EQ(ParseSwf(ReadBytes(path)).version, 8);
        EXPECT_EQ(doc->m_Settings.m_bFlash6Components, c.library);
    }
}

// A media player anywhere in the main movie's tree marks the style it names as its skin used for
// the export; the other styles, and every style of a movie without one, are left unused.
TEST_F(SwfExport, AMediaPlayerOfTheMainMoviesTreeMarksItsSkinUsed) {
    enum class Where { Nowhere, MainMovie, ClipOfTheTree };
    for (const Where where : {Where::Nowhere, Where::MainMovie, Where::ClipOfTheTree}) {
        SCOPED_TRACE(static_cast<int>(where));
        auto doc = NewDoc();
        doc->m_Settings.m_bCompress = false;
        CMediaPlayerStyle plain, chosen;
        plain.name = "plain";
        chosen.name = "chosen";
        doc->m_MediaPlayerStyles = {plain, chosen};
        for (CMediaPlayerStyle& style : doc->m_MediaPlayerStyles) style.used = true;
        CFunMovie& main = *doc->GetMainMovie();
        CFunMovie& clip = *doc->AddMovieClip(MakeMovie()).Movie();
        auto held = [](std::unique_ptr<CShapeParent> p) {
            p->AddRef();
            return p;
        };
        if (where == Where::ClipOfTheTree) main.AddShapeParent(held(std::make_unique<HoldingShape>(&clip)));
        if (where != Where::Nowhere) {
            auto player = std::make_unique<CShapeMediaPlayer>("player");
            player->m_strSkin = "chosen";
            (where == Where::MainMovie ? main : clip).AddShapeParent(held(std::move(player)));
        }
        ASSERT_TRUE(doc->ExportSwfMovie(Path("player.swf"), true, true));
        ASSERT_EQ(doc->m_MediaPlayerStyles.size(), 2u);
        EXPECT_FALSE(doc->m_MediaPlayerStyles[0].used);
        EXPECT_EQ(doc->m_MediaPlayerStyles[1].used, where != Where::Nowhere);
    }
}

TEST_F(SwfExport, ExportSettingsComeBackClamped) {
    auto doc = NewDoc();
    doc->m_Settings.m_nJpegQuality = 85;
    ExportSettingsValues v = PrepareExportSettings(*doc);
    EXPECT_EQ(v.minimumVersionText, "5");
    EXPECT_EQ(doc->m_Settings.m_nJpegQuality, 85);  // put back after the measuring export
    EXPECT_TRUE(doc->m_strLastScratchSwf.empty());
    EXPECT_EQ(v.jpegQualityText, "85");
    EXPECT_EQ(v.versionIndex, 2);
    EXPECT_EQ(v.wavCompressionIndex, 2);
    EXPECT_FALSE(v.loadAtFirstUse);
    struct Case {
        const char* text;
        int stored;
    };
    for (const Case& c : {Case{"150", 100}, Case{"abc", 0}, Case{"-3", 0}, Case{"70", 70}}) {
        v.jpegQualityText = c.text;
        ApplyExportSettings(*doc, v);
        EXPECT_EQ(doc->m_Settings.m_nJpegQuality, c.stored) << c.text;
    }
    v.versionIndex = 0;
    v.loadAtFirstUse = true;
    v.skinJpegQuality = 120;
    doc->SetModifiedFlag(false);
    ApplyExportSettings(*doc, v);
    EXPECT_EQ(doc->m_Settings.m_nFlashVersion, -1);
    EXPECT_FALSE(doc->m_Settings.m_bLoadFirst);
    EXPECT_EQ(doc->m_Settings.m_nSkinJpegQuality, 100);
    EXPECT_TRUE(doc->IsModified());
}

}  // namespace
}  // namespace glim::test
