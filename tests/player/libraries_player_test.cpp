// Every element of the libraries we ship, taken through its dialog's model as the user would:
// opened, laid onto every key frame of a two-key-frame movie, exported and played in Ruffle. Each
// plays without error and shows something; each button changes its look when it is pressed.
// Every library element stands in the middle of the stage (tools/libraries).

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/system/page_server.h"
#include "document/doc_fixture.h"
#include "editor/commands/insert_commands.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/library_dialogs.h"
#include "editor/dialogs/text_effects_templates.h"
#include "editor/dialogs/transition_examples.h"
#include "editor/table/command_ids.h"
#include "kinds/group/library_insert.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "model/shape/shape_parent.h"
#include "render/text/installed_fonts.h"
#include "support/editor_session.h"
#include "support/fake_dialogs.h"
#include "support/player.h"
#include "support/swf/swf_reader.h"
#include "support/temp_folder.h"

namespace glim::test {
namespace {

using namespace glim::editor;

enum class Library { Buttons, ClipArt, AnimatedClipArt, InsertMovie };

struct Element {
    Library library;
    std::string category;  // empty for the two flat libraries
    int index = 0;         // in the category or the movie list
    std::string name;
};

const char* FolderOf(Library library) {
    switch (library) {
        case Library::Buttons:
            return "Buttons";
        case Library::ClipArt:
            return "Clip Art";
        case Library::AnimatedClipArt:
            return "Animated Clip Art";
        case Library::InsertMovie:
            return "Insert Movie";
    }
    return "";
}

class LibrariesPlayer : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        data = platform::ProgramDataFolder();
        app.m_strButtonPath = (data / "Buttons").string();
        app.m_strClipArtPath = (data / "Clip Art").string();
        app.m_strAnimatedArtPath = (data / "Animated Clip Art").string();
        app.m_strInsertMoviePath = (data / "Insert Movie").string();
    }

    // The shipped elements, listed the way their dialogs list them.
    std::vector<Element> ShippedElements() {
        std::vector<Element> all;
        for (auto [library, kind] :
             {std::pair{Library::Buttons, GalleryKind::Buttons}, {Library::ClipArt, GalleryKind::ClipArt}}) {
            auto doc = NewDoc();
            GalleryModel gallery(kind, app, *doc);
            EXPECT_FALSE(gallery.Open()) << FolderOf(library) << ": the categories we ship are enough";
            gallery.SetShown();
            for (int c = 0; c < static_cast<int>(gallery.Categories().size()); ++c) {
                gallery.ChooseCategory(c);
                EXPECT_GE(gallery.ElementCount(), 3) << gallery.CategoryFolder();
                for (int i = 0; i < gallery.ElementCount(); ++i)
                    all.push_back({library, gallery.Categories()[static_cast<size_t>(c)], i, gallery.ElementFile(i)});
            }
        }
        for (Library library : {Library::AnimatedClipArt, Library::InsertMovie}) {
            auto doc = NewDoc();
            InsertMovieModel dialog(app, *doc, 0, library == Library::AnimatedClipArt);
            EXPECT_FALSE(dialog.TooFewMovies());
            EXPECT_FALSE(dialog.Movies().empty()) << FolderOf(library);
            for (int i = 0; i < static_cast<int>(dialog.Movies().size()); ++i)
                all.push_back({library, "", i, dialog.Movies()[static_cast<size_t>(i)]});
        }
        return all;
    }

