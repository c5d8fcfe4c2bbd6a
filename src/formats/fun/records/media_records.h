#pragma once
// The records of the movie's sounds and bitmaps and of the document's export
// entries of them: a tag and three tagged lines. A bitmap writes its file
// first, a sound its name first.
//
//   bitmap: "$dvb$" | "$fi$" file | "$n$" name | "$lk$" link name
//   sound:  "$s$"   | "$n$" name  | "$fi$" file | "$lk$" link name

namespace glim {

class CShapeBitmap;
class CSwfSound;
class FunDocContext;
class FunReader;
class FunWriter;

namespace fun {

// The record in a movie's list (exportEntry false) or in the document's export
// list; false without writing for an object no longer valid (traced to the bug
// report) or a class that writes no record.
bool WriteBitmap(FunWriter& out, FunDocContext& doc, const CShapeBitmap& bitmap, bool exportEntry);
bool WriteSound(FunWriter& out, FunDocContext& doc, const CSwfSound& sound, bool exportEntry);

// Read the lines after the tag; false after a message. Documents before
// version 63 (bitmaps) or 54 (sounds) end the record after the file.
bool ReadBitmap(FunReader& in, CShapeBitmap& bitmap);
bool ReadSound(FunReader& in, CSwfSound& sound);

}  // namespace fun
}  // namespace glim
