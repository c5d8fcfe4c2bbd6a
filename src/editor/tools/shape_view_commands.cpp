/*
 * Runs the commands that act on the current key frame's shapes or change how the stage is drawn. A
 * command id is looked up in kCommands and ends in a handler that returns true when it did or
 * posted something. Handlers that touch shapes walk the key frame and skip what Selected()
 * rejects, except Invert Selection, which looks at enabled shapes. View choices are plain members
 * that IsChecked() reads back for the menu, so a handler only has to change the member and
 * invalidate the view. Converting to a button and clearing the button flag are posted to the host
 * as further commands.
 */
#include "editor/tools/shape_view_commands.h"

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/keyframes/frame_walks.h"
#include "editor/keyframes/key_frame_copies.h"
#include "editor/state/main_window_shell.h"
#include "editor/state/score_state.h"
#include "editor/state/window_panes.h"
#include "editor/table/command_ids.h"
#include "editor/tools/select/select_tools.h"
#include "editor/tools/text/add_text_tool.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/text_break_up.h"
#include "model/shape/kind.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {

// The tab sets the shortcut off from the name. Both texts carry the same shortcut because one
// command does both, depending on shapesHidden.
inline constexpr const char* kHideText = "Hide Shapes\tCtrl+H";
inline constexpr const char* kShowText = "Show Shapes\tCtrl+H";

// The one test of "selected" for the handlers below; a shape that is selected but not editable
// does not count.
bool Selected(const ShapeByFrame& s) { return s.IsSelectedAndEditable(); }

using walks::IsKind;

// Every selected, visible shape of the key frame passes the test.
template <class Test>
bool AllSelectedAre(const CKeyFrame* kf, Test test) {
    // No key frame gives false, but a key frame with nothing selected gives true, since no shape
    // fails the test. Callers must allow for that.
    if (!kf) return false;
    for (int i = 0; i < kf->GetShapeCount(); ++i)
        if (const ShapeByFrame* s = kf->GetShape(i); s && Selected(*s) && !test(*s)) return false;
    return true;
}

// The counterpart of AllSelectedAre: with nothing selected, or without a key frame, the answer is
// false.
template <class Test>
bool AnySelectedIs(const CKeyFrame* kf, Test test) {
    for (int i = 0; kf && i < kf->GetShapeCount(); ++i)
        if (const ShapeByFrame* s = kf->GetShape(i); s && Selected(*s) && test(*s)) return true;
    return false;
}

bool IsButtonState(const ShapeByFrame& s) { return IsKind(s, KindTrait::Button); }
// Movie clips and what is built on them (buttons, video clips, components) take clip actions.
bool IsClipState(const ShapeByFrame& s) { return IsKind(s, KindTrait::SpriteLike); }
bool IsTextState(const ShapeByFrame& s) { return IsKind(s, KindTrait::Text); }

// For handlers that change the selection or the shapes themselves, which both the properties and
// the overview can show.
void RefreshLists() { platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES | platform::REFRESH_OVERVIEW); }

}  // namespace

// Several ids may share a handler, which then tells them apart by its commandId argument. A new
// command needs its row here, as Ids() and Execute() both work from this table.
const CommandBinding<ShapeViewCommands> ShapeViewCommands::kCommands[] = {
    {cmd::ID_HIDE_SHAPES, &ShapeViewCommands::HideShapes},
    {cmd::ID_INVERT_SELECTION, &ShapeViewCommands::InvertSelection},
    {cmd::ID_FREEHAND_SHAPE, &ShapeViewCommands::Freehand},
    {cmd::ID_FREEHAND_LINE, &ShapeViewCommands::Freehand},
    {cmd::ID_EDIT_TEXT, &ShapeViewCommands::EditText},
    {cmd::ID_BREAK_INTO_CHARACTERS, &ShapeViewCommands::BreakApartText},
    {cmd::ID_CONVERT_TEXT_TO_SHAPE, &ShapeViewCommands::BreakApartText},
    {cmd::ID_BUTTON_ACTIONS, &ShapeViewCommands::Actions},
    {cmd::ID_CLIP_ACTIONS, &ShapeViewCommands::Actions},
    {cmd::ID_BUTTON_TOGGLE, &ShapeViewCommands::ButtonToggle},
    {cmd::ID_WIRE_FRAME, &ShapeViewCommands::WireFrame},
    {cmd::ID_SEL_POINTS_LIGHT, &ShapeViewCommands::SelectedPointColour},
    {cmd::ID_SEL_POINTS_DARK, &ShapeViewCommands::SelectedPointColour},
    {cmd::ID_SEL_POINTS_DEFAULT, &ShapeViewCommands::SelectedPointColour},
    {cmd::ID_UNSEL_POINTS_CUSTOM, &ShapeViewCommands::UnselectedPointColour},
    {cmd::ID_UNSEL_POINTS_DEFAULT, &ShapeViewCommands::UnselectedPointColour},
    {cmd::ID_STATUS_BAR, &ShapeViewCommands::StatusBar},
    {cmd::ID_ZOOM_TIP, &ShapeViewCommands::ZoomTip},
};

