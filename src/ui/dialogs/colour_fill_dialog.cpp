/*
 * Shows a colour dialog model as a window with solid, bitmap and gradient pages, a live swatch and
 * an optional strip of samples. The model holds the fill: an edit in a field is written to it, and
 * ShowFill then rewrites the controls from it, with m_bWriting set so that those writes are not
 * taken for typing. The gradient page works on its own copy of the bands, which GradientChanged
 * writes back and ShowFill reloads when the two differ. The optional parts, ShowSamples and
 * EnableImageEditing, are added to a dialog already built. OK, Cancel and the close box pass
 * through accept or reject, so the model hears of the outcome before the window goes.
 */
#include "ui/dialogs/colour_fill_dialog.h"

#include <algorithm>
#include <cstdlib>

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "base/host/host.h"
#include "base/settings/program_settings.h"
#include "editor/colour/fill_swatch.h"
#include "editor/controls/flat_toolkit.h"
#include "formats/image/image_decode.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/dialogs/fill_transform_dialogs.h"
#include "ui/dialogs/gradient_dialog.h"
#include "ui/dialogs/preview_button.h"
#include "ui/widgets/notify_slider.h"
#include "ui/widgets/owner_drawn_buttons.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

namespace ecolour = editor::colour;

// A caption set on the model wins over the template's. Drop shadow shares the background's
// caption, and a template not listed gets the general colour option caption. The pointer may point
// into the model's own string, so it is good only while that string is unchanged.
const char* ColourFillCaptionOf(const ecolour::ColourDialog& d) {
    if (!d.caption.empty()) return d.caption.c_str();
    switch (d.TemplateId()) {
        case ecolour::kShapeFillTemplate:
            return ecolour::kShapeFillCaption;
        case ecolour::kLineColourTemplate:
            return ecolour::kLineColourCaption;
        case ecolour::kBackgroundTemplate:
        case ecolour::kDropShadowTemplate:
            return ecolour::kBackgroundCaption;
        case ecolour::kPaletteTemplate:
            return "Palette Color";
        default:
            return editor::kColorOptionCaption;
    }
}

// The field does not enforce the range its tip names: ten characters let larger numbers in, and
// the textChanged handlers connected by the page builders bring them back.
QLineEdit* ColourNumberField(const char* tip, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setToolTip(tip);
    field->setMaxLength(10);
    field->setFixedWidth(48);
    return field;
}

// An empty or non-numeric text counts as 0, and trailing text is ignored: "12x" gives 12. A field
// the user has just cleared is therefore read as 0.
int FieldValue(const QLineEdit* field) { return std::atoi(S(field->text()).c_str()); }

// A flat picture button of the pages, named by its former caption for screen readers.
CHoverButton* PictureButton(StripPicture picture, int controlId, const char* name, QWidget* parent) {
    auto* button = new CHoverButton(parent);
    button->SetBitmap(StripIcon(picture).pixmap(kStripPictureSize, kStripPictureSize), controlId);
    button->setAccessibleName(name);
    button->setFixedSize(kStripPictureSize + 8, kStripPictureSize + 6);
    return button;
}

// The picture beside a channel's field; its name stays for screen readers.
QLabel* ChannelLabel(Channel channel, QWidget* parent) {
    // Indexed by the value of Channel, so the order here must match the enumeration's.
    static const char* const kNames[] = {"Red", "Green", "Blue", "Transparency"};
    auto* label = new QLabel(parent);
    label->setPixmap(ChannelPicture(channel));
    label->setAccessibleName(kNames[static_cast<int>(channel)]);
    return label;
}

// Control 1079, where the pages lie: as large as the largest page, and each page fills it.
class PagePlace : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return Largest(&QWidget::sizeHint); }
    QSize minimumSizeHint() const override { return Largest(&QWidget::minimumSizeHint); }

protected:
    // Direct children alone are the pages. The widgets inside a page belong to its own layout and
    // must not be stretched over the whole place.
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        for (QWidget* page : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) page->setGeometry(rect());
    }

private:
    // Width and height are maximised separately: pages of 200 x 100 and 150 x 180 give 200 x 180.
    // Hidden pages count too, so the dialog keeps its size when another page is selected.
    QSize Largest(QSize (QWidget::*hint)() const) const {
        QSize size(0, 0);
        for (const QWidget* page : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            size = size.expandedTo((page->*hint)());
        return size;
    }
};

// The Gradient Color page's own surface: the add cursor while the bar is armed, and a press on
// it disarms.
class GradientColourPage : public DialogBase {
public:
    // Without tracking, move events come only while a mouse button is held, and the cursor would
    // not change on a plain hover.
    explicit GradientColourPage(QWidget* parent) : DialogBase(parent) { setMouseTracking(true); }
    // Asked for at each event instead of being stored, because MakeGradientPage creates the page
    // before the model exists. A missing function or a null model counts as not armed.
    std::function<editor::GradientPageModel*()> model;
    std::function<void()> onDisarm;

protected:
    void mouseMoveEvent(QMouseEvent*) override {
        const editor::GradientPageModel* m = model ? model() : nullptr;
        setCursor(m && m->addMode ? AddPointerCursor() : QCursor(Qt::ArrowCursor));
    }
    void mousePressEvent(QMouseEvent*) override {
        editor::GradientPageModel* m = model ? model() : nullptr;
        if (!m || !m->addMode) return;
        m->addMode = false;
        setCursor(Qt::ArrowCursor);
        // The gradient bar carries a cursor of its own, which this page cannot reset, so the owner
        // is told to do it.
        if (onDisarm) onDisarm();
    }
};

}  // namespace

// ---- the dialog

