/*
 * Writes a movie as a complete SWF, either to memory or to a path. Both entry points run
 * WriteMovie, which opens the writer, writes the header and leading tags, hands the body to
 * ExportSwfBody and adds the End tag. They finish the writer on success and abort it on failure.
 */
#include "export/swf/movie_export.h"

#include "formats/swf/file_attributes.h"
#include "model/movie/fun_movie.h"

namespace glim::swf {

namespace {

bool WriteMovie(SwfWriter& w, CFunMovie& movie, const MovieExportSettings& s, const KindRegistry& kinds) {
    w.SetCompress(s.compress);
    if (!w.Open(s.version)) return false;
    w.WriteHeader(s.widthPixels, s.heightPixels, Fixed8::FromWhole(s.frameRate));
    WriteFileAttributesAndMetadata(w, s.fileAttributeFlags, s.title, s.description);
    w.WriteSetBackgroundColor(RgbaFromColorRef(s.backgroundColor));
    if (s.templateMarker) w.WriteTemplateMarker();
    BodyExportOptions body;
    body.stageOffsetX = s.stageOffsetX;
    body.stageOffsetY = s.stageOffsetY;
    body.media = s.media;
    if (!ExportSwfBody(w, movie, body, kinds)) return false;
    w.WriteEnd();
    // The single tag calls above are not checked one by one; a failure they leave in the writer is
    // caught here at the latest.
    return !w.Failed();
}

}  // namespace

std::optional<std::vector<uint8_t>> ExportMovieToBytes(SwfWriter& w, CFunMovie& movie,
                                                       const MovieExportSettings& settings, const KindRegistry& kinds) {
    if (!WriteMovie(w, movie, settings, kinds)) {
        w.Abort();
        return std::nullopt;
    }
    return w.FinishToBytes();
}

bool ExportMovieToFile(SwfWriter& w, CFunMovie& movie, const MovieExportSettings& settings, const KindRegistry& kinds,
                       const std::string& path) {
    if (!WriteMovie(w, movie, settings, kinds)) {
        w.Abort();
        return false;
    }
    return w.Finish(path);
}

}  // namespace glim::swf
