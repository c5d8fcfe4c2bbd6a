/*
 * Opens the dialogs that the effect commands ask for, through an object bound to the commands'
 * dialogs slot. Most requests build a dialog on the stack and block in exec until it closes, so
 * the shape passed in has to last that long. The drop shadow window is the exception: it is
 * modeless, lives on the heap and deletes itself, and m_shadow follows it.
 */
#include "ui/dialogs/effect_menu_dialogs.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "document/fun_doc.h"
#include "document/swf_effects3d_preview.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/effect_commands.h"
#include "editor/context/editor_context.h"
#include "editor/state/effect_dialogs.h"
#include "editor/state/help_windows.h"
#include "editor/tools/play_page_commands.h"
#include "model/shape/shape_by_frame.h"
#include "ui/dialogs/blend_mode_dialog.h"
#include "ui/dialogs/bound_windows.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/drop_shadow_dialog.h"
#include "ui/dialogs/effect3d_dialog.h"
#include "ui/dialogs/effect_option_dialog.h"
#include "ui/dialogs/effect_preview_dialog.h"
#include "ui/dialogs/effect_switch_dialog.h"
#include "ui/dialogs/effect_windows.h"
#include "ui/dialogs/filter_effects_dialog.h"
#include "ui/dialogs/gradient_dialog.h"

namespace glim::ui {

namespace {

// Lives as a child of the window it opens its dialogs over; the commands lose it with the window.
class EffectMenuDialogs final : public BoundWindows<editor::EffectDialogs> {
public:
    // The slot's address goes to BoundWindows, which ties this object to the commands. The profile
    // comes as a function and is called each time a dialog that needs it opens, so the answer may
    // change between openings.
    EffectMenuDialogs(editor::EditorContext& controller, QWidget* owner, std::function<platform::AppProfile*()> profile)
        : BoundWindows(owner, {&controller.Commands().Effects().dialogs}),
          m_controller(controller),
          m_owner(owner),
          m_profile(std::move(profile)) {}

    // Works on plain values and touches no shape, so it doesn't ask for an open document as the
    // modal dialogs below do.
    std::optional<CannedEffectValues> EffectOptions(CannedEffectKind kind, const std::string& title,
                                                    const CannedEffectValues& start, bool showAddFrames) override {
        return EffectOptionsDialog::Run(kind, title, start, showAddFrames, m_owner);
    }

    void EffectSwitches(CShapeParent& shape, bool spinRotate) override {
        if (!m_controller.Document()) return;
        EffectSwitchDialog dialog(m_controller, shape, spinRotate, m_owner);
        dialog.showHelp = editor::HelpTopicShower(m_controller.helpWindows);
        dialog.exec();
    }

    // The shape's filters, the whole movie previewed after every change.
    void Filters(CShapeParent& shape) override {
        // The document is dereferenced below, so without one the request ends here and no dialog
        // appears.
        if (!m_controller.Document()) return;
        editor::FilterEffectsHost host;
        host.chooseColour = ChooseOpaqueColourWithDialog;
        // The gradient chooser opens over the owner window, not over the filters dialog that asks
        // for it.
        host.chooseGradient = [this](const std::vector<editor::PreloaderGradientBand>& bands,
                                     editor::GradientPointerLock lock) {
            return ChooseGradientWithDialog(bands, m_owner, lock);
        };
        host.showHelp = editor::HelpTopicShower(m_controller.helpWindows);
        FilterEffectsDialog dialog(*m_controller.Document(), m_controller.App(), shape, host, PageServer(), m_profile(),
                                   m_owner);
        dialog.exec();
    }

    // The shape's mode, the whole movie previewed after every choice.
    void BlendMode(CShapeParent& shape) override {
        if (!m_controller.Document()) return;
        BlendModeDialog dialog(*m_controller.Document(), m_controller.App(), shape, PageServer(), m_profile(), m_owner);
        // Help is set on the dialog's chooser here, not on the dialog itself, and before exec,
        // while no button can be pressed yet.
        dialog.Chooser().showHelp = editor::HelpTopicShower(m_controller.helpWindows);
        dialog.exec();
    }

    // The scripts' chooser, each preview in its pane.
    void MotionScript(CShapeParent& shape) override {
        if (!m_controller.Document()) return;
        EffectPreviewDialog dialog(*m_controller.Document(), m_controller.App(), shape, platform::ProgramDataFolder(),
                                   MotionScriptPreviewHost(m_controller, m_owner), PageServer(), m_profile(), m_owner);
        dialog.exec();
    }

    void Effect3d(CShapeParent& shape) override {
        if (!m_controller.Document()) return;
        // The dialog takes the host by reference. Declared first, the host is destroyed last and
        // outlives it.
        Effect3dPreviewHost host(*m_controller.Document());
        Effect3dDialog dialog(*m_controller.Document(), m_controller.App(), shape, platform::ProgramDataFolder(), host,
                              PageServer(), m_profile(), m_owner);
        dialog.showHelp = editor::HelpTopicShower(m_controller.helpWindows);
        dialog.exec();
    }

    void DropShadowWindow(ShapeByFrame& shape) override {
        CShapeParent* parent = shape.GetShapeParent();
        // A shape without a parent opens nothing and leaves a window that is already open alone.
        if (!parent) return;
        // The earlier window is cancelled, not accepted, before the new one is built. If it has
        // already ended and only waits for its deletion, its reject returns at once. When a window
        // is deleted, the QPointer becomes null, so this never calls a dead one.
        if (m_shadow) m_shadow->reject();
        m_shadow = new DropShadowDialog(m_controller, *parent, m_owner);
        m_shadow->show();
    }

private:
    // The server belongs to the play commands; the dialogs only borrow its address, which is never
    // null.
    platform::PageServer* PageServer() { return &m_controller.Commands().PlayPages().pageServer; }

    editor::EditorContext& m_controller;
    QWidget* m_owner;
    std::function<platform::AppProfile*()> m_profile;
    // One drop shadow window at a time.
    QPointer<DropShadowDialog> m_shadow;
};

}  // namespace

void InstallEffectDialogs(editor::EditorContext& controller, QWidget* owner,
                          std::function<platform::AppProfile*()> profile) {
    // No pointer is kept: the object is a child of the owner and is deleted with it.
    new EffectMenuDialogs(controller, owner, std::move(profile));
}

}  // namespace glim::ui
