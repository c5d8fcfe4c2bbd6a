/*
 * Carries the program from start to close around one object that holds the settings. InitInstance
 * goes through folders, defaults, stored settings, command line, main window, working folder,
 * library paths and first-run questions in that order, because later stages use members that
 * earlier ones filled. Window work goes through virtual seams that do nothing here, and a false
 * return leaves the remaining stages unrun. The free functions turn the locale and the arguments
 * into the code page, character set and splash choice. SaveSettings and ExitInstance write to the
 * same store the start read from.
 */
#include "base/app/fun_app.h"

#include "base/settings/profile.h"

#include "base/files/folders.h"
#include "base/host/host.h"
#include "base/settings/profile.h"
#include "base/settings/registry_key.h"
#include "base/system/offscreen_gl.h"
#include "base/system/win_version.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace glim::app {

namespace {

// Folders are later compared as plain text and joined with "/" and a name, so "/opt/x//" has to
// become "/opt/x". The size test keeps the root "/" from being emptied.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

void SubstituteProductName(std::string& text) {
    static constexpr std::string_view from = "Brantelle";
    static constexpr std::string_view to = "Glimmerstride";
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Continues behind the inserted text, so a replacement is never searched again. In
        // "Brantelle x" the 9 letters at 0 become 13 and the search resumes at 13.
        pos += to.size();
    }
}

std::uint8_t CharSetFromCodePage(int codePage) {
    switch (codePage) {
        case 932:
            return 128;
        case 936:
            return 134;
        case 949:
            return 129;
        case 950:
            return 136;
        case 1250:
            return 238;
        case 1251:
            return 204;
        case 1253:
            return 161;
        case 1254:
            return 162;
        case 1255:
            return 177;
        case 1256:
            return 178;
        case 1257:
            return 186;
        default:
            return 0;  // 1252 and everything else
    }
}

int KeyboardCodePage() {
    const char* name = nullptr;
    // The first variable with a non-empty value decides, in the POSIX order of precedence; an
    // empty one counts as unset.
    for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) {
            name = value;
            break;
        }
    }
    if (!name) return 1252;
    const std::string_view locale(name);
    // "zh_TW.UTF-8" gives lang "zh" and region "TW", hence 950. Without a separator find_first_of
    // returns npos and substr takes the whole string. The region stays empty unless an underscore
    // directly follows the language, so a bare "zh" gives 936.
    const std::string_view lang = locale.substr(0, locale.find_first_of("_.@"));
    const std::string_view region = locale.size() > lang.size() && locale[lang.size()] == '_'
                                        ? locale.substr(lang.size() + 1, 2)
                                        : std::string_view();
    if (lang == "ja") return 932;
    if (lang == "zh") return (region == "TW" || region == "HK" || region == "MO") ? 950 : 936;
    if (lang == "ko") return 949;
    struct Group {
        int codePage;
        std::initializer_list<std::string_view> languages;
    };
    static const Group groups[] = {
        {1250, {"cs", "pl", "hu", "sk", "sl", "hr", "ro", "sq", "bs"}},
        {1251, {"ru", "uk", "be", "bg", "sr", "mk", "kk", "ky", "tt", "mn"}},
        {1253, {"el"}},
        {1254, {"tr", "az"}},
        {1255, {"he", "yi"}},
        {1256, {"ar", "fa", "ur"}},
        {1257, {"et", "lv", "lt"}},
    };
    // Locales such as "C" or "en_US" match no group and fall through to 1252.
    for (const Group& g : groups)
        if (std::find(g.languages.begin(), g.languages.end(), lang) != g.languages.end()) return g.codePage;
    return 1252;
}

bool CommandLineShowsSplash(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg.size() < 2 || arg[0] != '-') continue;
        // One dash is stripped and case is ignored, so "-EMBEDDING" matches but "--embedding" does
        // not.
        std::string name = arg.substr(1);
        // The lambda takes unsigned char because tolower is undefined for negative values, which a
        // plain char can hold for non-ASCII bytes.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == "embedding" || name == "automation") return false;
    }
    return true;
}

// Another store has to be set before InitInstance, which reads the settings and the recent files
// from this one.
CFunApp::CFunApp() : m_SettingsStore(platform::RegistryStore::CurrentUser()) {}

CFunApp::~CFunApp() = default;

SettingsEnvironment CFunApp::QueryEnvironment() {
    SettingsEnvironment env;
    env.charSet = CharSetFromCodePage(KeyboardCodePage());
    // OpenGL rendering is on by default from the NT 5 releases on, and only where a context can
    // be had. The probe makes an OpenGL context, so it runs only while the setting has no stored
    // value.
    const platform::RegistryKey key(m_SettingsStore);
    std::int32_t stored = 0;
    // A stored value decides alone, even when it is 0. Without one, the version test comes first
    // and skips the probe where it fails.
    env.openGLDefault = key.ReadDword(kSettingsKey, "bEnableOpenGL", stored)
                            ? stored != 0
                            : platform::CXWinVersion().IsNt5OrLater() && platform::ProbeOpenGL();
    return env;
}

