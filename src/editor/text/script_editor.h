#pragma once
// The "Action Script Editor" without a window: what its buttons do with the
// script's text (save to a file, append a file, check the syntax, OK), the
// status text and the printed pages. The dialog (ui/script) shows the text in
// the editor control and calls these.

#include <optional>
#include <string>
#include <string_view>

namespace glim {
class Action;
}
namespace glim::editor {
class CCrystalEditView;
}

namespace glim::editor {

inline constexpr const char* kScriptEditorCaption = "Action Script Editor";
inline constexpr const char* kScriptFileFilter = "*.as|*.as|*.txt|*.txt|All Files (*.*)|*.*||";
inline constexpr const char* kScriptEditorHelpTopic = "Context Help\\scripteditor.htm";
inline constexpr const char* kCouldNotOpenScriptFile = "Could not open the file";

// The dialog's controls.
namespace script_editor_cmd {
inline constexpr int kTest = 1353;
inline constexpr int kHelp = 1364;
inline constexpr int kContextHelp = 1674;
inline constexpr int kSyntaxAssistance = 33197;
inline constexpr int kPrint = 1380;
inline constexpr int kSave = 1623;
inline constexpr int kOpen = 1624;
inline constexpr int kDict = 1782;
inline constexpr int kLinks = 1827;
inline constexpr int kCut = 1786;
inline constexpr int kCopy = 1787;
inline constexpr int kPaste = 1788;
inline constexpr int kUndo = 1789;
inline constexpr int kRedo = 1790;
inline constexpr int kFind = 1791;
inline constexpr int kAgain = 1792;
inline constexpr int kReplace = 1793;
inline constexpr int kStatus = 1784;
inline constexpr int kTree = 1361;
inline constexpr int kEditor = 9000;
}  // namespace script_editor_cmd

// A tool button: its control id, its name, its tool tip and the frame of the
// shared button picture strip it shows.
struct ScriptEditorButton {
    int id;
    const char* name;
    const char* tip;
    int frame;
};
// In the order the dialog lays them out.
inline constexpr ScriptEditorButton kScriptEditorButtons[] = {
    {script_editor_cmd::kTest, "test", "Check Syntax", 29},
    {script_editor_cmd::kDict, "dict", "Add Syntax", 31},
    {script_editor_cmd::kLinks, "links", "Link Names for attachMovie and attachSound", 48},
    {script_editor_cmd::kCut, "Cut", "Cut", 6},
    {script_editor_cmd::kCopy, "Copy", "Copy", 7},
    {script_editor_cmd::kPaste, "Paste", "Paste", 8},
    {script_editor_cmd::kUndo, "undo", "Undo", 43},
    {script_editor_cmd::kRedo, "redo", "Redo", 44},
    {script_editor_cmd::kFind, "find", "Find", 45},
    {script_editor_cmd::kAgain, "again", "Find Again", 46},
    {script_editor_cmd::kReplace, "replace", "Replace", 47},
    {script_editor_cmd::kSave, "save", "Save to File", 24},
    {script_editor_cmd::kOpen, "open", "Append File Contents", 23},
    {script_editor_cmd::kPrint, "print", "Print", 19},
    {script_editor_cmd::kHelp, "help", "Help", 28},
};

// Whether a tool button is enabled while the dialog is idle: Cut, Paste, undo and redo as the
// editor can do them now (undo only while the newest change still lies inside the text), Copy
// while the editor has a selection, Find Again once it has searched; every other button always.
bool ScriptEditorButtonEnabled(int button, CCrystalEditView& editor);

// Writes the script to `path` with one CR LF after its last line, so that every
// line ends with CR LF. The file is written beside the target and renamed over
// it, so a failed save keeps the previous file; false with the message to show
// in `error`.
bool WriteScriptFile(const std::string& path, std::string_view text, std::string& error);

// A text file as the script editor appends it: lines of any length (up to each
// line feed) with their CRs removed and every tab turned into three spaces,
// joined by CR LF; empty lines before the first non-empty one are dropped.
// Nothing (and the message in `error`) when it cannot be read.
std::optional<std::string> ReadAppendedScript(const std::string& path, std::string& error);

// The buttons' file prompts, through the host: "save" asks for a file (".as"
// by default) and writes the script there, telling a failure; "open" asks for
// an existing file and gives its text to insert at the caret, telling a file
// that cannot be read. Nothing when the prompt is cancelled.
bool SaveScriptToFile(std::string_view text);
std::optional<std::string> PromptAppendedScript();

}  // namespace glim::editor
