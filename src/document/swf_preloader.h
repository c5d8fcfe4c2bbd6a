#pragma once
// The preload section of the SWF export: the frames the document's preloader
// writes before the movie's own.

#include <string>

namespace glim {
class CFunDoc;
namespace swf {
class SwfWriterBase;
}

namespace docmsg {
inline constexpr const char* kPreloaderNotFun = "Preloader file is not a .fun file.";
inline constexpr const char* kPreloaderScriptMissing = "Can't find preload.as file in bin folder";
}  // namespace docmsg

// Writes the preloader's frames (none without a preloader) and gives their
// number in `frames`. False when the export must stop: the message has been
// shown, and the driver ends without a message of its own.
bool WritePreloadSection(swf::SwfWriterBase& w, CFunDoc& doc, int& frames);

// Whether a movie-file preloader's file is a document (its name ends in
// ".fun", in any case).
bool IsFunDocumentName(const std::string& path);

}  // namespace glim
