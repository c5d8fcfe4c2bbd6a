#pragma once
// The export dialogs without a window: "Export Settings" with its two pages ("Flash Movie (SWF
// File)" and "HTML File") and its small dialogs ("More", "Image Compression Options", "Meta Data",
// "Flash Version"), and "SWF File Statistics". Each model holds what its controls show and does
// what their handlers do; the window mirrors it and a test drives it the same way.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/export_settings.h"

namespace glim {
class CFunDoc;
struct SwfFileStats;
}  // namespace glim

namespace glim::editor {

class ExportWindows;
class PreloaderTweenDialogs;

inline constexpr const char* kExportSettingsCaption = "Export Settings";
inline constexpr const char* kSwfSettingsPageCaption = "Flash Movie (SWF File)";
inline constexpr const char* kHtmlSettingsPageCaption = "HTML File";
inline constexpr const char* kMoreSwfOptionsCaption = "More";
inline constexpr const char* kImageCompressionCaption = "Image Compression Options";
inline constexpr const char* kMetaDataCaption = "Meta Data";
inline constexpr const char* kFlashVersionCaption = "Flash Version";
inline constexpr const char* kSwfStatisticsCaption = "SWF File Statistics";

inline constexpr const char* kSwfSettingsHelp = "Context Help\\swfsettings.htm";
inline constexpr const char* kSwfSettingsBasicHelp = "Context Help\\swfsettingsbasic.htm";
inline constexpr const char* kHtmlSettingsHelp = "Context Help\\htmlsettings.htm";
inline constexpr const char* kHtmlSettingsBasicHelp = "Context Help\\htmlsettingsbasic.htm";

// The lists of the SWF page and of "Flash Version", in their order.
const std::vector<std::string>& JpegQualityEntries();  // "20" .. "95"
const std::vector<std::string>& WavCompressionEntries();
const std::vector<std::string>& PlacementEntries();
const std::vector<std::string>& VersionEntries();
const std::vector<std::string>& PlaybackSecurityEntries();
const std::vector<std::string>& SkinQualityEntries();
const std::vector<std::string>& AlphaCompressionEntries();

// "Meta Data": the title and the description, edited as they are.
struct MetaDataValues {
    std::string title;
    std::string description;
};

// "Image Compression Options": the list entries of the skin quality and of the compression of
// images with an alpha channel (0 zlib, 1 jpeg).
struct ImageCompressionValues {
    int qualityEntry = 3;
    int compressionEntry = 1;
};

// "Flash Version": the recommended (minimum) version shown and the chosen list entry.
class FlashVersionModel {
public:
    FlashVersionModel(int minimumVersion, int versionChoice);
    const std::string& MinimumText() const { return m_MinimumText; }
    // The version list's entry; -1 for none.
    int Entry() const { return m_nEntry; }
    void SelectEntry(int entry) { m_nEntry = entry; }

private:
    std::string m_MinimumText;
    int m_nEntry;
};

// The small dialogs the pages open; each answers false for Cancel (or when the window has none).
struct ExportSettingsDialogs {
    std::function<bool(bool& transitionsImage)> more;
    std::function<bool(ImageCompressionValues&)> imageCompression;
    std::function<bool(MetaDataValues&)> metaData;
    std::function<void(const std::string& topic)> help;
};

class ExportSettingsModel {
public:
    // The values as PrepareExportSettings gives them; the skill level decides what the pages
    // offer; the reason is the last version test's (CFunDoc::m_strVersionReason).
    ExportSettingsModel(ExportSettingsValues values, int skillLevel, std::string versionReason);

    const ExportSettingsValues& Values() const { return m_Values; }
    ExportSettingsDialogs dialogs;

