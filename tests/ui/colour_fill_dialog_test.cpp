// The colour and fill dialog offscreen: the Solid Color page's fields and hex text, the pages and
// buttons each fill kind shows, an image chosen on the Bitmap page, the sliders window, and the
// modal "Color Option" run.

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <optional>

#include "base/host/scripted_host.h"
#include "base/settings/program_settings.h"
#include "document/fun_doc.h"
#include "editor/colour/colour_commands.h"
#include "editor/colour/colour_dialog.h"
#include "editor/colour/colour_members.h"
#include "editor/colour/colour_samples_panel.h"
#include "editor/commands/movie_commands.h"
#include "editor/state/stage_view.h"
#include "editor/state/status_readouts.h"
#include "formats/fun/fun_doc_context.h"
#include "kinds/group/group.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/key_frame.h"
#include "model/shape/gradient.h"
#include "model/shape/paint_ops.h"
#include "render/canvas/canvas_image.h"
#include "render/canvas/raster_canvas.h"
#include "support/main_window_fixture.h"
#include "support/selected_text.h"
#include "support/temp_folder.h"
#include "ui/dialogs/colour_fill_dialog.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/fill_transform_dialogs.h"
#include "ui/dialogs/gradient_dialog.h"
#include "ui/dialogs/preview_button.h"
#include "ui/mainframe/tool_colour_window.h"
#include "ui/view/fun_view.h"
#include "ui/widgets/owner_drawn_buttons.h"

namespace glim::test {
namespace {

namespace ecol = editor::colour;

std::unique_ptr<ecol::ShapeFillDialog> NewShapeFill(ColorRef colour, int transparency) {
    return std::make_unique<ecol::ShapeFillDialog>(ecol::kShapeFillTemplate, colour, transparency, nullptr, nullptr,
                                                   AffineF{}, PointF{}, nullptr);
}

TEST_F(ShellTest, ColourFillSolidFieldsClampAndFollowTheHexText) {
    platform::ScriptedHost scripted;
    platform::HostGuard guard(scripted);
    ui::ColourFillDialog d(NewShapeFill(MakeRgb(0, 0, 10), 128), app::kSkillAdvanced, nullptr);
    EXPECT_EQ(d.windowTitle(), "Shape Fill");
    EXPECT_EQ(d.red->text(), "0");
    EXPECT_EQ(d.transparency->text(), "50");
    EXPECT_EQ(d.hex->text(), "#00000A");

    d.red->setText("300");
    EXPECT_EQ(d.red->text(), "255");
    EXPECT_EQ(d.Model().GetColor(), MakeRgb(255, 0, 10));
    EXPECT_EQ(d.hex->text(), "#FF000A");
    d.transparency->setText("-5");
    EXPECT_EQ(d.transparency->text(), "0");
    EXPECT_EQ(d.Model().TransparencyPercent(), 0);

    d.hex->setText("#ff8000");
    EXPECT_EQ(d.red->text(), "255");
    EXPECT_EQ(d.green->text(), "128");
    EXPECT_EQ(d.blue->text(), "0");
    EXPECT_EQ(d.hex->text(), "#FF8000");
    EXPECT_TRUE(scripted.Messages().empty());
    d.hex->setText("1234567");
    d.hex->setText("#12345G");
    ASSERT_EQ(scripted.Messages().size(), 2u);
    EXPECT_EQ(scripted.Messages()[0].text, "Start with #");
    EXPECT_EQ(scripted.Messages()[1].text, "The hex color contains an invalid character.");
    EXPECT_EQ(d.Model().GetColor(), MakeRgb(255, 128, 0)) << "a refused text leaves the colour";
}

// A dialog's colour swatch opens "Line Color" on its colour: OK hands the swatch the colour and
// the transparency (0..255) chosen there, Cancel leaves the swatch as it was.
TEST_F(ShellTest, ASwatchTakesTheColourItsDialogHandsItOnOkOnly) {
    for (bool ok : {true, false}) {
        ui::ColourSwatch swatch({MakeRgb(1, 2, 3), 64});
        swatch.m_Chooser = ui::ChooseColourWithDialog;
        int answered = 0;
        std::string title;
        AnswerNextModal<ui::ColourFillDialog>(
            [&](ui::ColourFillDialog& d) {
                title = d.windowTitle().toStdString();
                d.red->setText("200");
                d.green->setText("100");
                d.blue->setText("50");
                d.transparency->setText("50");
                (ok ? d.ok : d.cancel)->click();
            },
            answered);
        EXPECT_EQ(swatch.Choose(), ok);
        EXPECT_EQ(answered, 1);
        EXPECT_EQ(title, "Line Color");
        EXPECT_EQ(swatch.Value().colour, ok ? MakeRgb(200, 100, 50) : MakeRgb(1, 2, 3)) << ok;
        EXPECT_EQ(swatch.Value().transparency, ok ? 128 : 64) << ok;
    }
}

// Enter in a page's field is the dialog's OK (its default button) and Escape its Cancel: the page
// passes them to its host and stays the host's.
TEST_F(ShellTest, EnterAndEscapeInAPageAnswerTheColourDialog) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        int handed = 0;
        ui::ColourFillDialog d(
            std::make_unique<ecol::SwatchColourDialog>(MakeRgb(1, 2, 3), 0, [&handed](ColorRef, int) { ++handed; }),
            app::kSkillAdvanced, nullptr);
        d.show();
        d.red->setText("200");
        int closed = -1;
        QObject::connect(&d, &QDialog::finished, &d, [&closed](int result) { closed = result; });
        QTest::keyClick(d.red, key);
        EXPECT_EQ(closed, key == Qt::Key_Return ? QDialog::Accepted : QDialog::Rejected) << key;
        EXPECT_EQ(handed, key == Qt::Key_Return ? 1 : 0) << key;
        ASSERT_NE(d.FindPage(ecol::kSolidPage), nullptr);
        EXPECT_NE(d.FindPage(ecol::kSolidPage)->page, nullptr) << key;
    }
}

