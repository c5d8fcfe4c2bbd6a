#pragma once
// The document's menu commands as plain functions: the Qt main window maps
// its actions to these ids and calls ExecuteDocumentCommand, and asks
// IsDocumentCommandEnabled for its menu states. File prompts and messages go
// through the host seam.

#include <string>

namespace glim {

class CFunDoc;

namespace cmd {
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_EXPORT_AS_SWF = 4000;           // "&File/Export Movie/As SWF (Flash Movie)..."
inline constexpr int ID_SWF_FILE_STATISTICS = 32977;    // "Movie/SWF File Statistics..."
inline constexpr int ID_EXPORT_SETTINGS = 33181;        // "File/Export Settings..."
inline constexpr int ID_BACKGROUND_IMAGE = 32896;       // "Movie/Background Image..."
} // namespace cmd

// The filters of the document's file prompts.
inline constexpr const char* kFunFilter = "Glimmerstride Files (*.fun)|*.fun||";
inline constexpr const char* kSwfFilter = "Flash Movie (*.swf)|*.swf||";

// Before the document is replaced: a modified document asks "Save changes to
// <name>?" (Yes saves, No goes on, Cancel stops). True when the caller may go on.
bool SaveModified(CFunDoc& doc);

// File/New, File/Open..., File/Save, File/Save As...: true when done.
bool FileNew(CFunDoc& doc);
bool FileOpen(CFunDoc& doc);
// Opens a named file (recent files, a file dropped on the window).
bool FileOpenPath(CFunDoc& doc, const std::string& path);
bool FileSave(CFunDoc& doc);
bool FileSaveAs(CFunDoc& doc);

// The first document of the run: the file named on the command line, or a
// new document when there is none or it cannot be opened; then the set-up.
bool StartFirstDocument(CFunDoc& doc, const std::string& commandLinePath);

// Runs a command of the table above; false when the id is not a document
// command (or the command did nothing). The Export Settings dialog itself is
// the window's: it uses ExportSettingsFromDocument and ApplyExportSettings.
bool ExecuteDocumentCommand(CFunDoc& doc, int commandId);
// Menu state of a document command: enabled while no preview plays, the
// current movie is the main movie and not a button's movie.
bool IsDocumentCommandEnabled(const CFunDoc& doc, int commandId);

} // namespace glim
