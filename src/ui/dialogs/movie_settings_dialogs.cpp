/*
 * Builds the small dialogs for the movie's size, speed, play folder, default tweens, banner
 * settings and tween length. The plain number dialogs share one path: the edit's text becomes an
 * int, `accept` tests it, and a bad field takes the focus while the dialog stays open. The
 * validators only limit typing; the tests in `accept` decide. The tween dialog works differently:
 * it passes every edit to its model at once and then shows the text the model holds.
 */
#include "ui/dialogs/movie_settings_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/dialogs/colour_swatch.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

// OK and Cancel at the foot of a dialog; the OK button.
QPushButton* AddMovieSettingsOkCancel(QDialog* dialog, QVBoxLayout* layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // A push button in a dialog is auto-default, which makes it the one Enter presses while it has
    // the focus. Switching that off stops a focused Cancel from taking Enter.
    for (QAbstractButton* b : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(b)) push->setAutoDefault(false);
    return buttons->button(QDialogButtonBox::Ok);
}

// The whole number an edit holds, or -1 when it holds none.
int WholeNumberOf(const QLineEdit* edit) {
    // Empty text and numbers too large for an int both give -1. The validators start at 0, so no
    // typed number can be mistaken for it: "12" gives 12, "" gives -1.
    bool ok = false;
    const int n = edit->text().trimmed().toInt(&ok);
    return ok ? n : -1;
}

// Keeps the dialog open on the first bad field, with that field to mend.
bool RefuseField(QLineEdit* edit, bool good) {
    // True means refused, so callers can join fields with `||`: the first bad field ends the
    // chain, and later ones cannot take the focus from it.
    if (good) return false;
    edit->setFocus();
    edit->selectAll();
    return true;
}

}  // namespace

// `QDialog` would press the default button on Enter, so both Enter keys are accepted here and go
// no further. Other keys keep their usual effect; Escape still rejects.
void NoEnterDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

MovieSizeDialog::MovieSizeDialog(const editor::MovieSizeChoice& current, QWidget* parent) : NoEnterDialog(parent) {
    setWindowTitle("Movie Size");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    width = new QLineEdit(QString::number(current.width), this);
    height = new QLineEdit(QString::number(current.height), this);
    // 0 passes this validator and an empty field counts as unfinished input, so neither is stopped
    // while typing. `accept` refuses both: 0 fails the `>= 1` test, and so does the -1 of an empty
    // field.
    for (QLineEdit* e : {width, height}) e->setValidator(new QIntValidator(0, 99999, e));
    form->addRow("Movie width", width);
    form->addRow("Movie height", height);
    layout->addLayout(form);
    addToRightAndBottom = new QCheckBox("Add change in size to right and bottom", this);
    layout->addWidget(addToRightAndBottom);
    ok = AddMovieSettingsOkCancel(this, layout);
}

// Reads the fields as they stand, so a side can be -1 while its field is empty. Once the dialog
// has been accepted both sides are from 1 to `kMaxMovieSide`.
editor::MovieSizeChoice MovieSizeDialog::Choice() const {
    return {WholeNumberOf(width), WholeNumberOf(height), addToRightAndBottom->isChecked()};
}

void MovieSizeDialog::accept() {
    const editor::MovieSizeChoice c = Choice();
    if (RefuseField(width, c.width >= 1 && c.width <= editor::kMaxMovieSide) ||
        RefuseField(height, c.height >= 1 && c.height <= editor::kMaxMovieSide))
        return;
    QDialog::accept();
}

MovieSpeedDialog::MovieSpeedDialog(int current, QWidget* parent) : NoEnterDialog(parent) {
    setWindowTitle("Movie Speed");
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Movie speed", this));
    rate = new QLineEdit(QString::number(current), this);
    rate->setValidator(new QIntValidator(0, 999, rate));
    row->addWidget(rate);
    row->addWidget(new QLabel("fps", this));
    layout->addLayout(row);
    ok = AddMovieSettingsOkCancel(this, layout);
}

int MovieSpeedDialog::Rate() const { return WholeNumberOf(rate); }

