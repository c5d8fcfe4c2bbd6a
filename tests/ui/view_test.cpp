// The drawing view: an opened document's current frame drawn through the project's own canvas,
// stepping between key frames, zoom and scroll, the paints that must leave the picture alone,
// and the routing of mouse and keys to the editing objects.

#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/state/selection_state.h"
#include "editor/state/stage_view.h"
#include "editor/state/status_readouts.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "editor/tools/shape_view_commands.h"
#include "editor/tools/tool_input.h"
#include "formats/image/image_file.h"
#include "model/movie/key_frame.h"
#include "model/tween/movie_stepper.h"
#include "render/canvas/canvas_image.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"
#include "support/editor_session.h"
#include "support/fake_dialogs.h"
#include "support/quartered_picture.h"
#include "ui/app/editor_shell.h"
#include "ui/app/qt_host.h"
#include "ui/dialogs/export_dialogs.h"
#include "ui/mainframe/main_frame.h"
#include "ui/mainframe/top_bars.h"
#include "ui/view/fun_view.h"
#include "ui/widgets/cursor_pictures.h"
#include "ui_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace glim;

namespace {

struct Rgb {
    int r, g, b;
};

Rgb PixelOf(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

Rgb FromColorRef(ColorRef c) { return {render::RedOf(c), render::GreenOf(c), render::BlueOf(c)}; }

::testing::AssertionResult ViewPixelNear(const Rgb& got, const Rgb& want, int tolerance = 6) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << got.r << ", " << got.g << ", " << got.b << ") instead of ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
}

const Rgb kWhite{255, 255, 255};
const Rgb kWorkspace{230, 220, 220};

// An editor started on the fixture document, under a scripted host.
class DrawingView : public test::EditorWindowTest {
protected:
    void SetUp() override {
        test::EditorWindowTest::SetUp();
        ASSERT_TRUE(test::WriteSquaresDocument(Path("squares.fun")));
        StartEditor(Store(), {Path("squares.fun")}, 900, 640);
    }

    // The view pixel of a workspace point at the current zoom and scroll.
    QPoint ViewPoint(float wx, float wy) {
        int ox = 0, oy = 0;
        Context().Stage().WorkspaceOrigin(view->width(), view->height(), ox, oy);
        const float z = Context().Stage().Zoom();
        return {ox + static_cast<int>(wx * z), oy + static_cast<int>(wy * z)};
    }
    // The centre of the fixture's square of key frame k.
    QPoint SquareCentre(int k) {
        return ViewPoint(test::kSquareX + test::kSquareStep * k + test::kSquareSize / 2,
                         test::kSquareY + test::kSquareSize / 2);
    }
    QImage Shown() { return view->grab().toImage(); }
};

TEST_F(DrawingView, OpenedDocumentShowsItsCurrentFrameAndSteppingChangesIt) {
    ASSERT_EQ(Context().KeyFrameCount(), 3);
    QImage before = Shown();
    ASSERT_FALSE(before.isNull());
    EXPECT_TRUE(ViewPixelNear(PixelOf(before, SquareCentre(0).x(), SquareCentre(0).y()),
                              FromColorRef(test::kSquareColours[0])));
    EXPECT_TRUE(ViewPixelNear(PixelOf(before, SquareCentre(1).x(), SquareCentre(1).y()), kWhite));
    // Stage and workspace around it.
    const StagePlacement stage = Context().Stage().Placement(view->width(), view->height());
    EXPECT_TRUE(ViewPixelNear(PixelOf(before, stage.left + 5, stage.top + 5), kWhite));
    EXPECT_TRUE(ViewPixelNear(PixelOf(before, stage.left - 10, stage.top + 5), kWorkspace, 0));

    struct Step {
        int command;
        int frame;
    };
    const Step steps[] = {
        {editor::cmd::ID_NEXT_KEY_FRAME, 1},     {editor::cmd::ID_NEXT_KEY_FRAME, 2},
        {editor::cmd::ID_NEXT_KEY_FRAME, 2},     {editor::cmd::ID_PREVIOUS_KEY_FRAME, 1},
        {editor::cmd::ID_FIRST_KEY_FRAME, 0},    {editor::cmd::ID_LAST_KEY_FRAME, 2},
        {editor::cmd::ID_PREVIOUS_KEY_FRAME, 1}, {editor::cmd::ID_PREVIOUS_KEY_FRAME, 0},
        {editor::cmd::ID_PREVIOUS_KEY_FRAME, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << "command " << s.command << " to frame " << s.frame);
        frame->OnCommand(s.command);
        EXPECT_EQ(Context().GetCurrentFrameIndex(), s.frame);
        const QImage after = Shown();
        for (int k = 0; k < 3; ++k) {
            const Rgb want = k == s.frame ? FromColorRef(test::kSquareColours[k]) : kWhite;
            EXPECT_TRUE(ViewPixelNear(PixelOf(after, SquareCentre(k).x(), SquareCentre(k).y()), want))
                << "square " << k;
        }
        EXPECT_EQ(frame->findChild<QLabel*>("KeyFrameField")->text().trimmed().toInt(), s.frame + 1);
    }
}

// Options > Onion Skinning... shows the neighbouring key frames faintly: the nearest of N frames
// asked for (the larger of before and after) at transparency 230 - (N - 1) * (102 / (N - 1)), the
// farthest at 230, frame groups passed by; off, or beyond the movie's ends, nothing.
TEST_F(DrawingView, OnionSkinningShowsTheNeighbouringKeyFramesFaintly) {
    constexpr int kOwn = -1, kNone = 255;
    struct Case {
        int frame;
        bool on;
        int before, after;
        int shown[3];  // transparency of each square: its own frame's opaque, kNone not drawn
    };
    const Case cases[] = {
        {1, true, 1, 1, {230, kOwn, 230}},
        {1, true, 4, 4, {128, kOwn, 128}},  // N = 4 although one frame lies on each
                                            // side
        {2, true, 2, 0, {230, 128, kOwn}},
        {0, true, 0, 1, {kOwn, 230, kNone}},
        {1, false, 4, 4, {kNone, kOwn, kNone}},
    };
    // A ghost's opaque fill on the white stage: the ghost's transparency dims it.
    auto faint = [](ColorRef colour, int transparency) {
        const int keep = 255 - draw::Dim(0, transparency);
        auto channel = [keep](int c) { return ((c - 255) * keep + 255 * 256) >> 8; };
        return Rgb{channel(render::RedOf(colour)), channel(render::GreenOf(colour)), channel(render::BlueOf(colour))};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "frame " << c.frame << (c.on ? " on " : " off ") << c.before << "/" << c.after);
        frame->OnCommand(editor::cmd::ID_FIRST_KEY_FRAME);
        for (int k = 0; k < c.frame; ++k) frame->OnCommand(editor::cmd::ID_NEXT_KEY_FRAME);
        ASSERT_EQ(Context().GetCurrentFrameIndex(), c.frame);
        int answered = 0;
        test::AnswerNextModal<ui::OnionSkinningDialog>(
            [&](ui::OnionSkinningDialog& d) {
                d.onionSkin->setChecked(c.on);
                d.before->setValue(c.before);
                d.after->setValue(c.after);
                d.accept();
            },
            answered);
        frame->OnCommand(editor::cmd::ID_ONION_SKINNING);
        ASSERT_EQ(answered, 1);
        EXPECT_EQ(test::IsCommandChecked(*shell->Controller(), editor::cmd::ID_ONION_SKINNING), c.on);
        const QImage shown = Shown();
        for (int k = 0; k < 3; ++k) {
            const Rgb want = c.shown[k] == kOwn    ? FromColorRef(test::kSquareColours[k])
                             : c.shown[k] == kNone ? kWhite
                                                   : faint(test::kSquareColours[k], c.shown[k]);
            EXPECT_TRUE(ViewPixelNear(PixelOf(shown, SquareCentre(k).x(), SquareCentre(k).y()), want, 2))
                << "square " << k;
        }
    }
}

