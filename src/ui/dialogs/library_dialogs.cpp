/*
 * Builds the Qt windows for the galleries, the story board and Insert Movie, each a thin layer
 * over a model that it holds by reference. A click or a changed field goes to the model first, and
 * the window then reads the model back to set its buttons, lists and swatches and repaint.
 * Painting runs the other way: a preview button calls its m_Owner function, which fetches key
 * frames and places them on the canvas it is given. Constructors fill their lists before
 * connecting the lists' signals, so the filling is not taken for a user's choice.
 */
#include "ui/dialogs/library_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <initializer_list>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/help_commands.h"
#include "kinds/group/library_insert.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "render/frame/preview_draw.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/frame_preview_popup.h"
#include "ui/dialogs/preview_button.h"
#include "ui/preview/movie_preview_dialog.h"
#include "ui/preview/web_browser.h"
#include "ui/widgets/expandable_area.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

// The selection frame of a grid cell.
constexpr ColorRef kCellFrameColour = 0x8BA6E4;

// Joins the bounds of the frame's shapes, skipping null entries. A frame with no shapes gives the
// rectangle {0, 0, 1, 1}, so the placement functions still receive a rectangle with some extent.
RectI FrameBounds(CKeyFrame& frame) {
    RectI bounds{0, 0, 1, 1};
    bool any = false;
    for (int s = 0; s < frame.GetShapeCount(); ++s)
        if (const ShapeByFrame* state = frame.GetShape(s)) {
            // The first shape replaces the starting rectangle instead of joining it. Otherwise a
            // lone shape far from the origin would get bounds stretched back to the origin, and
            // would be drawn small and off centre.
            bounds = any ? bounds.Union(state->Bounds()) : state->Bounds();
            any = true;
        }
    return bounds;
}

// The common last step of grid cells and the Insert Movie thumbnail; the two differ only in the
// placement they compute.
void DrawPlaced(RasterCanvas& canvas, const KindRegistry& kinds, CKeyFrame& frame, const draw::PreviewPlacement& at) {
    draw::PreviewDrawArgs args;
    args.kinds = &kinds;
    args.canvas = &canvas;
    draw::DrawKeyFramePreview(frame, at, args);
}

void DrawInCell(RasterCanvas& canvas, const KindRegistry& kinds, CKeyFrame& frame, int columns, int column, int row) {
    DrawPlaced(canvas, kinds, frame,
               draw::GridCellPlacement(canvas.Width(), columns, column, row, FrameBounds(frame), false));
}

// Cells are square: the side comes from the canvas width alone and serves for the height too. The
// box lies 5 pixels inside the cell. On a canvas 660 wide with 6 columns the side is 110, so cell
// (1, 0) is framed from (115, 5) to (215, 105).
void FrameCell(RasterCanvas& canvas, int columns, PointI cell) {
    const int c = canvas.Width() / columns;
    canvas.SetColor(kCellFrameColour);
    canvas.SetLineWidth(2);
    canvas.FrameBox(cell.x * c + 5, cell.y * c + 5, (cell.x + 1) * c - 5, (cell.y + 1) * c - 5);
}

}  // namespace

void FitListToNames(QListWidget* list) {
    // Applies the style now, because a list that has not been shown yet could otherwise measure
    // its names in a different font from the one it is shown in.
    list->ensurePolished();
    // Qt returns -1 as the hint of an empty list; the clamp keeps that from narrowing the width.
    const int names = std::max(list->sizeHintForColumn(0), 0);
    list->setMinimumWidth(names + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width());
}

// ---- galleries

