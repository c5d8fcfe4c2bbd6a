// Complete copies of movie clips and buttons: pasted where the symbol is shown, a clip or button
// shares its frames or, when the user asks (or with Paste Shapes Complete Copy), gets a copy of
// them of its own; a button state filled from another asks the same of each clip it copies.

#include <optional>
#include <string>
#include <vector>

#include "editor/commands/clipboard_commands.h"
#include "editor/commands/effect_commands.h"
#include "editor/commands/movie_commands.h"
#include "editor/commands/symbol_editing.h"
#include "editor/controller/controller_doc.h"
#include "editor/controller/selected_square.h"
#include "editor/dialogs/effect_option_dialogs.h"
#include "editor/table/command_ids.h"
#include "effects/canned/canned_effects.h"
#include "kinds/clip/clip.h"
#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_parent.h"
#include "support/clip_shapes.h"
#include "support/fake_window_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// Key frame 0 of the main movie shows clip (or button) "mc1"/"btn1", whose own movie shows a
// 16-pixel square, and square "s"; both are selected and copied.
class CompleteCopyTest : public ControllerDocTest {
protected:
    void Build(bool button, bool library = false) {
        symbol = button ? static_cast<CShapeSprite*>(AddClipTo<CShapeButton>(*doc, Movie(), "btn1"))
                        : AddClipTo<CShapeSprite>(*doc, Movie(), "mc1");
        if (library) doc->AddMovieClip(symbol->GetMovie()->shared_from_this());
        AddSquareTo(*doc, *symbol->GetMovie(), 0, 0, 0, 16, MakeRgb(0, 120, 0));
        button ? static_cast<ShapeByFrame*>(PlaceClip<CButtonByFrame>(*doc, Movie(), 0, symbol, 50, 40))
               : PlaceClip(*doc, Movie(), 0, symbol, 50, 40);
        auto parent = std::make_unique<NSidedShape>("s", 1);
        square = parent.get();
        square->AssignNextLevel(Movie());
        Movie().AddShapeParent(std::move(parent));
        AddSelectedSquare(*doc, 0, square, 100, 10, 20);
        Frame().GetShape(0)->Select();
        controller.Selection().UpdateSelectionFlags();
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_COPY_SHAPES));
        values.askCopyClip = [this](bool isButton, const std::string& question) {
            asked.push_back(isButton);
            questions.push_back(question);
            return answer;
        };
    }
    CKeyFrame& Frame() { return *Movie().GetKeyFrame(0); }
    // The pasted states whose parents are new (not the symbol's, not the square's).
    std::vector<ShapeByFrame*> NewShapes() {
        std::vector<ShapeByFrame*> out;
        for (int i = 0; i < Frame().GetShapeCount(); ++i) {
            ShapeByFrame* s = Frame().GetShape(i);
            if (s->GetShapeParent() != symbol && s->GetShapeParent() != square) out.push_back(s);
        }
        return out;
    }
    static CShapeSprite& SymbolOf(ShapeByFrame& s) { return dynamic_cast<CShapeSprite&>(*s.GetShapeParent()); }

    FakeSmallValueDialogs values{controller};
    CShapeSprite* symbol = nullptr;
    NSidedShape* square = nullptr;
    std::optional<int> answer;
    std::vector<bool> asked;
    std::vector<std::string> questions;
};