// The Shapes menu's Hide Shapes reads Show Shapes while shapes are hidden, and Hide Shapes again
// once they show.
TEST_F(DrawingView, HideShapesReadsShowShapesWhileShapesAreHidden) {
    QAction* hide = frame->Action(editor::cmd::ID_HIDE_SHAPES);
    ASSERT_NE(hide, nullptr);
    QMenu* shapes = nullptr;
    for (QMenu* m : frame->menuBar()->findChildren<QMenu*>())
        if (m->actions().contains(hide)) shapes = m;
    ASSERT_NE(shapes, nullptr);
    Context().CurrentKeyFrame()->GetShape(0)->Select();
    struct Step {
        const char* shown;
    };
    for (const Step& step : {Step{"Show Shapes\tCtrl+H"}, Step{"Hide Shapes\tCtrl+H"}}) {
        frame->OnCommand(editor::cmd::ID_HIDE_SHAPES);
        emit shapes->aboutToShow();
        EXPECT_EQ(hide->text().toStdString(), step.shown);
    }
}

// A document of one key frame: the fixture's red square under a mask over its left half. Masks
// show in the view once Show All Masking is on.
class MaskedView : public test::EditorWindowTest {
protected:
    void SetUp() override {
        test::EditorWindowTest::SetUp();
        ASSERT_TRUE(WriteDocument(Path("masked.fun")));
        StartEditor(Store(), {Path("masked.fun")}, 900, 640);
    }

    static bool WriteDocument(const std::string& path) {
        CFunDoc doc;
        if (!doc.OnNewDocument()) return false;
        doc.SetUpDocument();
        auto square = std::make_unique<NSidedShape>("Square", 1);
        auto mask = std::make_unique<NSidedShape>("Mask", 1);
        square->SetLevel(0);
        mask->SetLevel(1);
        mask->SetMask(1);
        mask->SetMdValue(1);
        const float x = test::kSquareX, y = test::kSquareY, side = test::kSquareSize;
        auto state = std::make_unique<NSidedByFrame>(square.get(), test::kSquareColours[0], 0, MakeRgb(0, 0, 0), 1);
        for (PointF p : {PointF{x, y}, PointF{x + side, y}, PointF{x + side, y + side}, PointF{x, y + side}})
            state->AddLineVertexAt(p.x, p.y, 0);
        auto over = std::make_unique<NSidedByFrame>(mask.get(), MakeRgb(0, 0, 0), 0, 0, 1);
        for (PointF p : {PointF{x - 10, y - 10}, PointF{x + side / 2, y - 10}, PointF{x + side / 2, y + side + 10},
                         PointF{x - 10, y + side + 10}})
            over->AddLineVertexAt(p.x, p.y, 0);
        doc.GetMainMovie()->AddShapeParent(std::move(square));
        doc.GetMainMovie()->AddShapeParent(std::move(mask));
        std::unique_ptr<ShapeByFrame> states[] = {std::move(state), std::move(over)};
        for (auto& s : states)
            if (doc.GetKeyFrame(0)->AddShapeNoUndo(s, &doc) != 1) return false;
        return doc.OnSave(path);
    }

    CKeyFrame* Current() { return Context().CurrentKeyFrame(); }
    ShapeByFrame* StateOf(const std::string& name) {
        CKeyFrame* kf = Current();
        for (int i = 0; kf && i < kf->GetShapeCount(); ++i)
            if (ShapeByFrame* s = kf->GetShape(i); s && s->GetShapeParent()->GetName() == name) return s;
        return nullptr;
    }
    // Only the named shape selected, as a click on it leaves it.
    void SelectOnly(const std::string& name) {
        Current()->DeselectShapesDeep();
        if (ShapeByFrame* s = StateOf(name)) s->Select();
    }
    // The left quarter of the square, under the mask, and the right quarter, beside it.
    QPoint Inside() { return ViewPoint(test::kSquareX + 10, test::kSquareY + 30); }
    QPoint Outside() { return ViewPoint(test::kSquareX + test::kSquareSize - 10, test::kSquareY + 30); }
    QPoint ViewPoint(float wx, float wy) {
        int ox = 0, oy = 0;
        Context().Stage().WorkspaceOrigin(view->width(), view->height(), ox, oy);
        const float z = Context().Stage().Zoom();
        return {ox + static_cast<int>(wx * z), oy + static_cast<int>(wy * z)};
    }
    QImage Shown() { return view->grab().toImage(); }
    std::string SavedBytes(const std::string& name) {
        if (!shell->Document()->OnSave(Path(name))) return {};
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// The links of the frame shown are made by the edits that change what masks what, not by the
// drawing: after each edit the view shows the square only inside the mask while it is masked,
// and whole once it is not.
TEST_F(MaskedView, EachEditThatChangesTheMasksIsShownMasked) {
    const Rgb red = FromColorRef(test::kSquareColours[0]);
    ASSERT_TRUE(Context().ExecuteCommand(editor::cmd::ID_SHOW_ALL_MASKING));
    struct Edit {
        const char* what;
        const char* select;  // the shape selected first, or none
        int command;
        bool masked;
    };
    const Edit edits[] = {
        {"Remove Mask", "Mask", editor::cmd::ID_REMOVE_MASK, false},
        {"Make Mask", "Mask", editor::cmd::ID_MAKE_MASK, true},
        {"masking depth 2", "Mask", editor::cmd::ID_MASK_DEPTH_1 + 1, true},
        {"Add Copy of Frame to End", nullptr, editor::cmd::ID_ADD_COPY_TO_END, true},
        {"Last Key Frame", nullptr, editor::cmd::ID_LAST_KEY_FRAME, true},
        {"First Key Frame", nullptr, editor::cmd::ID_FIRST_KEY_FRAME, true},
        {"Delete Shapes (the mask)", "Mask", editor::cmd::ID_DELETE_SHAPES, false},
        {"Undo", nullptr, editor::cmd::ID_EDIT_UNDO, true},
        {"Redo", nullptr, editor::cmd::ID_EDIT_REDO, false},
        {"Undo again", nullptr, editor::cmd::ID_EDIT_UNDO, true},
        {"Bring to Front (the square)", "Square", editor::cmd::ID_BRING_TO_FRONT, false},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        // A mask shown as one cannot be edited: Show All Masking is off while it is.
        const bool editsMask = e.select && std::string(e.select) == "Mask";
        if (editsMask) {
            ASSERT_TRUE(Context().ExecuteCommand(editor::cmd::ID_SHOW_ALL_MASKING));
        }
        if (e.select) SelectOnly(e.select);
        // (Stepping to the key frame already shown is refused, and shows the same.)
        Context().ExecuteCommand(e.command);
        const ShapeByFrame* square = StateOf("Square");
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(square->IsMasked(), e.masked);
        if (editsMask) {
            ASSERT_TRUE(Context().ExecuteCommand(editor::cmd::ID_SHOW_ALL_MASKING));
        }
        const QImage image = Shown();
        if (e.masked) {
            EXPECT_TRUE(ViewPixelNear(PixelOf(image, Inside().x(), Inside().y()), red));
        }
        EXPECT_TRUE(ViewPixelNear(PixelOf(image, Outside().x(), Outside().y()), e.masked ? kWhite : red));
    }
}

// An opened document comes with its masks linked: the square shows only inside its mask.
TEST_F(MaskedView, AnOpenedDocumentShowsItsMasks) {
    const ShapeByFrame* square = StateOf("Square");
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->MaskPartner(), StateOf("Mask"));
    ASSERT_TRUE(Context().ExecuteCommand(editor::cmd::ID_SHOW_ALL_MASKING));
    const QImage image = Shown();
    EXPECT_TRUE(ViewPixelNear(PixelOf(image, Inside().x(), Inside().y()), FromColorRef(test::kSquareColours[0])));
    EXPECT_TRUE(ViewPixelNear(PixelOf(image, Outside().x(), Outside().y()), kWhite));
}

// Drawing reads the document and writes nothing to it: a shape under a mask that is itself marked
// as a mask (as a change the editor has not seen yet leaves it) is saved the same before and
// after the view draws the frame.
TEST_F(MaskedView, DrawingLeavesTheDocumentUnchanged) {
    CShapeParent* square = StateOf("Square")->GetShapeParent();
    square->SetMask(1);
    square->SetMdValue(1);
    const std::string before = SavedBytes("before.fun");
    ASSERT_FALSE(before.empty());
    view->repaint();
    Shown();
    EXPECT_EQ(SavedBytes("after.fun"), before);
}

// The fixture's red square under two shapes over its left half, one over its top half and one over
// its bottom half. Grouped and made a mask in the window, they mask the square as one: it shows
// under either of them.
class GroupMaskView : public MaskedView {
protected:
    void SetUp() override {
        test::EditorWindowTest::SetUp();
        ASSERT_TRUE(WriteDocument(Path("group-mask.fun")));
        StartEditor(Store(), {Path("group-mask.fun")}, 900, 640);
    }

