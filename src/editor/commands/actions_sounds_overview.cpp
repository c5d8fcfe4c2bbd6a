/*
 * Lists the top-level key frames as rows and shows the sounds and actions of the frames and of
 * their buttons as codes in small cells. BuildRows makes the rows and finds the selected one;
 * Layout then fills the cells through two OverviewStrip objects, so it has to run after BuildRows.
 * Event edits go through AfterChange, which only lays the cells out again, while EditTweens
 * rebuilds the rows because their start times move. The rows hold plain pointers to key frames and
 * must be rebuilt before use if those key frames are replaced or removed.
 */
#include "editor/commands/actions_sounds_overview.h"
#include "base/text/numbers.h"

#include <iterator>
#include <set>

#include "actions/action.h"
#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/action_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/publish_dialog_commands.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/navigation_overview.h"
#include "editor/dialogs/tween_settings.h"
#include "editor/state/help_windows.h"
#include "editor/state/score_state.h"
#include "kinds/symbol/symbol_shape.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/movie/scene.h"
#include "model/shape/kind.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {

constexpr int kOverviewStartSound = score::page_cmd::kStartSound;
constexpr int kOverviewSetDynamicText = 33064;
constexpr int kOverviewLoadDynamicText = 33068;

// The cell code of an action in the row of key frame `rowKeyFrame`: its kind, or the direction of
// a go-to (the previous frame and targets before the row go back).
int OverviewActionCode(const CAction& action, int rowKeyFrame) {
    // Anything but a go-to shows its own kind code. Previous and next are settled before the
    // target index is compared. In the row of key frame 5 a go-to to 3 points back, while one to 5
    // itself points forward.
    const auto* a = dynamic_cast<const Action*>(&action);
    if (!a || !a->IsGoTo()) return action.GetKindCode();
    if (a->IsPreviousFrame()) return overview_code::kGoBack;
    if (a->IsNextFrame()) return overview_code::kGoForward;
    return a->GetKeyFrameIndex() < rowKeyFrame ? overview_code::kGoBack : overview_code::kGoForward;
}

// One such action anywhere in the frame's list is enough. Only the key frame's own actions are
// looked at, not those of its buttons.
bool OverviewStopsSounds(const CKeyFrame& kf) {
    for (int i = 0; i < kf.GetActionCount(); ++i)
        if (const CAction* a = kf.GetAction(i); a && (a->GetKindCode() == 6 || a->GetKindCode() == 7)) return true;
    return false;
}

// The lay-out of one strip (frame or button cells) over all rows.
class OverviewStrip {
public:
    // The strip keeps references and writes straight into the caller's rows, so it must not
    // outlive the rows or the document.
    OverviewStrip(std::vector<OverviewRow>& rows, const CFunDoc& doc, bool buttons)
        : m_Rows(rows), m_Doc(doc), m_bButtons(buttons) {}

    int Width() const { return m_bButtons ? kOverviewButtonCells : kOverviewFrameCells; }
    // Neither index is tested: row must be an existing row and c must be below Width().
    int& Cell(int row, int c) {
        OverviewRow& r = m_Rows[static_cast<std::size_t>(row)];
        return m_bButtons ? r.buttonCells[static_cast<std::size_t>(c)] : r.frameCells[static_cast<std::size_t>(c)];
    }
    void Own(int row, int c, CShapeParent* owner) {
        // Only button cells have owners; for the frame strip the call does nothing, so callers can
        // pass null there.
        if (m_bButtons) m_Rows[static_cast<std::size_t>(row)].buttonOwners[static_cast<std::size_t>(c)] = owner;
    }

    // A sound of `seconds` starting in row `first`: a 1 there and a 2 in each later row it still
    // plays in, all in the first column free over that span; a stop-sounds or unload row ends it.
    void PlaceSound(int first, float seconds, CShapeParent* owner) {
        // Works in two passes over the same span of time: the first finds the column, the second
        // writes the codes. Writing during the search could leave one sound spread over two
        // columns.
        const int count = static_cast<int>(m_Rows.size());
        const auto fps = static_cast<float>(m_Doc.m_Settings.m_nFrameRate);
        int c = 0;
        float t = 0;
        int f = 0;
        // Time is counted to the start of each row, and the limit is included. At 10 frames per
        // second with 4 tweens a row, a sound of 1 second covers the rows starting at 0, 0.5 and
        // 1.0. With a frame rate of 0 the time stays 0 and the span runs to the last row.
        for (int j = first; j < count && t <= seconds; ++j) {
            while (c < Width() - 1 && Cell(j, c) != overview_code::kEmpty) ++c;
            // A key frame lasts for its tweens plus the one frame it is itself.
            f += Tweens(j) + 1;
            if (fps > 0) t = static_cast<float>(f) / fps;
        }
        t = 0;
        f = 0;
        for (int j = first; j < count; ++j) {
            // Tested before the cell is written, so a sound whose first row already stops sounds
            // leaves no mark at all.
            if (OverviewStopsSounds(*m_Rows[static_cast<std::size_t>(j)].keyFrame) || t > seconds) break;
            Cell(j, c) = j == first ? overview_code::kSoundStart : overview_code::kSoundPlaying;
            if (j == first) Own(j, c, owner);
            f += Tweens(j) + 1;
            if (fps > 0) t = static_cast<float>(f) / fps;
        }
    }

