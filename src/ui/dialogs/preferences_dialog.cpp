/*
 * Builds the nine-page preferences sheet over a PreferencesDraft that the caller owns. Controls
 * take their first state from the draft and write changes back to it as they happen, so OK and
 * Cancel only set the dialog's result, and it is for the caller to use or drop the draft. Plain
 * check boxes go through Check, and the audio and image pages share EditorsPage, each with its own
 * widgets and EditorListPage.
 */
#include "ui/dialogs/preferences_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/host/host.h"
#include "base/text/numbers.h"
#include "editor/colour/colour_members.h"
#include "ui/dialogs/colour_fill_dialog.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/widgets/notify_slider.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

using namespace glim::editor;

namespace {

// Makes the small button that stands beside a read-only folder field. It is not auto-default, so
// Enter does not open a folder prompt by accident.
QPushButton* BrowseButton(QWidget* parent) {
    auto* b = new QPushButton("...", parent);
    SetStripPicture(b, StripPicture::Browse);
    b->setToolTip(kSelectPathTip);
    b->setMaximumWidth(28);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// ---- the editor entry

EditorEntryDialog::EditorEntryDialog(const std::string& caption, const app::EditorEntry& entry, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QString::fromStdString(caption));
    auto* form = new QFormLayout(this);
    name = new QLineEdit(QString::fromStdString(entry.name), this);
    // Also cuts a longer name that was passed in, since QLineEdit truncates its present text to
    // the limit.
    name->setMaxLength(kEditorNameLimit);
    form->addRow("Name", name);
    auto* row = new QHBoxLayout;
    location = new QLineEdit(QString::fromStdString(entry.location), this);
    // The path can change only through the browse button; a cancelled prompt leaves it as it was.
    location->setReadOnly(true);
    browse = new QPushButton("...", this);
    SetStripPicture(browse, StripPicture::Browse);
    browse->setToolTip(kOpenFileTip);
    browse->setAutoDefault(false);
    row->addWidget(location, 1);
    row->addWidget(browse);
    form->addRow("Location", row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, [this] {
        platform::FilePrompt prompt;
        prompt.filter = kEditorProgramFilter;
        prompt.defaultName = location->text().toStdString();
        if (const auto path = platform::GetHost().PromptOpenFile(prompt))
            location->setText(QString::fromStdString(*path));
    });
}

// The name passes through EditorEntryName on its way out, so it can differ from the typed text;
// the location is returned as shown.
app::EditorEntry EditorEntryDialog::Entry() const {
    return {EditorEntryName(name->text().toStdString()), location->text().toStdString()};
}

// ---- the sheet

PreferencesDialog::PreferencesDialog(PreferencesDraft& draft, QWidget* parent) : QDialog(parent), m_Draft(draft) {
    setWindowTitle(kPreferencesCaption);
    // Both list pages must exist before the tabs are built below, because EditorsPage is handed
    // references to them and fills its list at once.
    m_pAudioPage = std::make_unique<EditorListPage>(m_Draft.program.m_AudioEditors, kAudioEditorTexts);
    m_pImagePage = std::make_unique<EditorListPage>(m_Draft.program.m_ImageEditors, kImageEditorTexts);
    // The default way to ask for an entry: a modal dialog, with nothing returned on Cancel. The
    // Add and Edit handlers read this member at the time of the click, so a function assigned
    // later takes effect from the next one.
    onEditorEntry = [this](const std::string& caption,
                           const app::EditorEntry& entry) -> std::optional<app::EditorEntry> {
        EditorEntryDialog dialog(caption, entry, this);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Entry();
    };
    auto* layout = new QVBoxLayout(this);
    tabs = new QTabWidget(this);
    // The order must match kPreferencesPages, since captions are paired with pages by index.
    QWidget* pages[kPreferencesPageCount] = {ViewPage(),
                                             DrawingPage(),
                                             SavePage(),
                                             ToolbarsPage(),
                                             PlayPage(),
                                             LibrariesPage(),
                                             EditorsPage(audio, *m_pAudioPage),
                                             EditorsPage(image, *m_pImagePage),
                                             WarningsPage()};
    for (int i = 0; i < kPreferencesPageCount; ++i) tabs->addTab(pages[i], kPreferencesPages[i]);
    // Every page's tab shows at once, none behind the bar's scroll arrows.
    tabs->tabBar()->setUsesScrollButtons(false);
    // With no scroll arrows, the sheet has to be at least as wide as all the tabs plus the frame
    // on both sides: a bar of 600 pixels and a frame width of 2 need 604.
    tabs->setMinimumWidth(tabs->tabBar()->sizeHint().width() +
                          2 * tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    layout->addWidget(tabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The unique_ptr list pages are destroyed here, where EditorListPage is a complete type, as
// unique_ptr requires.
PreferencesDialog::~PreferencesDialog() = default;

// Makes a check box bound to an int used as a flag. The click handler keeps a reference to value,
// so it must live as long as the box. With inverted set the box shows the opposite: a stored 1
// appears unchecked, and a click checks the box and stores 0. Any non-zero value counts as on, so
// a stored 5 becomes 0 at the first click.
QCheckBox* PreferencesDialog::Check(const char* text, int& value, bool inverted, bool hidden) {
    auto* box = new QCheckBox(text);
    box->setChecked(inverted ? value == 0 : value != 0);
    // Each click flips the stored value, as the box flips itself.
    connect(box, &QCheckBox::clicked, this, [&value] { value = value ? 0 : 1; });
    // Visibility is touched only to hide: the box has no parent yet, and showing it now would open
    // it as a window of its own. An explicitly hidden box stays hidden when its page is shown.
    if (hidden) {
        box->setVisible(false);
        box->setEnabled(false);
    }
    return box;
}

QWidget* PreferencesDialog::ViewPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* style = new QGroupBox("User Interface Style", page);
    auto* styleLayout = new QVBoxLayout(style);
    auto* group = new QButtonGroup(page);
    for (int i = 0; i < 4; ++i) {
        skill[static_cast<std::size_t>(i)] = new QRadioButton(kSkillChoices[i], style);
        group->addButton(skill[static_cast<std::size_t>(i)], i);
        styleLayout->addWidget(skill[static_cast<std::size_t>(i)]);
    }
    // The fourth level stays out of reach: its command changes nothing.
    skill[3]->setVisible(false);
    skill[3]->setEnabled(false);
    // Any other stored level leaves all the buttons unchecked, and the draft keeps that value
    // until the user clicks one.
    if (m_Draft.skillChoice >= 0 && m_Draft.skillChoice <= 2)
        skill[static_cast<std::size_t>(m_Draft.skillChoice)]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { m_Draft.skillChoice = id; });
    layout->addWidget(style);

    auto* grid = new QGroupBox("Grid", page);
    auto* gridLayout = new QGridLayout(grid);
    gridOnTop = Check("Draw alignment grid on top", m_Draft.program.m_bGridOnTop);
    gridLayout->addWidget(gridOnTop, 0, 0, 1, 3);
    gridLayout->addWidget(new QLabel("Grid transparency", grid), 1, 0);
    gridTransparency = new QLineEdit(QString::number(m_Draft.program.m_nGridTrans), grid);
    // Nine digits always fit an int: 999999999 is below 2147483647.
    gridTransparency->setMaxLength(9);
    gridLayout->addWidget(gridTransparency, 1, 1);
    gridLayout->addWidget(new QLabel("%", grid), 1, 2);
    gridSlider = new CNotifySliderCtrl(grid);
    gridLayout->addWidget(gridSlider, 2, 0, 1, 3);
    // The slider moves the edit; typing clamps and stores but leaves the slider.
    gridSlider->Init(
        [this](int v) {
            // setText does not emit textEdited, so the typing handler below does not run for
            // slider moves.
            gridTransparency->setText(QString::number(v));
            m_Draft.program.m_nGridTrans = v;
        },
        0, 100, m_Draft.program.m_nGridTrans);
    connect(gridTransparency, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int v = GridTransparencyOfText(text.toStdString());
        // The edit is rewritten only when the clamp changed the number. If 250 comes back as 100,
        // the field is set to 100; a text whose leading number already equals the result stays as
        // typed, and the cursor with it.
        if (platform::LeadingInt(text.left(9).toStdString()) != v) gridTransparency->setText(QString::number(v));
        m_Draft.program.m_nGridTrans = v;
    });
    layout->addWidget(grid);

    auto* look = new QGroupBox("Layout", page);
    auto* lookLayout = new QFormLayout(look);
    canvas = new ColourSwatch({static_cast<ColorRef>(m_Draft.canvasColour), 0}, look);
    // The canvas colour's own member sets the working value and the swatch on OK.
    canvas->m_Chooser = nullptr;
    connect(canvas, &QPushButton::clicked, this, [this] {
        RunModalColourMember(std::make_unique<editor::colour::CanvasColourDialog>(canvas->Value().colour,
                                                                                  [this](ColorRef colour) {
                                                                                      m_Draft.canvasColour = colour;
                                                                                      canvas->SetValue({colour, 0});
                                                                                  }),
                             this);
    });
    lookLayout->addRow("Canvas", canvas);
    fontSize = new QComboBox(look);
    for (const char* s : kFontSizeChoices) fontSize->addItem(s);
    // Done before the connect, because currentIndexChanged also fires for changes made by code.
    // Merely opening the sheet thus leaves the stored size alone, even if the list has no exact
    // match for it.
    fontSize->setCurrentIndex(FontSizeChoice(m_Draft.program.m_nFontSize));
    connect(fontSize, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The size is the number in the item's text, not its index, so an item reading "12" stores
        // 12. An index of -1 means no item and is ignored.
        if (i >= 0) m_Draft.program.m_nFontSize = fontSize->itemText(i).toInt();
    });
    lookLayout->addRow("Font size", fontSize);
    lookLayout->addRow(new QLabel(kFontSizeNote, look));
    layout->addWidget(look);
    layout->addStretch();
    return page;
}

