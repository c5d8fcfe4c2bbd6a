#pragma once
// The files a movie needs when it is published: images, sounds, imported SWF and FLV files, and
// what actions and components load at run time. One row per use, walking the main movie, the
// document's nested movies and every movie nested in a used shape.

#include <string>
#include <vector>

namespace glim {

class CFunDoc;

namespace depmsg {
inline constexpr const char* kImage = "image";
inline constexpr const char* kImportSwf = "import swf";
inline constexpr const char* kImportFlv = "import flv";
inline constexpr const char* kSound = "sound";
inline constexpr const char* kLoadSwf = "load swf";
inline constexpr const char* kLoadText = "load text";
inline constexpr const char* kSoundLibrary = "sound library";
inline constexpr const char* kBitmapLibrary = "bitmap library";
inline constexpr const char* kOverSuffix = " over";
inline constexpr const char* kDownSuffix = " down";
}  // namespace depmsg

struct DependencyRow {
    std::string type;      // one of the kind texts above
    std::string location;  // the file path or URL
    std::string object;    // the object that uses it (may be empty)
    std::string where;     // the nested movie's name and "/", or a key frame's place; empty in the main movie
    bool operator==(const DependencyRow&) const = default;
};

// Every dependency of the document, ordered by type (rows of one type in the order found). The
// walk refreshes the used marks of every movie it visits.
std::vector<DependencyRow> CollectDependencies(CFunDoc& doc);

}  // namespace glim