    void PlaceAction(int row, const CAction& action, CShapeParent* owner) {
        // The search stops at the last column even when that is taken, so events beyond the
        // strip's width overwrite it and the latest one shows.
        int c = 0;
        while (c < Width() - 1 && Cell(row, c) != overview_code::kEmpty) ++c;
        Cell(row, c) = OverviewActionCode(action, m_Rows[static_cast<std::size_t>(row)].keyFrameIndex);
        Own(row, c, owner);
    }

private:
    int Tweens(int row) const { return m_Rows[static_cast<std::size_t>(row)].keyFrame->GetTweenCount(m_Doc); }

    std::vector<OverviewRow>& m_Rows;
    const CFunDoc& m_Doc;
    bool m_bButtons;
};

// Buttons, and symbols given button states, carry their own sounds and actions.
bool IsOverviewButton(const CShapeParent& p) {
    const auto* symbol = dynamic_cast<const CShapeSymbol*>(&p);
    return p.Is(KindTrait::Button) || (symbol && symbol->HasButtonStates());
}

}  // namespace

// The rows have to exist before Layout can fill their cells.
ActionsSoundsOverview::ActionsSoundsOverview(EditorContext& frame) : m_Frame(frame) {
    BuildRows();
    Layout();
}

CFunDoc* ActionsSoundsOverview::Doc() const { return m_Frame.Document(); }

void ActionsSoundsOverview::BuildRows() {
    m_Rows.clear();
    // Stays -1 when the current key frame is not among the listed ones; the commands that work on
    // the selected row then refuse.
    m_nSelected = -1;
    CFunDoc* doc = Doc();
    if (!doc || !doc->GetCurrentMovie()) return;
    const CKeyFrame* current = m_Frame.CurrentKeyFrame();
    const int fps = static_cast<int>(doc->m_Settings.m_nFrameRate);
    // Counted in frames and turned into seconds for each row: at 12 frames per second, a first row
    // with 5 tweens lasts 6 frames, so the second row starts at 0.5.
    int elapsed = 0;
    // Only top-level key frames get rows.
    for (ListedKeyFrame& listed : ListTopLevelKeyFrames(m_Frame)) {
        CKeyFrame* kf = listed.keyFrame;
        OverviewRow row;
        row.keyFrame = kf;
        // The index in the movie can be higher than the row number, because key frames inside
        // groups get no row. Go-to targets are compared with this index.
        row.keyFrameIndex = listed.index;
        row.label = std::move(listed.label);
        // Read before the row is added, so the size is the number this row is about to get.
        if (kf == current) m_nSelected = static_cast<int>(m_Rows.size());
        row.start = platform::FormatPrintf("%#5.1f", fps > 0 ? static_cast<double>(elapsed) / fps : 0.0);
        elapsed += kf->GetTweenCount(*doc) + 1;
        m_Rows.push_back(std::move(row));
    }
}