QWidget* PreferencesDialog::DrawingPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* drawing = new QGroupBox("Drawing", page);
    auto* d = new QVBoxLayout(drawing);
    drawModeAfter = Check("Remain in drawing mode after drawing a shape", m_Draft.program.m_bDrawModeAfter);
    openGL = Check("Enable OpenGL rendering (requires restart of program to enable)", m_Draft.program.m_bEnableOpenGL);
    // Drawn from the draft but hidden and disabled, like the next box, so both settings pass
    // through the sheet unchanged.
    drawSymbols = Check("Draw shapes as symbols (uncheck for cartooning or for shape morphing)",
                        m_Draft.program.m_bDrawSymbolsPref, false, true);
    addToLibrary = Check("Automatically add newly created movie clips and buttons to symbol library",
                         m_Draft.program.m_bAddToSymbolLibrary, false, true);
    for (QCheckBox* box : {drawModeAfter, openGL, drawSymbols, addToLibrary}) d->addWidget(box);
    layout->addWidget(drawing);
    auto* selection = new QGroupBox("Selection", page);
    auto* s = new QVBoxLayout(selection);
    retainSelection = Check("Retain shape/point selections on changing key frames", m_Draft.program.m_bRetainSelection);
    s->addWidget(retainSelection);
    layout->addWidget(selection);
    auto* undo = new QGroupBox("Undo Levels", page);
    auto* u = new QFormLayout(undo);
    // The draft holds the list index, not the number of levels. Items count from 1, so a stored 4
    // shows as "5"; the global list works the same way.
    localUndos = new QComboBox(undo);
    for (int i = 1; i <= kLocalUndoChoices; ++i) localUndos->addItem(QString::number(i));
    localUndos->setCurrentIndex(m_Draft.localUndos);
    connect(localUndos, &QComboBox::currentIndexChanged, this, [this](int i) { m_Draft.localUndos = i; });
    globalUndos = new QComboBox(undo);
    for (int i = 1; i <= kGlobalUndoChoices; ++i) globalUndos->addItem(QString::number(i));
    globalUndos->setCurrentIndex(m_Draft.globalUndos);
    connect(globalUndos, &QComboBox::currentIndexChanged, this, [this](int i) { m_Draft.globalUndos = i; });
    u->addRow("Local changes", localUndos);
    u->addRow("Global changes*", globalUndos);
    u->addRow(new QLabel(kUndoMemoryNote, undo));
    layout->addWidget(undo);
    layout->addStretch();
    return page;
}

