/*
 * Puts one object that opens dialogs into two slots of an editor context, that of the action
 * commands and that of the component row commands. The commands call it through the ActionEditors
 * interface, and it runs the dialogs over the owner window and hands back what they report.
 * Actions edited from inside Frame Actions and Sound or the overview do not come straight here:
 * they go through the component rows' slot, and so to whatever is bound there at that moment.
 * Install fills the slots and Uninstall empties them from the same list of places.
 */
#include "ui/dialogs/action_editors.h"

#include <QApplication>
#include <QWidget>

#include <utility>
#include <vector>

#include "actions/action.h"
#include "actions/action_edit.h"
#include "document/fun_doc.h"
#include "editor/commands/action_commands.h"
#include "editor/commands/actions_sounds_overview.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/component_row_commands.h"
#include "editor/context/editor_context.h"
#include "editor/state/action_editors.h"
#include "model/movie/key_frame.h"
#include "ui/dialogs/action_edit_dialog.h"
#include "ui/dialogs/actions_sounds_overview_dialog.h"
#include "ui/dialogs/bound_windows.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/frame_actions_sound_dialog.h"
#include "ui/dialogs/navigation_overview_dialog.h"
#include "ui/dialogs/shape_chooser_dialogs.h"
#include "ui/dialogs/sound_dialog.h"

namespace glim::ui {

namespace {

// Lives as a child of the window it opens its dialogs over; the commands lose it with the window.
class ActionEditorWindows final : public BoundWindows<editor::ActionEditors> {
public:
    ActionEditorWindows(editor::EditorContext& controller, QWidget* owner,
                        std::function<platform::AppProfile*()> profile)
        : BoundWindows(owner, Places(controller)),
          m_controller(controller),
          m_owner(owner),
          m_profile(std::move(profile)) {}

    // The action and component row commands open these editors.
    static std::vector<editor::ActionEditors**> Places(editor::EditorContext& controller) {
        // These are addresses of the slots and not of the editors in them, so binding and
        // unbinding can both write through them.
        return {&controller.Commands().Actions().editors, &controller.Commands().ComponentRows().editors};
    }

    bool EditAction(CAction& action, bool isNew) override {
        // The commands hand over the base type, but the dialogs need a glim::Action; an action of
        // another type is left alone and counts as not edited.
        auto* edited = dynamic_cast<glim::Action*>(&action);
        if (!edited) return false;
        CFunDoc* doc = m_controller.Document();
        // The profile is asked for at each edit, not once at construction, so a profile that
        // appears later is still found. It may be null, but the function that gives it must not be
        // empty.
        QtActionEditor editor(m_owner, doc, m_profile());
        editor.ShowHelpThrough(m_controller);
        // The last argument is true only with a document whose scenes are active and number at
        // least two; with one scene or no document it is false.
        return glim::EditAction(*edited, isNew, editor, doc && doc->ScenesActive() && doc->GetSceneCount() > 1);
    }

    std::optional<ColorRef> ChooseColour(ColorRef current) override { return ChooseOpaqueColourWithDialog(current); }

    bool FrameActions(CKeyFrame& kf, bool script) override {
        // A modal dialog that is already up becomes the parent, so that the new one stands above
        // it and not behind it; otherwise the owner window does.
        QWidget* parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : m_owner;
        return RunFrameActionsSoundDialog(
            m_controller, kf, script,
            [this](glim::Action& action, bool isNew) { return EditWithRowsEditor(action, isNew); }, parent);
    }

    void ActionsSoundsOverview(editor::ActionsSoundsOverview& overview) override {
        // This callback gets no isNew, so an action edited from the overview is passed on as new.
        overview.editAction = [this](CAction& action) { return EditWithRowsEditor(action, true); };
        overview.editSound = [this](CKeyFrame& kf) {
            SoundDialog dialog(m_controller, m_owner, &kf);
            dialog.exec();
            // The model tells whether anything changed; the return code of exec plays no part.
            return dialog.Model().Changed();
        };
        ActionsSoundsOverviewDialog dialog(overview, m_owner);
        dialog.exec();
    }

    void NavigationOverview() override { RunNavigationOverview(m_controller, m_owner); }

    // The tasks open the properties panel only when it is not open.
    std::optional<int> ChooseTask() override { return ChooseSimpleTask(m_owner); }

    void ChooseGroupMember(CShapeParent& group) override {
        CKeyFrame* kf = m_controller.CurrentKeyFrame();
        // Without a current key frame, or when the group has no shape in it, there is nothing to
        // choose from and no dialog opens.
        ShapeByFrame* state = kf ? kf->FindShapeOfParent(&group) : nullptr;
        if (!state) return;
        SelectShapeDialog dialog(*state, m_owner);
        dialog.exec();
    }

private:
    // Frame Actions and Sound and the overview edit their actions with the action editor the
    // component rows have, as bound when the action is edited.
    bool EditWithRowsEditor(CAction& action, bool isNew) {
        // An empty slot gives false, the same answer as an action left unedited.
        editor::ActionEditors* editors = Rows().editors;
        return editors && editors->EditAction(action, isNew);
    }
    editor::ComponentRowCommands& Rows() { return m_controller.Commands().ComponentRows(); }

    // Held by reference, so the context must outlive this object.
    editor::EditorContext& m_controller;
    QWidget* m_owner;
    std::function<platform::AppProfile*()> m_profile;
};

}  // namespace

void InstallActionEditors(editor::EditorContext& controller, QWidget* owner,
                          std::function<platform::AppProfile*()> profile) {
    // No pointer is kept, because the object is a child of `owner` and is deleted with it.
    new ActionEditorWindows(controller, owner, std::move(profile));
}

void UninstallActionEditors(editor::EditorContext& controller) {
    UnbindWindows(ActionEditorWindows::Places(controller));
}

}  // namespace glim::ui
