#pragma once
// The header of every document text: the format version, the movie settings
// and the export settings, then (in the body's share) the setting tags and the
// colour samples.

#include <functional>
#include <string>

#include "formats/fun/fun_doc_context.h"

namespace glim {

class FunReader;
class FunWriter;

enum class HeaderForm {
    Document,  // the save command: the document's own values, preloader, "$rmode$", samples
    Buffer,    // buffer documents: empty "$jpeg$", no preloader or "$rmode$", no samples
};

// Writes the header rows in order, taking the values from the document.
bool WriteDocHeader(FunWriter& out, FunDocContext& doc, HeaderForm form);

// Reads the header up to the default tween count (and the legacy preloader
// block of documents older than version 72). Sets m_nFileVersion and the read
// size and background; the settings go to the document only when
// applyToDocument, and then only once the whole header has been read.
bool ReadDocHeader(FunReader& in, FunDocContext& doc, bool applyToDocument);

// For the legacy block of a movie-file preloader (style 1, on) whose movie
// file cannot be found: asks the user for it through the host's open prompt.
// A file that is not ".fun" shows "Preloader file is not a .fun file." and
// clears the name, as does a cancelled prompt; a ".fun" file's path becomes
// relative to the document's folder by `relativePath` (which gives the full
// path back when no relative form exists). The document's ApplyLegacyPreloader
// calls it with its preloader's file test.
void LocateLegacyPreloaderFile(LegacyPreloader& values, const std::function<bool(const std::string&)>& canFind,
                               const std::function<std::string(const std::string&)>& relativePath);

}  // namespace glim
