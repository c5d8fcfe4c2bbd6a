#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formats/swf/swf_writer.h"

// Characters that ActionScript reaches by linkage name (ExportAssets), the action records of the
// component library copied into a DoAction of the movie, and the video stream placeholder that
// FLV playback fills.
namespace glim::swf {

struct ExportedAsset {
    uint16_t id = 0;
    std::string name;
};

// The linkage names of the fixed assets of the component runtime.
inline constexpr const char* kTransitionsAssetName = "VQ8_Transitions";
inline constexpr const char* kVideoHolderAssetName = "VQ8_VideoHolder";
// Skin images take the ids from this one upward, across all used media-player styles.
inline constexpr uint16_t kFirstSkinImageId = 17000;

// The linkage name of a skin image: the style's name without its spaces, "_", then the image
// file's name without folder and extension ("Blue Steel", "skins/play.png": "BlueSteel_play").
std::string SkinAssetName(const std::string& styleName, const std::string& imagePath);

// ExportAssets (56) of the entries in order; nothing when there is none. At most 65,535 entries
// fit the count: the rest are left out.
void WriteExportAssets(SwfWriterBase& w, std::span<const ExportedAsset> assets);

// The component library file of a SWF version, in the program's "bin" folder.
std::string ComponentLibraryFileName(int version);

// Largest component library copied (its uncompressed length).
inline constexpr uint32_t kMaxComponentLibraryLength = 16u * 1024u * 1024u;

// The action records of the component library at path: its uncompressed bytes from offset 32 to
// 5 bytes before its end (the library's own DoAction end, ShowFrame and End), which must be whole
// action records for the caller's DoAction. False with the message when the file cannot be read,
// is no SWF file, is longer than the cap, holds fewer bytes than its header says, or a record
// runs past the end of that range.
bool ReadComponentLibraryActions(const std::string& path, std::vector<uint8_t>& actions, std::string& message);

// DefineVideoStream (60): no frames, the size, no deblocking or smoothing, codec byte 0 (the
// holder's script fills it from an FLV file).
void WriteDefineVideoStream(SwfWriterBase& w, uint16_t id, int width, int height);

// Whether the name can stand in a script as an identifier: a letter, "_" or "$", then letters,
// digits, "_" or "$".
bool IsScriptIdentifier(const std::string& name);

// The frame script that plays the FLV file through the video object of that instance name: a net
// stream on a local connection, buffered for 5 seconds. The file name (backslashes made slashes)
// stands in a string literal with its quotes and backslashes escaped; nullopt when the file name
// is empty or the instance name is not an identifier, which a script could not name.
std::optional<std::string> VideoHolderScript(const std::string& instanceName, const std::string& flvPath);

}  // namespace glim::swf
