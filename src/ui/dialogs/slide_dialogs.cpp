/*
 * Two dialogs that edit slide data through models the caller owns, and a function that opens the
 * page of transition examples. The content dialog keeps no copy of the list: its buttons work on
 * the model and every change ends in a refill from it. The slide dialog works in two ways. Files,
 * sound loading, the transition, the background and the text overlays reach the model as soon as
 * they are changed, while the remaining fields stay in their widgets until OK copies them over.
 * Lists are refilled under a flag, so that the signals of a refill are not taken for choices of
 * the user.
 */
#include "ui/dialogs/slide_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/system/page_server.h"
#include "editor/commands/help_commands.h"
#include "editor/dialogs/transition_examples.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/dialogs/list_edit_buttons.h"
#include "ui/preview/movie_preview_dialog.h"

namespace glim::ui {

namespace {

// Push buttons in a dialog are auto-default unless told otherwise. Switching that off keeps Enter
// in a field from pressing one of these small buttons.
QPushButton* SlideToolButton(QWidget* parent, const char* label, const char* tip) {
    auto* button = new QPushButton(label, parent);
    button->setToolTip(tip);
    button->setAutoDefault(false);
    return button;
}

// N is deduced from the array, so the range check follows the table when lines are added to it.
// With three items a stored 2 selects the last line, while 3 or -1 leaves the box without a
// selection. SlideDialog::accept relies on that empty state to recognise a value it must not
// overwrite.
template <size_t N>
QComboBox* SlideChoiceList(QWidget* parent, const char* const (&items)[N], int selected) {
    auto* box = new QComboBox(parent);
    for (const char* item : items) box->addItem(item);
    box->setCurrentIndex(selected >= 0 && selected < static_cast<int>(N) ? selected : -1);
    return box;
}

}  // namespace

// ---- "Slide Show Content"

SlideShowContentDialog::SlideShowContentDialog(editor::SlideShowContentModel& model, QWidget* parent)
    : QDialog(parent), m_Model(model) {
    setWindowTitle(editor::kSlideShowContentCaption);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    // The dialog is itself a ListEditButtons, so the set of buttons just made is assigned to that
    // base part. Refill hands the same part on, which is why the buttons must exist before the
    // first Refill below.
    static_cast<ListEditButtons&>(*this) =
        MakeListEditButtons(this, buttons, {"add", "edit", "Del", "up", "down"}, editor::kPageListButtonTips, m_Model,
                            [this] { Refill(); });
    buttons->addStretch();
    layout->addLayout(buttons);
    slides = new QListWidget(this);
    layout->addWidget(slides, 1);

    // The list is connected before it is first filled. The filling flag goes to both the
    // connecting and the filling call, so the two must keep sharing this one member.
    ConnectEditedList(this, slides, m_Model, m_bFilling, [this] { Refill(); });
    Refill();
}

void SlideShowContentDialog::Refill() { ShowEditedList(slides, m_Model.Rows(), m_Model, *this, m_bFilling); }

// ---- "Slide"

SlideDialog::SlideDialog(editor::SlideEditorModel& model, QWidget* parent) : QDialog(parent), m_Model(model) {
    setWindowTitle(editor::kSlideCaption);
    // A reference into the model, not a copy. The widgets below take their starting values from it
    // before their change signals are connected, so building the dialog writes nothing back.
    const SlideDialogValues& v = m_Model.Values();
    auto* layout = new QVBoxLayout(this);

    auto* imageGroup = new QGroupBox("Slide Image", this);
    auto* imageForm = new QFormLayout(imageGroup);
    auto* imageRow = new QHBoxLayout;
    imageFile = new QLineEdit(imageGroup);
    imageFile->setReadOnly(true);
    imageRow->addWidget(imageFile);
    browseImage = SlideToolButton(imageGroup, "...", editor::kSlideTips[0]);
    imageRow->addWidget(browseImage);
    imageForm->addRow("Image file", imageRow);
    imageLoaded = SlideChoiceList(imageGroup, editor::kEmbedChoices, v.imageLoaded);
    imageForm->addRow("Embed/load", imageLoaded);
    slideDuration = new QLineEdit(Q(v.slideDuration), imageGroup);
    slideDuration->setValidator(new QIntValidator(0, 999999999, slideDuration));
    imageForm->addRow("Slide duration (sec)", slideDuration);
    cropScale = SlideChoiceList(imageGroup, editor::kCropScaleChoices, v.cropScale);
    imageForm->addRow("Crop/scale", cropScale);
    tone = SlideChoiceList(imageGroup, editor::kToneChoices, v.tone);
    imageForm->addRow("Tone", tone);
    transition = new QComboBox(imageGroup);
    const std::vector<std::string> names = m_Model.TransitionNames();
    // Each line carries the index of its name as item data, and the change handler passes on that
    // number rather than the row.
    for (size_t i = 0; i < names.size(); ++i) transition->addItem(Q(names[i]), static_cast<int>(i));
    transition->setCurrentIndex(m_Model.TransitionSelection());
    auto* transitionRow = new QHBoxLayout;
    transitionRow->addWidget(transition, 1);
    examples = new QPushButton("Examples...", imageGroup);
    examples->setAutoDefault(false);
    transitionRow->addWidget(examples);
    imageForm->addRow("Transition", transitionRow);
    // The hook is read at the click, not here, so the caller can set onExamples after the dialog
    // is constructed.
    connect(examples, &QPushButton::clicked, this, [this] {
        if (onExamples) onExamples();
    });
    transitionDuration = new QComboBox(imageGroup);
    for (int s = 1; s <= 10; ++s) transitionDuration->addItem(QString::number(s));
    // The stored value is the line's index and not the seconds: 0 shows "1", 2 shows "3" and 9
    // shows "10". Anything outside 0 to 9 leaves the box unselected, and OK then keeps the stored
    // value.
    transitionDuration->setCurrentIndex(v.transitionDuration >= 0 && v.transitionDuration < 10 ? v.transitionDuration
                                                                                               : -1);
    imageForm->addRow("Transition duration (sec)", transitionDuration);
    background = new ColourSwatch({v.background, 0}, imageGroup);
    background->m_Chooser = ChooseOpaqueSwatchColour;
    imageForm->addRow("Background color", background);
    layout->addWidget(imageGroup);

    auto* soundGroup = new QGroupBox("Transition or Slide Sound", this);
    auto* soundForm = new QFormLayout(soundGroup);
    auto* soundRow = new QHBoxLayout;
    soundFile = new QLineEdit(soundGroup);
    soundFile->setReadOnly(true);
    soundRow->addWidget(soundFile);
    browseSound = SlideToolButton(soundGroup, "...", editor::kSlideTips[1]);
    soundRow->addWidget(browseSound);
    removeSound = SlideToolButton(soundGroup, "Remove", editor::kSlideTips[2]);
    soundRow->addWidget(removeSound);
    soundForm->addRow("Sound file", soundRow);
    soundLoaded = SlideChoiceList(soundGroup, editor::kEmbedChoices, v.soundLoaded);
    soundForm->addRow("Embed/load", soundLoaded);
    layout->addWidget(soundGroup);

    auto* overlayGroup = new QGroupBox("Text Overlays", this);
    auto* overlayForm = new QFormLayout(overlayGroup);
    auto* overlayRow = new QHBoxLayout;
    overlays = new QListWidget(overlayGroup);
    overlayRow->addWidget(overlays, 1);
    auto* overlayButtons = new QVBoxLayout;
    addOverlay = SlideToolButton(overlayGroup, "add", editor::kSlideTips[3]);
    editOverlay = SlideToolButton(overlayGroup, "edit", editor::kSlideTips[4]);
    deleteOverlay = SlideToolButton(overlayGroup, "Del", editor::kSlideTips[5]);
    for (QPushButton* b : {addOverlay, editOverlay, deleteOverlay}) overlayButtons->addWidget(b);
    overlayButtons->addStretch();
    overlayRow->addLayout(overlayButtons);
    overlayForm->addRow("Text items", overlayRow);
    overlayTransition = SlideChoiceList(overlayGroup, editor::kOverlayTransitionChoices, v.overlayTransition);
    overlayForm->addRow("Transition", overlayTransition);
    layout->addWidget(overlayGroup);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // QDialog::accept is virtual, so this connection runs SlideDialog::accept, where the fields
    // are copied to the model before the dialog closes.
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);

