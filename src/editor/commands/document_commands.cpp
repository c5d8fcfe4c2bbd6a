/*
 * Finds the function for a document command id in one constant table and runs it on the document.
 * The list of ids is built from that same table, so an added entry can be both registered and run.
 */
#include "editor/commands/document_commands.h"

#include "document/doc_commands.h"
#include "document/fun_doc.h"

namespace glim::editor {

namespace {

// The four recent-file entries share this function, which tells them apart by the id passed on.
bool OpenRecent(CFunDoc& doc, int commandId) { return FileOpenRecent(doc, RecentFileIndex(commandId)); }

// The document's commands and what runs each: both the ids registered and the run come from it.
struct DocumentCommand {
    int id;
    bool (*run)(CFunDoc& doc, int commandId);
};
constexpr DocumentCommand kDocumentCommands[] = {
    {cmd::ID_FILE_NEW, [](CFunDoc& doc, int) { return FileNew(doc); }},
    {cmd::ID_FILE_OPEN, [](CFunDoc& doc, int) { return FileOpen(doc); }},
    {cmd::ID_FILE_SAVE, [](CFunDoc& doc, int) { return FileSave(doc); }},
    {cmd::ID_FILE_SAVE_AS, [](CFunDoc& doc, int) { return FileSaveAs(doc); }},
    {cmd::ID_FILE_MRU_FILE1, &OpenRecent},
    {cmd::ID_FILE_MRU_FILE2, &OpenRecent},
    {cmd::ID_FILE_MRU_FILE3, &OpenRecent},
    {cmd::ID_FILE_MRU_FILE4, &OpenRecent},
    {cmd::ID_EXPORT_AS_SWF, [](CFunDoc& doc, int) { return doc.ExportAsSwf(); }},
};

}  // namespace

bool ExecuteDocumentCommand(CFunDoc& doc, int commandId) {
    for (const DocumentCommand& command : kDocumentCommands)
        if (command.id == commandId) return command.run(doc, commandId);
    return false;
}

std::vector<int> DocumentCommandIds() {
    std::vector<int> ids;
    for (const DocumentCommand& command : kDocumentCommands) ids.push_back(command.id);
    return ids;
}

// Needs the recent-file ids to be consecutive: ID_FILE_MRU_FILE1 gives 0 and the next id 1. An id
// below the first wraps to a huge value, so test with IsRecentFileCommand first.
std::size_t RecentFileIndex(int commandId) { return static_cast<std::size_t>(commandId - cmd::ID_FILE_MRU_FILE1); }

bool IsRecentFileCommand(int commandId) {
    return commandId >= cmd::ID_FILE_MRU_FILE1 && commandId <= cmd::ID_FILE_MRU_FILE4;
}

}  // namespace glim::editor