GalleryDialog::GalleryDialog(editor::GalleryModel& model, const KindRegistry& kinds, QWidget* parent,
                             platform::PageServer* server)
    : QDialog(parent), m_Model(model), m_Kinds(kinds) {
    const editor::GalleryTraits& traits = model.Traits();
    setWindowTitle(traits.caption);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    categories = new QListWidget(this);
    categories->setObjectName("Categories");
    row->addWidget(categories);
    grid = new GalleryPreviewButton(this);
    grid->setObjectName("Grid");
    // 552 by 448 pixels. The width is the one that matters to the cells, as both the drawing and
    // the hit test work from it.
    grid->setFixedSize(276 * 2, 224 * 2);
    grid->m_Owner = [this](RasterCanvas& canvas) { DrawGrid(canvas); };
    // ClickAt both tests the point and moves the model's selection, so SelectedIndex is read after
    // it. A click that hits no element gives -1.
    grid->m_PickCell = [this](PointI p) { return m_Model.ClickAt(p, grid->width()) ? m_Model.SelectedIndex() : -1; };
    // The index is ignored because the model already holds the new selection; the grid just has to
    // repaint to move the frame.
    grid->m_CellPicked = [this](int) { grid->update(); };
    // A category of more than a grid's elements is paged, so that every element can be picked.
    auto* gridColumn = new QVBoxLayout;
    row->addLayout(gridColumn);
    gridColumn->addWidget(grid);
    auto* pages = new QHBoxLayout;
    gridColumn->addLayout(pages);
    previousPage = new QPushButton("< Previous", this);
    previousPage->setObjectName("PreviousPage");
    nextPage = new QPushButton("Next >", this);
    nextPage->setObjectName("NextPage");
    pages->addStretch();
    pages->addWidget(previousPage);
    pages->addWidget(nextPage);
    // The model turns the page first, since ShowPage reads the page and the button states back
    // from it.
    connect(previousPage, &QPushButton::clicked, this, [this] {
        m_Model.PreviousPage();
        ShowPage();
    });
    connect(nextPage, &QPushButton::clicked, this, [this] {
        m_Model.NextPage();
        ShowPage();
    });
    auto* notice = new QPlainTextEdit(traits.notice, this);
    notice->setReadOnly(true);
    notice->setMaximumHeight(60);
    layout->addWidget(notice);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("Add", QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    // Play has the action role, so pressing it neither accepts nor rejects the dialog, which stays
    // open behind the player. The model decides between the browser and the player window and
    // calls back through the two functions set here.
    if (traits.hasPlay) {
        QPushButton* play = buttons->addButton("Play", QDialogButtonBox::ActionRole);
        connect(play, &QPushButton::clicked, this, [this] { m_Model.Play(); });
        m_Model.openInBrowser = [server](const std::string& page) { OpenPageInBrowser(page, server); };
        m_Model.playWindow = [this, server](const std::string& page, int width, int height) {
            MoviePreviewDialog dialog(page, width, height, m_Model.App().m_bWarnAnimationMissing != 0, server, nullptr,
                                      this);
            dialog.exec();
        };
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &GalleryDialog::AddElement);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Open comes before the categories are read. A failure is just remembered here, as the negated
    // result, and showEvent reports it once the window is being shown.
    m_bMissingShown = !m_Model.Open();
    for (const std::string& name : m_Model.Categories()) categories->addItem(QString::fromStdString(name));
    FitListToNames(categories);
    // Connected after the list is filled, so ChooseCategory is not called during the filling; the
    // ShowPage below sets the first state instead.
    connect(categories, &QListWidget::currentRowChanged, this, [this](int r) {
        m_Model.ChooseCategory(r);
        ShowPage();
    });
    ShowPage();
    m_Model.askPlacement = [this](const editor::PlacementQuestion& q) { return AskPlacement(q, this); };
}

// Qt calls this at each showing, so the flag is set before the message is raised: the message
// appears at most once per dialog, even if the dialog is shown again while the message is up.
void GalleryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_Model.SetShown();
    if (!m_bMissingShown) {
        m_bMissingShown = true;
        platform::GetHost().Message(editor::kLibrariesMissing);
    }
}

// The model's return value becomes the result of exec(), so the caller learns what was added and
// not merely that the dialog was accepted.
void GalleryDialog::AddElement() { done(m_Model.Add()); }

