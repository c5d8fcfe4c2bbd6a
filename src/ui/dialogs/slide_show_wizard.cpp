/*
 * A five-page wizard that gathers the settings of a slide show and then builds it through a hook.
 * The pages share one settings object: each page fills its widgets from it when entered, and most
 * changes are written back as they are made. The movie settings page is the exception, editing a
 * separate page object that is checked and merged into the settings when the page is left.
 * Entering the last page removes Back and starts the build straight away, so everything before it
 * must be final by then. What happens on entering and leaving a page is given to it as callbacks,
 * which keeps the logic in the wizard.
 */
#include "ui/dialogs/slide_show_wizard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWizardPage>

#include <algorithm>

#include "base/host/host.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

// A page that tells the wizard when it is shown and left.
class SlideWizardPage : public QWizardPage {
public:
    // The callbacks are empty until the wizard sets them, and a page without them can be entered
    // and left freely.
    SlideWizardPage(const char* title, QWidget* parent) : QWizardPage(parent) { setTitle(title); }
    std::function<void()> onShow;
    std::function<bool()> onLeave;
    // QWizard calls this when a page is reached by Next or at the start, but not when Back returns
    // to it. Going back from Step 3 to Step 2 thus keeps the image order, while going back to Step
    // 1 and then Next runs Step 2's onShow again.
    void initializePage() override {
        if (onShow) onShow();
    }
    // The result of onLeave is dropped here, because cleanupPage cannot refuse: Back goes on even
    // if the callback returned false. Only validatePage can hold the user on the page.
    void cleanupPage() override {
        // Back leaves the page too.
        if (onLeave) onLeave();
    }
    // Asked on Next and on Finish. Returning false keeps the page open.
    bool validatePage() override { return !onLeave || onLeave(); }
};

constexpr const char* kSlideFolderIntro =
    "This wizard creates a slide show from a set of images. The images are in a single folder which you select "
    "below:";
constexpr const char* kSlideModeNote =
    "* It uses a lot of memory and has few transitions. Close other large applications and allocate a generous "
    "amount of virtual memory.";
constexpr const char* kSlideTimingNote =
    "These properties and more can be changed on a per slide basis in the Properties window of the Slide Show "
    "object by double-clicking on it.";
constexpr const char* kSlideSizeMessage = "Please enter an integer between 2 and 2000.";

}  // namespace

// The movie settings page object must be taken from the settings before the steps are added, since
// Step 4 gives its swatch the background from it. The steps are added in the order in which they
// are to appear, because addPage numbers them upwards and Next follows those numbers. The
// transition table is kept as a pointer and must outlive the wizard.
SlideShowWizard::SlideShowWizard(editor::SlideShowSettings settings, const EffectTables* transitions, QWidget* parent)
    : QWizard(parent), m_Settings(std::move(settings)), m_pTransitions(transitions) {
    setWindowTitle(editor::kSlideShowWizardCaption);
    setOption(QWizard::NoBackButtonOnStartPage);
    m_Page = editor::SlideMovieSettingsPage::Of(m_Settings);

    AddFolderStep();
    AddImagesStep();
    AddTimingStep();
    AddMovieSettingsStep();
    AddBuildStep();
}