void ActionsSoundsOverview::Layout() {
    CFunDoc* doc = Doc();
    // Every cell is cleared first, so Layout can run again after each change without leaving old
    // marks. Without a document the cells stay empty.
    for (OverviewRow& r : m_Rows) {
        r.frameCells.fill(overview_code::kEmpty);
        r.buttonCells.fill(overview_code::kEmpty);
        r.buttonOwners.fill(nullptr);
    }
    if (!doc) return;
    OverviewStrip frameStrip(m_Rows, *doc, false);
    for (int i = 0; i < static_cast<int>(m_Rows.size()); ++i) {
        const CKeyFrame& kf = *m_Rows[static_cast<std::size_t>(i)].keyFrame;
        if (kf.GetSoundCount() > 0 && kf.GetSound(0)) {
            // A value of 0 or less counts as one play: 3 loops of a 2.5 second sound fill 7.5
            // seconds, and 0 loops fill 2.5.
            const int loops = kf.m_nSlide > 0 ? kf.m_nSlide : 1;
            frameStrip.PlaceSound(i, static_cast<float>(loops) * kf.GetSound(0)->m_fDuration, nullptr);
        }
        // The row's sound is placed before its actions, and sounds still playing from earlier rows
        // are already in, so actions take the columns left over.
        for (int a = 0; a < kf.GetActionCount(); ++a)
            if (const CAction* action = kf.GetAction(a)) frameStrip.PlaceAction(i, *action, nullptr);
    }
    // Each button shows its events only in the first row that holds it.
    OverviewStrip buttonStrip(m_Rows, *doc, true);
    std::set<const CShapeParent*> listed;
    for (int i = 0; i < static_cast<int>(m_Rows.size()); ++i) {
        const CKeyFrame& kf = *m_Rows[static_cast<std::size_t>(i)].keyFrame;
        for (int s = 0; s < kf.GetShapeCount(); ++s) {
            const ShapeByFrame* shape = kf.GetShape(s);
            CShapeParent* button = shape ? shape->GetShapeParent() : nullptr;
            // insert answers false in its second part for a button met before, so a button that
            // stays over many key frames is laid out once, in its earliest row.
            if (!button || !IsOverviewButton(*button) || !listed.insert(button).second) continue;
            if (const CSwfSound* sound = button->GetSound1()) buttonStrip.PlaceSound(i, sound->m_fDuration, button);
            for (int a = 0; a < button->GetActionCount(); ++a)
                if (const CAction* action = button->GetAction(a)) buttonStrip.PlaceAction(i, *action, button);
        }
    }
}

// With a nonzero tween unit the length is shown in seconds and includes the key frame itself: 11
// tweens at 12 frames per second read "1.000 sec". Otherwise the bare count is shown, "11 tweens".
// A row out of range gives an empty text.
std::string ActionsSoundsOverview::DurationText(int row) const {
    const CFunDoc* doc = Doc();
    if (!doc || row < 0 || row >= static_cast<int>(m_Rows.size())) return {};
    const CKeyFrame& kf = *m_Rows[static_cast<std::size_t>(row)].keyFrame;
    const int n = kf.GetTweenCount(*doc);
    if (kf.GetTweenUnit() != 0) {
        const int fps = static_cast<int>(doc->m_Settings.m_nFrameRate);
        return platform::FormatPrintf("%.3f sec", fps > 0 ? static_cast<double>(n + 1) / fps : 0.0);
    }
    return platform::FormatPrintf("%d tweens", n);
}

std::vector<score::ScoreMenuItem> ActionsSoundsOverview::AddEventMenu() const {
    return score::EventMenu(m_Frame.App().m_nSkillLevel);
}

bool ActionsSoundsOverview::IsEventCommandEnabled(int command) const {
    if (command != kOverviewSetDynamicText && command != kOverviewLoadDynamicText) return true;
    // Dynamic text actions need a dynamic text field to name.
    const CFunMovie* movie = Doc() ? Doc()->GetCurrentMovie() : nullptr;
    // With no movie the loop does not run and the two text commands stay disabled.
    for (int i = 0; movie && i < movie->GetShapeParentCount(); ++i)
        if (const CShapeParent* p = movie->GetShapeParent(i); p && p->Is(KindTrait::TextField)) return true;
    return false;
}

bool ActionsSoundsOverview::RunEventCommand(int command) {
    // AddAction uses m_nSelected as an index without testing it, so this check has to come first.
    if (m_nSelected < 0 || !Doc() || !IsEventCommandEnabled(command)) return false;
    CKeyFrame& kf = *m_Rows[static_cast<std::size_t>(m_nSelected)].keyFrame;
    if (command == kOverviewStartSound) {
        // A sound is edited on the key frame itself, with no action object made. A missing
        // callback or a cancelled edit leaves everything unchanged.
        if (!editSound || !editSound(kf)) return false;
        AfterChange();
        return true;
    }
    return AddAction(command);
}

