/*
 * Sends the image of the colour dialog's fill to an external image editor and brings the movie's
 * bitmap up to date when that editor ends. A name's place in EditorMenu is also its command's
 * place in kImageEditorCommands, which RunEditorCommand turns back into the editor's index. The
 * launch hands over this object as receiver, and OnEditorEnded is the way back.
 */
#include "editor/colour/bitmap_page_editing.h"

#include <algorithm>
#include <iterator>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/movie_insert.h"
#include "editor/colour/colour_dialog.h"
#include "editor/context/editor_context.h"
#include "kinds/media/media_bitmap.h"
#include "kinds/media/media_reload.h"
#include "model/movie/fun_movie.h"

namespace glim::editor::colour {

BitmapPageEditing::BitmapPageEditing(ColourDialog& dialog, EditorContext& frame) : m_Dialog(dialog), m_Frame(frame) {}

// Takes this object off the receivers, so that an editor ending later does not call a destroyed
// page.
BitmapPageEditing::~BitmapPageEditing() { m_Frame.App().m_Editors.Detach(this); }

bool BitmapPageEditing::EditEnabled() const { return !m_Dialog.BitmapPath().empty(); }

std::vector<std::string> BitmapPageEditing::EditorMenu() const {
    std::vector<std::string> names;
    const auto& editors = m_Frame.App().m_ImageEditors;
    if (editors.empty()) {
        platform::GetHost().Message(kNoImageEditors, platform::MB_OK | platform::MB_ICONINFORMATION);
        return names;
    }
    // Names beyond the number of commands are left out, since no command could start them.
    for (std::size_t k = 0; k < editors.size() && k < std::size(kImageEditorCommands); ++k)
        names.push_back(editors[k].name);
    return names;
}

bool BitmapPageEditing::RunEditorCommand(int command) {
    const auto* at = std::find(std::begin(kImageEditorCommands), std::end(kImageEditorCommands), command);
    CFunDoc* doc = m_Frame.Document();
    if (at == std::end(kImageEditorCommands) || !doc || !EditEnabled()) return false;
    app::CFunApp& app = m_Frame.App();
    // Only the editor this page starts reports back to it; one already running keeps its own.
    app.m_bNotifyEditorEnd = app.m_Editors.IsRunning() ? 0 : 1;
    const int index = static_cast<int>(at - std::begin(kImageEditorCommands));
    if (!app.m_Editors.LaunchImageEditor(index, m_Dialog.BitmapPath(), doc->m_strDocFolder, this)) return false;
    m_bWatching = true;
    return true;
}

void BitmapPageEditing::OnEditorEnded(pid_t /*pid*/) {
    m_bWatching = false;
    const std::string path = m_Dialog.BitmapPath();
    CFunDoc* doc = m_Frame.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (path.empty() || !movie) return;
    // Has to be asked before the import, which may itself add the bitmap. Just a bitmap the movie
    // already had can be older than the file and need a reload.
    const bool existed = movie->FindShapeBitmapByFileName(path) != nullptr;
    CShapeBitmap* bitmap = ImportImageFile(*doc, *movie, path);
    auto* file = dynamic_cast<CDavBitmap*>(bitmap);
    if (file && existed && file->IsChangedOnDisk(*doc)) MediaFileReloader(*doc).ReloadBitmap(*file);
    if (m_Dialog.window) m_Dialog.window->ImageChanged();
}

}  // namespace glim::editor::colour
