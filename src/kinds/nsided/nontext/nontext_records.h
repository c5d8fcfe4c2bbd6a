#pragma once
// Document records of non-text symbols. The glyph's parent is "$ntgp$" with
// the n-sided shape's record; the glyph "$ntg$" with its bitmap fill matrix
// and a short state record ("$p$" its parent among the symbol glyph parents,
// place, colours, border, "$su$", "$bos$", "$t2$", "$nv$") and its vertices
// and gradient. The symbol is "$ntp$", the symbol block and "$gh$" its
// holder's index, then its actions, effects and motion path; an instance is
// "$nts$" and the symbol state's record.

namespace glim {

class CNonTextByFrame;
class CNonTextGlyph;
class CNonTextGlyphParent;
class CShapeNonText;
class FunDocContext;
class FunReader;
class FunWriter;
struct KindEntry;

namespace fun {

bool WriteNonTextGlyphParent(const CNonTextGlyphParent& p, FunWriter& out, FunDocContext& doc, bool allParents);
bool WriteNonTextGlyph(const CNonTextGlyph& g, FunWriter& out, FunDocContext& doc, bool allParents);
// Reads the lines after the glyph's tag, by the file's version; the vertex
// and gradient records follow as records of their own.
bool ReadNonTextGlyph(FunReader& in, FunDocContext& doc, CNonTextGlyph& g);
bool WriteShapeNonText(const CShapeNonText& s, FunWriter& out, FunDocContext& doc, bool allParents);
// Reads the lines after the symbol's tag; the holder gains one use.
bool ReadShapeNonText(FunReader& in, FunDocContext& doc, CShapeNonText& s);
bool WriteNonTextState(const CNonTextByFrame& s, FunWriter& out, FunDocContext& doc, bool allParents);

}  // namespace fun

// The tags, readers and writers of the glyph kind ("$ntgp$", "$ntg$") and
// of the symbol kind ("$ntp$", "$nts$").
void AddNonTextGlyphRecords(KindEntry& glyph);
void AddNonTextSymbolRecords(KindEntry& symbol);

}  // namespace glim
