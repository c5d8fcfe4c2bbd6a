/*
 * Answers the editor's questions for a text, a scene or preferences with modal dialogs over the
 * owner window. Installing creates an object that registers itself in the controller's
 * choiceDialogs pointer, and the editor asks through that pointer. A cancelled scene choice comes
 * back as nothing and cancelled preferences as false.
 */
#include "ui/mainframe/choice_dialogs.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "editor/commands/command_groups.h"
#include "editor/commands/grid_commands.h"
#include "editor/context/editor_context.h"
#include "editor/state/choice_dialogs.h"
#include "ui/dialogs/bound_windows.h"
#include "ui/dialogs/clip_dialogs.h"
#include "ui/dialogs/preferences_dialog.h"
#include "ui/mainframe/main_frame.h"
#include "ui/mainframe/top_bars.h"
#include "ui/structure/structure_windows.h"

namespace glim::ui {

namespace {

// Lives as a child of the window it opens its dialogs over; the controller loses it with the window.
class ChoiceWindows final : public BoundWindows<editor::ChoiceDialogs> {
public:
    ChoiceWindows(editor::EditorContext& controller, QWidget* owner)
        : BoundWindows(owner, {&controller.choiceDialogs}), m_controller(controller), m_owner(owner) {}

    std::optional<std::string> AskText(const std::string& caption, const std::string& initial) override {
        return AskName(caption.c_str(), initial, m_owner);
    }

    std::optional<int> ChooseScene(const std::vector<std::string>& names, int current) override {
        // Above and left of the navigation bar's Select Scene button: its top right corner.
        QPoint corner;
        // The cast gives null when the owner is not a main frame, and the navigation bar may be
        // absent or its button hidden; corner then stays a null point.
        const auto* frame = qobject_cast<const CMainFrame*>(m_owner);
        const QWidget* button = frame && frame->NavBar() ? frame->NavBar()->SelectSceneButton() : nullptr;
        if (button && button->isVisible()) corner = button->mapToGlobal(QPoint(button->width(), 0));
        ScenesDialog dialog(names, current, m_owner, corner);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Selected();
    }

    bool Preferences(editor::PreferencesDraft& draft) override {
        PreferencesDialog dialog(draft, m_owner);
        // The caller's draft is passed on without a copy being made here; true means that the user
        // accepted the dialog.
        return dialog.exec() == QDialog::Accepted;
    }

private:
    editor::EditorContext& m_controller;
    QWidget* m_owner;
};

}  // namespace

void InstallChoiceDialogs(editor::EditorContext& controller, QWidget* owner) { new ChoiceWindows(controller, owner); }

// This clears the pointer without deleting the object, which lives on until its owner goes.
void UninstallChoiceDialogs(editor::EditorContext& controller) { controller.choiceDialogs = nullptr; }

}  // namespace glim::ui
