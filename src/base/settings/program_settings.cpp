/*
 * Moves settings between the registry key and three plain structs, by value name. ApplyDefaults
 * fills in the defaults that depend on the screen and the system's fonts; the read functions then
 * overwrite a field where the key holds a usable value, and WriteSettings stores fields under the
 * same names. ReadFirstSettings has to run before ReadSecondSettings, which uses the
 * m_bLimitCheckPopups read there to decide whether pane positions are clamped. The caller hands
 * such a switch to ReadMainFrameSettings itself. ReadTraceSwitches stands apart and takes its
 * switches from an ini file.
 */
#include "base/settings/program_settings.h"

#include "base/settings/ini_store.h"
#include "base/settings/registry_key.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

namespace glim::app {

namespace {

using platform::RegistryKey;

// The signed read behind ReadInt and Present; colours and bytes are read unsigned instead.
bool ReadValue(const RegistryKey& key, const char* name, std::int32_t& out) {
    return key.ReadDword(kSettingsKey, name, out);
}

void ReadInt(const RegistryKey& key, const char* name, int& member) {
    // Reads into a local first, so a failed read leaves the member at the default it already
    // holds.
    std::int32_t value = 0;
    if (ReadValue(key, name, value)) member = value;
}

// Colours are read unsigned, so a value with its top bit set is not taken for a negative number.
void ReadColor(const RegistryKey& key, const char* name, std::uint32_t& member) {
    std::uint32_t value = 0;
    if (key.ReadDword(kSettingsKey, name, value)) member = value;
}

void ReadByte(const RegistryKey& key, const char* name, std::uint8_t& member) {
    std::uint32_t value = 0;
    // Keeps the low eight bits: a stored 238 stays 238, while 256 becomes 0.
    if (key.ReadDword(kSettingsKey, name, value)) member = static_cast<std::uint8_t>(value & 0xFF);
}

void ReadText(const RegistryKey& key, const char* name, std::string& member) {
    std::string value;
    // A failed read leaves the text as it was, as in ReadInt.
    if (key.ReadString(kSettingsKey, name, value)) member = value;
}

// Tells a stored number from a missing one, a difference ReadInt hides by leaving the member
// alone.
bool Present(const RegistryKey& key, const char* name) {
    std::int32_t value = 0;
    return ReadValue(key, name, value);
}

void ReadClamped(const RegistryKey& key, const char* name, int& member, int low, int high) {
    ReadInt(key, name, member);
    // The clamp also runs when nothing was read, so the member ends in range whatever it held
    // before. low must not exceed high, which std::clamp requires.
    member = std::clamp(member, low, high);
}

// Upper bound first, then anything below 0 becomes 0.
void ClampPane(int& value, int upper) {
    // On a very narrow screen the upper bound can be negative: with a width of 40, sw - 50 is -10,
    // so a position of 15 becomes -10 and then 0. Testing 0 last makes it win. std::clamp could
    // not do this, as it needs its low bound to be no greater than its high one.
    if (value > upper) value = upper;
    if (value < 0) value = 0;
}

// An editor is stored as two parallel arrays, its name in one and its location at the same index
// in the other.
void ReadEditors(const RegistryKey& key, const char* namesValue, const char* locationsValue,
                 std::vector<EditorEntry>& editors) {
    std::vector<std::string> names, locations;
    // Both arrays have to be read before the list is touched; if either read fails, the editors
    // already in the list stay.
    if (!key.ReadStringArray(kSettingsKey, namesValue, names) ||
        !key.ReadStringArray(kSettingsKey, locationsValue, locations))
        return;
    editors.clear();
    // A name without a location, or the reverse, is dropped: three names and two locations give
    // two editors.
    const std::size_t count = std::min(names.size(), locations.size());
    for (std::size_t i = 0; i < count; ++i) editors.push_back({names[i], locations[i]});
}

void WriteEditors(RegistryKey& key, const char* namesValue, const char* locationsValue,
                  const std::vector<EditorEntry>& editors) {
    std::vector<std::string> names, locations;
    // One loop fills both arrays, so index i means the same editor in each, which ReadEditors
    // relies on.
    for (const EditorEntry& e : editors) {
        names.push_back(e.name);
        locations.push_back(e.location);
    }
    key.WriteStringArray(kSettingsKey, namesValue, names);
    key.WriteStringArray(kSettingsKey, locationsValue, locations);
}

}  // namespace

// A rate of 0 becomes 1, 500 becomes 120, and 16 stays 16.
int ClampFrameRate(int frameRate) { return std::clamp(frameRate, kMinFrameRate, kMaxFrameRate); }

// Sets just the fields whose default depends on the environment. The others keep their member
// initialisers, or whatever they hold by now, so this does not reset an object already in use. On
// a 1024 by 768 screen the property pane goes to x = 744, the frames pane to x = 874 and the score
// pane to y = 583.
void ApplyDefaults(ProgramSettings& s, const SettingsEnvironment& env) {
    s.m_bEnableOpenGL = env.openGLDefault ? 1 : 0;
    s.m_nXPropertyDlg = env.screenWidth - 280;
    s.m_nXFramesDlg = env.screenWidth - 150;
    s.m_nXScenesDlg = env.screenWidth - 250;
    s.m_nXShapesDlg = env.screenWidth - 250;
    s.m_nYScoreDlg = env.screenHeight - 185;
    s.m_nXExplorerDlg = env.screenWidth - 200;
    s.m_strPrevFontName = env.messageFontName;
    s.m_nPrevFontCharSet = env.charSet;
}

void ReadFirstSettings(const RegistryKey& key, ProgramSettings& s, const SettingsEnvironment& env) {
    ReadInt(key, "bLargeIconToolbar", s.m_bLargeIconToolbar);
    ReadInt(key, "bStatusBarOn", s.m_bStatusBarOn);
    ReadInt(key, "bDrawModeAfter", s.m_bDrawModeAfter);
    ReadInt(key, "bScenesIconPref", s.m_bScenesIconPref);
    ReadInt(key, "bRetainSelection", s.m_bRetainSelection);
    ReadInt(key, "bGridOnTop", s.m_bGridOnTop);
    ReadInt(key, "bMFCYieldExtra", s.m_bMFCYieldExtra);
    ReadInt(key, "bMarkOfWeb", s.m_bMarkOfWeb);
    // Sets the environment's default again just before the read, so a missing value gives that
    // default whatever the member held.
    s.m_bEnableOpenGL = env.openGLDefault ? 1 : 0;
    ReadInt(key, "bEnableOpenGL", s.m_bEnableOpenGL);
    ReadInt(key, "bDrawSymbolsPref", s.m_bDrawSymbolsPref);
    ReadInt(key, "bDontAskSkillLevel", s.m_bDontAskSkillLevel);
    ReadInt(key, "bDontAskGuideWizard", s.m_bDontAskGuideWizard);
    ReadInt(key, "bDontAskSuggestions", s.m_bDontAskSuggestions);
    ReadInt(key, "bDontAskLocalHttp", s.m_bDontAskLocalHttp);
    ReadInt(key, "bNotifySwfHtmlExport", s.m_bNotifySwfHtmlExport);
    ReadInt(key, "bChangeAllInstances", s.m_bChangeAllInstances);
    // Any stored value, whatever it is, turns the warning off.
    if (Present(key, "bAnimationMissing")) s.m_bWarnAnimationMissing = 0;
    ReadInt(key, "bAddToMovieMsg", s.m_bAddToMovieMsg);
    ReadInt(key, "bShowScore", s.m_bShowScore);
    ReadInt(key, "bShowShapes", s.m_bShowShapes);
    ReadInt(key, "bShowFrames", s.m_bShowFrames);
    ReadInt(key, "bShowExplorer", s.m_bShowExplorer);
    ReadInt(key, "bPreviewEntireMovie", s.m_bPreviewEntireMovie);
    ReadInt(key, "bLimitCheckPopups", s.m_bLimitCheckPopups);
    ReadInt(key, "bAddToSymbolLibrary", s.m_bAddToSymbolLibrary);
    ReadInt(key, "bViewSounds", s.m_bViewSounds);
    ReadInt(key, "bViewActions", s.m_bViewActions);
    // Whether "bViewSprites" is stored picks the default of the tween unit: 0 when it is there, 1
    // when it is not. A stored "nTweenUnit" then replaces either one, so these lines have to stay
    // in this order.
    const bool viewSpritesStored = Present(key, "bViewSprites");
    ReadInt(key, "bViewSprites", s.m_bViewSprites);
    s.m_nTweenUnit = viewSpritesStored ? 0 : 1;
    ReadInt(key, "nTweenUnit", s.m_nTweenUnit);
    ReadInt(key, "nSkillLevel", s.m_nSkillLevel);
    // kSkillOther is not kept as a level: a stored 773 becomes 33095. Other numbers pass through
    // as stored.
    if (s.m_nSkillLevel == kSkillOther) s.m_nSkillLevel = kSkillBasic;
}

// Expects s.m_bLimitCheckPopups to be read already. The canvas colour goes to doc here, while
// ReadDocumentSettings reads the undo depths and the compression switch, so a document needs both
// calls.
void ReadSecondSettings(const RegistryKey& key, ProgramSettings& s, DocumentSettings& doc,
                        const SettingsEnvironment& env) {
    ReadInt(key, "nBrowser", s.m_nBrowser);
    // A stored width of 0 becomes 1 and one of 5000 becomes 2880.
    ReadClamped(key, "nMovieWidth", s.m_nMovieWidth, kMinMovieSize, kMaxMovieSize);
    ReadClamped(key, "nMovieHeight", s.m_nMovieHeight, kMinMovieSize, kMaxMovieSize);
    ReadInt(key, "nFrameRate", s.m_nFrameRate);
    s.m_nFrameRate = ClampFrameRate(s.m_nFrameRate);
    ReadClamped(key, "nDefaultTweens", s.m_nDefaultTweens, 0, kMaxDefaultTweens);
    ReadClamped(key, "nFontSize", s.m_nFontSize, 1, kMaxFontSize);
    ReadColor(key, "cBonesColor", s.m_cBonesColor);
    ReadColor(key, "cCanvasColor", doc.m_cCanvasColor);

    const int sw = env.screenWidth, sh = env.screenHeight;
    // One row ties a value name to its field, to the position used when nothing is stored, and to
    // the largest position allowed. The pointers lead into s and are used in the loop below.
    struct Pane {
        const char* name;
        int* member;
        int fallback;
        int upper;
    };
    // On a 1024 by 768 screen the first row falls back to 744 with an upper bound of 974, and the
    // second to 70 with a bound of 678. A new pane needs a row here, a field in ProgramSettings
    // and a line in WriteSettings to be kept between runs.
    const Pane panes[] = {
        {"nXPropertyDlg", &s.m_nXPropertyDlg, sw - 280, sw - 50},
        {"nYPropertyDlg", &s.m_nYPropertyDlg, 70, sh - 90},
        {"nXFramesDlg", &s.m_nXFramesDlg, sw - 150, sw - 50},
        {"nYFramesDlg", &s.m_nYFramesDlg, 70, sh - 90},
        {"nXScenesDlg", &s.m_nXScenesDlg, sw - 250, sw - 50},
        {"nYScenesDlg", &s.m_nYScenesDlg, 70, sh - 90},
        {"nXSymbolsDlg", &s.m_nXSymbolsDlg, 150, sw - 50},
        {"nYSymbolsDlg", &s.m_nYSymbolsDlg, 70, sh - 90},
        {"nXShapesDlg", &s.m_nXShapesDlg, sw - 250, sw - 50},
        {"nYShapesDlg", &s.m_nYShapesDlg, 70, sh - 90},
        {"nXScoreDlg", &s.m_nXScoreDlg, 120, sw - 50},
        {"nYScoreDlg", &s.m_nYScoreDlg, sh - 185, sh - 50},
        {"nXExplorerDlg", &s.m_nXExplorerDlg, sw - 200, sw - 50},
        {"nYExplorerDlg", &s.m_nYExplorerDlg, 70, sh - 90},
        {"nXFillDlg", &s.m_nXFillDlg, 60, sw - 50},
        {"nYFillDlg", &s.m_nYFillDlg, 15, sh - 90},
        {"nXToolsDlg", &s.m_nXToolsDlg, 15, sw - 30},
        {"nYToolsDlg", &s.m_nYToolsDlg, 90, sh - 90},
    };
    for (const Pane& p : panes) {
        *p.member = p.fallback;
        // The fallback is already in the member, so a missing value gives a position worked out
        // for the present screen and not the one held before.
        ReadInt(key, p.name, *p.member);
        // Brings back a pane saved on a larger screen: x = 1500 becomes 974 at a width of 1024.
        // The fallback goes through the same clamp. With the switch off, the position is used as
        // stored.
        if (s.m_bLimitCheckPopups) ClampPane(*p.member, p.upper);
    }

    ReadInt(key, "nNavToolBarPos", s.m_nNavToolBarPos);
    ReadInt(key, "nGridTrans", s.m_nGridTrans);
    ReadInt(key, "nScriptFontWeight", s.m_nScriptFontWeight);
    ReadClamped(key, "nScriptFontSize", s.m_nScriptFontSize, 1, kMaxFontSize);
    ReadByte(key, "nScriptCharSet", s.m_nScriptCharSet);
    ReadInt(key, "bScriptItalic", s.m_bScriptItalic);
    ReadClamped(key, "nPrevFontSize", s.m_nPrevFontSize, 1, kMaxFontSize);
    // Puts the environment's character set in place before the read, as is done for the preview
    // font name below, so a missing value follows the present system. The script font has no such
    // step and keeps what its fields already hold.
    s.m_nPrevFontCharSet = env.charSet;
    ReadByte(key, "nPrevFontCharSet", s.m_nPrevFontCharSet);
    ReadInt(key, "nPrevFontSizeUnit", s.m_nPrevFontSizeUnit);
    ReadEditors(key, "AudEditors", "AudEditorLocs", s.m_AudioEditors);
    ReadEditors(key, "ImgEditors", "ImgEditorLocs", s.m_ImageEditors);
    // This is the version text left by the last WriteSettings call, not that of the running
    // program.
    ReadText(key, "Last Version", s.m_strLastVersion);
    ReadText(key, "Clip Art Path", s.m_strClipArtPath);
    ReadText(key, "Text Effects Path", s.m_strTextEffectsPath);
    ReadText(key, "Button Path", s.m_strButtonPath);
    ReadText(key, "Animated Art Path", s.m_strAnimatedArtPath);
    ReadText(key, "Web Interfaces Path", s.m_strWebInterfacesPath);
    ReadText(key, "Insert Movie Path", s.m_strInsertMoviePath);
    ReadText(key, "ScriptFontName", s.m_strScriptFontName);
    s.m_strPrevFontName = env.messageFontName;
    ReadText(key, "PrevFontName", s.m_strPrevFontName);
}

// The popup switch comes in as a parameter because MainFrameSettings has no copy of it; it belongs
// to ProgramSettings.
void ReadMainFrameSettings(const RegistryKey& key, MainFrameSettings& frame, bool limitCheckPopups) {
    ReadClamped(key, "nGridSize", frame.m_nGridSize, 0, kMaxGridSize);
    ReadInt(key, "bGrid", frame.m_bGrid);
    ReadInt(key, "bSnapToGrid", frame.m_bSnapToGrid);
    ReadInt(key, "nBorderThickDef", frame.m_nBorderThickDef);
    // Bounded from below alone: -3 becomes 0, while a large thickness stays as stored.
    frame.m_nBorderThickDef = std::max(frame.m_nBorderThickDef, 0);
    ReadInt(key, "nFillTransDef", frame.m_nFillTransDef);
    ReadInt(key, "nBorderTransDef", frame.m_nBorderTransDef);
    ReadColor(key, "nFillColorDef", frame.m_nFillColorDef);
    ReadColor(key, "nBorderColorDef", frame.m_nBorderColorDef);
    ReadColor(key, "nUnselPointColorCustom", frame.m_nUnselPointColorCustom);
    ReadInt(key, "nViewOffsetX", frame.m_nViewOffsetX);
    ReadInt(key, "nViewOffsetY", frame.m_nViewOffsetY);
    // With the limit on, an offset of 450 becomes 300 and one of -450 becomes -300; with it off,
    // offsets stay as stored.
    if (limitCheckPopups) {
        frame.m_nViewOffsetX = std::clamp(frame.m_nViewOffsetX, -kMaxViewOffset, kMaxViewOffset);
        frame.m_nViewOffsetY = std::clamp(frame.m_nViewOffsetY, -kMaxViewOffset, kMaxViewOffset);
    }
}

// An undo depth of 0 is allowed; -5 becomes 0 and 5000 becomes 1000.
void ReadDocumentSettings(const RegistryKey& key, DocumentSettings& doc) {
    ReadClamped(key, "nLocalUndos", doc.m_nLocalUndos, 0, kMaxUndoDepth);
    ReadClamped(key, "nGlobalUndos", doc.m_nGlobalUndos, 0, kMaxUndoDepth);
    ReadInt(key, "bSaveCompressed", doc.m_bSaveCompressed);
}

// The names have to match those in the read functions letter for letter, or a value is written
// under one name and looked for under another. Renaming a value means changing both sides.
void WriteSettings(RegistryKey& key, const ProgramSettings& s, const MainFrameSettings& frame,
                   const DocumentSettings& doc, const std::string& libraryVersion, const std::string& playerPath,
                   const std::function<void(const char*)>& trace) {
    // Two writers mirror the two kinds of read: dword keeps colours unsigned, as ReadColor
    // expects, and number stores signed values for ReadInt.
    auto dword = [&](const char* name, std::uint32_t value) { key.WriteDword(kSettingsKey, name, value); };
    auto number = [&](const char* name, int value) {
        key.WriteDword(kSettingsKey, name, static_cast<std::int32_t>(value));
    };
    number("nNavToolBarPos", s.m_nNavToolBarPos);
    number("nSkillLevel", s.m_nSkillLevel);
    number("nBrowser", s.m_nBrowser);
    number("bDontAskSkillLevel", s.m_bDontAskSkillLevel);
    number("bDontAskGuideWizard", s.m_bDontAskGuideWizard);
    number("bDontAskSuggestions", s.m_bDontAskSuggestions);
    number("bDontAskLocalHttp", s.m_bDontAskLocalHttp);
    number("bNotifySwfHtmlExport", s.m_bNotifySwfHtmlExport);
    number("bShowShapes", s.m_bShowShapes);
    number("bShowFrames", s.m_bShowFrames);
    number("bShowScore", s.m_bShowScore);
    number("bShowExplorer", s.m_bShowExplorer);
    number("bMarkOfWeb", s.m_bMarkOfWeb);
    number("bEnableOpenGL", s.m_bEnableOpenGL);
    number("bLimitCheckPopups", s.m_bLimitCheckPopups);
    number("bAddToSymbolLibrary", s.m_bAddToSymbolLibrary);
    number("nTweenUnit", s.m_nTweenUnit);
    number("bDrawModeAfter", s.m_bDrawModeAfter);
    number("bScenesIconPref", s.m_bScenesIconPref);
    number("bRetainSelection", s.m_bRetainSelection);
    number("bDrawSymbolsPref", s.m_bDrawSymbolsPref);
    number("nDefaultTweens", s.m_nDefaultTweens);
    number("nLocalUndos", doc.m_nLocalUndos);
    number("nGlobalUndos", doc.m_nGlobalUndos);
    number("bSaveCompressed", doc.m_bSaveCompressed);
    number("bViewSprites", s.m_bViewSprites);
    number("bViewActions", s.m_bViewActions);
    number("bViewSounds", s.m_bViewSounds);
    number("bPreviewEntireMovie", s.m_bPreviewEntireMovie);
    number("bLargeIconToolbar", s.m_bLargeIconToolbar);
    number("bStatusBarOn", s.m_bStatusBarOn);
    number("bGridOnTop", s.m_bGridOnTop);
    number("bMFCYieldExtra", s.m_bMFCYieldExtra);
    number("bChangeAllInstances", s.m_bChangeAllInstances);
    number("bAnimationMissing", s.m_bWarnAnimationMissing);
    number("bAddToMovieMsg", s.m_bAddToMovieMsg);
    number("nGridTrans", s.m_nGridTrans);
    dword("cBonesColor", s.m_cBonesColor);
    dword("cCanvasColor", doc.m_cCanvasColor);
    dword("nUnselPointColorCustom", frame.m_nUnselPointColorCustom);
    number("nGridSize", frame.m_nGridSize);
    number("bGrid", frame.m_bGrid);
    number("bSnapToGrid", frame.m_bSnapToGrid);
    number("nBorderThickDef", frame.m_nBorderThickDef);
    number("nFillTransDef", frame.m_nFillTransDef);
    number("nBorderTransDef", frame.m_nBorderTransDef);
    dword("nFillColorDef", frame.m_nFillColorDef);
    dword("nBorderColorDef", frame.m_nBorderColorDef);
    number("nMovieWidth", s.m_nMovieWidth);
    number("nMovieHeight", s.m_nMovieHeight);
    number("nFrameRate", s.m_nFrameRate);
    number("nFontSize", s.m_nFontSize);
    number("nXPropertyDlg", s.m_nXPropertyDlg);
    number("nYPropertyDlg", s.m_nYPropertyDlg);
    number("nXFramesDlg", s.m_nXFramesDlg);
    number("nYFramesDlg", s.m_nYFramesDlg);
    number("nXScenesDlg", s.m_nXScenesDlg);
    number("nYScenesDlg", s.m_nYScenesDlg);
    number("nXSymbolsDlg", s.m_nXSymbolsDlg);
    number("nYSymbolsDlg", s.m_nYSymbolsDlg);
    number("nXShapesDlg", s.m_nXShapesDlg);
    number("nYShapesDlg", s.m_nYShapesDlg);
    number("nXScoreDlg", s.m_nXScoreDlg);
    number("nYScoreDlg", s.m_nYScoreDlg);
    number("nXFillDlg", s.m_nXFillDlg);
    number("nYFillDlg", s.m_nYFillDlg);
    number("nXToolsDlg", s.m_nXToolsDlg);
    number("nYToolsDlg", s.m_nYToolsDlg);
    number("nViewOffsetX", frame.m_nViewOffsetX);
    number("nViewOffsetY", frame.m_nViewOffsetY);
    number("nScriptFontWeight", s.m_nScriptFontWeight);
    number("nScriptFontSize", s.m_nScriptFontSize);
    // The byte widens to an int and is stored as a whole number; ReadByte narrows it again on the
    // way back.
    number("nScriptCharSet", s.m_nScriptCharSet);
    number("bScriptItalic", s.m_bScriptItalic);
    number("nPrevFontSize", s.m_nPrevFontSize);
    number("nPrevFontCharSet", s.m_nPrevFontCharSet);
    number("nPrevFontSizeUnit", s.m_nPrevFontSizeUnit);
    // Calling an empty std::function throws, and the header's default is an empty one, so it is
    // tested before each call.
    if (trace) trace("before outputting audio editors");
    WriteEditors(key, "AudEditors", "AudEditorLocs", s.m_AudioEditors);
    if (trace) trace("before outputting image editors");
    WriteEditors(key, "ImgEditors", "ImgEditorLocs", s.m_ImageEditors);
    // Stores the caller's libraryVersion and not s.m_strLastVersion, which still holds the text
    // read from the key.
    key.WriteString(kSettingsKey, "Last Version", libraryVersion);
    key.WriteString(kSettingsKey, "Clip Art Path", s.m_strClipArtPath);
    key.WriteString(kSettingsKey, "Text Effects Path", s.m_strTextEffectsPath);
    key.WriteString(kSettingsKey, "Button Path", s.m_strButtonPath);
    key.WriteString(kSettingsKey, "Animated Art Path", s.m_strAnimatedArtPath);
    key.WriteString(kSettingsKey, "Web Interfaces Path", s.m_strWebInterfacesPath);
    key.WriteString(kSettingsKey, "Insert Movie Path", s.m_strInsertMoviePath);
    // The path comes from the caller and has no field in the structs; the read functions above do
    // not read it back.
    key.WriteString(kSettingsKey, "sPlayerPath", playerPath);
    key.WriteString(kSettingsKey, "ScriptFontName", s.m_strScriptFontName);
    key.WriteString(kSettingsKey, "PrevFontName", s.m_strPrevFontName);
}

void ReadTraceSwitches(const std::filesystem::path& iniFile, ProgramSettings& s) {
    std::error_code ec;
    // The error_code form reports trouble without throwing. A missing file, or a folder of that
    // name, leaves the switches as they were.
    if (!std::filesystem::is_regular_file(iniFile, ec)) return;
    const platform::IniStore ini(iniFile);
    // Once the file exists, a switch it does not mention becomes 0, even if the member was 1
    // before.
    auto read = [&](const char* name, int& member) { member = ini.GetBool(kIniSection, name, false) ? 1 : 0; };
    read("TraceTimelineResize", s.m_bTraceTimelineResize);
    read("TraceExit", s.m_bTraceExit);
    read("TraceWebBrowser", s.m_bTraceWebBrowser);
    read("TraceExportSwf", s.m_bTraceExportSwf);
    read("MakeAsciiFun", s.m_bMakeAsciiFun);
    read("LoadStylesOnExport", s.m_bLoadStylesOnExport);
}

}  // namespace glim::app
