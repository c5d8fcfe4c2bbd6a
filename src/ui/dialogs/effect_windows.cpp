#include "ui/dialogs/effect_windows.h"

#include "base/app/fun_app.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/effect_commands.h"
#include "editor/commands/play_page_commands.h"
#include "editor/controller/main_window_controller.h"
#include "editor/controller/wizard_launcher.h"
#include "editor/dialogs/effect_wizards.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/effect_wizard_dialogs.h"
#include "ui/dialogs/gradient_dialog.h"
#include "ui/dialogs/tip_dialog.h"

namespace glim::ui {

editor::EffectPreviewHost MotionScriptPreviewHost(editor::MainWindowController& controller, QWidget* owner) {
    editor::EffectPreviewHost host;
    host.chooseColour = ChooseOpaqueColourWithDialog;
    host.chooseGradient = [owner](const std::vector<editor::PreloaderGradientBand>& bands) {
        return ChooseGradientWithDialog(bands, owner);
    };
    host.showHelp = controller.onShowHelpTopic;
    return host;
}

void InstallEffectWindows(editor::MainWindowController& controller, QWidget* owner,
                          std::function<platform::AppProfile*()> profile) {
    controller.onShowTipOfTheDay = [&controller, owner, profile] {
        platform::AppProfile* settings = profile ? profile() : nullptr;
        if (settings) RunTipOfTheDay(controller.App(), *settings, owner);
    };
}

void UninstallEffectWindows(editor::MainWindowController& controller) { controller.onShowTipOfTheDay = nullptr; }

}  // namespace glim::ui
