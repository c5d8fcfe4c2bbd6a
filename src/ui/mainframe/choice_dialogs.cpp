#include "ui/mainframe/choice_dialogs.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "editor/commands/command_groups.h"
#include "editor/commands/grid_commands.h"
#include "editor/controller/main_window_controller.h"
#include "ui/dialogs/preferences_dialog.h"
#include "ui/structure/structure_windows.h"

namespace glim::ui {

void InstallChoiceDialogs(editor::MainWindowController& controller, QWidget* owner) {
    controller.onChooseScene = [owner](const std::vector<std::string>& names, int current) -> std::optional<int> {
        ScenesDialog dialog(names, current, owner);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Selected();
    };
    controller.Commands().Grid().onPreferences = [owner](editor::PreferencesDraft& draft) {
        PreferencesDialog dialog(draft, owner);
        return dialog.exec() == QDialog::Accepted;
    };
}

void UninstallChoiceDialogs(editor::MainWindowController& controller) { controller.onChooseScene = nullptr; }

}  // namespace glim::ui