// Must follow any change of page or category, since the buttons do not track the model by
// themselves.
void GalleryDialog::ShowPage() {
    previousPage->setEnabled(m_Model.CanPreviousPage());
    nextPage->setEnabled(m_Model.CanNextPage());
    grid->update();
}

void GalleryDialog::DrawGrid(RasterCanvas& canvas) {
    bool drawn = false;
    for (int i = 0; i < editor::GalleryModel::kColumns * editor::GalleryModel::kRows; ++i) {
        CKeyFrame* frame = m_Model.ShownElement(i);
        // Elements fill the page without gaps, so the first null one ends it.
        if (!frame) break;
        // The index runs along the rows: with 4 columns, index 5 falls in column 1 of row 1.
        DrawInCell(canvas, m_Kinds, *frame, editor::GalleryModel::kColumns, i % editor::GalleryModel::kColumns,
                   i / editor::GalleryModel::kColumns);
        drawn = true;
    }
    // An empty page gets no selection frame, even if the model still reports a selected cell.
    if (drawn)
        if (const std::optional<PointI> cell = m_Model.SelectedCell())
            FrameCell(canvas, editor::GalleryModel::kColumns, *cell);
}

// Runs a modal question and returns the insert code of the chosen radio button, or nullopt when
// the user cancels or closes the window. The codes serve as button ids in the group, so no table
// is needed to map the answer back.
std::optional<int> GalleryDialog::AskPlacement(const editor::PlacementQuestion& question, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QString::fromStdString(question.caption));
    auto* layout = new QVBoxLayout(&dialog);
    auto* group = new QButtonGroup(&dialog);
    std::vector<std::pair<const char*, int>> choices = {
        {"Current frame", kInsertInCurrentFrame},
        {"All frames", kInsertInAllFrames},
        {"Current frame to last", kInsertToLastFrame},
        {"Current frame to next labelled frame", kInsertToNextLabelledFrame}};
    if (question.offerSceneEnd) choices.push_back({"Current frame to end of scene", kInsertToSceneEnd});
    for (const auto& [text, code] : choices) {
        auto* radio = new QRadioButton(text, &dialog);
        group->addButton(radio, code);
        layout->addWidget(radio);
    }
    // A button is checked from the start, and an exclusive group does not let the user clear it,
    // so checkedId() has an answer whenever OK is pressed.
    group->button(kInsertInCurrentFrame)->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return group->checkedId();
}

// ---- story board

StoryBoardDialog::StoryBoardDialog(editor::StoryBoardModel& model, CFunDoc& doc, QWidget* parent)
    : QDialog(parent), m_Model(model), m_Doc(doc) {
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pPrevious = new QPushButton("Previous", this);
    m_pNext = new QPushButton("Next", this);
    auto* goTo = new QPushButton("Go To", this);
    row->addWidget(m_pPrevious);
    row->addWidget(m_pNext);
    row->addWidget(goTo);
    row->addStretch();
    m_pGrid = new StoryBoardPreviewButton(this);
    // 660 by 440 pixels, room for squares of 110 pixels, six across and four down. If the column
    // count changes, this size has to change with it, because the cell side is the width divided
    // by the columns.
    m_pGrid->setFixedSize(6 * 110, 4 * 110);
    m_pGrid->SetBackground(doc.m_Settings.m_clrBackground, PreviewButton::FillWhen::EveryDrawing);
    m_pGrid->m_Owner = [this](RasterCanvas& canvas) { DrawPage(canvas); };
    // Selecting a cell only moves the target; the dialog stays open until Go To or a close.
    m_pGrid->m_PickCell = [this](PointI p) { return m_Model.ClickAt(p, m_pGrid->width()) ? m_Model.Target() : -1; };
    m_pGrid->m_CellPicked = [this](int) { Update(); };
    layout->addWidget(m_pGrid);
    connect(m_pPrevious, &QPushButton::clicked, this, [this] {
        m_Model.Previous();
        Update();
    });
    connect(m_pNext, &QPushButton::clicked, this, [this] {
        m_Model.Next();
        Update();
    });
    // The choice is recorded in the model before the dialog closes. The caller in LibraryWindows
    // ignores the result of exec(), so the model is the sole carrier of the answer.
    connect(goTo, &QPushButton::clicked, this, [this] {
        m_Model.PressGoTo();
        accept();
    });
    Update();
}

