/*
 * Shows one score model through four tabbed pages: three row lists and a storyboard of thumbnails,
 * each under its own buttons and frame ruler and above its own horizontal scroll bar. Mouse input
 * and menu choices go to the model or to RunPageCommand, while the model calls back through hooks
 * that repaint the pages or open dialogs. Rulers, storyboard and scroll bars all read the model's
 * first visible frame, so a scroll on one page holds for the others. The views report edits
 * through onChanged, which ends in ScoreDialog::Changed. The pages have to exist before the hooks
 * are installed, and the hooks are cleared before the window goes because they capture it.
 */
#include "ui/score/score_dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "actions/action.h"
#include "actions/action_edit.h"
#include "base/app/fun_app.h"
#include "base/settings/profile.h"
#include "base/system/trace_log.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/effect_commands.h"
#include "editor/context/editor_context.h"
#include "editor/score/frame_ruler.h"
#include "editor/score/score_pages.h"
#include "editor/state/score_state.h"
#include "editor/table/command_ids.h"
#include "editor/tools/nudge_commands.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/stage_placement.h"
#include "render/canvas/device_context.h"
#include "render/canvas/raster_canvas.h"
#include "ui/dialogs/action_edit_dialog.h"
#include "ui/dialogs/sound_dialog.h"
#include "ui/structure/structure_windows.h"
#include "ui/widgets/cursor_pictures.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {
namespace {

using namespace editor::score;

// A raster canvas shown as it is.
QImage ImageOf(const RasterCanvas& canvas) {
    QImage image(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
    for (int y = 0; y < canvas.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Format_RGB32 expects the top byte to be 0xFF, so it is set on every pixel: a raw
        // 0x00123456 becomes 0xFF123456. The colour bytes are copied in the order the canvas holds
        // them.
        for (int x = 0; x < canvas.Width(); ++x) line[x] = 0xFF000000u | canvas.GetRaw(x, y);
    }
    return image;
}

// The text is not owned, so it has to point to a string that outlives the menu tables, such as a
// literal.
struct MenuItem {
    int id;
    const char* text;
};

// The tables are built on first use and live until the program ends, so callers may keep the
// reference. A page id other than the selection or effects page gets the marks menu.
const std::vector<MenuItem>& RowMenu(int pageId) {
    static const std::vector<MenuItem> shapes = {{page_cmd::kRenameShape, "Rename..."},
                                                 {page_cmd::kCopyToNextFrame, "Copy to Next Frame"},
                                                 {page_cmd::kShiftRight, "Shift Right"},
                                                 {page_cmd::kShiftLeft, "Shift Left"},
                                                 {page_cmd::kDeleteInAllFrames, "Delete in All Frames..."},
                                                 {page_cmd::kMoveUp, "Move Up"},
                                                 {page_cmd::kMoveDown, "Move Down"},
                                                 {page_cmd::kAddToLibrary, "Add to Symbol Library..."}};
    static const std::vector<MenuItem> effects = {{page_cmd::kRenameShape, "Rename..."},
                                                  {page_cmd::kMotionScript, "Motion Script..."},
                                                  {page_cmd::k3d, "3D..."},
                                                  {page_cmd::kFadeSize, "Fade/Size..."},
                                                  {page_cmd::kSpinRotate, "Spin/Rotate..."}};
    static const std::vector<MenuItem> marks = {{page_cmd::kEditMark, "Edit..."},
                                                {page_cmd::kDeleteMark, "Delete..."},
                                                {page_cmd::kShiftMarkRight, "Shift Right"},
                                                {page_cmd::kShiftMarkLeft, "Shift Left"}};
    return pageId == kSelectionPage ? shapes : pageId == kEffectsPage ? effects : marks;
}

}  // namespace

// ---- row lists ----

ScoreListView::ScoreListView(ScoreWindow& score, SelectionScoreList& list, int pageId, QWidget* parent)
    : QAbstractScrollArea(parent), m_Score(score), m_List(list), m_nPageId(pageId) {
    // Sideways scrolling belongs to the page's own QScrollBar, which moves the first visible frame
    // for all pages.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Without tracking, mouseMoveEvent would come only while a button is held, and the cursor
    // would not change on hovering.
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setSingleStep(1);
}

// The bar counts rows, not pixels. With 25 rows and room for 10, the range is 0 to 15 and a page
// step is 10. At least one row counts as visible, even in a viewport lower than a line, and a list
// that fits entirely gets the range 0 to 0.
void ScoreListView::UpdateScrollRange() {
    const int visible = std::max(viewport()->height() / kLineHeight, 1);
    verticalScrollBar()->setRange(0, std::max(m_List.GetRowCount() - visible, 0));
    verticalScrollBar()->setPageStep(visible);
}

void ScoreListView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRange();
}

