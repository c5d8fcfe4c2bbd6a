/*
 * Asks how, how often and in what format to capture a movie, and turns the answers into plain
 * choice structures. Each dialog reads its widgets only when Method or Choice is called, and the
 * Run functions do so after exec, returning nothing on Cancel. Formats travel as an index, 0 for
 * BMP, 1 for JPG and 2 for PNG, and that order is repeated in both dialogs and in
 * PromptCaptureFile, so the three must change together.
 */
#include "ui/dialogs/capture_dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "base/host/host.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

CaptureMethodDialog::CaptureMethodDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Screen Capture Methods");
    auto* layout = new QVBoxLayout(this);
    browser = new QRadioButton("Capture from web browser (frame intervals not precise)", this);
    internalPlayer = new QRadioButton("Capture from internal player (motion scripts ignored)", this);
    // Radio buttons with the same parent exclude each other, so one is checked from here on and
    // Method needs to test only one.
    browser->setChecked(true);
    layout->addWidget(browser);
    layout->addWidget(internalPlayer);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

editor::CaptureMethod CaptureMethodDialog::Method() const {
    return internalPlayer->isChecked() ? editor::CaptureMethod::InternalPlayer : editor::CaptureMethod::Browser;
}

CaptureOptionsDialog::CaptureOptionsDialog(float seconds, QWidget* parent) : QDialog(parent), m_fSeconds(seconds) {
    setWindowTitle("Capture Options");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addStretch();
    help = new QPushButton("help", this);
    help->setToolTip("Help");
    SetStripPicture(help, StripPicture::Help);
    help->setAutoDefault(false);
    top->addWidget(help);
    layout->addLayout(top);

    auto* timing = new QGroupBox("Timing", this);
    auto* form = new QFormLayout(timing);
    interval = new QComboBox(timing);
    for (const char* entry : editor::kCaptureIntervals) interval->addItem(entry);
    form->addRow("Seconds between capture", interval);
    duration = new QLineEdit(QString::number(static_cast<double>(seconds)), timing);
    duration->setReadOnly(true);
    form->addRow("Duration of movie, sec. *", duration);
    count = new QLineEdit(timing);
    // Lets through digits or an empty text but sets no upper limit; Choice deals with numbers that
    // do not fit.
    count->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), count));
    form->addRow("Number of captures *", count);
    layout->addWidget(timing);

    auto* saveAs = new QGroupBox("Save As", this);
    auto* row = new QHBoxLayout(saveAs);
    auto* group = new QButtonGroup(this);
    const char* names[] = {"BMP", "JPG", "PNG"};
    for (int i = 0; i < 3; ++i) {
        formats[i] = new QRadioButton(names[i], saveAs);
        // The id equals the array index, which is also the format number that Choice returns.
        group->addButton(formats[i], i);
        row->addWidget(formats[i]);
    }
    formats[2]->setChecked(true);
    layout->addWidget(saveAs);
    layout->addWidget(new QLabel("* See context help above", this));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Replaces the count with the proposal for the current interval, so a number typed earlier is
    // lost when the interval changes.
    const auto propose = [this] {
        count->setText(QString::number(editor::ProposedCaptureCount(m_fSeconds, interval->currentIndex())));
    };
    // The combo box chose its first entry while it was being filled, before the connection below,
    // so the first proposal has to be made by hand.
    propose();
    connect(interval, &QComboBox::currentIndexChanged, this, propose);
    connect(help, &QPushButton::clicked, this, [this] {
        // Tested at the click because the callback is set only after construction; without one the
        // button does nothing.
        if (onHelp) onHelp(kCaptureOptionsHelpTopic);
    });
}

editor::BrowserCaptureChoice CaptureOptionsDialog::Choice() const {
    editor::BrowserCaptureChoice choice;
    choice.intervalChoice = interval->currentIndex();
    for (int i = 0; i < 3; ++i)
        if (formats[i]->isChecked()) choice.format = i;
    // This local hides the OK button member. An empty text or one too large for an int, such as
    // 99999999999, fails to convert and gives a count of 0, while "25" gives 25.
    bool ok = false;
    const int n = count->text().toInt(&ok);
    choice.count = ok ? n : 0;
    return choice;
}

