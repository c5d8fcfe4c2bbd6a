#pragma once
// Document records of the n-sided shape kind. A parent's record is "$np$",
// its bitmap index and morph hints, then the vertex shape's record; a state's
// is "$ns$", its bitmap fill matrix, the vertex state's record, then its
// gradient fill and skeleton.

#include <string>

namespace glim {

class BodyParse;
class FunDocContext;
class FunReader;
class FunWriter;
class KindRegistry;
class NSidedByFrame;
class NSidedShape;
struct KindEntry;

namespace fun {

bool WriteNSidedShape(const NSidedShape& p, FunWriter& out, FunDocContext& doc, bool bAllParent);
// The same record under another tag, its messages naming `cls`.
bool WriteNSidedShapeAs(const NSidedShape& p, const char* tag, const std::string& cls, FunWriter& out,
                        FunDocContext& doc, bool bAllParent);
// Reads the lines after the parent's tag.
bool ReadNSidedShape(FunReader& in, FunDocContext& doc, NSidedShape& p);
bool WriteNSidedState(const NSidedByFrame& s, FunWriter& out, FunDocContext& doc, bool bAllParent);
// The bitmap fill matrix: "$bsx$", "$bsy$", "$bco$", "$bsi$", "$btx$",
// "$bty$" (read only from version 18 on).
void WriteBitmapFillMatrix(const NSidedByFrame& s, FunWriter& out);
bool ReadBitmapFillMatrix(FunReader& in, NSidedByFrame& s);
// Reads the lines after the state's tag.
bool ReadNSidedState(FunReader& in, FunDocContext& doc, NSidedByFrame& s);

// Sets the kind entry's writers to the n-sided records.
void AddNSidedRecords(KindEntry& entry);

}  // namespace fun

// Readers of the n-sided shape's records ("$np$", "$ns$" and their long forms).
bool ReadNSidedShape(BodyParse& p);
bool ReadNSidedByFrame(BodyParse& p);
// Adds the record tags of the vertices and gradient fills every vertex shape
// holds ("$lv$", "$sv$", "$pl$", "$ps$" and their long forms, "$gra$",
// "$gbd$"); false when any was already there.
bool AddVertexRecordTags(KindRegistry& registry);

}  // namespace glim
