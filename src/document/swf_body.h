#pragma once
// The export of a movie's frames into an open SWF writer, as the export
// driver calls it. The SWF folder's body export plugs in here
// (SetSwfBodyExporter); until one is installed the driver writes the movie's
// frames empty, one ShowFrame each, so that the file still plays the right
// number of frames.

#include <functional>

namespace glim {
class CFunDoc;
class CFunMovie;
namespace swf {
class SwfWriterBase;
}

struct SwfBodyOptions {
    bool publish = true;        // export and publish (not a preview)
    bool templateFile = false;  // a ".swt" template
    bool preloaderBody = false; // the body of a movie-file preloader
};

// Writes the frames of `movie` (its definitions, placements and ShowFrame
// tags). False when the export must stop; the writer's failed flag or a
// message tells why.
using SwfBodyExporter =
    std::function<bool(swf::SwfWriterBase& writer, CFunDoc& doc, CFunMovie& movie, const SwfBodyOptions& options)>;

// Installs the body export (null puts the empty-frames body back); returns the previous one.
SwfBodyExporter SetSwfBodyExporter(SwfBodyExporter exporter);
const SwfBodyExporter& GetSwfBodyExporter();

// The stand-in body: one ShowFrame per exported frame of the movie.
bool WriteEmptyFramesBody(swf::SwfWriterBase& writer, CFunDoc& doc, CFunMovie& movie, const SwfBodyOptions& options);

} // namespace glim
