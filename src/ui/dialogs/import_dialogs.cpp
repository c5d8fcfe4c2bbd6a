/*
 * Builds the modal dialogs that collect import, SVG export and background image settings, and
 * hands them to the import commands. A command calls an ImportWindows method, which runs a dialog
 * on the stack and returns its values, or an empty optional (false for the background image) on
 * Cancel. The dialogs mostly work on their own copy of the settings and refresh their widgets from
 * it, so Cancel drops the edits; the FLV dialog's video folder is the exception, written as soon
 * as a file is browsed. File and folder prompts go through the platform host.
 */
#include "ui/dialogs/import_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/media_objects.h"
#include "editor/commands/import_dialogs.h"
#include "formats/image/image_decode.h"
#include "ui/dialogs/bound_windows.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/dialogs/import_choice_dialog.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

constexpr int kFlvHelpTopic = 917;
constexpr int kSwfHelpTopic = 4496;
// Side in pixels of both the preview label and the square that pictures are scaled into, so the
// two stay in step.
constexpr int kPreviewSide = 165;

// Connects to the virtual accept and reject, so a dialog that overrides accept, as
// BackgroundImageDialog does, has its own version run on OK. The box is returned for callers that
// add further buttons to it.
QDialogButtonBox* AddImportOkCancel(QDialog& dialog, QBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
    return buttons;
}

QPushButton* ImportBrowseButton(const QString& tip, QWidget* parent) {
    auto* button = new QPushButton("...", parent);
    SetStripPicture(button, StripPicture::Browse);
    button->setToolTip(tip);
    // Sized from the font rather than in fixed pixels: the width of four dots, one more than the
    // text, plus 12 pixels of margin.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance("....") + 12);
    return button;
}

QPushButton* ImportHelpButton(int topic, const ShowHelp& help, QWidget* parent) {
    auto* button = new QPushButton("help", parent);
    button->setToolTip("Help");
    SetStripPicture(button, StripPicture::Help);
    // Captures a copy of the handler, since the reference passed in may be gone by the time of the
    // click. The topic goes out as decimal text, so 917 becomes "917"; an empty handler is
    // skipped.
    QObject::connect(button, &QPushButton::clicked, parent, [help, topic] {
        if (help) help(std::to_string(topic));
    });
    return button;
}

// A picture file decoded by our readers (and by Qt's for the kinds they do not know), scaled
// into the preview's square; a null pixmap when it cannot be read.
QPixmap PreviewPixmap(const std::string& path, int side, int* width = nullptr, int* height = nullptr) {
    QImage image;
    Bitmap32 picture;
    if (DecodeImageFile(path, picture) && picture.width > 0) {
        image = QImage(picture.width, picture.height, QImage::Format_RGB32);
        // Copies row by row because QImage owns its own line layout. Row y starts at pixel y *
        // width of the source: with a width of 100, row 2 starts at pixel 200. The cast to size_t
        // comes before the multiplication so that the offset of a large picture is not computed in
        // int.
        for (int y = 0; y < picture.height; ++y)
            std::copy_n(picture.pixels.data() + static_cast<size_t>(y) * picture.width, picture.width,
                        reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    } else {
        // A failed load leaves the image null, which the test below turns into a null pixmap.
        image.load(Q(path));
    }
    if (image.isNull()) return {};
    // Reports the size before scaling, since the background dialog centres the picture by its real
    // size. On failure neither value is written, so callers must initialise them.
    if (width) *width = image.width();
    if (height) *height = image.height();
    // The longer side fills the square and the other follows: 330 x 110 with side 165 becomes 165
    // x 55. Small pictures are enlarged in the same way.
    return QPixmap::fromImage(image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QLabel* PreviewLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFixedSize(kPreviewSide, kPreviewSide);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    return label;
}

}  // namespace

// ---------------------------------------------------------------- SVG Export

SvgExportDialog::SvgExportDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("SVG Export");
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox("Export Scope", this);
    auto* inner = new QVBoxLayout(group);
    selected = new QRadioButton("Selected shapes in current frame", group);
    all = new QRadioButton("All shapes in current frame", group);
    inner->addWidget(selected);
    inner->addWidget(all);
    // Both buttons share one parent, so Qt keeps them exclusive; with one checked from the start,
    // Scope needs to test only the other.
    selected->setChecked(true);
    layout->addWidget(group);
    AddImportOkCancel(*this, *layout);
}