// The list takes the bar's absolute position in rows, so the pixel deltas are not used.
void ScoreListView::scrollContentsBy(int /*dx*/, int /*dy*/) { m_List.OnVScroll(verticalScrollBar()->value()); }

void ScoreListView::paintEvent(QPaintEvent* /*event*/) {
    // The row count can change without a resize, so the range is worked out again at each paint.
    UpdateScrollRange();
    const int w = viewport()->width(), h = viewport()->height();
    if (w <= 0 || h <= 0) return;
    RasterCanvas canvas;
    canvas.Create(w, h);
    canvas.Fill(0xFFFFFF);
    DeviceContext dc(&canvas);
    m_List.Paint(dc, w, h);
    // Only the effects list has a length bar, so the cast yields null on the other two pages and
    // this step is skipped.
    if (auto* effects = dynamic_cast<EffectScoreList*>(&m_List); effects && effects->LengthBar().visible) {
        // The length bar lies over its row.
        const RectI bar = effects->LengthBar().barRect;
        // The origin moves to the bar's corner for the time DrawLengthBar draws, and is put back
        // afterwards. The bar has to come after the rows, or they would paint over it.
        dc.SetViewportOrg(bar.left, bar.top);
        effects->DrawLengthBar(dc);
        dc.SetViewportOrg(0, 0);
    }
    QPainter painter(viewport());
    painter.drawImage(0, 0, ImageOf(canvas));
}

// The menu is built anew for each right click, so the enabled state of its items matches the score
// at that moment. exec() returns once the menu has closed, and a chosen command has run by then.
void ScoreListView::ShowRowMenu(const QPoint& at) {
    QMenu menu(this);
    for (const MenuItem& item : RowMenu(m_nPageId)) {
        QAction* action = menu.addAction(QString::fromUtf8(item.text));
        action->setEnabled(IsPageCommandEnabled(m_Score, m_nPageId, item.id));
        const int id = item.id;
        connect(action, &QAction::triggered, this, [this, id] {
            RunPageCommand(m_Score, m_nPageId, id);
            if (onChanged) onChanged();
        });
    }
    menu.exec(viewport()->mapToGlobal(at));
}

void ScoreListView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        m_List.OnLeftDown(p.x(), p.y(), (event->modifiers() & Qt::ShiftModifier) != 0);
    } else if (event->button() == Qt::RightButton) {
        // The menu opens only if the list accepts the press. It blocks until it is closed, so the
        // repaint and onChanged below already see the result of the command.
        if (m_List.OnRightDown(p.x(), p.y())) ShowRowMenu(p);
    }
    viewport()->update();
    if (onChanged) onChanged();
}

void ScoreListView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    auto* effects = dynamic_cast<EffectScoreList*>(&m_List);
    // While the length bar is dragged the list gets no move events, and the cursor keeps its
    // shape.
    if (effects && effects->LengthBar().visible && (event->buttons() & Qt::LeftButton)) {
        effects->DragLengthBarTo(p.x());
        viewport()->update();
        return;
    }
    switch (m_List.OnMouseMove(p.x(), p.y())) {
        case ScoreCursor::Mark:
            viewport()->setCursor(CursorFor(kMarkCursorId));
            break;
        case ScoreCursor::Sizing:
            viewport()->setCursor(Qt::SizeHorCursor);
            break;
        case ScoreCursor::Default:
            viewport()->unsetCursor();
            break;
    }
}

void ScoreListView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    auto* effects = dynamic_cast<EffectScoreList*>(&m_List);
    if (effects && effects->LengthBar().visible && event->button() == Qt::LeftButton) {
        // The new length is applied first, then the rows are rebuilt from it, and only then is the
        // owner told. The list gets no OnLeftUp for a release that ends a length bar drag.
        effects->ApplyLengthBar();
        m_Score.RefreshShapeRows();
        if (onChanged) onChanged();
    } else {
        m_List.OnLeftUp(p.x(), p.y());
    }
    viewport()->update();
}