std::vector<int> ShapeViewCommands::Ids() const { return BoundIds(kCommands); }

// The same seven ids that IsChecked() answers for; an id added to one belongs in the other too.
std::vector<int> ShapeViewCommands::CheckedIds() const {
    return {cmd::ID_WIRE_FRAME,         cmd::ID_SEL_POINTS_LIGHT,    cmd::ID_SEL_POINTS_DARK,
            cmd::ID_SEL_POINTS_DEFAULT, cmd::ID_UNSEL_POINTS_CUSTOM, cmd::ID_UNSEL_POINTS_DEFAULT,
            cmd::ID_STATUS_BAR};
}

bool ShapeViewCommands::IsEnabledCustom(int commandId) const {
    // Hide Shapes: also to show the shapes it hid.
    const CommandContext c(m_Frame);
    // Hiding also deselects, so after it there may be no selection left. The shapesHidden term
    // keeps the command enabled then, or the shapes could not be shown again. For any other id the
    // answer is false.
    return commandId == cmd::ID_HIDE_SHAPES && (c.ShapesSelected() || shapesHidden) && c.EditGuard();
}

std::optional<bool> ShapeViewCommands::IsChecked(int commandId) const {
    switch (commandId) {
        case cmd::ID_WIRE_FRAME:
            return wireFrame;
        case cmd::ID_SEL_POINTS_LIGHT:
        case cmd::ID_SEL_POINTS_DARK:
        case cmd::ID_SEL_POINTS_DEFAULT:
            // The member holds the id of the chosen command itself, so exactly one of the three is
            // checked: after ID_SEL_POINTS_DARK the comparison is true for that id and false for
            // the light and default ones.
            return selectedPointColour == commandId;
        case cmd::ID_UNSEL_POINTS_CUSTOM:
        case cmd::ID_UNSEL_POINTS_DEFAULT:
            return unselectedPointColour == commandId;
        case cmd::ID_STATUS_BAR:
            // The check mark needs the edit guard as well as the setting, so it can be off while
            // the status bar is on.
            return m_Frame.App().m_bStatusBarOn != 0 && CommandContext(m_Frame).EditGuard();
        default:
            // No value means that the command has no check mark, which differs from an unchecked
            // one.
            return std::nullopt;
    }
}

std::string ShapeViewCommands::HideShapesText() const { return shapesHidden ? kShowText : kHideText; }

// Stores the colour only. Whether it is the one in use depends on unselectedPointColour, which
// stays as it is.
void ShapeViewCommands::SetUnselectedPointColour(ColorRef colour) {
    m_Frame.App().m_FrameSettings.m_nUnselPointColorCustom = colour;
    m_Frame.InvalidateView();
}

ColorRef ShapeViewCommands::UnselectedPointCustom() const {
    return m_Frame.App().m_FrameSettings.m_nUnselPointColorCustom;
}

bool ShapeViewCommands::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