ColourFillDialog::ColourFillDialog(std::unique_ptr<ecolour::ColourDialog> model, int skillLevel,
                                   app::ProgramSettings* settings, QWidget* parent)
    : PageHostDialog(parent), m_pModel(std::move(model)), m_pSettings(settings), m_nSkill(skillLevel) {
    ecolour::ColourDialog& m = *m_pModel;
    // The caption, the modality and the visibility of the buttons are read from the model below,
    // so it has to be initialised first. A caller may have done it already, and it is not done
    // twice.
    if (!m.Initialised()) m.Initialise();
    setObjectName(QString("ColourDialog%1").arg(m.TemplateId()));
    setWindowTitle(ColourFillCaptionOf(m));
    setModal(m.IsModal());
    // Gives the model its way back to this window. The destructor takes it away again.
    m.window = this;

    auto* layout = new QVBoxLayout(this);
    auto* kinds = new QHBoxLayout;
    solidKind = new QRadioButton("Solid Color", this);
    gradientKind = new QRadioButton("Gradient Color", this);
    bitmapKind = new QRadioButton("Bitmap or Image", this);
    auto* group = new QButtonGroup(this);
    // The button ids are the model's kind constants, so the id from idClicked can be passed on to
    // ChooseKind without a table.
    group->addButton(solidKind, ecolour::kSolidKind);
    group->addButton(gradientKind, ecolour::kGradientKind);
    group->addButton(bitmapKind, ecolour::kBitmapKind);
    for (QRadioButton* b : {solidKind, gradientKind, bitmapKind}) {
        kinds->addWidget(b);
        b->setVisible(m.KindButtonsShown());
    }
    // idClicked answers clicks, not setChecked. ShowFill can therefore check the right button
    // without coming back into ChooseKind.
    connect(group, &QButtonGroup::idClicked, this, [this](int kind) { ChooseKind(kind); });
    swatch = new PreviewButton(this);
    swatch->setObjectName("swatch1090");
    swatch->setFixedSize(48, 32);
    swatch->setFocusPolicy(Qt::NoFocus);
    {
        const QColor face = palette().color(QPalette::Button);
        const ColorRef faceColour = MakeRgb(face.red(), face.green(), face.blue());
        swatch->SetBackground(faceColour, PreviewButton::FillWhen::EveryDrawing);
        // Runs at each drawing and reads the model and m_Image as they are then, which is why
        // PaintSwatch needs no more than a repaint. A picture that is missing or failed to decode
        // is passed as null.
        swatch->m_Owner = [this, faceColour](RasterCanvas& canvas) {
            ecolour::DrawFillSwatch(canvas, Model(), m_Image.pixels.empty() ? nullptr : &m_Image, faceColour);
        };
    }
    kinds->addStretch();
    kinds->addWidget(swatch);
    layout->addLayout(kinds);

    pagePlace = new PagePlace(this);
    pagePlace->setObjectName("pages1079");
    // One page is on view at a time, but all three are made here: ShowFill writes to the fields of
    // each of them without testing for null.
    for (int pageId : {ecolour::kSolidPage, ecolour::kBitmapPage, ecolour::kGradientPage}) AddPage(pageId);
    pagePlace->updateGeometry();
    layout->addWidget(pagePlace);

    auto* buttons = new QHBoxLayout;
    rotate = new QPushButton("rot", this);
    rotate->setToolTip("Rotate Gradient or Bitmap inside Shape");
    scale = new QPushButton("scal", this);
    scale->setToolTip("Scale Gradient or Bitmap inside Shape");
    translate = new QPushButton("trans", this);
    translate->setToolTip("Translate Gradient or Bitmap inside Shape");
    // The three transform buttons work alike: a small dialog asks for values, Cancel leaves the
    // fill alone, and OK changes the model first and then refreshes the controls from it.
    connect(rotate, &QPushButton::clicked, this, [this] {
        RotateFillDialog d(this);
        if (d.exec() != QDialog::Accepted) return;
        Model().RotateFill(d.Angle());
        ShowFill();
    });
    connect(scale, &QPushButton::clicked, this, [this] {
        ScaleFillDialog d(this);
        if (d.exec() != QDialog::Accepted) return;
        Model().ScaleFill(d.Values().horizontal, d.Values().vertical);
        ShowFill();
    });
    connect(translate, &QPushButton::clicked, this, [this] {
        TranslateFillDialog d(Model().TranslateUnit(), this);
        if (d.exec() != QDialog::Accepted) return;
        Model().TranslateFill(d.Values().horizontal, d.Values().vertical);
        ShowFill();
    });
    preview = new QPushButton("Preview", this);
    preview->setVisible(m.PreviewShown());
    preview->setEnabled(m.PreviewShown());
    connect(preview, &QPushButton::clicked, this, [this] {
        // The model previews its own state, so what stands in the fields is read into it first.
        TakeSolidFields();
        Model().PreviewCommand();
    });
    ok = new QPushButton("OK", this);
    ok->setDefault(true);
    cancel = new QPushButton("Cancel", this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* b : {rotate, scale, translate}) buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {preview, ok, cancel}) buttons->addWidget(b);
    // ShowSamples finds this row by its name to put the samples button at its left end. Changing
    // the name here alone would leave that button out of the row.
    buttons->setObjectName("colourButtons");
    layout->addLayout(buttons);

    // With no settings the window system places the dialog, and moveEvent records nothing.
    if (m_pSettings) move(m_pSettings->m_nXFillDlg, m_pSettings->m_nYFillDlg);
    // The pages were built with empty fields. This first call fills them, selects the page and
    // sets the state of the buttons, so it has to come after all the controls exist.
    ShowFill();
}

ColourFillDialog::~ColourFillDialog() {
    // The test leaves the pointer alone if the model has since been given another window.
    if (m_pModel && m_pModel->window == this) m_pModel->window = nullptr;
}

void ColourFillDialog::CloseSlidersWindow() {
    // deleteLater puts the deletion off until control is back in the event loop, so this may be
    // called from a handler of the sliders window itself. The pointer is cleared at once, and a
    // second call does nothing.
    if (m_pSliders) m_pSliders->deleteLater();
    m_pSliders = nullptr;
}