TEST_F(CompleteCopyTest, APastedSymbolSharesItsFramesOrGetsItsOwnCopyAsAnswered) {
    struct Row {
        const char* what;
        bool button;
        bool library;  // the symbol's movie is in the document's library
        int command;
        std::optional<int> answer;
        int questions;      // 1: the user was asked
        bool symbolPasted;  // nothing for it on Cancel
        bool ownMovie;      // a complete copy
        const char* name;   // of the pasted symbol
    };
    const Row rows[] = {
        {"clip, share (the choice preselected)", false, false, cmd::ID_PASTE_SHAPES, 0, 1, true, false, "mc2"},
        {"clip, complete copy", false, false, cmd::ID_PASTE_SHAPES, 1, 1, true, true, "mc2"},
        {"clip, Cancel", false, false, cmd::ID_PASTE_SHAPES, std::nullopt, 1, false, false, ""},
        {"clip, Paste Shapes Complete Copy", false, false, cmd::ID_PASTE_COMPLETE_COPY, 0, 0, true, true, "mc2"},
        {"library clip, complete copy", false, true, cmd::ID_PASTE_SHAPES, 1, 1, true, true, "mc2"},
        {"button, share", true, false, cmd::ID_PASTE_SHAPES, 0, 1, true, false, "btn2"},
        {"button, complete copy", true, false, cmd::ID_PASTE_SHAPES, 1, 1, true, true, "btn2"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        controller.SetDocument(nullptr);
        doc = NewDoc();
        controller.SetDocument(doc.get());
        asked.clear();
        Build(r.button, r.library);
        answer = r.answer;
        ASSERT_TRUE(controller.ExecuteCommand(r.command));
        EXPECT_EQ(asked, std::vector<bool>(static_cast<std::size_t>(r.questions), r.button));
        const std::vector<ShapeByFrame*> pasted = NewShapes();
        ASSERT_EQ(pasted.size(), r.symbolPasted ? 2u : 1u) << "the square is pasted whatever the answer";
        if (!r.symbolPasted) continue;
        ShapeByFrame& copy = *pasted.front();
        CShapeSprite& made = SymbolOf(copy);
        EXPECT_EQ(made.Kind(), symbol->Kind());
        EXPECT_EQ(made.GetName(), r.name);
        EXPECT_GT(made.GetLevel(), symbol->GetLevel());
        EXPECT_FLOAT_EQ(copy.Position().x, 53.0f) << "pasted 3 pixels off";
        EXPECT_EQ(copy.IsSelected(), true);
        CFunMovie* own = made.GetMovie();
        ASSERT_NE(own, nullptr);
        if (!r.ownMovie) {
            EXPECT_EQ(made.GetMovieHolder(), symbol->GetMovieHolder());
            continue;
        }
        ASSERT_NE(own, symbol->GetMovie());
        ASSERT_EQ(own->GetKeyFrameCount(), 1);
        ASSERT_EQ(own->GetKeyFrame(0)->GetShapeCount(), 1);
        EXPECT_EQ(own->GetKeyFrame(0)->GetShape(0)->Bounds(),
                  symbol->GetMovie()->GetKeyFrame(0)->GetShape(0)->Bounds());
        // Editing the copy's frames leaves the source's alone.
        CKeyFrame& inner = *own->GetKeyFrame(0);
        inner.RemoveShape(inner.GetShape(0));
        own->AppendNewKeyFrame();
        EXPECT_EQ(symbol->GetMovie()->GetKeyFrameCount(), 1);
        EXPECT_EQ(symbol->GetMovie()->GetKeyFrame(0)->GetShapeCount(), 1);
        EXPECT_EQ(Movie().GetParsedShapeCount(), 2) << "the clipboard is as it was";
    }
}

// The complete copy is one step of the paste: Undo takes it (and the rest of the paste) out, Redo
// brings it back with its own frames; the next paste comes further off.
TEST_F(CompleteCopyTest, UndoAndRedoOfACompleteCopyPaste) {
    Build(false);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PASTE_COMPLETE_COPY));
    ASSERT_EQ(Frame().GetShapeCount(), 4);
    CShapeSprite* made = &SymbolOf(*NewShapes().front());
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    EXPECT_EQ(Frame().GetShapeCount(), 2);
    EXPECT_TRUE(NewShapes().empty());
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_REDO));
    ASSERT_EQ(NewShapes().size(), 2u);
    EXPECT_EQ(&SymbolOf(*NewShapes().front()), made);
    EXPECT_NE(made->GetMovie(), symbol->GetMovie());
    EXPECT_EQ(made->GetMovie()->GetKeyFrame(0)->GetShapeCount(), 1);

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PASTE_COMPLETE_COPY));
    const std::vector<ShapeByFrame*> again = NewShapes();
    ASSERT_EQ(again.size(), 4u);
    EXPECT_FLOAT_EQ(again[2]->Position().x, 56.0f);
    EXPECT_NE(SymbolOf(*again[2]).GetMovie(), made->GetMovie());
    EXPECT_EQ(SymbolOf(*again[2]).GetName(), "mc3");
}