// Reads the caption, both buttons and the page from the model again, and therefore runs after each
// change to it as well as once at construction.
void StoryBoardDialog::Update() {
    setWindowTitle(QString::fromStdString(m_Model.Caption()));
    m_pPrevious->setEnabled(m_Model.CanPrevious());
    m_pNext->setEnabled(m_Model.CanNext());
    m_pGrid->update();
}

void StoryBoardDialog::DrawPage(RasterCanvas& canvas) {
    CFunMovie* movie = m_Doc.GetCurrentMovie();
    if (!movie) return;
    const std::vector<editor::StoryBoardModel::Cell> cells = m_Model.PageCells();
    // The column and row come from the model, so a key frame that is not found leaves its own cell
    // blank and does not shift the ones after it.
    for (const auto& cell : cells)
        if (CKeyFrame* frame = movie->GetKeyFrame(cell.frame))
            DrawInCell(canvas, m_Doc.Kinds(), *frame, editor::StoryBoardModel::kColumns, cell.column, cell.row);
    if (!cells.empty())
        if (const std::optional<PointI> cell = m_Model.TargetCell())
            FrameCell(canvas, editor::StoryBoardModel::kColumns, *cell);
}

// ---- Insert Movie

LibraryPreviewRow BuildLibraryPreviewRow(QWidget* owner, QBoxLayout* layout, bool previewAll) {
    // The struct holds plain pointers; the widgets belong to the owner and its children, and go
    // with them.
    LibraryPreviewRow r;
    auto* controls = new QHBoxLayout;
    layout->addLayout(controls);
    auto* position = new QGroupBox("Position", owner);
    auto* form = new QFormLayout(position);
    r.x = new QSpinBox(position);
    r.y = new QSpinBox(position);
    for (QSpinBox* box : {r.x, r.y}) box->setRange(-1000, 1000);
    form->addRow("X offset", r.x);
    form->addRow("Y offset", r.y);
    controls->addWidget(position);
    r.side = new QVBoxLayout;
    controls->addLayout(r.side);
    r.replay = new QPushButton("Replay", owner);
    r.previewAll = new QCheckBox("Preview all", owner);
    // Set before the caller connects to toggled, so the starting value does not count as a change.
    r.previewAll->setChecked(previewAll);
    // Created without a text; InsertMovieDialog hands it to BindExpandableArea together with the
    // area it opens.
    r.advanced = new QPushButton(owner);
    r.advanced->setObjectName("Advanced");
    for (QWidget* w : std::initializer_list<QWidget*>{r.replay, r.previewAll, r.advanced}) r.side->addWidget(w);
    return r;
}

