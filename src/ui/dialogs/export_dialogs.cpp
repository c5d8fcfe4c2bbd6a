/*
 * Builds the export dialogs in code and gives the editor's commands a way to run them. There are
 * two styles. A dialog given a model writes to it while the user works and is filled again from
 * it, so the model must outlive the dialog. A dialog given plain values only holds copies in its
 * controls, and the caller reads them back after the dialog was accepted. ExportDialogWindows and
 * the callbacks set in ConnectExportDialogs run each dialog modally on the stack and turn its
 * result into a bool or an optional.
 */
#include "ui/dialogs/export_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <optional>

#include "model/movie/movie_length.h"
#include "ui/dialogs/bound_windows.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

// Adds the OK and Cancel row at the end of `layout`, so it is called once the controls above it
// are in place. The OK button is returned for dialogs that publish it; the others ignore the
// result. Qt owns the row through `dialog`.
QPushButton* ExportDialogOkCancel(QDialog* dialog, QBoxLayout* layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    // accept is virtual, so a dialog that overrides it, as ExportSwfHtmlDialog does, gets OK
    // through its own version and may refuse to close.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return buttons->button(QDialogButtonBox::Ok);
}

// Entries keep the order of `entries`, and a position in the list is what the dialogs pass to and
// from the models. Sorting or filtering here would make every index mean another entry.
QComboBox* ExportDialogList(const std::vector<std::string>& entries, QWidget* parent) {
    auto* box = new QComboBox(parent);
    for (const std::string& e : entries) box->addItem(Q(e));
    return box;
}

QLineEdit* ExportDialogReadOnly(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    // A box that takes no typing does not look like one that does: the dialog's face, not the
    // white of a box to type in, and never the keyboard's focus with its frame.
    QPalette palette = edit->palette();
    // The colour is set for all three groups, since a palette keeps its own Base for each: with
    // only Active changed, the box would turn back when its window loses focus or is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    edit->setPalette(palette);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

// A button that Enter never presses: the dialogs without OK keep Enter from doing anything.
QPushButton* ExportDialogButton(const char* text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    return button;
}

// The dialog over whatever modal window is up (a dialog opened from another dialog).
QWidget* ExportDialogParent(QWidget* fallback) {
    // Asked at the moment a dialog opens, not when the callbacks are set up, because the modal
    // window differs from call to call. With none up, the dialog goes over `fallback`.
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : fallback;
}

// The movie's-folder controls over a model that chooses the folder: each choice, then `show`
// shows the model again.
template <class Model>
void ConnectSubfolderControls(QWidget* owner, QRadioButton* same, QRadioButton* sub, QLineEdit* edit, Model& model,
                              const std::function<void()>& show) {
    // The model is held by reference and `show` by copy, so the caller may pass a temporary
    // lambda. With `owner` as context the connection ends with the dialog. clicked comes from the
    // user alone, so setChecked in `show` does not call back into the model.
    QObject::connect(same, &QRadioButton::clicked, owner, [&model, show] {
        model.ChooseSameFolder();
        show();
    });
    QObject::connect(sub, &QRadioButton::clicked, owner, [&model, show] {
        model.ChooseSubfolder();
        show();
    });
    // textEdited fires for typing and not for setText, so showing the model writes nothing back.
    // There is no `show` here: the box already holds the text, and setting it again could move the
    // cursor in the middle of a word.
    QObject::connect(edit, &QLineEdit::textEdited, owner,
                     [&model](const QString& text) { model.SetSubfolder(S(text)); });
}

}  // namespace

// ---- Export Settings

ExportSettingsDialog::ExportSettingsDialog(editor::ExportSettingsModel& model, QWidget* parent)
    : QDialog(parent), m_Model(model) {
    setWindowTitle(editor::kExportSettingsCaption);
    auto* layout = new QVBoxLayout(this);
    tabs = new QTabWidget(this);
    // Both pages must exist before ShowModel runs, since it sets controls on each of them and
    // their pointers are null until then.
    tabs->addTab(MakeSwfPage(), editor::kSwfSettingsPageCaption);
    tabs->addTab(MakeHtmlPage(), editor::kHtmlSettingsPageCaption);
    layout->addWidget(tabs);
    // The pages write every change into the model as it is made; OK only closes.
    ok = ExportDialogOkCancel(this, layout);
    ShowModel();
}

