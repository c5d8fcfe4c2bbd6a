/*
 * Builds the web page code for a chosen SWF file and keeps the document's subfolder in step with
 * the subdirectory choice. Accepted files, code forms and folder changes reach the code through
 * Rebuild, which does nothing until there is a path. Typed text waits in m_strTyped until
 * RefreshAfterTyping commits it to both model and document.
 */
#include "editor/dialogs/web_code_model.h"

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/web_publish.h"
#include "export/web/web_page.h"

namespace glim::editor {

// The model keeps a reference, so the document must outlive it. m_strTyped copies
// m_strSubdirectory and therefore has to stay declared after it.
WebCodeModel::WebCodeModel(CFunDoc& doc, bool wizardPage)
    : m_Doc(doc),
      m_bWizardPage(wizardPage),
      m_bSubdirectory(!doc.m_Settings.m_strSwfSubfolder.empty()),
      m_strSubdirectory(doc.m_Settings.m_strSwfSubfolder),
      m_strTyped(m_strSubdirectory) {}

bool WebCodeModel::ChooseSwf(const std::string& path) {
    if (!HasFileExtension(path, "swf")) {
        m_strSwfPath.clear();
        platform::GetHost().Message(kNotSwfFile);
        return false;
    }
    m_strSwfPath = path;
    // -1 means no form has been chosen yet; a later file keeps the form already picked.
    if (m_bWizardPage && m_nCodeForm == -1) m_nCodeForm = 0;
    Rebuild();
    return true;
}

void WebCodeModel::SetCodeForm(int form) {
    if (!m_bWizardPage) return;
    m_nCodeForm = form == 1 ? 1 : 0;
    Rebuild();
}

void WebCodeModel::ChooseSameDirectory() {
    m_bSubdirectory = false;
    m_strSubdirectory.clear();
    m_strTyped.clear();
    m_Doc.m_Settings.m_strSwfSubfolder.clear();
    Rebuild();
}

// The code is not rebuilt here, since the subdirectory itself has not changed yet.
void WebCodeModel::ChooseSubdirectory() { m_bSubdirectory = true; }

bool WebCodeFits(const std::string& codeShown) {
    // The size counts bytes: 5000 still fit, 5001 do not.
    if (static_cast<int>(codeShown.size()) <= kWebCodeMaxLength) return true;
    platform::GetHost().Message(kWebCodeTooLong);
    return false;
}

bool WebCodeModel::RefreshAfterTyping(const std::string& codeShown) {
    if (!WebCodeFits(codeShown)) return false;
    m_strSubdirectory = m_strTyped;
    m_Doc.m_Settings.m_strSwfSubfolder = m_strSubdirectory;
    Rebuild();
    return true;
}

bool WebCodeModel::CreateMovie(const std::string& codeShown,
                               const std::function<std::optional<std::string>()>& exportMovie) {
    if (!m_bWizardPage || !exportMovie || !WebCodeFits(codeShown)) return false;
    const std::optional<std::string> exported = exportMovie();
    if (!exported) return false;
    // The form and path change only after a successful export, so Cancel leaves the shown code and
    // its settings alone.
    m_nCodeForm = 0;
    m_strSwfPath = *exported;
    Rebuild();
    return true;
}

void WebCodeModel::CopyToClipboard(const std::string& codeShown) {
    if (codeShown.empty()) return;
    platform::Host& host = platform::GetHost();
    host.SetClipboardText(codeShown);
    // The clipboard can refuse the text (no clipboard, another program holding it): read back.
    host.Message(host.GetClipboardText() == codeShown ? kClipboardCopied : kClipboardUnavailable);
}

void WebCodeModel::Rebuild() {
    // A refused file empties the path, and this return is what then keeps the previous code.
    if (m_strSwfPath.empty()) return;
    web::WebPageOptions options = DocumentPageOptions(m_Doc);
    // The flag decides, whatever text the subdirectory still holds.
    options.subdirectory = m_bSubdirectory ? m_strSubdirectory : std::string();
    const web::SwfFacts facts = GetSwfInfo(m_strSwfPath);
    m_strCode = web::BuildWebPageCode(m_strSwfPath, facts, options, m_bWizardPage && m_nCodeForm == 1);
}

bool AcceptSwfParameters(const std::string& parameters) {
    if (parameters.empty() || parameters.front() == '?') return true;
    platform::GetHost().Message(kParametersStartWithQuestion);
    return false;
}

}  // namespace glim::editor
