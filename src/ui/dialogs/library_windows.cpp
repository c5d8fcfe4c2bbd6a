/*
 * Connects the editor's requests for library dialogs to the Qt windows that answer them.
 * InstallLibraryDialogs binds one LibraryWindows object to the controller; each request then
 * builds its dialog on the stack, runs it modally over the owner window and, except for the story
 * board, returns the result of exec(). The document is fetched from the controller at each request
 * and dereferenced at once, so one must be open by then.
 */
#include "ui/dialogs/library_windows.h"

#include <QObject>
#include <QWidget>

#include "document/fun_doc.h"
#include "editor/colour/colour_members.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/library_dialogs.h"
#include "editor/dialogs/text_effects_templates.h"
#include "editor/state/help_windows.h"
#include "editor/state/library_windows.h"
#include "editor/tools/play_page_commands.h"
#include "render/text/installed_fonts.h"
#include "ui/dialogs/bound_windows.h"
#include "ui/dialogs/library_dialogs.h"
#include "ui/dialogs/text_effects_dialog.h"

namespace glim::ui {

namespace {

// Runs a modal dialog whose palette swatches open the "Palette Color" window, the main window's
// colour window; one still open when the dialog ends goes with it.
template <class PaletteDialog>
int RunPaletteOpener(PaletteDialog& dialog, editor::EditorContext& controller) {
    // Captured by reference in the opener, which is good only during the exec() below.
    bool opened = false;
    dialog.openPaletteColour = [&controller, &opened](editor::colour::PaletteTarget& target, int index, ColorRef colour,
                                                      int transparency) {
        const bool now = editor::colour::OpenPaletteColour(controller, target, index, colour, transparency);
        // Stays true once any opening has succeeded; a later failed attempt does not clear it.
        opened = opened || now;
        return now;
    };
    const int result = dialog.exec();
    // Done only if this dialog opened the colour window, so an edit mode pending for another
    // reason is left alone. It runs while the dialog, the window's palette target, still exists.
    if (opened) controller.EndPendingEditMode();
    return result;
}

// Lives as a child of the window it opens its dialogs over; the controller loses it with the window.
class LibraryWindows final : public BoundWindows<editor::LibraryDialogs> {
public:
    LibraryWindows(editor::EditorContext& controller, QWidget* owner)
        : BoundWindows(owner, {&controller.libraryDialogs}), m_controller(controller), m_owner(owner) {}

    int Gallery(editor::GalleryModel& gallery) override {
        // The result is what GalleryDialog::AddElement passed to done(), or 0 after Cancel.
        GalleryDialog dialog(gallery, m_controller.Document()->Kinds(), m_owner, PageServer());
        return dialog.exec();
    }

    int InsertMovie(editor::InsertMovieModel& model) override {
        InsertMovieDialog dialog(model, *m_controller.Document(), editor::HelpTopicShower(m_controller.helpWindows),
                                 m_owner, PageServer());
        return RunPaletteOpener(dialog, m_controller);
    }

    int TextEffectsTemplates(editor::TextTemplatesRun& run) override {
        // Unlike the other models, this one is made here for a single run. It is declared before
        // the dialog so that it outlives it.
        editor::TextTemplatesModel model(run, InstalledFonts(), FontStylesOf);
        TextEffectsTemplatesDialog dialog(model, *m_controller.Document(),
                                          editor::HelpTopicShower(m_controller.helpWindows), m_owner, PageServer());
        return RunPaletteOpener(dialog, m_controller);
    }

    void StoryBoard(editor::StoryBoardModel& board) override {
        StoryBoardDialog dialog(board, *m_controller.Document(), m_owner);
        dialog.exec();
    }

private:
    // The server belongs to the controller's play pages; the dialogs borrow it and do not delete
    // it.
    platform::PageServer* PageServer() { return &m_controller.Commands().PlayPages().pageServer; }

    editor::EditorContext& m_controller;
    QWidget* m_owner;
};

}  // namespace

// The pointer is not kept because the owner window, as parent, deletes the object.
void InstallLibraryDialogs(editor::EditorContext& controller, QWidget* owner) { new LibraryWindows(controller, owner); }

}  // namespace glim::ui