// Step 1
void SlideShowWizard::AddFolderStep() {
    auto* step1 = new SlideWizardPage(editor::kSlideStepCaptions[0], this);
    {
        auto* layout = new QVBoxLayout(step1);
        auto* intro = new QLabel(kSlideFolderIntro, step1);
        intro->setWordWrap(true);
        layout->addWidget(intro);
        auto* group = new QGroupBox("Image Folder", step1);
        auto* row = new QHBoxLayout(group);
        folder = new QLineEdit(QString::fromStdString(m_Settings.imageFolder), group);
        // Read-only, so a folder reaches the settings through the picker alone and the box always
        // repeats the stored path.
        folder->setReadOnly(true);
        browse = new QPushButton("...", group);
        SetStripPicture(browse, StripPicture::Browse);
        browse->setToolTip("Select Path");
        row->addWidget(folder, 1);
        row->addWidget(browse);
        layout->addWidget(group);
        auto* modes = new QGroupBox("Slide Show Construction", step1);
        auto* column = new QVBoxLayout(modes);
        byScript = new QRadioButton(editor::kSlideModeScript, modes);
        byKeyFrames = new QRadioButton(editor::kSlideModeKeyFrames, modes);
        (m_Settings.construction == editor::kSlidesByKeyFrames ? byKeyFrames : byScript)->setChecked(true);
        column->addWidget(byScript);
        column->addWidget(byKeyFrames);
        auto* note = new QLabel(kSlideModeNote, modes);
        note->setWordWrap(true);
        column->addWidget(note);
        layout->addWidget(modes);
    }
    // The default picker asks the host. The click handler looks the hook up each time, so a caller
    // can replace it after construction.
    onChooseFolder = [](const std::string& start) {
        return platform::GetHost().PromptFolder({"Select Directory", start});
    };
    connect(browse, &QPushButton::clicked, this, [this] {
        const std::optional<std::string> chosen =
            onChooseFolder ? onChooseFolder(m_Settings.imageFolder) : std::nullopt;
        // Nothing chosen leaves both the stored folder and the box as they were.
        if (!chosen) return;
        m_Settings.imageFolder = *chosen;
        folder->setText(QString::fromStdString(*chosen));
    });
    // Watching one button is enough: the two share a parent and exclude each other, so picking key
    // frames switches byScript off and arrives here as false. The connection is made after the
    // initial check, so that check writes nothing.
    connect(byScript, &QRadioButton::toggled, this,
            [this](bool on) { m_Settings.construction = on ? editor::kSlidesByScript : editor::kSlidesByKeyFrames; });
    addPage(step1);
}

// Step 2
void SlideShowWizard::AddImagesStep() {
    auto* step2 = new SlideWizardPage(editor::kSlideStepCaptions[1], this);
    {
        auto* layout = new QHBoxLayout(step2);
        images = new QListWidget(step2);
        // Several images can be selected, and Up and Down then move them together.
        images->setSelectionMode(QAbstractItemView::ExtendedSelection);
        layout->addWidget(images, 1);
        auto* buttons = new QVBoxLayout;
        up = new QPushButton("Up", step2);
        up->setToolTip("Move Up");
        down = new QPushButton("Down", step2);
        down->setToolTip("Move Down");
        buttons->addWidget(up);
        buttons->addWidget(down);
        buttons->addStretch();
        layout->addLayout(buttons);
    }
    step2->onShow = [this] {
        // Every showing scans the folder again, so an order made earlier is lost.
        m_Settings.images = editor::ScanSlideImages(m_Settings.imageFolder, m_Settings.construction);
        ShowImages();
    };
    connect(up, &QPushButton::clicked, this, [this] { MoveImages(true); });
    connect(down, &QPushButton::clicked, this, [this] { MoveImages(false); });
    addPage(step2);
}

// Step 3
void SlideShowWizard::AddTimingStep() {
    auto* step3 = new SlideWizardPage(editor::kSlideStepCaptions[2], this);
    {
        auto* layout = new QFormLayout(step3);
        duration = new QComboBox(step3);
        // The settings hold the line's index, not the seconds: a duration of 4 is shown as "5".
        for (int s = 1; s <= 10; ++s) duration->addItem(QString::number(s));
        transition = new QComboBox(step3);
        layout->addRow("Slide duration (sec)", duration);
        layout->addRow("Slide transition", transition);
        examples = new QPushButton("Examples...", step3);
        examples->setAutoDefault(false);
        layout->addRow(QString(), examples);
        transitionNote = new QLabel(kSlideTimingNote, step3);
        transitionNote->setWordWrap(true);
        layout->addRow(transitionNote);
    }
    step3->onShow = [this] {
        // Setting the index emits the same signal as a choice by the user, and the flag keeps it
        // from being stored as one. FillTransitions raises and lowers the flag for itself, so it
        // needs no cover from here.
        m_bFilling = true;
        duration->setCurrentIndex(m_Settings.duration);
        m_bFilling = false;
        // Refilled on each entry because the lines depend on the construction chosen in Step 1,
        // which may have changed since.
        FillTransitions();
    };
    connect(duration, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_bFilling) m_Settings.duration = index;
    });
    connect(examples, &QPushButton::clicked, this, [this] {
        if (onExamples) onExamples();
    });
    // The flag covers a refill, and the index test covers a box left without a selection.
    connect(transition, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_bFilling && index >= 0) editor::ChooseSlideTransition(m_Settings, index, m_pTransitions);
    });
    addPage(step3);
}