// ---- the frame ruler ----

CFrameRulerButton::CFrameRulerButton(ScoreWindow& score, int pageId, QWidget* parent)
    : CTextToggleButton(QString(), parent), m_Score(score), m_nPageId(pageId) {
    // A click on the ruler must not take the keyboard focus from the control that has it.
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(18);
}

// Takes x in widget coordinates and gives -1 left of the first column. With a name column 100
// wide, left is 103: x = 98 gives -1, x = 99 gives the first visible frame and x = 99 +
// kColumnWidth the one after it. The test has to come before the division, which rounds toward
// zero and would turn a small negative offset into the first frame.
int CFrameRulerButton::FrameAt(int x) const {
    const int left = m_Score.m_nNameColumnWidth + 3;
    if (x < left - 4) return -1;
    return m_Score.m_nFirstFrame + (x - left + 4) / kColumnWidth;
}

// Converts widget coordinates to the ruler's own, which the model's ruler methods take. With a
// name column 100 wide the ruler begins at 97, so x = 99 becomes 2.
int CFrameRulerButton::RulerX(int x) const { return x - ItemRect().left(); }

QRect CFrameRulerButton::ItemRect() const {
    // The first column begins 4 pixels left of its mark, 2 pixels into the ruler.
    const int left = m_Score.m_nNameColumnWidth + 3 - 6;
    // A name column wider than the widget gives a width of 0, and paintEvent then stops after the
    // background.
    return QRect(left, 0, std::max(0, width() - left), height());
}

void CFrameRulerButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect item = ItemRect();
    if (item.isEmpty()) return;
    DrawPushFace(painter, *this, item, true);
    CFunDoc* doc = m_Score.Document();
    const CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    // Without a document both bounds are 0, and the ruler is laid out for a scene of no frames.
    const int sceneStart = doc ? doc->GetCurrentSceneStart() : 0, sceneEnd = doc ? doc->GetCurrentSceneEnd() : 0;
    std::vector<bool> selected;
    for (int j = sceneStart; movie && j < sceneEnd && j < movie->GetKeyFrameCount(); ++j) {
        const CKeyFrame* kf = movie->GetKeyFrame(j);
        // The flags are indexed from the scene's start, not the movie's. A missing key frame still
        // adds a false, or the flags after it would slip one column to the left.
        selected.push_back(kf && kf->IsTreeSelected());
    }
    // The rectangle is passed as edges, not as a size, so right and bottom are computed from the
    // width and height.
    const editor::score::FrameRulerPicture pic =
        editor::score::LayFrameRuler({item.left(), item.top(), item.left() + item.width(), item.top() + item.height()},
                                     m_Score.m_nFirstFrame, std::max(0, sceneEnd - sceneStart), selected);
    const auto qrect = [](const RectI& r) { return QRect(r.left, r.top, r.Width(), r.Height()); };
    const auto qcolour = [](ColorRef c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); };
    painter.fillRect(qrect(pic.face), Qt::white);
    for (const RectI& box : pic.selected) painter.fillRect(qrect(box), qcolour(editor::score::kRulerSelectedColour));
    if (!pic.afterScene.IsEmpty())
        painter.fillRect(qrect(pic.afterScene), qcolour(editor::score::kRulerAfterSceneColour));
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPixelSize(8);
    painter.setFont(font);
    for (const editor::score::RulerLabel& label : pic.labels)
        painter.drawText(qrect(label.box), Qt::AlignCenter | Qt::TextSingleLine, QString::number(label.number));
    // drawLine paints both end points, so the line stops one pixel above the tick's bottom edge.
    for (const editor::score::RulerTick& tick : pic.ticks) painter.drawLine(tick.x, tick.top, tick.x, tick.bottom - 1);
}

// Neither press nor release is passed to the base button, so the mouse never toggles the ruler as
// it would an ordinary button.
void CFrameRulerButton::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