int SvgExportDialog::Scope() const { return all->isChecked() ? 1 : 0; }

// ---------------------------------------------------------------- Reduction in Points

ReductionInPointsDialog::ReductionInPointsDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Reduction in Points");
    auto* layout = new QVBoxLayout(this);
    // Button ids are the row positions in PointReductionRows, counted from 0, and that position is
    // the value Reduction returns. Reordering the rows therefore changes the meaning of the
    // result.
    rows = new QButtonGroup(this);
    int id = 0;
    for (const char* row : PointReductionRows()) {
        auto* button = new QRadioButton(row, this);
        rows->addButton(button, id++);
        layout->addWidget(button);
    }
    // The default must be the index of an existing row, because button() returns null for an
    // unknown id and the result is used unchecked.
    rows->button(kDefaultPointReduction)->setChecked(true);
    QStringList hint;
    for (const char* line : PointReductionHint()) hint << line;
    layout->addWidget(new QLabel(hint.join('\n'), this));
    AddImportOkCancel(*this, *layout);
}

// Does not give -1 in practice: the constructor checks a row, and an exclusive group keeps one
// checked.
int ReductionInPointsDialog::Reduction() const { return rows->checkedId(); }

// ---------------------------------------------------------------- folder

ImportFolderDialog::ImportFolderDialog(Kind kind, const std::string& initialFolder, QWidget* parent) : QDialog(parent) {
    // The kind changes just the caption and the prompt text; browsing and the result are the same
    // for both.
    const bool swf = kind == Kind::SwfMedia;
    setWindowTitle(swf ? "Folder for Imported Images and Sounds" : "Folder for Images");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(swf ? "Select a folder to contain the images and sounds associated with this "
                                       "imported swf:"
                                     : "Select a folder to hold the individual images contained in this graphic:",
                                 this));
    auto* row = new QHBoxLayout;
    folder = new QLineEdit(Q(initialFolder), this);
    browse = ImportBrowseButton("Select Path", this);
    row->addWidget(folder);
    row->addWidget(browse);
    layout->addLayout(row);
    connect(browse, &QPushButton::clicked, this, &ImportFolderDialog::Browse);
    AddImportOkCancel(*this, *layout);
}

// Returns the text as typed; whether the folder exists is not tested here, and an empty field
// gives an empty string.
std::string ImportFolderDialog::Folder() const { return S(folder->text()); }

void ImportFolderDialog::Browse() {
    platform::FolderPrompt prompt;
    prompt.title = "Select Directory";
    prompt.startFolder = Folder();
    // Cancelling the prompt gives no value and leaves the typed folder as it was.
    if (const std::optional<std::string> chosen = platform::GetHost().PromptFolder(prompt)) folder->setText(Q(*chosen));
}

// ---------------------------------------------------------------- FLV

CustomSizeDialog::CustomSizeDialog(int w, int h, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Custom Size");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    width = new QSpinBox(this);
    height = new QSpinBox(this);
    // The range has to be set before the values: a new spin box allows 0 to 99, so a width of 320
    // set first would be cut to 99. Start values outside the custom range are moved to its nearest
    // end.
    for (QSpinBox* box : {width, height}) box->setRange(kCustomSizeMin, kCustomSizeMax);
    width->setValue(w);
    height->setValue(h);
    form->addRow("Width", width);
    form->addRow("Height", height);
    AddImportOkCancel(*this, *layout);
}

