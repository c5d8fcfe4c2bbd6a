#pragma once
// Document records of the symbol base. A concrete symbol kind writes its own
// leading tag, then the symbol block (the shape parent's record and the
// button settings) or, for its states, the state block (the state's record
// and the four transform terms), then whatever it adds.

#include <functional>
#include <memory>
#include <string_view>

#include "formats/fun/body_parser.h"
#include "model/effect/effect.h"
#include "model/movie/movie_objects.h"

namespace glim {

class CShapeParent;
class CFunMovie;
class CGlyphHolder;
class CSwfSound;
class CShapeSymbol;
class KindRegistry;
class CSymbolByFrame;
class FunDocContext;
class FunReader;
class FunWriter;

namespace fun {

// Writes the parent's record, then "$hs$", "$oh$", "$dh$", "$us$", "$ul$",
// "$os$", "$ol$", "$ds$", "$dl$", "$ha$", "$id$", "$pu$", "$nu$". Holders
// and sounds are written as their index in the movie's list (allParents) or
// in the copy list of a partial write; a missing one, or a holder without a
// drawing, as -1.
bool WriteSymbolShape(const CShapeSymbol& s, FunWriter& out, FunDocContext& doc, bool allParents);

// The index a button's drawing or sound is written as: its place in the
// movie's list (allParents) or in the copy list of a partial write; -1 for
// none, and for a holder without a drawing.
int WrittenHolderIndex(const CFunMovie* movie, const CGlyphHolder* h, bool allParents);
int WrittenSoundIndex(const CFunMovie* movie, const CSwfSound* s, bool allParents);
// Reads `tag` and an index into the current movie's glyph holders (sounds),
// the reader's base count added: -1 gives null; an index outside the list is a
// bad value of `className`.
bool ReadHolderReference(FunReader& in, FunDocContext& doc, const char* tag, const char* className, CGlyphHolder*& out);
bool ReadSoundReference(FunReader& in, FunDocContext& doc, const char* tag, const char* className, CSwfSound*& out);

// Reads an effect record that an old symbol block holds before "$hs$"
// ("$fai$", "$fao$"): the tag line was read; false when it cannot be read.
using SymbolEffectReader = std::function<bool(std::string_view tag)>;

// Reads what WriteSymbolShape wrote, by the version of the file: fields a
// version does not hold keep a new symbol's values.
bool ReadSymbolShape(FunReader& in, FunDocContext& doc, CShapeSymbol& s, const SymbolEffectReader& readEffect = {});
// The part after the parent's record.
bool ReadSymbolBlock(FunReader& in, FunDocContext& doc, CShapeSymbol& s, const SymbolEffectReader& readEffect = {});

// The state's record, then "$sx$", "$sy$", "$cos$", "$sin$".
bool WriteSymbolState(const CSymbolByFrame& s, FunWriter& out, FunDocContext& doc, bool allParents);
bool ReadSymbolState(FunReader& in, FunDocContext& doc, CSymbolByFrame& s);
// The part after the state's record.
bool ReadSymbolTerms(FunReader& in, CSymbolByFrame& s);
void WriteSymbolTerms(const CSymbolByFrame& s, FunWriter& out);

// What follows a symbol's own record as records of their own: its button
// actions, the effects of its five lists and its motion path.
bool WriteSymbolAttachments(const CShapeSymbol& s, FunWriter& out, FunDocContext& doc);
// The effects of one of the shape's lists, each through its family's writer
// or its own.
bool WriteShapeEffects(const CShapeParent& p, EffectList list, FunWriter& out, FunDocContext& doc);

// Writes "$p$": a glyph's parent's place among the movie's glyph parents
// (`allParents`) or among the parents copied into a buffer; fails, naming
// `className`, when the parent is not there.
bool WriteGlyphParentIndex(const ShapeByFrame& g, FunWriter& out, FunDocContext& doc, bool allParents,
                           const char* className);

// A glyph holder: "$gh$", then its current drawing in its kind's record
// (the history is not saved). A holder without a drawing writes the tag alone.
bool WriteGlyphHolder(const CGlyphHolder& h, FunWriter& out, FunDocContext& doc, bool allParents);

// Reads a glyph state's record with `read` and makes it the drawing of the
// holder read last; without one it is read and dropped.
template <class Glyph>
bool ReadGlyphStateTag(BodyParse& p, bool (*read)(FunReader&, FunDocContext&, Glyph&)) {
    auto glyph = std::make_unique<Glyph>();
    Glyph* raw = glyph.get();
    p.cur.state = nullptr;
    if (!read(p.In(), p.Doc(), *raw)) return false;
    if (p.cur.glyphHolder) {
        p.cur.glyphHolder->PushState(std::move(glyph));
        p.cur.state = raw;
    }
    return true;
}

}  // namespace fun

// The body tag of glyph holders ("$gh$", "$glyphholder$") and the holders'
// writer; false when the tag was taken.
bool RegisterSymbolRecords(KindRegistry& registry);

}  // namespace glim