std::filesystem::path CFunApp::BinFolder() const {
    // Before the start-up has set the program folder, the one it will set.
    const std::filesystem::path program =
        m_strProgramFolder.empty() ? platform::ProgramDataFolder() : std::filesystem::path(m_strProgramFolder);
    return program / "Bin";
}

void CFunApp::LoadTransitionTable(const TableMessageSink& message) {
    m_Tables.LoadTransitionTable(BinFolder(), message);
}

void CFunApp::LoadConvolutionMatrices(const TableMessageSink& message) {
    m_Tables.LoadConvolutionMatrices(BinFolder(), message);
}

std::string CFunApp::QueryCurrentDirectory() {
    std::error_code ec;
    // The error_code overload reports a failure instead of throwing; InitInstance ends the start
    // on the empty string.
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    return ec ? std::string() : cwd.string();
}

bool CFunApp::InitInstance(const std::vector<std::string>& args) {
    platform::Host& host = platform::GetHost();

    // Folders: the read-only program data, and this run's private temporary folder (two copies
    // of the program never share their temporary files).
    m_strProgramFolder = WithoutTrailingSlash(platform::ProgramDataFolder().string());
    m_RecentFiles.ReadList(platform::AppProfile(kProfileKey, kAppTitle, m_SettingsStore));
    // Folders that runs killed before their normal exit left behind.
    platform::RemoveStaleTempFolders();
    // Previews have a base of their own, which the sweep of the temporary folder above does not
    // reach.
    platform::RemoveStaleTempFolders(platform::PreviewCacheBase());
    const std::filesystem::path temp = platform::PrivateTempFolder();
    if (temp.empty()) {
        m_strTempFolder = m_strWorkingFolder;
        host.Error(kTempFolderMissing);
    } else {
        m_strTempFolder = WithoutTrailingSlash(temp.string());
    }

    // Fonts and character set; they give two of the settings their defaults.
    const SettingsEnvironment env = QueryEnvironment();
    m_strMessageFontName = env.messageFontName;
    m_nCharSet = env.charSet;
    // Defaults go in before the stored settings are read; the other way round they would overwrite
    // what was read.
    ApplyDefaults(*this, env);

    const platform::RegistryKey key(m_SettingsStore);
    ReadFirstSettings(key, *this, env);
    // Needs the skill level, so it follows the first read. Only the effective states are forced:
    // at the Basic level a scenes icon preference of 1 gives an effective 0 and itself stays 1.
    const bool plainLevel = m_nSkillLevel == kSkillWizards || m_nSkillLevel == kSkillBasic;
    m_bDrawSymbols = plainLevel ? 1 : m_bDrawSymbolsPref;
    m_bScenesIcon = plainLevel ? 0 : m_bScenesIconPref;
    ReadSecondSettings(key, *this, m_DocSettings, env);

    if (!CreateDocumentTemplate()) return false;

    // The framework's standard command line: an optional document to open.
    m_strCommandLineDocument.clear();
    // The first argument without a leading dash is the document and later ones are ignored: "-x
    // a.fun b.fun" gives "a.fun".
    for (const std::string& arg : args) {
        if (!arg.empty() && arg[0] != '-') {
            m_strCommandLineDocument = arg;
            break;
        }
    }
    m_bShowSplash = CommandLineShowsSplash(args);
    if (!ProcessCommandLine()) return false;

    ReadMainFrameSettings(key, m_FrameSettings, m_bLimitCheckPopups != 0);
    ReadDocumentSettings(key, m_DocSettings);
    ApplyFrameAndDocumentSettings();
    ShowMainWindow();

    // The main window has been shown by now, so a failure here ends the program after it, with
    // m_bStartingUp still 1.
    const std::string cwd = QueryCurrentDirectory();
    if (cwd.empty()) {
        host.Error(kCurrentFolderMissing);
        return false;
    }
    // Output never goes into the program's own (read-only) folder.
    m_strWorkingFolder = cwd == m_strProgramFolder ? m_strTempFolder : cwd;
    // Saves that a killed run left half-written in the working folder go now, not at the next
    // save there (a document's own folder is cleared when it is opened).
    platform::RemoveStaleTempFiles(m_strWorkingFolder);
    m_bStartingUp = 0;

    // Needs the program folder and the working folder, which replace empty library paths and an
    // empty movie path.
    FixLibraryFolders();
    LoadMediaPlayerSkins();
    ReadTraceSwitches(std::filesystem::path(m_strProgramFolder) / kIniFileName, *this);

    ShowStartupPanels();
    // Comes before the questions because they set these two flags. In the other order, the tip
    // could follow the questions on the very first run.
    if (m_bDontAskSkillLevel && m_bDontAskGuideWizard) ShowTipAtStartup();
    AskFirstRunQuestions();
    return true;
}

