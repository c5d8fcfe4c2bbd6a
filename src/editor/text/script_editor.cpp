/*
 * Serves the script editor's buttons and its script files: tells which buttons are enabled, saves
 * the text to a chosen file and reads a script to append. The two prompting functions ask the host
 * for a path, leave the file work to WriteScriptFile and ReadAppendedScript, and show the error
 * text these hand back.
 */
#include "editor/text/script_editor.h"

#include <cstdio>

#include "base/files/folders.h"
#include "base/host/host.h"
#include "editor/text/edit_view.h"
#include "formats/fun/doc_io.h"

namespace glim::editor {

bool ScriptEditorButtonEnabled(int button, CCrystalEditView& editor) {
    namespace cmd = script_editor_cmd;
    switch (button) {
        case cmd::kCut:
            return editor.CanCutNow();
        case cmd::kCopy:
            return editor.Selection().HasSelection();
        case cmd::kPaste:
            return editor.CanPasteNow();
        case cmd::kUndo:
            return editor.CanUndoNow();
        case cmd::kRedo:
            return editor.CanRedoNow();
        case cmd::kAgain:
            return editor.Search().HaveLastFind();
        // Buttons without a condition of their own stay enabled.
        default:
            return true;
    }
}

bool WriteScriptFile(const std::string& path, std::string_view text, std::string& error) {
    std::string bytes(text);
    bytes += "\r\n";
    std::error_code ec;
    if (platform::ReplaceFileAtomically(path, bytes, ec)) return true;
    error = CouldNotCreateMessage(path, ec);
    return false;
}

// Brings the line ends to CR LF whether the file has LF or CR LF, and turns a tab into three
// spaces whatever its column. An empty file gives an empty script; nullopt means it could not be
// read.
std::optional<std::string> ReadAppendedScript(const std::string& path, std::string& error) {
    std::string bytes;
    std::error_code ec;
    if (!platform::ReadWholeFile(path, bytes, ec)) {
        error = std::string(kCouldNotOpenScriptFile) + " " + path;
        return std::nullopt;
    }
    std::string script;
    size_t at = 0;
    while (at < bytes.size()) {
        size_t end = bytes.find('\n', at);
        if (end == std::string::npos) end = bytes.size();
        std::string line;
        for (size_t i = at; i < end; ++i) {
            if (bytes[i] == '\r') continue;
            if (bytes[i] == '\t')
                line += "   ";
            else
                line += bytes[i];
        }
        // The separator goes before a line, not after it, so the final line end is dropped:
        // "a\r\nb\r\n" comes back as "a\r\nb".
        if (!script.empty()) script += "\r\n";
        script += line;
        at = end + 1;
    }
    return script;
}

bool SaveScriptToFile(std::string_view text) {
    platform::FilePrompt prompt;
    prompt.filter = kScriptFileFilter;
    prompt.defaultExt = "as";
    const std::optional<std::string> path = platform::GetHost().PromptSaveFile(prompt);
    // Cancelling also gives false, but without a message.
    if (!path) return false;
    std::string error;
    if (WriteScriptFile(*path, text, error)) return true;
    platform::GetHost().Error(error);
    return false;
}

std::optional<std::string> PromptAppendedScript() {
    platform::FilePrompt prompt;
    prompt.filter = kScriptFileFilter;
    const std::optional<std::string> path = platform::GetHost().PromptOpenFile(prompt);
    if (!path) return std::nullopt;
    std::string error;
    std::optional<std::string> script = ReadAppendedScript(*path, error);
    if (!script) platform::GetHost().Warning(error);
    return script;
}

}  // namespace glim::editor