bool ActionsSoundsOverview::AddAction(int command) {
    std::unique_ptr<CAction> action = score::MakeEventAction(command);
    // The new action is edited before it belongs to anything, so cancelling simply destroys it and
    // the key frame is never touched.
    if (!action || !editAction || !editAction(*action)) return false;
    CKeyFrame& kf = *m_Rows[static_cast<std::size_t>(m_nSelected)].keyFrame;
    // Ownership passes to the key frame here; action is empty from now on.
    kf.AddAction(std::move(action));
    AfterChange();
    // Only the first row is checked, and the whole list of its actions, so the message also comes
    // when the stop was there before the new action. It does not undo the addition, and the break
    // keeps it to one message.
    if (m_nSelected == 0)
        for (int i = 0; i < kf.GetActionCount(); ++i)
            if (const auto* a = dynamic_cast<const Action*>(kf.GetAction(i)); a && a->IsStopMovie()) {
                platform::GetHost().Message(score::kMsgStopInFirstFrame,
                                            platform::MB_OK | platform::MB_ICONINFORMATION);
                break;
            }
    return true;
}

bool ActionsSoundsOverview::EditFrameEvents(int row) {
    ActionCommands& actions = m_Frame.Commands().Actions();
    // Works on the row passed in, which need not be the selected one, and opens the same editor as
    // the frame actions command.
    if (row < 0 || row >= static_cast<int>(m_Rows.size()) || !actions.editors) return false;
    if (!actions.editors->FrameActions(*m_Rows[static_cast<std::size_t>(row)].keyFrame, false)) return false;
    AfterChange();
    return true;
}

bool ActionsSoundsOverview::EditButtonEvents(CShapeParent& button) {
    ActionCommands& actions = m_Frame.Commands().Actions();
    if (!actions.buttonWindows || !actions.buttonWindows->ButtonActionsSounds(button)) return false;
    AfterChange();
    return true;
}

// The rows themselves are kept, since an event changes neither the number of key frames nor their
// lengths. Layout comes first so that the changed callback finds the new cells.
void ActionsSoundsOverview::AfterChange() {
    Layout();
    if (CFunDoc* doc = Doc()) doc->SetModifiedFlag(true);
    m_Frame.Score().MarkActionRows();
    platform::GetHost().RefreshPanes(platform::REFRESH_SCORE);
    if (changed) changed();
}

bool ActionsSoundsOverview::EditTweens() {
    CFunDoc* doc = Doc();
    if (!doc || m_nSelected < 0) return false;
    // The row's own key frame: the row number is not the key frame's index when grouped key frames
    // come earlier.
    CKeyFrame* keyFrame = m_Rows[static_cast<std::size_t>(m_nSelected)].keyFrame;
    const std::optional<std::pair<int, int>> tweens = m_Frame.Commands().PublishDialogs().AskTweens(*keyFrame);
    // No answer means the dialog was cancelled; nothing has been changed at this point.
    if (!tweens) return false;
    CKeyFrame* const frames[] = {keyFrame};
    ApplyTweenSettings(*doc, frames, tweens->first, tweens->second);
    // BuildRows moves the selection back to the current key frame, so the row the user was on is
    // remembered and selected again. The rebuild is needed because each later start time depends
    // on this tween count.
    const int selected = m_nSelected;
    BuildRows();
    Layout();
    SelectRow(selected);
    // The navigation bar reads the current key frame's duration again, and the score its lengths.
    platform::GetHost().RefreshPanes(platform::REFRESH_TOOLBARS | platform::REFRESH_SCORE | platform::REFRESH_TITLE);
    if (changed) changed();
    return true;
}

// The picture numbers do not follow the code order, so a table maps them: code 8 gives picture 8,
// code 10 gives 9 and code 15 gives 16. The position in the table is the code, and codes outside
// it, such as -3 or 21, give -1 like those without a picture.
int OverviewIconOf(int code) {
    // Codes 0 to 20 in order: -1 marks the codes without a picture.
    static constexpr int kIcons[] = {-1, 0, -1, 1, 2, 3, 4, 5, 8, -1, 9, 6, 7, 10, 11, 16, 12, -1, 13, 15, 14};
    return code >= 0 && code < static_cast<int>(std::size(kIcons)) ? kIcons[code] : -1;
}

RectI OverviewTweenButtonRect(RectI durationText) {
    // A wide cell keeps only its right end for the button: left 100 and right 160 become 144 and
    // 160, then 143 and 159 after the shift by one. A cell of 25 or less keeps its full width and
    // is only shifted.
    if (durationText.Width() > 25) durationText.left = durationText.right - 16;
    --durationText.left;
    --durationText.right;
    return durationText;
}

void ActionsSoundsOverview::ShowHelp() { ShowHelpTopic(m_Frame.helpWindows, kActionsSoundsHelpTopic); }

}  // namespace glim::editor