// Makes the SWF page in three steps: the controls, their places in the layouts, then the
// connections. Texts set before the connections are made do not go back to the model.
QWidget* ExportSettingsDialog::MakeSwfPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);

    auto* quality = new QGroupBox("Quality", page);
    auto* qualityForm = new QGridLayout(quality);
    jpegQuality = ExportDialogList(editor::JpegQualityEntries(), quality);
    // Must come before setEditText, which does nothing on a list that cannot be edited.
    jpegQuality->setEditable(true);
    jpegQuality->setEditText(Q(m_Model.JpegQualityText()));
    wavCompression = ExportDialogList(editor::WavCompressionEntries(), quality);
    imageCompression = ExportDialogButton("Advanced...", quality);
    // Two buttons on this page read "Advanced...", so object names tell them apart for code that
    // looks them up.
    imageCompression->setObjectName("imageCompressionButton");
    qualityForm->addWidget(new QLabel("JPEG quality for images", quality), 0, 0);
    qualityForm->addWidget(jpegQuality, 0, 1);
    qualityForm->addWidget(imageCompression, 0, 2);
    qualityForm->addWidget(new QLabel("Wav sound compression", quality), 1, 0);
    qualityForm->addWidget(wavCompression, 1, 1);
    layout->addWidget(quality);

    auto* loading = new QGroupBox("Loading Considerations", page);
    auto* loadingForm = new QFormLayout(loading);
    placement = ExportDialogList(editor::PlacementEntries(), loading);
    loadingForm->addRow("Image/sound placement", placement);
    layout->addWidget(loading);

    auto* versions = new QGroupBox("Flash Version", page);
    auto* versionForm = new QGridLayout(versions);
    minimumVersion = ExportDialogReadOnly(versions);
    // Filled once here; ShowModel does not touch it.
    minimumVersion->setText(Q(m_Model.Values().minimumVersionText));
    reason = ExportDialogButton("Reason", versions);
    version = ExportDialogList(editor::VersionEntries(), versions);
    security = ExportDialogList(editor::PlaybackSecurityEntries(), versions);
    metaData = ExportDialogReadOnly(versions);
    editMetaData = ExportDialogButton("...", versions);
    versionForm->addWidget(new QLabel("Minimum version required", versions), 0, 0);
    versionForm->addWidget(minimumVersion, 0, 1);
    versionForm->addWidget(reason, 0, 2);
    versionForm->addWidget(new QLabel("Export SWF as version", versions), 1, 0);
    versionForm->addWidget(version, 1, 1);
    versionForm->addWidget(new QLabel("Local playback security (Flash 8 only)", versions), 2, 0);
    versionForm->addWidget(security, 2, 1);
    versionForm->addWidget(new QLabel("Meta data (Flash 8 only)", versions), 3, 0);
    versionForm->addWidget(metaData, 3, 1);
    versionForm->addWidget(editMetaData, 3, 2);
    layout->addWidget(versions);

    flash6Group = new QGroupBox("Flash 6/7/8 Export Options (see Context Help)", page);
    auto* options = new QVBoxLayout(flash6Group);
    compress = new QCheckBox("Compress", flash6Group);
    textVariable = new QCheckBox(
        "For backward compatibility, make the variable name of a dynamic text object its object name", flash6Group);
    flash6Components = new QCheckBox("Include Flash 6 action script interface components", flash6Group);
    flash8Components = new QCheckBox("Include Flash 8 action script interface components", flash6Group);
    moreOptions = ExportDialogButton("Advanced...", flash6Group);
    moreOptions->setObjectName("moreOptionsButton");
    // The casts give the braced list one element type, which the loop needs to deduce it from
    // different widget classes. The order here is the order on the page.
    for (QWidget* w :
         {static_cast<QWidget*>(compress), static_cast<QWidget*>(textVariable), static_cast<QWidget*>(flash6Components),
          static_cast<QWidget*>(flash8Components), static_cast<QWidget*>(moreOptions)})
        options->addWidget(w);
    layout->addWidget(flash6Group);
    swfHelp = ExportDialogButton("help", page);
    swfHelp->setToolTip("Help");
    SetStripPicture(swfHelp, StripPicture::Help);
    layout->addWidget(swfHelp, 0, Qt::AlignRight);

    // Wraps a handler so that the controls are shown again after it ran. The order matters:
    // ShowModel first would show the state from before the change. The lambda it returns takes no
    // argument, so Qt drops the checked flag of clicked.
    auto after = [this](auto handler) {
        return [this, handler] {
            handler();
            ShowModel();
        };
    };
    // Runs for each change of the text, whether typed or put there by a pick from the list.
    // ShowModel leaves this box alone, so half-typed text is not replaced under the user's hands.
    connect(jpegQuality, &QComboBox::editTextChanged, this,
            [this](const QString& text) { m_Model.TypeJpegQuality(S(text)); });
    // A pick that changes the entry first changes the text, so TypeJpegQuality runs, and then
    // ChooseJpegQuality runs with the index and has the last word.
    connect(jpegQuality, qOverload<int>(&QComboBox::activated), this,
            [this](int entry) { m_Model.ChooseJpegQuality(entry); });
    // activated reports only the user's picks, not setCurrentIndex, so ShowModel can set these
    // lists without the handlers running.
    connect(wavCompression, qOverload<int>(&QComboBox::activated), this,
            [this](int entry) { m_Model.SelectWavCompression(entry); });
    connect(placement, qOverload<int>(&QComboBox::activated), this,
            [this](int entry) { m_Model.SelectPlacement(entry); });
    connect(security, qOverload<int>(&QComboBox::activated), this,
            [this](int entry) { m_Model.SelectPlaybackSecurity(entry); });
    // The version decides more than its own list: Flash6OptionsEnabled is asked again in
    // ShowModel, so the options group follows the pick at once.
    connect(version, qOverload<int>(&QComboBox::activated), this, [this](int entry) {
        m_Model.SelectVersion(entry);
        ShowModel();
    });
    // The click has already flipped the box on screen. The model flips its own value, and
    // ShowModel then sets the box from the model, so the two agree even if the model decided
    // otherwise.
    connect(compress, &QCheckBox::clicked, this, after([this] { m_Model.ToggleCompress(); }));
    connect(textVariable, &QCheckBox::clicked, this, after([this] { m_Model.ToggleTextVariable(); }));
    connect(flash6Components, &QCheckBox::clicked, this, after([this] { m_Model.ToggleFlash6Components(); }));
    connect(flash8Components, &QCheckBox::clicked, this, after([this] { m_Model.ToggleFlash8Components(); }));
    connect(reason, &QPushButton::clicked, this, [this] { m_Model.ShowReason(); });
    connect(moreOptions, &QPushButton::clicked, this, after([this] { m_Model.MoreOptions(); }));
    connect(imageCompression, &QPushButton::clicked, this, after([this] { m_Model.ImageCompression(); }));
    connect(editMetaData, &QPushButton::clicked, this, after([this] { m_Model.EditMetaData(); }));
    connect(swfHelp, &QPushButton::clicked, this, [this] { m_Model.SwfHelp(); });
    return page;
}

