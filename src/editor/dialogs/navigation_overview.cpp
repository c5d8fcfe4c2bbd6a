/*
 * Shows and edits how the buttons of the current movie navigate, on one page of key frames with
 * the jumps that lead to them and one page of URL links. Both pages work alike: OpenChooser
 * prepares the choices for a cell, Commit consumes that chooser and changes the actions of the
 * buttons or key frames, then Refresh reads the rows again and AfterChange informs the rest of the
 * editor. Rows hold plain pointers to actions and shapes, so they must be refreshed after each
 * change of the actions.
 */
#include "editor/dialogs/navigation_overview.h"

#include <memory>

#include "actions/action.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/state/help_windows.h"
#include "editor/state/score_state.h"
#include "kinds/group/group.h"
#include "kinds/symbol/symbol_shape.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "model/shape/kind.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {

bool IsNavigationButton(const CShapeParent* p) { return p && p->Is(KindTrait::Button); }

const Action* NavAction(const CAction* a) { return AsAction(a); }

bool IsNavGoTo(const CAction* a) {
    const Action* action = NavAction(a);
    return action && action->IsButtonGoTo();
}

bool IsNavGetUrl(const CAction* a) {
    const Action* action = NavAction(a);
    return action && action->IsButtonGetURL();
}

bool IsNavStop(const CAction* a) {
    const Action* action = NavAction(a);
    return action && action->IsStopMovie();
}

// Goes through the button's actions of one family from the last to the first: the first found
// that `keeps` stays, every other one is removed. True when one stayed.
template <class Family, class Keeps>
bool KeepOneNavAction(CShapeParent& button, Family family, Keeps keeps) {
    bool kept = false;
    // Runs backwards so that a removal does not shift the actions still to be visited. With jumps
    // to frames 3, 5 and 3, and 3 wanted, the last one stays and the other two go.
    for (int a = button.GetActionCount() - 1; a >= 0; --a) {
        CAction* action = button.GetAction(a);
        if (!family(action)) continue;
        if (!kept && keeps(*NavAction(action))) {
            kept = true;
            continue;
        }
        RemoveButtonAction(button, action);
    }
    return kept;
}

bool KeyFrameStops(const CKeyFrame& kf) {
    for (int i = 0; i < kf.GetActionCount(); ++i)
        if (IsNavStop(kf.GetAction(i))) return true;
    return false;
}

}  // namespace

std::vector<NavigationButton> NavigationButtons(const CFunMovie& movie) {
    std::vector<NavigationButton> out;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (CShapeParent* p = movie.GetShapeParent(i); IsNavigationButton(p)) out.push_back({p->GetName(), p});
    return out;
}

// Key frames inside a group are left out, yet `index` remains the position in the whole movie,
// which is what the jump actions refer to. It can therefore differ from both the row and the
// number in the label.
std::vector<ListedKeyFrame> ListTopLevelKeyFrames(EditorContext& frame) {
    std::vector<ListedKeyFrame> out;
    CFunDoc* doc = frame.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!movie) return out;
    const SceneList* scenes = doc->GetScenes();
    // Scene names are of use only in the main movie with at least two active scenes; otherwise the
    // numbering runs through without a restart.
    const bool showScenes = movie->m_bMainMovie && scenes && scenes->ScenesActive() && scenes->GetSceneCount() > 1;
    int number = 0;
    for (int i = 0; i < movie->GetKeyFrameCount(); ++i) {
        CKeyFrame* kf = movie->GetKeyFrame(i);
        if (!kf || kf->GetGroup()) continue;
        std::string sceneName;
        if (showScenes) {
            const int scene = scenes->FindSceneOfFrame(i);
            // Numbering starts again with each scene. With no groups and scenes starting at 0 and
            // 4, index 4 is number 1 and gets the scene's name in brackets, while index 5 is
            // number 2 without it.
            if (scenes->GetSceneStart(scene) == i) number = 0;
            if (const CScene* s = scenes->GetScene(scene)) sceneName = s->GetName();
        }
        ++number;
        ListedKeyFrame listed{kf, i, {}};
        kf->GetDisplayName(listed.label, number, 0);
        if (showScenes && number == 1) listed.label += " [" + sceneName + "]";
        out.push_back(std::move(listed));
    }
    return out;
}