TEST_F(ShellTest, ColourFillKindsShowTheirPageAndButtons) {
    ui::ColourFillDialog d(NewShapeFill(0, 0), app::kSkillAdvanced, nullptr);
    d.show();
    for (QRadioButton* b : {d.solidKind, d.gradientKind, d.bitmapKind}) EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(d.preview->isVisible());
    EXPECT_FALSE(d.rotate->isVisible()) << "no transform of a solid colour";

    d.gradientKind->click();
    EXPECT_EQ(d.Model().Kind(), ecol::kGradientKind);
    ASSERT_NE(d.GetCurrentPage(), nullptr);
    EXPECT_EQ(d.GetCurrentPage()->pageId, ecol::kGradientPage);
    // The host's pages: the one on view fills the place of control 1079, the others are hidden.
    for (int id : {ecol::kSolidPage, ecol::kBitmapPage, ecol::kGradientPage}) {
        const ui::HostedPage* record = d.FindPage(id);
        ASSERT_NE(record, nullptr);
        ASSERT_NE(record->page, nullptr);
        EXPECT_EQ(record->page->isVisible(), id == ecol::kGradientPage) << id;
        EXPECT_EQ(record->page->parentWidget(), d.pagePlace);
        EXPECT_EQ(record->page->geometry(), d.pagePlace->rect()) << id;
    }

    for (QPushButton* b : {d.rotate, d.scale, d.translate}) EXPECT_TRUE(b->isVisible());
    d.radial->click();
    EXPECT_TRUE(d.Model().radial);

    // The Bitmap page: an image that loads gives its size; one that does not leaves no image.
    const std::string picture = Path("picture.png");
    QImage(7, 5, QImage::Format_RGB32).save(QString::fromStdString(picture));
    d.bitmapKind->click();
    ASSERT_NE(d.GetCurrentPage(), nullptr);
    EXPECT_EQ(d.GetCurrentPage()->pageId, ecol::kBitmapPage);
    std::optional<std::string> answer = picture;
    d.onBrowseImage = [&] { return answer; };
    d.relativePath = [](const std::string& path) { return path; };
    d.browse->click();
    EXPECT_EQ(d.Model().BitmapPath(), picture);
    EXPECT_EQ(d.imageWidth->text(), "7");
    EXPECT_EQ(d.imageHeight->text(), "5");
    // The transform buttons: OK transforms the fill, Cancel leaves it.
    int answered = 0;
    AnswerNextModal<ui::ScaleFillDialog>(
        [](ui::ScaleFillDialog& scale) {
            scale.horizontal->setText("200");
            scale.ok->click();
        },
        answered);
    d.scale->click();
    EXPECT_FLOAT_EQ(d.Model().BitmapMatrix().a, 2.0f);
    AnswerNextModal<ui::TranslateFillDialog>(
        [](ui::TranslateFillDialog& translate) {
            EXPECT_EQ(translate.horizontalUnit->text(), "pixels");
            translate.reject();
        },
        answered);
    d.translate->click();
    EXPECT_FLOAT_EQ(d.Model().BitmapOffset().x, 0.0f);
    EXPECT_EQ(answered, 2);

    answer = Path("missing.png");
    d.browse->click();
    EXPECT_EQ(d.Model().BitmapPath(), "");
    EXPECT_EQ(d.imageFile->text(), "");
    EXPECT_EQ(d.imageWidth->text(), "0");
    answer.reset();
    d.browse->click();
    EXPECT_EQ(d.Model().BitmapPath(), "") << "Cancel changes nothing";

    // At the basic level the transform buttons stay hidden.
    ui::ColourFillDialog basic(NewShapeFill(0, 0), app::kSkillBasic, nullptr);
    basic.show();
    basic.gradientKind->click();
    EXPECT_FALSE(basic.rotate->isVisible());
}

TEST_F(ShellTest, ColourFillSlidersWriteTheSolidFields) {
    ui::ColourFillDialog d(NewShapeFill(MakeRgb(255, 128, 0), 0), app::kSkillBasic, nullptr);
    d.show();
    d.slidersButton->click();
    ui::ColourSlidersDialog* sliders = d.Sliders();
    ASSERT_NE(sliders, nullptr);
    EXPECT_TRUE(d.Model().SlidersOpen());
    EXPECT_EQ(sliders->hue->value(), 30);
    EXPECT_EQ(sliders->saturation->value(), 255);
    EXPECT_TRUE(sliders->transparency->isEnabled());
    sliders->hue->setValue(120);
    EXPECT_EQ(d.red->text(), "0");
    EXPECT_EQ(d.green->text(), "255");
    EXPECT_EQ(d.blue->text(), "0");
    EXPECT_EQ(sliders->green->value(), 255);
    sliders->red->setValue(255);
    EXPECT_EQ(d.Model().GetColor(), MakeRgb(255, 255, 0));
    EXPECT_EQ(sliders->hue->value(), 60);
    sliders->transparency->setValue(40);
    EXPECT_EQ(d.transparency->text(), "40");
    // A second click closes the window; so does a change of kind.
    d.slidersButton->click();
    EXPECT_FALSE(d.Model().SlidersOpen());
    EXPECT_EQ(d.Sliders(), nullptr);
    d.slidersButton->click();
    d.gradientKind->click();
    EXPECT_FALSE(d.Model().SlidersOpen());
}

