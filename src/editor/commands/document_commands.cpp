#include "editor/commands/document_commands.h"

#include "document/doc_commands.h"
#include "document/fun_doc.h"
#include "document/vector_import.h"

namespace glim::editor {

bool ExecuteDocumentCommand(CFunDoc& doc, int commandId) {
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

std::vector<int> DocumentCommandIds() {
    return {cmd::ID_FILE_NEW, cmd::ID_FILE_OPEN, cmd::ID_FILE_SAVE, cmd::ID_FILE_SAVE_AS, cmd::ID_EXPORT_AS_SWF};
}

}  // namespace glim::editor
