#include "editor/commands/document_commands.h"

#include "document/doc_commands.h"
#include "document/doc_frame.h"
#include "document/fun_doc.h"
#include "document/vector_import.h"
#include "model/movie/fun_movie.h"

namespace glim::editor {

bool ExecuteDocumentCommand(CFunDoc& doc, int commandId) {
    if (!IsDocumentCommandEnabled(doc, commandId)) return false;
    switch (commandId) {
        case cmd::ID_FILE_NEW:
            return FileNew(doc);
        case cmd::ID_FILE_OPEN:
            return FileOpen(doc);
        case cmd::ID_FILE_SAVE:
            return FileSave(doc);
        case cmd::ID_FILE_SAVE_AS:
            return FileSaveAs(doc);
        case cmd::ID_EXPORT_AS_SWF:
            return doc.ExportAsSwf();
        case cmd::ID_EXPORT_AS_SVG:
            return ExportSvgCommand(doc);
        default:
            return false;
    }
}

bool IsDocumentCommand(int commandId) {
    switch (commandId) {
        case cmd::ID_FILE_NEW:
        case cmd::ID_FILE_OPEN:
        case cmd::ID_FILE_SAVE:
        case cmd::ID_FILE_SAVE_AS:
        case cmd::ID_EXPORT_AS_SWF:
        case cmd::ID_EXPORT_AS_SVG:
        case cmd::ID_BACKGROUND_IMAGE:
            return true;
        default:
            return false;
    }
}

bool IsDocumentCommandEnabled(const CFunDoc& doc, int commandId) {
    if (!IsDocumentCommand(commandId)) return false;
    const CFunMovie* current = doc.GetCurrentMovie();
    const bool mainMovie =
        !doc.Frame().IsPlaying() && current && current == doc.GetMainMovie() && !doc.IsMovieFlagSet();
    // The background image waits for both of the window's busy states to end.
    if (commandId == cmd::ID_BACKGROUND_IMAGE) return mainMovie && !doc.Frame().IsBusy();
    return mainMovie;
}

}  // namespace glim::editor