LibraryTimingGroup BuildLibraryTimingGroup(QWidget* owner, CFunDoc& doc, int speed, std::function<int()> startSelection,
                                           std::function<int()> endSelection) {
    LibraryTimingGroup t;
    t.group = new QGroupBox("Timing", owner);
    auto* grid = new QGridLayout(t.group);
    t.start = new QComboBox(t.group);
    t.end = new QComboBox(t.group);
    t.viewStart = new QPushButton("View", t.group);
    t.viewEnd = new QPushButton("View", t.group);
    t.viewStart->setToolTip("View Starting Frame in Underlying Movie");
    t.viewEnd->setToolTip("View Ending Frame in Underlying Movie");
    for (QPushButton* view : {t.viewStart, t.viewEnd}) SetStripPicture(view, StripPicture::ShowFrame);
    t.speed = new QComboBox(t.group);
    t.speed->addItems({"very slow", "slow", "medium", "fast", "very fast"});
    // The index is the speed value itself: 0 is very slow and 4 very fast. The order of the
    // entries above must therefore stay as it is.
    t.speed->setCurrentIndex(speed);
    grid->addWidget(new QLabel("Start at", t.group), 0, 0);
    grid->addWidget(t.start, 0, 1);
    grid->addWidget(t.viewStart, 0, 2);
    grid->addWidget(new QLabel("End at", t.group), 1, 0);
    grid->addWidget(t.end, 1, 1);
    grid->addWidget(t.viewEnd, 1, 2);
    grid->addWidget(new QLabel("Speed", t.group), 2, 0);
    grid->addWidget(t.speed, 2, 1);
    // The struct is captured by value because the local one is gone when the button is clicked.
    // The document is captured by reference and must outlive the group. The selection is asked for
    // at the click, so it is the current one.
    QObject::connect(t.viewStart, &QPushButton::clicked, t.group, [&doc, t, startSelection] {
        ShowFramePreviewPopup(doc, startSelection(), t.start->currentText(), t.viewStart);
    });
    QObject::connect(t.viewEnd, &QPushButton::clicked, t.group, [&doc, t, startSelection, endSelection] {
        // A selection of -1 means there is no end frame to show. Without this test the sum below
        // would give the start frame: 3 + (-1) + 1 = 3.
        if (endSelection() < 0) return;
        // The end list begins with the frame after the start. With start 3, end entry 0 is key
        // frame 4 and end entry 2 is key frame 6.
        ShowFramePreviewPopup(doc, startSelection() + endSelection() + 1, t.end->currentText(), t.viewEnd);
    });
    return t;
}

