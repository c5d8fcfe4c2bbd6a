/*
 * Opens the drawing choosers as modal dialogs on behalf of the editor. Each call gets a choice or
 * model by reference, builds its dialog over the owner window, and returns true only when the
 * dialog was accepted. The result itself travels through that reference, so the caller's object
 * has to live until the call returns. The ease chooser also borrows a preview host for as long as
 * its dialog runs.
 */
#include "ui/dialogs/drawing_choosers.h"

#include <QObject>
#include <QWidget>

#include <optional>

#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/state/drawing_choosers.h"
#include "editor/state/help_windows.h"
#include "editor/tools/choosers/ease_preview.h"
#include "editor/tools/play_page_commands.h"
#include "ui/dialogs/add_clip_art_dialog.h"
#include "ui/dialogs/bound_windows.h"
#include "ui/dialogs/chooser_dialogs.h"
#include "ui/dialogs/drawing_option_dialogs.h"

namespace glim::ui {

namespace {

// Lives as a child of the window it opens its dialogs over; the controller loses it with the window.
class DrawingChooserDialogs final : public BoundWindows<editor::DrawingChoosers> {
public:
    DrawingChooserDialogs(editor::EditorContext& controller, QWidget* owner)
        : BoundWindows(owner, {&controller.drawingChoosers}), m_controller(controller), m_owner(owner) {}

    bool AddClipArt(editor::AddClipArtModel& model) override {
        AddClipArtDialog dialog(model, editor::HelpTopicShower(m_controller.helpWindows), m_owner);
        return dialog.exec() == QDialog::Accepted;
    }
    bool ShapeCount(editor::ShapeCountChoice& choice) override {
        ShapeCountDialog dialog(choice, m_owner);
        return dialog.exec() == QDialog::Accepted;
    }
    bool LineStyle(editor::LineStyleChoice& choice) override {
        LineStyleDialog dialog(choice, m_owner);
        return dialog.exec() == QDialog::Accepted;
    }
    // Each preview's test page is shown beside the curve, scrolled to the movie's middle.
    bool Ease(editor::EaseChooser& chooser) override {
        EaseDialog dialog(chooser, editor::HelpTopicShower(m_controller.helpWindows), m_owner,
                          &m_controller.Commands().PlayPages().pageServer);
        // Stays empty when there is no document, and the chooser then gets no host. It is declared
        // outside the if so that it lives through exec(), since the chooser holds only a pointer
        // to it.
        std::optional<editor::EaseTestPageHost> host;
        if (CFunDoc* doc = m_controller.Document()) {
            host.emplace(*doc);
            chooser.SetPreviewHost(&*host);
        }
        const bool ok = dialog.exec() == QDialog::Accepted;
        // The chooser belongs to the caller and outlives host, so the pointer is cleared before
        // host is destroyed on return. This runs after OK and Cancel alike.
        chooser.SetPreviewHost(nullptr);
        return ok;
    }
    bool EmbedFont(editor::EmbedFontChoice& choice) override {
        EmbedFontDialog dialog(choice, editor::HelpTopicShower(m_controller.helpWindows), m_owner);
        return dialog.exec() == QDialog::Accepted;
    }

private:
    editor::EditorContext& m_controller;
    QWidget* m_owner;
};

}  // namespace

void InstallDrawingChoosers(editor::EditorContext& controller, QWidget* owner) {
    // Not stored here: the object is a Qt child of the owner, which deletes it.
    new DrawingChooserDialogs(controller, owner);
}

}  // namespace glim::ui
