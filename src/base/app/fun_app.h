#pragma once

// CFunApp: the application object without its user interface. It holds every program-wide
// setting (ProgramSettings) and folder, runs the start-up steps that need no window, asks the
// first-run questions through the host seam, and writes the settings back at close.
//
// The Qt shell derives from it (or wraps it) and fills in the seams marked below: the document
// template with the main frame and the view, the main window's placement, the start-up panes and
// the tip of the day.

#include "base/app/effect_tables.h"
#include "base/app/external_editors.h"
#include "base/settings/program_settings.h"
#include "base/settings/recent_files.h"
#include "base/settings/registry.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace glim::app {

// Command ids the start-up posts to the main frame.
inline constexpr int ID_FILE_CONFIGURE = 33213;             // File / Configure...
inline constexpr int ID_HELP_INTERACTIVE_TUTORIAL = 33220;  // Help / Interactive Tutorial...

// The question texts of the first run, before the product name is put in.
inline constexpr const char* kConfigureQuestion =
    "Would you like to configure Brantelle for your task and skill level at this time?\n\n"
    "If not, you can do it later in File > Configure or set preferences in File > Preferences.";
inline constexpr const char* kGuideQuestion =
    "Would you like some help in getting started? It will take just a few minutes of your time.";
inline constexpr const char* kTempFolderMissing = "GetTempPath is not returning a path";
inline constexpr const char* kCurrentFolderMissing = "_getcwd error";

// The document template's texts.
inline constexpr const char* kAppTitle = "Glimmerstride";
inline constexpr const char* kDocFilterName = "Glimmerstride Files (*.fun)";
inline constexpr const char* kDocExtension = ".fun";
inline constexpr const char* kDocRegistryType = "Glimmerstride.Document";
inline constexpr const char* kDocTypeName = "Glimmerstride Document";
// The framework profile's key (recent files, window placement, dialog sizes).
inline constexpr const char* kProfileKey = "Orvenhall";
inline constexpr int kRecentFileCount = 4;
// The version of the libraries of this build.
inline constexpr const char* kLibraryVersion = "6.0";

// Replaces, in place, every "Brantelle" by "Glimmerstride".
void SubstituteProductName(std::string& text);

// The font character set for a code page (932 gives 128, 1251 gives 204, unknown gives 0).
std::uint8_t CharSetFromCodePage(int codePage);
// The Windows code page of the user's keyboard language, from the locale environment
// (LC_ALL, LC_CTYPE, LANG): ja 932, zh_CN 936, ko 949, zh_TW 950, Cyrillic 1251, ...; 1252 else.
int KeyboardCodePage();
// Whether a start with these arguments is a plain one, with the splash and the tip of the day:
// an embedded ("-Embedding") or automation ("-Automation") start is not; a document to open is.
bool CommandLineShowsSplash(const std::vector<std::string>& args);

// The panes start-up opens, in this order.
enum class StartupPane {
    Score,
    ShapeList,
    KeyFrameList,
    Explorer,
};

class CFunApp : public ProgramSettings {
public:
    CFunApp();
    ~CFunApp() override;
    CFunApp(const CFunApp&) = delete;
    CFunApp& operator=(const CFunApp&) = delete;

    // The start-up sequence. args are the command-line arguments after the program name. False
    // ends the program before the message loop (the cause has been shown).
    bool InitInstance(const std::vector<std::string>& args);
    // After the message loop: the framework's exit code.
    int ExitInstance();
    // The close step of the main frame: writes every setting back (playerPath defaults to the
    // working folder, which is the document's folder).
    void SaveSettings();
    void SaveSettings(const std::string& playerPath);
    // The same, telling `trace` where it has come (before each list of outside editors).
    void SaveSettings(const std::function<void(const char*)>& trace);

    // Where the settings are read from and written to (the current user's store by default).
    void SetSettingsStore(platform::RegistryStore store) { m_SettingsStore = std::move(store); }
    const platform::RegistryStore& GetSettingsStore() const { return m_SettingsStore; }

    // The panes to open at start-up by the settings, in order.
    std::vector<StartupPane> StartupPanes() const;

    // File / New, Open, Save and Save As are enabled only while no movie plays, no symbol is being
    // edited and the current movie is the main movie.
    static bool IsFileCommandEnabled(bool moviePlaying, bool symbolState, bool mainMovie);

    // The slide transitions and the convolution kernels of the Bin folder, each read at its
    // first request and kept for the run: a missing file is reported once, and not looked for
    // again.
    void LoadTransitionTable(const TableMessageSink& message);
    void LoadConvolutionMatrices(const TableMessageSink& message);
    const EffectTables& Tables() const { return m_Tables; }