QWidget* PreferencesDialog::SavePage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    saveCompressed = new QCheckBox("Save .fun file compressed", page);
    saveCompressed->setChecked(m_Draft.saveCompressed);
    // The box starts equal to the draft's flag and both flip on each click, so they stay in step.
    connect(saveCompressed, &QCheckBox::clicked, this, [this] { m_Draft.saveCompressed = !m_Draft.saveCompressed; });
    layout->addWidget(saveCompressed);
    layout->addStretch();
    return page;
}

QWidget* PreferencesDialog::ToolbarsPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* icons = new QGroupBox("Toolbar Icons", page);
    auto* i = new QVBoxLayout(icons);
    // Inverted: the box is checked when m_bLargeIconToolbar is 0, and checking it stores 0.
    extraIcons = Check("Include 3 additional icons on main toolbar", m_Draft.program.m_bLargeIconToolbar, true);
    i->addWidget(extraIcons);
    layout->addWidget(icons);
    auto* position = new QFormLayout;
    navBar = new QComboBox(page);
    for (const char* s : kNavBarChoices) navBar->addItem(s);
    // Relies on kNavBarChoices having the top position second; index 1 means top, and any other
    // index clears the flag.
    navBar->setCurrentIndex(m_Draft.navBarTop ? 1 : 0);
    connect(navBar, &QComboBox::currentIndexChanged, this, [this](int index) { m_Draft.navBarTop = index == 1; });
    position->addRow("Toolbar positioning", navBar);
    layout->addLayout(position);
    layout->addWidget(new QLabel(QString(kToolbarNote).replace("\r\n", "\n"), page));
    auto* scenes = new QGroupBox("Scenes Icon", page);
    auto* sc = new QVBoxLayout(scenes);
    scenesIcon = Check("Include on Navigation Toolbar", m_Draft.program.m_bScenesIconPref);
    sc->addWidget(scenesIcon);
    layout->addWidget(scenes);
    auto* bounds = new QGroupBox("Position Bounds", page);
    auto* b = new QVBoxLayout(bounds);
    limitPopups =
        Check("Limit positions to monitor area (turn off for dual monitors)", m_Draft.program.m_bLimitCheckPopups);
    b->addWidget(limitPopups);
    layout->addWidget(bounds);
    // Shown in their state, never applied.
    toolsBar = new QCheckBox("Tools toolbar", page);
    toolsBar->setChecked(m_Draft.paletteVisible);
    // Check hides and disables this box itself. The tools box has no click handler and is hidden
    // by the two calls that follow.
    statusBar = Check("Status bar", m_Draft.program.m_bStatusBarOn, false, true);
    toolsBar->setVisible(false);
    toolsBar->setEnabled(false);
    layout->addWidget(toolsBar);
    layout->addWidget(statusBar);
    layout->addStretch();
    return page;
}

