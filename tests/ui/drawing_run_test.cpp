// A new user's first drawing on the real main window, with the mouse on the drawing view: a
// rectangle, an ellipse and a freehand line in the default fill and border the settings give;
// selecting, moving and turning them; Undo and Redo; saving, reopening and exporting.

#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "base/settings/program_settings.h"
#include "base/system/trace_log.h"
#include "document/fun_doc.h"
#include "editor/commands/movie_commands.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/tween_settings.h"
#include "editor/palettes/tool_colour_panels.h"
#include "editor/palettes/tool_palettes.h"
#include "editor/state/stage_view.h"
#include "editor/table/command_ids.h"
#include "editor/table/command_table.h"
#include "editor/tools/tool_input.h"
#include "editor/tools/trackers/rotate_trackers.h"
#include "kinds/component/component.h"
#include "model/shape/shape_by_frame.h"
#include "render/canvas/raster_canvas.h"
#include "render/text/installed_fonts.h"
#include "support/comma_locale.h"
#include "support/stage_mouse.h"
#include "texts_shown_whole.h"
#include "ui/app/editor_shell.h"
#include "ui/app/qt_host.h"
#include "ui/dialogs/movie_settings_dialogs.h"
#include "ui/dialogs/numeric_transform_dialog.h"
#include "ui/dialogs/text_font_dialog.h"
#include "ui/mainframe/main_frame.h"
#include "ui/mainframe/tool_palette.h"
#include "ui/view/fun_view.h"
#include "ui/widgets/parameter_list_view.h"
#include "ui_fixture.h"

#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace glim;

namespace {

// The settings a user chose before the first drawing: an orange fill and a thick blue border.
constexpr ColorRef kRunFill = MakeRgb(250, 140, 20);
constexpr ColorRef kRunBorder = MakeRgb(20, 40, 200);
constexpr int kRunBorderWidth = 6;

// The main window driven with the mouse on its drawing view.
class DrawingSession : public test::EditorWindowTest {
protected:
    void Start(const platform::RegistryStore& store) {
        StartEditor(store, {}, 1000, 720);
        // The view has told the controller its size by drawing once.
        view->grab();
    }
    void TearDown() override {
        if (shell && shell->Document()) shell->Document()->SetModifiedFlag(false);
        test::EditorWindowTest::TearDown();
    }

    CKeyFrame& Frame0() { return *shell->Document()->GetKeyFrame(0); }

