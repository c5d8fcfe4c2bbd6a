#pragma once
// What the shape records need of the document besides the token stream: the
// movie's lists that records refer to by index, and the filing of the objects
// the body parser makes. The document answers it through
// FunDocContext::Lists() (CurrentMovieLists over its current movie); a
// document without lists reads and writes no list references.

#include <memory>

namespace glim {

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

    // Bones parents of the current movie, likewise (a document without them
    // files none and names none).
    virtual int GetBonesParentCount() const { return 0; }
    virtual CShapeParent* GetBonesParent(int /*entry*/) const { return nullptr; }
    virtual int FindBonesParentIndex(const CShapeParent* /*parent*/, bool /*bAllParent*/) const { return -1; }
    virtual void AddBonesParent(std::unique_ptr<CShapeParent> /*parent*/) {}
};

}  // namespace glim
