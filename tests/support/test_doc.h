/*
 * Stands in for a full document by being both the reading context and the set of lists that
 * context hands out, so shapes read through it land in vectors a test can inspect directly. The
 * constructor sets the file version and registers the kinds, after which entries are added,
 * fetched by index or looked up by pointer. Shape parents and bones parents are kept in two
 * separate, parallel sets, each with an owning list and a non-owning copy list. Messages and bug
 * lines are only stored, in the order they arrive.
 */
#pragma once
// A document for the shape tests: reads the vertex and n-sided shapes, records
// messages and bug-report lines and keeps plain lists of shape parents and bitmaps.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/shape_doc_lists.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_parent.h"
#include "support/kind_registries.h"

namespace glim::test {

class TestDoc : public FunDocContext, public ShapeDocLists {
public:
    explicit TestDoc(int version = kProgramVersion) {
        m_nFileVersion = version;
        AddCoreTags(Kinds());
        AddVertexKinds(Kinds());
    }

    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void TraceToBugReport(const std::string& text) override { bugs.push_back(text); }

    ShapeDocLists* Lists() override { return this; }

    int GetShapeParentCount() const override { return static_cast<int>(parents.size()); }
    // Negative and past-the-end entries give null, so the -1 of a failed lookup can be passed
    // straight in. The check must come before the cast, which would turn -1 into a huge index.
    CShapeParent* GetShapeParent(int entry) const override {
        if (entry < 0 || entry >= GetShapeParentCount()) return nullptr;
        return parents[static_cast<std::size_t>(entry)].get();
    }
    // The flag picks the list that the index counts in. With copyList holding only parents[2],
    // that parent is 0 when bAllParent is false and 2 when it is true.
    int FindShapeParentIndex(const CShapeParent* p, bool bAllParent) const override {
        if (!bAllParent) {
            auto it = std::find(copyList.begin(), copyList.end(), p);
            return it == copyList.end() ? -1 : static_cast<int>(it - copyList.begin());
        }
        for (std::size_t i = 0; i < parents.size(); ++i)
            if (parents[i].get() == p) return static_cast<int>(i);
        return -1;
    }
    void AddShapeParent(std::unique_ptr<CShapeParent> p) override {
        // The kind is set before the move, which leaves p null; p itself must not be null.
        p->m_nListKind = 1;
        parents.push_back(std::move(p));
    }
    int GetBitmapCount() const override { return static_cast<int>(bitmaps.size()); }
    CShapeBitmap* GetBitmap(int entry) const override {
        if (entry < 0 || entry >= GetBitmapCount()) return nullptr;
        return bitmaps[static_cast<std::size_t>(entry)].get();
    }
    // Bitmaps have no copy list, so the flag is ignored.
    int FindBitmapIndex(const CShapeBitmap* b, bool) const override {
        for (std::size_t i = 0; i < bitmaps.size(); ++i)
            if (bitmaps[i].get() == b) return static_cast<int>(i);
        return -1;
    }

    int GetBonesParentCount() const override { return static_cast<int>(bonesParents.size()); }
    CShapeParent* GetBonesParent(int entry) const override {
        if (entry < 0 || entry >= GetBonesParentCount()) return nullptr;
        return bonesParents[static_cast<std::size_t>(entry)].get();
    }
    int FindBonesParentIndex(const CShapeParent* p, bool bAllParent) const override {
        if (!bAllParent) {
            auto it = std::find(copyBonesList.begin(), copyBonesList.end(), p);
            return it == copyBonesList.end() ? -1 : static_cast<int>(it - copyBonesList.begin());
        }
        for (std::size_t i = 0; i < bonesParents.size(); ++i)
            if (bonesParents[i].get() == p) return static_cast<int>(i);
        return -1;
    }
    void AddBonesParent(std::unique_ptr<CShapeParent> p) override {
        // Kind 2 marks a bones parent, where AddShapeParent sets 1.
        p->m_nListKind = 2;
        bonesParents.push_back(std::move(p));
    }
    void NoteOlderBonesFormat() override { ++olderBonesNotes; }

    std::string LastMessage() const { return messages.empty() ? std::string() : messages.back(); }

    std::vector<std::string> messages;
    std::vector<std::string> bugs;
    std::vector<std::unique_ptr<CShapeParent>> parents;
    // Borrowed pointers that no method here fills: a test puts them in, and their order decides
    // the indices found.
    std::vector<const CShapeParent*> copyList;
    std::vector<std::unique_ptr<CShapeBitmap>> bitmaps;
    std::vector<std::unique_ptr<CShapeParent>> bonesParents;
    std::vector<const CShapeParent*> copyBonesList;
    int olderBonesNotes = 0;
};

}  // namespace glim::test