QWidget* PreferencesDialog::PlayPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* browsers = new QGroupBox("Web Browser", page);
    auto* b = new QVBoxLayout(browsers);
    nativeBrowser = new QRadioButton(kBrowserChoices[0], browsers);
    defaultBrowser = new QRadioButton(kBrowserChoices[1], browsers);
    (m_Draft.program.m_nBrowser != 0 ? defaultBrowser : nativeBrowser)->setChecked(true);
    // Any non-zero value shows as the default browser. A stored 2 would stay 2 until a button is
    // clicked, which writes exactly 0 or 1.
    connect(nativeBrowser, &QRadioButton::clicked, this, [this] { m_Draft.program.m_nBrowser = 0; });
    connect(defaultBrowser, &QRadioButton::clicked, this, [this] { m_Draft.program.m_nBrowser = 1; });
    b->addWidget(nativeBrowser);
    b->addWidget(defaultBrowser);
    layout->addWidget(browsers);
    markOfWeb = Check(kMarkOfWebText, m_Draft.program.m_bMarkOfWeb);
    layout->addWidget(markOfWeb);
    layout->addWidget(new QLabel(kPlayFolderLabel, page));
    auto* row = new QHBoxLayout;
    playFolder = new QLineEdit(QString::fromStdString(m_Draft.playFolder), page);
    playFolder->setReadOnly(true);
    playBrowse = BrowseButton(page);
    row->addWidget(playFolder, 1);
    row->addWidget(playBrowse);
    layout->addLayout(row);
    connect(playBrowse, &QPushButton::clicked, this, [this] {
        // The prompt starts from the draft's present folder. On Cancel neither the draft nor the
        // field changes; otherwise both are set together.
        if (const auto folder = platform::GetHost().PromptFolder({kSelectDirectory, m_Draft.playFolder})) {
            m_Draft.playFolder = *folder;
            playFolder->setText(QString::fromStdString(*folder));
        }
    });
    layout->addStretch();
    return page;
}

