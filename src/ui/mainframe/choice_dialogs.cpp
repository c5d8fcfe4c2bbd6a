#include "ui/mainframe/choice_dialogs.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "editor/frame/command_groups.h"
#include "editor/frame/frame_controller.h"
#include "editor/frame/grid_commands.h"
#include "editor/frame/import_commands.h"
#include "ui/dialogs/import_choice_dialog.h"
#include "ui/dialogs/preferences_dialog.h"
#include "ui/structure/structure_windows.h"

namespace glim::ui {

void InstallChoiceDialogs(editor::FrameController& controller, QWidget* owner) {
    // File/Import... asks which kind first; OK without a kind imports nothing.
    controller.Commands().Imports().onChooseImport = [&controller, owner]() -> std::optional<int> {
        ImportChoiceDialog dialog(controller.IsSymbolState(), owner);
        dialog.onHelp = [&controller](const std::string& topic) {
            if (controller.onShowHelpTopic) controller.onShowHelpTopic(topic);
        };
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Chosen();
    };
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

void UninstallChoiceDialogs(editor::FrameController& controller) {
    controller.Commands().Imports().onChooseImport = nullptr;
    controller.onChooseScene = nullptr;
}

}  // namespace glim::ui
