/*
 * Walks a fixed set of wizard pages, deciding for the page shown which buttons work and where Back
 * and Next lead. The first page's choices are edited in `choice`; its Next copies them both to
 * `m_Answers`, which steers the later pages, and to the application, which offers them to the next
 * wizard. Each move calls `Leave()` before the page number changes, so that the last page's test
 * page is closed on the way out.
 */
#include "editor/commands/add_to_web_page_wizard.h"

#include <iterator>

#include "base/app/fun_app.h"

namespace glim::editor {

WebWizardButtons ButtonsOfWebPage(int page) {
    switch (page) {
        case kAssessWebSkillsPage:
            return {false, true, false};
        case kFtpProceduresPage:
            return {true, false, true};
        default:
            return {true, true, false};
    }
}

const char* CaptionOfWebPage(int page) {
    switch (page) {
        case kAssessWebSkillsPage:
            return kAssessWebSkillsCaption;
        case kWebTutorialPage:
            return kWebTutorialCaption;
        case kWebCodePage:
            return "Display Web Page Code";
        case kFtpBasicsPage:
            return kFtpBasicsCaption;
        case kFtpProgramsPage:
            return kFtpProgramsCaption;
        case kFtpProceduresPage:
            return kFtpCheckListCaption;
        case kGenericWebPage:
            return kGenericWebCaption;
        default:
            return "";
    }
}

// Returns a position, not a page number, so -1 is the only result that means the page is not held.
int IndexOfWebPage(int page) {
    for (int i = 0; i < static_cast<int>(std::size(kWebWizardPages)); ++i)
        if (kWebWizardPages[i] == page) return i;
    return -1;
}

AddToWebPageWizard::AddToWebPageWizard(app::CFunApp& app, CFunDoc& doc) : m_App(app), m_Generic(doc) {
    choice = {app.m_nWebHtmlSkill, app.m_nWebEditor, app.m_nWebFtpSkill};
    m_Answers = choice;
}

AddToWebPageWizard::~AddToWebPageWizard() = default;

void AddToWebPageWizard::Leave() {
    // The last page's test page lives only while the page is shown.
    if (m_nPage == kGenericWebPage) m_Generic.Close();
}

// `Leave()` tests `m_nPage`, so it has to run before the new page is stored.
bool AddToWebPageWizard::Next() {
    if (!Buttons().next) return false;
    if (m_nPage == kAssessWebSkillsPage) {
        m_Answers = choice;
        m_App.m_nWebHtmlSkill = choice.html;
        m_App.m_nWebEditor = choice.editor;
        m_App.m_nWebFtpSkill = choice.ftp;
    }
    const int next = NextWebPage(m_nPage, m_Answers);
    // The link is worked out on entering the tutorial page, from the answers as stored, not from
    // later edits to `choice`.
    if (next == kWebTutorialPage) m_nTutorial = TutorialOfEditor(m_Answers.editor);
    Leave();
    m_nPage = next;
    return true;
}

bool AddToWebPageWizard::Back() {
    if (!Buttons().back) return false;
    // The tutorial page shows the first page the answers the application kept.
    if (m_nPage == kWebTutorialPage) choice = {m_App.m_nWebHtmlSkill, m_App.m_nWebEditor, m_App.m_nWebFtpSkill};
    Leave();
    m_nPage = BackWebPage(m_nPage, m_Answers);
    return true;
}

void AddToWebPageWizard::End() { m_Generic.Close(); }

}  // namespace glim::editor