// A press left of the first column does nothing at all, not even onChanged. FrameAt takes the
// widget's x, while the model's methods take the value converted by RulerX.
void CFrameRulerButton::mousePressEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    if (FrameAt(x) < 0) return;
    if (event->button() == Qt::LeftButton) {
        m_Score.OnRulerLeftDown(RulerX(x), (event->modifiers() & Qt::ShiftModifier) != 0);
    } else if (event->button() == Qt::RightButton && m_Score.OnRulerRightDown(RulerX(x))) {
        QMenu menu(this);
        for (const ScoreMenuItem& item : FrameColumnMenu()) {
            // An entry with id 0 stands for a separator.
            if (!item.id) {
                menu.addSeparator();
                continue;
            }
            QAction* action = menu.addAction(QString::fromUtf8(item.text));
            action->setEnabled(IsPageCommandEnabled(m_Score, m_nPageId, item.id));
            const int id = item.id;
            connect(action, &QAction::triggered, this, [this, id] { RunPageCommand(m_Score, m_nPageId, id); });
        }
        // exec() returns after the chosen command has run, so the single onChanged below covers
        // it. That is why the action's handler does not call onChanged itself.
        menu.exec(event->globalPosition().toPoint());
    }
    if (onChanged) onChanged();
}

// ---- storyboard ----

StoryboardView::StoryboardView(ScoreWindow& score, QWidget* parent)
    : StoryboardPagePreviewButton(parent), m_Score(score) {
    // The document is used here without a null test: paintEvent returns before the base class
    // paints when there is none.
    m_Owner = [this](RasterCanvas& canvas) {
        DrawStoryboard(*m_Score.Document(), canvas, m_Score.Storyboard(), Inputs());
    };
    m_PickCell = [this](PointI p) {
        const CFunDoc* doc = m_Score.Document();
        if (!doc) return -1;
        // Picking uses the same inputs and layout as the drawing, so a click finds the thumbnail
        // that is seen under it. A change to one has to be made in the other as well.
        const StoryboardInputs in = Inputs();
        return m_Score.Storyboard().FrameAt(p, width(), in.stage, in.origin, in.sceneEnd);
    };
    m_CellPicked = [this](int frame) {
        // The move to the frame comes before onChanged, so that listeners already find the new
        // current frame.
        m_Score.Frame().GoToKeyFrame(frame, true);
        if (onChanged) onChanged();
    };
}

// Gathers size, stage and scene afresh at each call, so nothing has to be kept up to date between
// paints. The caller has to make sure that there is a document.
StoryboardInputs StoryboardView::Inputs() const {
    StoryboardInputs in;
    const CFunDoc* doc = m_Score.Document();
    in.width = width();
    in.height = height();
    // Shapes keep workspace coordinates: the stage where it lies in the workspace, whose corner
    // is the drawing origin.
    const unsigned w = doc->m_Settings.m_nMovieWidth, h = doc->m_Settings.m_nMovieHeight;
    const PointI corner = StageOffsetInWorkspace(w, h);
    // Right and bottom are the corner plus the movie's size: a corner at (100, 80) and a movie of
    // 550 by 400 give 100, 80, 650, 480.
    in.stage = {corner.x, corner.y, corner.x + static_cast<int>(w), corner.y + static_cast<int>(h)};
    in.origin = {0, 0};
    in.sceneStart = doc->GetCurrentSceneStart();
    in.sceneEnd = doc->GetCurrentSceneEnd();
    in.currentFrame = m_Score.Frame().GetCurrentFrameIndex();
    in.firstFrame = m_Score.m_nFirstFrame;
    in.showAllMasking = m_Score.Frame().Nudges().ShowsAllMasking();
    return in;
}