TEST_F(ShellTest, ColourOptionDialogIsModalWithoutTransparency) {
    ui::ColourFillDialog d(std::make_unique<ecol::ColourOptionDialog>(MakeRgb(1, 2, 3)), app::kSkillAdvanced, nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Color Option");
    EXPECT_TRUE(d.isModal());
    EXPECT_FALSE(d.solidKind->isVisible());
    EXPECT_FALSE(d.transparency->isVisible());
    EXPECT_FALSE(d.preview->isVisible());
    EXPECT_FALSE(d.grab->isVisible());
    d.slidersButton->click();
    ASSERT_NE(d.Sliders(), nullptr);
    EXPECT_FALSE(d.Sliders()->transparency->isEnabled()) << "template 469 hides it";
    d.blue->setText("200");
    d.ok->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Model().GetColor(), MakeRgb(1, 2, 200));
    EXPECT_FALSE(d.Model().SlidersOpen());
}

TEST_F(ShellTest, ColourFillRemembersWhereItWasMoved) {
    app::ProgramSettings settings;
    settings.m_nXFillDlg = 80;
    settings.m_nYFillDlg = 40;
    ui::ColourFillDialog d(NewShapeFill(0, 0), app::kSkillBasic, &settings);
    d.show();
    d.move(150, 90);
    QApplication::processEvents();
    EXPECT_EQ(settings.m_nXFillDlg, d.pos().x());
    EXPECT_EQ(settings.m_nYFillDlg, d.pos().y()) << "it opens again where it was left";
}

}  // namespace
}  // namespace glim::test

namespace glim::test {
namespace {

class SamplesDoc : public FunDocContext {};

TEST_F(ShellTest, ColourFillSamplesOpenCollapsedAndKeepTheFill) {
    platform::ScriptedHost scripted;
    platform::HostGuard guard(scripted);
    SamplesDoc doc;
    ui::ColourFillDialog d(NewShapeFill(MakeRgb(10, 20, 30), 0), app::kSkillAdvanced, nullptr);
    d.ShowSamples(&doc);
    d.show();
    ASSERT_NE(d.samplesToggle, nullptr);
    EXPECT_EQ(d.samplesToggle->text(), "Samples >>");
    EXPECT_FALSE(d.samplesArea->isVisible());
    EXPECT_FALSE(d.addSample->isEnabled());
    const int collapsed = d.height();

    d.samplesToggle->click();
    EXPECT_EQ(d.samplesToggle->text(), "Samples <<");
    EXPECT_TRUE(d.samplesArea->isVisible());
    EXPECT_TRUE(d.addSample->isEnabled());
    EXPECT_GT(d.height(), collapsed);

    d.addSample->click();
    ASSERT_EQ(doc.m_SolidSamples.Count(), 1);
    EXPECT_EQ(doc.m_SolidSamples.Get(0)->m_Color, MakeRgb(10, 20, 30));
    d.red->setText("200");
    d.selectSample->click();
    EXPECT_EQ(d.red->text(), "10");
    EXPECT_EQ(d.Model().GetColor(), MakeRgb(10, 20, 30));
    // The pane shows the sample in its first cell.
    const QImage shown = d.samplesPane->grab().toImage();
    const RectI cell = editor::colour::SampleGridOf(d.samplesPane->width(), d.samplesPane->height(),
                                                    d.samplesPane->width(), d.samplesPane->height())
                           .Cell(0);
    EXPECT_EQ(shown.pixel(cell.left + 3, cell.top + 3) & 0xFFFFFFu, qRgb(10, 20, 30) & 0xFFFFFFu);
    // A double click on the sample's cell is the Select button.
    d.red->setText("200");
    QTest::mouseDClick(d.samplesPane, Qt::LeftButton, {}, QPoint(cell.left + 3, cell.top + 3));
    EXPECT_EQ(d.red->text(), "10");

    // No samples for an image fill: its buttons go.
    d.bitmapKind->click();
    EXPECT_FALSE(d.addSample->isVisibleTo(&d));
    d.solidKind->click();
    EXPECT_TRUE(d.addSample->isVisibleTo(&d));

    d.samplesToggle->click();
    EXPECT_FALSE(d.samplesArea->isVisible());
    d.reject();

    // Only the Shape Fill dialog keeps samples.
    ui::ColourFillDialog line(std::make_unique<ecol::SwatchColourDialog>(0, 0, nullptr), app::kSkillAdvanced, nullptr);
    line.ShowSamples(&doc);
    EXPECT_EQ(line.samplesToggle, nullptr);
}

}  // namespace
}  // namespace glim::test

