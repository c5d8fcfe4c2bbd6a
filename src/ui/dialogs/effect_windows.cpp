#include "ui/dialogs/effect_windows.h"

#include <QPointer>

#include <memory>

#include "base/app/fun_app.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/effect_commands.h"
#include "editor/commands/play_page_commands.h"
#include "editor/controller/main_window_controller.h"
#include "editor/controller/wizard_launcher.h"
#include "editor/dialogs/effect_wizards.h"
#include "model/shape/shape_by_frame.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/drop_shadow_dialog.h"
#include "ui/dialogs/effect_wizard_dialogs.h"
#include "ui/dialogs/gradient_dialog.h"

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

void InstallEffectWindows(editor::MainWindowController& controller, QWidget* owner) {
    // One drop-shadow window at a time: a new one takes the place of an open one.
    auto shadow = std::make_shared<QPointer<DropShadowDialog>>();
    controller.Commands().Effects().onDropShadowWindow = [&controller, owner, shadow](ShapeByFrame& shape) {
        CShapeParent* parent = shape.GetShapeParent();
        if (!parent) return;
        if (*shadow) (*shadow)->reject();
        auto* window = new DropShadowDialog(controller, *parent, owner);
        *shadow = window;
        window->show();
    };
}

void UninstallEffectWindows(editor::MainWindowController& controller) {
    controller.Commands().Effects().onDropShadowWindow = nullptr;
}

}  // namespace glim::ui