InsertMovieDialog::InsertMovieDialog(editor::InsertMovieModel& model, CFunDoc& doc,
                                     std::function<void(const std::string&)> showHelp, QWidget* parent,
                                     platform::PageServer* server)
    : QDialog(parent), m_Model(model), m_Doc(doc) {
    setWindowTitle(m_Model.Caption());
    auto* layout = new QVBoxLayout(this);
    if (model.ClipArt()) {
        topLine = new QLineEdit(this);
        topLine->setReadOnly(true);
        layout->addWidget(topLine);
    }
    auto* folderRow = new QHBoxLayout;
    layout->addLayout(folderRow);
    auto* folderBox = new QLineEdit(QString::fromStdString(model.Folder()), this);
    folderBox->setReadOnly(true);
    folder = folderBox;
    folderRow->addWidget(folder, 1);
    browse = new QPushButton("...", this);
    SetStripPicture(browse, StripPicture::Browse);
    folderRow->addWidget(browse);
    // The animated clip art reads its own library's folder only.
    for (QWidget* w : {folder, static_cast<QWidget*>(browse)}) {
        w->setVisible(!model.ClipArt());
        w->setEnabled(!model.ClipArt());
    }
    // Cancelling the prompt changes nothing. After a choice the model gets the folder first,
    // because FillMovies lists what the model finds there.
    connect(browse, &QPushButton::clicked, this, [this, folderBox] {
        platform::FolderPrompt prompt{"Select Directory", m_Model.Folder()};
        if (const std::optional<std::string> chosen = platform::GetHost().PromptFolder(prompt)) {
            m_Model.SetFolder(*chosen);
            folderBox->setText(QString::fromStdString(*chosen));
            FillMovies();
            Restaged();
        }
    });

    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pMovies = new QListWidget(this);
    m_pMovies->setObjectName("Movies");
    row->addWidget(m_pMovies);
    m_pPreview = new GalleryPreviewButton(this);
    m_pPreview->setObjectName("Thumbnail");
    m_pPreview->setFixedSize(320, 240);
    m_pPreview->m_Owner = [this](RasterCanvas& canvas) { DrawStaged(canvas); };
    row->addWidget(m_pPreview);
    m_pBrowser = new WebBrowserCtrl(server, this);
    m_pBrowser->setMinimumSize(320, 240);
    row->addWidget(m_pBrowser, 1);

    auto* swatches = new QGridLayout;
    layout->addLayout(swatches);
    // One swatch for each colour table entry, in table order, so the position in m_Swatches is the
    // palette index used by ShowPalette and SetPaletteEntry.
    for (int i = 0; i < ColourTable::kEntries; ++i) {
        auto* swatch = new ColourSwatch({0xFFFFFF, 0}, this);
        swatch->m_Chooser = nullptr;
        m_Swatches.push_back(swatch);
        swatches->addWidget(swatch, 0, i);
        connect(swatch, &QPushButton::clicked, this, [this, i, swatch] {
            // Passes this dialog as the palette target, so a chosen colour comes back through
            // SetPaletteEntry. The swatch's value is read at the click; with no opener set, a
            // click does nothing.
            if (openPaletteColour) openPaletteColour(*this, i, swatch->Value().colour, swatch->Value().transparency);
        });
    }

    // "Position" beside the preview's buttons; "Timing" below, shown by "Advanced >>".
    const LibraryPreviewRow previewRow = BuildLibraryPreviewRow(this, layout, m_Model.PreviewAll());
    m_pX = previewRow.x;
    m_pY = previewRow.y;
    QPushButton* replay = previewRow.replay;
    QCheckBox* previewAll = previewRow.previewAll;
    advanced = previewRow.advanced;
    help = new QPushButton("help", this);
    SetStripPicture(help, StripPicture::Help);
    previewRow.side->addWidget(help);
    connect(help, &QPushButton::clicked, this, [this, showHelp = std::move(showHelp)] {
        if (showHelp) showHelp(m_Model.HelpTopic());
    });

    // Below the divider, shown only when expanded: "Timing" and the clip art's terms of use.
    auto* lower = new QWidget(this);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    // The two functions ask the model at each click, so the View buttons follow later choices of
    // movie, start and end.
    const LibraryTimingGroup timingGroup = BuildLibraryTimingGroup(
        lower, doc, m_Model.Speed(), [this] { return m_Model.StartSelection(); },
        [this] { return m_Model.EndSelection(); });
    timing = timingGroup.group;
    m_pStart = timingGroup.start;
    m_pEnd = timingGroup.end;
    viewStart = timingGroup.viewStart;
    viewEnd = timingGroup.viewEnd;
    QComboBox* speed = timingGroup.speed;
    lowerLayout->addWidget(timing);
    if (model.ClipArt()) {
        licence = new QPlainTextEdit(QString::fromStdString(model.LicenceNote()), lower);
        licence->setReadOnly(true);
        licence->setMaximumHeight(60);
        lowerLayout->addWidget(licence);
    }
    layout->addWidget(lower);
    connect(speed, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_Model.SetSpeed(i);
        Restaged();
    });
    connect(previewAll, &QCheckBox::toggled, this, [this](bool on) {
        m_Model.SetPreviewAll(on);
        Restaged();
    });
    // Replay reloads the page already in the browser; the model is not involved and nothing is
    // staged again.
    connect(replay, &QPushButton::clicked, m_pBrowser, &WebBrowserCtrl::Refresh);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("Add", QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    // Ends with a code of its own instead of accept(), so the caller of exec() can recognise an
    // Add.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { done(editor::kInsertMovieAdd); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    BindExpandableArea(this, advanced, lower, m_Advanced);

    // The lists, ranges and swatches take their first state from the model before the connections
    // below exist.
    FillMovies();
    FillRange();
    ShowPalette();
    if (m_Model.TooFewMovies()) platform::GetHost().Message(editor::kLibrariesMissing);
    // A new movie has its own frames, so the start and end lists are refilled before the preview
    // is made.
    connect(m_pMovies, &QListWidget::currentRowChanged, this, [this](int r) {
        m_Model.ChooseMovie(r);
        FillRange();
        Restaged();
    });
    // The end entries depend on the start, so choosing a start refills both lists. Choosing an
    // end, below, leaves the lists alone.
    connect(m_pStart, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_Model.ChooseStart(i);
        FillRange();
        Restaged();
    });
    connect(m_pEnd, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_Model.ChooseEnd(i);
        Restaged();
    });
    for (QSpinBox* box : {m_pX, m_pY})
        connect(box, &QSpinBox::valueChanged, this, [this] {
            // The model takes the offsets as a pair, so a change in one box sends both.
            m_Model.SetOffsets(m_pX->value(), m_pY->value());
            Restaged();
        });
}

