/*
 * Keeps the state behind the export dialogs and carries it to and from the document.
 * RunExportSettings prepares the values, lets the window drive an ExportSettingsModel over its own
 * copy of them, and applies that copy only on OK, so a cancelled dialog needs no undoing.
 * SwfStatisticsModel works the other way: it holds the document itself, and its two buttons change
 * it at once. List entries travel as positions, so the order of the lists is part of what the
 * models rely on.
 */
#include "editor/dialogs/export_dialogs.h"

#include <cstdlib>
#include <utility>

#include "base/host/host.h"
#include "base/settings/program_settings.h"
#include "document/fun_doc.h"
#include "editor/state/export_windows.h"
#include "editor/state/preloader_tween_dialogs.h"

namespace glim::editor {

namespace {

std::vector<std::string> ExportJpegQualityList() {
    std::vector<std::string> out;
    for (int q = 20; q <= 95; q += 5) out.push_back(std::to_string(q));
    return out;
}

bool ExportPagesAtBasicLevel(int skill) { return skill == app::kSkillBasic || skill == app::kSkillWizards; }

}  // namespace

// Built on the first call and kept for the rest of the program, so the reference stays valid. The
// sixteen entries run in steps of 5: entry 0 is "20", entry 15 is "95".
const std::vector<std::string>& JpegQualityEntries() {
    static const std::vector<std::string> entries = ExportJpegQualityList();
    return entries;
}

const std::vector<std::string>& WavCompressionEntries() {
    static const std::vector<std::string> entries = {"2 bits", "3 bits", "4 bits", "5 bits"};
    return entries;
}

const std::vector<std::string>& PlacementEntries() {
    static const std::vector<std::string> entries = {"Export images and sounds at beginning of swf",
                                                     "Export images and sounds as they are used"};
    return entries;
}

// The positions carry meaning: ToggleFlash8Components picks entry 4 as "8", and ChangeVersion
// takes entry 0 as the minimum version. Reordering or inserting entries means changing both.
const std::vector<std::string>& VersionEntries() {
    static const std::vector<std::string> entries = {"Use above minimum version", "5", "6", "7", "8"};
    return entries;
}

const std::vector<std::string>& PlaybackSecurityEntries() {
    static const std::vector<std::string> entries = {"Access local files only", "Access network only"};
    return entries;
}

const std::vector<std::string>& SkinQualityEntries() {
    static const std::vector<std::string> entries = {"80", "85", "90", "95"};
    return entries;
}

const std::vector<std::string>& AlphaCompressionEntries() {
    static const std::vector<std::string> entries = {"zlib", "jpeg"};
    return entries;
}

FlashVersionModel::FlashVersionModel(int minimumVersion, int versionChoice)
    : m_MinimumText(std::to_string(minimumVersion)), m_nEntry(VersionIndexOf(versionChoice, minimumVersion)) {}

// Switches that need Flash 6 are cleared as the dialog opens, so OK stores them cleared even when
// no control was touched. At Basic and Wizards they keep their values, because the pages hide
// those options there.
ExportSettingsModel::ExportSettingsModel(ExportSettingsValues values, int skillLevel, std::string versionReason)
    : m_Values(std::move(values)), m_nSkill(skillLevel), m_Reason(std::move(versionReason)) {
    if (!ExportPagesAtBasicLevel(m_nSkill) && !EffectiveVersionAtLeast6(m_Values)) {
        ClearSwitchesBelowFlash6(m_Values);
        m_bFlash6Enabled = false;
    }
    // An empty folder name stands for "beside the page", so the choice is derived from the text
    // and not stored separately.
    m_SubfolderText = m_Values.swfFolder;
    m_nSubfolderChoice = m_SubfolderText.empty() ? 0 : 1;
}

bool ExportSettingsModel::IsAdvancedLevel() const {
    return m_nSkill == app::kSkillAdvanced || m_nSkill == app::kSkillOther;
}

bool ExportSettingsModel::ShowsAdvancedOptions() const { return !ExportPagesAtBasicLevel(m_nSkill); }

std::string ExportSettingsModel::MetaText() const {
    return m_Values.metaTitle.empty() ? m_Values.metaDescription : m_Values.metaTitle;
}

// strtol gives 0 for text without leading digits, so an empty or non-numeric entry is stored as
// typed, and so is a low one such as "5". "96" and "100" both become "95".
void ExportSettingsModel::TypeJpegQuality(const std::string& text) {
    // The box keeps what was typed; what is stored never goes past the list's highest quality.
    m_Values.jpegQualityText = std::strtol(text.c_str(), nullptr, 10) >= 96 ? "95" : text;
}

void ExportSettingsModel::ChooseJpegQuality(int entry) {
    const auto& entries = JpegQualityEntries();
    if (entry >= 0 && entry < static_cast<int>(entries.size()))
        m_Values.jpegQualityText = entries[static_cast<std::size_t>(entry)];
}

void ExportSettingsModel::SelectVersion(int entry) {
    m_Values.versionIndex = entry;
    if (IsAdvancedLevel()) FollowVersion();
}

// Moving back to a higher version enables the group again, but switches cleared on the way are not
// turned back on.
void ExportSettingsModel::FollowVersion() {
    m_bFlash6Enabled = EffectiveVersionAtLeast6(m_Values);
    ClearSwitchesBelowFlash6(m_Values);
}

void ExportSettingsModel::ToggleFlash8Components() {
    m_Values.flash8Components = !m_Values.flash8Components;
    if (m_Values.flash8Components && m_Values.versionIndex != 4) m_Values.versionIndex = 4;
}

void ExportSettingsModel::ShowReason() const { platform::GetHost().Message(m_Reason); }

void ExportSettingsModel::MoreOptions() {
    // The dialog works on a local copy, so whatever it wrote before a Cancel is dropped.
    // ImageCompression and EditMetaData do the same.
    bool transitions = m_Values.transitionsBitmap;
    if (dialogs.more && dialogs.more(transitions)) m_Values.transitionsBitmap = transitions;
}

void ExportSettingsModel::ImageCompression() {
    ImageCompressionValues v;
    v.compressionEntry = m_Values.jpegForAlphaImages ? 1 : 0;
    v.qualityEntry = SkinQualityEntry(m_Values.skinJpegQuality);
    if (!dialogs.imageCompression || !dialogs.imageCompression(v)) return;
    m_Values.jpegForAlphaImages = v.compressionEntry != 0;
    m_Values.skinJpegQuality = SkinQualityOfEntry(v.qualityEntry);
}

void ExportSettingsModel::EditMetaData() {
    MetaDataValues v{m_Values.metaTitle, m_Values.metaDescription};
    if (!dialogs.metaData || !dialogs.metaData(v)) return;
    m_Values.metaTitle = v.title;
    m_Values.metaDescription = v.description;
}

void ExportSettingsModel::SwfHelp() const {
    if (dialogs.help) dialogs.help(ExportPagesAtBasicLevel(m_nSkill) ? kSwfSettingsBasicHelp : kSwfSettingsHelp);
}

// The typed name is dropped as well: after "movies", choosing the same folder and then the
// subfolder again starts from an empty edit. If it is left empty, the dialog opens with the same
// folder chosen next time.
void ExportSettingsModel::ChooseSameFolder() {
    m_nSubfolderChoice = 0;
    m_SubfolderText.clear();
    m_Values.swfFolder.clear();
}

void ExportSettingsModel::ChooseSubfolder() {
    m_nSubfolderChoice = 1;
    m_Values.swfFolder = m_SubfolderText;
}

void ExportSettingsModel::SetSubfolder(const std::string& text) {
    m_SubfolderText = text;
    m_Values.swfFolder = text;
}

void ExportSettingsModel::HtmlHelp() const {
    if (dialogs.help) dialogs.help(ExportPagesAtBasicLevel(m_nSkill) ? kHtmlSettingsBasicHelp : kHtmlSettingsHelp);
}

// Refused while the movie plays. Open edits are ended before the values are prepared, so that
// these see the finished edits. With null `windows` or on Cancel the result is false and no values
// are applied, but the edits have been ended all the same.
bool RunExportSettings(CFunDoc& doc, int skillLevel, const ExportSettingsDialogs& dialogs, ExportWindows* windows) {
    if (doc.Frame().IsPlaying()) return false;
    doc.Frame().EndEditsDiscardingFrameUndo(true, false);
    ExportSettingsModel model(PrepareExportSettings(doc), skillLevel, doc.m_strVersionReason);
    model.dialogs = dialogs;
    if (!windows || !windows->ExportSettings(model)) return false;
    ApplyExportSettings(doc, model.Values());
    return true;
}

// The sizes are those of the export that `stats` measured; the two buttons refresh only the
// preloader and version texts.
SwfStatisticsModel::SwfStatisticsModel(CFunDoc& doc, const SwfFileStats& stats) : m_Doc(doc) {
    const SwfFileStats::Shown kb = stats.Kilobytes();
    m_Sound = std::to_string(kb.sound);
    m_Jpeg = std::to_string(kb.jpeg);
    m_Scripts = std::to_string(kb.scripts);
    m_Vectors = std::to_string(kb.vectors);
    m_Total = std::to_string(kb.total);
    m_Preloader = stats.hasPreloader ? "Yes" : "No";
    m_Version = std::to_string(doc.GetSwfVersion());
}

void SwfStatisticsModel::ChangePreloader() {
    if (preloaderDialogs) preloaderDialogs->Preloader(m_Doc);
    // Read back from the document whatever happened in the dialog, since the dialog changes the
    // document directly.
    m_Preloader = m_Doc.HasPreloader() ? "Yes" : "No";
}

void SwfStatisticsModel::ChangeVersion() {
    const int minimum = MinimumSwfVersion(m_Doc);
    FlashVersionModel version(minimum, m_Doc.m_Settings.m_nFlashVersion);
    if (!dialogs || !dialogs->FlashVersion(version)) return;
    const int entry = version.Entry();
    // Without a chosen entry (-1) the document stays as it is.
    if (entry < 0 || entry >= static_cast<int>(VersionEntries().size())) return;
    ApplyFlashVersionEntry(m_Doc, entry);
    // Entry 0 is a phrase, not a number, so the minimum version is shown for it; entry 2 shows
    // "6".
    m_Version = entry == 0 ? version.MinimumText() : VersionEntries()[static_cast<std::size_t>(entry)];
}

}  // namespace glim::editor
