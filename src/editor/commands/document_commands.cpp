#include "editor/commands/document_commands.h"

#include "document/doc_commands.h"
#include "document/fun_doc.h"

namespace glim::editor {

namespace {

bool ExportAsSwf(CFunDoc& doc) { return doc.ExportAsSwf(); }

// The document's commands and what runs each: both the ids registered and the run come from it.
struct DocumentCommand {
    int id;
    bool (*run)(CFunDoc& doc);
};
constexpr DocumentCommand kDocumentCommands[] = {
    {cmd::ID_FILE_NEW, &FileNew},        {cmd::ID_FILE_OPEN, &FileOpen},        {cmd::ID_FILE_SAVE, &FileSave},
    {cmd::ID_FILE_SAVE_AS, &FileSaveAs}, {cmd::ID_EXPORT_AS_SWF, &ExportAsSwf},
};

}  // namespace

bool ExecuteDocumentCommand(CFunDoc& doc, int commandId) {
    for (const DocumentCommand& command : kDocumentCommands)
        if (command.id == commandId) return command.run(doc);
    return false;
}

std::vector<int> DocumentCommandIds() {
    std::vector<int> ids;
    for (const DocumentCommand& command : kDocumentCommands) ids.push_back(command.id);
    return ids;
}

}  // namespace glim::editor
