// The one-step shape commands over the frames of the selection scope: one
// undo group for all frames, one question and one message per command.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "base/host/scripted_host.h"
#include "editor/commands/shape_commands.h"
#include "editor/commands/transform_command.h"
#include "editor/table/command_ids.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/frame_state.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/key_frame_edit.h"
#include "model/movie/movie_context.h"
#include "model/selection/edit_settings.h"
#include "model/selection/instance_edit.h"

namespace glim::test {
namespace {

using namespace glim::editor;

struct Box {
    float l, t, r, b;
};

// A movie of key frames, each holding the given rectangles, all selected.
struct CommandFixture {
    // Shape parents are shared between the frames: as many are made as the fullest frame has
    // boxes, and box i of every frame hangs on parent i. Frames may hold fewer boxes or none.
    explicit CommandFixture(std::initializer_list<std::initializer_list<Box>> frames) {
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
        int shapes = 0;
        for (const auto& boxes : frames) shapes = std::max(shapes, static_cast<int>(boxes.size()));
        for (int i = 0; i < shapes; ++i) {
            auto parent = std::make_unique<NSidedShape>("r", 1);
            parents.push_back(parent.get());
            movie.AddShapeParent(std::move(parent));
        }
        for (const auto& boxes : frames) {
            movie.AppendNewKeyFrame();
            CKeyFrame* kf = movie.GetKeyFrame(movie.GetKeyFrameCount() - 1);
            int i = 0;
            for (const Box& b : boxes) {
                auto s = std::make_unique<NSidedByFrame>(parents[static_cast<std::size_t>(i++)], 0, 1, 0, 1);
                // A box with l > r stands for a state without points.
                for (PointF q : {PointF{b.l, b.t}, PointF{b.r, b.t}, PointF{b.r, b.b}, PointF{b.l, b.b}})
                    if (b.l <= b.r) s->AddLineVertexAt(q.x, q.y, 0);
                s->Select();
                // AddShapeNoUndo is given a named pointer of the base type, so the shape is moved
                // into one first. Adding this way records no undo step, so each frame starts with
                // a single state, which the state counts in the tests rely on.
                std::unique_ptr<ShapeByFrame> state = std::move(s);
                kf->AddShapeNoUndo(state, &doc);
            }
        }
        range.edit = &edit;
        // Takes the part of the window's scope control: it sets the scope back to this frame and
        // counts how often a command asked for that.
        range.resetScope = [this] {
            range.scope = kScopeThisFrame;
            ++scopeResets;
        };
    }
    ~CommandFixture() { movie.DeleteContents(); }