    // ---- what the SWF page shows
    // Basic and Wizards hide the text-variable and component boxes and both "Advanced..." buttons.
    bool ShowsAdvancedOptions() const;
    // The group of Flash 6/7/8 options (its four boxes and "Advanced..." (More)) is enabled.
    bool Flash6OptionsEnabled() const { return m_bFlash6Enabled; }
    // The JPEG quality text as stored (the combo keeps what was typed).
    const std::string& JpegQualityText() const { return m_Values.jpegQualityText; }
    // The title, or the description when the title is empty.
    std::string MetaText() const;

    // ---- the SWF page's handlers
    void TypeJpegQuality(const std::string& text);
    void ChooseJpegQuality(int entry);
    void SelectWavCompression(int entry) { m_Values.wavCompressionIndex = entry; }
    void SelectPlacement(int entry) { m_Values.loadAtFirstUse = entry == 1; }
    void SelectPlaybackSecurity(int entry) { m_Values.localPlaybackSecurity = entry; }
    void SelectVersion(int entry);
    void ToggleTextVariable() { m_Values.variableIsObjectName = !m_Values.variableIsObjectName; }
    void ToggleFlash6Components() { m_Values.flash6Components = !m_Values.flash6Components; }
    // A Flash 8 component switch turned on picks version 8.
    void ToggleFlash8Components();
    void ToggleCompress() { m_Values.compress = !m_Values.compress; }
    // "Reason": an information box with the reason of the minimum version.
    void ShowReason() const;
    void MoreOptions();
    void ImageCompression();
    void EditMetaData();
    void SwfHelp() const;

    // ---- the HTML page
    // The FlashVars group is offered at the Advanced levels only.
    bool ShowsFlashVars() const { return IsAdvancedLevel(); }
    // 0 the movie beside the page, 1 in the subfolder (the edit enabled).
    int SubfolderChoice() const { return m_nSubfolderChoice; }
    const std::string& SubfolderText() const { return m_SubfolderText; }
    void ToggleLoop() { m_Values.loop = !m_Values.loop; }
    void ToggleTransparent() { m_Values.transparent = !m_Values.transparent; }
    void SetFlashVars(const std::string& text) { m_Values.flashVars = text; }
    void ChooseSameFolder();
    void ChooseSubfolder();
    void SetSubfolder(const std::string& text);
    void HtmlHelp() const;

private:
    bool IsAdvancedLevel() const;
    void FollowVersion();

    ExportSettingsValues m_Values;
    int m_nSkill;
    std::string m_Reason;
    bool m_bFlash6Enabled = true;
    int m_nSubfolderChoice = 0;
    std::string m_SubfolderText;
};

// File/Export Settings...: the measuring export, the window's dialog (true on OK) and, on OK, the
// values stored in the document. False when nothing was stored (or without the window).
bool RunExportSettings(CFunDoc& doc, int skillLevel, const ExportSettingsDialogs& dialogs, ExportWindows* windows);

// "SWF File Statistics": kilobytes of each share, the preloader and the export version, with the
// two "Change..." buttons.
class SwfStatisticsModel {
public:
    SwfStatisticsModel(CFunDoc& doc, const SwfFileStats& stats);

    const std::string& Sound() const { return m_Sound; }
    const std::string& Jpeg() const { return m_Jpeg; }
    const std::string& Scripts() const { return m_Scripts; }
    const std::string& Vectors() const { return m_Vectors; }
    const std::string& Total() const { return m_Total; }
    const std::string& Preloader() const { return m_Preloader; }
    const std::string& Version() const { return m_Version; }

    // The windows the two buttons open; without them a button changes nothing. The Preloader
    // dialog changes the document itself; the box follows it.
    PreloaderTweenDialogs* preloaderDialogs = nullptr;
    ExportWindows* dialogs = nullptr;
    void ChangePreloader();
    void ChangeVersion();

private:
    CFunDoc& m_Doc;
    std::string m_Sound, m_Jpeg, m_Scripts, m_Vectors, m_Total, m_Preloader, m_Version;
};

}  // namespace glim::editor