// Keeps the size in m_Size and shows it through ShowSize, while the path is read from the edit
// field at the end. The help handler is copied into its button, so the reference need not outlive
// the constructor.
ImportFlvDialog::ImportFlvDialog(const ShowHelp& showHelp, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Import FLV as an Object");
    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel("FLV file", this));
    file = new QLineEdit(this);
    browseFile = ImportBrowseButton("Select File", this);
    fileRow->addWidget(file);
    fileRow->addWidget(browseFile);
    layout->addLayout(fileRow);

    auto* group = new QGroupBox("Movie Size (Pixels)", this);
    auto* grid = new QGridLayout(group);
    sizes = new QButtonGroup(this);
    int id = 0;
    // A row's position serves as button id, grid row and the argument to m_Size.Choose. The size
    // field and its browse button are placed on grid row kOther, so that constant must match the
    // position of the "other" entry in Rows().
    for (const FlvSizeChoice::Row& row : FlvSizeChoice::Rows()) {
        auto* button = new QRadioButton(row.label, group);
        sizes->addButton(button, id);
        grid->addWidget(button, id, 0);
        ++id;
    }
    other = new QLineEdit(group);
    other->setReadOnly(true);
    browseSize = ImportBrowseButton("", group);
    grid->addWidget(other, FlvSizeChoice::kOther, 1);
    grid->addWidget(browseSize, FlvSizeChoice::kOther, 2);
    layout->addWidget(group);

    auto* bottom = new QHBoxLayout;
    help = ImportHelpButton(kFlvHelpTopic, showHelp, this);
    bottom->addWidget(help);
    auto* buttons = new QVBoxLayout;
    AddImportOkCancel(*this, *buttons);
    bottom->addLayout(buttons);
    layout->addLayout(bottom);

    // The default runner shows the dialog modally; a caller may replace it to fill in the size
    // without a window.
    runCustomSize = [](CustomSizeDialog& dialog) { return dialog.exec() == QDialog::Accepted; };
    connect(browseFile, &QPushButton::clicked, this, &ImportFlvDialog::BrowseFile);
    connect(browseSize, &QPushButton::clicked, this, &ImportFlvDialog::BrowseSize);
    // idClicked comes from user clicks and not from setChecked, so checking the first button below
    // does not reach this handler. That is why the constructor calls ShowSize itself.
    connect(sizes, &QButtonGroup::idClicked, this, [this](int row) {
        m_Size.Choose(row);
        ShowSize();
    });
    // textEdited fires for typing but not for setText, so the path written by BrowseFile does not
    // come back through here.
    connect(file, &QLineEdit::textEdited, this, [this](const QString& text) { m_File.fileName = S(text); });
    sizes->button(m_Size.choice)->setChecked(true);
    ShowSize();
}

// Brings the size field and its browse button in line with m_Size. Call it after every change to
// m_Size, or the field shows an old size or stays enabled for a fixed one.
void ImportFlvDialog::ShowSize() {
    other->setText(Q(m_Size.OtherText()));
    other->setEnabled(m_Size.OtherEnabled());
    browseSize->setEnabled(m_Size.OtherEnabled());
}

void ImportFlvDialog::BrowseFile() {
    platform::FilePrompt prompt;
    prompt.filter = "*.flv|*.flv||";
    if (videoFolder) prompt.defaultFolder = *videoFolder;
    const std::optional<std::string> chosen = platform::GetHost().PromptOpenFile(prompt);
    // Cancel leaves the path, the remembered folder and the caller's folder unchanged.
    if (!chosen) return;
    m_File.TakeBrowsed(*chosen);
    // Writes through the pointer at once rather than on OK, so the new folder stays even if the
    // import dialog is then cancelled. The string pointed to must live as long as the dialog.
    if (videoFolder) *videoFolder = m_File.videoFolder;
    file->setText(Q(m_File.fileName));
}

// Opens with the current size and takes the new one only when the runner returns true; an empty
// runner counts as Cancel. The values are read while the dialog is still on the stack.
void ImportFlvDialog::BrowseSize() {
    CustomSizeDialog dialog(m_Size.width, m_Size.height, this);
    if (!runCustomSize || !runCustomSize(dialog)) return;
    m_Size.SetCustom(dialog.width->value(), dialog.height->value());
    ShowSize();
}

