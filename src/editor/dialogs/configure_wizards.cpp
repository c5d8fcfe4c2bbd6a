/*
 * Makes the decisions of the configuration and web publishing wizards without any window. One part
 * checks a typed tween count, turns a task and skill into a set of recommendations and applies
 * that set to the application and document, reaching the window only through optional callbacks.
 * The other part chooses wizard pages purely from the page number and the answers. No visited
 * pages are remembered, so Back is worked out afresh from the current answers, and a change to the
 * Next rules has to be weighed against the Back rules.
 */
#include "editor/dialogs/configure_wizards.h"

#include <algorithm>
#include <charconv>

#include "base/app/fun_app.h"
#include "editor/dialogs/movie_defaults.h"
#include "editor/dialogs/preferences_model.h"
#include "editor/table/command_ids.h"

namespace glim::editor {

std::optional<int> ReadRecommendedTweens(const std::string& typed, std::string& refusal) {
    const std::size_t first = typed.find_first_not_of(' ');
    const std::size_t last = typed.find_last_not_of(' ');
    int value = 0;
    // Text that is empty or all spaces becomes an empty range, which is refused below.
    const char* begin = first == std::string::npos ? typed.data() : typed.data() + first;
    const char* end = first == std::string::npos ? begin : typed.data() + last + 1;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole trimmed text must be a number: " 12 " gives 12, while "12a" and "+5" are refused
    // here. A number too big for int passes on to the range message, since it is an integer all
    // the same.
    if (begin == end || (ec != std::errc() && ec != std::errc::result_out_of_range) || ptr != end) {
        refusal = "Please enter an integer.";
        return std::nullopt;
    }
    if (ec == std::errc::result_out_of_range || !DefaultTweensAcceptable(value)) {
        refusal = "Please enter an integer between 0 and " + std::to_string(kMaxDefaultTweenCount) + ".";
        return std::nullopt;
    }
    return value;
}

Recommendations RecommendFor(int task, int skill) {
    Recommendations r;
    const bool advanced = skill == 2;
    switch (task) {
        case kTaskBanner:
            // The values fill the struct by position, so they must follow its field order. Skill 0
            // gives {1, 0, 0, 1, 0, 0, 0, 6} here and skill 2 gives {0, 1, 1, 1, 0, 0, 0, 6}.
            r = {advanced ? 0 : 1, advanced ? 1 : 0, skill >= 1 ? 1 : 0, 1, 0, 0, 0, 6};
            break;
        case kTaskSlideShow:
            r = {1, 0, 1, 1, 0, 0, 0, 6};
            break;
        case kTaskEffects:
            r = {advanced ? 0 : 1, advanced ? 1 : 0, skill >= 1 ? 1 : 0, 1, advanced ? 1 : 0, advanced ? 1 : 0, 0, 6};
            break;
        case kTaskUnknown:
            // Here the first two values are not opposites: skill 1 sets both.
            r = {advanced ? 0 : 1, skill == 0 ? 0 : 1, 1, 1, 1, 1, 0, 6};
            break;
        default:
            r = {0, 1, 1, 0, 1, 1, 1, 6};
            break;
    }
    r.interfaceLevel = std::min(r.interfaceLevel, 1);
    return r;
}

void ApplyRecommendations(const Recommendations& r, app::CFunApp& app, CFunDoc& doc,
                          const RecommendationEffects& effects) {
    // Kept before the preference is overwritten, to tell below whether the scene controls need
    // showing anew.
    const int oldScenesIcon = app.m_bScenesIconPref;
    app.m_bDrawModeAfter = r.drawModeAfter;
    app.m_bRetainSelection = r.retainSelections;
    app.m_bDrawSymbolsPref = r.drawSymbols;
    app.m_bScenesIconPref = r.scenesIcon;
    app.m_nTweenUnit = r.durationUnit;
    // The posted level command makes the level the application's when it runs.
    const int level = SkillLevelOfChoice(r.interfaceLevel);
    if (level != app.m_nSkillLevel && effects.post) effects.post(level);
    // The timeline commands are posted only when the present state differs from the recommended
    // one.
    if (effects.timelineOpen && !r.displayTimeline && effects.post) effects.post(cmd::ID_CLOSE_SCORE);
    if (!effects.timelineOpen && r.displayTimeline && effects.post) effects.post(cmd::ID_VIEW_SCORE);
    // The preferences take effect at these two levels only; at others they are just stored. The
    // level tested is the application's current one, not `level`.
    if (app.m_nSkillLevel == app::kSkillAdvanced || app.m_nSkillLevel == app::kSkillOther) {
        app.m_bDrawSymbols = app.m_bDrawSymbolsPref;
        app.m_bScenesIcon = app.m_bScenesIconPref;
    }
    if (app.m_bScenesIconPref != oldScenesIcon && effects.showSceneControls) effects.showSceneControls();
    ApplyDefaultTweens(doc, app, r.defaultTweens);
    if (effects.refreshNavBar) effects.refreshNavBar();
    if (effects.redrawView) effects.redrawView();
}

int ServerAdvicePage(int symptom) { return symptom == 1 ? kDownloadSlowPage : kServerFtpCheckListPage; }

int TutorialOfEditor(int editor) { return editor >= 0 && editor <= 5 ? editor : -1; }

int PageAfterWebSkills(const WebSkills& a) {
    if (a.html == 1) {
        // A skilled user gets a tutorial only for the editors that hide the page's code.
        const bool tutorial = a.editor == 2 || a.editor == 3 || a.editor == 5;
        return tutorial ? kWebTutorialPage : kWebCodePage;
    }
    // Editors 0 to 5 have a tutorial; any other answer, such as 6, leads to the generic page.
    return TutorialOfEditor(a.editor) >= 0 ? kWebTutorialPage : kGenericWebPage;
}

int WebCodeOrGenericPage(const WebSkills& a) { return a.html == 1 || a.editor != 6 ? kWebCodePage : kGenericWebPage; }

int FtpPageOfSkill(int ftp) {
    if (ftp == 0) return kFtpBasicsPage;
    return ftp == 1 ? kFtpProgramsPage : kFtpProceduresPage;
}

int NextWebPage(int page, const WebSkills& a) {
    switch (page) {
        case kAssessWebSkillsPage:
            return PageAfterWebSkills(a);
        case kWebTutorialPage:
            // FrontPage's tutorial covers the code; its users go on to the transfer.
            return a.editor == 2 ? FtpPageOfSkill(a.ftp) : kWebCodePage;
        case kWebCodePage:
        case kGenericWebPage:
            return FtpPageOfSkill(a.ftp);
        case kFtpBasicsPage:
            return a.ftp == 2 ? kFtpProceduresPage : kFtpProgramsPage;
        case kFtpProgramsPage:
            return kFtpProceduresPage;
        default:
            // 0 means that no page follows.
            return 0;
    }
}

// With html 1, editor 0 and ftp 1, Next runs from the questions to the code, programs and
// procedures pages, and Back returns through the same pages.
int BackWebPage(int page, const WebSkills& a) {
    switch (page) {
        case kFtpBasicsPage:
            return a.editor == 2 ? kAssessWebSkillsPage : WebCodeOrGenericPage(a);
        case kFtpProgramsPage:
            return a.ftp == 0 ? kFtpBasicsPage : WebCodeOrGenericPage(a);
        case kFtpProceduresPage:
            // Users with ftp 2 skipped the basics and programs pages on the way here, so they skip
            // them going back.
            return a.ftp == 0 || a.ftp == 1 ? kFtpProgramsPage : WebCodeOrGenericPage(a);
        case kAssessWebSkillsPage:
            return 0;
        default:
            return kAssessWebSkillsPage;
    }
}

}  // namespace glim::editor