    static bool WriteDocument(const std::string& path) {
        CFunDoc doc;
        if (!doc.OnNewDocument()) return false;
        doc.SetUpDocument();
        const float x = test::kSquareX, y = test::kSquareY, side = test::kSquareSize;
        const struct {
            const char* name;
            float left, top, right, bottom;
            ColorRef colour;
        } boxes[] = {
            {"Square", x, y, x + side, y + side, test::kSquareColours[0]},
            {"Top", x - 10, y - 10, x + side / 2, y + side / 2, MakeRgb(0, 0, 0)},
            {"Bottom", x - 10, y + side / 2, x + side / 2, y + side + 10, MakeRgb(0, 0, 0)},
        };
        int level = 0;
        for (const auto& b : boxes) {
            auto parent = std::make_unique<NSidedShape>(b.name, 1);
            parent->SetLevel(level++);
            auto state = std::make_unique<NSidedByFrame>(parent.get(), b.colour, 0, 0, 1);
            for (PointF p :
                 {PointF{b.left, b.top}, PointF{b.right, b.top}, PointF{b.right, b.bottom}, PointF{b.left, b.bottom}})
                state->AddLineVertexAt(p.x, p.y, 0);
            doc.GetMainMovie()->AddShapeParent(std::move(parent));
            std::unique_ptr<ShapeByFrame> s = std::move(state);
            if (doc.GetKeyFrame(0)->AddShapeNoUndo(s, &doc) != 1) return false;
        }
        return doc.OnSave(path);
    }
};

TEST_F(GroupMaskView, AGroupMadeAMaskShowsTheSquareUnderEachOfItsMembers) {
    Current()->DeselectShapesDeep();
    StateOf("Top")->Select();
    StateOf("Bottom")->Select();
    ASSERT_TRUE(Context().ExecuteCommand(editor::cmd::ID_GROUP));
    ASSERT_EQ(Current()->GetShapeCount(), 2);
    Current()->DeselectShapesDeep();
    Current()->GetShape(1)->Select();
    ASSERT_TRUE(Context().ExecuteCommand(editor::cmd::ID_MAKE_MASK));
    ASSERT_TRUE(Context().ExecuteCommand(editor::cmd::ID_SHOW_ALL_MASKING));
    const Rgb red = FromColorRef(test::kSquareColours[0]);
    const QImage image = Shown();
    const float x = test::kSquareX, y = test::kSquareY, side = test::kSquareSize;
    for (float row : {y + 10, y + side - 10}) {
        const QPoint under = ViewPoint(x + 10, row), beside = ViewPoint(x + side - 10, row);
        EXPECT_TRUE(ViewPixelNear(PixelOf(image, under.x(), under.y()), red)) << row;
        EXPECT_TRUE(ViewPixelNear(PixelOf(image, beside.x(), beside.y()), kWhite)) << row;
    }
}

// A picture brought in by the window's File > Import... > Image shows each of its quarters where
// the file has it, inside the picture's box around the centre of the reference stage.
TEST_F(DrawingView, AnImportedPictureShowsEachQuarterWhereTheFileHasIt) {
    ASSERT_TRUE(WriteImage(test::QuarteredPicture(), Path("quarters.png"), "png"));
    answers.QueueFileAnswer(Path("quarters.png"));
    frame->OnCommand(editor::cmd::ID_IMPORT_IMAGE);
    QApplication::processEvents();
    CKeyFrame* kf = Context().CurrentKeyFrame();
    ASSERT_NE(kf, nullptr);
    ASSERT_GT(kf->GetShapeCount(), 0);
    const RectI box = kf->GetShape(kf->GetShapeCount() - 1)->Bounds();
    EXPECT_EQ(box.left, 269);
    EXPECT_EQ(box.top, 173);
    const QImage shown = Shown();
    for (const test::QuarterProbe& p : test::kQuarterProbes) {
        const QPoint at = ViewPoint(static_cast<float>(box.left + p.x), static_cast<float>(box.top + p.y));
        EXPECT_TRUE(ViewPixelNear(PixelOf(shown, at.x(), at.y()), {p.r, p.g, p.b})) << p.x << ", " << p.y;
    }
}

TEST_F(DrawingView, ZoomAndScrollMoveTheDrawing) {
    const Rgb red = FromColorRef(test::kSquareColours[0]);
    Context().Stage().SetZoom(2.0f);
    QImage image = Shown();
    // The square's far corner region is red at zoom 2, where at zoom 1 there is stage.
    const QPoint inner = ViewPoint(test::kSquareX + test::kSquareSize - 4, test::kSquareY + test::kSquareSize - 4);
    EXPECT_TRUE(ViewPixelNear(PixelOf(image, inner.x(), inner.y()), red));
    const QPoint justOutside = ViewPoint(test::kSquareX + test::kSquareSize + 4, test::kSquareY + 30);
    EXPECT_TRUE(ViewPixelNear(PixelOf(image, justOutside.x(), justOutside.y()), kWhite));

    Context().Stage().SetZoom(1.0f);
    const QPoint unscrolled = SquareCentre(0);
    Context().Stage().ScrollBy(-100, 40);
    image = Shown();
    EXPECT_EQ(SquareCentre(0), unscrolled + QPoint(-100, 40));
    EXPECT_TRUE(ViewPixelNear(PixelOf(image, SquareCentre(0).x(), SquareCentre(0).y()), red));
    EXPECT_TRUE(ViewPixelNear(PixelOf(image, unscrolled.x() + 25, unscrolled.y()), kWhite));

    // The wheel scrolls, with Shift sideways, and with Ctrl zooms.
    struct Wheel {
        Qt::KeyboardModifiers modifiers;
        int dx, dy;
        float zoom;
    };
    for (const Wheel& w : {Wheel{Qt::NoModifier, 0, 15, 1.0f}, Wheel{Qt::ShiftModifier, 15, 0, 1.0f},
                           Wheel{Qt::ControlModifier, 0, 0, 1.25f}}) {
        const int x0 = Context().Stage().ScrollX(), y0 = Context().Stage().ScrollY();
        Context().Stage().SetZoom(1.0f);
        QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          w.modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
        EXPECT_EQ(Context().Stage().ScrollX() - x0, w.dx);
        EXPECT_EQ(Context().Stage().ScrollY() - y0, w.dy);
        EXPECT_FLOAT_EQ(Context().Stage().Zoom(), w.zoom);
    }

    // No Zoom returns to 1; zoom factors stay within their range.
    Context().Stage().SetZoom(1000.0f);
    EXPECT_FLOAT_EQ(Context().Stage().Zoom(), 32.0f);
    Context().Stage().SetZoom(0.0f);
    EXPECT_GT(Context().Stage().Zoom(), 0.0f);
    frame->OnCommand(editor::cmd::ID_ZOOM_NONE);
    EXPECT_FLOAT_EQ(Context().Stage().Zoom(), 1.0f);
}

// A factor chosen from the lists bar's zoom list zooms around the middle of the view, where the
// stage lies, and the view's own scrolling (the wheel, with Shift sideways) reaches every edge of
// the zoomed stage.
TEST_F(DrawingView, ZoomFromTheListKeepsTheMiddleOfTheViewAndTheWheelReachesTheStagesEdges) {
    frame->OnCommand(editor::cmd::ID_UNSELECT_ALL);
    QComboBox* zoomList = frame->ListsBar() ? frame->ListsBar()->ZoomList() : nullptr;
    ASSERT_NE(zoomList, nullptr);
    const int threeTimes = zoomList->findText("3x");
    ASSERT_GE(threeTimes, 0);
    const QPoint middle(view->width() / 2, view->height() / 2);
    // The workspace point in the middle of the view.
    const auto workspaceAtMiddle = [&] {
        int ox = 0, oy = 0;
        Context().Stage().WorkspaceOrigin(view->width(), view->height(), ox, oy);
        const float z = Context().Stage().Zoom();
        return QPointF((middle.x() - ox) / z, (middle.y() - oy) / z);
    };
    const QPointF before = workspaceAtMiddle();
    zoomList->setCurrentIndex(threeTimes);
    emit zoomList->activated(threeTimes);
    QApplication::processEvents();
    ASSERT_FLOAT_EQ(Context().Stage().Zoom(), 3.0f);
    EXPECT_NEAR(workspaceAtMiddle().x(), before.x(), 1.0);
    EXPECT_NEAR(workspaceAtMiddle().y(), before.y(), 1.0);
    const auto stage = [&] { return Context().Stage().CurrentPlacement(); };
    EXPECT_TRUE(stage().left < middle.x() && middle.x() < stage().right && stage().top < middle.y() &&
                middle.y() < stage().bottom)
        << "the stage left the middle of the view";
    EXPECT_TRUE(ViewPixelNear(PixelOf(Shown(), middle.x(), middle.y()), kWhite));

    // Each edge comes into view by the wheel alone.
    struct Edge {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        int delta;
        std::function<bool()> shown;
    };
    const Edge edges[] = {
        {"top", Qt::NoModifier, 120, [&] { return stage().top >= 0; }},
        {"bottom", Qt::NoModifier, -120, [&] { return stage().bottom <= view->height(); }},
        {"left", Qt::ShiftModifier, 120, [&] { return stage().left >= 0; }},
        {"right", Qt::ShiftModifier, -120, [&] { return stage().right <= view->width(); }},
    };
    for (const Edge& e : edges) {
        int notches = 0;
        while (!e.shown() && notches < 1000) {
            QWheelEvent wheel(QPointF(middle), view->mapToGlobal(QPointF(middle)), QPoint(), QPoint(0, e.delta),
                              Qt::NoButton, e.modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view, &wheel);
            ++notches;
        }
        EXPECT_TRUE(e.shown()) << "the wheel never brought the stage's " << e.name << " edge into view";
    }
}

// The view frames its stage two pixels wide at zoom 1 and four at zoom 2, the stage's left edge
// scrolled into view; the workspace lies beyond the frame.
TEST_F(DrawingView, StageFrameWidensWithTheZoom) {
    const Rgb frameColour = FromColorRef(editor::kStageFrameColour);
    for (const auto& [zoom, width] : {std::pair{1.0f, 2}, std::pair{2.0f, 4}}) {
        SCOPED_TRACE(::testing::Message() << "zoom " << zoom);
        Context().Stage().SetZoom(zoom);
        Context().Stage().SetScroll(0, 0);
        const StagePlacement at = Context().Stage().Placement(view->width(), view->height());
        Context().Stage().ScrollBy(40 - at.left, 0);
        const StagePlacement stage = Context().Stage().Placement(view->width(), view->height());
        ASSERT_EQ(stage.left, 40);
        const QImage image = Shown();
        const int y = std::clamp((stage.top + stage.bottom) / 2, 0, image.height() - 1);
        EXPECT_TRUE(ViewPixelNear(PixelOf(image, stage.left - width - 1, y), kWorkspace, 0));
        for (int x = stage.left - width; x < stage.left; ++x)
            EXPECT_TRUE(ViewPixelNear(PixelOf(image, x, y), frameColour, 0)) << x;
        EXPECT_TRUE(ViewPixelNear(PixelOf(image, stage.left, y), kWhite));
    }
    Context().Stage().SetZoom(1.0f);
    Context().Stage().SetScroll(0, 0);
}

// The stage colour reaches under the frame: the column right of the stage and the row below it
// are stage, then comes the frame, then the workspace, at zoom 1 and 2 alike.
TEST_F(DrawingView, StageColourReachesTheFrameRightOfAndBelowTheStage) {
    const Rgb frameColour = FromColorRef(editor::kStageFrameColour);
    for (const auto& [zoom, width] : {std::pair{1.0f, 2}, std::pair{2.0f, 4}}) {
        SCOPED_TRACE(::testing::Message() << "zoom " << zoom);
        Context().Stage().SetZoom(zoom);
        Context().Stage().SetScroll(0, 0);
        const StagePlacement at = Context().Stage().Placement(view->width(), view->height());
        Context().Stage().ScrollBy(view->width() - 40 - at.right, view->height() - 40 - at.bottom);
        const StagePlacement stage = Context().Stage().Placement(view->width(), view->height());
        ASSERT_EQ(stage.right, view->width() - 40);
        ASSERT_EQ(stage.bottom, view->height() - 40);
        const QImage image = Shown();
        // A row and a column through the stage, clear of the fixture's square.
        const int y = std::max(stage.top, 0) + (stage.bottom - std::max(stage.top, 0)) * 3 / 4;
        const int x = std::max(stage.left, 0) + (stage.right - std::max(stage.left, 0)) * 3 / 4;
        struct Edge {
            const char* name;
            int dx, dy;   // the step outwards
            QPoint last;  // the stage's last pixel on that side
        };
        for (const Edge& e : {Edge{"right", 1, 0, {stage.right - 1, y}}, Edge{"bottom", 0, 1, {x, stage.bottom - 1}}}) {
            SCOPED_TRACE(e.name);
            auto at = [&](int k) { return PixelOf(image, e.last.x() + e.dx * k, e.last.y() + e.dy * k); };
            EXPECT_TRUE(ViewPixelNear(at(0), kWhite, 0));
            EXPECT_TRUE(ViewPixelNear(at(1), kWhite, 0));
            for (int k = 2; k < 2 + width; ++k) EXPECT_TRUE(ViewPixelNear(at(k), frameColour, 0)) << k;
            EXPECT_TRUE(ViewPixelNear(at(2 + width), kWorkspace, 0));
        }
    }
    Context().Stage().SetZoom(1.0f);
    Context().Stage().SetScroll(0, 0);
}

// The stage frame is the main movie's: editing a movie clip, button states or a skeleton shows
// none of it, and it is back on return to the main movie.
TEST_F(DrawingView, StageFrameShowsOnlyWhileTheMainMovieIsEdited) {
    const QRgb frameColour = qRgb(render::RedOf(editor::kStageFrameColour), render::GreenOf(editor::kStageFrameColour),
                                  render::BlueOf(editor::kStageFrameColour));
    auto framePixels = [&] {
        const QImage image = Shown().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (frameColour & 0xFFFFFF);
        return n;
    };
    auto bones = [&](bool on) {
        Context().Commands().Bones().bones.active = on;
        view->update();
        return true;
    };
    struct State {
        const char* name;
        std::function<bool()> enter, leave;
    };
    const State states[] = {
        {"movie clip", [&] { return Context().ExecuteCommand(editor::cmd::ID_ADD_MOVIE_CLIP); },
         [&] { return Context().ExecuteCommand(editor::cmd::ID_EXIT_CLIP); }},
        {"button states", [&] { return Context().ExecuteCommand(editor::cmd::ID_ADD_BUTTON); },
         [&] { return Context().ExecuteCommand(editor::cmd::ID_EXIT_BUTTON_STATES); }},
        {"skeleton", [&] { return bones(true); }, [&] { return bones(false); }},
    };
    ASSERT_GT(framePixels(), 0);
    for (const State& s : states) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(s.enter());
        EXPECT_EQ(framePixels(), 0);
        ASSERT_TRUE(s.leave());
        ASSERT_TRUE(Context().IsMainMovieCurrent());
        EXPECT_GT(framePixels(), 0);
    }
}