    // A movie of two key frames with the element laid onto both, through the element's command
    // and dialog; the exported movie's path, or empty.
    fs::path InsertAndExport(const Element& e, const std::string& file) {
        auto doc = NewDoc();
        AddFrame(*doc, 4);
        if (SceneList* scenes = doc->GetScenes(); scenes && scenes->GetScene(0)) scenes->GetScene(0)->SetFrameCount(2);
        test::EditorSession session{app};
        editor::EditorContext& controller = session.Context();
        FakeLibraryDialogs libraries(controller);
        session.SetDocument(doc.get());
        int command = 0;
        switch (e.library) {
            case Library::Buttons:
            case Library::ClipArt:
                libraries.gallery = [&](GalleryModel& gallery) {
                    gallery.Open();
                    gallery.SetShown();
                    const auto& names = gallery.Categories();
                    gallery.ChooseCategory(
                        static_cast<int>(std::find(names.begin(), names.end(), e.category) - names.begin()));
                    // The element's cell, on its page of the grid (cells 30 pixels wide).
                    while (gallery.FirstShown() + 12 <= e.index) gallery.NextPage();
                    const int cell = e.index - gallery.FirstShown();
                    EXPECT_TRUE(gallery.ClickAt({cell % 4 * 30 + 15, cell / 4 * 30 + 15}, 120));
                    gallery.askPlacement = [](const PlacementQuestion&) {
                        return std::optional<int>(kInsertInAllFrames);
                    };
                    const int result = gallery.Add();
                    EXPECT_TRUE(gallery.Inserted());
                    return result;
                };
                command = e.library == Library::Buttons ? cmd::ID_INSERT_BUTTON : cmd::ID_INSERT_CLIP_ART;
                break;
            case Library::AnimatedClipArt:
            case Library::InsertMovie:
                libraries.insertMovie = [&](InsertMovieModel& dialog) {
                    EXPECT_TRUE(dialog.ChooseMovie(e.index));
                    EXPECT_GE(dialog.StagedFrameCount(), 1);
                    return kInsertMovieAdd;
                };
                command =
                    e.library == Library::AnimatedClipArt ? cmd::ID_INSERT_ANIMATED_CLIP_ART : cmd::ID_INSERT_MOVIE;
                break;
        }
        const bool ran = controller.ExecuteCommand(command);
        session.SetDocument(nullptr);
        if (!ran) return {};
        const CFunMovie& movie = *doc->GetMainMovie();
        for (int k = 0; k < 2; ++k)
            if (movie.GetKeyFrame(k)->GetShapeCount() == 0) return {};
        const fs::path swf = Path(file);
        return doc->ExportSwfMovie(swf.string(), true, true) ? swf : fs::path();
    }

    fs::path data;
    app::CFunApp app;
};

// Probes over the stage of 550 x 300, every 25 pixels.
std::vector<std::pair<int, int>> StageProbes() {
    std::vector<std::pair<int, int>> probes;
    for (int y = 25; y < 300; y += 25)
        for (int x = 25; x < 550; x += 25) probes.emplace_back(x, y);
    return probes;
}

bool IsBackground(const testing::PlayedPixel& p) { return p.r > 245 && p.g > 245 && p.b > 245; }

TEST_F(LibrariesPlayer, EveryShippedElementInsertsExportsAndPlays) {
    const std::vector<Element> elements = ShippedElements();
    ASSERT_FALSE(elements.empty()) << "no libraries in " << data;
    // Each element plays once as it is; each button once more pressed in the stage's middle,
    // where the library's elements stand.
    std::vector<testing::PlayJob> jobs;
    std::vector<size_t> pressedJob(elements.size(), 0);
    for (size_t i = 0; i < elements.size(); ++i) {
        const Element& e = elements[i];
        SCOPED_TRACE(std::string(FolderOf(e.library)) + "/" + e.category + "/" + e.name);
        const fs::path swf = InsertAndExport(e, "element" + std::to_string(i) + ".swf");
        ASSERT_FALSE(swf.empty());
        testing::PlayOptions options;
        options.waitMs = 200;
        options.probes = StageProbes();
        jobs.push_back({swf, options});
        if (e.library != Library::Buttons) continue;
        options.press = {275, 150};
        pressedJob[i] = jobs.size();
        jobs.push_back({swf, options});
    }
    const std::vector<testing::PlayResult> played = testing::PlaySwfs(jobs);
    ASSERT_EQ(played.size(), jobs.size());

    for (size_t i = 0, job = 0; i < elements.size(); ++i, ++job) {
        const Element& e = elements[i];
        SCOPED_TRACE(std::string(FolderOf(e.library)) + "/" + e.category + "/" + e.name);
        const testing::PlayResult& r = played[job];
        ASSERT_TRUE(r.ran) << r.runError;
        EXPECT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        EXPECT_TRUE(std::any_of(r.pixels.begin(), r.pixels.end(), [](const auto& p) { return !IsBackground(p); }))
            << "the stage is blank";
        if (pressedJob[i] == 0) continue;
        job = pressedJob[i];
        const testing::PlayResult& down = played[job];
        ASSERT_TRUE(down.ran) << down.runError;
        ASSERT_EQ(down.pixels.size(), r.pixels.size());
        bool changed = false;
        for (size_t p = 0; p < r.pixels.size(); ++p) {
            const testing::PlayedPixel &a = r.pixels[p], &b = down.pixels[p];
            changed = changed || a.r != b.r || a.g != b.g || a.b != b.b;
        }
        EXPECT_TRUE(changed) << "pressed, the button shows its down look";
    }
}

// A letter of a two-layer template in the last key frame: its box on the stage and its layer's
// colour.
struct LayerLetter {
    RectI box;
    ColorRef colour = 0;
};