void StoryboardView::paintEvent(QPaintEvent* event) {
    CFunDoc* doc = m_Score.Document();
    // Without a movie, or with another tab shown, no thumbnails are drawn (the button paints all
    // of itself, so it is cleared).
    if (!doc || !doc->GetCurrentMovie() || m_Score.m_nCurrentPage != kStoryboardPage) {
        QPainter(this).fillRect(rect(), Qt::white);
        return;
    }
    // The base class paints the thumbnails over the whole button, so the labels have to be drawn
    // after it.
    StoryboardPagePreviewButton::paintEvent(event);
    const StoryboardInputs in = Inputs();
    QPainter painter(this);
    // The labels under the thumbnails.
    StoryboardLayout& layout = m_Score.Storyboard();
    // Counts the frames before the first thumbnail shown, from the start of the movie. Each key
    // frame takes one frame plus its tweens: three key frames with 4, 0 and 9 tweens give 5 + 1 +
    // 10 = 16.
    int start = 0;
    for (int k = 0; k < layout.firstShown; ++k)
        if (CKeyFrame* kf = doc->GetKeyFrame(k)) start += kf->GetTweenCount(*doc) + 1;
    QFont font = painter.font();
    font.setPointSize(6);
    painter.setFont(font);
    for (int k = layout.firstShown, n = 1; k < in.sceneEnd; ++k, ++n) {
        // The cells fill row by row. With 4 columns, the seventh thumbnail has i = 6, which gives
        // r = 1 and c = 6 - 4 = 2. The loop ends at the first row that does not fit.
        const int i = k - layout.firstShown, r = i / layout.columns, c = i - r * layout.columns;
        if (r >= layout.rows) break;
        CKeyFrame* kf = doc->GetKeyFrame(k);
        if (!kf) break;
        std::string label;
        kf->GetDisplayNameEx(label, n, 1, 1);
        const RectI rc = layout.ThumbnailRect(c, r, width(), in.stage, in.origin);
        // The label is cut to the thumbnail's width, or a long name would run under the next
        // thumbnail.
        const QString text = painter.fontMetrics().elidedText(
            QString::fromStdString(StoryboardLabel(start, static_cast<int>(doc->m_Settings.m_nFrameRate), label)),
            Qt::ElideRight, rc.Width());
        painter.drawText(QRect(rc.left, rc.bottom + 3, rc.Width(), painter.fontMetrics().height()),
                         Qt::AlignVCenter | Qt::AlignLeft, text);
        // Advanced after the drawing, because a label shows where its own key frame starts, not
        // where it ends.
        start += kf->GetTweenCount(*doc) + 1;
    }
}

// ---- the window ----

ScoreDialog::ScoreDialog(editor::EditorContext& frame, platform::AppProfile* profile, QWidget* parent)
    : ResizablePageDialog(kTemplateId, profile, parent),
      m_pModel(std::make_unique<ScoreWindow>(frame)),
      m_pProfile(profile) {
    setWindowFlags(Qt::Tool);
    setObjectName("ScoreTimeline");
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new QTabBar(this);
    m_pTabs->setObjectName("tabs");
    m_pTabs->setExpanding(false);
    for (const char* title : kPageTitles) m_pTabs->addTab(QString::fromUtf8(title));
    tabRow->addWidget(m_pTabs);
    tabRow->addStretch(1);
    // The collapse button keeps its place at the right edge, beside the tabs.
    m_pCollapse = new QToolButton(this);
    m_pCollapse->setObjectName("collapse");
    m_pCollapse->setText(QStringLiteral("_"));
    m_pCollapse->setToolTip(QStringLiteral("Collapse to Title Bar"));
    tabRow->addWidget(m_pCollapse);
    layout->addLayout(tabRow);
    // The display area under the tabs: every page takes its place and size.
    m_pPlaceholder = new QWidget(this);
    m_pPlaceholder->setObjectName("pageArea");
    // The pages are not in the layout. The filter watches this empty widget, and PlacePages copies
    // its geometry to them.
    m_pPlaceholder->installEventFilter(this);
    layout->addWidget(m_pPlaceholder, 1);
    for (int pageId : kPageOrder) AddPage(pageId);
    // Set after the pages have been added, because it uses the lists and the storyboard without a
    // null test.
    m_pModel->hooks.invalidatePages = [this] {
        for (ScoreListView* v : m_Lists) v->viewport()->update();
        m_pStoryboard->update();
        for (CFrameRulerButton* r : findChildren<CFrameRulerButton*>()) r->update();
    };
    // The dialogs the pages' commands open.
    auto askName = [this](const char* title) {
        // The returned function keeps the title's pointer, so the title has to be a literal or
        // live as long as the hook. Cancel gives nullopt, while an empty name confirmed with OK
        // comes back as an empty string, so the model can tell the two apart.
        return [this, title](const std::string& current) -> std::optional<std::string> {
            bool ok = false;
            const QString text = QInputDialog::getText(this, QString::fromUtf8(title), QStringLiteral("Name:"),
                                                       QLineEdit::Normal, QString::fromStdString(current), &ok);
            if (!ok) return std::nullopt;
            return text.toStdString();
        };
    };
    m_pModel->hooks.rename = askName("Rename");
    m_pModel->hooks.renameFrame = askName("Rename");
    m_pModel->hooks.editAction = [this](CAction& action, bool isNew) {
        auto* edited = dynamic_cast<Action*>(&action);
        // An action of another type cannot be edited here and is reported as not changed.
        if (!edited) return false;
        CFunDoc* doc = m_pModel->Document();
        QtActionEditor editor(this, doc, m_pProfile);
        editor.ShowHelpThrough(m_pModel->Frame());
        return EditAction(*edited, isNew, editor, doc && doc->ScenesActive());
    };
    m_pModel->hooks.invalidateView = [this] { Changed(); };
    m_pModel->hooks.refreshStructure = [this] { Changed(); };
    m_pModel->hooks.editSound = [this] {
        SoundDialog dialog(m_pModel->Frame(), this);
        dialog.exec();
        // The result tells whether the dialog's model changed, whichever way the dialog was
        // closed.
        return dialog.Model().Changed();
    };
    // The effects page's dialogs are the Effects menu's own, opened on the row's shape.
    m_pModel->hooks.effectDialog = [this](int command, CShapeParent& shape) {
        // A page command outside these four maps to 0 and opens nothing.
        const int menuCommand = command == page_cmd::k3d             ? editor::cmd::ID_EFFECT_3D
                                : command == page_cmd::kFadeSize     ? editor::cmd::ID_EFFECT_FADE_SIZE
                                : command == page_cmd::kSpinRotate   ? editor::cmd::ID_EFFECT_SPIN_ROTATE
                                : command == page_cmd::kMotionScript ? editor::cmd::ID_EFFECT_MOTION_SCRIPT
                                                                     : 0;
        if (menuCommand) m_pModel->Frame().Commands().Effects().OpenDialog(menuCommand, shape);
    };
    connect(m_pCollapse, &QToolButton::clicked, this, [this] { CollapseToTitleBar(); });
    m_pTitleBar = new PaneTitleBar(*this, "Score/Timeline", parent);
    // QTabBar emits currentChanged when its first tab is added, which was before this connection.
    // The first page is therefore selected by hand below.
    connect(m_pTabs, &QTabBar::currentChanged, this, [this](int tab) {
        if (tab < 0 || tab >= 4) return;
        m_pModel->SelectTab(tab);
        SelectScorePage(kPageOrder[tab]);
        // The title is read after SelectTab, since the model's answer may depend on the tab.
        setWindowTitle(QString::fromUtf8(m_pModel->Title()));
    });
    SelectScorePage(kPageOrder[0]);
    setWindowTitle(QString::fromUtf8(m_pModel->Title()));
    resize(640, 300);
    // Comes last, when the pages and hooks that a refresh may reach are in place.
    m_pModel->RefreshAll();
}