TEST_F(DrawingView, PaintsWhileSuppressedOrWhilePreviewPlaysLeaveThePicture) {
    const Rgb red = FromColorRef(test::kSquareColours[0]);
    ASSERT_TRUE(ViewPixelNear(PixelOf(Shown(), SquareCentre(0).x(), SquareCentre(0).y()), red));
    struct Case {
        const char* name;
        bool suppress, once, loop;
    };
    for (const Case& c : {Case{"suppressed", true, false, false}, Case{"play once", false, true, false},
                          Case{"loop", false, false, true}}) {
        SCOPED_TRACE(c.name);
        shell->m_bSuppressDraw = c.suppress;
        Context().Preview().m_bPlayOnce = c.once;
        Context().Preview().m_bPlayLoop = c.loop;
        Context().GoToKeyFrame(1);
        QImage image = Shown();
        EXPECT_TRUE(ViewPixelNear(PixelOf(image, SquareCentre(0).x(), SquareCentre(0).y()), red));
        shell->m_bSuppressDraw = 0;
        Context().Preview().m_bPlayOnce = 0;
        Context().Preview().m_bPlayLoop = 0;
        image = Shown();
        EXPECT_TRUE(ViewPixelNear(PixelOf(image, SquareCentre(1).x(), SquareCentre(1).y()),
                                  FromColorRef(test::kSquareColours[1])));
        Context().GoToKeyFrame(0);
        Shown();
    }
}

