#pragma once
// The export of a movie's frames into an open SWF writer, as the export
// driver calls it: the SWF folder's body export (swf::ExportSwfBody) unless
// the document was given another body (CFunDoc::SetSwfBodyExporter), which
// tests use to make an export fail at a chosen point.

#include <functional>

namespace glim {
class CFunDoc;
class EffectClipExport;
class CFunMovie;
class CShapeParent;
namespace swf {
class MediaExport;
class NestedMovieExport;
class SwfWriterBase;
}  // namespace swf

struct SwfBodyOptions {
    bool publish = true;         // export and publish (not a preview)
    bool templateFile = false;   // a ".swt" template
    bool preloaderBody = false;  // the body of a movie-file preloader
    // The stage's top-left corner in the workspace, in pixels; subtracted from
    // every placement of the main movie.
    int stageOffsetX = 0;
    int stageOffsetY = 0;
    // The sounds and bitmaps of the export under way (defined once across the driver's steps and
    // the body); none: the body keeps its own.
    swf::MediaExport* media = nullptr;
    // The movie clips and buttons of the export under way (each written once, before the frame
    // that first places one unless the driver wrote them all first); none: the body keeps its own.
    swf::NestedMovieExport* nestedMovies = nullptr;
    // The clips of the shapes' letter-by-letter effects, already written; none: shapes are
    // exported as they are.
    const EffectClipExport* effectClips = nullptr;
    // The shape the effect dialogs preview in the whole movie (the preview mark).
    const CShapeParent* previewed = nullptr;
    // The export has looked for Flash 6 components in the main movie's tree already, setting the
    // settings' flag when it holds one: the body need not look again.
    bool flash6ComponentsChecked = false;
    // The export found no component of any kind in the main movie's tree: no key frame of the
    // main movie shows one to set up by a frame script.
    bool noComponentInMainTree = false;
};

// Writes the frames of `movie` (its definitions, placements and ShowFrame
// tags). False when the export must stop; the writer's failed flag or a
// message tells why.
using SwfBodyExporter =
    std::function<bool(swf::SwfWriterBase& writer, CFunDoc& doc, CFunMovie& movie, const SwfBodyOptions& options)>;

// Every movie of the tree and of the nested-movie list loses its exported mark, and its sounds,
// bitmaps and fonts their ids of an earlier export.
void ResetExportState(CFunDoc& doc);

// The standard body: swf::ExportSwfBody of the movie.
bool WriteStandardBody(swf::SwfWriterBase& writer, CFunDoc& doc, CFunMovie& movie, const SwfBodyOptions& options);

}  // namespace glim
