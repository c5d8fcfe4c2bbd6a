#pragma once
// What the shape records need of the document besides the token stream: the
// movie's lists that records refer to by index, and the filing of the objects
// the body parser makes. The document class implements this interface next
// to FunDocContext; the shape records find it with dynamic_cast, so a
// document without it reads and writes no list references.

#include <memory>

namespace glim {

class FunDocContext;
class CShapeParent;
class CShapeBitmap;

class ShapeDocLists {
public:
    virtual ~ShapeDocLists() = default;

    // Shape parents of the current movie (entries are absolute: base count
    // already added).
    virtual int GetShapeParentCount() const = 0;
    virtual CShapeParent* GetShapeParent(int entry) const = 0;
    // Index written for a parent: its place in the movie's list (bAllParent)
    // or in the copy list of a partial write; -1 when absent.
    virtual int FindShapeParentIndex(const CShapeParent* parent, bool bAllParent) const = 0;
    // Files a shape parent that was just read (first empty entry or appended).
    virtual void AddShapeParent(std::unique_ptr<CShapeParent> parent) = 0;

    // A state was written with a missing parent: the save command then tells
    // the user that the save had a problem.
    virtual void NoteSaveProblem() {}

    // Bitmaps of the current movie, likewise.
    virtual int GetBitmapCount() const { return 0; }
    virtual CShapeBitmap* GetBitmap(int /*entry*/) const { return nullptr; }
    virtual int FindBitmapIndex(const CShapeBitmap* /*bitmap*/, bool /*bAllParent*/) const { return -1; }
    virtual bool IsBitmapMissing(const CShapeBitmap* /*bitmap*/) const { return false; }
};

inline ShapeDocLists* ListsOf(FunDocContext& doc);

}  // namespace glim

#include "formats/fun/fun_doc_context.h"

namespace glim {
inline ShapeDocLists* ListsOf(FunDocContext& doc) { return dynamic_cast<ShapeDocLists*>(&doc); }
}  // namespace glim