// Takes the path from the edit field, so typed and browsed files are treated alike. The size comes
// from m_Size, not from parsing the shown text. The folder is the one held in m_File, which typing
// a path does not update.
editor::FlvImportChoice ImportFlvDialog::Choice() const {
    editor::FlvImportChoice choice;
    choice.path = S(file->text());
    choice.width = m_Size.width;
    choice.height = m_Size.height;
    choice.videoFolder = m_File.videoFolder;
    return choice;
}

// ---------------------------------------------------------------- SWF

SwfObjectOptionsDialog::SwfObjectOptionsDialog(const editor::SwfImportOptions& start, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(kSwfObjectOptionsCaption);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox("Key Frames", this);
    auto* inner = new QVBoxLayout(group);
    keyFrames = new QCheckBox(kSwfKeyFramesForLabelsText, group);
    overrideLabels = new QCheckBox(kSwfOverrideLabelsText, group);
    mapping = new QComboBox(group);
    // The combo row is the value of option5, so the order of the texts is part of the stored
    // meaning. The rows are added before setCurrentIndex, which can select only a row that exists.
    for (const char* text : kSwfFrameMappingTexts) mapping->addItem(text);
    keyFrames->setChecked(start.option2);
    overrideLabels->setChecked(start.option3);
    mapping->setCurrentIndex(start.option5);
    inner->addWidget(keyFrames);
    inner->addWidget(overrideLabels);
    inner->addWidget(new QLabel("Frame mapping", group));
    inner->addWidget(mapping);
    layout->addWidget(group);
    AddImportOkCancel(*this, *layout);
}

// Writes just the three options shown here; the mode and option1 in the target keep their values.
// Meant to be called after OK, as ObjectOptions does.
void SwfObjectOptionsDialog::TakeInto(editor::SwfImportOptions& options) const {
    options.option2 = keyFrames->isChecked();
    options.option3 = overrideLabels->isChecked();
    options.option5 = mapping->currentIndex();
}

SwfShapesOptionsDialog::SwfShapesOptionsDialog(bool use, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Options for Import SWF as an Editable Movie");
    auto* layout = new QVBoxLayout(this);
    useSize = new QCheckBox("Use height and width of SWF", this);
    // The start value is handed in and the box is read back by ShapesOptions; this dialog does not
    // touch the options itself.
    useSize->setChecked(use);
    layout->addWidget(useSize);
    AddImportOkCancel(*this, *layout);
}

// Works on a copy of the start options, so Cancel leaves the caller's values alone. After OK the
// caller reads the copy through Options(), including what the two option dialogs changed.
ImportSwfDialog::ImportSwfDialog(const editor::SwfImportOptions& start, const ShowHelp& showHelp, QWidget* parent)
    : QDialog(parent), m_Options(start) {
    setWindowTitle("Import SWF Flash Movie");
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox("Import Mode", this);
    auto* grid = new QGridLayout(group);
    asObject = new QRadioButton("Import as an object", group);
    asShapes = new QRadioButton("Import as an editable movie *", group);
    objectOptions = new QPushButton("Options...", group);
    shapesOptions = new QPushButton("Options...", group);
    grid->addWidget(asObject, 0, 0);
    grid->addWidget(objectOptions, 0, 1);
    grid->addWidget(asShapes, 1, 0);
    grid->addWidget(shapesOptions, 1, 1);
    grid->addWidget(new QLabel("* Read context help above for limitations", group), 2, 0, 1, 2);
    layout->addWidget(group);
    auto* bottom = new QHBoxLayout;
    help = ImportHelpButton(kSwfHelpTopic, showHelp, this);
    bottom->addWidget(help);
    auto* buttons = new QVBoxLayout;
    AddImportOkCancel(*this, *buttons);
    bottom->addLayout(buttons);
    layout->addLayout(bottom);

    // Runs either option dialog; being replaceable, it lets a caller set the widgets directly and
    // return true or false.
    runOptions = [](QDialog& dialog) { return dialog.exec() == QDialog::Accepted; };
    (m_Options.mode == 1 ? asShapes : asObject)->setChecked(true);
    // A click sets the mode at once; the option buttons follow it.
    connect(asObject, &QRadioButton::clicked, this, [this] {
        m_Options.mode = 0;
        UpdateControls();
    });
    connect(asShapes, &QRadioButton::clicked, this, [this] {
        m_Options.mode = 1;
        UpdateControls();
    });
    connect(objectOptions, &QPushButton::clicked, this, &ImportSwfDialog::ObjectOptions);
    connect(shapesOptions, &QPushButton::clicked, this, &ImportSwfDialog::ShapesOptions);
    // Setting a button checked in code emits no clicked signal, so the option buttons need this
    // first update.
    UpdateControls();
}

