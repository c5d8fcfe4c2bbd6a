#pragma once

// The program settings: every value stored under "Software\Brantelle" for the current user, with
// its default, read once at start-up and written back once when the main window closes; and the
// diagnostic switches of "brantelle.ini".
//
// Most values live in the application object (ProgramSettings, a base of CFunApp); a few belong to
// the main frame (MainFrameSettings) and to the document (DocumentSettings), which take them over
// from the application object when they exist.
//
// A value that is missing or has the wrong type keeps its default. Numbers whose nonsense would
// break the program later (a frame rate of 0, a movie of negative size, a negative undo depth) are
// brought into a sane range when read.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace glim::platform {
class RegistryKey;
}  // namespace glim::platform

namespace glim::app {

// The registry key of the settings.
inline constexpr const char* kSettingsKey = "Software\\Brantelle";
// The file of the diagnostic switches, in the program data folder, and its section.
inline constexpr const char* kIniFileName = "brantelle.ini";
inline constexpr const char* kIniSection = "Settings";

// Skill levels (command ids of the interface level).
inline constexpr int kSkillBasic = 33095;
inline constexpr int kSkillAdvanced = 33096;
inline constexpr int kSkillWizards = 779;
inline constexpr int kSkillOther = 773;

// Sane ranges of the numbers that are clamped on read.
inline constexpr int kMinFrameRate = 1;
inline constexpr int kMaxFrameRate = 120;
inline constexpr int kMinMovieSize = 1;
inline constexpr int kMaxMovieSize = 2880;
inline constexpr int kMaxDefaultTweens = 10000;  // what the Default Tweens dialog accepts
inline constexpr int kMaxFontSize = 1000;
inline constexpr int kMaxUndoDepth = 1000;
inline constexpr int kMaxGridSize = 1000;
inline constexpr int kMaxViewOffset = 300;

// A frame rate that is safe to divide by.
int ClampFrameRate(int frameRate);

// A configured external editor: the name shown and the program's location.
struct EditorEntry {
    std::string name;
    std::string location;
    bool operator==(const EditorEntry&) const = default;
};

// What the defaults depend on: the full-screen client area and the system's fonts.
struct SettingsEnvironment {
    int screenWidth = 1024;
    int screenHeight = 768;
    std::string messageFontName = "Arial";
    std::uint8_t charSet = 0;   // from the keyboard layout's code page
    bool openGLDefault = true;  // the default of "bEnableOpenGL" when it is absent
};

struct ProgramSettings {
    virtual ~ProgramSettings() = default;
    bool operator==(const ProgramSettings&) const = default;

    // Rows read first (before the document template exists).
    int m_bLargeIconToolbar = 1;
    int m_bStatusBarOn = 1;
    int m_bDrawModeAfter = 0;
    int m_bScenesIconPref = 1;
    int m_bRetainSelection = 1;
    int m_bGridOnTop = 0;
    int m_bMFCYieldExtra = 1;
    int m_bMarkOfWeb = 1;
    int m_bEnableOpenGL = 1;
    int m_bDrawSymbolsPref = 1;
    int m_bDontAskSkillLevel = 0;
    int m_bDontAskGuideWizard = 0;
    int m_bDontAskSuggestions = 0;
    int m_bDontAskLocalHttp = 0;
    int m_bNotifySwfHtmlExport = 1;
    int m_bChangeAllInstances = 0;
    int m_bWarnAnimationMissing = 1;  // stored as "bAnimationMissing"
    int m_bAddToMovieMsg = 1;
    int m_bShowScore = 0;
    int m_bShowShapes = 0;
    int m_bShowFrames = 0;
    int m_bShowExplorer = 0;
    int m_bPreviewEntireMovie = 0;
    int m_bLimitCheckPopups = 1;
    int m_bAddToSymbolLibrary = 0;
    int m_bViewSounds = 0;
    int m_bViewActions = 0;
    int m_bViewSprites = 0;
    int m_nTweenUnit = 1;
    int m_nSkillLevel = kSkillBasic;

