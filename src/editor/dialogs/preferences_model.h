#pragma once
// File/Preferences without its window: the working copy of every setting the nine pages edit,
// what each page does with a change, and what OK writes back. The dialog writes nothing itself;
// Cancel drops the working copy.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/settings/program_settings.h"

namespace glim {
class CFunDoc;
namespace app {
class CFunApp;
}
}  // namespace glim

namespace glim::editor {

inline constexpr const char* kPreferencesCaption = "Preferences";
inline constexpr int kPreferencesPageCount = 9;
// The sheet's tabs, in order.
inline constexpr const char* kPreferencesPages[kPreferencesPageCount] = {
    "View",      "Drawing/Selection", "Save",          "Toolbars",         "Play",
    "Libraries", "Audio Editors",     "Image Editors", "Messages/Warnings"};

// What the Preferences dialog edits: copies of the settings, written back on OK only.
struct PreferencesDraft {
    app::ProgramSettings program;
    // The document's undo depths as the dialog shows them: one less than kept.
    int globalUndos = 1;
    int localUndos = 2;
    bool saveCompressed = true;
    unsigned canvasColour = 0x787878;
    bool navBarTop = false;
    // Shown, never read back.
    bool paletteVisible = false;
    // 0 Wizards, 1 Basic, 2 Advanced, any other the fourth level.
    int skillChoice = 1;
    // The document's play folder.
    std::string playFolder;
};

// The skill-level command of a Preferences choice, and back.
int SkillLevelOfChoice(int choice);
int ChoiceOfSkillLevel(int level);

// The working copy as the Preferences command fills it: the browser made 0 or 1, the undo depths
// one less than the document keeps.
PreferencesDraft GatherPreferences(const app::CFunApp& app, const CFunDoc& doc, bool navBarTop, bool paletteVisible);

// What OK's side effects ask of the window.
struct PreferencesEffects {
    // Applies a skill level (which makes it the application's level).
    std::function<void(int level)> applySkillLevel;
    // Shows or hides the navigation bar's scene controls.
    std::function<void()> showSceneControls;
    // Posts a command to the main window.
    std::function<void(int command)> post;
    // The view's canvas takes the OpenGL switch and is redrawn.
    std::function<void(bool openGL)> redrawView;
};

// OK: the working values go back to the application and the document, then the side effects
// run in their order (level, draw states, scene controls, navigation bar, editor lists, view).
// navBarTop is the navigation bar's side before the dialog.
void ApplyPreferences(const PreferencesDraft& draft, app::CFunApp& app, CFunDoc& doc, bool navBarTop,
                      const PreferencesEffects& effects);

// ---- "View"
inline constexpr const char* kSkillChoices[] = {"Wizards", "Standard", "Advanced", "Cartooning"};
inline constexpr const char* kFontSizeChoices[] = {"7", "8", "9", "10"};
inline constexpr const char* kFontSizeNote = "( requires restart of program to fully take effect)";
// The grid transparency typed into its edit: at most 9 characters read, held to 0 .. 100.
int GridTransparencyOfText(const std::string& text);
// The font-size line of a size; -1 when the list has none.
int FontSizeChoice(int size);

// ---- "Drawing/Selection": the undo depths' drop-downs list "1" .. these.
inline constexpr int kLocalUndoChoices = 8;
inline constexpr int kGlobalUndoChoices = 4;
inline constexpr const char* kUndoMemoryNote = "* A high number may require a large amount of memory";

// ---- "Toolbars"
inline constexpr const char* kNavBarChoices[] = {"Frame navigation toolbar on bottom",
                                                 "Frame navigation toolbar on top"};
inline constexpr const char* kToolbarNote =
    "Note: Requires that application be re-opened to take effect.\r\nInclusion of extra icons requires screen "
    "resolution of 1024 or greater. ";

// ---- "Play"
inline constexpr const char* kBrowserChoices[] = {"Native Internet Explorer", "Default browser"};
inline constexpr const char* kMarkOfWebText =
    "Mark of Web comment line included in Html to suppress Windows XP SP2 security warning";
inline constexpr const char* kPlayFolderLabel = "Play animation from this directory";
inline constexpr const char* kSelectDirectory = "Select Directory";
inline constexpr const char* kSelectPathTip = "Select Path";

// ---- "Libraries": the rows in the order they are shown, and the folder of the draft each sets.
struct LibraryFolderRow {
    const char* label;
    std::string app::ProgramSettings::*folder;
    bool shown;
};
inline constexpr LibraryFolderRow kLibraryFolderRows[] = {
    {"Text effects folder", &app::ProgramSettings::m_strTextEffectsPath, true},
    {"Button folder", &app::ProgramSettings::m_strButtonPath, true},
    {"Clip art folder", &app::ProgramSettings::m_strClipArtPath, true},
    {"Animated clip art folder", &app::ProgramSettings::m_strAnimatedArtPath, true},
    {"Web interfaces folder", &app::ProgramSettings::m_strWebInterfacesPath, false},
};
// "..." of a row: the folder browser from the row's folder; a chosen folder becomes the row's.
bool ChooseLibraryFolder(PreferencesDraft& draft, int row);

// ---- "Audio Editors" and "Image Editors": one page model over the working list.
inline constexpr int kMaxExternalEditors = 6;
inline constexpr const char* kEditorColumns[] = {"Program", "Location"};
inline constexpr const char* kOpenFileTip = "Open File";
inline constexpr int kEditorNameLimit = 100;
// The programs the entry dialog's "..." offers.
inline constexpr const char* kEditorProgramFilter = "Programs (*)|*||";

struct EditorPageTexts {
    const char* addCaption;
    const char* editCaption;
    const char* tooMany;
};
inline constexpr EditorPageTexts kAudioEditorTexts = {"Add Audio Editor", "Edit Audio Editor",
                                                      "A maximum of 6 audio editors can be listed."};
inline constexpr EditorPageTexts kImageEditorTexts = {"Add Image Editor", "Edit Image Editor",
                                                      "A maximum of 6 Image editors can be listed"};

// The entry dialog: caption and the entry shown; the entry on OK.
using EditorEntryDialog =
    std::function<std::optional<app::EditorEntry>(const std::string& caption, const app::EditorEntry& entry)>;

class EditorListPage {
public:
    EditorListPage(std::vector<app::EditorEntry>& list, const EditorPageTexts& texts);

    // The row acted on, which the page shows selected: the last one when the page opens.
    int Current() const { return m_nCurrent; }
    // A click in the list: the selected row, or -1 when none is.
    void Click(int selectedRow);
    bool CanEditOrDelete() const { return m_nCurrent >= 0; }
    // False when refused (the seventh, with its message) or cancelled.
    bool Add(const EditorEntryDialog& dialog);
    bool Edit(const EditorEntryDialog& dialog);
    bool Delete();
    const std::vector<app::EditorEntry>& Entries() const { return m_List; }

private:
    std::vector<app::EditorEntry>& m_List;
    EditorPageTexts m_Texts;
    int m_nCurrent;
};

// The entry dialog's name as it keeps it (at most 100 characters).
std::string EditorEntryName(const std::string& typed);

// File/Preferences: the working copy, the dialog (true on OK), then ApplyPreferences.
bool PreferencesCommand(app::CFunApp& app, CFunDoc& doc, bool navBarTop, bool paletteVisible,
                        const std::function<bool(PreferencesDraft&)>& dialog, const PreferencesEffects& effects);

}  // namespace glim::editor