// Whether a played pixel is of a letter's colour: the grey of a shadow (a blend of grey and white
// when see-through) or a colour of its own.
bool OfColour(const testing::PlayedPixel& p, ColorRef colour) {
    const int r = static_cast<int>(colour & 0xFF), g = static_cast<int>((colour >> 8) & 0xFF),
              b = static_cast<int>((colour >> 16) & 0xFF);
    if (r == g && g == b) return std::abs(p.r - p.g) < 20 && std::abs(p.g - p.b) < 20 && p.r < 225;
    return std::abs(p.r - r) < 60 && std::abs(p.g - g) < 60 && std::abs(p.b - b) < 60;
}

// Each text-effects template laid onto a two-key-frame movie through its dialog's model with the
// text "Hello World", exported and played in Ruffle to its last frame, where every template has
// put its letters in place: no error, and the text shows. A template of two layers, whose rows
// are shorter than the text, shows the whole text in each layer: every letter in its layer's
// colour where the document puts it.
TEST_F(LibrariesPlayer, EachTextEffectsTemplateTakesHelloWorld) {
    app.m_strTextEffectsPath = (data / "Text Effects").string();
    InstalledFontList fonts;
    fonts.Build({{"DejaVu Sans", 0}});
    fonts.BuildSorted();
    const auto styles = [](const std::string&) { return std::vector<std::uint32_t>{400}; };
    std::vector<std::string> names;
    {
        auto doc = NewDoc();
        TextTemplatesRun run{*doc, app, 0};
        TextTemplatesModel model(run, fonts, styles);
        EXPECT_FALSE(model.Open()) << "the whole library";
        names = model.Templates();
    }
    ASSERT_EQ(static_cast<int>(names.size()), kTextEffectsLibrarySize);

    std::vector<testing::PlayJob> jobs;
    std::vector<int> frames;
    std::vector<std::vector<LayerLetter>> layerLetters(names.size());
    int twoLayerTemplates = 0;
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        SCOPED_TRACE(names[static_cast<size_t>(i)]);
        auto doc = NewDoc();
        AddFrame(*doc, 4);
        if (SceneList* scenes = doc->GetScenes(); scenes && scenes->GetScene(0)) scenes->GetScene(0)->SetFrameCount(2);
        test::EditorSession session{app};
        editor::EditorContext& controller = session.Context();
        session.SetDocument(doc.get());
        FakeLibraryDialogs libraries(controller);
        libraries.textEffectsTemplates = [&](TextTemplatesRun& run) {
            TextTemplatesModel model(run, fonts, styles);
            model.host.postRefresh = [] {};  // no preview: the movie itself is played
            model.Open();
            model.TypeText("Hello World");
            EXPECT_TRUE(model.ChooseTemplate(i));
            EXPECT_TRUE(model.Add());
            return kInsertMovieAdd;
        };
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_INSERT_TEXT_TEMPLATE));
        session.SetDocument(nullptr);
        EXPECT_GT(doc->GetMainMovie()->GetKeyFrame(0)->GetShapeCount(), 0) << "the letters were laid on";
        const fs::path swf = Path("template" + std::to_string(i) + ".swf");
        ASSERT_TRUE(doc->ExportSwfMovie(swf.string(), true, true));
        swf::test::ReadSwf read;
        std::string error;
        const std::string bytes = ReadBytes(swf);
        ASSERT_TRUE(swf::test::ReadSwfFile({bytes.begin(), bytes.end()}, read, error)) << error;
        const fs::path stopped = Path("template" + std::to_string(i) + "-end.swf");
        ASSERT_TRUE(testing::StopAtFrame(swf, stopped, read.frameCount - 1));
        // The text stands about the stage's middle: probes every 4 pixels there.
        std::vector<std::pair<int, int>> probes;
        for (int y = 90; y < 210; y += 4)
            for (int x = 20; x < 530; x += 4) probes.emplace_back(x, y);
        if (doc->m_Settings.m_strRippleMode == "2layers") {
            // Each layer, told by its colour, reads the text from left to right.
            ++twoLayerTemplates;
            const CFunMovie& movie = *doc->GetMainMovie();
            const CKeyFrame& last = *movie.GetKeyFrame(movie.GetKeyFrameCount() - 1);
            std::map<ColorRef, std::vector<const ShapeByFrame*>> layers;
            for (int s = 0; s < last.GetShapeCount(); ++s)
                layers[last.GetShape(s)->GetBodyColor()].push_back(last.GetShape(s));
            EXPECT_EQ(layers.size(), 2u);
            const PointI stage = doc->GetStageOffset();
            for (auto& [colour, row] : layers) {
                std::sort(row.begin(), row.end(), [](const ShapeByFrame* a, const ShapeByFrame* b) {
                    return a->Position().x < b->Position().x;
                });
                std::string read;
                for (const ShapeByFrame* letter : row) {
                    std::string piece;
                    letter->GetShapeParent()->GetText(piece);
                    read += piece;
                    if (piece.empty()) continue;
                    const RectI box = letter->Bounds();
                    const RectI onStage{box.left - stage.x, box.top - stage.y, box.right - stage.x,
                                        box.bottom - stage.y};
                    layerLetters[static_cast<size_t>(i)].push_back({onStage, colour});
                    for (int y = std::max(onStage.top, 0); y < std::min(onStage.bottom, 400); y += 2)
                        for (int x = std::max(onStage.left, 0); x < std::min(onStage.right, 550); x += 2)
                            probes.emplace_back(x, y);
                }
                EXPECT_EQ(read, "HelloWorld") << "the layer of colour " << colour;  // a space holds no text
            }
        }
        jobs.push_back({stopped, testing::StoppedOptions(probes)});
        frames.push_back(read.frameCount);
    }
    const std::vector<testing::PlayResult> played = testing::PlaySwfs(jobs);
    ASSERT_EQ(played.size(), jobs.size());
    for (size_t i = 0; i < jobs.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const testing::PlayResult& r = played[i];
        ASSERT_TRUE(r.loaded) << r.runError;
        EXPECT_TRUE(r.Traced(testing::kStoppedTrace));
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        EXPECT_GE(std::count_if(r.pixels.begin(), r.pixels.end(), [](const auto& p) { return !IsBackground(p); }), 10)
            << "the text shows on the last of " << frames[i] << " frames";
        for (const LayerLetter& letter : layerLetters[i])
            EXPECT_TRUE(std::any_of(r.pixels.begin(), r.pixels.end(),
                                    [&](const testing::PlayedPixel& p) {
                                        return p.x >= letter.box.left && p.x < letter.box.right &&
                                               p.y >= letter.box.top && p.y < letter.box.bottom &&
                                               OfColour(p, letter.colour);
                                    }))
                << "no letter of colour " << letter.colour << " in (" << letter.box.left << ", " << letter.box.top
                << ", " << letter.box.right << ", " << letter.box.bottom << ")";
    }
    EXPECT_GE(twoLayerTemplates, 1) << "the library has a template of two layers";
}