void MovieSpeedDialog::accept() {
    // An empty field reaches the editor's test as -1.
    if (RefuseField(rate, editor::MovieSpeedAcceptable(Rate()))) return;
    QDialog::accept();
}

PlayDirectoryDialog::PlayDirectoryDialog(const std::string& start, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Select Directory for Playing the Animation");
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    // Only the folder chooser changes the folder.
    folder = new QLineEdit(QString::fromStdString(start), this);
    folder->setReadOnly(true);
    browse = new QPushButton("...", this);
    SetStripPicture(browse, StripPicture::Browse);
    browse->setToolTip("Select Path");
    browse->setAutoDefault(false);
    row->addWidget(folder, 1);
    row->addWidget(browse);
    layout->addLayout(row);
    AddMovieSettingsOkCancel(this, layout);
    // The chooser starts from the folder now shown, so a second press begins at the first choice.
    // Cancel, or having no chooser set, leaves the folder as it was.
    connect(browse, &QPushButton::clicked, this, [this] {
        if (!onChooseFolder) return;
        if (const std::optional<std::string> chosen = onChooseFolder(Folder()))
            folder->setText(QString::fromStdString(*chosen));
    });
}

std::string PlayDirectoryDialog::Folder() const { return folder->text().toStdString(); }

DefaultTweensDialog::DefaultTweensDialog(int count, QWidget* parent) : QDialog(parent) {
    setWindowTitle(editor::kDefaultTweensCaption);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    tweens = new QLineEdit(QString::number(count), this);
    tweens->setValidator(new QIntValidator(0, 99999, tweens));
    form->addRow(editor::kDefaultTweensLabel, tweens);
    layout->addLayout(form);
    ok = AddMovieSettingsOkCancel(this, layout);
}

int DefaultTweensDialog::Tweens() const { return WholeNumberOf(tweens); }

void DefaultTweensDialog::accept() {
    if (RefuseField(tweens, editor::DefaultTweensAcceptable(Tweens()))) return;
    QDialog::accept();
}

MovieSettingsDialog::MovieSettingsDialog(int w, int h, ColorRef background, QWidget* parent)
    : QDialog(parent), m_Values(editor::OpenMovieSettings(w, h, background)) {
    setWindowTitle(editor::kMovieSettingsCaption);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QFormLayout;
    standard = new QRadioButton("Standard", this);
    userDefined = new QRadioButton("User defined", this);
    // The ids are the values of `sizeMode`, 0 for a standard banner and 1 for a size of the
    // user's, so `idClicked` can be connected straight to `SetMode`.
    auto* group = new QButtonGroup(this);
    group->addButton(standard, 0);
    group->addButton(userDefined, 1);
    banner = new QComboBox(this);
    // The lines follow the order of `kBannerSizes`; the line number is what `m_Values.banner` and
    // `SelectBanner` work with.
    for (const editor::BannerSize& b : editor::kBannerSizes) banner->addItem(b.text);
    banner->setCurrentIndex(m_Values.banner);
    grid->addRow(standard, banner);
    width = new QLineEdit(QString::number(m_Values.width), this);
    height = new QLineEdit(QString::number(m_Values.height), this);
    for (QLineEdit* e : {width, height}) e->setValidator(new QIntValidator(0, 99999, e));
    grid->addRow(userDefined);
    grid->addRow("Width", width);
    grid->addRow("Height", height);
    canvas = new ColourSwatch({background, 0}, this);
    canvas->m_Chooser = ChooseOpaqueSwatchColour;
    grid->addRow("Background", canvas);
    layout->addLayout(grid);
    ok = AddMovieSettingsOkCancel(this, layout);
    (m_Values.sizeMode == 0 ? standard : userDefined)->setChecked(true);
    // `idClicked` comes from the user's clicks and not from `setChecked`, so the opening mode has
    // to be applied by hand to enable the right fields.
    SetMode(m_Values.sizeMode);
    connect(group, &QButtonGroup::idClicked, this, &MovieSettingsDialog::SetMode);
    // The banner's size is copied into the edits, though they are disabled in this mode, because
    // `accept` reads the size from them in both modes.
    connect(banner, &QComboBox::activated, this, [this](int line) {
        editor::SelectBanner(m_Values, line);
        width->setText(QString::number(m_Values.width));
        height->setText(QString::number(m_Values.height));
    });
}