    // Rows read after the skill level.
    int m_nBrowser = 0;
    int m_nMovieWidth = 550;
    int m_nMovieHeight = 300;
    int m_nFrameRate = 16;
    int m_nDefaultTweens = 6;
    int m_nFontSize = 8;
    std::uint32_t m_cBonesColor = 3145887;
    int m_nXPropertyDlg = 0, m_nYPropertyDlg = 70;
    int m_nXFramesDlg = 0, m_nYFramesDlg = 70;
    int m_nXScenesDlg = 0, m_nYScenesDlg = 70;
    int m_nXSymbolsDlg = 150, m_nYSymbolsDlg = 70;
    int m_nXShapesDlg = 0, m_nYShapesDlg = 70;
    int m_nXScoreDlg = 120, m_nYScoreDlg = 0;
    int m_nXExplorerDlg = 0, m_nYExplorerDlg = 70;
    int m_nXFillDlg = 60, m_nYFillDlg = 15;
    int m_nXToolsDlg = 15, m_nYToolsDlg = 90;
    int m_nNavToolBarPos = 33280;
    int m_nGridTrans = 0;
    int m_nScriptFontWeight = 500;
    int m_nScriptFontSize = 10;
    std::uint8_t m_nScriptCharSet = 0;
    int m_bScriptItalic = 0;
    int m_nPrevFontSize = 24;
    std::uint8_t m_nPrevFontCharSet = 0;
    int m_nPrevFontSizeUnit = 0;
    std::vector<EditorEntry> m_AudioEditors;
    std::vector<EditorEntry> m_ImageEditors;
    std::string m_strLastVersion;
    std::string m_strClipArtPath;
    std::string m_strTextEffectsPath;
    std::string m_strButtonPath;
    std::string m_strAnimatedArtPath;
    std::string m_strWebInterfacesPath;
    std::string m_strInsertMoviePath;
    std::string m_strScriptFontName = "Arial";
    std::string m_strPrevFontName = "Arial";

    // The switches of "brantelle.ini"; never written.
    int m_bTraceTimelineResize = 0;
    int m_bTraceExit = 0;
    int m_bTraceWebBrowser = 0;
    int m_bTraceExportSwf = 0;
    int m_bMakeAsciiFun = 0;
    int m_bLoadStylesOnExport = 0;
};

// Values the main frame keeps.
struct MainFrameSettings {
    int m_nGridSize = 0;
    int m_bGrid = 0;
    int m_bSnapToGrid = 0;
    int m_nBorderThickDef = 1;
    int m_nFillTransDef = 0;
    int m_nBorderTransDef = 0;
    std::uint32_t m_nFillColorDef = 16777215;
    std::uint32_t m_nBorderColorDef = 0;
    std::uint32_t m_nUnselPointColorCustom = 3355443;
    int m_nViewOffsetX = 0;
    int m_nViewOffsetY = 0;
    bool operator==(const MainFrameSettings&) const = default;
};

// Values the document keeps.
struct DocumentSettings {
    int m_nLocalUndos = 3;
    int m_nGlobalUndos = 2;
    int m_bSaveCompressed = 1;
    std::uint32_t m_cCanvasColor = 9868950;
    bool operator==(const DocumentSettings&) const = default;
};

// Gives every value of the application object its default for this environment (the
// screen-dependent pane positions, the OpenGL default and the preview font).
void ApplyDefaults(ProgramSettings& s, const SettingsEnvironment& env);

// Reads the first block ("bLargeIconToolbar" to "nSkillLevel") and normalises the skill level.
void ReadFirstSettings(const platform::RegistryKey& key, ProgramSettings& s, const SettingsEnvironment& env);
// Reads the second block ("nBrowser" to "PrevFontName"), the canvas colour included, with the
// pane clamping when "bLimitCheckPopups" is on.
void ReadSecondSettings(const platform::RegistryKey& key, ProgramSettings& s, DocumentSettings& doc,
                        const SettingsEnvironment& env);
// Reads the main frame's values (view offsets clamped when limitCheckPopups).
void ReadMainFrameSettings(const platform::RegistryKey& key, MainFrameSettings& frame, bool limitCheckPopups);
// Reads the document's undo depths and compression switch.
void ReadDocumentSettings(const platform::RegistryKey& key, DocumentSettings& doc);

// Writes every value marked for writing, in the order the main frame writes them at close.
// libraryVersion goes to "Last Version"; playerPath to "sPlayerPath". `trace`, when given, is told
// before the audio editors and before the image editors are written.
void WriteSettings(platform::RegistryKey& key, const ProgramSettings& s, const MainFrameSettings& frame,
                   const DocumentSettings& doc, const std::string& libraryVersion, const std::string& playerPath,
                   const std::function<void(const char*)>& trace = {});

// Reads the six switches of the "Settings" section when the file exists; otherwise they stay.
void ReadTraceSwitches(const std::filesystem::path& iniFile, ProgramSettings& s);

}  // namespace glim::app