// Actions can be removed from symbols and groups here; for any other shape the result is false and
// its actions stay as they are.
bool RemoveButtonAction(CShapeParent& button, const CAction* action) {
    if (auto* symbol = dynamic_cast<CShapeSymbol*>(&button)) return symbol->RemoveAction(action);
    if (auto* group = dynamic_cast<CShapeGroupParent*>(&button)) return group->RemoveAction(action) != 0;
    return false;
}

// ---------------------------------------------------------------- both pages

CFunMovie* NavigationPage::Movie() const {
    // Looked up at each call, so a page follows the document's current movie and holds no movie
    // pointer of its own.
    CFunDoc* doc = m_Frame.Document();
    return doc ? doc->GetCurrentMovie() : nullptr;
}

void NavigationPage::AfterChange() {
    // The choosers' changes count as edits of the document like the buttons' ones, so that
    // closing asks to save them.
    if (CFunDoc* doc = m_Frame.Document()) doc->SetModifiedFlag(true);
    m_Frame.Score().MarkActionRows();
    platform::GetHost().RefreshPanes(platform::REFRESH_SCORE | platform::REFRESH_OVERVIEW);
    // Comes last: the commands have refreshed their rows before calling this, so a listener reads
    // the new state.
    if (changed) changed();
}

// `entries` and `buttons` grow together, so one index serves both. When `shown` is not among the
// buttons, `initial` keeps the value it had. After a leading blank entry, the second button gets
// index 2.
void NavigationPage::AddButtonEntries(CellChooser& chooser, const CShapeParent* shown) const {
    const CFunMovie* movie = Movie();
    if (!movie) return;
    for (const NavigationButton& b : NavigationButtons(*movie)) {
        if (shown && b.button == shown) chooser.initial = static_cast<int>(chooser.entries.size());
        chooser.entries.push_back(b.name);
        chooser.buttons.push_back(b.button);
    }
}

std::optional<CellChooser> NavigationPage::TakeChooser(int choice, int rowCount) {
    std::optional<CellChooser> chooser = std::move(m_Chooser);
    // Moving from an optional leaves it engaged, hence the reset. A chooser thus serves one
    // Commit, even one whose choice is out of range; the next needs a new OpenChooser.
    m_Chooser.reset();
    if (!chooser || chooser->row < 0 || chooser->row >= rowCount || choice < 0 ||
        choice >= static_cast<int>(chooser->entries.size()))
        return std::nullopt;
    return chooser;
}

void NavigationPage::ShowTopic(const char* topic) const { ShowHelpTopic(m_Frame.helpWindows, topic); }

// ---------------------------------------------------------------- go to frame

GoToFramePage::GoToFramePage(EditorContext& frame) : NavigationPage(frame) {
    BuildRows();
    Refresh();
}

void GoToFramePage::BuildRows() {
    m_Rows.clear();
    m_nSelected = -1;
    const CKeyFrame* current = m_Frame.CurrentKeyFrame();
    for (ListedKeyFrame& listed : ListTopLevelKeyFrames(m_Frame)) {
        GoToFrameRow row;
        row.keyFrame = listed.keyFrame;
        row.keyFrameIndex = listed.index;
        row.label = std::move(listed.label);
        // The size before the push is the index this row will get. If the current key frame is not
        // listed, for example because it is in a group, the first row is selected; an empty list
        // leaves -1.
        if (row.keyFrame == current) m_nSelected = static_cast<int>(m_Rows.size());
        m_Rows.push_back(std::move(row));
    }
    if (m_nSelected < 0 && !m_Rows.empty()) m_nSelected = 0;
}

