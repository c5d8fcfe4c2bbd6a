/*
 * Fills in the colour, gradient and help hooks and leaves the pane and editor hooks to the dialog
 * that receives the host.
 */
#include "ui/dialogs/effect_windows.h"

#include "editor/context/editor_context.h"
#include "editor/state/help_windows.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/gradient_dialog.h"

namespace glim::ui {

editor::EffectPreviewHost MotionScriptPreviewHost(editor::EditorContext& controller, QWidget* owner) {
    editor::EffectPreviewHost host;
    host.chooseColour = ChooseOpaqueColourWithDialog;
    // Keeps the raw `owner` pointer, which must still be valid when the hook runs.
    host.chooseGradient = [owner](const std::vector<editor::PreloaderGradientBand>& bands) {
        return ChooseGradientWithDialog(bands, owner);
    };
    host.showHelp = editor::HelpTopicShower(controller.helpWindows);
    return host;
}

}  // namespace glim::ui