void ColourFillDialog::RepaintSamples() {
    // The pane is null until ShowSamples has built it.
    if (samplesPane) samplesPane->update();
}

void ColourFillDialog::ImageChanged() {
    // A copy, since BitmapPath gives a reference to the model's own text and SetBitmap is handed
    // the path while it changes the model.
    const std::string path = Model().BitmapPath();
    // An image that no longer loads leaves the page as a failed browse does.
    if (!QImageReader(Q(fullPath ? fullPath(path) : path)).canRead()) Model().SetBitmap(path, false);
    // The path is usually the same as before, and ShowImage decodes only when the name differs.
    // Forgetting the name makes it read the rewritten file again.
    m_ImageFile.clear();
    ShowFill();
}

// Besides returning the page, each builder sets this dialog's pointers to the controls on it.
// Building a page twice would leave those pointers on the newer one. An unknown id gives null.
DialogBase* ColourFillDialog::CreatePage(int pageId) {
    switch (pageId) {
        case ecolour::kSolidPage:
            return MakeSolidPage();
        case ecolour::kBitmapPage:
            return MakeBitmapPage();
        case ecolour::kGradientPage:
            return MakeGradientPage();
        default:
            return nullptr;
    }
}

void ColourFillDialog::OnPageChanged(int, bool shown) {
    // The transform buttons follow the page on view.
    if (shown) UpdateButtons();
}

DialogBase* ColourFillDialog::MakeSolidPage() {
    auto* page = new DialogBase(this);
    page->setObjectName(QString("page%1").arg(ecolour::kSolidPage));
    auto* grid = new QGridLayout(page);
    red = ColourNumberField("Red (0 - 255)", page);
    green = ColourNumberField("Green (0 - 255)", page);
    blue = ColourNumberField("Blue (0 - 255)", page);
    transparency = ColourNumberField("Transparency (0 - 100 %)", page);
    hex = new QLineEdit(page);
    hex->setToolTip("HTML Hex Color");
    hex->setMaxLength(20);
    const std::pair<Channel, QLineEdit*> rows[] = {
        {Channel::Red, red}, {Channel::Green, green}, {Channel::Blue, blue}, {Channel::Transparency, transparency}};
    int row = 0;
    for (const auto& [channel, field] : rows) {
        grid->addWidget(ChannelLabel(channel, page), row, 0);
        grid->addWidget(field, row++, 1);
    }
    // The loop leaves row at 4, so the hex field lies below the four channels and spans the
    // picture and field columns.
    grid->addWidget(hex, row, 0, 1, 2);
    const bool withTransparency = Model().TransparencyShown();
    transparency->setVisible(withTransparency);
    transparency->setEnabled(withTransparency);
    // The transparency label has no member of its own and is found by its place: row 3 is the
    // fourth entry of rows above. Reordering that table would hide another channel's label.
    grid->itemAtPosition(3, 0)->widget()->setVisible(withTransparency);
    slidersButton = PictureButton(StripPicture::Sliders, 97, "Sliders", page);
    slidersButton->setToolTip(ecolour::kSlidersCaption);
    grab = PictureButton(StripPicture::Eyedropper, 700, "Grab", page);
    grab->setToolTip("Grab Color from Other Shapes");
    grab->setVisible(Model().GrabShown());
    grab->setEnabled(Model().GrabShown());
    grid->addWidget(slidersButton, 0, 2);
    grid->addWidget(grab, 1, 2);
    wheel = new ColourPicture(page);
    wheel->setObjectName("wheel1181");
    // A pick on the wheel changes the colour and hands back the transparency the model already
    // has.
    wheel->onPick = [this](ColorRef c) { SetSolidFields(c, Model().TransparencyPercent()); };
    grid->addWidget(wheel, 0, 3, 5, 1);
    for (QLineEdit* f : {red, green, blue})
        connect(f, &QLineEdit::textChanged, this, [this, f] { NumberEdited(f, 255); });
    connect(transparency, &QLineEdit::textChanged, this, [this] { NumberEdited(transparency, 100); });
    connect(hex, &QLineEdit::textChanged, this, [this] { HexEdited(); });
    connect(slidersButton, &QAbstractButton::clicked, this, [this] { ToggleSliders(); });
    connect(grab, &QAbstractButton::clicked, this, [this] { Model().StartGrab(); });
    return page;
}

