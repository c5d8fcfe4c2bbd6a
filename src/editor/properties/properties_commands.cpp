/*
 * Ties the Object Properties panel to the main window. The constructor gives the panel manager
 * callbacks that read the selection and the window's state, and others that post commands, set the
 * editing state and open help. Execute finds a command id in the binding table and runs Toggle or
 * Close, which pass the request on to the manager. GatherState and Context run when the manager
 * asks for them, so they read the window as it is at that moment and no copy is kept here.
 */
#include "editor/properties/properties_commands.h"

#include "base/app/fun_app.h"
#include "editor/commands/action_commands.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/properties/model_gathering.h"
#include "editor/state/help_windows.h"
#include "editor/state/selection_state.h"
#include "editor/state/stage_view.h"
#include "editor/state/status_readouts.h"
#include "editor/table/command_ids.h"

namespace glim::editor {

// The callbacks capture `this` and the frame by reference, so both must stay alive as long as the
// manager can call them, which includes a refresh started by its timer.
PropertiesCommands::PropertiesCommands(EditorContext& frame)
    : CommandGroup(frame),
      m_Manager({[this] { return GatherState(); }, [&frame] { return frame.Selection().ShapesSelectedNow(); },
                 [this] { return Context(); }, [&frame] { frame.Commands().Actions().ChooseGroupMember(); }}) {
    m_Manager.post = [&frame](const props::PostedCommand& c) { frame.PostCommand(c.id, c.value); };
    m_Manager.setEditState = [&frame](int state) { frame.Commands().Bones().buttonState = state; };
    m_Manager.showHelp = [&frame](const std::string& topic) { ShowHelpTopic(frame.helpWindows, topic); };
}

props::PanelContext PropertiesCommands::Context() const {
    props::PanelContext c;
    // Symbol state is read once and fills both fields, so the two cannot differ within one
    // context.
    c.buttonMovie = CommandContext(m_Frame).SymbolState();
    c.symbolState = c.buttonMovie;
    c.skillLevel = m_Frame.App().m_nSkillLevel;
    // The panels read the window's editing state; only a bones panel built under another state
    // changes it (to the body's, as it is built).
    c.editState = m_Frame.Commands().Bones().buttonState;
    return c;
}

props::PropertyState PropertiesCommands::GatherState() const {
    props::GatherContext context;
    context.buttonMovie = CommandContext(m_Frame).SymbolState();
    float left = 0.0f, top = 0.0f;
    // When the readouts give no top left corner, the position text is left at its default and the
    // rest of the record is still gathered.
    if (m_Frame.Readouts().SelectionTopLeft(left, top)) {
        const PointI origin = m_Frame.Stage().ReadoutOrigin();
        context.positionSize = props::PositionSizeText(left, top, static_cast<float>(origin.x),
                                                       static_cast<float>(origin.y), m_Frame.Stage().Zoom());
    }
    return props::GatherKeyFrame(m_Frame.CurrentKeyFrame(), context, m_Frame.Document());
}

const CommandBinding<PropertiesCommands> PropertiesCommands::kCommands[] = {
    {cmd::ID_VIEW_PROPERTIES, &PropertiesCommands::Toggle},
    {cmd::ID_CLOSE_PROPERTIES, &PropertiesCommands::Close},
};

std::vector<int> PropertiesCommands::Ids() const { return BoundIds(kCommands); }

std::vector<int> PropertiesCommands::CheckedIds() const { return {cmd::ID_VIEW_PROPERTIES}; }

std::optional<bool> PropertiesCommands::IsChecked(int commandId) const {
    if (commandId == cmd::ID_VIEW_PROPERTIES) return m_Manager.IsShown();
    return std::nullopt;
}

bool PropertiesCommands::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

bool PropertiesCommands::Close(int) {
    m_Manager.Close();
    return true;
}

bool PropertiesCommands::Toggle(int) {
    // Comes before the toggle, so that a panel opened by it gathers from the frame as this call
    // leaves it.
    m_Frame.PrepareForCommand(0, 0);
    m_Manager.Toggle();
    return true;
}

}  // namespace glim::editor
