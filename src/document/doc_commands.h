#pragma once
// The document's file drivers (New, Open, Save, Save As, the first document of
// the run) as plain functions. File prompts and messages go through the host
// seam; the editor's command routing calls them by command id.

#include <cstddef>
#include <string>

namespace glim {

class CFunDoc;

// The filters of the document's file prompts.
inline constexpr const char* kFunFilter = "Glimmerstride Files (*.fun)|*.fun||";
inline constexpr const char* kSwfFilter = "Flash Movie (*.swf)|*.swf||";

// Before the document is replaced: a modified document asks "Save changes to
// <name>?" (Yes saves, No goes on, Cancel stops). True when the caller may go on.
bool SaveModified(CFunDoc& doc);

// File/New, File/Open..., File/Save, File/Save As...: true when done.
bool FileNew(CFunDoc& doc);
bool FileOpen(CFunDoc& doc);
// The File menu's recent file at index (0 the newest): a file that does not open leaves the list.
// Every open and save of these drivers puts its file at the top of the list.
bool FileOpenRecent(CFunDoc& doc, std::size_t index);
bool FileSave(CFunDoc& doc);
bool FileSaveAs(CFunDoc& doc);

// The first document of the run: the file named on the command line, or a
// new document when there is none or it cannot be opened; then the set-up.
bool StartFirstDocument(CFunDoc& doc, const std::string& commandLinePath);

}  // namespace glim