namespace glim::test {
namespace {

// The pictures of the two colour pages are clicked for a colour, the swatch shows the fill as it
// is, and the buttons carry their tips.
TEST_F(ShellTest, ColourFillPicturesSwatchAndTips) {
    ui::ColourFillDialog d(NewShapeFill(MakeRgb(0, 0, 0), 0), app::kSkillAdvanced, nullptr);
    SamplesDoc doc;
    d.ShowSamples(&doc);
    d.show();
    ASSERT_NE(d.wheel, nullptr);
    EXPECT_EQ(d.wheel->size(), QSize(334, 160));
    EXPECT_EQ(d.wheel->cursor().shape(), Qt::BitmapCursor) << "the eyedropper over the wheel";
    // A click on the wheel takes the picture's pixel there, not the screen's.
    const QPoint red(0, 80);
    const QImage wheel = d.wheel->grab().toImage();
    EXPECT_EQ(wheel.pixel(red) & 0xFFFFFFu, qRgb(255, 0, 0) & 0xFFFFFFu);
    QTest::mouseClick(d.wheel, Qt::LeftButton, {}, red);
    EXPECT_EQ(d.Model().GetColor(), MakeRgb(255, 0, 0));
    EXPECT_EQ(d.hex->text(), "#FF0000");
    const QPoint grey(330, 159);
    QTest::mouseClick(d.wheel, Qt::LeftButton, {}, grey);
    EXPECT_EQ(d.red->text(), "0");

    // The swatch shows a see-through colour lightened with its grid.
    d.red->setText("255");
    d.transparency->setText("100");
    QImage swatch = d.swatch->grab().toImage();
    EXPECT_EQ(swatch.pixel(2, 2) & 0xFFFFFFu, qRgb(255, 254, 254) & 0xFFFFFFu);
    EXPECT_EQ(swatch.pixel(11, 2) & 0xFFFFFFu, qRgb(255, 0, 0) & 0xFFFFFFu);

    // A radial gradient previews radially: the first stop in the middle, the corners alike.
    d.gradientKind->click();
    d.radial->click();
    swatch = d.swatch->grab().toImage();
    const int w = d.swatch->width(), h = d.swatch->height();
    EXPECT_EQ(swatch.pixel(w / 2, h / 2) & 0xFFFFFFu, qRgb(255, 255, 255) & 0xFFFFFFu);
    EXPECT_EQ(swatch.pixel(1, 1), swatch.pixel(w - 2, h - 2));
    EXPECT_NE(swatch.pixel(1, 1), swatch.pixel(w / 2, h / 2));

    // The spectrum gives the current pointer its colour.
    ASSERT_NE(d.spectrum, nullptr);
    EXPECT_EQ(d.spectrum->cursor().shape(), Qt::BitmapCursor);
    QTest::mouseClick(d.spectrum, Qt::LeftButton, {}, red);
    EXPECT_EQ(d.Model().Bands().front().colour, MakeRgb(255, 0, 0));
    EXPECT_EQ(d.pickGradient->toolTip(), "Grab Gradient Color from Other Shapes");
    EXPECT_TRUE(d.pickGradient->isVisible());

    const std::pair<QAbstractButton*, const char*> tips[] = {
        {d.addSample, "Add current fill to samples"},
        {d.removeSample, "Remove selected sample"},
        {d.selectSample, "Make current fill selected sample"},
        {d.samplesToggle, "Expand or collapse dialog to show fill samples"},
        {d.grab, "Grab Color from Other Shapes"},
        {d.rotate, "Rotate Gradient or Bitmap inside Shape"},
    };
    for (const auto& [button, tip] : tips) EXPECT_EQ(button->toolTip(), tip);
    d.reject();

    // The gradient-only dialog has no pick button.
    ui::ColourFillDialog only(std::make_unique<ecol::FillOptionDialog>(std::vector<editor::GradientMarker>{}),
                              app::kSkillAdvanced, nullptr);
    only.show();
    EXPECT_FALSE(only.pickGradient->isVisible());
}

// The Gradient Color page adds and deletes colour pointers: Add arms the bar, whose next press
// adds a pointer there, and while armed the pointer over the bar and the spectrum is the add
// cursor. Its picture buttons show no words.
TEST_F(ShellTest, ColourFillGradientPageAddsAPointerWithTheAddCursor) {
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    ui::ColourFillDialog d(NewShapeFill(MakeRgb(0, 0, 0), 0), app::kSkillAdvanced, nullptr);
    d.show();
    d.gradientKind->click();
    ASSERT_NE(d.addPointer, nullptr);
    ASSERT_NE(d.deletePointer, nullptr);
    // The picture shows: more than a few pixels of the button differ from its face.
    const auto pictured = [](QAbstractButton* b) {
        const QImage image = b->grab().toImage();
        const QRgb face = b->palette().color(QPalette::Button).rgb() & 0xFFFFFFu;
        int n = 0;
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x) n += (image.pixel(x, y) & 0xFFFFFFu) != face;
        return n;
    };
    d.solidKind->click();
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(d.slidersButton), static_cast<QAbstractButton*>(d.grab)}) {
        SCOPED_TRACE(b->toolTip().toStdString());
        EXPECT_TRUE(b->text().isEmpty()) << "a picture, not a word";
        EXPECT_GT(pictured(b), 20);
        EXPECT_FALSE(b->accessibleName().isEmpty());
    }
    d.gradientKind->click();
    for (QAbstractButton* b : {d.addPointer, d.deletePointer, d.pickGradient}) {
        SCOPED_TRACE(b->toolTip().toStdString());
        EXPECT_TRUE(b->text().isEmpty()) << "a picture, not a word";
        EXPECT_GT(pictured(b), 20);
        EXPECT_FALSE(b->accessibleName().isEmpty());
    }
    EXPECT_EQ(d.addPointer->toolTip(), "Add New Color Pointer");
    EXPECT_EQ(d.deletePointer->toolTip(), "Delete Selected Color Pointer");
    const auto bands = [&d] { return d.Model().Bands().size(); };
    ASSERT_EQ(bands(), 2u);
    EXPECT_FALSE(d.deletePointer->isEnabled()) << "two pointers stay";

    const QImage addCursor = ui::AddPointerCursor().pixmap().toImage();
    const QImage dropper = ui::EyedropperCursor().pixmap().toImage();
    ASSERT_NE(addCursor, dropper);
    const auto cursorOver = [](QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), w->mapToGlobal(QPointF(20, 20)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        return w->cursor().pixmap().toImage();
    };
    EXPECT_EQ(cursorOver(d.spectrum), dropper);
    d.addPointer->click();
    EXPECT_EQ(cursorOver(d.spectrum), addCursor) << "armed: the add cursor over the spectrum";
    EXPECT_EQ(d.gradient->cursor().pixmap().toImage(), addCursor) << "and over the bar";

    // The next press on the bar adds a black pointer there and disarms.
    const int x = d.gradient->XOf(0.25);
    QTest::mouseClick(d.gradient, Qt::LeftButton, {}, QPoint(x, d.gradient->height() / 2));
    ASSERT_EQ(bands(), 3u);
    EXPECT_EQ(d.Model().Bands()[1].colour, MakeRgb(0, 0, 0));
    EXPECT_NEAR(d.Model().Bands()[1].position, 0.25, 0.01);
    EXPECT_EQ(cursorOver(d.spectrum), dropper);
    EXPECT_NE(d.gradient->cursor().pixmap().toImage(), addCursor);

    // Armed again, a press on the page itself disarms.
    d.addPointer->click();
    QWidget* page = d.findChild<QWidget*>(QString("page%1").arg(ecol::kGradientPage));
    ASSERT_NE(page, nullptr);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), page->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &press);
    EXPECT_EQ(cursorOver(d.spectrum), dropper);
    QTest::mouseClick(d.gradient, Qt::LeftButton, {}, QPoint(d.gradient->XOf(0.75), d.gradient->height() / 2));
    EXPECT_EQ(bands(), 3u) << "a press on the bar adds nothing once disarmed";

    // Delete asks, then takes the current pointer away.
    ASSERT_TRUE(d.deletePointer->isEnabled());
    host.QueueAnswer(platform::IDYES);
    d.deletePointer->click();
    EXPECT_EQ(bands(), 2u);
    EXPECT_FALSE(d.deletePointer->isEnabled());
    d.reject();
}

