#pragma once
// Buffer documents: a part of a movie (selected shapes, a key frame, one
// shape, the paste clipboard) with the shared objects it uses, written in the
// document format and read back into a movie. The buffer is held in memory,
// in the document (FunDocContext::m_strTempBuffer), so that two programs or
// two documents never share a file for it.
//
// Every writer returns false (0) without writing when the movie has no shape
// parents; a failing object write shows "Problem encountered. Movie cannot be
// saved." and leaves the previous buffer as it was.

#include <memory>
#include <string>

namespace glim {

class CFunMovie;
class CKeyFrame;
class FunDocContext;
class ShapeByFrame;

// The states of every key frame (only the selected ones with selectedOnly);
// one short key-frame record per key frame that has a written state (every
// key frame when selectedOnly is clear).
bool WriteTempBuffer(FunDocContext& doc, CFunMovie& movie, bool selectedOnly, bool mergeDuplicates);
// The (selected) states of one key frame.
bool WriteKeyFrameTempBuffer(FunDocContext& doc, CFunMovie& movie, CKeyFrame& keyFrame, bool selectedOnly,
                             bool mergeDuplicates);
// The (selected) states of the key frames that bones editing has put aside
// (the movie's BonesStash), one short record per key frame as above.
bool WriteFrameList3TempBuffer(FunDocContext& doc, CFunMovie& movie, bool selectedOnly, bool mergeDuplicates);
// One state alone, written without its group link.
bool WriteShapeTempBuffer(FunDocContext& doc, CFunMovie& movie, ShapeByFrame& state);
// The movie's parsed lists (the paste clipboard): mode 1 for parsed shapes,
// 2 for parsed key frames; 0 on failure. With a file name the text is also
// saved to that file ("Paste to File"); an empty name keeps it in memory only.
int WriteClipboardBuffer(FunDocContext& doc, CFunMovie& movie, const std::string& fileName, bool numberLibraries);

// A complete copy of one state: written into the buffer and read back into `movie`, the state
// comes back as a new shape with a parent of its own, filed in the movie's lists, and its own copy
// of what it holds (a clip's or button's nested movie, even one of the library, and a button's
// drawings; the library movies inside it stay shared). The movie's parsed
// lists (the clipboard) stay as they were. Null when writing or reading fails (after the message).
std::unique_ptr<ShapeByFrame> DuplicateThroughBuffer(FunDocContext& doc, CFunMovie& movie, ShapeByFrame& state);

// Reads the buffer into the movie's parsed lists (mode 1: shapes, otherwise
// key frames) and moves what it read by (dx, dy); then merges duplicate
// sounds, fonts and bitmaps and sorts the shape parents by level. A failed
// read has shown its message, added nothing and gives false.
bool MergeFromTempBuffer(FunDocContext& doc, CFunMovie& movie, int mode, int dx, int dy);

}  // namespace glim
