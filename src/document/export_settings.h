#pragma once
// The export settings of a document and the rule that picks the SWF player
// version of an export: the lowest version the movie needs (with the reason
// that the Export Settings dialog shows) and the version the user chose.

#include <string>
#include <vector>

namespace glim {

class CFunDoc;

namespace versionreason {
inline constexpr const char* kFlash8Component = "Flash 8 component";
inline constexpr const char* kFlash8MotionScript = "Flash 8 motion script";
inline constexpr const char* kFlash8Shape = "Flash 8 filter, blend mode, or bitmap caching";
inline constexpr const char* kFlash7ActionScript = "Flash 7 action script";
inline constexpr const char* kFlash6ActionScript = "Flash 6 action script";
inline constexpr const char* kFlash6MotionScript = "Flash 6 motion script";
inline constexpr const char* kEmbeddedFont = "Embedded font";
inline constexpr const char* kFlash6Component = "Flash 6 component";
inline constexpr const char* kFlvObject = "FLV object";
}  // namespace versionreason

// Each check answers whether the document's movie tree (or its nested-movie
// list) needs that player version and stores the reason in
// doc.m_strVersionReason. A Flash 8 need drops a chosen version of 1 to 7
// back to -2 (not chosen), for good.
bool RequiresFlash8(CFunDoc& doc);
bool RequiresFlash7(CFunDoc& doc);
bool RequiresFlash6(CFunDoc& doc);
// What the version check finds of the main movie's tree in its walk, which an export reads
// rather than walking the tree again for it.
struct MainTreeFacts {
    bool component = false;                    // a component of any kind in one of its movies
    bool flash6Component = false;              // a Flash 6 component in one of its movies
    std::vector<std::string> effectClipNames;  // the clips its letter effects use (AddEffectLibraryClipNames)
};
// The lowest version the movie needs: 8, 7, 6 or 5; with `tree`, what it found of the main
// movie's tree.
int MinimumSwfVersion(CFunDoc& doc, MainTreeFacts* tree = nullptr);
// The version of an export from the minimum and the chosen version: -2 gives
// at least 6, a chosen version above 0 is taken as it is, 0 and -1 give the minimum.
int ResolveSwfVersion(int chosen, int minimum);

// The values of the Export Settings dialog, as the dialog shows them.
struct ExportSettingsValues {
    std::string jpegQualityText;  // typed text; read as a number and clamped to 0..100
    int skinJpegQuality = 95;
    int wavCompressionIndex = 2;  // "$sb$" less 2
    std::string minimumVersionText;
    int versionIndex = 0;         // 0 automatic, 1..4 for versions 5..8
    bool loadAtFirstUse = false;  // the inverse of "load first"
    bool loop = true;
    bool variableIsObjectName = false;
    bool flash6Components = false;
    bool flash8Components = false;
    bool transitionsBitmap = false;
    bool compress = true;
    int localPlaybackSecurity = 0;
    bool transparent = false;
    bool jpegForAlphaImages = true;
    std::string flashVars;
    std::string metaTitle;
    std::string metaDescription;
    std::string swfFolder;
};

// The dialog's values from the document; minimumVersion from MinimumSwfVersion.
ExportSettingsValues ExportSettingsFromDocument(const CFunDoc& doc, int minimumVersion);
// The values of an OK back into the document, which becomes modified.
void ApplyExportSettings(CFunDoc& doc, const ExportSettingsValues& values);
// File/Export Settings...: a measuring export brings the movie's export state
// up to date (with both JPEG qualities at 50 for its length), then the dialog's
// values with the minimum version (the Flash 6 switches off below version 6). The window shows
// them and, on OK, calls ApplyExportSettings; Cancel changes nothing.
ExportSettingsValues PrepareExportSettings(CFunDoc& doc);
// The list index of a chosen version (-2 follows the minimum); -1, no selection, for a value the
// list does not hold. An index outside the list leaves the choice unchanged on OK.
int VersionIndexOf(int chosenVersion, int minimumVersion);
// Whether the dialog's version is 6 or later: an entry of 6, 7 or 8, or the minimum version when
// the entry follows it.
bool EffectiveVersionAtLeast6(const ExportSettingsValues& values);
// The dialog opens with the four Flash 6 switches (text variable, both component switches,
// compression) off when the movie is written for an earlier player.
void ClearSwitchesBelowFlash6(ExportSettingsValues& values);
// "Image Compression Options": the entry of a skin JPEG quality ((quality - 80) / 5, in 0..3)
// and the quality of an entry (80, 85, 90, 95).
int SkinQualityEntry(int quality);
int SkinQualityOfEntry(int entry);
// OK of the "Flash Version" dialog: the version choice of the list entry (no selection leaves
// it); a changed choice marks the document modified. True when it changed.
bool ApplyFlashVersionEntry(CFunDoc& doc, int versionIndex);

}  // namespace glim