// Refills the cells of the existing rows and leaves the rows and the selection alone. New or
// removed key frames show up only through BuildRows.
void GoToFramePage::Refresh() {
    CFunMovie* movie = Movie();
    // The row of each key frame index, so that one pass over the buttons' jumps fills every row.
    std::vector<int> rowOf(movie ? static_cast<std::size_t>(movie->GetKeyFrameCount()) : 0, -1);
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        GoToFrameRow& r = m_Rows[i];
        r.firstButton.clear();
        r.secondButton.clear();
        // The old pointers are dropped before the scan, since the actions they name may have been
        // removed by the change that led here.
        r.firstGoTo = r.secondGoTo = r.stopAction = nullptr;
        r.firstOwner = r.secondOwner = nullptr;
        if (r.keyFrameIndex >= 0 && r.keyFrameIndex < static_cast<int>(rowOf.size()))
            rowOf[static_cast<std::size_t>(r.keyFrameIndex)] = static_cast<int>(i);
        // With several stop actions on a key frame, the last one is remembered.
        for (int a = 0; a < r.keyFrame->GetActionCount(); ++a)
            if (IsNavStop(r.keyFrame->GetAction(a))) r.stopAction = r.keyFrame->GetAction(a);
        r.stop = r.stopAction ? kNavigationYes : kNavigationNo;
    }
    // In the movie's shape order and each button's action order: a row shows its first two jumps.
    for (int p = 0; movie && p < movie->GetShapeParentCount(); ++p) {
        CShapeParent* shape = movie->GetShapeParent(p);
        if (!shape) continue;
        for (int a = 0; a < shape->GetActionCount(); ++a) {
            CAction* action = shape->GetAction(a);
            if (!IsNavGoTo(action)) continue;
            const int target = NavAction(action)->GetKeyFrameIndex();
            // A jump to an index outside the movie or to a key frame without a row, marked -1, is
            // passed over.
            if (target < 0 || target >= static_cast<int>(rowOf.size()) || rowOf[static_cast<std::size_t>(target)] < 0)
                continue;
            GoToFrameRow& r = m_Rows[static_cast<std::size_t>(rowOf[static_cast<std::size_t>(target)])];
            // The cells count jumps, not buttons: one button with two jumps to the same key frame
            // fills both of them.
            if (!r.firstGoTo) {
                r.firstGoTo = action;
                r.firstOwner = shape;
                r.firstButton = shape->GetName();
            } else if (!r.secondGoTo) {
                r.secondGoTo = action;
                r.secondOwner = shape;
                r.secondButton = shape->GetName();
            }
        }
    }
}

CKeyFrame* GoToFramePage::SelectedKeyFrame() const {
    return m_nSelected >= 0 ? m_Rows[static_cast<std::size_t>(m_nSelected)].keyFrame : nullptr;
}

const CellChooser* GoToFramePage::OpenChooser(int row, int column) {
    m_Chooser.reset();
    SelectRow(row);
    if (m_nSelected < 0) return nullptr;
    const GoToFrameRow& r = m_Rows[static_cast<std::size_t>(row)];
    CellChooser chooser;
    chooser.row = row;
    chooser.column = column;
    if (column == nav_column::kFirstButton || column == nav_column::kSecondButton) {
        // The blank first entry has a null button in step with it; choosing it means that no
        // button is to jump here.
        chooser.entries.emplace_back();
        chooser.buttons.push_back(nullptr);
        chooser.initial = 0;
        AddButtonEntries(chooser, column == nav_column::kFirstButton ? r.firstOwner : r.secondOwner);
    } else if (column == nav_column::kStop) {
        // The order matters: Commit reads choice 1 as "yes". No buttons are added for this column,
        // so Commit must not look any up.
        chooser.entries = {kNavigationNo, kNavigationYes};
        chooser.initial = KeyFrameStops(*r.keyFrame) ? 1 : 0;
    } else {
        return nullptr;
    }
    m_Chooser = std::move(chooser);
    // The pointer leads into `m_Chooser` and is valid until the next OpenChooser or Commit, which
    // both reset it.
    return &*m_Chooser;
}