void MovieSettingsDialog::SetMode(int mode) {
    m_Values.sizeMode = mode;
    banner->setEnabled(mode == 0);
    width->setEnabled(mode == 1);
    height->setEnabled(mode == 1);
}

// The edits' size and the colour are stored only when both sides pass. The mode and the banner
// went into `m_Values` as they were chosen, so after Cancel `Values` may differ from what the
// dialog opened with.
void MovieSettingsDialog::accept() {
    const int w = WholeNumberOf(width), h = WholeNumberOf(height);
    if (RefuseField(width, w >= editor::kMinBannerSide && w <= editor::kMaxBannerSide) ||
        RefuseField(height, h >= editor::kMinBannerSide && h <= editor::kMaxBannerSide))
        return;
    m_Values.width = w;
    m_Values.height = h;
    m_Values.background = canvas->Value().colour;
    QDialog::accept();
}

TweenSettingsDialog::TweenSettingsDialog(editor::TweenSettingsModel& model, QWidget* parent)
    : QDialog(parent), m_Model(model) {
    setWindowTitle(QString::fromUtf8(model.Caption()));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    value = new QComboBox(this);
    value->setEditable(true);
    // The list is the presets only: nothing typed joins it.
    value->setInsertPolicy(QComboBox::NoInsert);
    value->setMinimumContentsLength(8);
    units = new QComboBox(this);
    for (const char* name : editor::kTweenUnitNames) units->addItem(QString::fromUtf8(name));
    units->setCurrentIndex(model.Unit());
    row->addWidget(value, 1);
    row->addWidget(units);
    // `help` and `defaults` stay null when the model offers no defaults, so code using them has to
    // test for that.
    if (model.OffersDefaults()) {
        help = new QToolButton(this);
        help->setText(QStringLiteral("help"));
        help->setToolTip(QStringLiteral("Help"));
        SetStripPicture(help, StripPicture::Help);
        row->addWidget(help);
        connect(help, &QToolButton::clicked, this, [this] { m_Model.Help(); });
    }
    layout->addLayout(row);
    if (model.OffersDefaults()) {
        defaults = new QPushButton(QString::fromUtf8(editor::kTweenDefaultsButton), this);
        defaults->setAutoDefault(false);
        layout->addWidget(defaults, 0, Qt::AlignLeft);
        connect(defaults, &QPushButton::clicked, this, [this] { m_Model.DefaultSettings(); });
    }
    ok = AddMovieSettingsOkCancel(this, layout);
    // Auto-default is off for both buttons, so OK is named as the default outright.
    ok->setDefault(true);
    FillValues();

    // The unit goes to the model first, because `FillValues` reads both the presets and the text
    // back from it.
    connect(units, &QComboBox::activated, this, [this](int unit) {
        m_Model.SelectUnit(unit);
        FillValues();
    });
    // The combo has already put the picked line in its edit; `ShowText` replaces it with the text
    // the model made of the pick.
    connect(value, &QComboBox::activated, this, [this](int line) {
        m_Model.PickValue(line);
        ShowText();
    });
    // Typing only: the texts the dialog sets itself are not checked again.
    connect(value->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        // The model may refuse or change what was typed. The edit is rewritten only when the two
        // texts differ, since setting the text moves the cursor to the end and would disturb
        // typing in the middle.
        m_Model.EditText(text.toStdString());
        if (QString::fromStdString(m_Model.Text()) != text) ShowText();
    });
}

void TweenSettingsDialog::FillValues() {
    // The first item added to an empty combo becomes current and fills the edit, so `ShowText` has
    // to come last. Its own blocker nests: on leaving, it restores the blocked state it found.
    const QSignalBlocker block(value);
    value->clear();
    for (const std::string& v : m_Model.Values()) value->addItem(QString::fromStdString(v));
    ShowText();
}

void TweenSettingsDialog::ShowText() {
    const QSignalBlocker block(value);
    value->setEditText(QString::fromStdString(m_Model.Text()));
}

}  // namespace glim::ui
