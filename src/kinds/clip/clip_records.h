#pragma once
// Document records of movie clips ("$spp$", states "$sps$"), buttons ("$sbu$",
// "$buf$") and sprite glyphs ("$mgp$", glyph states "$mg$").
//
// A clip's record ends with "$mci$" and the save number of its nested movie:
// the first clip that writes a movie in a save writes it in place between
// "$mc$" and "$mce$" (the movie then takes the next number), every later clip
// that shares it writes the number alone. The actions, effects, motion path
// and parameters of the clip follow "$mci$" as records of their own.

namespace glim {

class BodyParse;
class CShapeButton;
class CShapeSprite;
class CSpriteGlyph;
class CSpriteGlyphParent;
class FunDocContext;
class FunReader;
class FunWriter;

namespace fun {

bool WriteSprite(const CShapeSprite& s, FunWriter& out, FunDocContext& doc, bool allParents);
// The clip's record under another leading tag, failing as `className` (the kinds built on the clip).
bool WriteSpriteAs(const CShapeSprite& s, FunWriter& out, FunDocContext& doc, bool allParents, const char* tag,
                   const char* className);
bool WriteButton(const CShapeButton& b, FunWriter& out, FunDocContext& doc, bool allParents);
bool WriteSpriteGlyphParent(const CSpriteGlyphParent& g, FunWriter& out, FunDocContext& doc, bool allParents);
bool WriteSpriteGlyph(const CSpriteGlyph& g, FunWriter& out, FunDocContext& doc, bool allParents);

// Reads a clip's (a button's) record after its tag, by the version of the
// file, up to the save number of its nested movie (0: a movie of its own).
bool ReadSpriteRecord(FunReader& in, FunDocContext& doc, CShapeSprite& s, int& saveNumber);
// The part after the shape parent's record.
bool ReadSpriteFields(FunReader& in, FunDocContext& doc, CShapeSprite& s, int& saveNumber);
bool ReadSpriteGlyphParentRecord(FunReader& in, FunDocContext& doc, CSpriteGlyphParent& g, int& saveNumber);
bool ReadSpriteGlyph(FunReader& in, FunDocContext& doc, CSpriteGlyph& g);

// Gives a clip read with `saveNumber` its movie: the movie read earlier with
// that number, or a new empty one. A number that names no movie read so far
// shows "Can't find previously defined movie." and the clip gets an empty movie.
void GiveNestedMovie(BodyParse& parse, CShapeSprite& s, int saveNumber);

}  // namespace fun

}  // namespace glim
