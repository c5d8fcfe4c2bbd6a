#pragma once
// The two commands that turn a selected static text into other shapes of the
// key frame: one text shape per letter, or one filled outline shape made of
// its glyphs. Removing the text is the caller's business.

namespace glim {

class CKeyFrame;
class CTextByFrame;
class MovieContext;

// One text shape per character but spaces, placed where the layout puts it
// (a line feed goes back to the start, one line step lower); new shapes go
// to the current movie and their selected states to the key frame. 0 for a
// state not selected and editable, or a text of one byte.
int BreakTextIntoLetters(CTextByFrame& state, CKeyFrame& keyFrame, MovieContext& doc);

// One closed n-sided shape holding the glyph outlines of every character,
// each letter a contour of its own (a one-contour letter closed). 0 for a
// state not selected and editable, or when the document has no n-sided kind.
int ConvertTextToOutline(CTextByFrame& state, CKeyFrame& keyFrame, MovieContext& doc);

}  // namespace glim