// A complete copy that cannot be made stops the whole paste at that symbol: what came before it
// stays pasted, nothing after it is pasted, and the paste counter and last operation stay.
TEST_F(CompleteCopyTest, AFailedCompleteCopyStopsThePaste) {
    Build(false);
    // The clip's movie keeps a drawing that this document cannot write.
    AddSquareDrawing(*symbol->GetMovie(), 0, 0, 8, MakeRgb(1, 2, 3));
    doc->Kinds().SetGlyphHolderWriter(nullptr);
    // The clipboard holds the square first, then the clip, then the square again.
    OwnedList<ShapeByFrame> copied = Movie().TakeParsedShapes();
    ASSERT_EQ(copied.size(), 2u);
    ASSERT_EQ(copied[0]->GetShapeParent(), symbol);
    Movie().AddParsedShape(copied[1]->Clone());
    Movie().AddParsedShape(std::move(copied[0]));
    Movie().AddParsedShape(std::move(copied[1]));
    const int offset = controller.Clipboard().m_bPasteOffset;
    const int lastOp = controller.Clipboard().m_nLastShapeOp;
    m_host.ClearRecords();
    answer = 1;
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_PASTE_SHAPES));
    EXPECT_EQ(controller.Clipboard().m_bPasteOffset, offset);
    EXPECT_EQ(controller.Clipboard().m_nLastShapeOp, lastOp);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Problem encountered. Movie cannot be saved."});
    const std::vector<ShapeByFrame*> pasted = NewShapes();
    ASSERT_EQ(pasted.size(), 1u) << "only the square before the clip";
    EXPECT_EQ(pasted[0]->GetShapeParent()->Kind(), square->Kind());
    EXPECT_EQ(Movie().GetParsedShapeCount(), 3) << "the clipboard is kept";
}

// Filling an empty button state from another copies each clip there after the question: the
// complete copy (named as a movie clip) only on OK with the second choice; Cancel shares too.
TEST_F(CompleteCopyTest, AClipCopiedIntoAnotherButtonStateAsksShareOrCompleteCopy) {
    const std::optional<int> answers[] = {std::nullopt, 0, 1};
    for (const std::optional<int>& a : answers) {
        SCOPED_TRACE(a ? std::to_string(*a) : "Cancel");
        controller.SetDocument(nullptr);
        doc = NewDoc();
        controller.SetDocument(doc.get());
        asked.clear();
        questions.clear();
        Build(false);
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TO_BUTTON));
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_BUTTON_STATES));
        CFunMovie& states = *doc->GetCurrentMovie();
        ASSERT_NE(&states, doc->GetMainMovie());
        CKeyFrame& up = *states.GetKeyFrame(0);
        CKeyFrame& over = *states.GetKeyFrame(1);
        while (over.GetShapeCount() > 0) over.RemoveShape(over.GetShape(0));
        ShapeByFrame* clip = nullptr;
        for (int i = 0; i < up.GetShapeCount(); ++i)
            if (up.GetShape(i)->Is(KindTrait::SpriteLike)) clip = up.GetShape(i);
        ASSERT_NE(clip, nullptr);
        CShapeSprite& source = SymbolOf(*clip);
        values.fillState = [](int, bool) { return std::optional<int>(0); };
        answer = a;
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_BUTTON_STATE_OVER));
        EXPECT_EQ(asked, std::vector<bool>{false}) << "asked once, for the clip, not for the square";
        EXPECT_EQ(questions,
                  std::vector<std::string>{"Do you want a complete copy of movie clip " + source.GetName() + "?"});
        ASSERT_EQ(over.GetShapeCount(), up.GetShapeCount()) << "every shape copied";
        ShapeByFrame* copied = nullptr;
        for (int i = 0; i < over.GetShapeCount(); ++i)
            if (over.GetShape(i)->Is(KindTrait::SpriteLike)) copied = over.GetShape(i);
        ASSERT_NE(copied, nullptr);
        CShapeSprite& made = SymbolOf(*copied);
        if (a != 1) {
            EXPECT_EQ(&made, &source) << "the same shape in both states";
            continue;
        }
        EXPECT_NE(&made, &source);
        EXPECT_NE(made.GetMovie(), source.GetMovie());
        EXPECT_EQ(made.GetName().rfind("mc", 0), 0u) << made.GetName();
        EXPECT_NE(made.GetName(), source.GetName());
        made.GetMovie()->AppendNewKeyFrame();
        EXPECT_EQ(source.GetMovie()->GetKeyFrameCount(), 1);
    }
}

}  // namespace
}  // namespace glim::test