DialogBase* ColourFillDialog::MakeGradientPage() {
    auto* page = new GradientColourPage(this);
    page->model = [this] { return m_pGradient.get(); };
    page->onDisarm = [this] { gradient->setCursor(Qt::ArrowCursor); };
    page->setObjectName(QString("page%1").arg(ecolour::kGradientPage));
    auto* layout = new QVBoxLayout(page);
    // A working copy of the model's bands. Edits on this page change the copy, and GradientChanged
    // has to follow each of them to bring the model and the swatch up to date.
    m_pGradient = std::make_unique<editor::GradientPageModel>(Model().Bands());
    m_pGradient->kind = Model().radial ? 1 : 0;
    gradient = new GradientSliderWidget(*m_pGradient, page);
    // A change on the bar can alter the bands as well as which pointer is current, so the bands
    // are stored first and the pointer's fields are filled again after that.
    gradient->onChanged = [this] {
        GradientChanged();
        ShowPointer();
    };
    layout->addWidget(gradient);
    // The current pointer's swatch and fields.
    auto* values = new QHBoxLayout;
    pointerSwatch = new CColorDropButton(page);
    pointerSwatch->setObjectName("pointerSwatch1192");
    pointerSwatch->setToolTip("Gradient Pointer Color");
    pointerSwatch->setFixedSize(pointerSwatch->sizeHint());
    values->addWidget(pointerSwatch);
    pointerRed = ColourNumberField("Red (0 - 255)", page);
    pointerGreen = ColourNumberField("Green (0 - 255)", page);
    pointerBlue = ColourNumberField("Blue (0 - 255)", page);
    pointerTransparency = ColourNumberField("Transparency (0 - 100 %)", page);
    pointerRedArrows = new StepArrows(255, page);
    pointerGreenArrows = new StepArrows(255, page);
    pointerBlueArrows = new StepArrows(255, page);
    pointerTransparencyArrows = new StepArrows(100, page);
    const struct {
        Channel channel;
        QLineEdit* field;
        StepArrows* arrows;
        int maximum;
    } fields[] = {{Channel::Red, pointerRed, pointerRedArrows, 255},
                  {Channel::Green, pointerGreen, pointerGreenArrows, 255},
                  {Channel::Blue, pointerBlue, pointerBlueArrows, 255},
                  {Channel::Transparency, pointerTransparency, pointerTransparencyArrows, 100}};
    for (const auto& f : fields) {
        values->addWidget(ChannelLabel(f.channel, page));
        values->addWidget(f.field);
        values->addWidget(f.arrows);
        if (f.channel == Channel::Transparency) values->addWidget(new QLabel("%", page));
        // Copied into locals because the handlers run long after the table and the loop variable
        // are gone.
        QLineEdit* field = f.field;
        const int maximum = f.maximum;
        connect(field, &QLineEdit::textChanged, this, [this, field, maximum] { PointerFieldEdited(field, maximum); });
        f.arrows->onStep = [this, field](int steps) { StepPointerField(field, steps); };
    }
    pointerPosition = new QLineEdit(page);
    pointerPosition->setReadOnly(true);
    pointerPosition->setToolTip("Gradient Pointer Position");
    pointerPosition->setFixedWidth(52);
    values->addWidget(pointerPosition);
    pointerSliders = new QPushButton("Sliders", page);
    pointerSliders->setToolTip(ecolour::kSlidersCaption);
    SetStripPicture(pointerSliders, StripPicture::Sliders);
    connect(pointerSliders, &QPushButton::clicked, this, [this] { TogglePointerSliders(); });
    values->addWidget(pointerSliders);
    values->addStretch();
    layout->addLayout(values);
    auto* kinds = new QHBoxLayout;
    linear = new QRadioButton("Linear", page);
    radial = new QRadioButton("Radial", page);
    (Model().radial ? radial : linear)->setChecked(true);
    // The initial button was checked before these connections are made, so building the page does
    // not run the handler.
    for (QRadioButton* b : {linear, radial}) {
        kinds->addWidget(b);
        b->setVisible(!Model().gradientOnly);
        b->setEnabled(!Model().gradientOnly);
        // Choosing one button also unchecks the other, so this runs twice for one choice. Reading
        // radial itself, instead of the signal's argument, lets both buttons share the handler.
        connect(b, &QRadioButton::toggled, this, [this] {
            Model().radial = radial->isChecked();
            m_pGradient->kind = Model().radial ? 1 : 0;
            PaintSwatch();
        });
    }
    addPointer = new QPushButton("Add", page);
    addPointer->setToolTip("Add New Color Pointer");
    SetStripPicture(addPointer, StripPicture::Add);
    deletePointer = new QPushButton("Delete", page);
    deletePointer->setToolTip("Delete Selected Color Pointer");
    SetStripPicture(deletePointer, StripPicture::Delete);
    deletePointer->setEnabled(m_pGradient->CanDelete());
    connect(addPointer, &QPushButton::clicked, this, [this] {
        // Pressing Add creates no pointer yet: it arms the bar and shows so by the cursor. A press
        // on the page's free surface takes it back.
        m_pGradient->addMode = true;
        gradient->setCursor(AddPointerCursor());
    });
    connect(deletePointer, &QPushButton::clicked, this, [this] {
        const auto confirm = [](const char* question) { return platform::GetHost().AskYesNo(question); };
        // The model decides whether to ask and gets the question box as a function. If it deletes
        // nothing, the bands are unchanged and no refresh is needed.
        if (m_pGradient->DeleteCurrent(confirm)) {
            gradient->update();
            GradientChanged();
            ShowPointer();
        }
    });
    kinds->addWidget(addPointer);
    kinds->addWidget(deletePointer);
    pickGradient = new QPushButton("Pick", page);
    pickGradient->setToolTip("Grab Gradient Color from Other Shapes");
    SetStripPicture(pickGradient, StripPicture::GradientPick);
    pickGradient->setVisible(!Model().gradientOnly);
    pickGradient->setEnabled(!Model().gradientOnly);
    connect(pickGradient, &QPushButton::clicked, this, [this] { Model().StartGradientPick(); });
    kinds->addStretch();
    kinds->addWidget(pickGradient);
    layout->addLayout(kinds);
    spectrum = new ColourPicture(page);
    spectrum->setObjectName("spectrum1198");
    spectrum->inAddMode = [this] { return m_pGradient && m_pGradient->addMode; };
    spectrum->onPick = [this](ColorRef c) {
        // The pick recolours the current pointer. SetRgb takes no transparency, so ShowPointer
        // afterwards reads that from the pointer itself.
        m_pGradient->SetRgb(RedOf(c), GreenOf(c), BlueOf(c));
        gradient->update();
        GradientChanged();
        ShowPointer();
    };
    layout->addWidget(spectrum);
    return page;
}

