#pragma once
// The "Navigation Overview" without a window. Its two pages:
// - "Go To Frame Button Actions": one row per top-level key frame of the current movie, with the
//   (up to two) buttons whose Go To Frame actions jump to it and whether the frame stops the movie;
// - "Go To URL Button Actions": one row per get-URL action of the movie's buttons.
// A click on an editable cell opens an in-place chooser (OpenChooser); choosing an entry applies
// it to the buttons' or the key frame's actions at once (Commit). The window shows the rows, the
// choosers and the selected key frame's thumbnail.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace glim {
class CAction;
class CFunDoc;
class CFunMovie;
class CKeyFrame;
class CShapeParent;
}  // namespace glim

namespace glim::editor {

class EditorContext;

inline constexpr const char* kNavigationOverviewCaption = "Navigation Overview";
inline constexpr const char* kGoToFramePageCaption = "Go To Frame Button Actions";
inline constexpr const char* kGoToUrlPageCaption = "Go To URL Button Actions";
inline constexpr const char* kGoToUrlLinkText = "Go To URL (URL Link)...";
inline constexpr const char* kAddGetUrlActionCaption = "Add Get Url Action";
inline constexpr const char* kGoToFrameHelpTopic = "Context Help/gotoframeoverview.htm";
inline constexpr const char* kGoToUrlHelpTopic = "Context Help/gotourloverview.htm";
inline constexpr const char* kNavigationYes = "yes";
inline constexpr const char* kNavigationNo = "no";

// The columns of the two lists.
namespace nav_column {
inline constexpr int kKeyFrame = 0;
inline constexpr int kFirstButton = 1;
inline constexpr int kSecondButton = 2;
inline constexpr int kStop = 3;
inline constexpr int kUrl = 0;
inline constexpr int kUrlButton = 1;
}  // namespace nav_column

// A button of the current movie, as the choosers and "Add Get Url Action" list it.
struct NavigationButton {
    std::string name;
    CShapeParent* button = nullptr;
};
// Every button of the movie, in the movie's shape order (two of one name are two entries).
std::vector<NavigationButton> NavigationButtons(const CFunMovie& movie);

// A key frame of the current movie outside frame groups, as the overviews list it: labelled by
// its own label or its ordinal (which then becomes its name), the ordinals restarting with each
// scene when the movie shows more than one; a scene's first key frame adds " [scene]".
struct ListedKeyFrame {
    CKeyFrame* keyFrame = nullptr;
    int index = 0;  // in the current movie
    std::string label;
};
std::vector<ListedKeyFrame> ListTopLevelKeyFrames(EditorContext& frame);

// An open in-place chooser: the cell it edits, its entries and the entry it opened on.
struct CellChooser {
    int row = -1;
    int column = -1;
    std::vector<std::string> entries;
    // The button of each entry (null for the empty entry); empty for the stop column.
    std::vector<CShapeParent*> buttons;
    int initial = -1;
};

struct GoToFrameRow {
    CKeyFrame* keyFrame = nullptr;
    // Its index in the current movie: what a Go To Frame action names (grouped key frames have
    // no row, so this may differ from the row).
    int keyFrameIndex = 0;
    std::string label;  // "3", or the frame's own label; " [scene]" on a scene's first row
    std::string firstButton;
    std::string secondButton;
    std::string stop;  // "yes" or "no"
    CAction* firstGoTo = nullptr;
    CShapeParent* firstOwner = nullptr;
    CAction* secondGoTo = nullptr;
    CShapeParent* secondOwner = nullptr;
    CAction* stopAction = nullptr;  // the last Stop Movie of the key frame
};

struct GoToUrlRow {
    std::string url;     // the URL, with " (target)" when a window target is set
    std::string button;  // the name of the button that holds the action
    CAction* action = nullptr;
    CShapeParent* owner = nullptr;
};

// What both pages share: the frame, the open chooser, the bookkeeping after a change.
class NavigationPage {
public:
    explicit NavigationPage(EditorContext& frame) : m_Frame(frame) {}
    virtual ~NavigationPage() = default;

    EditorContext& Frame() const { return m_Frame; }
    int SelectedRow() const { return m_nSelected; }
    const std::optional<CellChooser>& Chooser() const { return m_Chooser; }
    // Closes the chooser without a change (the dialog moved, the page was left, its row scrolled away).
    void HideChooser() { m_Chooser.reset(); }
    // A click on a cell selects its row; an editable cell opens its chooser (answered).
    virtual const CellChooser* OpenChooser(int row, int column) = 0;
    // Applies entry `choice` of the open chooser and closes it; true when an action changed.
    virtual bool Commit(int choice) = 0;

