#pragma once
// The Score/Timeline tool window: four tabs (shapes, effects, actions and sounds, storyboard)
// over the Qt-free score (editor/score). It is a resizable page host: each tab's page is made
// on demand at the display area under the tabs, and the window's size comes back from the
// profile. Each row list is a scroll area that shows what the list paints on a raster canvas and
// hands its mouse events to the list; each page's horizontal bar scrolls all four pages together.

#include <QAbstractScrollArea>
#include <QWidget>

#include <functional>
#include <memory>

#include "editor/score/score_pages.h"
#include "editor/score/score_window.h"
#include "ui/dialogs/preview_button.h"
#include "ui/widgets/dialog_base.h"
#include "ui/widgets/latching_buttons.h"

class QScrollBar;
class QTabBar;
class QToolButton;

namespace glim::editor {
class EditorContext;
}

namespace glim::ui {

class PaneTitleBar;

class ScoreListView : public QAbstractScrollArea {
    Q_OBJECT
public:
    ScoreListView(editor::score::ScoreWindow& score, editor::score::SelectionScoreList& list, int pageId,
                  QWidget* parent);
    editor::score::SelectionScoreList& List() const { return m_List; }
    // Called after a press or a command changed the model.
    std::function<void()> onChanged;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateScrollRange();
    void ShowRowMenu(const QPoint& at);

    editor::score::ScoreWindow& m_Score;
    editor::score::SelectionScoreList& m_List;
    int m_nPageId;
};

// The frame ruler above a page's rows, a toggle drawn pushed: 8 pixels a frame column, the
// selected key frames boxed, the frames after the scene greyed, every tenth frame numbered. A left
// click goes to the key frame of the column (Shift adds it to the selected key frames) and
// scrolls the storyboard to it; a right click on the current frame's column opens the frame menu.
class CFrameRulerButton : public CTextToggleButton {
    Q_OBJECT
public:
    CFrameRulerButton(editor::score::ScoreWindow& score, int pageId, QWidget* parent);
    std::function<void()> onChanged;
    // The scene-relative frame under a ruler x; -1 left of the frame columns.
    int FrameAt(int x) const;
    // The x the score's ruler operations take for a widget x.
    int RulerX(int x) const;
    // The ruler's own rectangle: it starts 2 pixels before the first column.
    QRect ItemRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    editor::score::ScoreWindow& m_Score;
    int m_nPageId;
};

// The storyboard page's thumbnails of the scene's key frames, with their labels below; a click
// on one goes to that key frame.
class StoryboardView : public StoryboardPagePreviewButton {
    Q_OBJECT
public:
    StoryboardView(editor::score::ScoreWindow& score, QWidget* parent);
    std::function<void()> onChanged;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    editor::score::StoryboardInputs Inputs() const;

    editor::score::ScoreWindow& m_Score;
};

class ScoreDialog : public ResizablePageDialog {
    Q_OBJECT
public:
    // `profile` remembers the window's size from one run to the next (may be null).
    ScoreDialog(editor::EditorContext& frame, platform::AppProfile* profile, QWidget* parent);
    ~ScoreDialog() override;

    editor::score::ScoreWindow& Model() { return *m_pModel; }
    QTabBar* Tabs() const { return m_pTabs; }
    // The page of a tab (0..3), made when the window was.
    DialogBase* Page(int tab) const;
    ScoreListView* ListView(int tab) const { return tab >= 0 && tab < 3 ? m_Lists[tab] : nullptr; }
    StoryboardView* Storyboard() const { return m_pStoryboard; }
    QScrollBar* ScrollBar(int tab) const { return tab >= 0 && tab < 4 ? m_Bars[tab] : nullptr; }
    // Rebuilds the rows the commands marked stale and repaints.
    void RefreshFromFrame();
    // The main window refreshes its view and bars after the score changed the model.
    std::function<void()> onChanged;

    // Opens the window at the application's stored place, inside the screen's work area.
    void ShowAtStoredPlace();
    // Shows the page of a template id (one of the four; any other leaves the page as it is).
    void ShowPage(int pageId);
    // Hides the window and shows the title bar in its place, right edges and tops together.
    void CollapseToTitleBar();
    PaneTitleBar* TitleBar() const { return m_pTitleBar; }
    QToolButton* CollapseButton() const { return m_pCollapse; }

    // The score closes only through its command: Enter and Escape leave it open.
    void accept() override {}
    void reject() override {}

protected:
    DialogBase* CreatePage(int pageId) override;
    void OnPageChanged(int, bool) override {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Ctrl+Tab shows the next page, Ctrl+Shift+Tab the one before.
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shows the page and puts it over its siblings.
    void SelectScorePage(int pageId);
    // Gives every page the display area's place and size.
    void PlacePages();
    void SyncScrollBars();
    void Changed();
    // The page's buttons and the menus they open.
    QWidget* MakeButtons(int tab, QWidget* page);
    int SkillLevel() const;
    void PopupMenu(const std::vector<editor::score::ScoreMenuItem>& items, int pageId, QWidget* below);

    std::unique_ptr<editor::score::ScoreWindow> m_pModel;
    platform::AppProfile* m_pProfile;
    QTabBar* m_pTabs = nullptr;
    DialogBase* m_Pages[4] = {nullptr, nullptr, nullptr, nullptr};
    ScoreListView* m_Lists[3] = {nullptr, nullptr, nullptr};
    StoryboardView* m_pStoryboard = nullptr;
    QScrollBar* m_Bars[4] = {nullptr, nullptr, nullptr, nullptr};
    QToolButton* m_pCollapse = nullptr;
    PaneTitleBar* m_pTitleBar = nullptr;
};

}  // namespace glim::ui
