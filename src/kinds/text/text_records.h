#pragma once
// Document records of fonts and their character glyphs. A font is "$f$" with
// its identity and line height; its glyphs follow it, each "$gs$" with its
// parent index, letter, code point, metrics and vertex count, then its
// vertices. The glyph parents come before the fonts, as "$glp$" with the
// vertex shape's record.

namespace glim {

class BodyParse;
class CCharGlyph;
class CGlyphParent;
class CShapeFont;
class CShapeText;
class CTextByFrame;
class CTextField;
class CTextFieldByFrame;
class CTextGlyph;
class CTextGlyphParent;
class FunDocContext;
class FunReader;
class FunWriter;
class KindRegistry;

namespace fun {

bool WriteShapeFont(const CShapeFont& f, FunWriter& out, FunDocContext& doc, bool allParents);
// Reads the lines after the font's tag.
bool ReadShapeFont(FunReader& in, CShapeFont& f);
bool WriteCharGlyph(const CCharGlyph& g, FunWriter& out, FunDocContext& doc, bool allParents);
// Reads the lines after the glyph's tag; `vertexCount` receives "$nv$" (0 in old files).
bool ReadCharGlyph(FunReader& in, FunDocContext& doc, CCharGlyph& g, int& vertexCount);
bool WriteGlyphParent(const CGlyphParent& p, FunWriter& out, FunDocContext& doc, bool allParents);

// A static text: "$tp$", the symbol block, "$f$" font index, "$z$", "$sp$",
// "$le$", "$lp$", "$al$", then "$tx$" and the text, or "$txm$", its lines and
// "$txe$"; then its actions, effects and motion path.
bool WriteShapeText(const CShapeText& t, FunWriter& out, FunDocContext& doc, bool allParents);
// Reads the lines after the text's tag (the font gains one use).
bool ReadShapeText(FunReader& in, FunDocContext& doc, CShapeText& t);
bool WriteTextState(const CTextByFrame& s, FunWriter& out, FunDocContext& doc, bool allParents);
// A text serving as a glyph: "$tgp$", the symbol block without button
// settings and the text's values; nothing attached follows.
bool WriteTextGlyphParent(const CTextGlyphParent& t, FunWriter& out, FunDocContext& doc, bool allParents);
// Its drawing: "$tg$", the parent's index among the symbol glyph parents,
// position, body colour and transparency, and the four transform terms.
bool WriteTextGlyph(const CTextGlyph& g, FunWriter& out, FunDocContext& doc, bool allParents);
bool ReadTextGlyph(FunReader& in, FunDocContext& doc, CTextGlyph& g);
// A text field: "$tfp$", the symbol block, its font index (-1 for none),
// embedding, leading, variable, font description, edit-text flags, scroll
// bar and text, then its filters and motion path.
bool WriteTextField(const CTextField& t, FunWriter& out, FunDocContext& doc, bool allParents);
// Reads the lines after the field's tag, by the file's version.
bool ReadTextField(FunReader& in, FunDocContext& doc, CTextField& t);
// The part after the symbol block.
bool ReadTextFieldValues(FunReader& in, FunDocContext& doc, CTextField& t);
// "$tfs$", the symbol state's record, "$wd$" and "$ht$".
bool WriteTextFieldState(const CTextFieldByFrame& s, FunWriter& out, FunDocContext& doc, bool allParents);
bool ReadTextFieldState(FunReader& in, FunDocContext& doc, CTextFieldByFrame& s);

}  // namespace fun

// The static text kind ("$tp$", "$shapetext$", "$ts$", "$textbyframe$").
bool RegisterStaticText(KindRegistry& registry);
// Texts that are glyph holders' drawings ("$tgp$", "$tg$").
bool RegisterTextGlyphs(KindRegistry& registry);
// Text fields ("$tfp$", "$tfs$").
bool RegisterTextFields(KindRegistry& registry);

// The body tags of fonts and character glyphs ("$f$", "$shapefont$", "$gs$",
// "$charglyph$") and the glyph parent kind ("$glp$"); false when any was taken.
bool RegisterFontRecords(KindRegistry& registry);

}  // namespace glim