    // --- members that are not stored settings ---
    int m_bComCtl6 = 1;  // the toolkit always offers the modern controls
    // The effective draw-symbols and scene-icons states: the preferences at the Advanced level and
    // 773; the Wizards and Basic levels draw symbols and hide the scenes icon.
    int m_bDrawSymbols = 1;
    int m_bScenesIcon = 1;
    int m_bEditorRunning = 0;
    // Read by the process-watcher threads.
    std::atomic<int> m_bNotifyEditorEnd{0};
    // The external editors of the settings' lists, and the watch of the one started.
    ExternalEditors m_Editors{m_AudioEditors, m_ImageEditors, m_bEditorRunning, m_bNotifyEditorEnd};
    int m_bStageMargin = 0;
    // Set by playback before it waits for the next frame; cleared by the playback timer's thread.
    std::atomic<int> m_bWaitingForTick{0};
    int m_bStartingUp = 1;
    int m_bLevelSwitch = 1;
    int m_bSuppressDraw = 0;
    // The add-to-web-page wizard's answers (HTML skill, HTML editor, file-transfer skill), offered
    // again when it is opened later in the same run; -1 is unanswered.
    int m_nWebHtmlSkill = -1;
    int m_nWebEditor = -1;
    int m_nWebFtpSkill = -1;
    std::uint8_t m_nCharSet = 0;
    int m_nSystemLangId = 0x0409;
    std::string m_strWorkingFolder;
    std::string m_strHomePageUrl;
    std::string m_strForumUrl;
    std::string m_strSupportMailUrl;
    std::string m_strMessageFontName = "Arial";
    std::string m_strLibraryVersion = kLibraryVersion;
    // The program's read-only data folder (libraries, Bin files), without a trailing slash.
    std::string m_strProgramFolder;
    // This run's private temporary folder, without a trailing slash.
    std::string m_strTempFolder;
    // The document named on the command line, for the document to open; empty for none.
    std::string m_strCommandLineDocument;
    // The command line asked for a plain start (CommandLineShowsSplash).
    bool m_bShowSplash = true;
    // The documents last opened or saved: read from the framework profile at start-up, written
    // back at exit.
    RecentFileList m_RecentFiles{kRecentFileCount};
    // Values that belong to the main frame and the document, read at start-up and held here
    // until those take them over; written back from here at close.
    MainFrameSettings m_FrameSettings;
    DocumentSettings m_DocSettings;

    // The first start's getting-started question, when it waits for the configure wizard that the
    // first question started: asked once that wizard has closed (the File/Configure... command
    // calls this after it); nothing otherwise.
    void AskWaitingGuideQuestion();

protected:
    // --- seams the shell fills in ---

    // Screen size, message font and keyboard code page for the defaults (step "system metrics").
    virtual SettingsEnvironment QueryEnvironment();
    // The current directory; empty when it cannot be had.
    virtual std::string QueryCurrentDirectory();
    // SEAM: the document template binds CFunDoc, CMainFrame and CFunView here.
    virtual bool CreateDocumentTemplate() { return true; }
    // SEAM: opens m_strCommandLineDocument, or a new document; false ends the program.
    virtual bool ProcessCommandLine() { return true; }
    // SEAM: the main frame and the document take over m_FrameSettings and m_DocSettings, and the
    // document its new-document set-up (with the movie defaults while it is the first new one).
    virtual void ApplyFrameAndDocumentSettings() {}
    // SEAM: restores the main window's placement (maximised when none is stored), shows it,
    // arranges the bars for the skill level and edits the menu.
    virtual void ShowMainWindow() {}
    // SEAM: the document reads the media player's skins from the program folder.
    virtual void LoadMediaPlayerSkins() {}
    // SEAM: opens StartupPanes() through the main frame and focuses the view.
    virtual void ShowStartupPanels() {}
    // SEAM: the tip of the day, when the start is a plain one (m_bShowSplash) and its own switch
    // is on.
    virtual void ShowTipAtStartup() {}
    // SEAM: stores the main window placement at exit.
    virtual void SaveMainWindowPlacement() {}

private:
    void FixLibraryFolders();
    void AskFirstRunQuestions();
    void AskGuideQuestion();
    std::filesystem::path BinFolder() const;

    platform::RegistryStore m_SettingsStore;
    EffectTables m_Tables;
    bool m_bGuideQuestionWaits = false;
};

}  // namespace glim::app