    // A point of the stage (movie pixels from its top-left corner) in view pixels.
    QPoint At(int x, int y) {
        const PointI p = test::ViewPointOfStage(Context(), *shell->Document(), x, y);
        return {p.x, p.y};
    }
    void Mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(p), QPointF(view->mapToGlobal(p)), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    }
    // Press, move in steps with the button held, release; the drag delay passes after the press
    // (the scripted host's timer fires).
    void Drag(QPoint from, QPoint to, int steps = 6) {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        answers.FireTimer(Context().Input().DragDelay().HostTimerId());
        for (int s = 1; s <= steps; ++s)
            Mouse(QEvent::MouseMove, from + (to - from) * s / steps, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
    }
    void Click(QPoint at) {
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
    }
    void Command(int id) {
        frame->OnCommand(id);
        QApplication::processEvents();
    }
    // The colour the window shows at a stage point.
    ColorRef Shown(QImage& image, int x, int y) {
        const QRgb p = image.pixel(At(x, y));
        return MakeRgb(qRed(p), qGreen(p), qBlue(p));
    }
    // A shape's bounds on the stage.
    RectI BoundsOf(int i) {
        const RectI b = Frame0().GetShape(i)->Bounds();
        const PointI s = shell->Document()->GetStageOffset();
        return RectI{b.left - s.x, b.top - s.y, b.right - s.x, b.bottom - s.y};
    }
};

class DrawingRun : public DrawingSession {
protected:
    void SetUp() override {
        DrawingSession::SetUp();
        platform::RegistryStore store = Store();
        store.WriteDword(app::kSettingsKey, "nFillColorDef", kRunFill);
        store.WriteDword(app::kSettingsKey, "nBorderColorDef", kRunBorder);
        store.WriteDword(app::kSettingsKey, "nBorderThickDef", kRunBorderWidth);
        Start(store);
    }
};

::testing::AssertionResult DrawnColourNear(ColorRef got, ColorRef want, int tolerance = 12) {
    const int d[3] = {render::RedOf(got) - render::RedOf(want), render::GreenOf(got) - render::GreenOf(want),
                      render::BlueOf(got) - render::BlueOf(want)};
    for (int v : d)
        if (std::abs(v) > tolerance)
            return ::testing::AssertionFailure() << "colour " << std::hex << got << " instead of " << want;
    return ::testing::AssertionSuccess();
}

TEST_F(DrawingRun, DrawSelectMoveTurnUndoSaveReopenAndExport) {
    const ColorRef white = MakeRgb(255, 255, 255);
    // Draw: each tool gives the select tool back after its shape.
    Command(editor::cmd::ID_DRAW_RECTANGLE);
    Drag(At(40, 40), At(140, 100));
    Command(editor::cmd::ID_DRAW_ELLIPSE);
    Drag(At(200, 40), At(320, 100));
    Command(editor::cmd::ID_FREEHAND_LINE);
    Drag(At(60, 220), At(300, 220), 40);
    ASSERT_EQ(Frame0().GetShapeCount(), 3);
    EXPECT_EQ(Context().m_Tools.currentTool, editor::cmd::ID_SELECT_SHAPES);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Frame0().GetShape(i)->GetBodyColor(), kRunFill) << i;
        EXPECT_EQ(Frame0().GetShape(i)->GetBorderColor(), kRunBorder) << i;
    }
    const RectI rect = BoundsOf(0), ellipse = BoundsOf(1), line = BoundsOf(2);
    EXPECT_NEAR(rect.left, 40, 4);
    EXPECT_NEAR(rect.right, 140, 4);
    EXPECT_NEAR(ellipse.Width(), 120, 8);
    EXPECT_NEAR(ellipse.Height(), 60, 8);
    EXPECT_NEAR(line.top, 220, 6);
    QImage drawn = view->grab().toImage();
    EXPECT_TRUE(DrawnColourNear(Shown(drawn, 90, 70), kRunFill));
    EXPECT_TRUE(DrawnColourNear(Shown(drawn, 260, 70), kRunFill));
    EXPECT_TRUE(DrawnColourNear(Shown(drawn, 180, 220), kRunBorder, 40));
    EXPECT_TRUE(DrawnColourNear(Shown(drawn, 170, 70), white));

    // A click selects only the rectangle; a drag moves it by 30, 20 as one undo step.
    Click(At(90, 70));
    EXPECT_TRUE(Frame0().GetShape(0)->IsSelected());
    EXPECT_FALSE(Frame0().GetShape(1)->IsSelected());
    EXPECT_FALSE(Frame0().GetShape(2)->IsSelected());
    Drag(At(90, 70), At(120, 90));
    EXPECT_EQ(BoundsOf(0).left, rect.left + 30);
    EXPECT_EQ(BoundsOf(0).top, rect.top + 20);
    EXPECT_EQ(BoundsOf(1).left, ellipse.left);

    // Select the ellipse and turn it a quarter with the Rotate tracker.
    Click(At(260, 70));
    ASSERT_TRUE(Frame0().GetShape(1)->IsSelected());
    ASSERT_FALSE(Frame0().GetShape(0)->IsSelected());
    Command(editor::RotateTracker::kId);
    ASSERT_EQ(Context().m_Tools.currentTracker, editor::RotateTracker::kId);
    Drag(At(300, 70), At(260, 110), 12);
    const RectI turned = BoundsOf(1);
    EXPECT_NEAR(turned.Width(), ellipse.Height(), 6);
    EXPECT_NEAR(turned.Height(), ellipse.Width(), 6);
    EXPECT_NEAR((turned.left + turned.right) / 2, (ellipse.left + ellipse.right) / 2, 3);

    // Undo gives the ellipse its shape back, Redo turns it again.
    Command(editor::cmd::ID_EDIT_UNDO);
    EXPECT_EQ(BoundsOf(1), ellipse);
    Command(editor::cmd::ID_EDIT_REDO);
    EXPECT_EQ(BoundsOf(1), turned);

    // Save, reopen: the three shapes come back where they were, in their colours.
    const std::string saved = Path("first.fun");
    answers.QueueFileAnswer(saved);
    Command(editor::cmd::ID_FILE_SAVE);
    ASSERT_TRUE(std::filesystem::exists(saved));
    Command(editor::cmd::ID_FILE_NEW);
    ASSERT_EQ(Frame0().GetShapeCount(), 0);
    answers.QueueFileAnswer(saved);
    Command(editor::cmd::ID_FILE_OPEN);
    ASSERT_EQ(Frame0().GetShapeCount(), 3);
    EXPECT_EQ(BoundsOf(0).left, rect.left + 30);
    EXPECT_EQ(BoundsOf(1), turned);
    EXPECT_EQ(BoundsOf(2), line);
    QImage reopened = view->grab().toImage();
    EXPECT_TRUE(DrawnColourNear(Shown(reopened, 120, 90), kRunFill));
    EXPECT_TRUE(DrawnColourNear(Shown(reopened, 50, 45), white)) << "the rectangle's old corner";
    EXPECT_TRUE(DrawnColourNear(Shown(reopened, 260, 100), kRunFill)) << "the turned ellipse's lower half";
    EXPECT_TRUE(DrawnColourNear(Shown(reopened, 310, 70), white)) << "the ellipse's old right end";
    EXPECT_TRUE(DrawnColourNear(Shown(reopened, 180, 220), kRunBorder, 40));

    // Export: a Flash movie is written where the user said.
    const std::string movie = Path("first.swf");
    answers.QueueFileAnswer(movie);
    Command(editor::cmd::ID_EXPORT_AS_SWF);
    std::ifstream swf(movie, std::ios::binary);
    std::string head(3, '\0');
    ASSERT_TRUE(swf.read(head.data(), 3));
    EXPECT_TRUE(head == "FWS" || head == "CWS") << head;
}