// The corner marks of a selected shape take the colour chosen under Points/Color Selected Points,
// in the shades of the frame scope: a whole-frame scope marks in purples, the others in reds.
TEST_F(DrawingView, SelectedMarksTakeTheColourChosenUnderPointsForTheScope) {
    constexpr int kShapesSelectAll = 32823;
    using namespace editor::cmd;
    // The pixels of one colour in the box round the first square's top left corner mark.
    const auto markPixels = [&](const QImage& image, const Rgb& colour) {
        const QPoint corner = ViewPoint(test::kSquareX, test::kSquareY);
        int n = 0;
        for (int y = corner.y() - 6; y <= corner.y() + 6; ++y)
            for (int x = corner.x() - 6; x <= corner.x() + 6; ++x) n += ViewPixelNear(PixelOf(image, x, y), colour, 0);
        return n;
    };
    // Unselected, nothing marks the corner.
    EXPECT_EQ(markPixels(Shown(), FromColorRef(0xCC33CC)), 0);

    struct Case {
        int scope, shade;  // 0 leaves the shade as the last case chose it
        ColorRef colour;
    };
    const Case cases[] = {
        {ID_SCOPE_THIS_FRAME, 0, 0xCC33CC},
        {ID_SCOPE_THIS_FRAME, ID_SEL_POINTS_LIGHT, 0xFF66FF},
        {ID_SCOPE_THIS_FRAME, ID_SEL_POINTS_DARK, 0x663366},
        {ID_SCOPE_ALL_FRAMES, 0, 0x000066},
        {ID_SCOPE_ALL_FRAMES, ID_SEL_POINTS_DEFAULT, 0x3333FF},
        {ID_SCOPE_THIS_FRAME, 0, 0xCC33CC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scope " << c.scope << " shade " << c.shade);
        frame->OnCommand(kShapesSelectAll);
        frame->OnCommand(c.scope);
        EXPECT_TRUE(test::IsCommandChecked(*shell->Controller(), c.scope));
        if (c.shade != 0) {
            frame->OnCommand(c.shade);
            EXPECT_TRUE(test::IsCommandChecked(*shell->Controller(), c.shade));
        }
        // The corner is framed in the chosen colour (the selection's dashed outline crosses the
        // frame's 7 x 7 ring in places).
        EXPECT_GE(markPixels(Shown(), FromColorRef(c.colour)), 12);
    }
}

// While a point tool is current every point shows: the unselected ones as dots round the point in
// the colour chosen under Points/Color Unselected Points; Points/Hide Selection hides them, and
// the shape tools show none on an unselected shape.
TEST_F(DrawingView, UnselectedPointsShowAsDotsInTheirColourWhileAPointToolIsCurrent) {
    using namespace editor::cmd;
    // The pixels of one colour in the box round the first square's top left point.
    const auto dotPixels = [&](const QImage& image, ColorRef colour) {
        const QPoint corner = ViewPoint(test::kSquareX, test::kSquareY);
        int n = 0;
        for (int y = corner.y() - 6; y <= corner.y() + 6; ++y)
            for (int x = corner.x() - 6; x <= corner.x() + 6; ++x)
                n += ViewPixelNear(PixelOf(image, x, y), FromColorRef(colour), 0);
        return n;
    };
    constexpr ColorRef kDefaultDots = 0x333333, kCustomDots = 0x0050A000;
    EXPECT_EQ(dotPixels(Shown(), kDefaultDots), 0);

    frame->OnCommand(ID_SELECT_POINTS);
    ASSERT_EQ(Context().Input().CurrentTool(), ID_SELECT_POINTS);
    EXPECT_GE(dotPixels(Shown(), kDefaultDots), 6) << "eight dots, one or two on the border";

    // Custom...: the colour chosen in the dialog.
    editor::ShapeViewCommands& points = Context().Commands().ShapeView();
    test::FakeMainWindowShell window(Context());
    window.unselectedPointColour = [&points](ColorRef) { points.SetUnselectedPointColour(kCustomDots); };
    frame->OnCommand(ID_UNSEL_POINTS_CUSTOM);
    QImage image = Shown();
    EXPECT_GE(dotPixels(image, kCustomDots), 6);
    EXPECT_EQ(dotPixels(image, kDefaultDots), 0);

    frame->OnCommand(ID_HIDE_SELECTION);
    EXPECT_EQ(dotPixels(Shown(), kCustomDots), 0) << "hidden";
    frame->OnCommand(ID_HIDE_SELECTION);
    EXPECT_GE(dotPixels(Shown(), kCustomDots), 6) << "shown again";

    frame->OnCommand(ID_SELECT_SHAPES);
    EXPECT_EQ(dotPixels(Shown(), kCustomDots), 0);
}

// Points/Selection Area sizes the marks: the unselected points' dots of a point tool ring each
// point at the chosen half size, so the dot at the ring's outer corner moves out with the area.
TEST_F(DrawingView, TheSelectionAreaSizesThePointMarks) {
    using namespace editor::cmd;
    constexpr ColorRef kDots = 0x333333;
    frame->OnCommand(ID_SELECT_POINTS);
    ASSERT_EQ(Context().Input().CurrentTool(), ID_SELECT_POINTS);
    const struct {
        int command;
        int half;
    } areas[] = {{ID_SELECTION_AREA_BIG, 4}, {ID_SELECTION_AREA_SMALL, 2}, {ID_SELECTION_AREA_MEDIUM, 3}};
    for (const auto& area : areas) {
        SCOPED_TRACE(::testing::Message() << "area " << area.command);
        frame->OnCommand(area.command);
        const QImage image = Shown();
        // The first square's top left point: the dot up and left of it lies on the workspace.
        const QPoint corner = ViewPoint(test::kSquareX, test::kSquareY);
        for (int half = 2; half <= 4; ++half)
            EXPECT_EQ(ViewPixelNear(PixelOf(image, corner.x() - half, corner.y() - half), FromColorRef(kDots), 0),
                      half == area.half)
                << "half size " << half;
    }
}

// Records what reaches an editing object.
struct Recorder : editor::ViewInputTarget {
    std::vector<std::string> events;
    void OnKeyDown(unsigned key, unsigned, unsigned flags) override { Add("key", key, flags); }
    void OnChar(unsigned c, unsigned, unsigned flags) override { Add("char", c, flags); }
    void OnButtonDown(unsigned flags, int x, int y) override { Add("down", flags, 0, x, y); }
    void OnDoubleClick(unsigned flags, int x, int y) override { Add("double", flags, 0, x, y); }
    void OnButtonUp(unsigned flags, int x, int y) override { Add("up", flags, 0, x, y); }
    // Moves are not recorded: the test tool may send them between the events a test makes.
    void OnMouseMove(unsigned, int, int) override { ++moves; }
    int moves = 0;
    void Add(const char* what, unsigned a, unsigned b, int x = -1, int y = -1) {
        events.push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b) +
                         (x >= 0 ? " " + std::to_string(x) + "," + std::to_string(y) : ""));
    }
};