DialogBase* ColourFillDialog::MakeBitmapPage() {
    auto* page = new DialogBase(this);
    page->setObjectName(QString("page%1").arg(ecolour::kBitmapPage));
    auto* grid = new QGridLayout(page);
    imageFile = new QLineEdit(page);
    imageFile->setReadOnly(true);
    imageWidth = new QLineEdit(page);
    imageWidth->setReadOnly(true);
    imageHeight = new QLineEdit(page);
    imageHeight->setReadOnly(true);
    imageTransparency = ColourNumberField("Transparency (0 - 100 %)", page);
    browse = PictureButton(StripPicture::Browse, 1155, "...", page);
    browse->setToolTip("Select Image");
    editImage = new QPushButton("Edit", page);
    editImage->setToolTip(ecolour::kEditImageTip);
    // Stays hidden until EnableImageEditing supplies the object that runs the editors.
    editImage->setVisible(false);
    grid->addWidget(imageFile, 0, 0, 1, 3);
    grid->addWidget(browse, 0, 3);
    grid->addWidget(editImage, 0, 4);
    connect(editImage, &QPushButton::clicked, this, [this] { ShowEditorsMenu(); });
    grid->addWidget(new QLabel("Width", page), 1, 0);
    grid->addWidget(imageWidth, 1, 1);
    grid->addWidget(new QLabel("Height", page), 2, 0);
    grid->addWidget(imageHeight, 2, 1);
    grid->addWidget(new QLabel("%", page), 3, 0);
    grid->addWidget(imageTransparency, 3, 1);
    connect(browse, &QAbstractButton::clicked, this, [this] { BrowseImage(); });
    connect(imageTransparency, &QLineEdit::textChanged, this, [this] { NumberEdited(imageTransparency, 100); });
    return page;
}

void ColourFillDialog::ChooseKind(int kind) {
    // ShowFill will overwrite the fields from the model, so their contents are stored before the
    // kind changes.
    TakeSolidFields();
    Model().ChooseKind(kind);
    ShowFill();
}

void ColourFillDialog::NumberEdited(QLineEdit* field, int maximum) {
    // Texts written by ShowFill or by this handler raise textChanged too. They come from the model
    // already and must not be read back.
    if (m_bWriting) return;
    // This comes to rest only if ClampedFieldText returns nothing for a text it has itself
    // produced. The second run then goes on to store the value.
    if (const std::optional<std::string> clamped = ecolour::ClampedFieldText(S(field->text()), maximum)) {
        // The clamped text raises this handler again.
        field->setText(Q(*clamped));
        return;
    }
    if (field == imageTransparency) {
        Model().SetTransparencyPercent(FieldValue(field));
        PaintSwatch();
        return;
    }
    TakeSolidFields();
    // Writing the hex text unguarded would run HexEdited, and through ShowFill it would rewrite
    // the very field the user is typing in.
    m_bWriting = true;
    hex->setText(Q(ecolour::HexColourText(Model().GetColor())));
    m_bWriting = false;
    PaintSwatch();
}

void ColourFillDialog::HexEdited() {
    if (m_bWriting) return;
    const ecolour::HexColour read = ecolour::ReadHexColour(S(hex->text()));
    // The message and the colour are independent: a text can give a message, a colour, both or
    // neither. Without a colour the fill stays as it was.
    if (read.message) platform::GetHost().MessageBox(read.message, "", platform::MB_OK);
    if (!read.colour) return;
    SetSolidFields(*read.colour, Model().TransparencyPercent());
}

void ColourFillDialog::TakeSolidFields() {
    // Does nothing before the solid page has been made.
    if (!red) return;
    Model().SetColor(MakeRgb(FieldValue(red), FieldValue(green), FieldValue(blue)));
    // Where the model offers no transparency the field is hidden, and its contents must not reach
    // the model.
    if (Model().TransparencyShown()) Model().SetTransparencyPercent(FieldValue(transparency));
}

void ColourFillDialog::SetSolidFields(ColorRef colour, int percent) {
    // Both values go into the model before the one refresh, so the controls are not shown with a
    // new colour beside an old percentage.
    Model().SetColor(colour);
    Model().SetTransparencyPercent(percent);
    ShowFill();
}

void ColourFillDialog::ShowFill() {
    ecolour::ColourDialog& m = Model();
    // Without the guard the first setText would run NumberEdited, which reads all the solid
    // fields, the later ones still old. At opening the transparency field is empty, so where
    // transparency is offered the model's percentage would become 0 before it was ever shown.
    m_bWriting = true;
    const ColorRef c = m.GetColor();
    red->setText(QString::number(RedOf(c)));
    green->setText(QString::number(GreenOf(c)));
    blue->setText(QString::number(BlueOf(c)));
    transparency->setText(QString::number(m.TransparencyPercent()));
    imageTransparency->setText(QString::number(m.TransparencyPercent()));
    hex->setText(Q(ecolour::HexColourText(c)));
    m_bWriting = false;
    // A chosen sample can bring a gradient of its own.
    if (m_pGradient && m_pGradient->Markers() != m.Bands()) {
        *m_pGradient = editor::GradientPageModel(m.Bands());
        gradient->update();
    }
    ShowPointer();
    // A copy just rebuilt knows only the bands, so its kind is set after that step.
    if (m_pGradient) m_pGradient->kind = m.radial ? 1 : 0;
    (m.radial ? radial : linear)->setChecked(true);
    // The page on view changes only with the kind: a field being typed in keeps its page.
    if (const HostedPage* current = GetCurrentPage(); !current || current->pageId != m.Page()) SelectPage(m.Page());
    (m.Kind() == ecolour::kGradientKind ? gradientKind
     : m.Kind() == ecolour::kBitmapKind ? bitmapKind
                                        : solidKind)
        ->setChecked(true);
    ShowImage();
    UpdateButtons();
    PaintSwatch();
}

void ColourFillDialog::UpdateButtons() {
    // Both the model and the skill level given at construction decide whether the fill can be
    // transformed here.
    const bool shown = Model().TransformButtonsShown(m_nSkill);
    for (QPushButton* b : {rotate, scale, translate}) {
        b->setVisible(shown);
        b->setEnabled(shown);
    }
    // ShowSamples sets m_pSamples before it creates the buttons, and calls this function only once
    // they all exist. A call in between would meet null buttons.
    if (m_pSamples) {
        // A shape fill decides for itself whether the sample buttons show. Other kinds of dialog
        // have no such rule and show them.
        auto* fill = dynamic_cast<ecolour::ShapeFillDialog*>(&Model());
        const bool sampleButtons = !fill || fill->SampleButtonsShown();
        for (QPushButton* b : {removeSample, addSample, selectSample}) b->setVisible(sampleButtons);
        samplesPane->update();
    }
}