bool ShapeViewCommands::ButtonToggle(int) {
    m_Frame.PrepareForCommand(1, 1);
    // The properties panel's Is a button row sends the value chosen: "1" makes buttons of
    // shapes that are none, "0" takes the button flag away; neither flips the other way.
    const std::optional<std::string>& value = m_Frame.CommandValue();
    // With two buttons among three selected shapes this is false, so "1" goes on to convert; with
    // three buttons it is true and "1" ends below without a command. An empty selection also
    // counts as all buttons, so "1" does nothing there either.
    const bool allButtons = AllSelectedAre(CommandContext(m_Frame).KeyFrame(), IsButtonState);
    if (value && *value == "0") {
        // One button in the selection is enough for the flag to be cleared; with none there is
        // nothing to take away.
        if (!AnySelectedIs(CommandContext(m_Frame).KeyFrame(), IsButtonState)) return false;
        // No shape has changed yet when this method returns: true says that the command was
        // posted.
        platform::GetHost().PostCommand(cmd::ID_CLEAR_BUTTON_FLAG);
        return true;
    }
    // Only a value sent by the panel is held back here. Without one, as from a menu, the
    // conversion is posted even if all selected shapes are buttons.
    if (value && allButtons) return false;
    platform::GetHost().PostCommand(cmd::ID_CONVERT_TO_BUTTON);
    return true;
}

bool ShapeViewCommands::WireFrame(int) {
    wireFrame = !wireFrame;
    m_Frame.InvalidateView();
    return true;
}

bool ShapeViewCommands::SelectedPointColour(int commandId) {
    selectedPointColour = commandId;
    m_Frame.InvalidateView();
    return true;
}

bool ShapeViewCommands::UnselectedPointColour(int commandId) {
    unselectedPointColour = commandId;
    // The choice is stored before the colour is asked for, so without a window shell the custom
    // setting still applies, with the colour kept in the program settings.
    if (commandId == cmd::ID_UNSEL_POINTS_CUSTOM && m_Frame.windowShell)
        m_Frame.windowShell->ChooseUnselectedPointColour(UnselectedPointCustom());
    m_Frame.InvalidateView();
    return true;
}

// The zoom button's tip and prompt: the command is enabled so that they show, and runs nothing.
bool ShapeViewCommands::ZoomTip(int) { return false; }

bool ShapeViewCommands::StatusBar(int) {
    // Written as 0 or 1 and not as a bool, since the setting is a number that IsChecked() compares
    // with 0.
    m_Frame.App().m_bStatusBarOn = m_Frame.App().m_bStatusBarOn ? 0 : 1;
    platform::GetHost().RefreshPanes(platform::REFRESH_STATUSBAR);
    return true;
}

// One command for both directions: shapesHidden decides whether this run hides the selection or
// shows everything, and each successful run flips it.
bool ShapeViewCommands::HideShapes(int) {
    const CommandContext c(m_Frame);
    m_Frame.PrepareForCommand(1, 1);
    CKeyFrame* kf = c.KeyFrame();
    if (!shapesHidden) {
        // Only hiding needs a key frame with shapes. Showing works on the movie and skips this
        // test.
        if (!kf || kf->GetShapeCount() < 1) return false;
        for (int i = 0; i < kf->GetShapeCount(); ++i) {
            ShapeByFrame* s = kf->GetShape(i);
            if (!s || !Selected(*s)) continue;
            // A hidden shape also leaves the selection, so that later commands on the selected
            // shapes do not act on something the user cannot see.
            s->SetEnabled(0);
            s->Deselect();
        }
        shapesHidden = true;
    } else {
        // Show Shapes shows every hidden shape of the movie, not only the last ones hidden.
        CFunMovie& movie = *c.Movie();
        // The walk goes over the movie's shape parents, so showing does not depend on which key
        // frame is current, even if the user has moved to another one since hiding.
        for (int i = 0; i < movie.GetShapeParentCount(); ++i)
            if (CShapeParent* p = movie.GetShapeParent(i)) p->m_bEnabled = 1;
        shapesHidden = false;
    }
    m_Frame.InvalidateView();
    RefreshLists();
    return true;
}

bool ShapeViewCommands::InvertSelection(int) {
    CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!kf || kf->GetShapeCount() < 1) return false;
    // Each shape is visited once and judged by its own state. With A selected, B not selected and
    // C hidden, the result is B selected, A deselected and C untouched.
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        // Hidden shapes stay as they are.
        if (!s || !s->IsEnabled()) continue;
        // A shape coming into the selection is selected over the frame scope, as a click would.
        if (s->IsSelected())
            s->Deselect();
        else
            SelectShapeInScope(m_Frame, *s);
    }
    m_Frame.InvalidateView();
    RefreshLists();
    return true;
}