// The main window over a new document holding one selected red square.
class FillSelectedShapes : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
        AddSelectedSquares(1);
        Open(app::kSkillAdvanced);
    }
    // Fill Selected Shapes as the menu runs it: the window it opened.
    ui::ColourFillDialog* OpenFill() {
        frame->OnCommand(editor::cmd::ID_FILL_SELECTED_SHAPES);
        return frame->ColourWindows().Window();
    }
    const ShapeByFrame& Square() { return *doc.GetKeyFrame(0)->GetShape(0); }
    // The commands the window posted, run as the main window runs them.
    void RunPosted() {
        const std::vector<int> posted = answers.PostedCommands();
        answers.ClearRecords();
        for (int command : posted) frame->OnCommand(command);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::string TopState() const {
        const CKeyFrame* kf = doc.GetKeyFrame(0);
        return kf->GetCurrentState() ? kf->GetCurrentState()->m_strAction : "";
    }
    // A picture of one colour written to the test's folder.
    void WritePng(const std::string& name, int width, int height) {
        RasterCanvas canvas;
        ASSERT_EQ(canvas.Create(width, height), 1);
        canvas.Fill(MakeRgb(0, 0, 250));
        ASSERT_TRUE(WriteCanvasPng(canvas, Path(name)));
    }
    // The Bitmap page showing a picture of the test's folder, chosen through Browse.
    void ChooseImage(ui::ColourFillDialog& d, const std::string& name) {
        d.bitmapKind->click();
        d.onBrowseImage = [this, name]() -> std::optional<std::string> { return Path(name); };
        d.browse->click();
    }
};

// The view's first drawing turns shapes flagged as buttons into buttons, which clears the
// selection; a document without any keeps its square selected for Fill Selected Shapes.
TEST_F(FillSelectedShapes, TheViewsFirstDrawingKeepsTheSelection) {
    ASSERT_NE(frame->GetView(), nullptr);
    frame->GetView()->grab();
    EXPECT_TRUE(Square().IsSelected());
    EXPECT_NE(OpenFill(), nullptr);
}

// Each drawing of the frame records where the selected square was drawn: the box that the status
// read-outs show and the zoom centres on; with the size read-out on, the drawing shows it.
TEST_F(FillSelectedShapes, TheViewsDrawingRecordsTheSelectionBox) {
    frame->GetView()->grab();
    float left = 0, top = 0;
    ASSERT_TRUE(controller.Readouts().SelectionTopLeft(left, top));
    controller.Readouts().m_bShowScaleReadout = true;
    frame->GetView()->grab();
    EXPECT_EQ(controller.Readouts().StatusText().rfind("  Selection: (", 0), 0u) << controller.Readouts().StatusText();
    doc.GetKeyFrame(0)->GetShape(0)->SetSelected(0);
    frame->GetView()->grab();
    EXPECT_FALSE(controller.Readouts().SelectionTopLeft(left, top));
    EXPECT_EQ(controller.Readouts().StatusText(), "");
}

