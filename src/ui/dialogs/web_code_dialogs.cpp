/*
 * Provides the dialogs for putting a movie on a web page: one shows the code to paste, one asks
 * how to add it, and one edits a parameter string. In the code dialog a handler changes the model
 * first and then calls ShowModel, which brings the widgets in line with it. Typing in the
 * subdirectory field differs: the model hears of it at once, but the display waits for a timer.
 * The code box can be edited by hand, so its text is handed to the model when a movie is created,
 * the code is copied or the delayed refresh runs.
 */
#include "ui/dialogs/web_code_dialogs.h"

#include "document/fun_doc.h"
#include "ui/widgets/strip_pictures.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace glim::ui {

namespace {
QString WebCodeText(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

WebCodeDialog::WebCodeDialog(CFunDoc& doc, bool wizardPage, QWidget* parent)
    : QDialog(parent), m_Model(doc, wizardPage) {
    setWindowTitle(wizardPage ? "Display Web Page Code" : "Copy and Paste to Existing Web Page");
    // "Create Flash movie": the document's own export, which asks where and remembers the path.
    if (wizardPage)
        onExportMovie = [&doc]() -> std::optional<std::string> {
            // The stored path is read after a successful export alone, as it could otherwise be
            // that of an earlier one. The lambda keeps a reference to doc, so the document must
            // outlive the dialog.
            if (!doc.ExportAsSwf()) return std::nullopt;
            return doc.m_strLastSwfPath;
        };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("1. Select Flash Movie", this));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(wizardPage ? "Swf file path" : "Swf file", this));
    swfPath = new QLineEdit(this);
    swfPath->setReadOnly(true);
    fileRow->addWidget(swfPath, 1);
    browse = new QPushButton("...", this);
    SetStripPicture(browse, StripPicture::Browse);
    fileRow->addWidget(browse);
    help = new QPushButton("help", this);
    help->setToolTip("Help");
    SetStripPicture(help, StripPicture::Help);
    fileRow->addWidget(help);
    layout->addLayout(fileRow);
    // Without the wizard page createMovie, fragment and wholePage stay null, and ShowModel takes a
    // null fragment as the sign to leave the code form alone.
    if (wizardPage) {
        createMovie = new QCheckBox("Create Flash movie (.swf file) from current animation", this);
        layout->addWidget(createMovie);
    }
    sameFolder = new QRadioButton("Swf file and web page in same directory", this);
    subfolder = new QRadioButton("Swf in subdirectory", this);
    subdirectory = new QLineEdit(this);
    subdirectory->setPlaceholderText("Example: graphics");
    layout->addWidget(sameFolder);
    auto* subRow = new QHBoxLayout;
    subRow->addWidget(subfolder);
    subRow->addWidget(subdirectory, 1);
    layout->addLayout(subRow);
    layout->addWidget(
        new QLabel(wizardPage ? "2. Add to Web Page" : "2. Copy and paste code below to your web page", this));
    if (wizardPage) {
        // Their own group, so that they do not switch the folder choice.
        auto* forms = new QGroupBox(this);
        auto* formLayout = new QHBoxLayout(forms);
        fragment = new QRadioButton("Object/embed tags", forms);
        wholePage = new QRadioButton("HTML including object/embed tags", forms);
        formLayout->addWidget(fragment);
        formLayout->addWidget(wholePage);
        layout->addWidget(forms);
    }
    code = new QPlainTextEdit(this);
    layout->addWidget(code, 1);
    copy = new QPushButton("Copy to Clipboard", this);
    layout->addWidget(copy);
    layout->addWidget(new QLabel(
        "3. Copy AC_RunActiveContent.js from IE ActiveX Fix folder to same directory as html file. See Help above.",
        this));
    layout->addWidget(new QLabel("4. Ftp .swf (as binary file), .htm/.html, and .js files to your server.", this));

    refresh = new QTimer(this);
    // An edit restarts the timer, so a burst of typing leads to one refresh,
    // kSubdirectoryRefreshMs after the last change.
    refresh->setSingleShot(true);
    refresh->setInterval(editor::kSubdirectoryRefreshMs);
    connect(refresh, &QTimer::timeout, this, &WebCodeDialog::RefreshAfterTyping);
    // textEdited reports the user's typing but not setText or clear, so changes made by this class
    // do not come back as edits.
    connect(subdirectory, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_Model.TypeSubdirectory(text.toStdString());
        refresh->start();
    });
    // clicked, unlike toggled, is not sent by setChecked, so ShowModel can set the radio buttons
    // without running these handlers again.
    connect(sameFolder, &QRadioButton::clicked, this, [this] {
        m_Model.ChooseSameDirectory();
        ShowModel();
    });
    connect(subfolder, &QRadioButton::clicked, this, [this] {
        m_Model.ChooseSubdirectory();
        ShowModel();
    });
    if (wizardPage) {
        connect(fragment, &QRadioButton::clicked, this, [this] {
            m_Model.SetCodeForm(0);
            ShowModel();
        });
        connect(wholePage, &QRadioButton::clicked, this, [this] {
            m_Model.SetCodeForm(1);
            ShowModel();
        });
        connect(createMovie, &QCheckBox::clicked, this, [this](bool on) {
            if (!on) return;
            m_Model.CreateMovie(ShownCode(), onExportMovie);
            // The box acts as a button: it is unticked whether or not the export gave a path, so
            // the next click runs the export again.
            createMovie->setChecked(false);
            ShowModel();
        });
    }
    connect(browse, &QPushButton::clicked, this, [this] {
        if (!onBrowseSwf) return;
        // A cancelled prompt gives no path and leaves the model as it was.
        if (const std::optional<std::string> path = onBrowseSwf()) ChooseSwf(*path);
    });
    connect(copy, &QPushButton::clicked, this, [this] { m_Model.CopyToClipboard(ShownCode()); });
    connect(help, &QPushButton::clicked, this, [this] {
        if (onHelp) onHelp(editor::kWebCodeHelpTopic);
    });
    // Enter neither copies nor browses.
    for (QPushButton* b : {browse, copy, help}) b->setAutoDefault(false);
    // ShowModel may clear this field but does not fill it, so the model's starting text has to be
    // put in here.
    subdirectory->setText(WebCodeText(m_Model.Subdirectory()));
    ShowModel();
}