// Enables the option button of the current mode and disables the other: mode 0 is the object
// import, mode 1 the editable movie. Must follow every change of the mode.
void ImportSwfDialog::UpdateControls() {
    objectOptions->setEnabled(m_Options.mode == 0);
    shapesOptions->setEnabled(m_Options.mode == 1);
}

// The option dialog starts from the current copy and writes back into it only when accepted. These
// edits reach the caller only if the outer dialog is accepted too.
void ImportSwfDialog::ObjectOptions() {
    SwfObjectOptionsDialog dialog(m_Options, this);
    if (runOptions && runOptions(dialog)) dialog.TakeInto(m_Options);
}

void ImportSwfDialog::ShapesOptions() {
    SwfShapesOptionsDialog dialog(m_Options.option1, this);
    // option1 belongs to the editable movie mode and is kept when the user switches to the object
    // mode and back.
    if (runOptions && runOptions(dialog)) m_Options.option1 = dialog.useSize->isChecked();
}

// ---------------------------------------------------------------- Background Image

BackgroundImageDialog::BackgroundImageDialog(BackgroundImageChoice& choice, const CFunDoc& doc, QWidget* parent)
    : QDialog(parent), m_Choice(choice), m_Shown(choice), m_Doc(doc) {
    // Edits go to m_Shown, a copy; m_Choice refers to the caller's object and is written in
    // accept. Both that object and the document are held by reference and must outlive the dialog.
    setWindowTitle("Background Image");
    auto* outer = new QHBoxLayout(this);
    preview = PreviewLabel(this);
    outer->addWidget(preview, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout;
    outer->addLayout(layout);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    auto* fileRow = new QHBoxLayout;
    path = new QLineEdit(this);
    path->setReadOnly(true);
    browse = ImportBrowseButton("Select Image", this);
    fileRow->addWidget(path);
    fileRow->addWidget(browse);
    form->addRow("File", fileRow);
    const auto position = [this, form](const char* label) {
        auto* box = new QSpinBox(this);
        // The range is symmetric around 0, so a picture may start left of or above the origin.
        box->setRange(-BackgroundImageChoice::kPositionLimit, BackgroundImageChoice::kPositionLimit);
        box->setSuffix(" pixels");
        form->addRow(label, box);
        return box;
    };
    left = position("Left position");
    top = position("Top position");
    quality = new QComboBox(this);
    quality->setEditable(true);
    for (const char* row : BackgroundImageChoice::QualityRows()) quality->addItem(row);
    form->addRow("JPEG quality", quality);

    auto* buttons = AddImportOkCancel(*this, *layout);
    // The reset role neither accepts nor rejects, so the dialog stays open after Clear and the
    // user can still cancel.
    clear = buttons->addButton("Clear", QDialogButtonBox::ResetRole);
    connect(browse, &QPushButton::clicked, this, &BackgroundImageDialog::Browse);
    connect(clear, &QPushButton::clicked, this, &BackgroundImageDialog::Clear);

    // Comes after the rows are added, because the first row put into an empty combo box becomes
    // current and would replace the text. The combo is editable, so a quality that matches no row
    // can be shown as well.
    quality->setEditText(Q(m_Shown.quality));
    ShowChoice();
    // The result is ignored on purpose of display: a stored path that cannot be read keeps its
    // place in the field with an empty preview. No size is asked for, so the stored position is
    // not centred again.
    if (!m_Shown.path.empty()) LoadPreview(m_Shown.path);
}

// Copies the path and position from m_Shown to the widgets, overwriting any typed position. The
// quality is left out: its combo keeps the current text until accept reads it.
void BackgroundImageDialog::ShowChoice() {
    path->setText(Q(m_Shown.path));
    left->setValue(m_Shown.left);
    top->setValue(m_Shown.top);
}

// Expects the path in the form the choice keeps and lets the document turn it into a full path. An
// unreadable file sets a null pixmap, which empties the label, and gives false.
bool BackgroundImageDialog::LoadPreview(const std::string& kept, int* width, int* height) {
    const QPixmap pixmap = PreviewPixmap(m_Doc.MakeFullPath(kept), kPreviewSide, width, height);
    preview->setPixmap(pixmap);
    return !pixmap.isNull();
}

bool BackgroundImageDialog::HasPreview() const { return !preview->pixmap().isNull(); }

void BackgroundImageDialog::Browse() {
    platform::FilePrompt prompt;
    prompt.title = "Import Image Graphic";
    prompt.filter = kImportImageFilter;
    prompt.imagePreview = true;
    const std::optional<std::string> chosen = platform::GetHost().PromptOpenFile(prompt);
    if (!chosen) return;
    // The path is converted first and the preview then loads that converted form, so what is
    // tested is what will be stored.
    const std::string kept = BackgroundImageChoice::KeptPath(m_Doc, *chosen);
    int width = 0;
    int height = 0;
    // Width and height come back as the picture's full size, not the scaled preview's, and Centre
    // works from them. When loading fails, the earlier picture is dropped too, not kept.
    if (LoadPreview(kept, &width, &height)) {
        m_Shown.Centre(kept, width, height);
    } else {
        m_Shown.Clear();
        preview->clear();
    }
    ShowChoice();
}

// Empties the working copy alone; the caller's choice still holds the old picture until OK.
void BackgroundImageDialog::Clear() {
    m_Shown.Clear();
    preview->clear();
    ShowChoice();
}

// Collects the position and quality, which are not tracked while typing; the path is already in
// m_Shown. The caller's choice is assigned before the base class closes the dialog, so it is
// complete when exec returns.
void BackgroundImageDialog::accept() {
    m_Shown.left = left->value();
    m_Shown.top = top->value();
    m_Shown.quality = S(quality->currentText());
    m_Choice = m_Shown;
    QDialog::accept();
}

// ---------------------------------------------------------------- image file dialog

ImagePreviewFileDialog::ImagePreviewFileDialog(const QString& caption, const QString& filter, QWidget* parent)
    : QFileDialog(parent, caption, QString(), filter) {
    // The preview needs our own widgets in the dialog, which the platform's dialog cannot hold.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    preview = PreviewLabel(this);
    // The grid layout exists because the Qt dialog was selected above. rowCount() is the first row
    // after those in use, so with 4 rows the preview goes into row 4, below the rest. If the
    // layout were not a grid, the preview would not be added to it.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        const int row = grid->rowCount();
        grid->addWidget(new QLabel("Preview", this), row, 0, Qt::AlignTop);
        grid->addWidget(preview, row, 1, Qt::AlignLeft);
    }
    connect(this, &QFileDialog::currentChanged, this, &ImagePreviewFileDialog::ShowPreviewOf);
    // Entering a folder drops the preview, as the picture shown belonged to the folder just left.
    connect(this, &QFileDialog::directoryEntered, this, [this] { preview->clear(); });
}