QWidget* PreferencesDialog::LibrariesPage() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    // One grid row per table row, with r.folder a pointer to the program member that holds the
    // path. The index i links the table, the two widget arrays and the grid, so both arrays need
    // room for every table row.
    for (int i = 0; i < static_cast<int>(std::size(kLibraryFolderRows)); ++i) {
        const LibraryFolderRow& r = kLibraryFolderRows[i];
        const auto at = static_cast<std::size_t>(i);
        auto* label = new QLabel(r.label, page);
        libraryFolders[at] = new QLineEdit(QString::fromStdString(m_Draft.program.*r.folder), page);
        libraryFolders[at]->setReadOnly(true);
        libraryBrowse[at] = BrowseButton(page);
        layout->addWidget(label, i, 0);
        layout->addWidget(libraryFolders[at], i, 1);
        layout->addWidget(libraryBrowse[at], i, 2);
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(libraryFolders[at]),
                           static_cast<QWidget*>(libraryBrowse[at])}) {
            // Rows not marked as shown still get their widgets, only hidden and disabled. The
            // widgets already belong to the page, so setVisible(true) cannot open them as separate
            // windows.
            w->setVisible(r.shown);
            w->setEnabled(r.shown);
        }
        // i and at are captured by value because the handler runs long after the loop has ended.
        connect(libraryBrowse[at], &QPushButton::clicked, this, [this, i, at] {
            // ChooseLibraryFolder gets the whole draft and the row number; on true the field is
            // reloaded from the draft, so it shows what was actually stored.
            if (ChooseLibraryFolder(m_Draft, i))
                libraryFolders[at]->setText(QString::fromStdString(m_Draft.program.*kLibraryFolderRows[i].folder));
        });
    }
    // The empty row below the last one takes the spare height and keeps the folder rows together
    // at the top. With five rows, numbered 0 to 4, that is row 5.
    layout->setRowStretch(static_cast<int>(std::size(kLibraryFolderRows)), 1);
    return page;
}

// Rebuilds the list from the page's entries, in their order, so that a row's top-level index is
// also the index passed to page.Click.
void PreferencesDialog::FillEditorList(EditorPageWidgets& w, const EditorListPage& page) {
    // Refilling is not the user's choice: only their own selection changes the row acted on.
    const QSignalBlocker quiet(w.list);
    // Unblocked, clearing could report an empty selection, and the handler in EditorsPage would
    // pass -1 to the page before its current row is read below.
    w.list->clear();
    for (const app::EditorEntry& e : page.Entries())
        new QTreeWidgetItem(w.list, {QString::fromStdString(e.name), QString::fromStdString(e.location)});
    // The row "Edit..." and "Delete" act on shows selected, so they never act on an unseen one.
    if (QTreeWidgetItem* current = w.list->topLevelItem(page.Current())) {
        // Reached only for an existing row: topLevelItem returns null for an index out of range,
        // such as -1, and then nothing is selected.
        w.list->setCurrentItem(current);
        current->setSelected(true);
    }
}

