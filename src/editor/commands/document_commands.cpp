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
        case cmd::ID_FILE_MRU_FILE1:
        case cmd::ID_FILE_MRU_FILE2:
        case cmd::ID_FILE_MRU_FILE3:
        case cmd::ID_FILE_MRU_FILE4:
            return FileOpenRecent(doc, RecentFileIndex(commandId));
        case cmd::ID_EXPORT_AS_SWF:
            return doc.ExportAsSwf();
        case cmd::ID_EXPORT_AS_SVG:
            return ExportSvgCommand(doc);
        default:
            return false;
    }
}

std::vector<int> DocumentCommandIds() {
    return {cmd::ID_FILE_NEW,       cmd::ID_FILE_OPEN,      cmd::ID_FILE_SAVE,
            cmd::ID_FILE_SAVE_AS,   cmd::ID_FILE_MRU_FILE1, cmd::ID_FILE_MRU_FILE2,
            cmd::ID_FILE_MRU_FILE3, cmd::ID_FILE_MRU_FILE4, cmd::ID_EXPORT_AS_SWF};
}

std::size_t RecentFileIndex(int commandId) { return static_cast<std::size_t>(commandId - cmd::ID_FILE_MRU_FILE1); }

bool IsRecentFileCommand(int commandId) {
    return commandId >= cmd::ID_FILE_MRU_FILE1 && commandId <= cmd::ID_FILE_MRU_FILE4;
}

}  // namespace glim::editor