void ImagePreviewFileDialog::ShowPreviewOf(const QString& file) {
    const std::string p = S(file);
    // Tests the path before decoding, so moving over other files does not read them. A picture
    // that fails to decode gives a null pixmap below and so empties the label as well.
    if (!IsPreviewImagePath(p)) {
        preview->clear();
        return;
    }
    preview->setPixmap(PreviewPixmap(p, kPreviewSide));
}

bool ImagePreviewFileDialog::HasPreview() const { return !preview->pixmap().isNull(); }

// ---------------------------------------------------------------- the commands' dialogs

namespace {

// Lives as a child of the window it opens its dialogs over; the commands lose it with the window.
class ImportWindows final : public BoundWindows<editor::ImportDialogs> {
public:
    ImportWindows(editor::ImportCommands& imports, std::function<CFunDoc*()> document, ShowHelp help, QWidget* parent)
        : BoundWindows(parent, {&imports.dialogs}),
          m_imports(imports),
          m_document(std::move(document)),
          m_help(std::move(help)),
          m_parent(parent) {}

    // OK without a kind imports nothing.
    std::optional<int> ChooseImport(bool symbolState) override {
        ImportChoiceDialog dialog(symbolState, m_parent);
        // The constructor takes no help handler, so it is set here, before exec lets the user
        // click.
        dialog.onHelp = m_help;
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        // Cancel gives an empty optional, while OK with nothing checked gives -1; a caller has to
        // tell the two apart.
        return dialog.Chosen();
    }