TEST_F(DrawingView, MouseAndKeysGoToTheTrackerElseTheTool) {
    Recorder tool, tracker;
    Context().Input().m_pTool = &tool;
    QTest::mousePress(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 20));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(12, 22));
    QTest::keyClick(view, Qt::Key_A);
    // The press carries the left button and Shift; the release no longer holds the button.
    ASSERT_GE(tool.events.size(), 4u);
    EXPECT_EQ(tool.events[0], "down 5 0 10,20");
    EXPECT_EQ(tool.events[1], "up 4 0 12,22");
    EXPECT_EQ(tool.events[2], "key 65 0");
    EXPECT_EQ(tool.events[3], "char 97 0");

    Context().Input().m_pTracker = &tracker;
    tool.events.clear();
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    EXPECT_TRUE(tool.events.empty());
    EXPECT_NE(std::find(tracker.events.begin(), tracker.events.end(), "double 1 0 30,40"), tracker.events.end());
    Context().Input().m_pTracker = nullptr;
    Context().Input().m_pTool = nullptr;
}

// A tracker that asks for a cursor of its own.
struct CursorTracker : editor::ViewInputTarget {
    int cursor = 0;
    int CursorId() const override { return cursor; }
};

TEST_F(DrawingView, ThePointerShowsTheCursorTheTrackerOrToolAsksFor) {
    editor::EditorContext& c = Context();
    // A tool that leaves the cursors as they are set, so each row's values stand.
    CursorTracker tool, tracker;
    c.Input().m_pTool = &tool;
    struct Case {
        int trackerCursor;  // -1: no tracker
        int frameCursor;
        int toolCursor;
        int shown;  // the cursor id the view shows
        Qt::CursorShape shape;
    };
    int x = 40;
    for (const Case& k : {Case{-1, 0, 0, 0, Qt::ArrowCursor}, Case{-1, 0, 377, 377, Qt::BitmapCursor},
                          Case{-1, 32645, 377, 32645, Qt::SizeVerCursor}, Case{-1, 0, 201, 201, Qt::BitmapCursor},
                          Case{-1, 0, 193, 193, Qt::BitmapCursor}, Case{32644, 32645, 377, 32644, Qt::SizeHorCursor},
                          Case{0, 32646, 0, 32646, Qt::SizeAllCursor}, Case{192, 0, 0, 192, Qt::BitmapCursor},
                          Case{210, 0, 377, 210, Qt::BitmapCursor}}) {
        c.Input().m_pTracker = k.trackerCursor >= 0 ? &tracker : nullptr;
        tracker.cursor = std::max(k.trackerCursor, 0);
        c.Input().Gesture().frameCursor = k.frameCursor;
        c.m_Tools.cursor = k.toolCursor;
        QTest::mouseMove(view, QPoint(x += 3, 50));
        SCOPED_TRACE(::testing::Message() << k.trackerCursor << " " << k.frameCursor << " " << k.toolCursor);
        EXPECT_EQ(view->cursor().shape(), k.shape);
        EXPECT_EQ(view->cursor(), ui::CursorFor(k.shown));
    }
    c.Input().m_pTracker = nullptr;
    c.Input().m_pTool = nullptr;
    c.Input().Gesture().frameCursor = 0;
    c.m_Tools.cursor = 0;
}

TEST_F(DrawingView, ArmedToolsShowOurPointersOverTheirTargetsAndOverDarkPictures) {
    // Move Point: over the square's corner the point-taking pointer, off it the plain one.
    frame->OnCommand(editor::cmd::ID_MOVE_POINT);
    ASSERT_EQ(Context().m_Tools.currentTool, unsigned(editor::cmd::ID_MOVE_POINT));
    const QPoint corner = ViewPoint(test::kSquareX, test::kSquareY);
    QTest::mouseMove(view, corner + QPoint(40, -30));
    EXPECT_EQ(view->cursor(), ui::CursorFor(195)) << "off every point";
    QTest::mouseMove(view, corner);
    EXPECT_EQ(view->cursor(), ui::CursorFor(172)) << "over the corner";
    EXPECT_EQ(view->cursor().shape(), Qt::BitmapCursor);

    // Add Text arms the placement cross; over a nearly black part of the picture it turns white.
    frame->OnCommand(editor::cmd::ID_ADD_TEXT);
    ASSERT_EQ(Context().m_Tools.cursor, 377);
    const QPoint light = corner + QPoint(60, 60), dark = corner + QPoint(80, 60);
    QTest::mouseMove(view, light);
    EXPECT_EQ(view->cursor(), ui::CursorFor(377)) << "over the white stage";
    RasterCanvas* canvas = view->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    const auto paint = [&](QPoint at, std::uint32_t rgb) {
        canvas->Pixels()[static_cast<std::size_t>(at.y()) * canvas->Width() + at.x()] = rgb;
    };
    paint(dark, 0x001A1900);  // red + green + blue = 51
    QTest::mouseMove(view, dark);
    EXPECT_EQ(view->cursor(), ui::CursorFor(1031)) << "over a sum of 51";
    paint(dark, 0x001A1A00);  // 52
    QTest::mouseMove(view, dark + QPoint(0, 1));
    QTest::mouseMove(view, dark);
    EXPECT_EQ(view->cursor(), ui::CursorFor(377)) << "over a sum of 52";
}