// Makes the HTML page. Its handlers write straight to the model, and only the two folder buttons
// show the model again, as they also enable or disable the subdirectory box.
QWidget* ExportSettingsDialog::MakeHtmlPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* options = new QGroupBox("Options", page);
    auto* optionsLayout = new QVBoxLayout(options);
    loop = new QCheckBox("Movie loops", options);
    transparent = new QCheckBox("Transparent background", options);
    optionsLayout->addWidget(loop);
    optionsLayout->addWidget(transparent);
    layout->addWidget(options);

    auto* folder = new QGroupBox("SWF Subdirectory", page);
    auto* folderLayout = new QGridLayout(folder);
    sameFolder = new QRadioButton("Swf and web page in same directory", folder);
    subfolder = new QRadioButton("Swf in subdirectory", folder);
    subfolderText = new QLineEdit(Q(m_Model.SubfolderText()), folder);
    folderLayout->addWidget(sameFolder, 0, 0, 1, 2);
    folderLayout->addWidget(subfolder, 1, 0);
    folderLayout->addWidget(subfolderText, 1, 1);
    folderLayout->addWidget(new QLabel("Example: graphics", folder), 2, 1);
    layout->addWidget(folder);

    flashVarsGroup = new QGroupBox("Pass Variables to SWF Using FlashVars", page);
    auto* varsLayout = new QGridLayout(flashVarsGroup);
    // Filled once here and not in ShowModel; from then on typing passes each new text to the
    // model.
    flashVars = new QLineEdit(Q(m_Model.Values().flashVars), flashVarsGroup);
    varsLayout->addWidget(new QLabel("Parameter string", flashVarsGroup), 0, 0);
    varsLayout->addWidget(flashVars, 0, 1);
    varsLayout->addWidget(new QLabel("Example: conf=conf.xml", flashVarsGroup), 1, 1);
    layout->addWidget(flashVarsGroup);
    htmlHelp = ExportDialogButton("help", page);
    htmlHelp->setToolTip("Help");
    SetStripPicture(htmlHelp, StripPicture::Help);
    layout->addWidget(htmlHelp, 0, Qt::AlignRight);

    // The model toggles instead of taking the box's state, so box and model must start equal.
    // ShowModel at the end of the constructor sees to that before the first click.
    connect(loop, &QCheckBox::clicked, this, [this] { m_Model.ToggleLoop(); });
    connect(transparent, &QCheckBox::clicked, this, [this] { m_Model.ToggleTransparent(); });
    connect(flashVars, &QLineEdit::textEdited, this, [this](const QString& text) { m_Model.SetFlashVars(S(text)); });
    ConnectSubfolderControls(this, sameFolder, subfolder, subfolderText, m_Model, [this] { ShowModel(); });
    connect(htmlHelp, &QPushButton::clicked, this, [this] { m_Model.HtmlHelp(); });
    return page;
}