    std::optional<editor::SwfImportOptions> SwfMode(const editor::SwfImportOptions& start) override {
        ImportSwfDialog dialog(start, m_help, m_parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Options();
    }

    // The file is browsed in the document's folder of video files.
    std::optional<editor::FlvImportChoice> FlvFile() override {
        ImportFlvDialog dialog(m_help, m_parent);
        // Points the dialog at the document's own string, so a browsed folder is stored there
        // directly. Without a document the pointer stays null, and the prompt gets no start
        // folder.
        if (CFunDoc* doc = Document()) dialog.videoFolder = &doc->m_strFlvFolder;
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Choice();
    }

    // Asks for the folder first, if wanted, then for the reduction. Cancel in either dialog
    // cancels the whole step, so a chosen folder is not returned alone. With askFolder false,
    // imageFolder keeps its initial value.
    std::optional<VectorImportOptions> VectorOptions(const std::string& path, bool askFolder) override {
        VectorImportOptions options;
        if (askFolder) {
            ImportFolderDialog folder(ImportFolderDialog::Kind::MetafileImages, ImportFolderOf(path), m_parent);
            if (folder.exec() != QDialog::Accepted) return std::nullopt;
            options.imageFolder = folder.Folder();
        }
        ReductionInPointsDialog reduction(m_parent);
        if (reduction.exec() != QDialog::Accepted) return std::nullopt;
        options.reduction = reduction.Reduction();
        return options;
    }

    std::optional<int> SvgScope() override {
        SvgExportDialog dialog(m_parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Scope();
    }

    // True means the choice has been written by accept; on Cancel or without a document it is left
    // unchanged.
    bool BackgroundImage(BackgroundImageChoice& choice) override {
        const CFunDoc* doc = Document();
        if (!doc) return false;
        BackgroundImageDialog dialog(choice, *doc, m_parent);
        return dialog.exec() == QDialog::Accepted;
    }

private:
    // Asks for the document at each call instead of keeping a pointer, so the dialogs use
    // whichever one is current. Null when there is no provider or no document.
    CFunDoc* Document() const { return m_document ? m_document() : nullptr; }

    editor::ImportCommands& m_imports;
    std::function<CFunDoc*()> m_document;
    ShowHelp m_help;
    QWidget* m_parent;
};

}  // namespace

void InstallImportDialogs(editor::ImportCommands& imports, const std::function<CFunDoc*()>& document,
                          const ShowHelp& help, QWidget* parent) {
    // The pointer is not kept here because the object belongs to the parent window, which deletes
    // it. It stores its own copies of both functions, but refers to imports.
    new ImportWindows(imports, document, help, parent);
}

// Just detaches the commands from their dialogs; the ImportWindows object itself stays with its
// parent window.
void UninstallImportDialogs(editor::ImportCommands& imports) { imports.dialogs = nullptr; }

}  // namespace glim::ui