TEST_F(DrawingView, EscStopsPlaybackAndTheMouseShowsTheStopHint) {
    Recorder tool;
    Context().Input().m_pTool = &tool;
    int stops = 0;
    view->onEscStop = [&] { ++stops; };
    std::string status;
    view->onStatusText = [&](const std::string& text) { status = text; };

    Context().Preview().m_bPlaying = 1;
    Context().Preview().m_bPlayLoop = 1;
    QTest::keyClick(view, Qt::Key_Escape);
    QTest::mouseMove(view, QPoint(50, 60));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(status, "  To stop, press ESC.");
    EXPECT_TRUE(tool.events.empty());
    EXPECT_EQ(tool.moves, 0);

    // In single-step mode Esc goes on to the tool.
    Context().Preview().m_bPlaying = 0;
    Context().Preview().m_bPlayLoop = 0;
    Context().Preview().m_bSingleStep = 1;
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ(stops, 1);
    ASSERT_FALSE(tool.events.empty());
    EXPECT_EQ(tool.events.front(), "key 27 0");
    Context().Input().m_pTool = nullptr;
}

TEST_F(DrawingView, PlayOnceShowsEveryPictureOfEveryKeyFrameThenReturnsToTheFirst) {
    // The user's zoom and pan come back after the preview, which plays at 100 % centred.
    Context().Stage().SetZoom(2.0f);
    Context().Stage().ScrollBy(30, 10);
    Context().GoToKeyFrame(2);
    frame->OnCommand(editor::cmd::ID_FASTEST_SPEED);
    ASSERT_TRUE(frame->Action(editor::cmd::ID_FASTEST_SPEED)->isChecked());

    std::vector<std::pair<int, int>> pictures;
    bool rightSquareShown = true;
    view->onPicture = [&](int k, int i) {
        pictures.emplace_back(k, i);
        EXPECT_TRUE(Context().Preview().IsPlaying());
        EXPECT_FLOAT_EQ(Context().Stage().Zoom(), 1.0f);
        // A key frame's own picture shows its square; its in-between pictures have moved it on.
        const QImage image = view->CanvasImage();
        const QPoint p = SquareCentre(k);
        const Rgb want = i == 0 ? FromColorRef(test::kSquareColours[k]) : kWhite;
        rightSquareShown = rightSquareShown && ViewPixelNear(PixelOf(image, p.x(), p.y()), want);
    };
    frame->OnCommand(editor::cmd::ID_PLAY_ONCE);
    view->onPicture = nullptr;

    // Two tweened pictures after each key frame but the last.
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}};
    EXPECT_EQ(pictures, expected);
    EXPECT_TRUE(rightSquareShown);
    EXPECT_FALSE(Context().Preview().IsPlaying());
    EXPECT_EQ(Context().GetCurrentFrameIndex(), 0);
    EXPECT_FLOAT_EQ(Context().Stage().Zoom(), 2.0f);
    EXPECT_EQ(Context().Stage().ScrollX(), 30);
    EXPECT_EQ(Context().Stage().WorkspaceScheme(), 0);
    EXPECT_FALSE(frame->Action(editor::cmd::ID_ESC_STOP)->isEnabled());
}