// Finds the tab whose id is asked for and builds its page; an unknown id gives null. The views get
// references to the model, which therefore has to be created before any page.
DialogBase* ScoreDialog::CreatePage(int pageId) {
    int tab = 0;
    while (tab < 4 && kPageOrder[tab] != pageId) ++tab;
    if (tab == 4) return nullptr;
    auto* page = new DialogBase;
    page->setObjectName(QStringLiteral("page%1").arg(pageId));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(2, 2, 2, 2);
    pageLayout->setSpacing(1);
    pageLayout->addWidget(MakeButtons(tab, page));
    auto* ruler = new CFrameRulerButton(*m_pModel, pageId, page);
    ruler->onChanged = [this] { Changed(); };
    pageLayout->addWidget(ruler);
    // Indexed by tab while the commands go by page id, so this order has to match kPageOrder for
    // the first three tabs.
    SelectionScoreList* lists[3] = {&m_pModel->SelectionList(), &m_pModel->EffectList(), &m_pModel->ActionList()};
    if (tab < 3) {
        m_Lists[tab] = new ScoreListView(*m_pModel, *lists[tab], pageId, page);
        m_Lists[tab]->onChanged = [this] { Changed(); };
        pageLayout->addWidget(m_Lists[tab], 1);
    } else {
        m_pStoryboard = new StoryboardView(*m_pModel, page);
        m_pStoryboard->onChanged = [this] { Changed(); };
        pageLayout->addWidget(m_pStoryboard, 1);
    }
    m_Bars[tab] = new QScrollBar(Qt::Horizontal, page);
    m_Bars[tab]->setRange(0, kScrollMax);
    // Turns a new bar value into a scroll of the model. With first frame 5, a value of 6 is a step
    // right, 4 a step left, and 12 a jump to 12. The bars are then set from the model, so they
    // show the frame it really took, on all pages.
    connect(m_Bars[tab], &QScrollBar::valueChanged, this, [this](int value) {
        const int first = m_pModel->m_nFirstFrame;
        if (value == first + 1)
            m_pModel->HScroll(ScrollCode::LineRight);
        else if (value == first - 1)
            m_pModel->HScroll(ScrollCode::LineLeft);
        else
            m_pModel->HScroll(ScrollCode::ThumbTrack, value);
        SyncScrollBars();
    });
    pageLayout->addWidget(m_Bars[tab]);
    m_Pages[tab] = page;
    return page;
}