    // Connected only after the first selection was made above, so showing the stored transition
    // does not select it in the model again. An index of -1 means no line and is ignored.
    connect(transition, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) m_Model.SelectTransition(transition->itemData(index).toInt());
    });
    // The colour is written only when Choose reports a choice, otherwise the model keeps the one
    // it has.
    connect(background, &QPushButton::clicked, this, [this] {
        if (background->Choose()) m_Model.Values().background = background->Value().colour;
    });
    connect(browseImage, &QPushButton::clicked, this, [this] {
        m_Model.BrowseImage();
        ShowFiles();
    });
    connect(browseSound, &QPushButton::clicked, this, [this] {
        m_Model.BrowseSound();
        ShowFiles();
    });
    connect(removeSound, &QPushButton::clicked, this, [this] {
        m_Model.RemoveSound();
        ShowFiles();
    });
    // Unlike the image's "Embed/load" box, this one tells the model at once. The file names are
    // then read back, so the dialog shows whatever the model holds after the call.
    connect(soundLoaded, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_Model.SetSoundLoaded(index);
        ShowFiles();
    });
    // Refilling moves the current row too. Without the flag those moves would reach the model as
    // selections.
    connect(overlays, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_bFilling) m_Model.SelectOverlay(row);
    });
    // The row comes from the item that was double-clicked, so the edit does not depend on which
    // row the model has selected.
    connect(overlays, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (m_Model.EditOverlayAt(overlays->row(item))) RefillOverlays();
    });
    connect(addOverlay, &QPushButton::clicked, this, [this] {
        if (m_Model.AddOverlay()) RefillOverlays();
    });
    connect(editOverlay, &QPushButton::clicked, this, [this] {
        if (m_Model.EditOverlay()) RefillOverlays();
    });
    connect(deleteOverlay, &QPushButton::clicked, this, [this] {
        if (m_Model.DeleteOverlay()) RefillOverlays();
    });
    ShowFiles();
    RefillOverlays();
}