void InsertMovieDialog::Restaged() {
    ShowPalette();
    // The page is made for the browser's present size. When the model returns none, the browser
    // keeps what it is showing.
    if (const std::optional<std::string> page = m_Model.Preview(m_pBrowser->width(), m_pBrowser->height()))
        m_pBrowser->Navigate(*page);
}

void InsertMovieDialog::FillMovies() {
    // Clearing a list with a current row emits currentRowChanged, which would pass a row the user
    // did not choose to ChooseMovie.
    QSignalBlocker block(m_pMovies);
    m_pMovies->clear();
    for (const std::string& name : m_Model.Movies()) m_pMovies->addItem(QString::fromStdString(name));
    FitListToNames(m_pMovies);
}

void InsertMovieDialog::FillRange() {
    // Without the blockers, clearing the start list would call ChooseStart(-1), overwrite the
    // model's selection and enter this method again. With them, the selections read from the model
    // after each refill are the ones the user last made.
    QSignalBlocker blockStart(m_pStart);
    QSignalBlocker blockEnd(m_pEnd);
    m_pStart->clear();
    for (const std::string& entry : m_Model.StartEntries()) m_pStart->addItem(QString::fromStdString(entry));
    m_pStart->setCurrentIndex(m_Model.StartSelection());
    m_pEnd->clear();
    for (const std::string& entry : m_Model.EndEntries()) m_pEnd->addItem(QString::fromStdString(entry));
    m_pEnd->setCurrentIndex(m_Model.EndSelection());
}

// The way back from the palette window: the model takes the colour, and restaging shows it in the
// swatch, the thumbnail and the browser.
void InsertMovieDialog::SetPaletteEntry(int index, ColorRef colour, int transparency) {
    m_Model.SetPaletteColour(index, colour, static_cast<std::uint32_t>(transparency));
    Restaged();
}

// Swatches of unused entries are disabled and shown white with transparency 0, so a colour from
// the previous movie does not linger in them. The thumbnail is repainted here too, which is why
// Restaged makes no separate call for it.
void InsertMovieDialog::ShowPalette() {
    for (int i = 0; i < ColourTable::kEntries; ++i) {
        const ColourTableEntry& e = m_Model.Palette().entries[i];
        ColourSwatch* swatch = m_Swatches[static_cast<size_t>(i)];
        swatch->setEnabled(e.inUse);
        swatch->SetValue(e.inUse ? ChosenColour{e.currentColour, static_cast<int>(e.currentTrans)}
                                 : ChosenColour{0xFFFFFF, 0});
    }
    m_pPreview->update();
}

// Draws the first of the current movie's m_AltFrames, and nothing while there is no movie, the
// list is empty or its first entry is null.
void InsertMovieDialog::DrawStaged(RasterCanvas& canvas) {
    CFunMovie* movie = m_Doc.GetCurrentMovie();
    if (!movie || movie->m_AltFrames.empty() || !movie->m_AltFrames.front()) return;
    // The whole drawing, fitted to the pane, which is wider than it is tall.
    CKeyFrame& frame = *movie->m_AltFrames.front();
    DrawPlaced(canvas, m_Doc.Kinds(), frame,
               draw::AreaPlacement(canvas.Width(), canvas.Height(), FrameBounds(frame), false));
}

}  // namespace glim::ui
