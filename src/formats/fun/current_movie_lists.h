#pragma once
// The lists that records refer to by index, over the document's current
// movie: its shape parents and bitmaps, or their copy lists for a partial
// write. The document keeps one.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "formats/fun/shape_doc_lists.h"

namespace glim {

class CFunMovie;
class MovieContext;

class CurrentMovieLists : public ShapeDocLists {
public:
    explicit CurrentMovieLists(const MovieContext& doc) : m_Doc(doc) {}

    int GetShapeParentCount() const override;
    CShapeParent* GetShapeParent(int entry) const override;
    int FindShapeParentIndex(const CShapeParent* parent, bool bAllParent) const override;
    void AddShapeParent(std::unique_ptr<CShapeParent> parent) override;
    void NoteSaveProblem() override { m_bSaveProblem = true; }
    int GetBitmapCount() const override;
    CShapeBitmap* GetBitmap(int entry) const override;
    int FindBitmapIndex(const CShapeBitmap* bitmap, bool bAllParent) const override;
    int GetBonesParentCount() const override;
    CShapeParent* GetBonesParent(int entry) const override;
    int FindBonesParentIndex(const CShapeParent* parent, bool bAllParent) const override;
    void AddBonesParent(std::unique_ptr<CShapeParent> parent) override;
    bool IsBitmapMissing(const CShapeBitmap* bitmap) const override;

    // Whether a record was written with a missing reference since the flag was
    // last cleared.
    bool HadSaveProblem() const { return m_bSaveProblem; }
    void ClearSaveProblem() { m_bSaveProblem = false; }

    // While a save runs the lists do not change: the index of each shape parent
    // is then looked up in a table per movie instead of by a walk of the list.
    void BeginSave();
    void EndSave();
    // The lookups of a shape parent's index that walked a movie's list, over the whole run (a
    // save makes none: it looks them up in its tables).
    static std::uint64_t ListWalks();

private:
    const MovieContext& m_Doc;
    bool m_bSaveProblem = false;
    bool m_bSaving = false;
    mutable std::unordered_map<const CFunMovie*, std::unordered_map<const CShapeParent*, int>> m_ParentIndex;
};

}  // namespace glim