bool ShapeViewCommands::Freehand(int commandId) {
    m_Frame.PrepareForCommand(1, 1);
    // Any id other than the shape one is taken as the line tool; the table binds just these two
    // ids to this handler.
    const bool shape = commandId == cmd::ID_FREEHAND_SHAPE;
    if (m_Frame.windowShell)
        m_Frame.windowShell->SelectFreehandPalette(commandId, shape ? 14 : 17, shape ? 4328 : 4331);
    // Armed with or without a window shell, as the palette picture is only display. The command id
    // tells the tool which of the two it is.
    m_Frame.Commands().tools.Arm(commandId, kCursorPlacement);
    return true;
}

bool ShapeViewCommands::EditText(int) {
    CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!kf || kf->GetShapeCount() < 1) return false;
    bool edited = false;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        if (!s || !Selected(*s) || !IsTextState(*s)) continue;
        // Only the first text found is edited.
        edited = EditTextInDialog(m_Frame, *s->GetShapeParent());
        // The document counts as modified only if the dialog reported a change; a cancelled edit
        // leaves the flag alone.
        if (edited) m_Frame.Document()->SetModifiedFlag(true);
        // Leaves the loop whatever the dialog answered, so cancelling the first text does not
        // bring up the next one.
        break;
    }
    m_Frame.InvalidateView();
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return edited;
}

bool ShapeViewCommands::BreakApartText(int commandId) {
    const CommandContext c(m_Frame);
    m_Frame.PrepareForCommand(1, 1);
    m_Frame.Commands().tools.Arm(commandId, 0);
    CKeyFrame* kf = c.KeyFrame();
    if (!kf) return false;
    // The whole key frame is checked before any text is broken apart, so one offending group
    // refuses the command with all texts still intact.
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        // A group answers with its selected member: the texts of groups are not broken apart.
        ShapeByFrame* s = kf->GetShape(i);
        // A plain selected shape answers with itself and passes, and an unselected one answers
        // with null. Only a different shape in the answer shows that the selection lies inside a
        // group.
        if (ShapeByFrame* selected = s ? s->GetSelectedEditable() : nullptr; selected && selected != s) {
            ShowCommandMessage(kGroupItems);
            return false;
        }
    }
    CFunDoc& doc = *m_Frame.Document();
    if (commandId == cmd::ID_BREAK_INTO_CHARACTERS)
        frameops::BreakTextIntoCharacters(*kf, doc);
    else
        frameops::ConvertTextToShapes(*kf, doc);
    doc.SetModifiedFlag(true);
    // The pieces are moved with the select tool.
    platform::GetHost().PostCommand(cmd::ID_SELECT_SHAPES);
    m_Frame.InvalidateView();
    // The pieces take the place of the texts in the key frame, so the score rows and the shape
    // list have to be brought up to date along with the stage.
    m_Frame.Score().MarkShapeRows();
    m_Frame.Score().MarkEffectRows();
    m_Frame.Panes().RefreshPane(PaneWindow::ShapeList);
    RefreshLists();
    return true;
}

bool ShapeViewCommands::Actions(int commandId) {
    CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!kf || kf->GetShapeCount() < 1) return false;
    const bool buttons = commandId == cmd::ID_BUTTON_ACTIONS;
    CShapeParent* found = nullptr;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        if (!s || !Selected(*s) || !(buttons ? IsButtonState(*s) : IsClipState(*s))) continue;
        // The dialogs edit one shape, so a second match stops the command; selected shapes of
        // other kinds are ignored. With a button and a movie clip selected, Button Actions finds
        // one match and opens, while Clip Actions finds two, because buttons are sprite-like, and
        // shows the message.
        if (found) {
            ShowCommandMessage(kOneButtonActions);
            return false;
        }
        found = s->GetShapeParent();
    }
    if (!found) return false;
    // Without the dialog that belongs to this command nothing opens, and the caller gets false
    // without a message.
    if (buttons ? !buttonWindows : !clipWindows) return false;
    if (buttons)
        buttonWindows->ButtonActions(*found);
    else
        clipWindows->ClipActions(*found);
    RefreshLists();
    return true;
}

}  // namespace glim::editor