// Sets the controls from the model, except jpegQuality, minimumVersion and flashVars, which get
// their text when their page is made. It may run from inside a control's own handler, so it must
// not set off the handlers that write to the model.
void ExportSettingsDialog::ShowModel() {
    const ExportSettingsValues& v = m_Model.Values();
    // Holds back the list's signals until the function returns.
    const QSignalBlocker blockVersion(version);
    wavCompression->setCurrentIndex(v.wavCompressionIndex);
    // The flag maps to the list position: false shows entry 0, true entry 1. PlacementEntries has
    // to keep that order.
    placement->setCurrentIndex(v.loadAtFirstUse ? 1 : 0);
    version->setCurrentIndex(v.versionIndex);
    security->setCurrentIndex(v.localPlaybackSecurity);
    metaData->setText(Q(m_Model.MetaText()));
    compress->setChecked(v.compress);
    textVariable->setChecked(v.variableIsObjectName);
    flash6Components->setChecked(v.flash6Components);
    flash8Components->setChecked(v.flash8Components);
    // Basic and Wizards hide the advanced boxes; below version 6 the group is disabled.
    const bool advanced = m_Model.ShowsAdvancedOptions();
    for (QWidget* w : {static_cast<QWidget*>(textVariable), static_cast<QWidget*>(flash6Components),
                       static_cast<QWidget*>(flash8Components), static_cast<QWidget*>(moreOptions),
                       static_cast<QWidget*>(imageCompression)})
        w->setVisible(advanced);
    // Disabling the group disables everything in it, compress included, whatever its visibility.
    // imageCompression sits in the Quality group and is not affected.
    flash6Group->setEnabled(m_Model.Flash6OptionsEnabled());

    loop->setChecked(v.loop);
    transparent->setChecked(v.transparent);
    // Qt does not let the checked button of an exclusive pair be unchecked directly. Going from
    // choice 0 to 1, the first call is ignored, and checking subfolder in the second then clears
    // sameFolder.
    sameFolder->setChecked(m_Model.SubfolderChoice() == 0);
    subfolder->setChecked(m_Model.SubfolderChoice() == 1);
    // Set only when it differs, since setText moves the cursor to the end even if the text is the
    // same.
    if (subfolderText->text() != Q(m_Model.SubfolderText())) subfolderText->setText(Q(m_Model.SubfolderText()));
    subfolderText->setEnabled(m_Model.SubfolderChoice() == 1);
    flashVarsGroup->setVisible(m_Model.ShowsFlashVars());
    flashVarsGroup->setEnabled(m_Model.ShowsFlashVars());
}

