#pragma once
// The clip the Flash 8 media components attach to show a video: an FLV clip "_video" whose movie
// holds a 160 × 120 video "_video" and no file, written as a sprite that scripts find by the
// linkage name "VQ8_VideoHolder".

namespace glim {

class CFunDoc;
namespace swf {
class SwfWriterBase;
class MediaExport;
class NestedMovieExport;
}  // namespace swf

// Writes the holder sprite and keeps its character id in the document's video-holder id; false
// when the writer failed. The clip exists for the export only.
bool ExportVideoHolder(CFunDoc& doc, swf::SwfWriterBase& w, swf::MediaExport& media, swf::NestedMovieExport& nested);

}  // namespace glim