void CFunApp::FixLibraryFolders() {
    std::string* libraries[] = {&m_strClipArtPath, &m_strTextEffectsPath, &m_strButtonPath, &m_strAnimatedArtPath,
                                &m_strWebInterfacesPath};
    static constexpr const char* names[] = {"Clip Art", "Text Effects", "Buttons", "Animated Clip Art",
                                            "Web Interfaces"};
    // Libraries of another version are replaced by this build's own.
    if (m_strLastVersion != m_strLibraryVersion)
        for (std::string* path : libraries) path->clear();
    // Names and members are paired by position, so a new library needs an entry at the same index
    // in both arrays. After a version change all five paths are empty here; otherwise a path the
    // user chose is kept.
    for (std::size_t i = 0; i < std::size(libraries); ++i)
        if (libraries[i]->empty()) *libraries[i] = m_strProgramFolder + "/" + names[i];

    if (m_strInsertMoviePath.empty())
        m_strInsertMoviePath = m_strWorkingFolder;
    else
        std::erase(m_strInsertMoviePath, '?');
}

// A yes to the first question postpones the guide question to AskWaitingGuideQuestion; a no, or a
// question settled earlier, goes straight on to it.
void CFunApp::AskFirstRunQuestions() {
    platform::Host& host = platform::GetHost();
    if (!m_bDontAskSkillLevel) {
        std::string question = kConfigureQuestion;
        SubstituteProductName(question);
        const bool configure = host.AskYesNo(question);
        // Set for either answer, so a no is not asked again.
        m_bDontAskSkillLevel = 1;
        if (configure) {
            // The wizard comes first, alone: the next question waits until it has closed, or it
            // would open over the other's modal loop and stay there behind the wizard.
            m_bGuideQuestionWaits = true;
            host.PostCommand(ID_FILE_CONFIGURE);
            return;
        }
    }
    AskGuideQuestion();
}

void CFunApp::AskWaitingGuideQuestion() {
    if (!m_bGuideQuestionWaits) return;
    // Cleared before asking, so a further call, even one made while the question is open, asks
    // nothing.
    m_bGuideQuestionWaits = false;
    AskGuideQuestion();
}

void CFunApp::AskGuideQuestion() {
    platform::Host& host = platform::GetHost();
    // The level is read at the time of asking, so one changed in the configure wizard counts. At
    // the Wizards level the question is skipped without setting its flag, and it can still come up
    // once the level is different.
    if (m_nSkillLevel != kSkillWizards && !m_bDontAskGuideWizard) {
        std::string question = kGuideQuestion;
        SubstituteProductName(question);
        if (host.AskYesNo(question)) host.PostCommand(ID_HELP_INTERACTIVE_TUTORIAL);
        m_bDontAskGuideWizard = 1;
    }
}

// Stores the recent files and the window placement only; the settings are written by SaveSettings,
// a separate call.
int CFunApp::ExitInstance() {
    platform::AppProfile profile(kProfileKey, kAppTitle, m_SettingsStore);
    m_RecentFiles.WriteList(profile);
    SaveMainWindowPlacement();
    return 0;
}

void CFunApp::SaveSettings() { SaveSettings(m_strWorkingFolder); }

void CFunApp::SaveSettings(const std::string& playerPath) {
    platform::RegistryKey key(m_SettingsStore);
    // Frame and document values are taken from the members held here, so changes must be back in
    // them before the call. The version passed is the one FixLibraryFolders compares with
    // m_strLastVersion.
    WriteSettings(key, *this, m_FrameSettings, m_DocSettings, m_strLibraryVersion, playerPath);
}

void CFunApp::SaveSettings(const std::function<void(const char*)>& trace) {
    platform::RegistryKey key(m_SettingsStore);
    WriteSettings(key, *this, m_FrameSettings, m_DocSettings, m_strLibraryVersion, m_strWorkingFolder, trace);
}

// The order of the tests is the order of opening: with only the score and explorer switches on,
// the result is Score, Explorer.
std::vector<StartupPane> CFunApp::StartupPanes() const {
    std::vector<StartupPane> panes;
    if (m_bShowScore) panes.push_back(StartupPane::Score);
    if (m_bShowShapes) panes.push_back(StartupPane::ShapeList);
    if (m_bShowFrames) panes.push_back(StartupPane::KeyFrameList);
    if (m_bShowExplorer) panes.push_back(StartupPane::Explorer);
    return panes;
}

bool CFunApp::IsFileCommandEnabled(bool moviePlaying, bool symbolState, bool mainMovie) {
    return !moviePlaying && !symbolState && mainMovie;
}

}  // namespace glim::app