// Step 4
void SlideShowWizard::AddMovieSettingsStep() {
    auto* step4 = new SlideWizardPage(editor::kSlideStepCaptions[3], this);
    {
        auto* layout = new QFormLayout(step4);
        swatch = new ColourSwatch({m_Page.background, 0}, step4);
        swatch->m_Chooser = ChooseOpaqueSwatchColour;
        layout->addRow("Background color", swatch);
        // Neither size button is checked here. ShowMovieSettings checks one of them when the page
        // is entered.
        fitLargest = new QRadioButton(editor::kFitToLargestSlide, step4);
        userDefined = new QRadioButton("User defined", step4);
        layout->addRow(fitLargest, userDefined);
        width = new QLineEdit(step4);
        height = new QLineEdit(step4);
        layout->addRow("Width", width);
        layout->addRow("Height", height);
        loadingOptions = new QGroupBox("Loading and Scaling Options", step4);
        auto* options = new QFormLayout(loadingOptions);
        embedLoad = new QComboBox(loadingOptions);
        for (const char* line : editor::kSlideEmbedLoadLines) embedLoad->addItem(line);
        cropScale = new QComboBox(loadingOptions);
        for (const char* line : editor::kSlideCropScaleLines) cropScale->addItem(line);
        options->addRow("Embed/load", embedLoad);
        options->addRow("Crop/scale", cropScale);
        layout->addRow(loadingOptions);
    }
    step4->onShow = [this] { ShowMovieSettings(); };
    // Runs for Next and for Back, so what was typed is picked up in either direction.
    step4->onLeave = [this] { return LeaveMovieSettings(); };
    // 0 stands for fitting the largest slide and 1 for a size given by the user. The mode is
    // stored before SizeEditable is asked, so the answer can take the new mode into account.
    connect(fitLargest, &QRadioButton::toggled, this, [this](bool on) {
        m_Page.sizeMode = on ? 0 : 1;
        width->setEnabled(m_Page.SizeEditable());
        height->setEnabled(m_Page.SizeEditable());
    });
    connect(swatch, &QPushButton::clicked, this, [this] { m_Page.background = swatch->Value().colour; });
    addPage(step4);
}

// Step 5
void SlideShowWizard::AddBuildStep() {
    auto* step5 = new SlideWizardPage(editor::kSlideStepCaptions[4], this);
    {
        auto* layout = new QVBoxLayout(step5);
        progress = new QProgressBar(step5);
        progress->setTextVisible(false);
        status = new QLineEdit(step5);
        status->setReadOnly(true);
        layout->addWidget(progress);
        layout->addWidget(status);
        layout->addStretch();
    }
    step5->onShow = [this] {
        // Only Finish (and Cancel) from here: the show is built into the document.
        setButtonLayout({QWizard::Stretch, QWizard::FinishButton, QWizard::CancelButton});
        // The upper end is at least 1, because QProgressBar treats a range of 0 to 0 as a busy
        // indicator. The bar is set up before the next call, since the build reports its progress
        // into it.
        progress->setRange(0, std::max(static_cast<int>(m_Settings.images.size()), 1));
        progress->setValue(0);
        // m_Finish was given a callback that runs BuildShow.
        m_Finish.Activate();
    };
    addPage(step5);
}