TEST_F(DrawingView, EscEndsLoopPlayAtTheKeyFrameShownAndACloseWaitsForTheEnd) {
    frame->OnCommand(editor::cmd::ID_FASTEST_SPEED);
    int shown = 0;
    view->onPicture = [&](int, int) {
        if (++shown == 4) QTest::keyClick(view, Qt::Key_Escape);
    };
    frame->OnCommand(editor::cmd::ID_PLAY_LOOP);
    EXPECT_EQ(shown, 4);
    EXPECT_FALSE(Context().Preview().IsPlaying());
    EXPECT_EQ(Context().GetCurrentFrameIndex(), 1);
    EXPECT_TRUE(ViewPixelNear(PixelOf(Shown(), SquareCentre(1).x(), SquareCentre(1).y()),
                              FromColorRef(test::kSquareColours[1])));

    // Closing the window during loop play stops it; the window closes once the preview ended.
    frame->show();
    shown = 0;
    bool stillOpenDuringPlay = false;
    view->onPicture = [&](int, int) {
        if (++shown == 2) {
            frame->close();
            stillOpenDuringPlay = frame->isVisible();
        }
    };
    frame->OnCommand(editor::cmd::ID_PLAY_LOOP);
    view->onPicture = nullptr;
    EXPECT_TRUE(stillOpenDuringPlay);
    EndCommittedClose();
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(DrawingView, TimedPlaybackWaitsForTheTimerAtEveryPicture) {
    // At 16 frames per second each picture's wait starts before it is drawn and lasts until the
    // timer's second event, 2 x 840 / 16 = 104 ms: seven pictures take at least 728 ms, however
    // long drawing takes. Only this lower bound is checked.
    int pictures = 0;
    view->onPicture = [&](int, int) { ++pictures; };
    QElapsedTimer clock;
    clock.start();
    frame->OnCommand(editor::cmd::ID_PLAY_ONCE);
    const qint64 took = clock.elapsed();
    view->onPicture = nullptr;
    EXPECT_EQ(pictures, 7);
    EXPECT_GE(took, 7 * 104 - 7);
}

TEST_F(DrawingView, SingleStepShowsTheInBetweenFrames) {
    const QPoint keyCentre = SquareCentre(0);
    frame->OnCommand(editor::cmd::ID_SINGLE_STEP);
    ASSERT_NE(Context().Preview().ActiveStepper(), nullptr);
    EXPECT_TRUE(Context().Preview().IsPlaying());
    EXPECT_FALSE(frame->Action(editor::cmd::ID_STEP_BACKWARD)->isEnabled());
    EXPECT_TRUE(ViewPixelNear(PixelOf(Shown(), keyCentre.x(), keyCentre.y()), FromColorRef(test::kSquareColours[0])));

    // One step on: the square has left its key-frame place towards the next key frame's and its
    // colour lies between red and green.
    frame->OnCommand(editor::cmd::ID_STEP_FORWARD);
    EXPECT_EQ(Context().Preview().ActiveStepper()->GetTweenIndex(), 1);
    QImage image = Shown();
    EXPECT_TRUE(ViewPixelNear(PixelOf(image, keyCentre.x(), keyCentre.y()), kWhite));
    const QPoint between = ViewPoint(test::kSquareX + test::kSquareStep / 3 + test::kSquareSize / 2,
                                     test::kSquareY + test::kSquareSize / 2);
    const Rgb mixed = PixelOf(image, between.x(), between.y());
    EXPECT_GT(mixed.r, 20);
    EXPECT_GT(mixed.g, 20);
    EXPECT_LT(mixed.b, 40);

    // Two more steps reach the second key frame; one back is its last in-between frame.
    frame->OnCommand(editor::cmd::ID_STEP_FORWARD);
    frame->OnCommand(editor::cmd::ID_STEP_FORWARD);
    EXPECT_EQ(Context().Preview().ActiveStepper()->GetOrdinal(), 1);
    EXPECT_TRUE(ViewPixelNear(PixelOf(Shown(), SquareCentre(1).x(), SquareCentre(1).y()),
                              FromColorRef(test::kSquareColours[1])));
    frame->OnCommand(editor::cmd::ID_STEP_BACKWARD);
    EXPECT_EQ(Context().Preview().ActiveStepper()->GetOrdinal(), 0);
    EXPECT_EQ(Context().Preview().ActiveStepper()->GetTweenIndex(), 2);

    // Single Step again ends it: the current key frame shows again, the step commands are off.
    frame->OnCommand(editor::cmd::ID_SINGLE_STEP);
    EXPECT_EQ(Context().Preview().ActiveStepper(), nullptr);
    EXPECT_FALSE(Context().Preview().IsPlaying());
    EXPECT_FALSE(frame->Action(editor::cmd::ID_STEP_FORWARD)->isEnabled());
    EXPECT_TRUE(ViewPixelNear(PixelOf(Shown(), keyCentre.x(), keyCentre.y()), FromColorRef(test::kSquareColours[0])));
}

TEST_F(DrawingView, DragDelayTimerElapsesOnceAfterFiftyMilliseconds) {
    view->StartTimer();
    EXPECT_TRUE(view->TimerRunning());
    EXPECT_EQ(view->m_bTimerElapsed, 0);
    QElapsedTimer waited;
    waited.start();
    while (view->m_bTimerElapsed == 0 && waited.elapsed() < 5000) QTest::qWait(10);
    EXPECT_EQ(view->m_bTimerElapsed, 1);
    EXPECT_FALSE(view->TimerRunning());
    view->StartTimer();
    view->StopTimer();
    EXPECT_EQ(view->m_bTimerElapsed, 1);
    EXPECT_FALSE(view->TimerRunning());
}

TEST_F(DrawingView, BackgroundImageLiesOnTheStageUnderTheShapes) {
    // A 100 x 80 picture at (80, 100) of the workspace: the first square (100..160, 120..180) lies on it.
    const ColorRef teal = MakeRgb(40, 90, 160);
    RasterCanvas picture;
    ASSERT_EQ(picture.Create(100, 80), 1);
    picture.Fill(teal);
    ASSERT_TRUE(WriteCanvasPng(picture, Path("back.png")));
    CFunDoc* doc = shell->Document();
    doc->m_Settings.m_strBackgroundImage = Path("back.png");
    doc->m_Settings.m_nBackgroundImageX = 80;
    doc->m_Settings.m_nBackgroundImageY = 100;
    ASSERT_TRUE(doc->LoadBackgroundImage());

    struct Probe {
        float zoom;
        float x, y;
        Rgb want;
    };
    const Rgb red = FromColorRef(test::kSquareColours[0]);
    const Probe probes[] = {
        {1.0f, 90, 110, FromColorRef(teal)},  // the picture
        {1.0f, 130, 150, red},                // the square over it
        {1.0f, 200, 110, kWhite},             // the stage beside it
        {1.0f, 175, 185, kWhite},             // below it
        {2.0f, 85, 105, FromColorRef(teal)},
        {2.0f, 130, 150, red},
        {2.0f, 185, 110, kWhite},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(::testing::Message() << "zoom " << p.zoom << " at " << p.x << ", " << p.y);
        Context().Stage().SetZoom(p.zoom);
        const QImage image = Shown();
        const QPoint at = ViewPoint(p.x, p.y);
        EXPECT_TRUE(ViewPixelNear(PixelOf(image, at.x(), at.y()), p.want, 0));
    }

    // Removed in the dialog, the picture is gone from the view.
    Context().Stage().SetZoom(1.0f);
    doc->ApplyBackgroundImageChoice("", 0, 0, "80", 0, 0);
    const QPoint at = ViewPoint(90, 110);
    EXPECT_TRUE(ViewPixelNear(PixelOf(Shown(), at.x(), at.y()), kWhite, 0));
}

// The eyedropper over an image fill takes the colour the view shows under the mouse: the view lends
// the pick tools the pixels it shows, and none outside it.
TEST_F(DrawingView, TheViewLendsThePickToolsThePixelsItShows) {
    const auto& readPixel = Context().Input().Gesture().readPixel;
    ASSERT_TRUE(readPixel) << "no pixels for the eyedropper";
    const QImage shown = Shown();
    for (const QPoint at : {SquareCentre(0), QPoint{3, 3}}) {
        const std::optional<ColorRef> pixel = readPixel({at.x(), at.y()});
        ASSERT_TRUE(pixel);
        EXPECT_TRUE(ViewPixelNear(FromColorRef(*pixel), PixelOf(shown, at.x(), at.y()), 0));
    }
    EXPECT_FALSE(readPixel({-1, 5}));
    EXPECT_FALSE(readPixel({view->width() + 3, 5}));
}

// The status bar's read-out after leaving a button's states: the bar of the states goes, the view
// takes its new size and paints, and the selection and the pointer are read against the stage
// where the view now draws it, not where it drew it at its old size.
TEST_F(DrawingView, TheReadOutAfterTheButtonStatesMeasuresFromTheStageAsDrawn) {
    Context().App().m_bDontAskSuggestions = 1;
    ShapeByFrame* square = Context().CurrentKeyFrame()->GetShape(0);
    square->Select();
    Context().Selection().UpdateSelectionFlags();
    // The read-out against the stage of the view as it is now.
    const auto expected = [&](QPoint mouse) {
        Context().Readouts().FormatPositionReadout(mouse.x(), mouse.y());
        return Context().Readouts().StatusText();
    };
    const QPoint mouse = SquareCentre(0);
    QTest::mouseMove(view, mouse);
    Shown();
    const std::string before = Context().Readouts().StatusText();
    ASSERT_NE(before.find("Selection: ("), std::string::npos) << before;
    EXPECT_EQ(before, expected(mouse));

    ASSERT_TRUE(Context().ExecuteCommand(editor::cmd::ID_CONVERT_TO_BUTTON));
    ASSERT_TRUE(Context().ExecuteCommand(editor::cmd::ID_EDIT_BUTTON_STATES));
    QApplication::processEvents();
    Shown();
    const QSize inStates = view->size();
    ASSERT_TRUE(Context().ExecuteCommand(editor::cmd::ID_EXIT_BUTTON_STATES));
    QApplication::processEvents();
    ASSERT_NE(view->size(), inStates) << "the states' bar has gone";
    const std::string after = Context().Readouts().StatusText();
    ASSERT_NE(after.find("Selection: ("), std::string::npos) << after;
    EXPECT_EQ(after, expected(mouse));
}

TEST_F(DrawingView, ViewIsTheProgramsViewAndItsBuffersFollowTheSize) {
    EXPECT_EQ(shell->GetMainView(), view);
    EXPECT_EQ(Context().View(), view);
    // The window's state and the document use the editor's application object.
    EXPECT_EQ(&Context().App(), shell.get());
    EXPECT_EQ(shell->Document()->GetApp(), shell.get());
    frame->resize(700, 500);
    QApplication::processEvents();
    ASSERT_NE(view->GetCanvas(), nullptr);
    EXPECT_EQ(view->GetCanvas()->Width(), view->width());
    EXPECT_EQ(view->GetCanvas()->Height(), view->height());
    EXPECT_EQ(view->GetDocument(), shell->Document());
}

}  // namespace