namespace glim::test {
namespace {

// Inside a symbol's own movie a shape pasted where it already is becomes a new shape that leaves
// the original's shadow, effects and blend mode behind; the original keeps them.
TEST_F(ControllerDocTest, AShapePastedInsideASymbolStartsWithoutShadowEffectsOrBlend) {
    CShapeSprite* clip = AddClipTo<CShapeSprite>(*doc, Movie(), "mc1");
    PlaceClip(*doc, Movie(), 0, clip, 50, 40);
    NSidedByFrame* inner = AddSquareTo(*doc, *clip->GetMovie(), 0, 0, 0, 16, MakeRgb(0, 120, 0));
    CShapeParent& source = *inner->GetShapeParent();
    source.SetShadow(true);
    source.SetBlendMode(5);
    CannedEffectValues values = editor::DefaultEffectValues(CannedEffectKind::FadeIn);
    values.duration = 2;
    source.AddEffect(EffectList::Transitions,
                     doc->Kinds().CannedFamily()->makeCanned(CannedEffectKind::FadeIn, values));
    values = editor::DefaultEffectValues(CannedEffectKind::Spin);
    values.duration = 2;
    source.AddEffect(EffectList::SpinRotate, doc->Kinds().CannedFamily()->makeCanned(CannedEffectKind::Spin, values));
    ASSERT_TRUE(source.HasEffects());

    doc->SetCurrentMovie(clip->GetMovieHolder(), clip->GetMovie());
    inner->Select();
    controller.Selection().UpdateSelectionFlags();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_COPY_SHAPES));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PASTE_SHAPES));

    CKeyFrame& frame = *clip->GetMovie()->GetKeyFrame(0);
    ASSERT_EQ(frame.GetShapeCount(), 2);
    CShapeParent* made = nullptr;
    for (int i = 0; i < frame.GetShapeCount(); ++i)
        if (frame.GetShape(i)->GetShapeParent() != &source) made = frame.GetShape(i)->GetShapeParent();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->m_bShadow);
    EXPECT_FALSE(made->HasEffects());
    EXPECT_EQ(made->GetBlendMode(), 1);
    EXPECT_TRUE(source.m_bShadow);
    EXPECT_EQ(source.EffectCount(EffectList::Transitions), 1);
    EXPECT_EQ(source.EffectCount(EffectList::SpinRotate), 1);
    EXPECT_EQ(source.GetBlendMode(), 5);
    doc->SetCurrentMovie(doc->GetMainMovieHolder(), doc->GetMainMovie());
}

}  // namespace
}  // namespace glim::test
