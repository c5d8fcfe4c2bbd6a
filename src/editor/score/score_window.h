#pragma once
// The Score/Timeline window without any toolkit: its four pages (shapes, effects, actions and
// sounds, storyboard), the first visible frame they share, the refresh operations the main window
// calls and the two builders that turn the current scene into rows. The stale-row marks are the
// main window's (MainWindowController::Score()): commands set them, the score rebuilds what is
// marked at its next refresh or before it acts on the next press.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "editor/score/score_bitmaps.h"
#include "editor/score/score_lists.h"
#include "editor/score/storyboard.h"
#include "editor/state/score_mark_cache.h"

namespace glim {
class CAction;
class CFunDoc;
class CShapeParent;
}  // namespace glim

namespace glim::editor {
class EditorContext;
}

namespace glim::editor::score {

// The page templates, which also name the tabs.
enum ScorePageId : int {
    kSelectionPage = 4375,
    kEffectsPage = 4374,
    kActionsPage = 4443,
    kStoryboardPage = 4445,
};
inline constexpr int kPageOrder[4] = {kSelectionPage, kEffectsPage, kActionsPage, kStoryboardPage};
// The tab titles, in tab order.
inline constexpr const char* kPageTitles[4] = {"Score/Timeline", "Effects", "Actions and Sounds", "Story Board"};
inline constexpr int kScrollMax = 1600;
// The window's template id, which also names the profile section of its remembered size.
inline constexpr unsigned kTemplateId = 474;
// The steps a traced resize writes, in order.
inline constexpr const char* kResizeTraceSteps[9] = {"before m_TabCtrl.SetWindowPos",
                                                     "before set page window positions",
                                                     "before selection listscore",
                                                     "before effects page listscore",
                                                     "before actionsound page listscore",
                                                     "before storyboard canvas",
                                                     "before scrollbars",
                                                     "before timelines",
                                                     "after timelines"};

// The scroll bar codes of a horizontal scroll.
enum class ScrollCode { LineLeft, LineRight, PageLeft, PageRight, ThumbTrack, Other };

// The windows and dialogs the score's commands open, and the panes they refresh; a seam that is
// not set is skipped (a dialog then counts as cancelled).
struct ScoreHooks {
    std::function<void()> invalidatePages;    // repaint the rows, rulers and storyboard
    std::function<void()> invalidateView;     // the drawing view
    std::function<void()> refreshProperties;  // the properties panel
    std::function<void()> refreshStructure;   // the key-frame and shape lists, the overview
    // The rename dialog on a name: the new name, or nothing when cancelled.
    std::function<std::optional<std::string>(const std::string& current)> rename;
    // An action's editor (new: the action was just made); true when it changed the action.
    std::function<bool(CAction& action, bool isNew)> editAction;
    // The Sound dialog for the current key frame; true when it changed the sound.
    std::function<bool()> editSound;
    // An effect dialog (33126, 33234, 734, 735) for the shape.
    std::function<void(int command, CShapeParent& shape)> effectDialog;
    // The frame rename dialog on a key frame's text.
    std::function<std::optional<std::string>(const std::string& current)> renameFrame;
    // Posts the command that closes the score (the main window's own posting).
    std::function<void(int command)> postCommand;
};

class ScoreWindow {
public:
    explicit ScoreWindow(EditorContext& frame);
    ~ScoreWindow();
    ScoreWindow(const ScoreWindow&) = delete;
    ScoreWindow& operator=(const ScoreWindow&) = delete;

    EditorContext& Frame() const { return m_Frame; }
    CFunDoc* Document() const;
    ScoreHooks hooks;

    SelectionScoreList& SelectionList() { return m_SelectionList; }
    EffectScoreList& EffectList() { return m_EffectList; }
    ActionScoreList& ActionList() { return m_ActionList; }
    StoryboardLayout& Storyboard() { return m_Storyboard; }
    const ScoreBitmaps& Bitmaps() const { return m_Bitmaps; }

    int m_nCurrentPage = kSelectionPage;
    int m_nFirstFrame = 0;
    int m_nNameColumnWidth = 140;
    bool m_bClosing = false;
    // The scroll position each page's bar shows; all four move together.
    int m_ScrollPos[4] = {0, 0, 0, 0};

    // ---- pages ----
    // Shows the page of a tab (0..3); the title of the window is the page's.
    void SelectTab(int tab);
    int CurrentTab() const;
    const char* Title() const;
    // Asks the main window to close the score, the first time only.
    void Close();

    // ---- the window's place ----
    // Set once the window stands at its stored place; moves before that are not stored.
    bool m_bTrackMove = false;
    // The window's frame moved to (x, y): the application keeps the place for the next opening
    // (stored as the place of its client area less the 24-pixel caption, opened 24 lower).
    void OnMoved(int x, int y);
    // Writes the steps of one resize to `file` when the application's "TraceTimelineResize"
    // switch is on.
    void TraceResize(const std::filesystem::path& file) const;

    // ---- refresh ----
    void RefreshAll();
    void RefreshStoryboard();
    void RefreshActionSoundRows();
    void RefreshShapeRows();
    void RefreshFrameMarks();
    // The marks of the current key frame's column and the names' highlight only: what the main
    // window's routine refresh needs when no rows are stale.
    void RefreshCurrentFrameMarks();
    void ClearRows();
    void SetScrollFrame(int frame);
    void BuildShapeRows();
    void BuildActionSoundRows();
    // The score-expanded state of a group shape.
    bool IsExpanded(const CShapeParent* group) const { return m_Expanded.count(group) != 0; }
    void SetExpanded(const CShapeParent* group, bool open);
    // What the shape rows read from the key frames: the frame controller's, kept from the
    // document's opening on and shared by every score window.
    const ScoreMarkCache& MarkCache() const;

    // ---- scrolling (any page's bar) ----
    void HScroll(ScrollCode code, int thumb = 0);

    // ---- the frame ruler above each page (x in ruler coordinates: a 2-pixel margin, then 8
    // pixels a frame from the first visible one) ----
    // The document frame under x: the scene's start + the first visible frame + (x - 2) / 8.
    int RulerFrameAt(int x) const;
    // A left click: the storyboard scrolls to the frame and, when it is a key frame, it becomes
    // the current and the selected key frame; with Shift the key frames already selected stay so.
    void OnRulerLeftDown(int x, bool shift);
    // A right click: true when it is on the current frame's column (the frame menu is shown).
    bool OnRulerRightDown(int x) const;

    // The current frame relative to the current scene's start.
    int CurrentSceneFrame() const;
    void InvalidatePages() const;

private:
    void SetFirstFrame(int frame);

    EditorContext& m_Frame;
    ScoreBitmaps m_Bitmaps;
    SelectionScoreList m_SelectionList{this};
    EffectScoreList m_EffectList{this};
    ActionScoreList m_ActionList{this};
    StoryboardLayout m_Storyboard;
    std::set<const CShapeParent*> m_Expanded;
};

}  // namespace glim::editor::score