// Shapes > Add Button, a rectangle drawn in the middle of the stage in the Up state, back to the
// main movie: the button shows where the rectangle was drawn, inside the stage.
TEST_F(DrawingRun, AButtonDrawnInItsUpStateStandsWhereItWasDrawn) {
    const ColorRef white = MakeRgb(255, 255, 255);
    Command(editor::cmd::ID_ADD_BUTTON);
    ASSERT_TRUE(Context().IsSymbolState());
    Command(editor::cmd::ID_DRAW_RECTANGLE);
    Drag(At(225, 100), At(325, 200));
    ASSERT_EQ(shell->Document()->GetCurrentMovie()->GetKeyFrame(0)->GetShapeCount(), 1);
    QImage states = view->grab().toImage();
    EXPECT_TRUE(DrawnColourNear(Shown(states, 275, 150), kRunFill)) << "the Up state shows the rectangle as drawn";

    Command(editor::cmd::ID_EXIT_BUTTON_STATES);
    ASSERT_TRUE(Context().IsMainMovieCurrent());
    ASSERT_EQ(Frame0().GetShapeCount(), 1);
    const RectI button = BoundsOf(0);
    EXPECT_NEAR(button.left, 225, 6);
    EXPECT_NEAR(button.top, 100, 6);
    EXPECT_NEAR(button.right, 325, 6);
    EXPECT_NEAR(button.bottom, 200, 6);
    QImage main = view->grab().toImage();
    EXPECT_TRUE(DrawnColourNear(Shown(main, 275, 150), kRunFill));
    EXPECT_TRUE(DrawnColourNear(Shown(main, 200, 80), white));
}

