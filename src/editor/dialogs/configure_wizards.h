#pragma once
// File/Configure... and File/Export Movie/Diagnose Server Problems... without their windows: the
// configure wizard's answers turned into recommended settings and what its Finish applies, and the
// server wizard's choice of advice page.

#include <functional>
#include <optional>
#include <string>

namespace glim {
class CFunDoc;
namespace app {
class CFunApp;
}
}  // namespace glim

namespace glim::editor {

// ---- the configure wizard's first page, "Task/Skill Assessment to Configure User Interface"
inline constexpr const char* kTasksPageCaption = "Task/Skill Assessment to Configure User Interface";
inline constexpr const char* kTasksPageIntro =
    "Your answers to the following survey will provide the optimum user interface configuration.";
inline constexpr const char* kPrincipalTaskGroup = "Principal Task";
inline constexpr const char* kPrincipalTasks[] = {"Simple banner", "Slide show", "Text./image effects", "Unknown"};
inline constexpr const char* kSkillLevelGroup = "Skill Level";
inline constexpr const char* kSkillLevels[] = {"Novice", "Intermediate", "Advanced"};
enum PrincipalTask : int { kTaskNone = -1, kTaskBanner = 0, kTaskSlideShow = 1, kTaskEffects = 2, kTaskUnknown = 3 };

// ---- the second page, "Recommendations"
inline constexpr const char* kRecommendationsCaption = "Recommendations";
inline constexpr const char* kInterfaceLevelLabel = "User interface skill level";
inline constexpr const char* kInterfaceLevels[] = {"Wizard user interface", "Standard"};
inline constexpr const char* kDurationUnitLabel = "Duration between key frames";
inline constexpr const char* kDurationUnits[] = {"Tweens", "Seconds"};
inline constexpr const char* kDefaultTweensPerKeyFrame = "Default tweens per key frame";
inline constexpr const char* kDrawShapesAsSymbols = "Draw shapes as symbols";
inline constexpr const char* kRemainInDrawingMode = "Remain in drawing mode after drawing a shape";
inline constexpr const char* kRetainSelections = "Retain shape/point selections on changing key frames";
inline constexpr const char* kIncludeScenesIcon = "Include scenes icon on navigation toolbar";
inline constexpr const char* kDisplayTimeline = "Display timeline";
inline constexpr const char* kPressFinish = "Press Finish to implement these recommendations.";

// The Recommendations page's values: the two list entries (-1 none), the five switches (0 or 1)
// and the default tweens per key frame.
struct Recommendations {
    int durationUnit = -1;
    int interfaceLevel = -1;
    int displayTimeline = 0;
    int drawSymbols = 0;
    int retainSelections = 0;
    int scenesIcon = 0;
    int drawModeAfter = 0;
    int defaultTweens = 0;
};

// The default tweens as typed on the page, or the message that keeps the page open: a count outside
// 0..10000 is refused rather than applied.
std::optional<int> ReadRecommendedTweens(const std::string& typed, std::string& refusal);

// Next on the first page: the recommendations for a task and a skill level (each -1 when not
// answered). The interface level is never above "Standard".
Recommendations RecommendFor(int task, int skill);

// What Finish asks of the window.
struct RecommendationEffects {
    // Posts a command to the main window (the skill level, the timeline's open or close).
    std::function<void(int command)> post;
    // Whether the Score/Timeline window is open now.
    bool timelineOpen = false;
    // Shows or hides the navigation bar's scene controls.
    std::function<void()> showSceneControls;
    // The navigation bar shows the current key frame's duration again.
    std::function<void()> refreshNavBar;
    std::function<void()> redrawView;
};

// Finish on the Recommendations page: the settings, the skill level (posted when it differs),
// the timeline window, the working draw and scenes switches at the advanced levels, the scene
// controls, the default tweens, the navigation bar and the view, in that order.
void ApplyRecommendations(const Recommendations& r, app::CFunApp& app, CFunDoc& doc,
                          const RecommendationEffects& effects);

// ---- the server diagnosis wizard
inline constexpr int kSymptomsPage = 8611;
inline constexpr int kDownloadSlowPage = 8616;
inline constexpr int kServerFtpCheckListPage = 8617;
inline constexpr const char* kSymptomsCaption = "Symptoms of Problem";
inline constexpr const char* kSymptoms[] = {"Animation fails to download", "Animation download takes too long"};
inline constexpr const char* kDownloadSlowCaption = "Animation Download is Slow";
inline constexpr const char* kDownloadSlowText =
    "The swf file is too large in size which is usally a result of the sound component. Consider streaming the "
    "sound if it is attached to a frame or resample it to a lower sampling rate.";
inline constexpr const char* kFtpCheckListCaption = "FTP Check-List";
inline constexpr const char* kFtpCheckListRules[] = {
    "1. It is best not to have spaces in the names of your swf and html files. It can cause problems with some "
    "browsers and servers.",
    "2. The name of the swf file must be spelled exactly the same on the server and in the html file.",
    "3. The swf file must be transferred as a binary file.",
    "4.  Make sure that the directory path for the swf file on the server is equivalent to the relative path in "
    "the html file."};

// Next on the symptoms page: the advice page for the chosen symptom (-1 when none is chosen).
int ServerAdvicePage(int symptom);

// ---- the add-to-web-page wizard's way through its pages
inline constexpr int kAssessWebSkillsPage = 8608;
inline constexpr int kWebTutorialPage = 8609;
inline constexpr int kWebCodePage = 8610;
inline constexpr int kFtpBasicsPage = 8612;
inline constexpr int kFtpProgramsPage = 8613;
inline constexpr int kFtpProceduresPage = 8614;
inline constexpr int kGenericWebPage = 8615;
inline constexpr const char* kEditorTutorials[] = {"CoolPage Tutorial",          "Dreamweaver Tutorial",
                                                   "FrontPage Tutorial",         "Homestead Tutorial",
                                                   "NetObjects Fusion Tutorial", "Yahoo Site Builder Tutorial"};

// The first page's answers (-1 when not chosen): 0 poor or 1 good HTML skill; the editor, 0 to 5
// with a tutorial, 6 none or another; the file-transfer skill 0 to 2.
struct WebSkills {
    int html = -1;
    int editor = -1;
    int ftp = -1;
};

// Next on "Assess Web Skills and Tools": the tutorial page, the code page or the generic page.
int PageAfterWebSkills(const WebSkills& answers);
// The tutorial the tutorial page links to: the editor's index into kEditorTutorials, -1 for none.
int TutorialOfEditor(int editor);
// The page the code and generic pages lead back to, and the FTP page their Next leads to.
int WebCodeOrGenericPage(const WebSkills& answers);
int FtpPageOfSkill(int ftp);
// Next and Back of the tutorial and FTP pages; 0 where the page ends the wizard.
int NextWebPage(int page, const WebSkills& answers);
int BackWebPage(int page, const WebSkills& answers);

}  // namespace glim::editor