void ColourFillDialog::ShowSamples(FunDocContext* doc) {
    // A second call changes nothing, nor does a call for a model that has no samples.
    if (m_pSamples || !Model().SamplesShown()) return;
    m_pSamples = std::make_unique<ecolour::ColourSamplesPanel>(Model(), doc);
    ecolour::ColourSamplesPanel& panel = *m_pSamples;
    samplesToggle = new QPushButton(this);
    samplesToggle->setObjectName("samples1688");
    if (auto* buttons = findChild<QHBoxLayout*>("colourButtons")) buttons->insertWidget(0, samplesToggle);
    samplesArea = new QWidget(this);
    auto* area = new QHBoxLayout(samplesArea);
    samplesPane = new ColorOptionPreviewButton(samplesArea);
    samplesPane->setObjectName("samplesPane1666");
    samplesPane->setMinimumSize(300, 90);
    const QPalette& colours = palette();
    const QColor face = colours.color(QPalette::Button), shadow = colours.color(QPalette::Mid);
    panel.faceColour = MakeRgb(face.red(), face.green(), face.blue());
    panel.shadowColour = MakeRgb(shadow.red(), shadow.green(), shadow.blue());
    // The panel is drawn at the pane's size of that moment, so it follows when the dialog is made
    // wider.
    samplesPane->m_Owner = [this](RasterCanvas& canvas) {
        m_pSamples->Draw(canvas, samplesPane->width(), samplesPane->height());
    };
    // The panel walks its own cells (a click on an empty cell selects it too).
    samplesPane->m_PickCell = [this](PointI p) {
        m_pSamples->Click(p);
        return -1;
    };
    // A double click is the "Select" button's command.
    samplesPane->m_DoubleClicked = [this] { selectSample->click(); };
    area->addWidget(samplesPane, 1);
    auto* side = new QVBoxLayout;
    removeSample = new QPushButton("Remove", samplesArea);
    addSample = new QPushButton("Add Sample", samplesArea);
    selectSample = new QPushButton("Select", samplesArea);
    removeSample->setToolTip("Remove selected sample");
    addSample->setToolTip("Add current fill to samples");
    selectSample->setToolTip("Make current fill selected sample");
    samplesToggle->setToolTip("Expand or collapse dialog to show fill samples");
    for (QPushButton* b : {removeSample, addSample, selectSample}) side->addWidget(b);
    side->addStretch();
    area->addLayout(side);
    layout()->addWidget(samplesArea);
    connect(removeSample, &QPushButton::clicked, this, [this] { m_pSamples->RemoveSample(); });
    connect(addSample, &QPushButton::clicked, this, [this] {
        // The panel adds the model's current fill, so the fields are read into the model first.
        TakeSolidFields();
        m_pSamples->AddSample();
    });
    connect(selectSample, &QPushButton::clicked, this, [this] { m_pSamples->SelectSample(); });
    connect(samplesToggle, &QPushButton::clicked, this, [this] {
        TakeSolidFields();
        m_pSamples->Toggle().Toggle();
    });
    // Bound before Initialise below, since LayoutSamples is what hides the area and sets the
    // collapsed size.
    panel.Toggle().layout = [this](bool expanded) { LayoutSamples(expanded); };
    // Expanded as built; the dialog opens collapsed.
    samplesArea->show();
    samplesToggle->setText(Q(panel.Toggle().ToggleText()));
    panel.Toggle().Initialise();
    UpdateButtons();
}

void ColourFillDialog::LayoutSamples(bool expanded) {
    const editor::ExpandableState& state = m_pSamples->Toggle();
    samplesArea->setEnabled(expanded);
    if (expanded) {
        samplesArea->show();
        layout()->activate();
        // The remembered size is used, but never less than the contents ask for: 500 x 420
        // remembered and a hint of 520 x 400 give 520 x 420.
        resize(m_FullSize.expandedTo(sizeHint()));
    } else {
        // Measured on the first collapse, while the area is still shown. After hide() the hint
        // would be that of the collapsed dialog, and expanding would have no full height to go
        // back to. Later collapses keep this first size.
        if (!m_FullSize.isValid()) m_FullSize = size().expandedTo(sizeHint());
        samplesArea->hide();
        // Makes the layout take in the hidden area now. Otherwise it would wait for a later event,
        // and the height below would still include the samples.
        layout()->activate();
        // Collapsing keeps the width and takes the least height.
        resize(width(), minimumSizeHint().height());
    }
    samplesToggle->setText(Q(state.ToggleText()));
    samplesToggle->setEnabled(state.ToggleEnabled());
}

void ColourFillDialog::ShowImage() {
    const std::string& path = Model().BitmapPath();
    imageFile->setText(Q(path));
    editImage->setEnabled(!path.empty());
    // The model may hold a relative path. fullPath, when set, turns it into one that can be
    // opened; otherwise the path is used as it stands.
    const std::string file = path.empty() ? std::string() : fullPath ? fullPath(path) : path;
    // The swatch's picture is read when the file is another one (or was rewritten by an editor).
    if (file != m_ImageFile) {
        m_Image = Bitmap32{};
        // Noted before decoding and kept if that fails, so a bad file is not tried again at each
        // ShowFill.
        m_ImageFile = file;
        PictureAlpha detail;
        // A failed decode may leave part of a picture behind. Emptying it makes the swatch draw as
        // if there were none.
        if (!file.empty() && !DecodePictureFile(file, m_Image, detail)) m_Image = Bitmap32{};
    }
    // Asked of the file each time, apart from the decoded picture. With no file, or a size that
    // cannot be read, both fields show 0.
    const QSize size = file.empty() ? QSize() : QImageReader(Q(file)).size();
    imageWidth->setText(QString::number(size.isValid() ? size.width() : 0));
    imageHeight->setText(QString::number(size.isValid() ? size.height() : 0));
}