// File > Exit with a button's states open and the document changed: the states are left before
// the save question, the steps go to "trace.log" when "TraceExit" is on, and the preview's page
// and movie leave the folder the editor was started from.
TEST_F(DrawingRun, ExitLeavesTheButtonStatesBeforeSavingTracesAndDeletesThePreviewFiles) {
    namespace fs = std::filesystem;
    Command(editor::cmd::ID_ADD_BUTTON);
    Command(editor::cmd::ID_DRAW_RECTANGLE);
    Drag(At(225, 100), At(325, 200));
    ASSERT_TRUE(Context().IsSymbolState());
    ASSERT_TRUE(shell->Document()->IsModified());
    ASSERT_EQ(fs::path(Context().App().m_strWorkingFolder), dir);
    std::ofstream(dir / "~test.html") << "page";
    std::ofstream(dir / "~player.swf") << "movie";
    Context().App().m_bTraceExit = 1;
    fs::remove(app::TraceLogPath());

    const std::string saved = Path("exit.fun");
    answers.QueueAnswer(platform::IDYES);
    answers.QueueFileAnswer(saved);
    Command(editor::cmd::ID_FILE_EXIT);
    EndCommittedClose();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(Context().IsMainMovieCurrent()) << "the button's states were left";
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_FALSE(fs::exists(dir / "~test.html"));
    EXPECT_FALSE(fs::exists(dir / "~player.swf"));
    std::ifstream in(app::TraceLogPath(), std::ios::binary);
    const std::string trace((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t modes = trace.find("before if (m_bSymbolState()");
    const size_t save = trace.find("before pDoc->SaveModified()");
    const size_t files = trace.find("before deleting test.html");
    ASSERT_NE(modes, std::string::npos) << trace;
    ASSERT_NE(save, std::string::npos) << trace;
    ASSERT_NE(files, std::string::npos) << trace;
    EXPECT_LT(modes, save);
    EXPECT_LT(save, files);
}

// A push button drawn with its tool: its Label Text dialog opens on the font its label is kept
// with, the one the exported label names, drawn with the installed face that stands in for it.
TEST_F(DrawingRun, ThePushButtonsLabelTextDialogOpensOnTheFontOfItsLabel) {
    Command(editor::cmd::ID_ADD_PUSH_BUTTON);
    Drag(At(100, 100), At(200, 122));
    ASSERT_EQ(Frame0().GetShapeCount(), 1);
    const auto* button = dynamic_cast<const CShapeComponent*>(Frame0().GetShape(0)->GetShapeParent());
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Frame0().GetShape(0)->IsSelected());
    const std::string kept = button->GetScriptFontName();
    ASSERT_FALSE(kept.empty());
    std::string shown, drawing;
    int answered = 0;
    test::AnswerNextModal<ui::TextFontDialog>(
        [&](ui::TextFontDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Label Text");
            shown = d.font->currentText().toStdString();
            drawing = d.Model().Fonts()[d.Model().FontRowIndex()].face;
            d.reject();
        },
        answered);
    Command(editor::cmd::ID_LABEL_FONT);
    ASSERT_EQ(answered, 1);
    EXPECT_EQ(shown, kept);
    EXPECT_EQ(drawing, InstalledFaceFor(kept));
}

TEST_F(DrawingRun, TheDrawingDefaultsGoBackToTheSettingsAtClose) {
    Context().Input().Gesture().drawing.fillColour = MakeRgb(1, 2, 3);
    // The user's own choice of a thickness in the tools' list is kept; "3" is its sixth entry.
    editor::palettes::ToolColourPanel(editor::palettes::kFillBorderPage, Context()).ChooseThickness(5);
    frame->close();
    shell->Exit(0);
    std::uint32_t fill = 0, width = 0;
    ASSERT_TRUE(Store().ReadDword(app::kSettingsKey, "nFillColorDef", fill) == platform::RegStatus::Ok);
    ASSERT_TRUE(Store().ReadDword(app::kSettingsKey, "nBorderThickDef", width) == platform::RegStatus::Ok);
    EXPECT_EQ(fill, MakeRgb(1, 2, 3));
    EXPECT_EQ(width, 3u);
}

// Sessions on a fresh settings folder that change no default: each closes through the window
// with its drawing discarded, and the next start draws as the first did. A selection's thickness
// serves its own session only: a symbol drawn by the rectangle tool gives its drawing's border,
// and a shape whose border was taken off, selected last, leaves the kept default alone.
class DrawingRestarts : public DrawingSession {
protected:
    // The darkest grey level the window shows along a stage row between two x.
    int DarkestOnRow(QImage& image, int y, int from, int to) {
        int darkest = 255;
        for (int x = from; x <= to; ++x) {
            const QRgb p = image.pixel(At(x, y));
            darkest = std::min(darkest, std::min({qRed(p), qGreen(p), qBlue(p)}));
        }
        return darkest;
    }
};

TEST_F(DrawingRestarts, ARectangleDrawnAfterEachRestartShowsItsBorder) {
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        shell.reset();
        guard.reset();
        Start(Store());
        Command(editor::cmd::ID_DRAW_RECTANGLE);
        Drag(At(40, 40), At(140, 100));
        ASSERT_EQ(Frame0().GetShapeCount(), 1);
        const RectI drawn = BoundsOf(0);
        QImage image = view->grab().toImage();
        // The white rectangle on the white stage shows by its border only.
        EXPECT_LT(DarkestOnRow(image, 70, drawn.left - 3, drawn.left + 3), 100) << "left edge";
        EXPECT_LT(DarkestOnRow(image, 70, drawn.right - 3, drawn.right + 3), 100) << "right edge";

        // Selecting it keeps the thickness it was drawn with.
        Click(At(300, 300));
        Click(At(90, 70));
        ASSERT_TRUE(Frame0().GetShape(0)->IsSelected());
        EXPECT_EQ(Context().Input().Gesture().drawing.lineWidth, 1);

        // A second rectangle loses its border and is selected last.
        Command(editor::cmd::ID_DRAW_RECTANGLE);
        Drag(At(200, 40), At(300, 100));
        ASSERT_EQ(Frame0().GetShapeCount(), 2);
        Click(At(250, 70));
        ASSERT_TRUE(Frame0().GetShape(1)->IsSelected());
        Command(editor::cmd::ID_NO_BORDER);
        Click(At(90, 70));
        Click(At(250, 70));
        EXPECT_EQ(Context().Input().Gesture().drawing.lineWidth, 0);

        // Close without saving the drawing.
        answers.QueueAnswer(platform::IDNO);
        frame->close();
        shell->Exit(0);
        std::uint32_t width = 0;
        ASSERT_TRUE(Store().ReadDword(app::kSettingsKey, "nBorderThickDef", width) == platform::RegStatus::Ok);
        EXPECT_EQ(width, 1u);
    }
}