// The pages of the gallery's Play and of the transition examples hold the movie in the markup of
// old plug-ins; served as the Play window serves them, each loads the player beside it and shows
// its movie at its size.
TEST_F(LibrariesPlayer, TheGallerysPlayAndTheTransitionExamplesPagesPlayTheirMovies) {
    struct Shown {
        std::string page;
        int width = 0, height = 0;
    };
    std::vector<Shown> shown;
    auto doc = NewDoc();
    {
        GalleryModel gallery(GalleryKind::Buttons, app, *doc);
        gallery.Open();
        gallery.SetShown();
        gallery.ChooseCategory(0);
        gallery.playWindow = [&](const std::string& page, int w, int h) { shown.push_back({page, w, h}); };
        ASSERT_TRUE(gallery.Play());
    }
    TempFolder examples;
    TransitionExamplesShell shell;
    shell.playWindow = [&](const std::string& page) {
        shown.push_back({page, kTransitionExamplesWidth, kTransitionExamplesHeight});
    };
    ASSERT_TRUE(ShowTransitionExamples(examples.Path(), app, shell));
    ASSERT_EQ(shown.size(), 2u);

    platform::PageServer server;
    std::vector<testing::PlayJob> jobs;
    for (const Shown& s : shown) {
        const std::optional<std::string> address = server.AddressOf(s.page);
        ASSERT_TRUE(address);
        testing::PlayOptions options;
        for (int y = 5; y < s.height; y += 10)
            for (int x = 5; x < s.width; x += 10) options.probes.emplace_back(x, y);
        jobs.push_back({*address, options});
    }
    const std::vector<testing::PlayResult> played = testing::PlaySwfs(jobs);
    ASSERT_EQ(played.size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i].page);
        const testing::PlayResult& r = played[i];
        ASSERT_TRUE(r.loaded) << r.runError << (r.errors.empty() ? "" : r.errors.front());
        EXPECT_EQ(testing::ErrorsBesidesMissingResources(r), std::vector<std::string>{});
        EXPECT_EQ(r.width, shown[i].width);
        EXPECT_EQ(r.height, shown[i].height);
        EXPECT_TRUE(std::any_of(r.pixels.begin(), r.pixels.end(), [](const auto& p) { return !IsBackground(p); }))
            << "the movie is blank";
    }
}

}  // namespace
}  // namespace glim::test