// Both boxes are read-only and are filled only from here, so each action that may change a file
// name has to call this afterwards.
void SlideDialog::ShowFiles() {
    imageFile->setText(Q(m_Model.Values().imageFile));
    soundFile->setText(Q(m_Model.Values().soundFile));
}

void SlideDialog::RefillOverlays() {
    // Clearing the list and adding to it can emit row changes. If they reached SelectOverlay, the
    // model's selection could be replaced before it is read for setCurrentRow, which therefore
    // comes last, still under the flag.
    m_bFilling = true;
    overlays->clear();
    for (const std::string& label : m_Model.OverlayLabels()) overlays->addItem(Q(label));
    overlays->setCurrentRow(m_Model.OverlaySelection());
    m_bFilling = false;
}

// Copies only the fields that have not been written on change. The slide duration is passed on as
// the text typed, and the sound's loading choice is stored again with the value its box shows. The
// base call comes last because it ends exec, after which the caller may read the model.
void SlideDialog::accept() {
    SlideDialogValues& v = m_Model.Values();
    // A list left without a selection (a stored value outside it) keeps the value.
    const auto take = [](const QComboBox* list, int& value) {
        if (list->currentIndex() >= 0) value = list->currentIndex();
    };
    take(imageLoaded, v.imageLoaded);
    take(cropScale, v.cropScale);
    take(tone, v.tone);
    take(transitionDuration, v.transitionDuration);
    take(soundLoaded, v.soundLoaded);
    take(overlayTransition, v.overlayTransition);
    v.slideDuration = S(slideDuration->text());
    QDialog::accept();
}

// Leaves the choice between browser and window to ShowTransitionExamples and supplies a callback
// for each. The callbacks hold references and pointers to this function's arguments, so they are
// meant to be used only during the call.
void ShowTransitionExamplesWindow(const app::CFunApp& app, platform::PageServer* server, QWidget* parent) {
    editor::TransitionExamplesShell shell;
    shell.openInBrowser = [server](const std::string& page) { OpenPageInBrowser(page, server); };
    shell.playWindow = [&app, server, parent](const std::string& page) {
        // The player fetches its module and the movie, which a page opened as a file may not do:
        // without the program's server the window serves the page itself while it is open.
        platform::PageServer own;
        // The own server is declared before the dialog and so is destroyed after it, which keeps
        // the page served for as long as the window exists. It is passed on only when `server` is
        // null.
        MoviePreviewDialog dialog(page, editor::kTransitionExamplesWidth, editor::kTransitionExamplesHeight,
                                  app.m_bWarnAnimationMissing != 0, server ? server : &own, nullptr, parent);
        dialog.exec();
    };
    editor::ShowTransitionExamples(platform::PreviewFolder(), app, shell);
}

}  // namespace glim::ui