// Fill Selected Shapes through its window, on a square and a text: a solid, a radial gradient of
// three pointers and a PNG, each one undo step under its name. The text keeps its own fill and
// says so once; a preview cancelled leaves the saved file as it was.
TEST_F(FillSelectedShapes, EachKindFromTheWindowIsOneUndoStep) {
    AddSelectedText(doc);
    controller.Selection().UpdateSelectionFlags();
    ASSERT_NO_FATAL_FAILURE(WritePng("tile.png", 6, 4));
    ASSERT_TRUE(doc.OnSave(Path("fills.fun")));
    const std::string saved = ReadFile(Path("fills.fun"));
    const auto text = [this]() -> const ShapeByFrame& { return *doc.GetKeyFrame(0)->GetShape(1); };
    const ColorRef textColour = text().GetBodyColor();
    const ColorRef squareColour = Square().GetBodyColor();

    ui::ColourFillDialog* d = OpenFill();
    ASSERT_NE(d, nullptr);
    d->gradientKind->click();
    d->preview->click();
    ASSERT_NE(Square().GetGradient(), nullptr) << "the preview shows the gradient";
    d->cancel->click();
    RunPosted();
    EXPECT_EQ(Square().GetGradient(), nullptr);
    ASSERT_TRUE(doc.OnSave(Path("fills.fun")));
    EXPECT_EQ(ReadFile(Path("fills.fun")), saved) << "the cancelled preview left a trace";

    const struct {
        const char* undo;
        int kind;
    } rows[] = {{ecol::kColourFillUndo, ecol::kSolidKind},
                {ecol::kGradientFillUndo, ecol::kGradientKind},
                {ecol::kBitmapFillUndo, ecol::kBitmapKind}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.undo);
        answers.ClearRecords();
        const int states = doc.GetKeyFrame(0)->GetStateCount();
        d = OpenFill();
        ASSERT_NE(d, nullptr);
        if (row.kind == ecol::kSolidKind) {
            d->solidKind->click();
            d->red->setText("0");
            d->green->setText("128");
            d->blue->setText("0");
        } else if (row.kind == ecol::kGradientKind) {
            d->gradientKind->click();
            d->radial->click();
            d->addPointer->click();
            QTest::mouseClick(d->gradient, Qt::LeftButton, {},
                              QPoint(d->gradient->XOf(0.5), d->gradient->height() - 10));
            ASSERT_EQ(d->Model().Bands().size(), 3u);
        } else {
            ChooseImage(*d, "tile.png");
            EXPECT_EQ(d->imageWidth->text(), "6");
        }
        d->ok->click();
        EXPECT_EQ(doc.GetKeyFrame(0)->GetStateCount(), states + 1) << "one undo step";
        EXPECT_EQ(TopState(), row.undo);
        std::vector<std::string> messages;
        for (const auto& m : answers.Messages()) messages.push_back(m.text);
        if (row.kind == ecol::kSolidKind) {
            EXPECT_EQ(Square().GetBodyColor(), MakeRgb(0, 128, 0));
            EXPECT_TRUE(messages.empty());
        } else {
            EXPECT_EQ(messages, std::vector<std::string>{ecol::kTextApplyRefused}) << "said once";
            EXPECT_EQ(text().GetGradient(), nullptr) << "the text keeps its fill";
            EXPECT_EQ(text().GetBodyColor(), textColour);
        }
        if (row.kind == ecol::kGradientKind) {
            const CGradient* g = Square().GetGradient();
            ASSERT_NE(g, nullptr);
            EXPECT_FALSE(g->IsLinear());
            EXPECT_EQ(g->GetBandCount(), 3);
        }
        if (row.kind == ecol::kBitmapKind) {
            const CShapeParent* parent = Square().GetShapeParent();
            ASSERT_NE(parent->GetShapeBitmap(), nullptr);
            EXPECT_EQ(parent->GetShapeBitmap()->GetFileName(), "tile.png");
            EXPECT_EQ(text().GetShapeParent()->GetShapeBitmap(), nullptr);
        }
        RunPosted();
        EXPECT_EQ(frame->ColourWindows().Window(), nullptr) << "OK closed the window";
        // One Undo takes the whole fill back.
        frame->OnCommand(editor::cmd::ID_EDIT_UNDO);
        EXPECT_EQ(Square().GetBodyColor(), squareColour);
        EXPECT_EQ(Square().GetGradient(), nullptr);
        EXPECT_EQ(Square().GetShapeParent()->GetShapeBitmap(), nullptr);
        EXPECT_EQ(text().GetBodyColor(), textColour);
    }
}

// The Bitmap page's Edit button sends the picture to an image editor (here a script copying a
// bigger picture over it); once the editor ends the page shows the new size. A window closed
// while its editor runs leaves the next window free to launch again.
TEST_F(FillSelectedShapes, AnImageEditorsChangeShowsOnTheBitmapPage) {
    ASSERT_NO_FATAL_FAILURE(WritePng("pic.png", 2, 2));
    ASSERT_NO_FATAL_FAILURE(WritePng("big.png", 8, 6));
    ASSERT_TRUE(doc.OnSave(Path("pic.fun")));
    const std::string script = Path("editor.sh");
    std::ofstream(script) << "#!/bin/sh\n[ $# -eq 1 ] && cp \"" << Path("big.png") << "\" \"$1\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    app.m_ImageEditors = {{"Copier", script}};
    // The Edit button's menu answered with its one editor.
    const auto pickEditor = [] {
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "no editors' menu";
            ASSERT_EQ(menu->actions().size(), 1);
            EXPECT_EQ(menu->actions()[0]->text(), "Copier");
            menu->actions()[0]->trigger();
            menu->close();
        });
    };

    // A new window on a fresh 2×2 picture, its editor launched; null when the window did not open.
    const auto launchOnSmallPicture = [&]() -> ui::ColourFillDialog* {
        WritePng("pic.png", 2, 2);
        ui::ColourFillDialog* w = HasFatalFailure() ? nullptr : OpenFill();
        if (!w) return nullptr;
        ChooseImage(*w, "pic.png");
        EXPECT_EQ(w->imageWidth->text(), "2");
        pickEditor();
        w->editImage->click();
        return w;
    };

    ui::ColourFillDialog* d = OpenFill();
    ASSERT_NE(d, nullptr);
    ChooseImage(*d, "pic.png");
    EXPECT_EQ(d->imageWidth->text(), "2");
    ASSERT_TRUE(d->editImage->isVisible());
    ASSERT_TRUE(d->editImage->isEnabled());
    pickEditor();
    d->editImage->click();
    EXPECT_TRUE(app.m_Editors.IsRunning());
    app.m_Editors.WaitForEnd();
    answers.FireAllTimers();
    EXPECT_FALSE(app.m_Editors.IsRunning());
    EXPECT_EQ(d->imageWidth->text(), "8");
    EXPECT_EQ(d->imageHeight->text(), "6");
    d->cancel->click();
    RunPosted();

    // The window closes while the editor runs; its end reaches no window.
    d = launchOnSmallPicture();
    ASSERT_NE(d, nullptr);
    d->cancel->click();
    RunPosted();
    EXPECT_EQ(frame->ColourWindows().Window(), nullptr);
    app.m_Editors.WaitForEnd();
    answers.FireAllTimers();
    EXPECT_FALSE(app.m_Editors.IsRunning());

    // The next window launches again and shows the editor's picture.
    d = launchOnSmallPicture();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(app.m_Editors.IsRunning()) << "the second launch";
    app.m_Editors.WaitForEnd();
    answers.FireAllTimers();
    EXPECT_EQ(d->imageWidth->text(), "8");
    d->cancel->click();
    RunPosted();
}