bool GoToFramePage::Commit(int choice) {
    const std::optional<CellChooser> taken = TakeChooser(choice, static_cast<int>(m_Rows.size()));
    if (!taken) return false;
    const CellChooser& chooser = *taken;
    GoToFrameRow& row = m_Rows[static_cast<std::size_t>(chooser.row)];
    bool done = false;
    if (chooser.column == nav_column::kStop) {
        done = CommitStop(*row.keyFrame, choice == 1);
    } else {
        // Turns an index into its button; a negative one, as `initial` may be, gives null, meaning
        // none.
        const auto at = [&](int i) { return i >= 0 ? chooser.buttons[static_cast<std::size_t>(i)] : nullptr; };
        done = CommitButton(at(choice), at(chooser.initial), row.keyFrameIndex);
    }
    // An unchanged choice ends here, so it neither marks the document modified nor refreshes the
    // panes.
    if (!done) return false;
    Refresh();
    AfterChange();
    return true;
}

bool GoToFramePage::CommitButton(CShapeParent* chosen, CShapeParent* shown, int keyFrameIndex) {
    if (chosen == shown) return false;
    // The button shown before gives up all its jumps, whichever key frame they lead to, again from
    // the last to the first so that the remaining indices hold.
    if (shown)
        for (int a = shown->GetActionCount() - 1; a >= 0; --a)
            if (CAction* action = shown->GetAction(a); IsNavGoTo(action)) RemoveButtonAction(*shown, action);
    if (chosen) {
        // The chosen button ends with exactly one jump. One that already leads to this key frame
        // is kept along with its events; otherwise its other jumps go and a new one is made. A
        // button that jumped to frame 2 and is chosen for frame 7 thus leaves the row of frame 2.
        const bool kept = KeepOneNavAction(*chosen, IsNavGoTo,
                                           [&](const Action& a) { return a.GetKeyFrameIndex() == keyFrameIndex; });
        if (!kept) {
            std::unique_ptr<Action> jump = MakeAction(ActionClass::BtnGoToFrame);
            jump->SetGoTo(0, 1, 0, 0, keyFrameIndex);
            jump->SetEvent(kRelease, 1);
            // `release` hands the raw pointer over to the button, so the unique_ptr must not be
            // used from here on.
            chosen->AddAction(jump.release());
        }
    }
    return true;
}

// False means the key frame already is as asked. Turning the stop off removes each stop action,
// not just the one the row remembers, since a single one left would still stop the movie.
bool GoToFramePage::CommitStop(CKeyFrame& kf, bool stop) {
    const bool stops = KeyFrameStops(kf);
    if (stops == stop) return false;
    if (stop) {
        kf.AddAction(MakeAction(ActionClass::StopMovie));
        return true;
    }
    for (int a = kf.GetActionCount() - 1; a >= 0; --a)
        if (IsNavStop(kf.GetAction(a))) kf.RemoveActionAt(a);
    return true;
}

// ---------------------------------------------------------------- go to URL

GoToUrlPage::GoToUrlPage(EditorContext& frame) : NavigationPage(frame) { Refresh(); }

// The rows are built anew, one per link, so a button with two links has two rows. The selection
// goes back to the first row, whatever was selected before.
void GoToUrlPage::Refresh() {
    m_Rows.clear();
    if (CFunMovie* movie = Movie())
        for (int p = 0; p < movie->GetShapeParentCount(); ++p) {
            CShapeParent* shape = movie->GetShapeParent(p);
            for (int a = 0; shape && a < shape->GetActionCount(); ++a) {
                CAction* action = shape->GetAction(a);
                if (!IsNavGetUrl(action)) continue;
                const Action& link = *NavAction(action);
                GoToUrlRow row;
                row.url = link.GetText();
                // The bracketed part is for display, as in "page.htm (_blank)". Commit reads the
                // address and target from the action, never from this text.
                if (const std::string target = link.GetText2(); !target.empty()) row.url += " (" + target + ")";
                row.button = shape->GetName();
                row.action = action;
                row.owner = shape;
                m_Rows.push_back(std::move(row));
            }
        }
    m_nSelected = m_Rows.empty() ? -1 : 0;
}