    // Told after each change, so that the window shows the rows again.
    std::function<void()> changed;

protected:
    CFunMovie* Movie() const;
    // Marks the document changed, refreshes the score and the overview and tells the window.
    void AfterChange();
    void ShowTopic(const char* topic) const;
    // Adds the movie's buttons to a chooser; the entry of `shown` becomes the initial one.
    void AddButtonEntries(CellChooser& chooser, const CShapeParent* shown) const;
    // Closes the chooser and hands it over when entry `choice` of it lies on one of `rowCount` rows.
    std::optional<CellChooser> TakeChooser(int choice, int rowCount);

    EditorContext& m_Frame;
    int m_nSelected = -1;
    std::optional<CellChooser> m_Chooser;
};

class GoToFramePage : public NavigationPage {
public:
    // Lists the current movie's key frames; the current key frame's row is selected.
    explicit GoToFramePage(EditorContext& frame);

    const std::vector<GoToFrameRow>& Rows() const { return m_Rows; }
    void SelectRow(int row) { m_nSelected = row >= 0 && row < static_cast<int>(m_Rows.size()) ? row : -1; }
    // The key frame the thumbnail shows; null when no row is selected.
    CKeyFrame* SelectedKeyFrame() const;
    // Reads the buttons and stops of every row again.
    void Refresh();

    // The button and stop cells have choosers. Outside the rows nothing is selected and nothing opens.
    const CellChooser* OpenChooser(int row, int column) override;
    // A button entry moves that button's jump to the row (it keeps one Go To Frame action); the
    // empty entry removes the Go To Frame actions of the button shown; "yes" and "no" add or
    // remove the key frame's Stop Movie.
    bool Commit(int choice) override;
    void ShowHelp() const { ShowTopic(kGoToFrameHelpTopic); }

private:
    void BuildRows();
    bool CommitButton(CShapeParent* chosen, CShapeParent* shown, int keyFrameIndex);
    bool CommitStop(CKeyFrame& kf, bool stop);

    std::vector<GoToFrameRow> m_Rows;  // grows with the movie: no limit on the key frames listed
};

class GoToUrlPage : public NavigationPage {
public:
    explicit GoToUrlPage(EditorContext& frame);

    const std::vector<GoToUrlRow>& Rows() const { return m_Rows; }
    void SelectRow(int row) { m_nSelected = row >= 0 && row < static_cast<int>(m_Rows.size()) ? row : -1; }
    // Lists the links again; the first row is selected.
    void Refresh();

    // A click on the "From button" cell opens the chooser of the movie's buttons (no empty entry).
    const CellChooser* OpenChooser(int row, int column) override;
    // Moves the row's link to the chosen button; true when an action changed. The old button loses
    // all its get-URL actions; the new one keeps one with the link's URL and target, made with
    // the URL, target and events of the old button's first link when it has none.
    bool Commit(int choice) override;

    // "Go To URL (URL Link)...": possible when a button of the movie is placed in a key frame.
    bool CanAddLink() const;
    // Asks for the button (chooseButton) and the new link's values (editAction); true when added.
    bool AddLink();
    // Edits or deletes the selected row's link; true when it changed.
    bool EditSelected();
    bool DeleteSelected();
    void ShowHelp() const { ShowTopic(kGoToUrlHelpTopic); }

    // The "Add Get Url Action" dialog: the chosen button, null on Cancel or when none was chosen.
    std::function<CShapeParent*(const std::vector<NavigationButton>& buttons)> chooseButton;
    // An action's edit dialog; true when it is to be kept (a new one) or it changed.
    std::function<bool(CAction& action, bool isNew)> editAction;

private:
    std::vector<GoToUrlRow> m_Rows;  // no limit on the links listed
};

// The dialog's model: both pages over the current movie.
class NavigationOverview {
public:
    explicit NavigationOverview(EditorContext& frame) : frames(frame), urls(frame) {}
    // Both choosers close, so that none is left floating where the dialog was.
    void HideChoosers() {
        frames.HideChooser();
        urls.HideChooser();
    }

    GoToFramePage frames;
    GoToUrlPage urls;
};

// Takes a button action out of the button and deletes it; false when the button does not hold it.
bool RemoveButtonAction(CShapeParent& button, const CAction* action);

}  // namespace glim::editor
