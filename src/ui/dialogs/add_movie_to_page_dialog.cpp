/*
 * Binds one window of widgets to the caller's model. The handlers for the files, the layout and
 * the directory choice change the model first and then call ShowModel(), which refills the widgets
 * from it; the loop, transparency, image and subdirectory handlers write to the model without a
 * refill. Accepting, rejecting and closing all pass through done(), which closes the model too.
 * The model and the shell are held by reference and must outlive the window.
 */
#include "ui/dialogs/add_movie_to_page_dialog.h"
#include "ui/widgets/strip_pictures.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <initializer_list>

namespace glim::ui {

AddMovieToPageDialog::AddMovieToPageDialog(editor::AddMovieToPage& model, editor::PlayShell& shell, QWidget* parent,
                                           bool wizardPage)
    : QDialog(parent), m_Model(model), m_Shell(shell) {
    setWindowTitle(wizardPage ? "Add Flash Movie to Web Page - Generic Approach"
                              : "Add Flash Movie to Existing Web Page");
    auto* layout = new QVBoxLayout(this);
    auto* helpRow = new QHBoxLayout;
    helpRow->addStretch(1);
    help = new QPushButton("help", this);
    help->setToolTip("Help");
    help->setAutoDefault(false);
    helpRow->addWidget(help);
    layout->addLayout(helpRow);
    // Builds one label, path field and browse button, and stores the two widgets in the members
    // passed by reference. The field is read-only, so a path changes through its button and the
    // model, never by typing.
    const auto fileRow = [&](const char* step, QLineEdit*& field, QPushButton*& button) {
        layout->addWidget(new QLabel(step, this));
        auto* row = new QHBoxLayout;
        field = new QLineEdit(this);
        field->setReadOnly(true);
        button = new QPushButton("...", this);
        SetStripPicture(button, StripPicture::Browse);
        button->setAutoDefault(false);
        row->addWidget(field, 1);
        row->addWidget(button);
        layout->addLayout(row);
    };
    fileRow("1. Select existing web page", pagePath, choosePage);
    fileRow("2. Select Flash movie", swfPath, chooseSwf);
    createMovie = new QCheckBox("Create Flash movie (.swf file) from current animation", this);
    layout->addWidget(createMovie);

    layout->addWidget(new QLabel("3. Select layout", this));
    atTop = new QRadioButton("Animation inserts at top of web page", this);
    replaceImage = new QRadioButton("Animation replaces web page image ", this);
    images = new QComboBox(this);
    layout->addWidget(atTop);
    auto* imageRow = new QHBoxLayout;
    imageRow->addWidget(replaceImage);
    imageRow->addWidget(images, 1);
    layout->addLayout(imageRow);

    // All four radios of this window have the dialog as parent, and Qt would by default make them
    // one exclusive set. This group and the directory group below split them into two independent
    // pairs; without them, choosing a directory would clear the layout choice.
    auto* layoutGroup = new QButtonGroup(this);
    layoutGroup->addButton(atTop);
    layoutGroup->addButton(replaceImage);

    layout->addWidget(new QLabel("4. Select options", this));
    loop = new QCheckBox("Movie loops", this);
    transparent = new QCheckBox("Transparent background", this);
    sameDirectory = new QRadioButton("Swf file and web page in same directory", this);
    inSubdirectory = new QRadioButton("Swf in subdirectory", this);
    subdirectory = new QLineEdit(this);
    auto* directoryGroup = new QButtonGroup(this);
    directoryGroup->addButton(sameDirectory);
    directoryGroup->addButton(inSubdirectory);
    for (QWidget* w : std::initializer_list<QWidget*>{loop, transparent, sameDirectory}) layout->addWidget(w);
    auto* subRow = new QHBoxLayout;
    subRow->addWidget(inSubdirectory);
    subRow->addWidget(subdirectory, 1);
    subRow->addWidget(new QLabel("Example: graphics", this));
    layout->addLayout(subRow);
    layout->addWidget(new QLabel("5. Ftp files to server", this));
    layout->addWidget(new QLabel(wizardPage ? "Copy AC_RunActiveContent.js from IE ActiveX Fix folder to same "
                                              "directory as html file. See Context Help (in upper,right)."
                                            : "Copy AC_RunActiveContent.js from IE ActiveX Fix folder to same "
                                              "directory as html file. See Context Help (upper, right).",
                                 this));
    layout->addWidget(new QLabel("Ftp .swf (as binary file), .htm/.html, and .js files to your server.", this));

    auto* buttons = new QHBoxLayout;
    test = new QPushButton("Test", this);
    saveAs = new QPushButton("Save As...", this);
    cancel = new QPushButton("Cancel", this);
    for (QPushButton* b : {test, saveAs, cancel}) {
        // An auto-default button would be pressed by Enter, which must neither save nor close
        // here; keyPressEvent() covers the rest.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    // The wizard's own Cancel ends it.
    cancel->setVisible(!wizardPage);
    layout->addLayout(buttons);

    connect(choosePage, &QPushButton::clicked, this, [this] {
        m_Model.OpenWebPage();
        ShowModel();
    });
    connect(chooseSwf, &QPushButton::clicked, this, [this] {
        m_Model.ChooseSwf();
        ShowModel();
    });
    connect(createMovie, &QCheckBox::clicked, this, [this] {
        m_Model.ToggleCreateMovie();
        ShowModel();
    });
    // clicked, unlike toggled, is not emitted by setChecked(), so the refill in ShowModel() cannot
    // call this handler again.
    connect(atTop, &QRadioButton::clicked, this, [this] {
        m_Model.SetLayout(web::PageLayout::InsertAtTop);
        ShowModel();
    });
    connect(replaceImage, &QRadioButton::clicked, this, [this] {
        m_Model.SetLayout(web::PageLayout::ReplaceImage);
        ShowModel();
    });
    // ShowModel() blocks this signal while it refills the list, so the index that arrives here is
    // one the user picked.
    connect(images, &QComboBox::currentIndexChanged, this, [this](int i) { m_Model.SelectImage(i); });
    // toggled also fires when ShowModel() sets the box, but that just writes the model's own value
    // back.
    connect(loop, &QCheckBox::toggled, this, [this](bool on) { m_Model.loop = on; });
    connect(transparent, &QCheckBox::toggled, this, [this](bool on) { m_Model.transparent = on; });
    connect(sameDirectory, &QRadioButton::clicked, this, [this] {
        m_Model.UseSameDirectory();
        ShowModel();
    });
    connect(inSubdirectory, &QRadioButton::clicked, this, [this] {
        m_Model.UseSubdirectory();
        ShowModel();
    });
    // textEdited reports typing and not setText(), so ShowModel() can fill the field without
    // writing to the model.
    connect(subdirectory, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_Model.SetSubdirectory(text.toStdString()); });
    connect(test, &QPushButton::clicked, this, [this] { m_Model.Test(m_Shell); });
    connect(saveAs, &QPushButton::clicked, this, [this, wizardPage] {
        using Result = editor::AddMovieToPage::SaveAsResult;
        const Result result = m_Model.SaveAs();
        // Written and Cancelled both close the window through accept(); another result leaves it
        // open so that the user can try again. As a wizard page it must not accept, since that
        // would hide the page inside a wizard that is still running.
        if (!wizardPage && (result == Result::Written || result == Result::Cancelled)) accept();
    });
    connect(help, &QPushButton::clicked, this, [this] {
        if (onHelp) onHelp(editor::kAddMovieToPageHelpTopic);
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The first fill comes last because ShowModel() uses nearly all the widgets made above and
    // expects them to exist.
    ShowModel();
}

void AddMovieToPageDialog::ShowModel() {
    // clear() and the first addItem() change the current index and would send -1 and then 0 to
    // SelectImage(). With the third image chosen (index 2), that would replace the model's choice
    // before it is read below to restore the selection.
    const QSignalBlocker blockImages(images);
    pagePath->setText(QString::fromStdString(m_Model.Page().PagePath().string()));
    swfPath->setText(QString::fromStdString(m_Model.SwfPath()));
    // Qt refuses to uncheck the checked button of an exclusive group, so a false here may do
    // nothing by itself; it is checking the other radio of the pair that clears this one.
    atTop->setChecked(m_Model.Layout() == web::PageLayout::InsertAtTop);
    replaceImage->setChecked(m_Model.Layout() == web::PageLayout::ReplaceImage);
    images->clear();
    for (const web::ImageRef& image : m_Model.Page().Images()) images->addItem(QString::fromStdString(image.name));
    // An index past the end selects nothing: for a page without images, 0 < 0 is false and the box
    // gets -1.
    images->setCurrentIndex(m_Model.ImageIndex() < images->count() ? m_Model.ImageIndex() : -1);
    // The image to replace is chosen only while the movie is to replace one.
    images->setEnabled(m_Model.Layout() == web::PageLayout::ReplaceImage);
    loop->setChecked(m_Model.loop);
    transparent->setChecked(m_Model.transparent);
    sameDirectory->setChecked(m_Model.DirectoryChoice() == 0);
    inSubdirectory->setChecked(m_Model.DirectoryChoice() == 1);
    subdirectory->setEnabled(m_Model.DirectoryChoice() == 1);
    // setText() moves the cursor to the end, so the field is left alone when it already holds the
    // model's text.
    if (subdirectory->text().toStdString() != m_Model.Subdirectory())
        subdirectory->setText(QString::fromStdString(m_Model.Subdirectory()));
    test->setEnabled(m_Model.CanWrite());
    saveAs->setEnabled(m_Model.CanWrite());
}

// QDialog would answer Enter by clicking its default button. Accepting the event here also stops
// it from travelling up to the wizard when this window is one of its pages. Other keys keep their
// QDialog meaning, so Escape still rejects.
void AddMovieToPageDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// QDialog brings accept(), reject() and closing the window here, which makes this the one place
// for the cleanup. The model is closed before QDialog::done() emits its signals, because in the
// wizard the rejected signal ends the whole wizard.
void AddMovieToPageDialog::done(int result) {
    // Cancel, close and Save As all take an outstanding test page away.
    m_Model.Close();
    QDialog::done(result);
}

}  // namespace glim::ui