// Runs the build hook and then puts a summary of built and skipped images in the status box.
// Without a hook nothing counts as built, Built() stays false and each image is listed as skipped.
// The hook receives the settings by reference and must not shorten the image list, because the
// loop at the end indexes it by the size taken before the build.
void SlideShowWizard::BuildShow() {
    // Each slide built reports its place in the list; the places never reported were skipped.
    std::vector<bool> shown(m_Settings.images.size(), false);
    int built = 0;
    if (onBuild) {
        built = onBuild(m_Settings, [this, &shown](int done, const std::string& name) {
            // `done` counts from 1. With three images and reports for 1 and 3, places 0 and 2 are
            // marked and the second image ends up in `skipped`. Numbers outside the list are not
            // marked, which keeps the index in range.
            if (done >= 1 && done <= static_cast<int>(shown.size())) shown[static_cast<std::size_t>(done - 1)] = true;
            progress->setValue(done);
            status->setText(QString::fromStdString(name));
            // Repaint between slides; the user's clicks wait until the show is built.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        // Set once the hook has returned, whatever number of slides it reports.
        m_bBuilt = true;
    }
    std::vector<std::string> skipped;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (!shown[i]) skipped.push_back(m_Settings.images[i].name);
    status->setText(QString::fromStdString(editor::SlidesCreatedText(built, skipped)));
}

void SlideShowWizard::ShowImages() {
    images->clear();
    for (const editor::SlideImageItem& image : m_Settings.images) {
        // Passing the list to the constructor inserts the item at once. That has to come before
        // setSelected, because an item outside a list has no selection to change.
        auto* item = new QListWidgetItem(QString::fromStdString(image.name), images);
        item->setSelected(image.selected != 0);
    }
}

// Copies the list's selection into the settings, lets the editor reorder them and fills the list
// again. As the selected mark travels with each image, the same images are selected afterwards and
// can be moved again. Row i must stand for image i, which ShowImages ensures by adding them in
// order.
void SlideShowWizard::MoveImages(bool moveUp) {
    if (m_Settings.images.empty()) return;
    bool any = false;
    for (int i = 0; i < static_cast<int>(m_Settings.images.size()); ++i) {
        const bool selected = images->item(i) && images->item(i)->isSelected();
        m_Settings.images[static_cast<std::size_t>(i)].selected = selected ? 1 : 0;
        any = any || selected;
    }
    // With nothing selected there is nothing to move, and the list is left as it is.
    if (!any) return;
    moveUp ? editor::MoveSelectedSlidesUp(m_Settings.images) : editor::MoveSelectedSlidesDown(m_Settings.images);
    ShowImages();
}

void SlideShowWizard::FillTransitions() {
    m_bFilling = true;
    transition->clear();
    for (const std::string& line : editor::SlideTransitionLines(m_Settings.construction, m_pTransitions))
        transition->addItem(QString::fromStdString(line));
    transition->setCurrentIndex(editor::SlideTransitionLine(m_Settings, m_pTransitions));
    // The examples show the table's transitions, which key frames do not use.
    const bool script = m_Settings.construction == editor::kSlidesByScript;
    transitionNote->setVisible(script);
    examples->setVisible(script);
    examples->setEnabled(script);
    m_bFilling = false;
}

void SlideShowWizard::ShowMovieSettings() {
    width->setText(QString::number(m_Page.width));
    height->setText(QString::number(m_Page.height));
    swatch->SetValue({m_Page.background, 0});
    (m_Page.sizeMode == 0 ? fitLargest : userDefined)->setChecked(true);
    // Set here as well as in the toggled handler: if fitLargest was already off, checking
    // userDefined does not toggle it and the handler does not run.
    width->setEnabled(m_Page.SizeEditable());
    height->setEnabled(m_Page.SizeEditable());
    // When the options are hidden their boxes are still filled below, since LeaveMovieSettings
    // reads them either way.
    const bool options = editor::SlideMovieSettingsPage::ShowsLoadingOptions(m_Settings);
    loadingOptions->setVisible(options);
    loadingOptions->setEnabled(options);
    cropScale->setCurrentIndex(m_Page.cropScale);
    embedLoad->setCurrentIndex(m_Page.embedLoad);
}

bool SlideShowWizard::LeaveMovieSettings() {
    bool wide = false, high = false;
    // toInt gives 0 and sets the flag to false when the text is not a number, so "abc" is told
    // apart from a typed 0. Both boxes are read even while they are disabled.
    m_Page.width = width->text().toInt(&wide);
    m_Page.height = height->text().toInt(&high);
    m_Page.cropScale = cropScale->currentIndex();
    m_Page.embedLoad = embedLoad->currentIndex();
    m_Page.background = swatch->Value().colour;
    // Leave runs only when both numbers were read, and it can still refuse them. For an empty
    // height the message appears without the settings having been handed to it.
    if (!wide || !high || !m_Page.Leave(m_Settings)) {
        platform::GetHost().Warning(kSlideSizeMessage);
        return false;
    }
    return true;
}

}  // namespace glim::ui