// Has to be called after each refill as well as after a selection, because the refill blocks the
// signal that would otherwise update the buttons.
void PreferencesDialog::UpdateEditorButtons(EditorPageWidgets& w, const EditorListPage& page) {
    w.edit->setEnabled(page.CanEditOrDelete());
    w.remove->setEnabled(page.CanEditOrDelete());
}

// Builds one editor list page and wires it to its EditorListPage. The handlers keep references to
// w and page, so both must outlive the widgets; here they are members of the dialog or owned by
// it.
QWidget* PreferencesDialog::EditorsPage(EditorPageWidgets& w, EditorListPage& page) {
    auto* widget = new QWidget;
    auto* layout = new QHBoxLayout(widget);
    w.list = new QTreeWidget(widget);
    w.list->setColumnCount(2);
    w.list->setHeaderLabels({kEditorColumns[0], kEditorColumns[1]});
    w.list->setRootIsDecorated(false);
    w.list->setColumnWidth(0, 100);
    layout->addWidget(w.list, 1);
    auto* buttons = new QVBoxLayout;
    w.add = new QPushButton("Add...", widget);
    w.edit = new QPushButton("Edit...", widget);
    w.remove = new QPushButton("Delete", widget);
    for (QPushButton* b : {w.add, w.edit, w.remove}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    FillEditorList(w, page);
    UpdateEditorButtons(w, page);
    connect(w.list, &QTreeWidget::itemSelectionChanged, this, [this, &w, &page] {
        const QList<QTreeWidgetItem*> selected = w.list->selectedItems();
        // An emptied selection is passed on as -1, so the page learns that no row is chosen before
        // the buttons ask it what they may do.
        page.Click(selected.isEmpty() ? -1 : w.list->indexOfTopLevelItem(selected.first()));
        UpdateEditorButtons(w, page);
    });
    // Copied into the three button handlers. They call it only when the page reports a change, so
    // a cancelled Add or Edit leaves the list and its selection untouched.
    auto refill = [this, &w, &page] {
        FillEditorList(w, page);
        UpdateEditorButtons(w, page);
    };
    connect(w.add, &QPushButton::clicked, this, [this, &page, refill] {
        if (page.Add(onEditorEntry)) refill();
    });
    connect(w.edit, &QPushButton::clicked, this, [this, &page, refill] {
        if (page.Edit(onEditorEntry)) refill();
    });
    // Unlike Add and Edit, this needs no entry dialog; the page deletes its own current row.
    connect(w.remove, &QPushButton::clicked, this, [&page, refill] {
        if (page.Delete()) refill();
    });
    return widget;
}

QWidget* PreferencesDialog::WarningsPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* group = new QGroupBox("Display These Messages and Warnings", page);
    auto* g = new QVBoxLayout(group);
    changeAllInstances =
        Check("This will change all instances of this symbol. Make the change?", m_Draft.program.m_bChangeAllInstances);
    addToMovieMsg =
        Check("Add to movie -- current frame, all frames, current frame to last", m_Draft.program.m_bAddToMovieMsg);
    notifyExport = Check("Ftp instructions after exporting as Swf/Html export", m_Draft.program.m_bNotifySwfHtmlExport);
    // Inverted, as the stored flag means "don't ask": with m_bDontAskSuggestions at 0 the box is
    // checked, and unchecking it stores 1.
    taskHints = Check("Task specific hints", m_Draft.program.m_bDontAskSuggestions, true);
    // Hidden and disabled, so this setting keeps its value whatever the user does on the page.
    animationMissing = Check("Animation missing?", m_Draft.program.m_bWarnAnimationMissing, false, true);
    for (QCheckBox* box : {changeAllInstances, addToMovieMsg, notifyExport, taskHints, animationMissing})
        g->addWidget(box);
    layout->addWidget(group);
    layout->addStretch();
    return page;
}

}  // namespace glim::ui
