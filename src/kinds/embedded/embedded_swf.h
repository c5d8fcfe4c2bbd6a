#pragma once
// The SWF export of embedded SWF objects and FLV videos. An embedded SWF is an
// empty clip of one frame, and the frame that places it loads the file (with its
// parameters) into the instance by name; a video is a video stream character of its size, placed under its name, which
// the script of the FLV clip holding it feeds from the file.

#include <string>

namespace glim {

struct KindEntry;
class CShapeParent;

void AddEmbeddedSwfExport(KindEntry& entry);
void AddFlvVideoExport(KindEntry& entry);

// The name an embedded SWF is loaded by: the file's name after its folders (the published movie
// has the file beside it), its parameters appended; empty without a file.
std::string EmbeddedSwfLoadName(const std::string& file, const std::string& parameters);

// The first-frame script of an FLV clip's movie: the stream that plays the clip's file through
// its video. Empty for other shapes, and when the file or the video's name cannot be scripted.
std::string FlvClipScript(const CShapeParent* holder);

}  // namespace glim
