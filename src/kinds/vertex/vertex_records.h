#pragma once
// Document records of the vertex shape kind. A parent's record is the base
// record, "$nvp$" and its effects, motion path and vertex parents; a state's
// is the base record, "$su$", "$bos$", "$t2$", "$nv$" and its vertices.

namespace glim {

class FunDocContext;
class FunReader;
class FunWriter;
class ShapeWV;
class ShapeWVByFrame;
struct KindEntry;

namespace fun {

bool WriteVertexShape(const ShapeWV& p, FunWriter& out, FunDocContext& doc, bool bAllParent);
// Reads the parent's record; the vertex parents follow as records of their own.
bool ReadVertexShape(FunReader& in, FunDocContext& doc, ShapeWV& p);
bool WriteVertexState(const ShapeWVByFrame& s, FunWriter& out, FunDocContext& doc, bool bAllParent);
// Reads the state's record; the vertices follow as records of their own.
bool ReadVertexState(FunReader& in, FunDocContext& doc, ShapeWVByFrame& s);

// Sets the kind entry's writers to the vertex shape records.
void AddVertexRecords(KindEntry& entry);

}  // namespace fun
}  // namespace glim