// ---- Flash Version

FlashVersionDialog::FlashVersionDialog(editor::FlashVersionModel& model, QWidget* parent) : QDialog(parent) {
    // A pick goes to the model at once, so Cancel does not take it back: the caller has to go by
    // the dialog's result, not by whether the model changed.
    setWindowTitle(editor::kFlashVersionCaption);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    version = ExportDialogList(editor::VersionEntries(), this);
    // Set before the handler is connected, so opening the dialog selects nothing in the model.
    version->setCurrentIndex(model.Entry());
    recommended = ExportDialogReadOnly(this);
    recommended->setText(Q(model.MinimumText()));
    form->addRow("Export SWF as Flash version", version);
    form->addRow("Recommended Flash version", recommended);
    layout->addLayout(form);
    layout->addWidget(
        new QLabel("Warning: using a lower than recommended version may result in a Flash movie\n"
                   "which does not play correctly.",
                   this));
    ok = ExportDialogOkCancel(this, layout);
    connect(version, qOverload<int>(&QComboBox::activated), this, [&model](int entry) { model.SelectEntry(entry); });
}

// ---- SWF File Statistics

SwfStatisticsDialog::SwfStatisticsDialog(editor::SwfStatisticsModel& model, QWidget* parent)
    : QDialog(parent), m_Model(model) {
    setWindowTitle(editor::kSwfStatisticsCaption);
    auto* grid = new QGridLayout(this);
    // Shared by both helpers below, which capture it by reference and move it on by one. The rows
    // therefore stand in the order of the calls: five sizes in rows 0 to 4, then Preloader in 5
    // and Version in 6.
    int row = 0;
    auto share = [&](const char* label, const std::string& text) {
        QLineEdit* edit = ExportDialogReadOnly(this);
        edit->setText(Q(text));
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel("KB", this), row, 2);
        ++row;
        return edit;
    };
    sound = share("Sound", model.Sound());
    jpeg = share("Jpeg", model.Jpeg());
    scripts = share("Scripts", model.Scripts());
    vectors = share("Vectors", model.Vectors());
    total = share("Total", model.Total());
    // `change` is a reference to the member pointer, so the call itself fills changePreloader or
    // changeVersion. That must happen before the connects below use them.
    auto changeable = [&](const char* label, const std::string& text, QPushButton*& change) {
        QLineEdit* edit = ExportDialogReadOnly(this);
        edit->setText(Q(text));
        change = ExportDialogButton("Change...", this);
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(change, row, 2);
        ++row;
        return edit;
    };
    preloader = changeable("Preloader", model.Preloader(), changePreloader);
    version = changeable("Version", model.Version(), changeVersion);
    // The model does the change; only the text of this row is read again afterwards. If nothing
    // was changed, the same text is set once more.
    connect(changePreloader, &QPushButton::clicked, this, [this] {
        m_Model.ChangePreloader();
        preloader->setText(Q(m_Model.Preloader()));
    });
    connect(changeVersion, &QPushButton::clicked, this, [this] {
        m_Model.ChangeVersion();
        version->setText(Q(m_Model.Version()));
    });
}

// ---- the small dialogs

MoreSwfOptionsDialog::MoreSwfOptionsDialog(bool transitionsImage, QWidget* parent) : QDialog(parent) {
    setWindowTitle(editor::kMoreSwfOptionsCaption);
    auto* layout = new QVBoxLayout(this);
    transitions = new QCheckBox("Export Bin/transitions.gif, required by most Slide Show component transitions", this);
    // The starting state only. The box is read by the `more` callback after OK, so Cancel leaves
    // the caller's flag as it was.
    transitions->setChecked(transitionsImage);
    layout->addWidget(transitions);
    ExportDialogOkCancel(this, layout);
}

