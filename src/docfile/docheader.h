#pragma once
// The header of every document text: the format version, the movie settings
// and the export settings, then (in the body's share) the setting tags and the
// colour samples.

#include "docfile/fundoccontext.h"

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

}  // namespace glim