void ColourFillDialog::EnableImageEditing(editor::EditorContext& frame) {
    m_pEditing = std::make_unique<ecolour::BitmapPageEditing>(Model(), frame);
    editImage->setVisible(true);
    // Sets whether the newly shown button is enabled, which depends on there being an image path.
    ShowImage();
}

void ColourFillDialog::ShowEditorsMenu() {
    if (!m_pEditing || !m_pEditing->EditEnabled()) return;
    const std::vector<std::string> names = m_pEditing->EditorMenu();
    if (names.empty()) return;
    QMenu menu(this);
    for (std::size_t k = 0; k < names.size(); ++k) {
        QAction* item = menu.addAction(Q(names[k]));
        // Names and commands are paired by position, so EditorMenu must keep the order of
        // kImageEditorCommands and give no more names than it has entries.
        const int command = ecolour::kImageEditorCommands[k];
        connect(item, &QAction::triggered, this, [this, command] { m_pEditing->RunEditorCommand(command); });
    }
    // Right-aligned at the button's bottom-right corner.
    const QPoint corner = editImage->mapToGlobal(editImage->rect().bottomRight());
    // With the corner at x = 400 and a menu 150 wide, the menu opens at x = 250. exec returns
    // after the menu has closed, so the menu can live on the stack.
    menu.exec(QPoint(corner.x() - menu.sizeHint().width(), corner.y()));
}

void ColourFillDialog::BrowseImage() {
    std::optional<std::string> chosen;
    // A hook, when set, replaces the file dialog altogether. Either way an empty result means the
    // user cancelled, and the fill is left alone.
    if (onBrowseImage) {
        chosen = onBrowseImage();
    } else {
        const QString file = QFileDialog::getOpenFileName(
            this, "Import Image Graphic", QString(),
            "All Formats (*.bmp *.gif *.jpg *.pcx *.png *.tif);;BMP (Windows Bitmap) (*.bmp);;GIF (Graphics "
            "Interchange Format) (*.gif);;JPG (JPEG) (*.jpg);;PCX (PC Paintbrush) (*.pcx);;PNG (Portable Network "
            "Graphics) (*.png);;TIF (Tagged Image File) (*.tif)");
        if (!file.isEmpty()) chosen = S(file);
    }
    if (!chosen) return;
    const std::string path = relativePath ? relativePath(*chosen) : *chosen;
    // The image must load from where the dialog will look for it.
    const bool loaded = QImageReader(Q(*chosen)).canRead();
    // An image that cannot be read is still handed over, with loaded false, and the model decides
    // what becomes of it.
    Model().SetBitmap(path, loaded);
    ShowFill();
}

// Has to follow each change to the page's copy. Until it runs, the model, and so the swatch and
// the result of OK, still have the old bands.
void ColourFillDialog::GradientChanged() {
    Model().Bands() = m_pGradient->Markers();
    // The bar's callback is wired before the Delete button is made, hence the test.
    if (deletePointer) deletePointer->setEnabled(m_pGradient->CanDelete());
    PaintSwatch();
}

// Asks for a repaint later rather than drawing now, so several calls during one edit cost one
// drawing.
void ColourFillDialog::PaintSwatch() { swatch->update(); }

// Any field that is not red, green or blue gets the transparency arrows, so pass only the four
// pointer fields.
StepArrows* ColourFillDialog::ArrowsOf(const QLineEdit* field) const {
    return field == pointerRed     ? pointerRedArrows
           : field == pointerGreen ? pointerGreenArrows
           : field == pointerBlue  ? pointerBlueArrows
                                   : pointerTransparencyArrows;
}

void ColourFillDialog::ShowPointer() {
    // The fields are made after m_pGradient, so a field that exists also means there is a model to
    // read.
    if (!pointerRed) return;
    const editor::GradientMarker& m = m_pGradient->CurrentMarker();
    // Limits what is shown, not what is stored: a marker with a transparency of 120 shows 100 and
    // keeps 120 until a pointer field is edited.
    const int shown[] = {
        std::clamp(static_cast<int>(RedOf(m.colour)), 0, 255), std::clamp(static_cast<int>(GreenOf(m.colour)), 0, 255),
        std::clamp(static_cast<int>(BlueOf(m.colour)), 0, 255), std::clamp(m.transparencyPercent, 0, 100)};
    QLineEdit* fields[] = {pointerRed, pointerGreen, pointerBlue, pointerTransparency};
    m_bWriting = true;
    for (int k = 0; k < 4; ++k) {
        fields[k]->setText(QString::number(shown[k]));
        ArrowsOf(fields[k])->setValue(shown[k]);
    }
    pointerPosition->setText(Q(m_pGradient->PositionText()));
    m_bWriting = false;
    ShowPointerSwatch();
}

void ColourFillDialog::ShowPointerSwatch() {
    if (!pointerSwatch) return;
    const editor::GradientMarker& m = m_pGradient->CurrentMarker();
    pointerSwatch->SetColor(m.colour, editor::controls::WeightOfPercent(std::clamp(m.transparencyPercent, 0, 100)));
    pointerSwatch->update();
}

void ColourFillDialog::PointerFieldEdited(QLineEdit* field, int maximum) {
    // ShowPointer fills the four fields one after another. Applying them halfway would give the
    // pointer a mix of its own values and the previous pointer's.
    if (m_bWriting) return;
    // A pointer that stays put keeps its transparency at 100 whatever is typed.
    if (field == pointerTransparency && m_pGradient->CurrentLocked() && field->text() != "100") {
        field->setText("100");
        return;
    }
    if (const std::optional<std::string> clamped = ecolour::ClampedFieldText(S(field->text()), maximum)) {
        // The clamped text raises this handler again.
        field->setText(Q(*clamped));
        return;
    }
    m_bWriting = true;
    ArrowsOf(field)->setValue(FieldValue(field));
    m_bWriting = false;
    ApplyPointerEdits();
}