ImageCompressionDialog::ImageCompressionDialog(const editor::ImageCompressionValues& values, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(editor::kImageCompressionCaption);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    skinQuality = ExportDialogList(editor::SkinQualityEntries(), this);
    // Both values are list positions, not settings as such; the lists come from the same editor
    // functions that define their order.
    skinQuality->setCurrentIndex(values.qualityEntry);
    alphaCompression = ExportDialogList(editor::AlphaCompressionEntries(), this);
    alphaCompression->setCurrentIndex(values.compressionEntry);
    form->addRow("Jpeg quality for media player skins", skinQuality);
    form->addRow("Compression for 24bit with alpha channel", alphaCompression);
    layout->addLayout(form);
    ExportDialogOkCancel(this, layout);
}

// Built from the controls at the time of the call, in the field order quality, then compression.
// An entry is -1 if its list has no selection.
editor::ImageCompressionValues ImageCompressionDialog::Values() const {
    return {skinQuality->currentIndex(), alphaCompression->currentIndex()};
}

MetaDataDialog::MetaDataDialog(const editor::MetaDataValues& values, QWidget* parent) : QDialog(parent) {
    setWindowTitle(editor::kMetaDataCaption);
    auto* layout = new QVBoxLayout(this);
    // Plain text boxes, so title and description may both hold several lines; the breaks come back
    // as newline characters.
    title = new QPlainTextEdit(Q(values.title), this);
    description = new QPlainTextEdit(Q(values.description), this);
    layout->addWidget(new QLabel("Title", this));
    layout->addWidget(title);
    layout->addWidget(new QLabel("Description", this));
    layout->addWidget(description);
    ExportDialogOkCancel(this, layout);
}

// The order of the braces must match the fields, title first: both are strings, and the compiler
// would not notice a swap.
editor::MetaDataValues MetaDataDialog::Values() const {
    return {S(title->toPlainText()), S(description->toPlainText())};
}

OnionSkinningDialog::OnionSkinningDialog(const editor::OnionSkinValues& values, QWidget* parent) : QDialog(parent) {
    setWindowTitle(editor::kOnionSkinningCaption);
    auto* layout = new QVBoxLayout(this);
    onionSkin = new QCheckBox("Onion Skinning", this);
    onionSkin->setChecked(values.on);
    auto count = [this](int value) {
        // Never below 0; a typed count may pass what the arrows reach.
        auto* spin = new QSpinBox(this);
        // The range goes before the value, because a spin box starts with 0 to 99 and cuts what
        // does not fit: a count of 150 set first would end as 99. A negative count becomes 0.
        spin->setRange(0, 999999);
        spin->setValue(value);
        return spin;
    };
    before = count(values.before);
    after = count(values.after);
    auto* form = new QFormLayout;
    form->addRow("Number of frames before current frame", before);
    form->addRow("Number of frames after current frame", after);
    layout->addWidget(onionSkin);
    layout->addLayout(form);
    ExportDialogOkCancel(this, layout);
    // Turning onion skinning off greys the two counts but keeps their numbers, so they are there
    // again when it is turned back on.
    auto follow = [this] {
        before->setEnabled(onionSkin->isChecked());
        after->setEnabled(onionSkin->isChecked());
    };
    connect(onionSkin, &QCheckBox::toggled, this, follow);
    // Called once by hand, since setChecked above ran before the connection and toggled does not
    // fire without a change.
    follow();
}

// The counts are returned even when the box is off, so the caller can keep them; it has to look at
// the first field before using them.
editor::OnionSkinValues OnionSkinningDialog::Values() const {
    return {onionSkin->isChecked(), before->value(), after->value()};
}