DialogBase* ScoreDialog::Page(int tab) const { return tab >= 0 && tab < 4 ? m_Pages[tab] : nullptr; }

// The pages lie on top of each other in the same rectangle, so the chosen one is also raised.
void ScoreDialog::SelectScorePage(int pageId) {
    SelectPage(pageId);
    if (HostedPage* shown = FindPage(pageId); shown && shown->page) shown->page->raise();
}

void ScoreDialog::PlacePages() {
    // A page may still be null here, since the filter that calls this is installed before the
    // pages are added.
    for (DialogBase* page : m_Pages)
        if (page) page->setGeometry(m_pPlaceholder->geometry());
}

bool ScoreDialog::eventFilter(QObject* watched, QEvent* event) {
    // A move counts as well as a resize: the area can shift inside the dialog without changing its
    // size. The event is still passed on to the base class.
    if (watched == m_pPlaceholder && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) PlacePages();
    return ResizablePageDialog::eventFilter(watched, event);
}

ScoreDialog::~ScoreDialog() {
    // The hooks capture this window, so they are removed before any of its parts are destroyed.
    m_pModel->hooks = {};
    // The title bar was given the dialog's parent, not the dialog, so destroying the dialog would
    // not delete it.
    delete m_pTitleBar;
}

void ScoreDialog::ShowAtStoredPlace() {
    // Shown, the window takes back its remembered size (never smaller than it opens at).
    const app::CFunApp& app = m_pModel->Frame().App();
    ShowOnScreen(*this, app.m_nXScoreDlg, app.m_nYScoreDlg + 24);
    // Raised only after ShowOnScreen has placed the window, so this method does not turn tracking
    // on for the moves made by the placing itself.
    m_pModel->m_bTrackMove = true;
}

// Goes through the tab bar, whose signal then switches model, page and title together. An id that
// no tab has changes nothing.
void ScoreDialog::ShowPage(int pageId) {
    for (int tab = 0; tab < 4; ++tab)
        if (kPageOrder[tab] == pageId) m_pTabs->setCurrentIndex(tab);
}

void ScoreDialog::CollapseToTitleBar() {
    if (m_pTitleBar) m_pTitleBar->Collapse();
}

void ScoreDialog::moveEvent(QMoveEvent* event) {
    ResizablePageDialog::moveEvent(event);
    // Moves made while the window is hidden are not the user's, so the model does not hear of
    // them.
    if (isVisible()) m_pModel->OnMoved(x(), y());
}

void ScoreDialog::resizeEvent(QResizeEvent* event) {
    // A minimised window is left as it is.
    if (isMinimized()) return;
    if (m_pModel->Frame().App().m_bTraceTimelineResize) m_pModel->TraceResize(app::TraceLogPath());
    ResizablePageDialog::resizeEvent(event);
}