    // The context is new for each command, but the range is the fixture's own, so the scope and
    // the flags carry over from one Run to the next.
    bool Run(int id) {
        ShapeCommandContext ctx{movie, doc, range, {}};
        return ExecuteShapeCommand(id, ctx);
    }
    RectI BoundsOf(int frame, int shape) { return movie.GetKeyFrame(frame)->GetShape(shape)->Bounds(); }

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    BasicMovieContext doc;
    CFunMovie movie;
    std::vector<CShapeParent*> parents;
    EditSettings edit;
    FrameRangeState range;
    int scopeResets = 0;
};

// The undo name each command records, as the undo history shows it, and the border each border
// command gives (width in pixels and width factor).
TEST(ShapeCommands, UndoNamesAndBorderWidthsByCommand) {
    const struct {
        int id;
        const char* undo;
    } names[] = {
        {32811, "Flip"},         {32812, "Flip"},         {32813, "Rotate"},     {32814, "Rotate"},
        {33237, "Align"},        {33238, "Align"},        {33239, "Align"},      {33071, "Align"},
        {33072, "Align"},        {33073, "Align"},        {33074, "Align"},      {33075, "Align"},
        {33076, "Align"},        {33002, "Center"},       {32862, "Fill"},       {32863, "Fill"},
        {32885, "Border"},       {32827, "Border"},       {746, "Border"},       {744, "Border"},
        {32796, "Delete shape"}, {32786, "Delete point"}, {623, "Delete point"}, {editor::cmd::ID_LINE_STYLE, "Easing"},
    };
    for (const auto& n : names) {
        const char* undo = ShapeCommandUndoName(n.id);
        ASSERT_NE(undo, nullptr) << n.id;
        EXPECT_STREQ(undo, n.undo) << n.id;
    }
    const struct {
        int id, width;
        float factor;
    } borders[] = {
        {32885, 0, 1.0f}, {746, 1, 0.25f},  {747, 1, 0.5f}, {32828, 1, 1.0f}, {32831, 4, 1.0f},
        {32841, 5, 1.0f}, {32844, 8, 1.0f}, {737, 9, 1.0f}, {743, 15, 1.0f},  {744, 8, 1.0f},
    };
    for (const auto& b : borders) {
        // Neither start value occurs in the table, so an output that the function fails to set is
        // noticed.
        int width = -1;
        float factor = 0.0f;
        ASSERT_TRUE(BorderOfCommand(b.id, width, factor)) << b.id;
        EXPECT_EQ(width, b.width) << b.id;
        EXPECT_FLOAT_EQ(factor, b.factor) << b.id;
    }
    int width = 0;
    float factor = 0.0f;
    // The ids form no single run: 743 gives 15 but 744 gives 8, and 32831 gives 4 while 32841
    // gives 5. The number right after 744 is no border command at all and must be refused.
    EXPECT_FALSE(BorderOfCommand(745, width, factor));
}

TEST(ShapeCommands, AllFramesChangeUnderOneUndo) {
    // The selection box is 10 to 60 across and 0 to 40 down in the first frame, and 100 to 150 by
    // 0 to 10 in the second. The third frame is empty and must not stop the command.
    CommandFixture f({{{10, 0, 30, 10}, {50, 20, 60, 40}}, {{100, 0, 120, 10}, {140, 0, 150, 10}}, {}});
    f.range.scope = kScopeAllFrames;
    f.range.currentFrame = 1;
    struct Case {
        int id;
        RectI frame0[2];
        RectI frame1[2];
    } cases[] = {
        {cmd::ID_FLIP_HORIZONTALLY, {{40, 0, 60, 10}, {10, 20, 20, 40}}, {{130, 0, 150, 10}, {100, 0, 110, 10}}},
        {cmd::ID_ALIGN_LEFT, {{10, 0, 30, 10}, {10, 20, 20, 40}}, {{100, 0, 120, 10}, {100, 0, 110, 10}}},
        {cmd::ID_ALIGN_BOTTOM, {{10, 30, 30, 40}, {50, 20, 60, 40}}, {{100, 0, 120, 10}, {140, 0, 150, 10}}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(f.Run(c.id));
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(f.BoundsOf(0, s), c.frame0[s]) << c.id;
            EXPECT_EQ(f.BoundsOf(1, s), c.frame1[s]) << c.id;
        }
        EXPECT_EQ(f.movie.GetKeyFrame(0)->GetCurrentState()->m_strAction, ShapeCommandUndoName(c.id));
        // One Undo, asked in any frame, takes the change back in every frame.
        f.movie.Undo(0);
        // The next case starts from these positions, so the undo must restore them exactly.
        EXPECT_EQ(f.BoundsOf(0, 0), (RectI{10, 0, 30, 10}));
        EXPECT_EQ(f.BoundsOf(0, 1), (RectI{50, 20, 60, 40}));
        EXPECT_EQ(f.BoundsOf(1, 0), (RectI{100, 0, 120, 10}));
        EXPECT_EQ(f.BoundsOf(1, 1), (RectI{140, 0, 150, 10}));
    }
    // Changing all frames asks nothing here, since askOtherFrames was not set.
    EXPECT_TRUE(f.host.Messages().empty());
}

TEST(ShapeCommands, ThisFrameOnlyAndTheQuestionAskedOnce) {
    CommandFixture f({{{10, 0, 30, 10}}, {{10, 0, 30, 10}}});
    ASSERT_TRUE(f.Run(cmd::ID_CENTER_ON_STAGE));
    // The shape keeps its size of 20 by 10 and its centre comes to 304, 203. The second frame is
    // outside the scope: it neither moves nor gets a new state.
    EXPECT_EQ(f.BoundsOf(0, 0), (RectI{294, 198, 314, 208}));
    EXPECT_EQ(f.BoundsOf(1, 0), (RectI{10, 0, 30, 10}));
    EXPECT_EQ(f.movie.GetKeyFrame(1)->GetStateCount(), 1);

    // Declined: the current frame keeps the change as a change of its own, the scope goes back.
    f.range.scope = kScopeAllFrames;
    f.range.askOtherFrames = true;
    // Answering No still leaves the command successful: the current frame is flipped, the other
    // gets no state, and the scope is reset once.
    f.host.QueueAnswer(platform::IDNO);
    ASSERT_TRUE(f.Run(cmd::ID_FLIP_VERTICALLY));
    ASSERT_EQ(f.host.Messages().size(), 1u);
    EXPECT_EQ(f.host.Messages()[0].text, kChangeOtherFramesQuestion);
    EXPECT_EQ(f.scopeResets, 1);
    EXPECT_EQ(f.movie.GetKeyFrame(0)->GetCurrentStateKind(), 0);
    EXPECT_EQ(f.movie.GetKeyFrame(1)->GetStateCount(), 1);

    // The question is not asked again until the window sets the flag.
    f.range.scope = kScopeAllFrames;
    // No answer is queued and the message count stays at 1, so the command reached the second
    // frame without asking. A lone shape is already at the left edge of its own box, yet a state
    // is pushed for it.
    ASSERT_TRUE(f.Run(cmd::ID_ALIGN_LEFT));
    EXPECT_EQ(f.host.Messages().size(), 1u);
    EXPECT_EQ(f.movie.GetKeyFrame(1)->GetStateCount(), 2);
}

TEST(ShapeCommands, PointsThatCannotGoAreReportedOncePerCommand) {
    CommandFixture f({{{0, 0, 10, 10}}, {{0, 0, 10, 10}}, {{0, 0, 10, 10}}});
    for (int k = 0; k < 3; ++k) {
        VertexOutline* o = f.movie.GetKeyFrame(k)->GetShape(0)->Outline();
        // All four corners are selected, more than can be removed.
        for (int i = 0; i < o->GetVertexCount(); ++i) o->GetVertex(i)->Select();
    }
    f.range.scope = kScopeAllFrames;
    ASSERT_TRUE(f.Run(cmd::ID_DELETE_POINT));
    ASSERT_EQ(f.doc.m_Messages.size(), 1u);
    EXPECT_EQ(f.doc.m_Messages[0], kPointsNotDeletedMessage);
    // Each outline loses one point and stops at three. All three frames run into this limit, but
    // the message above comes only once.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(f.movie.GetKeyFrame(k)->GetShape(0)->Outline()->GetVertexCount(), 3);
}

TEST(ShapeCommands, FillAndBorderCommands) {
    CommandFixture f({{{0, 0, 10, 10}, {20, 0, 30, 10}}});
    CKeyFrame* kf = f.movie.GetKeyFrame(0);
    ASSERT_TRUE(f.Run(cmd::ID_TRANSPARENT_FILL));
    EXPECT_FALSE(kf->GetShape(0)->IsFilled());
    // No border on shapes without fill: each refuses with the message and keeps its border.
    ASSERT_TRUE(f.Run(cmd::ID_NO_BORDER));
    // This refusal is reported per shape, so two shapes give two messages.
    EXPECT_EQ(f.doc.m_Messages.size(), 2u);
    EXPECT_EQ(kf->GetShape(0)->GetBorderThickness(), 1u);
    // The fill has to come back first, because the first row of the table below takes the border
    // away, which is refused for shapes without fill.
    ASSERT_TRUE(f.Run(cmd::ID_FILLED_SHAPE));
    EXPECT_TRUE(kf->GetShape(1)->IsFilled());
    struct {
        int id;
        std::uint32_t width;
        float scale;
    } borders[] = {{32885, 0, 1.0f}, {746, 1, 0.25f}, {32830, 3, 1.0f},
                   {32842, 6, 1.0f}, {740, 12, 1.0f}, {744, 8, 1.0f}};
    for (auto b : borders) {
        ASSERT_TRUE(f.Run(b.id));
        EXPECT_EQ(kf->GetShape(1)->GetBorderThickness(), b.width) << b.id;
        EXPECT_FLOAT_EQ(kf->GetShape(1)->Outline()->GetBorderWidthScaleValue(), b.scale) << b.id;
        EXPECT_EQ(kf->GetCurrentState()->m_strAction, "Border");
    }
    // Still the two messages from before: none of the border commands was refused once the shapes
    // were filled.
    EXPECT_EQ(f.doc.m_Messages.size(), 2u);
}

// Two key frames showing one instance each of a filled symbol, both selected.
struct InstanceFixture {
    // Builds a chain: the drawing belongs to the glyph holder, the symbol refers to the holder,
    // and the two instances refer to the symbol. Both frames thus show the same drawing, and one
    // change to it shows in both.
    InstanceFixture() {
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
        auto glyphParent = std::make_unique<CNonTextGlyphParent>("S1", 1);
        auto drawing = std::make_unique<CNonTextGlyph>(glyphParent.get(), MakeRgb(0, 0, 255), 1, MakeRgb(0, 0, 0), 1);
        for (PointF p : {PointF{0, 0}, PointF{10, 0}, PointF{10, 10}, PointF{0, 10}})
            drawing->AddLineVertexAt(p.x, p.y, 0);
        movie.AddSymbolGlyphParent(std::move(glyphParent));
        auto holder = std::make_unique<CGlyphHolder>();
        holder->PushState(std::move(drawing));
        // Taken before the holder moves into the movie, as is the pointer the symbol gets on the
        // next line; the movie owns the holder from then on.
        drawings = holder.get();
        auto symbol = std::make_unique<CShapeNonText>("NT", holder.get());
        movie.AddGlyphHolder(std::move(holder));
        CShapeNonText* parent = symbol.get();
        movie.AddShapeParent(std::move(symbol));
        for (int k = 0; k < 2; ++k) {
            CKeyFrame* kf = movie.AppendNewKeyFrame();
            auto instance = std::make_unique<CNonTextByFrame>(parent, MakeRgb(255, 0, 0), MakeRgb(0, 0, 0), 1);
            instance->Select();
            std::unique_ptr<ShapeByFrame> state = std::move(instance);
            kf->AddShapeNoUndo(state, &doc);
        }
        range.edit = &edit;
        range.scope = kScopeAllFrames;
    }
    ~InstanceFixture() { movie.DeleteContents(); }

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    BasicMovieContext doc;
    CFunMovie movie;
    // Each key frame's undo step keeps the drawing as it was: the holder's current one is changed.
    CGlyphHolder* drawings = nullptr;
    EditSettings edit;
    FrameRangeState range;
};

// An edit through symbol instances changes the symbol once and, when the
// preference asks for it, asks once per command over all frames; No leaves the
// symbol as it was, and a symbol's own content is edited without asking.
TEST(ShapeCommands, InstanceEditsAskOncePerCommand) {
    // One row is one command on a new fixture. The drawing starts filled, so `filledAfter` being
    // true means that the command left the symbol alone. Closing the box counts as No.
    struct Case {
        const char* name;
        bool ask;
        bool editingSymbol;
        int answer;  // 0: none queued
        size_t questions;
        bool filledAfter;
    } const cases[] = {
        {"preference off", false, false, 0, 0, false},   {"yes", true, false, platform::IDYES, 1, false},
        {"no", true, false, platform::IDNO, 1, true},    {"box closed", true, false, platform::IDCANCEL, 1, true},
        {"editing the symbol", true, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstanceFixture f;
        // What an earlier command answered does not carry over.
        f.edit.editAllInstances = false;
        // If this old flag were kept, the rows that expect one question would see none.
        f.edit.askedThisOperation = true;
        if (c.answer) f.host.QueueAnswer(c.answer);
        ShapeCommandContext ctx{f.movie, f.doc, f.range, {}};
        ctx.askInstanceEdits = c.ask;
        ctx.editingSymbol = c.editingSymbol;
        // The command reports success even when the answer is No.
        ASSERT_TRUE(ExecuteShapeCommand(cmd::ID_TRANSPARENT_FILL, ctx));
        size_t questions = 0;
        // Adds 1 for each message with this text and 0 for others. Two frames are in scope, so
        // asking per frame would give 2.
        for (const auto& m : f.host.Messages()) questions += m.text == kChangeAllInstancesQuestion;
        EXPECT_EQ(questions, c.questions);
        ASSERT_NE(f.drawings->GetCurrentGlyph(), nullptr);
        EXPECT_EQ(f.drawings->GetCurrentGlyph()->IsFilled(), c.filledAfter);
        // A queued answer must have been used up by the question.
        EXPECT_EQ(f.host.PendingAnswers(), 0u);
    }
}

TEST(ShapeCommands, DeleteShapes) {
    CommandFixture f({{{0, 0, 10, 10}, {20, 0, 30, 10}, {40, 0, 50, 10}}});
    CKeyFrame* kf = f.movie.GetKeyFrame(0);
    // The middle shape is left out of the selection, so it is the one that must survive.
    kf->GetShape(1)->Deselect();

    ASSERT_TRUE(f.Run(cmd::ID_DELETE_SHAPES));
    int left = 0;
    // Entries without a shape are not counted, so the check does not depend on whether a deletion
    // shortens the list.
    for (int i = 0; i < kf->GetShapeCount(); ++i) left += kf->GetShape(i) ? 1 : 0;
    EXPECT_EQ(left, 1);
    f.movie.Undo(0);
    EXPECT_EQ(kf->GetShapeCount(), 3);
    // Nothing selected: the state is still pushed.
    kf->DeselectShapes(0);
    const int states = kf->GetStateCount();
    ASSERT_TRUE(f.Run(cmd::ID_DELETE_SHAPES));
    EXPECT_EQ(kf->GetStateCount(), states + 1);
    // An id that is no shape command is turned down with false.
    EXPECT_FALSE(f.Run(12345));
}

}  // namespace
}  // namespace glim::test

namespace glim::test {
namespace {

TEST(ShapeCommands, LineStyleAndEasingShareTheUndoNameAndReachTheScope) {
    CommandFixture f({{{0, 0, 10, 10}}, {{0, 0, 10, 10}}});
    f.range.scope = kScopeAllFrames;
    ShapeCommandContext ctx{f.movie, f.doc, f.range, {}};
    // Called directly because this command takes a value and Run passes on only an id.
    ASSERT_TRUE(ExecuteEasingValueCommand(-40, ctx));
    ASSERT_TRUE(f.Run(editor::cmd::ID_LINE_STYLE));
    for (int k = 0; k < 2; ++k) {
        const CKeyFrame* kf = f.movie.GetKeyFrame(k);
        // The getter returns an unsigned number, so -40 is read back as 4294967256. The line style
        // command that ran in between left it as it was.
        EXPECT_EQ(kf->GetShape(0)->GetEasing(), static_cast<std::uint32_t>(-40));
        EXPECT_EQ(kf->GetCurrentState()->m_strAction, kEasingUndoName);
    }
    EXPECT_STREQ(ShapeCommandUndoName(editor::cmd::ID_LINE_STYLE), kEasingUndoName);
}

TEST(TransformCommands, TheGestureIsCarriedIntoTheOtherFramesByTheirOwnBoxes) {
    // Five frames: the first carries the gesture, the second is deselected below, and the fourth
    // has left greater than right, which gives a shape without points and so a box without size.
    CommandFixture f({{{0, 0, 20, 10}}, {{50, 0, 70, 10}}, {{100, 0, 120, 10}}, {{1, 0, 0, 0}}, {{300, 0, 320, 10}}});
    f.movie.GetKeyFrame(1)->GetShape(0)->Deselect();
    f.range.scope = kScopeAllFrames;
    // Twice as wide, from the box's left edge.
    TransformCommand scale("Scale", [](CKeyFrame& kf, const SelectionBox& b) {
        frameops::ScaleFromPrevious(kf, b.left, b.right, b.top, b.bottom, 0, 1, 0, 0);
    });
    bool pushed = false;
    // The box is given as left, right, top, bottom. Each step starts from the state before the
    // gesture, so after three steps the width is 40 and not 160. `pushed` carries over between the
    // steps, so that only one state is made.
    for (int step = 0; step < 3; ++step) scale.Execute(f.movie, f.doc, f.range, pushed, {0, 20, 0, 10});
    EXPECT_EQ(f.movie.GetKeyFrame(0)->GetStateCount(), 2);  // one state for the whole gesture
    EXPECT_EQ(f.BoundsOf(0, 0), (RectI{0, 0, 40, 10}));
    EXPECT_EQ(f.movie.GetKeyFrame(1)->GetStateCount(), 1);

    // The 3 stands for the third, fourth and fifth frames; the frame without a selection is left
    // out.
    EXPECT_EQ(scale.ApplyToOtherFrames(f.movie, f.doc, f.range, {}, {0, 20, 0, 10}), 3);
    EXPECT_EQ(f.BoundsOf(1, 0), (RectI{50, 0, 70, 10}));    // not selected
    // The box of this frame starts at 100 and is 20 wide, so doubling from its left edge ends at
    // 140. With the first frame's box the result would differ.
    EXPECT_EQ(f.BoundsOf(2, 0), (RectI{100, 0, 140, 10}));  // by its own box
    // A frame whose box has no size is skipped; the frames after it still change.
    EXPECT_EQ(f.movie.GetKeyFrame(3)->GetStateCount(), 2);
    EXPECT_EQ(f.BoundsOf(4, 0), (RectI{300, 0, 340, 10}));
    EXPECT_EQ(f.movie.GetKeyFrame(4)->GetStateCount(), 2);
    EXPECT_EQ(f.edit.editAllInstances, true);

    // Asked in the third frame, one undo also takes back the first frame's gesture, so the gesture
    // and the changes carried over form a single undo step.
    f.movie.Undo(2);
    EXPECT_EQ(f.BoundsOf(0, 0), (RectI{0, 0, 20, 10}));
    EXPECT_EQ(f.BoundsOf(2, 0), (RectI{100, 0, 120, 10}));
    EXPECT_EQ(f.BoundsOf(4, 0), (RectI{300, 0, 320, 10}));
}

}  // namespace
}  // namespace glim::test