NumberOfFramesDialog::NumberOfFramesDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(editor::kNumberOfFramesCaption);
    auto* layout = new QVBoxLayout(this);
    frames = new QSpinBox(this);
    // Range first, then the start value, which is held within these limits. A typed number is held
    // to them as well, so the caller needs no check of its own.
    frames->setRange(kMinFramesToAdd, kMaxFramesToAdd);
    frames->setValue(1);
    auto* form = new QFormLayout;
    form->addRow("Number of frames", frames);
    layout->addLayout(form);
    ExportDialogOkCancel(this, layout);
}

// ---- Export as SWF and HTML

ExportSwfHtmlDialog::ExportSwfHtmlDialog(editor::SwfHtmlExportModel& model, QWidget* parent)
    : QDialog(parent), m_Model(model) {
    setWindowTitle(editor::kExportSwfHtmlCaption);
    auto* layout = new QVBoxLayout(this);
    // Makes a "..." button with the browse picture. `owner` is the group box the button stands in,
    // which also deletes it.
    auto browse = [](QWidget* owner) {
        QPushButton* button = ExportDialogButton("...", owner);
        SetStripPicture(button, StripPicture::Browse);
        return button;
    };

    auto* movieGroup = new QGroupBox("1. Save Flash movie", this);
    auto* movieLayout = new QHBoxLayout(movieGroup);
    movie = ExportDialogReadOnly(movieGroup);
    browseMovie = browse(movieGroup);
    movieLayout->addWidget(new QLabel("Swf file", movieGroup));
    movieLayout->addWidget(movie, 1);
    movieLayout->addWidget(browseMovie);
    layout->addWidget(movieGroup);

    auto* pageGroup = new QGroupBox("2. Save web page", this);
    auto* pageLayout = new QGridLayout(pageGroup);
    sameFolder = new QRadioButton("Swf file and web page in same directory", pageGroup);
    subfolder = new QRadioButton("Swf in subdirectory", pageGroup);
    subfolderText = new QLineEdit(pageGroup);
    page = ExportDialogReadOnly(pageGroup);
    browsePage = browse(pageGroup);
    pageLayout->addWidget(sameFolder, 0, 0, 1, 3);
    pageLayout->addWidget(subfolder, 1, 0);
    pageLayout->addWidget(subfolderText, 1, 1, 1, 2);
    pageLayout->addWidget(new QLabel("Web page", pageGroup), 2, 0);
    pageLayout->addWidget(page, 2, 1);
    pageLayout->addWidget(browsePage, 2, 2);
    layout->addWidget(pageGroup);

    auto* ftpGroup = new QGroupBox("3. Ftp files to server", this);
    auto* ftpLayout = new QVBoxLayout(ftpGroup);
    auto* ftp = new QLabel(
        "Copy AC_RunActiveContent.js from IE ActiveX Fix folder to same directory as html file. See Context Help "
        "(upper, right).\n\nFtp .swf (as binary file), .htm/.html, and .js files to your server.",
        ftpGroup);
    ftp->setWordWrap(true);
    ftpLayout->addWidget(ftp);
    layout->addWidget(ftpGroup);

    help = ExportDialogButton("help", this);
    help->setToolTip("Help");
    SetStripPicture(help, StripPicture::Help);
    // Inserted at position 0, so the help button stands above the three numbered groups although
    // it is made after them.
    layout->insertWidget(0, help, 0, Qt::AlignRight);
    ok = ExportDialogOkCancel(this, layout);

    // Both path boxes are read-only and change only through ShowModel, so it has to follow each
    // browse. It sets both, as choosing one file may alter what the model gives for the other.
    connect(browseMovie, &QPushButton::clicked, this, [this] {
        m_Model.BrowseMovie();
        ShowModel();
    });
    connect(browsePage, &QPushButton::clicked, this, [this] {
        m_Model.BrowsePage();
        ShowModel();
    });
    ConnectSubfolderControls(this, sameFolder, subfolder, subfolderText, m_Model, [this] { ShowModel(); });
    connect(help, &QPushButton::clicked, this, [this] { m_Model.Help(); });
    ShowModel();
}

// The model decides: on false the dialog stays open with everything as entered. Without the call
// to the base class it would not close at all.
void ExportSwfHtmlDialog::accept() {
    if (m_Model.Accept()) QDialog::accept();
}

