#pragma once
// File/Export Movie/"Add Flash Movie to Web Page (Wizard)..." without its window: the seven pages
// in their order, the first page's three answers (kept by the application for the rest of the run
// and offered again), the tutorial each HTML editor links to, the buttons each page offers and
// where Back and Next lead. The last page's page rewriter belongs to the wizard, so that its test
// page goes when the page is left.

#include <string>

#include "editor/commands/web_page_commands.h"
#include "editor/dialogs/configure_wizards.h"

namespace glim::editor {

// The pages, in the order the wizard holds them.
inline constexpr int kWebWizardPages[] = {kAssessWebSkillsPage, kWebTutorialPage,   kWebCodePage,   kFtpBasicsPage,
                                          kFtpProgramsPage,     kFtpProceduresPage, kGenericWebPage};

// ---- "Assess Web Skills and Tools"
inline constexpr const char* kAssessWebSkillsCaption = "Assess Web Skills and Tools";
inline constexpr const char* kAssessWebSkillsIntro =
    "This wizard contains internet links to tutorials and useful software so creating an internet connect at this "
    "time is advisable.";
inline constexpr const char* kHtmlSkillGroup = "Rate your HTML programming skills";
inline constexpr const char* kHtmlSkills[] = {"Poor to mediocre", "Good to excellent"};
inline constexpr const char* kHtmlEditorGroup = "Select your HTML editor";
inline constexpr const char* kHtmlEditors[] = {"CoolPage",          "Dreamweaver",        "FrontPage", "Homestead",
                                               "NetObjects Fusion", "Yahoo Site Builder", "None/Other"};
inline constexpr const char* kFtpSkillGroup = "Rate your skills in transferring files to your server";
inline constexpr const char* kFtpSkills[] = {"I don't know what ftp means", "I don't own a ftp program",
                                             "I own a ftp program and know how to use it"};

// ---- "Add to Web Page Tutorial": the link text is kEditorTutorials' entry, the address a page of
// the program's help in the same order.
inline constexpr const char* kWebTutorialCaption = "Add to Web Page Tutorial";
inline constexpr const char* kWebTutorialIntro =
    "Click on the following tutorial for guidance in adding your animation to your web page:";
inline constexpr const char* kWebTutorialTopics[] = {
    "Context Help\\webtutorial_coolpage.htm",   "Context Help\\webtutorial_dreamweaver.htm",
    "Context Help\\webtutorial_frontpage.htm",  "Context Help\\webtutorial_homestead.htm",
    "Context Help\\webtutorial_netobjects.htm", "Context Help\\webtutorial_yahoo.htm"};

// ---- the FTP pages (the check-list is kFtpCheckListCaption and kFtpCheckListRules)
inline constexpr const char* kFtpBasicsCaption = "FTP Basics";
inline constexpr const char* kFtpBasicsText =
    "Ftp is shorthand for \"file transfer protocol\" which is the method used to transfer files from your computer "
    "to internet file servers. There are many easy to use programs which provide this capability.";
inline constexpr const char* kFtpProgramsCaption = "FTP Programs";
inline constexpr const char* kFtpProgramsIntro = "These are links to popular and in many cases free ftp programs:";
struct FtpProgramLink {
    const char* name;
    const char* address;
};
// Each program's download page.
inline constexpr FtpProgramLink kFtpPrograms[] = {
    {"FileZilla", "https://filezilla-project.org/download.php?type=client"},
    {"WS_FTP", "https://www.progress.com/ws_ftp"},
    {"SnapFiles", "https://www.snapfiles.com/"},
};

inline constexpr const char* kGenericWebCaption = "Add Flash Movie to Web Page - Generic Approach";

// What a page offers under it; Finish takes Next's place.
struct WebWizardButtons {
    bool back = false;
    bool next = false;
    bool finish = false;
};
WebWizardButtons ButtonsOfWebPage(int page);
// The caption of a page ("" for one the wizard does not hold).
const char* CaptionOfWebPage(int page);
// The position of a page in kWebWizardPages, -1 for none.
int IndexOfWebPage(int page);

class AddToWebPageWizard {
public:
    // The first page shows the answers the application kept from an earlier run of the wizard.
    AddToWebPageWizard(app::CFunApp& app, CFunDoc& doc);
    ~AddToWebPageWizard();
    AddToWebPageWizard(const AddToWebPageWizard&) = delete;
    AddToWebPageWizard& operator=(const AddToWebPageWizard&) = delete;

    // The first page's radio groups as chosen now.
    WebSkills choice;

    int Page() const { return m_nPage; }
    WebWizardButtons Buttons() const { return ButtonsOfWebPage(m_nPage); }
    // The answers the later pages go by: the first page's, as its Next gave them.
    const WebSkills& Answers() const { return m_Answers; }
    // The tutorial page's link: an index into kEditorTutorials and kWebTutorialTopics, -1 for none.
    int Tutorial() const { return m_nTutorial; }

    // Next and Back of the page shown; false where the page offers none (nothing changes).
    bool Next();
    bool Back();
    // Finish and Cancel end the wizard; the last page's outstanding test page goes.
    void End();

    // The last page, "Generic Approach".
    AddMovieToPage& Generic() { return m_Generic; }

private:
    void Leave();

    app::CFunApp& m_App;
    AddMovieToPage m_Generic;
    WebSkills m_Answers;
    int m_nPage = kAssessWebSkillsPage;
    int m_nTutorial = -1;
};

}  // namespace glim::editor
