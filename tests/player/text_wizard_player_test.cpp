// The Text Effects Wizard as a new user runs it, played in Ruffle: the wizard makes its text,
// "Hello" is typed, Spin is chosen and slowed down in its rows, OK; the document is saved, opened
// again and exported. In the player the movie runs without an error and its first letter turns:
// early in its turn it stands narrow, with nothing where its two stems stand once it is done.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/context/editor_context.h"
#include "editor/wizards/effect_wizards.h"
#include "effects/letter/by_char.h"
#include "effects/motion_script.h"
#include "kinds/text/static_text.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "render/text/installed_fonts.h"
#include "support/editor_session.h"
#include "support/player.h"

namespace glim::test {
namespace {

class TextWizardPlayerTest : public DocTest {
protected:
    void TearDown() override {
        session.SetDocument(nullptr);
        DocTest::TearDown();
    }

    // The list row of a parameter of the wizard's chosen script.
    static int RowOf(editor::TextEffectsWizardModel& w, int labelId) {
        for (std::size_t i = 0; i < w.Rows().rows.size(); ++i)
            if (w.Rows().rows[i].parameterId == labelId) return static_cast<int>(i);
        ADD_FAILURE() << "no row " << labelId;
        return 0;
    }
    // The user picks entry `choice` of a row's drop list.
    static void Pick(editor::TextEffectsWizardModel& w, int labelId, int choice) {
        w.Post(w.Rows().SelectRow(RowOf(w, labelId)));
        w.Post(w.Rows().PickChoice(choice));
        w.RunPosted();
    }

    app::CFunApp app;
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
    std::unique_ptr<CFunDoc> doc, reread;
};

TEST_F(TextWizardPlayerTest, HelloWithSpinMadeInTheWizardTurnsItsLettersInThePlayer) {
    doc = NewDoc();
    // A slow movie, so that a letter's turn spans several of the harness's frame grabs.
    doc->m_Settings.m_nFrameRate = 6;
    doc->m_strWorkFolder = Path("test");
    fs::create_directories(doc->m_strWorkFolder);
    app.m_strWorkingFolder = Path("work");
    fs::create_directories(app.m_strWorkingFolder);
    session.SetDocument(doc.get());

    editor::EffectPreviewHost host;
    int pages = 0;
    host.navigate = [&pages](const std::string&) { ++pages; };
    editor::TextEffectsWizardModel wizard(controller, {"DejaVu Sans", 400, 0, 40, 0, 0, 0}, InstalledFonts(),
                                          FontStylesOf, host);
    wizard.Initialise();
    wizard.RunPosted();
    ASSERT_EQ(wizard.FontName(), "DejaVu Sans");
    int spin = -1;
    for (std::size_t i = 0; i < wizard.Choices().size(); ++i)
        if (std::string(wizard.Choices()[i].text) == "Spin") spin = static_cast<int>(i);
    ASSERT_GE(spin, 0);
    wizard.SelectChoice(spin);
    wizard.RunPosted();
    // Speed "very slow" (6 degrees a frame), played once.
    Pick(wizard, effect_label::kSpeed, 0);
    Pick(wizard, effect_label::kLoop, 0);
    // The text typed; its delayed preview rewrites the text.
    wizard.TypeText("Hello");
    ASSERT_NE(wizard.PreviewTimer(), 0);
    m_host.FireTimer(wizard.PreviewTimer());
    EXPECT_GE(wizard.PreviewCount(), 2);
    EXPECT_GT(pages, 0);
    CShapeText* made = wizard.TextShape();
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(wizard.Ok());
    EXPECT_TRUE(m_host.Messages().empty()) << m_host.Messages().front().text;

    // Saved, opened again, exported from the opened document.
    const std::string saved = Path("hello.fun");
    ASSERT_TRUE(doc->OnSave(saved));
    reread = NewDoc();
    ASSERT_TRUE(reread->OnOpenDocument(saved));
    session.SetDocument(reread.get());
    CKeyFrame& kf = *reread->GetKeyFrame(0);
    ASSERT_EQ(kf.GetShapeCount(), 1);
    ShapeByFrame* state = kf.GetShape(0);
    auto* text = dynamic_cast<CShapeText*>(state->GetShapeParent());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetRawText(), "Hello");
    ASSERT_EQ(text->EffectCount(EffectList::MotionScripts), 1);
    const auto* effect = dynamic_cast<const CSpinAS*>(text->EffectAt(EffectList::MotionScripts, 0));
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->speed, -0.1f);
    EXPECT_EQ(effect->loop, 0);
    const std::string exported = Path("hello.swf");
    ASSERT_TRUE(reread->ExportSwfMovie(exported, true, true))
        << (m_host.Messages().empty() ? "" : m_host.Messages().front().text);

    // "H" takes the first 22 % of the text; its stems stand in the outer thirds of that. Probed
    // on every column and every other row.
    const PointI o = reread->GetStageOffset();
    const RectI b = state->Bounds();
    ASSERT_LT(b.left, b.right);
    const int left = b.left - o.x, top = b.top - o.y, bottom = b.bottom - o.y;
    const int letter = (b.right - b.left) * 22 / 100;
    std::vector<std::pair<int, int>> stems;
    for (int y = top; y <= bottom; y += 2)
        for (int x = left; x <= left + letter; ++x)
            if (x - left < letter * 3 / 10 || x - left > letter * 7 / 10) stems.push_back({x, y});

    // Early: the first letter has turned 66 degrees and stands less than half its width until
    // 120. Done: it has turned all the way and stays (the effect does not loop).
    std::vector<testing::PlayJob> jobs;
    for (const char* trace : {"spin letter0 66", "spin letter0 360"}) {
        testing::PlayOptions options;
        options.untilTrace = trace;
        options.waitMs = 0;
        options.probes = stems;
        jobs.push_back({exported, options});
    }
    const std::vector<testing::PlayResult> played = testing::PlaySwfs(jobs);
    ASSERT_EQ(played.size(), 2u);
    int inked[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const testing::PlayResult& r = played[static_cast<std::size_t>(i)];
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        EXPECT_TRUE(r.Traced(jobs[static_cast<std::size_t>(i)].options.untilTrace));
        for (const testing::PlayedPixel& p : r.pixels) inked[i] += p.r < 128 && p.g < 128 && p.b < 128 ? 1 : 0;
    }
    EXPECT_GT(inked[1], 20) << "the letter's stems once it is done";
    EXPECT_LT(inked[0] * 4, inked[1]) << "the letter stands narrow while it turns";
}

}  // namespace
}  // namespace glim::test