void WebCodeDialog::ChooseSwf(const std::string& path) {
    m_Model.ChooseSwf(path);
    ShowModel();
}

void WebCodeDialog::RefreshAfterTyping() {
    // This can be called directly as well as by the timer; stopping a pending timer keeps the same
    // edit from being refreshed twice.
    refresh->stop();
    // The model gets the code as it stands in the box, hand edits included, and its result tells
    // whether the widgets need to be brought up to date.
    if (m_Model.RefreshAfterTyping(ShownCode())) ShowModel();
}

std::string WebCodeDialog::ShownCode() const {
    QString text = code->toPlainText();
    // Existing pairs are reduced to LF first, or the second replacement would turn CR LF into CR
    // CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text.toStdString();
}

void WebCodeDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // QDialog's own handler would click a default button on Enter. Other keys, such as Escape,
        // still reach it.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void WebCodeDialog::ShowModel() {
    swfPath->setText(WebCodeText(m_Model.SwfPath()));
    sameFolder->setChecked(!m_Model.InSubdirectory());
    subfolder->setChecked(m_Model.InSubdirectory());
    subdirectory->setEnabled(m_Model.InSubdirectory());
    // An enabled field is left untouched, so a refresh during typing does not move the caret.
    if (!m_Model.InSubdirectory()) subdirectory->clear();
    if (fragment) {
        // Qt refuses to uncheck the checked button of an auto-exclusive group, so the rule is
        // lifted while both are set. A code form other than 0 or 1 can then leave both unchecked.
        fragment->setAutoExclusive(false);
        wholePage->setAutoExclusive(false);
        fragment->setChecked(m_Model.CodeForm() == 0);
        wholePage->setChecked(m_Model.CodeForm() == 1);
        fragment->setAutoExclusive(true);
        wholePage->setAutoExclusive(true);
    }
    // Equal text is not written again, because setPlainText resets the caret and the undo history.
    // ShownCode gives CR LF breaks, so the model's code must use them too, or text of several
    // lines would seem changed at each call.
    if (ShownCode() != m_Model.Code()) code->setPlainText(WebCodeText(m_Model.Code()));
}

AddToPageMethodDialog::AddToPageMethodDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Add to Existing Web Page");
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox("Select Method for Adding to Web Page", this);
    auto* groupLayout = new QVBoxLayout(group);
    rewrite = new QRadioButton("Replace an image with the animation or add to top", group);
    copyPaste = new QRadioButton("Copy/paste code to existing web page", group);
    // With one button checked from the start, Choice has a definite answer even if the user goes
    // straight to the next step.
    rewrite->setChecked(true);
    groupLayout->addWidget(rewrite);
    groupLayout->addWidget(copyPaste);
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("Next ...", QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    // A button with the help role triggers neither accepted nor rejected, so the dialog stays open
    // while help is shown.
    help = buttons->addButton("help", QDialogButtonBox::HelpRole);
    help->setToolTip("Help");
    SetStripPicture(help, StripPicture::Help);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        if (onHelp) onHelp(editor::kAddToPageHelpTopic);
    });
}

int AddToPageMethodDialog::Choice() const { return copyPaste->isChecked() ? 1 : 0; }

int AddToPageMethodDialog::ChosenCommand() const {
    return Choice() == 1 ? editor::cmd::ID_ADD_TO_PAGE_COPY_PASTE : editor::cmd::ID_ADD_TO_PAGE_REWRITE;
}

SwfParametersDialog::SwfParametersDialog(const std::string& parameters, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Pass Parameters to SWF");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Parameter string", this));
    edit = new QLineEdit(WebCodeText(parameters), this);
    layout->addWidget(edit);
    layout->addWidget(new QLabel("Example: ?conf=conf.xml", this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &SwfParametersDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::string SwfParametersDialog::Parameters() const { return edit->text().toStdString(); }

void SwfParametersDialog::accept() {
    // A refused string leaves the dialog open with the text still in the field; Cancel bypasses
    // this test.
    if (editor::AcceptSwfParameters(Parameters())) QDialog::accept();
}

}  // namespace glim::ui