const CellChooser* GoToUrlPage::OpenChooser(int row, int column) {
    m_Chooser.reset();
    SelectRow(row);
    if (m_nSelected < 0 || column != nav_column::kUrlButton) return nullptr;
    CellChooser chooser;
    chooser.row = row;
    chooser.column = column;
    // Unlike the frame page there is no blank entry: this chooser moves a link to another button,
    // and DeleteSelected is the way to remove one.
    AddButtonEntries(chooser, m_Rows[static_cast<std::size_t>(row)].owner);
    m_Chooser = std::move(chooser);
    return &*m_Chooser;
}

bool GoToUrlPage::Commit(int choice) {
    const std::optional<CellChooser> taken = TakeChooser(choice, static_cast<int>(m_Rows.size()));
    if (!taken) return false;
    const CellChooser& chooser = *taken;
    CShapeParent* chosen = chooser.buttons[static_cast<std::size_t>(choice)];
    // The link leaves the button that holds it, listed in the chooser or not.
    CShapeParent* old = m_Rows[static_cast<std::size_t>(chooser.row)].owner;
    if (chosen == old) return false;
    // The link taken over is the old button's first one (read last, going backwards).
    std::string url, target;
    Action::Events events{};
    if (old)
        for (int a = old->GetActionCount() - 1; a >= 0; --a) {
            CAction* action = old->GetAction(a);
            if (!IsNavGetUrl(action)) continue;
            // Address, target and events are copied out before the removal, because the action may
            // no longer exist after it.
            url = NavAction(action)->GetText();
            target = NavAction(action)->GetText2();
            events = NavAction(action)->GetEvents();
            RemoveButtonAction(*old, action);
        }
    if (chosen) {
        // A link with the same address and target that the chosen button already has is kept with
        // its own events; the copied events go to a newly made link alone.
        const bool kept = KeepOneNavAction(
            *chosen, IsNavGetUrl, [&](const Action& a) { return a.GetText() == url && a.GetText2() == target; });
        if (!kept) {
            std::unique_ptr<Action> link = MakeAction(ActionClass::BtnGetURL);
            link->SetText(url);
            link->SetText2(target);
            link->SetEvents(events);
            chosen->AddAction(link.release());
        }
    }
    Refresh();
    AfterChange();
    return true;
}

// One button is enough, but it must have its use flag set and appear in at least one key frame of
// the current movie.
bool GoToUrlPage::CanAddLink() const {
    const CFunMovie* movie = Movie();
    for (int p = 0; movie && p < movie->GetShapeParentCount(); ++p) {
        const CShapeParent* shape = movie->GetShapeParent(p);
        if (shape && shape->GetUseFlag() && IsNavigationButton(shape) && movie->AnyKeyFrameUses(shape)) return true;
    }
    return false;
}

bool GoToUrlPage::AddLink() {
    const CFunMovie* movie = Movie();
    if (!movie || !CanAddLink() || !chooseButton || !editAction) return false;
    CShapeParent* button = chooseButton(NavigationButtons(*movie));
    if (!button) return false;
    std::unique_ptr<Action> link = MakeAction(ActionClass::BtnGetURL);
    // The new link belongs to the unique_ptr until its dialog is confirmed, so a cancelled one
    // disappears without having touched the button.
    if (!editAction(*link, true)) return false;
    button->AddAction(link.release());
    Refresh();
    AfterChange();
    return true;
}

bool GoToUrlPage::EditSelected() {
    if (m_nSelected < 0 || !editAction) return false;
    // The dialog works on the button's own action, so there is nothing to write back; the refresh
    // is needed because address, target and row text may have changed.
    if (!editAction(*m_Rows[static_cast<std::size_t>(m_nSelected)].action, false)) return false;
    Refresh();
    AfterChange();
    return true;
}

bool GoToUrlPage::DeleteSelected() {
    if (m_nSelected < 0) return false;
    const GoToUrlRow& row = m_Rows[static_cast<std::size_t>(m_nSelected)];
    // `row` refers into `m_Rows`, which Refresh clears, so it must not be read after that call. If
    // the shape cannot give up the action, nothing is refreshed or marked modified.
    if (!RemoveButtonAction(*row.owner, row.action)) return false;
    Refresh();
    AfterChange();
    return true;
}

}  // namespace glim::editor