QWidget* ScoreDialog::MakeButtons(int tab, QWidget* page) {
    auto* row = new QWidget(page);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto button = [&](const char* text, const char* tip, std::function<void(QToolButton*)> pressed) {
        auto* b = new QToolButton(row);
        b->setText(QString::fromUtf8(text));
        b->setToolTip(QString::fromUtf8(tip));
        // The handler is copied into the connection, because the parameter is gone when the click
        // comes. It receives the button so that a menu can open right below it.
        connect(b, &QToolButton::clicked, this, [b, pressed] { pressed(b); });
        layout->addWidget(b);
    };
    const int pageId = kPageOrder[tab];
    auto* help = new QToolButton(row);
    help->setObjectName("Help");
    help->setToolTip(QStringLiteral("Help"));
    help->setAutoRaise(true);
    SetStripPicture(help, StripPicture::Help);
    connect(help, &QToolButton::clicked, this,
            [this, pageId] { RunPageCommand(*m_pModel, pageId, page_cmd::kContextHelp); });
    layout->addWidget(help);
    switch (pageId) {
        case kSelectionPage:
            // This button runs its command at once and so has to call Changed itself. The buttons
            // that open menus leave that to PopupMenu.
            button("Copy", "Copy Selected Shapes to Next Frame", [this](QToolButton*) {
                RunPageCommand(*m_pModel, kSelectionPage, page_cmd::kCloneButton);
                Changed();
            });
            button("Shift", "Shift Selected Shapes Right or Left",
                   [this](QToolButton* b) { PopupMenu(ShiftMenu(), kSelectionPage, b); });
            button("Length", "Increase Length of Movie",
                   [this](QToolButton* b) { PopupMenu(LengthMenu(), kSelectionPage, b); });
            break;
        case kEffectsPage:
            // The menus read the level as they open: it may have changed since the window opened.
            button("add", "Add Effect", [this](QToolButton* b) {
                // When the preparation fails, no menu opens.
                if (PrepareAddEffect(*m_pModel)) PopupMenu(AddEffectMenu(SkillLevel()), kEffectsPage, b);
            });
            button("Length", "Increase Length of Movie",
                   [this](QToolButton* b) { PopupMenu(LengthMenu(), kEffectsPage, b); });
            break;
        case kActionsPage:
            button("+ event", "Add Action or Sound",
                   [this](QToolButton* b) { PopupMenu(EventMenu(SkillLevel()), kActionsPage, b); });
            break;
        // The remaining page gets only the help button.
        default:
            break;
    }
    layout->addStretch(1);
    return row;
}

int ScoreDialog::SkillLevel() const { return m_pModel->Frame().App().m_nSkillLevel; }

// Blocks until the menu is closed, so callers may pass a temporary list. Whether an item is
// enabled is asked just before the menu opens.
void ScoreDialog::PopupMenu(const std::vector<ScoreMenuItem>& items, int pageId, QWidget* below) {
    QMenu menu(this);
    for (const ScoreMenuItem& item : items) {
        if (!item.id) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromUtf8(item.text));
        action->setEnabled(IsPageCommandEnabled(*m_pModel, pageId, item.id));
        const int id = item.id;
        connect(action, &QAction::triggered, this, [this, pageId, id] {
            RunPageCommand(*m_pModel, pageId, id);
            Changed();
        });
    }
    // The point is the button's lower left corner, so the menu drops down from it.
    menu.exec(below->mapToGlobal(QPoint(0, below->height())));
}

void ScoreDialog::SyncScrollBars() {
    for (QScrollBar* bar : m_Bars) {
        // Without the blocker, setValue would emit valueChanged, which would scroll the model
        // again and come back here.
        const QSignalBlocker block(bar);
        bar->setValue(m_pModel->m_nFirstFrame);
    }
}

void ScoreDialog::Changed() {
    if (onChanged) onChanged();
}

void ScoreDialog::RefreshFromFrame() {
    const auto& stale = m_pModel->Frame().Score().stale;
    // One call rebuilds both kinds of rows, so either flag is enough. The marks of the current
    // frame are refreshed even when nothing is stale.
    if (stale.shapeRows || stale.effectRows) m_pModel->RefreshShapeRows();
    if (stale.actionRows) m_pModel->RefreshActionSoundRows();
    m_pModel->RefreshCurrentFrameMarks();
}

void ScoreDialog::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
    if (ctrl && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        // Qt reports Shift+Tab as Key_Backtab. A step of 3 modulo 4 goes back by one without a
        // negative remainder: from tab 0 it gives 3, and from tab 2 it gives 5 % 4 = 1.
        const int step = event->key() == Qt::Key_Backtab ? 3 : 1;
        m_pTabs->setCurrentIndex((m_pTabs->currentIndex() + step) % 4);
        return;
    }
    ResizablePageDialog::keyPressEvent(event);
}

// An ignored close event leaves the window shown, so whether it disappears is decided by what the
// model's Close sets going.
void ScoreDialog::closeEvent(QCloseEvent* event) {
    // The main window closes the score through its command.
    event->ignore();
    m_pModel->Close();
}

}  // namespace glim::ui
