#pragma once
// The "Actions and Sounds Overview" without a window: one row per top-level key frame of the
// current movie with its label, its start in seconds, and the event codes of the frame's own
// sounds and actions and of the buttons placed in it. The window shows `Rows()`, shows the
// add-event menu and forwards its commands; every change goes to the key frames at once.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "editor/dialogs/event_actions.h"
#include "editor/table/command_ids.h"
#include "geom/rect.h"

namespace glim {
class CAction;
class CFunDoc;
class CFunMovie;
class CKeyFrame;
class CShapeParent;
}  // namespace glim

namespace glim::editor {

class EditorContext;

inline constexpr const char* kActionsSoundsOverviewCaption = "Actions and Sounds Overview";
inline constexpr const char* kActionsSoundsHelpTopic = "Context Help/frameactionsound.htm";
inline constexpr const char* kOverviewButtonNote =
    "Button events are indicated for only the first occurrence of the button";

// Cell codes besides the action kinds (3 Play Movie ... 20 Load Dynamic Text).
namespace overview_code {
inline constexpr int kEmpty = 0;
inline constexpr int kSoundStart = 1;
inline constexpr int kSoundPlaying = 2;
inline constexpr int kGoBack = 11;
inline constexpr int kGoForward = 12;
}  // namespace overview_code

// The picture of a cell code in the event strip (icon i at x = 16 i); -1 for codes drawn without
// one (empty cells, a still playing sound's dot, codes 9 and 17).
int OverviewIconOf(int code);

inline constexpr int kOverviewFrameCells = 8;
inline constexpr int kOverviewButtonCells = 15;

struct OverviewRow {
    CKeyFrame* keyFrame = nullptr;
    int keyFrameIndex = 0;  // in the current movie (grouped key frames have no row)
    std::string label;      // "3", or the frame's own label; " [scene]" on a scene's first row
    std::string start;      // start in seconds, "  1.5"
    std::array<int, kOverviewFrameCells> frameCells{};
    std::array<int, kOverviewButtonCells> buttonCells{};
    // The button behind a button cell that starts its sound or holds its action.
    std::array<CShapeParent*, kOverviewButtonCells> buttonOwners{};
};

class ActionsSoundsOverview {
public:
    // Builds the rows of the current movie; the current key frame's row is selected.
    explicit ActionsSoundsOverview(EditorContext& frame);

    EditorContext& Frame() const { return m_Frame; }
    const std::vector<OverviewRow>& Rows() const { return m_Rows; }
    int SelectedRow() const { return m_nSelected; }
    void SelectRow(int row) { m_nSelected = row >= 0 && row < static_cast<int>(m_Rows.size()) ? row : -1; }
    // The Duration cell: "1.500 sec" for a key frame timed in seconds, else "12 tweens".
    std::string DurationText(int row) const;
    // Recomputes every cell from the key frames.
    void Layout();

    // The "+ event" menu for the application's skill level.
    std::vector<score::ScoreMenuItem> AddEventMenu() const;
    bool IsEventCommandEnabled(int command) const;
    // "Start Sound..." or an action of the menu for the selected row's key frame; true when the
    // key frame changed.
    bool RunEventCommand(int command);
    // The full editors of a row's frame events and of a button's events; true when they changed.
    bool EditFrameEvents(int row);
    bool EditButtonEvents(CShapeParent& button);
    void ShowHelp();
    // The "..." button of the selected row's Duration cell: the tween settings dialog on that row's
    // key frame; on OK the key frame takes its count and unit and every row is shown again (the
    // later rows' starts and the sounds' spans follow). False with no row selected or on Cancel.
    bool EditTweens();

    // A new action's editor (true when it is to be kept) and the Sound dialog on a key frame
    // (true when it changed the sound).
    std::function<bool(CAction& action)> editAction;
    std::function<bool(CKeyFrame& keyFrame)> editSound;
    // Told after each change, so that the window redraws the rows.
    std::function<void()> changed;

private:
    CFunDoc* Doc() const;
    void BuildRows();
    void AfterChange();
    bool AddAction(int command);

    EditorContext& m_Frame;
    std::vector<OverviewRow> m_Rows;  // grows with the movie: no limit on the key frames listed
    int m_nSelected = -1;
};

// Where the "..." button stands in the selected row's Duration text rectangle: a 16-pixel button at
// the right end of a cell wider than 25 pixels, else over the whole cell; either one pixel left.
RectI OverviewTweenButtonRect(RectI durationText);

}  // namespace glim::editor