// Checks the same reading of the count that the caller will get from Choice. Cancel does not pass
// through here, so a bad count never keeps the user from leaving.
void CaptureOptionsDialog::accept() {
    // A bad value keeps the dialog open, with the bad field to mend.
    if (!editor::CaptureOptionsAcceptable(m_fSeconds, Choice().count)) {
        count->setFocus();
        count->selectAll();
        return;
    }
    QDialog::accept();
}

std::optional<editor::BrowserCaptureChoice> RunCaptureOptions(float seconds,
                                                              const std::function<void(const std::string&)>& onHelp,
                                                              QWidget* parent) {
    CaptureOptionsDialog dialog(seconds, parent);
    // Has to be set before exec, since help can be clicked only while the dialog runs.
    dialog.onHelp = onHelp;
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choice();
}

ScreenCaptureOptionsDialog::ScreenCaptureOptionsDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Screen Capture Options");
    auto* layout = new QVBoxLayout(this);
    auto* saveAs = new QGroupBox("Save As", this);
    auto* formatRow = new QHBoxLayout(saveAs);
    const char* formatNames[] = {"BMP", "JPG", "PNG"};
    for (int i = 0; i < 3; ++i) {
        // The formats and the scopes sit in separate group boxes, and radio buttons exclude only
        // those with the same parent, so each set keeps its own selection without a button group.
        formats[i] = new QRadioButton(formatNames[i], saveAs);
        formatRow->addWidget(formats[i]);
    }
    formats[0]->setChecked(true);
    layout->addWidget(saveAs);
    auto* scope = new QGroupBox("Capture Scope", this);
    auto* scopeColumn = new QVBoxLayout(scope);
    const char* scopeNames[] = {"Current frame", "All key frames", "All key frames and all tweens"};
    for (int i = 0; i < 3; ++i) {
        scopes[i] = new QRadioButton(scopeNames[i], scope);
        scopeColumn->addWidget(scopes[i]);
    }
    scopes[0]->setChecked(true);
    layout->addWidget(scope);
    layout->addWidget(new QLabel(editor::kCaptureDiskWarning, this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// The array positions are the values returned: checking "PNG" and "All key frames" gives format 2
// and scope 1.
editor::EditorCaptureChoice ScreenCaptureOptionsDialog::Choice() const {
    editor::EditorCaptureChoice choice;
    for (int i = 0; i < 3; ++i) {
        if (formats[i]->isChecked()) choice.format = i;
        if (scopes[i]->isChecked()) choice.scope = i;
    }
    return choice;
}

// Without a widget the primary screen is measured, and with no screen at all the size is 0 by 0,
// which callers must expect. Qt gives the size in device-independent pixels, so a 3840 by 2160
// screen scaled by 2 yields 1920 by 1080.
std::pair<int, int> FullScreenSizeOf(const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {0, 0};
    return {screen->size().width(), screen->size().height()};
}

std::optional<std::string> PromptCaptureFile(const std::string& initialName, int format) {
    static constexpr const char* kExtensions[] = {"bmp", "jpg", "png"};
    // An index out of range is pulled to the nearest end, so -1 saves as bmp and 7 as png.
    const std::string ext = kExtensions[std::clamp(format, 0, 2)];
    platform::FilePrompt prompt;
    // Pairs of label and pattern are split by bars and closed by two: format 1 gives
    // "*.jpg|*.jpg||".
    prompt.filter = "*." + ext + "|*." + ext + "||";
    prompt.defaultName = initialName;
    prompt.defaultExt = ext;
    return platform::GetHost().PromptSaveFile(prompt);
}

std::optional<editor::EditorCaptureChoice> DialogEditorCaptureHost::RunScreenCaptureOptions() {
    ScreenCaptureOptionsDialog dialog(m_pParent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choice();
}

}  // namespace glim::ui