// The text tool's first face on a fresh settings folder: the installed family the font
// configuration gives for the message face, found in the Text and Font dialog's list, never the
// list's first family.
TEST_F(DrawingSession, TheTextToolOffersTheInstalledFaceOfTheMessageFont) {
    Start(Store());
    EXPECT_EQ(shell->m_strMessageFontName, "Liberation Sans");
    EXPECT_EQ(shell->m_strPrevFontName, "Liberation Sans");
    int answered = 0;
    QString offered;
    test::AnswerNextModal<ui::TextFontDialog>(
        [&offered](ui::TextFontDialog& d) {
            offered = d.font->currentText();
            d.reject();
        },
        answered);
    Command(editor::cmd::ID_ADD_TEXT);
    Click(At(60, 200));
    ASSERT_EQ(answered, 1);
    EXPECT_EQ(offered.toStdString(), "Liberation Sans");
}

// Save and a publishing export end the key frames' undo history; an import after them is one
// step that Ctrl+Z takes back, whether the drawing view or a Tools palette has the keyboard.
TEST_F(DrawingSession, SaveAndExportEndUndoAndCtrlZTakesBackAnSvgImportAfterThem) {
    Start(Store());
    // The Edit menu's Undo, whose state also decides whether Ctrl+Z runs it.
    const auto undoable = [this] { return frame->Action(editor::cmd::ID_EDIT_UNDO)->isEnabled(); };
    Command(editor::cmd::ID_DRAW_RECTANGLE);
    Drag(At(40, 40), At(140, 100));
    EXPECT_TRUE(undoable());
    answers.QueueFileAnswer(Path("run.fun"));
    Command(editor::cmd::ID_FILE_SAVE);
    EXPECT_FALSE(undoable()) << "after Save";
    Command(editor::cmd::ID_DRAW_RECTANGLE);
    Drag(At(40, 140), At(140, 200));
    EXPECT_TRUE(undoable());
    answers.QueueFileAnswer(Path("run.swf"));
    Command(editor::cmd::ID_EXPORT_AS_SWF);
    EXPECT_FALSE(undoable()) << "after Export As SWF";

    {
        std::ofstream svg(Path("icon.svg"));
        svg << "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
               "<rect x='2' y='2' width='20' height='20' fill='red'/><circle cx='24' cy='24' r='6'/></svg>";
    }
    frame->ShowToolsPalette();
    QApplication::processEvents();
    QWidget* palette = nullptr;
    for (ui::CToolPalette* p : frame->findChildren<ui::CToolPalette*>())
        if (p->isVisible()) palette = p;
    ASSERT_NE(palette, nullptr);
    for (QWidget* keyboard : {static_cast<QWidget*>(view), palette}) {
        SCOPED_TRACE(keyboard == view ? "the view" : "a Tools palette");
        answers.QueueFileAnswer(Path("icon.svg"));
        Command(editor::cmd::ID_IMPORT_VECTOR);
        ASSERT_EQ(Frame0().GetShapeCount(), 4);
        EXPECT_TRUE(undoable());
        keyboard->activateWindow();
        keyboard->setFocus();
        QApplication::processEvents();
        QTest::keyClick(keyboard, Qt::Key_Z, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(Frame0().GetShapeCount(), 2);
    }
}

// What one session through the window's commands made: the exported movie, the first key frame's
// tweens after a preset was picked, the zooms the zoom list's entries gave, and the Numeric
// window's fields with where its Apply put the selection.
struct LocaleSession {
    std::string movie;
    int tweens = -1;
    std::vector<float> zooms;
    std::string fields;
    float leftBefore = 0, left = 0, top = 0;
    // X and Y as the window shows them after Apply, and once it is opened again.
    std::string applied, reopened;
};

// A user whose locale writes "0,5" (Qt hands the user's locale to the C library) gets the movie,
// the tween preset, the zoom and the Numeric window's values that anyone else gets.
TEST_F(DrawingSession, UnderACommaLocaleTheWindowExportsAndReadsNumbersAsUnderC) {
    Start(Store());
    QComboBox* zoomList = frame->findChild<QComboBox*>("ZoomList");
    ASSERT_NE(zoomList, nullptr);
    const auto run = [&](const std::string& name) {
        LocaleSession r;
        shell->Document()->SetModifiedFlag(false);
        Command(editor::cmd::ID_FILE_NEW);
        Command(editor::cmd::ID_ADD_MEDIA_PLAYER);
        Drag(At(20, 20), At(320, 220));
        Command(editor::cmd::ID_ADD_SLIDE_SHOW);
        Drag(At(340, 20), At(520, 200));
        Command(editor::cmd::ID_ADD_COPY);
        Command(editor::cmd::ID_FIRST_KEY_FRAME);
        // Frame Duration: seconds, the fourth preset.
        int answered = 0;
        test::AnswerNextModal<ui::TweenSettingsDialog>(
            [](ui::TweenSettingsDialog& d) {
                d.units->setCurrentIndex(editor::kTweenUnitSeconds);
                emit d.units->activated(editor::kTweenUnitSeconds);
                d.value->setCurrentIndex(3);
                emit d.value->activated(3);
                d.ok->click();
            },
            answered);
        Command(editor::cmd::ID_FRAME_DURATION);
        EXPECT_EQ(answered, 1);
        r.tweens = Frame0().GetTweenCount(*shell->Document());
        answers.QueueFileAnswer(Path(name + ".swf"));
        Command(editor::cmd::ID_EXPORT_AS_SWF);
        std::ifstream swf(Path(name + ".swf"), std::ios::binary);
        r.movie.assign(std::istreambuf_iterator<char>(swf), std::istreambuf_iterator<char>());

        for (int entry : {0, 2}) {  // ".5x", "2x"
            zoomList->setCurrentIndex(entry);
            emit zoomList->activated(entry);
            r.zooms.push_back(Context().Stage().Zoom());
        }
        zoomList->setCurrentIndex(1);
        emit zoomList->activated(1);

        Command(editor::cmd::ID_SELECT_ALL);
        Command(editor::cmd::ID_NUMERIC);
        auto* numeric = frame->findChild<ui::NumericTransformDialog*>();
        EXPECT_NE(numeric, nullptr);
        if (!numeric) return r;
        for (QLineEdit* field : {numeric->x, numeric->y, numeric->width, numeric->height})
            r.fields += field->text().toStdString() + "|";
        FrameBounds b;
        Frame0().GetSelectionBoundsF(b, {0, 0});
        r.leftBefore = b.left;
        numeric->x->setText("2.5");
        numeric->y->setText("3.5");
        numeric->apply->click();
        r.applied = (numeric->x->text() + "," + numeric->y->text()).toStdString();
        Frame0().GetSelectionBoundsF(b, {0, 0});
        r.left = b.left;
        r.top = b.top;
        Command(editor::cmd::ID_NUMERIC);
        QApplication::processEvents();
        Command(editor::cmd::ID_NUMERIC);
        if (auto* again = frame->findChild<ui::NumericTransformDialog*>()) {
            r.reopened = (again->x->text() + "," + again->y->text()).toStdString();
            Command(editor::cmd::ID_NUMERIC);
            QApplication::processEvents();
        }
        return r;
    };
    const LocaleSession plain = run("c");
    ASSERT_FALSE(plain.movie.empty());
    EXPECT_EQ(plain.tweens, editor::kTweenPresets[3]);
    EXPECT_EQ(plain.zooms, (std::vector<float>{0.5f, 2.0f}));
    EXPECT_EQ(plain.fields.find(','), std::string::npos) << plain.fields;
    EXPECT_NE(plain.left, plain.leftBefore) << "the typed 2.5 moved the selection";
    // The window reads back what was applied.
    EXPECT_EQ(plain.applied, "2.5,3.5");
    EXPECT_EQ(plain.reopened, "2.5,3.5");

    test::CommaLocale comma;
    if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma is installed";
    const LocaleSession local = run("comma");
    EXPECT_TRUE(local.movie == plain.movie) << "the exported movie differs";
    EXPECT_EQ(local.tweens, plain.tweens);
    EXPECT_EQ(local.zooms, plain.zooms);
    EXPECT_EQ(local.fields, plain.fields);
    EXPECT_FLOAT_EQ(local.left, plain.left);
    EXPECT_FLOAT_EQ(local.top, plain.top);
    EXPECT_EQ(local.applied, plain.applied);
    EXPECT_EQ(local.reopened, plain.reopened);
}

// Every dialog the menus open ("..." items), with a rectangle and then a media player selected,
// and the properties panel of each, shows its title, labels, buttons and list entries whole at
// the program's font: each text's width against its box.
TEST_F(DrawingSession, EveryDialogShowsItsTextsWhole) {
    Start(Store());
    Command(app::kSkillAdvanced);
    std::vector<std::string> cut;
    // The main window, its bars and lists (the zoom list among them).
    for (std::string& line : test::CutTexts(*frame)) cut.push_back(line);
    std::vector<std::pair<int, std::string>> commands;
    std::function<void(const std::vector<editor::cmd::MenuNode>&)> collect =
        [&](const std::vector<editor::cmd::MenuNode>& nodes) {
            for (const editor::cmd::MenuNode& n : nodes) {
                if (n.IsPopup())
                    collect(n.items);
                else if (n.id != 0 && n.text.ends_with("..."))
                    commands.emplace_back(n.id, n.text);
            }
        };
    collect(editor::cmd::BuildMenu(editor::cmd::kAdvancedMenu));
    ASSERT_GT(commands.size(), 40u);
    // The web commands hand an address to the desktop's browser or mail program, and open nothing
    // of ours.
    const std::set<int> web = {editor::cmd::ID_HELP_WEBSITE,       editor::cmd::ID_HELP_EMAIL_US,
                               editor::cmd::ID_HELP_SUPPORT_FORUM, editor::cmd::ID_HELP_TUTORIALS,
                               editor::cmd::ID_HELP_EXAMPLES,      editor::cmd::ID_HELP_TRADEWELL};
    std::erase_if(commands, [&](const auto& c) { return web.count(c.first) > 0; });
    // Dialogs the key frames' bar opens, which no menu item does.
    commands.emplace_back(editor::cmd::ID_FRAME_DURATION, "Frame Duration");

    std::set<std::string> checked;
    // Runs a command; every window it opens, modal or not, is checked and closed.
    const auto walk = [&](int id, const std::string& name) {
        std::set<QWidget*> before;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) before.insert(w);
        std::set<QWidget*> seen;
        int waited = 0;
        const auto check = [&](QWidget& window) {
            checked.insert(window.windowTitle().toStdString());
            for (std::string& line : test::CutTexts(window)) cut.push_back(name + " - " + line);
            // An effect dialog shows each effect's parameters: every effect of its list, and
            // every filter its menu adds.
            if (!window.findChild<ui::ParameterListView*>("parameters")) return;
            if (auto* effects = window.findChild<QListWidget*>("effects")) {
                for (int row = 0; row < effects->count(); ++row) {
                    effects->setCurrentRow(row);
                    QApplication::processEvents();
                    for (std::string& line : test::CutTexts(window))
                        cut.push_back(name + " / " + effects->item(row)->text().toStdString() + " - " + line);
                }
            }
            for (QMenu* menu : window.findChildren<QMenu*>()) {
                for (QAction* added : menu->actions()) {
                    if (added->isSeparator() || !added->isEnabled()) continue;
                    added->trigger();
                    QApplication::processEvents();
                    for (std::string& line : test::CutTexts(window))
                        cut.push_back(name + " / " + added->text().toStdString() + " - " + line);
                }
            }
        };
        QTimer modal;
        modal.setInterval(5);
        QObject::connect(&modal, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (seen.insert(dialog).second) {
                check(*dialog);
                waited = 0;
                dialog->reject();
            } else if (++waited > 20) {
                // A dialog whose Cancel asks first ends all the same.
                dialog->done(QDialog::Rejected);
            }
        });
        modal.start();
        Command(id);
        modal.stop();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || before.count(w) || w == frame || qobject_cast<QMenu*>(w)) continue;
            check(*w);
            w->close();
        }
        QApplication::processEvents();
    };

    // Each command runs on the one shape selected.
    const auto selectOnly = [&](QPoint at) {
        Command(editor::cmd::ID_SELECT_SHAPES);
        Command(editor::cmd::ID_UNSELECT_ALL);
        Click(at);
    };
    Command(editor::cmd::ID_DRAW_RECTANGLE);
    Drag(At(40, 40), At(200, 160));
    for (const auto& [id, name] : commands) {
        selectOnly(At(120, 100));
        walk(id, name);
    }
    Command(editor::cmd::ID_ADD_MEDIA_PLAYER);
    Drag(At(220, 40), At(520, 260));
    for (const auto& [id, name] : commands) {
        selectOnly(At(370, 150));
        walk(id, name);
    }

    // And the main window at the level the walk left it at.
    for (std::string& line : test::CutTexts(*frame)) cut.push_back(line);
    for (const std::string& line : cut) ADD_FAILURE() << line;
    // The walk met the dialogs the texts were once cut in.
    for (const char* title : {editor::kTweenSettingsCaption, "Motion Script Effects", "3D Effects", "Filter Effects"})
        EXPECT_TRUE(checked.count(title)) << title << " was not opened";
}

}  // namespace