// Runs after a browse or a folder choice, not while typing, so the subdirectory text can be set
// without a comparison first. setText does not fire textEdited, so nothing goes back to the model.
void ExportSwfHtmlDialog::ShowModel() {
    movie->setText(Q(m_Model.MoviePath()));
    page->setText(Q(m_Model.PagePath()));
    // Anything but 1 counts as the same folder, so one of the two buttons is always checked.
    const bool inSubfolder = m_Model.SubfolderChoice() == 1;
    sameFolder->setChecked(!inSubfolder);
    subfolder->setChecked(inSubfolder);
    subfolderText->setText(Q(m_Model.SubfolderText()));
    subfolderText->setEnabled(inSubfolder);
}

namespace {

// Lives as a child of the window it opens its dialogs over; the commands lose it with the window.
class ExportDialogWindows final : public BoundWindows<editor::ExportWindows> {
public:
    ExportDialogWindows(editor::ExportDialogCommands& commands, QWidget* parent)
        : BoundWindows(parent, {&commands.dialogs}), m_parent(parent) {}

    // The result is dropped, as this dialog has no OK: what was changed in it is already in the
    // model.
    void SwfStatistics(editor::SwfStatisticsModel& model) override {
        SwfStatisticsDialog dialog(model, m_parent);
        dialog.exec();
    }

    // Goes over the active modal window, unlike the dialogs below that use m_parent, so that it is
    // not opened behind another dialog.
    bool FlashVersion(editor::FlashVersionModel& model) override {
        FlashVersionDialog dialog(model, ExportDialogParent(m_parent));
        return dialog.exec() == QDialog::Accepted;
    }

    // The model holds the edits whichever button closed the dialog. The returned bool is all that
    // tells OK from Cancel.
    bool ExportSettings(editor::ExportSettingsModel& model) override {
        ExportSettingsDialog dialog(model, m_parent);
        return dialog.exec() == QDialog::Accepted;
    }

    // `values` is both input and output, and is written only on OK; after false it still holds
    // what the caller passed.
    bool OnionSkinning(editor::OnionSkinValues& values) override {
        OnionSkinningDialog dialog(values, m_parent);
        if (dialog.exec() != QDialog::Accepted) return false;
        values = dialog.Values();
        return true;
    }

    // An empty optional means Cancel, which keeps it apart from any number. The spin box can still
    // be read after exec, as closing hides the dialog and the object lives to the end of the
    // function.
    std::optional<int> NumberOfFrames() override {
        NumberOfFramesDialog dialog(m_parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.frames->value();
    }

private:
    QWidget* m_parent;
};

}  // namespace

void ConnectExportDialogs(editor::ExportDialogCommands& commands, QWidget* parent) {
    // No pointer is kept: `parent` owns the object and deletes it, so `parent` must not be null.
    new ExportDialogWindows(commands, parent);
    // Like the two callbacks below, it changes the caller's value and returns true only on OK. The
    // parent window is looked up on each call, so the dialog opens over Export Settings when that
    // is up.
    commands.exportSettingsDialogs.more = [parent](bool& transitions) {
        MoreSwfOptionsDialog dialog(transitions, ExportDialogParent(parent));
        if (dialog.exec() != QDialog::Accepted) return false;
        transitions = dialog.transitions->isChecked();
        return true;
    };
    // The struct is replaced as a whole, so the caller never sees one list's new entry with the
    // other's old one.
    commands.exportSettingsDialogs.imageCompression = [parent](editor::ImageCompressionValues& values) {
        ImageCompressionDialog dialog(values, ExportDialogParent(parent));
        if (dialog.exec() != QDialog::Accepted) return false;
        values = dialog.Values();
        return true;
    };
    commands.exportSettingsDialogs.metaData = [parent](editor::MetaDataValues& values) {
        MetaDataDialog dialog(values, ExportDialogParent(parent));
        if (dialog.exec() != QDialog::Accepted) return false;
        values = dialog.Values();
        return true;
    };
}

}  // namespace glim::ui