void ColourFillDialog::StepPointerField(QLineEdit* field, int steps) {
    // The range is not checked here: three steps up from 254 write 257, and setText passes that to
    // PointerFieldEdited, which limits it and applies it.
    int value = FieldValue(field) + steps;
    if (field == pointerTransparency && m_pGradient->CurrentLocked()) {
        // The arrows say once per page why the value stays.
        const auto say = [](const char* text) { platform::GetHost().Message(text); };
        // The model returns the value to show and gets a way to tell the user why a locked pointer
        // does not change.
        value = m_pGradient->SetTransparency(value, say);
    }
    field->setText(QString::number(value));
}

void ColourFillDialog::ApplyPointerEdits() {
    // All four fields are read whichever was edited, so the other three must already show the
    // current pointer, which ShowPointer sees to.
    m_pGradient->SetRgb(FieldValue(pointerRed), FieldValue(pointerGreen), FieldValue(pointerBlue));
    m_pGradient->SetTransparency(FieldValue(pointerTransparency));
    gradient->update();
    GradientChanged();
    // Only the swatch is refreshed. ShowPointer would rewrite the field the user is typing in.
    ShowPointerSwatch();
}

void ColourFillDialog::OpenSliders(QAbstractButton* at, ColorRef colour, int percent,
                                   std::function<void(ColorRef)> takeColour,
                                   std::function<void(int)> takeTransparency) {
    // Comes before the window is made, because slidersTemplate, read next, tells whether it has a
    // transparency slider.
    Model().OpenSliders();
    m_pSliders = new ColourSlidersDialog(*this, Model().slidersTemplate == ecolour::kSlidersWithTransparency, colour,
                                         percent, std::move(takeColour), std::move(takeTransparency));
    const QPoint corner = at->mapToGlobal(at->rect().bottomRight());
    // Offset from the button's bottom-right corner: a corner at (600, 400) puts the window at
    // (634, 230).
    m_pSliders->move(corner.x() + 34, corner.y() - 170);
    m_pSliders->show();
}

void ColourFillDialog::ToggleSliders() {
    if (Model().SlidersOpen()) {
        // Closing goes through the model, so that its record of whether the sliders are open stays
        // right.
        Model().CloseSliders();
        return;
    }
    // The sliders start from the model's colour, so the fields are read into it first.
    TakeSolidFields();
    OpenSliders(
        slidersButton, Model().GetColor(), Model().TransparencyPercent(),
        [this](ColorRef c) { SetSolidFields(c, Model().TransparencyPercent()); },
        [this](int percent) { SetSolidFields(Model().GetColor(), percent); });
}

void ColourFillDialog::TogglePointerSliders() {
    // The dialog has one sliders window for both pages, so this button also closes one that was
    // opened from the solid page.
    if (Model().SlidersOpen()) {
        Model().CloseSliders();
        return;
    }
    const editor::GradientMarker& m = m_pGradient->CurrentMarker();
    // The moves are typed into the pointer's fields, as the user would.
    OpenSliders(
        pointerSliders, m.colour, m.transparencyPercent,
        [this](ColorRef c) {
            // Each setText applies at once. Going from (10, 20, 30) to (200, 100, 50), the pointer
            // passes through (200, 20, 30) and (200, 100, 30) before it gets there.
            pointerRed->setText(QString::number(RedOf(c)));
            pointerGreen->setText(QString::number(GreenOf(c)));
            pointerBlue->setText(QString::number(BlueOf(c)));
        },
        [this](int percent) { pointerTransparency->setText(QString::number(percent)); });
}

void ColourFillDialog::accept() {
    // Ok works on the model, so the fields are stored before it is called.
    TakeSolidFields();
    // Set before the model is told, so that a close event arriving from here on goes to the base
    // class and does not reach reject, which would cancel after OK.
    m_bClosing = true;
    Model().Ok();
    // A modal dialog has to end exec with a result. A modeless one is merely hidden, and its owner
    // decides when it is destroyed.
    if (Model().IsModal())
        QDialog::accept();
    else
        hide();
}

// Cancel and Escape come here, and closeEvent sends the close box here too, so the model's Cancel
// runs whichever way the user gives up.
void ColourFillDialog::reject() {
    m_bClosing = true;
    Model().Cancel();
    if (Model().IsModal())
        QDialog::reject();
    else
        hide();
}

void ColourFillDialog::closeEvent(QCloseEvent* event) {
    // The user closed the window directly, and neither accept nor reject has run yet. That counts
    // as Cancel.
    if (!m_bClosing) {
        reject();
        event->accept();
        return;
    }
    QDialog::closeEvent(event);
}

// Runs for each move, so the settings follow the window without a save on closing. A frame at
// (100, 200) is reported as (100, 224).
void ColourFillDialog::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // The rule takes the client area's top (24 below the frame's); the window reopens at its
    // frame's corner, which pos() gives.
    if (m_pSettings && m_pModel) Model().Moved(pos().x(), pos().y() + 24, *m_pSettings);
}

std::optional<ColorRef> ChooseColourWithOptionDialog(ColorRef current, QWidget* parent) {
    // Skill level 0 and no settings: the position is neither restored nor recorded.
    ColourFillDialog dialog(std::make_unique<ecolour::ColourOptionDialog>(current), 0, nullptr, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The dialog owns the model, so the colour is copied out before both are destroyed. accept has
    // already read the fields into it.
    return dialog.Model().GetColor();
}

// The member is destroyed with the dialog on return, so the caller cannot read it afterwards: what
// is to be kept must have been delivered by its Ok. It must also report itself modal, since for a
// modeless one accept merely hides the window and exec would not return Accepted.
bool RunModalColourMember(std::unique_ptr<ecolour::ColourDialog> member, QWidget* parent) {
    ColourFillDialog dialog(std::move(member), 0, nullptr, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace glim::ui