// The Gradient Color page shows the current pointer's red, green, blue, transparency and place;
// typing recolours it (a value out of range is held to its range in the field), the arrows step
// the field's number, the sliders window writes the fields, and OK gives the shape the pointers.
TEST_F(FillSelectedShapes, TheGradientPageEditsTheCurrentPointer) {
    ui::ColourFillDialog* d = OpenFill();
    ASSERT_NE(d, nullptr);
    d->gradientKind->click();
    const auto shown = [d] {
        return std::vector<std::string>{d->pointerRed->text().toStdString(), d->pointerGreen->text().toStdString(),
                                        d->pointerBlue->text().toStdString(),
                                        d->pointerTransparency->text().toStdString(),
                                        d->pointerPosition->text().toStdString()};
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(shown(), (Texts{"255", "255", "255", "0", "0.000"})) << "the first pointer, white";
    const std::pair<QWidget*, const char*> tips[] = {
        {d->pointerRed, "Red (0 - 255)"},
        {d->pointerGreen, "Green (0 - 255)"},
        {d->pointerBlue, "Blue (0 - 255)"},
        {d->pointerTransparency, "Transparency (0 - 100 %)"},
        {d->pointerPosition, "Gradient Pointer Position"},
        {d->pointerSliders, "RGB and HSL Sliders"},
    };
    for (const auto& [w, tip] : tips) EXPECT_EQ(w->toolTip().toStdString(), tip);
    EXPECT_TRUE(d->pointerPosition->isReadOnly());
    EXPECT_TRUE(d->pointerSliders->text().isEmpty()) << "a picture, not a word";

    // A press on the last pointer shows it.
    const int markerY = d->gradient->height() - 10;
    QTest::mouseClick(d->gradient, Qt::LeftButton, {}, QPoint(d->gradient->XOf(1.0), markerY));
    EXPECT_EQ(shown(), (Texts{"0", "0", "0", "0", "1.000"}));
    // Its swatch shows its colour; a transparent one lightened, striped with its full colour.
    const auto swatchPixels = [d](QRgb colour) {
        const QImage image = d->pointerSwatch->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu);
        return n;
    };
    EXPECT_EQ(d->pointerSwatch->grab().toImage().pixel(5, 4) & 0xFFFFFFu, 0u) << "black";

    // Typed values recolour it, held to their ranges.
    const auto last = [d] { return d->Model().Bands().back(); };
    d->pointerRed->setText("300");
    EXPECT_EQ(d->pointerRed->text(), "255");
    EXPECT_EQ(d->pointerRedArrows->value(), 255);
    d->pointerGreen->setText("-4");
    EXPECT_EQ(d->pointerGreen->text(), "0");
    d->pointerBlue->setText("40");
    d->pointerTransparency->setText("150");
    EXPECT_EQ(d->pointerTransparency->text(), "100");
    EXPECT_EQ(last().colour, MakeRgb(255, 0, 40));
    EXPECT_EQ(last().transparencyPercent, 100);
    EXPECT_GT(swatchPixels(qRgb(255, 254, 254)), 0) << "lightened all but to white";
    EXPECT_GT(swatchPixels(qRgb(255, 0, 40)), 0) << "its stripes";
    EXPECT_EQ(d->Model().Bands().front().colour, MakeRgb(255, 255, 255)) << "the other pointer stays";

    // The arrows step the field's number, whatever their own value.
    d->pointerBlueArrows->setValue(7);
    d->pointerBlueArrows->stepBy(1);
    EXPECT_EQ(d->pointerBlue->text(), "41");
    d->pointerTransparencyArrows->stepBy(-1);
    EXPECT_EQ(d->pointerTransparency->text(), "99");
    d->pointerTransparencyArrows->stepBy(5);
    EXPECT_EQ(d->pointerTransparency->text(), "100");
    d->pointerTransparencyArrows->stepBy(-1);
    EXPECT_EQ(last().colour, MakeRgb(255, 0, 41));
    EXPECT_EQ(last().transparencyPercent, 99);

    // A new pointer shows as black and opaque at its place.
    d->addPointer->click();
    QTest::mouseClick(d->gradient, Qt::LeftButton, {}, QPoint(d->gradient->XOf(0.5), markerY));
    ASSERT_EQ(d->Model().Bands().size(), 3u);
    // The pixel nearest the middle: the middle itself on a track of an even number of pixels.
    const double middle = d->gradient->FractionOf(d->gradient->XOf(0.5));
    EXPECT_NEAR(middle, 0.5, 1.0 / (d->gradient->TrackRight() - d->gradient->TrackLeft()));
    EXPECT_EQ(shown(), (Texts{"0", "0", "0", "0", QString::number(middle, 'f', 3).toStdString()}));

    // The sliders window works on the current pointer through its fields.
    d->pointerSliders->click();
    ui::ColourSlidersDialog* sliders = d->Sliders();
    ASSERT_NE(sliders, nullptr);
    EXPECT_EQ(sliders->red->value(), 0);
    EXPECT_TRUE(sliders->transparency->isEnabled());
    sliders->red->setValue(200);
    EXPECT_EQ(d->pointerRed->text(), "200");
    sliders->transparency->setValue(20);
    EXPECT_EQ(d->pointerTransparency->text(), "20");
    EXPECT_EQ(d->Model().Bands()[1], (editor::GradientMarker{MakeRgb(200, 0, 0), d->Model().Bands()[1].position, 20}));
    d->pointerSliders->click();
    EXPECT_EQ(d->Sliders(), nullptr) << "a second click closes it";

    // OK: the shape's gradient, one undo step.
    d->ok->click();
    const CGradient* g = Square().GetGradient();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->GetBandCount(), 3);
    EXPECT_EQ(g->GetBand(1)->m_Color, MakeRgb(200, 0, 0));
    EXPECT_EQ(g->GetBand(2)->m_Color, MakeRgb(255, 0, 41));
    EXPECT_EQ(g->GetBand(2)->m_nTransparency, 252) << "99 % of 255, rounded";
    const CKeyFrame* kf = doc.GetKeyFrame(0);
    ASSERT_NE(kf->GetCurrentState(), nullptr);
    EXPECT_EQ(kf->GetCurrentState()->m_strAction, ecol::kGradientFillUndo);
}

