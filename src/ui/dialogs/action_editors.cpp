#include "ui/dialogs/action_editors.h"

#include <QApplication>
#include <QWidget>

#include "actions/action.h"
#include "actions/action_edit.h"
#include "document/fun_doc.h"
#include "editor/commands/action_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/component_row_commands.h"
#include "editor/commands/export_dialog_commands.h"
#include "editor/controller/main_window_controller.h"
#include "editor/dialogs/actions_sounds_overview.h"
#include "ui/dialogs/action_edit_dialog.h"
#include "ui/dialogs/actions_sounds_overview_dialog.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/frame_actions_sound_dialog.h"
#include "ui/dialogs/navigation_overview_dialog.h"
#include "ui/dialogs/sound_dialog.h"

namespace glim::ui {

void InstallActionEditors(editor::MainWindowController& controller, QWidget* owner,
                          std::function<platform::AppProfile*()> profile) {
    editor::FrameCommandGroups& commands = controller.Commands();
    commands.ComponentRows().onChooseColour = ChooseOpaqueColourWithDialog;
    commands.ComponentRows().onEditAction = [&controller, owner, profile](CAction& action, bool isNew) {
        auto* edited = dynamic_cast<glim::Action*>(&action);
        if (!edited) return false;
        CFunDoc* doc = controller.Document();
        QtActionEditor editor(owner, doc, profile());
        editor.ShowHelpThrough(controller);
        return EditAction(*edited, isNew, editor, doc && doc->ScenesActive() && doc->GetSceneCount() > 1);
    };
    // Frame Actions and Sound and the overview edit their actions with the same action editor.
    auto editAction = [&commands](CAction& action, bool isNew) {
        const auto& edit = commands.ComponentRows().onEditAction;
        return edit && edit(action, isNew);
    };
    commands.Actions().onFrameActions = [&controller, owner, editAction](CKeyFrame& kf, bool script) {
        QWidget* parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : owner;
        return RunFrameActionsSoundDialog(
            controller, kf, script,
            [editAction](glim::Action& action, bool isNew) { return editAction(action, isNew); }, parent);
    };
    commands.ExportDialogs().onActionsSoundsOverview = [&controller, owner,
                                                        editAction](editor::ActionsSoundsOverview& overview) {
        overview.editAction = [editAction](CAction& action) { return editAction(action, true); };
        overview.editSound = [&controller, owner](CKeyFrame& kf) {
            SoundDialog dialog(controller, owner, &kf);
            dialog.exec();
            return dialog.Model().Changed();
        };
        ActionsSoundsOverviewDialog dialog(overview, owner);
        dialog.exec();
    };
    // Navigation Overview and the Simple Task Assistant (whose tasks open the properties panel
    // only when it is not open).
    commands.Actions().onNavigationOverview = [&controller, owner] { RunNavigationOverview(controller, owner); };
    commands.Actions().onChooseTask = [owner] { return ChooseSimpleTask(owner); };
}

void UninstallActionEditors(editor::MainWindowController& controller) {
    editor::FrameCommandGroups& commands = controller.Commands();
    commands.ComponentRows().onChooseColour = nullptr;
    commands.ComponentRows().onEditAction = nullptr;
    commands.Actions().onFrameActions = nullptr;
    commands.Actions().onNavigationOverview = nullptr;
    commands.Actions().onChooseTask = nullptr;
}

}  // namespace glim::ui
