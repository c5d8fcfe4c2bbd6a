#pragma once
// The windows that lead to the movie's web page code: "Display Web Page Code" (the wizard's page,
// fragment or complete page, with a one-shot "create movie"), "Copy and Paste to Existing Web
// Page" (always the fragment), "Add to Existing Web Page" (which way to add) and "Pass Parameters
// to SWF". What they decide lives here; the Qt windows show it.

#include <functional>
#include <optional>
#include <string>

#include "editor/table/command_ids.h"

namespace glim {
class CFunDoc;
}

namespace glim::editor {

inline constexpr const char* kNotSwfFile = "Not a swf file.";
inline constexpr const char* kClipboardCopied = "HTML code copied to Windows clipboard successfully.";
inline constexpr const char* kClipboardUnavailable = "Clipboard is not available.";
inline constexpr const char* kParametersStartWithQuestion = "List of parameters must start with a ?.";
inline constexpr const char* kWebCodeHelpTopic = "Context Help\\addcodetopage.htm";
inline constexpr const char* kAddToPageHelpTopic = "Context Help\\addwebpa.htm";
inline constexpr int kWebCodeMaxLength = 5000;
inline constexpr const char* kWebCodeTooLong = "Please enter no more than 5000 characters.";
// The refresh after typing a subdirectory waits this long after the last keystroke.
inline constexpr int kSubdirectoryRefreshMs = 1000;

class WebCodeModel {
public:
    // `wizardPage`: the wizard's page (code form, create movie); else the copy-and-paste window.
    // Starts from the document's SWF subfolder.
    WebCodeModel(CFunDoc& doc, bool wizardPage);

    // The chosen SWF file: refused (kNotSwfFile shown, the path emptied, the code kept) unless it
    // ends in ".swf" in any letter case. The page's first choice picks the fragment.
    bool ChooseSwf(const std::string& path);
    // 0: the object/embed tags alone, 1: a complete page (the page only).
    void SetCodeForm(int form);
    // Movie and page in one folder: the subdirectory is emptied here and in the document.
    void ChooseSameDirectory();
    // The movie in a subdirectory: the field opens; the code follows what is typed.
    void ChooseSubdirectory();
    // What the field holds now; the window calls Refresh a second after the last keystroke.
    void TypeSubdirectory(const std::string& text) { m_strTyped = text; }
    // The refresh after typing: the subdirectory goes to the document and the code is rebuilt.
    // False (nothing changed) when the code does not fit (WebCodeFits).
    bool RefreshAfterTyping(const std::string& codeShown);
    // "Create Flash movie": takes the code box's text first (nothing is exported when it does not
    // fit, WebCodeFits), exports through `exportMovie` (the exported path, nothing on Cancel or
    // failure), then shows the fragment for it. The box is a one-shot command.
    bool CreateMovie(const std::string& codeShown, const std::function<std::optional<std::string>()>& exportMovie);
    // Copies the code (as the user may have edited it) to the clipboard; nothing for an empty one.
    // The success message is shown only when the clipboard holds the code afterwards, else
    // kClipboardUnavailable.
    void CopyToClipboard(const std::string& codeShown);

    const std::string& SwfPath() const { return m_strSwfPath; }
    const std::string& Code() const { return m_strCode; }
    int CodeForm() const { return m_nCodeForm; }
    bool InSubdirectory() const { return m_bSubdirectory; }
    const std::string& Subdirectory() const { return m_strSubdirectory; }
    bool IsWizardPage() const { return m_bWizardPage; }

private:
    void Rebuild();

    CFunDoc& m_Doc;
    bool m_bWizardPage;
    int m_nCodeForm = -1;
    bool m_bSubdirectory = false;
    std::string m_strSubdirectory;
    std::string m_strTyped;
    std::string m_strSwfPath;
    std::string m_strCode;
};

// Taking the code box's text before the window acts on it (the refresh after typing, "Create
// Flash movie", the wizard page's Next): false, with kWebCodeTooLong shown, when it is longer
// than the box takes.
bool WebCodeFits(const std::string& codeShown);

// "Pass Parameters to SWF": an empty string or one starting with "?" is taken; any other shows
// kParametersStartWithQuestion and the dialog stays open.
bool AcceptSwfParameters(const std::string& parameters);

}  // namespace glim::editor