// While Grab Color or Grab Gradient Color waits for a shape, the drawing view shows the
// eyedropper; once the dialog closes, the tool's own pointer again.
TEST_F(FillSelectedShapes, ThePickToolsShowTheEyedropperOverTheDrawing) {
    CFunView* view = frame->GetView();
    ASSERT_NE(view, nullptr);
    const auto cursorOverView = [view] {
        QMouseEvent move(QEvent::MouseMove, QPointF(30, 30), view->mapToGlobal(QPointF(30, 30)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        return view->cursor();
    };
    const QImage dropper = ui::EyedropperCursor().pixmap().toImage();
    ASSERT_FALSE(dropper.isNull());
    EXPECT_NE(cursorOverView().shape(), Qt::BitmapCursor);
    ui::ColourFillDialog* d = OpenFill();
    ASSERT_NE(d, nullptr);
    d->grab->click();
    QCursor shown = cursorOverView();
    EXPECT_EQ(shown.shape(), Qt::BitmapCursor);
    EXPECT_EQ(shown.pixmap().toImage(), dropper);
    EXPECT_EQ(shown.hotSpot(), ui::EyedropperCursor().hotSpot());
    d->gradientKind->click();
    d->pickGradient->click();
    EXPECT_EQ(cursorOverView().pixmap().toImage(), dropper);
    d->cancel->click();
    EXPECT_NE(cursorOverView().shape(), Qt::BitmapCursor) << "the tool put back, its pointer too";
}

// The eyedropper of the window: Grab Color takes the body colour of the shape clicked in the
// drawing even where the screen shows its gradient, passes over a locked shape, and asks a group's
// member under the click; Grab Gradient Color takes that member's gradient.
TEST_F(FillSelectedShapes, TheGrabButtonsTakeTheFillOfTheShapeClickedInTheDrawing) {
    const ColorRef body = MakeRgb(10, 20, 30);
    paint::GradientValues sea;
    sea.bands = {{MakeRgb(0, 180, 0), 0.0f, 0}, {MakeRgb(0, 0, 180), 1.0f, 0}};
    CFunMovie& movie = *doc.GetCurrentMovie();
    auto groupParent = std::make_unique<CShapeGroupParent>("Group");
    auto group = std::make_unique<CShapeGroup>(groupParent.get());
    movie.AddShapeParent(std::move(groupParent));
    auto memberParent = std::make_unique<NSidedShape>("Sea", 1);
    auto member = std::make_unique<NSidedByFrame>(memberParent.get(), body, 0, 0, 1);
    movie.AddShapeParent(std::move(memberParent));
    for (PointF p : {PointF{300, 100}, PointF{360, 100}, PointF{360, 160}, PointF{300, 160}})
        member->AddLineVertexAt(p.x, p.y, 0);
    member->SetGradient(paint::MakeGradient(sea));
    group->AddMember(std::move(member));
    std::unique_ptr<ShapeByFrame> state = std::move(group);
    ShapeByFrame* grouped = state.get();
    doc.GetKeyFrame(0)->AddShapeNoUndo(state, &doc);

    CFunView* view = frame->GetView();
    ASSERT_NE(view, nullptr);
    view->grab();
    const PointI origin = controller.Stage().ViewOrigin();
    const float zoom = controller.Stage().Zoom();
    const QPoint onSea(origin.x + static_cast<int>(330 * zoom), origin.y + static_cast<int>(130 * zoom));
    const QRgb shown = view->grab().toImage().pixel(onSea);
    ASSERT_GT(qGreen(shown) + qBlue(shown), 100) << "the view shows the gradient there";

    ui::ColourFillDialog* d = OpenFill();
    ASSERT_NE(d, nullptr);
    const auto fields = [d] {
        return d->red->text().toStdString() + "," + d->green->text().toStdString() + "," +
               d->blue->text().toStdString();
    };
    ASSERT_EQ(fields(), "220,0,0");
    d->grab->click();
    grouped->SetLock(1);
    QTest::mouseClick(view, Qt::LeftButton, {}, onSea);
    EXPECT_EQ(fields(), "220,0,0") << "a locked shape gives nothing";
    grouped->SetLock(0);
    QTest::mouseClick(view, Qt::LeftButton, {}, onSea);
    EXPECT_EQ(fields(), "10,20,30") << "the body colour, not the gradient on the screen";

    d->gradientKind->click();
    d->pickGradient->click();
    QTest::mouseClick(view, Qt::LeftButton, {}, onSea);
    ASSERT_EQ(d->Model().Bands().size(), 2u);
    EXPECT_EQ(d->Model().Bands()[0].colour, MakeRgb(0, 180, 0));
    EXPECT_EQ(d->Model().Bands()[1].colour, MakeRgb(0, 0, 180));
    d->cancel->click();
}

}  // namespace
}  // namespace glim::test
