#pragma once
// The movie's working lists, one small owner per family: the objects a paste-buffer write refers
// to, the objects the last paste-buffer read made, and the key frames put aside while bones are
// edited. CFunMovie owns one of each.

#include <cstddef>
#include <memory>
#include <vector>

namespace glim {

class CKeyFrame;
class CShapeParent;
class ShapeByFrame;
class CShapeFont;
class CGlyphHolder;
class CShapeBitmap;
class CSwfSound;

template <class T>
using OwnedList = std::vector<std::unique_ptr<T>>;
template <class T>
using RefList = std::vector<T*>;

// What one paste-buffer write refers to, per list, in the order the write numbers them. Empty
// outside that write.
struct MovieCopyLists {
    RefList<CShapeParent> shapeParents;
    RefList<CShapeParent> bonesParents;
    RefList<CShapeParent> symbolGlyphParents;
    RefList<CShapeParent> charGlyphParents;
    RefList<CShapeFont> shapeFonts;
    RefList<CGlyphHolder> glyphHolders;
    RefList<CShapeBitmap> shapeBitmaps;
    RefList<CSwfSound> sounds;

    void Clear();
    // Adds the parent once, to the list of the movie list it lives in.
    void AddParentOnce(CShapeParent* p);
};

// The loose states or the key frames the last paste-buffer read made, waiting to be pasted.
class ParsedObjects {
public:
    ParsedObjects();
    ~ParsedObjects();
    ParsedObjects(const ParsedObjects&) = delete;
    ParsedObjects& operator=(const ParsedObjects&) = delete;

    ShapeByFrame* GetShape(int i) const;
    CKeyFrame* GetKeyFrame(int i) const;
    int GetShapeCount() const { return static_cast<int>(m_Shapes.size()); }
    int GetKeyFrameCount() const { return static_cast<int>(m_KeyFrames.size()); }
    const OwnedList<ShapeByFrame>& Shapes() const { return m_Shapes; }
    const OwnedList<CKeyFrame>& KeyFrames() const { return m_KeyFrames; }
    void AddShape(std::unique_ptr<ShapeByFrame> shape);
    void AddKeyFrame(std::unique_ptr<CKeyFrame> kf);
    OwnedList<ShapeByFrame> TakeShapes();
    OwnedList<CKeyFrame> TakeKeyFrames();
    // Each deletes its entries from the last to the first.
    void DeleteShapes();
    void DeleteKeyFrames();

    // How far the lists reach, so that a read that fails can drop what it added.
    struct Mark {
        std::size_t shapes = 0;
        std::size_t keyFrames = 0;
    };
    Mark GetMark() const { return {m_Shapes.size(), m_KeyFrames.size()}; }
    // Deletes the entries past the mark, key frames first.
    void TruncateTo(Mark mark);

private:
    OwnedList<ShapeByFrame> m_Shapes;
    OwnedList<CKeyFrame> m_KeyFrames;
};

// The movie's key frames put aside while a skeleton is edited in frames of its own.
class FrameStash {
public:
    FrameStash();
    ~FrameStash();
    FrameStash(const FrameStash&) = delete;
    FrameStash& operator=(const FrameStash&) = delete;

    bool empty() const { return m_Frames.empty(); }
    int GetCount() const { return static_cast<int>(m_Frames.size()); }
    const OwnedList<CKeyFrame>& Frames() const { return m_Frames; }
    OwnedList<CKeyFrame>& Frames() { return m_Frames; }
    // Deletes what was put aside before, then moves every entry of `frames` here; `frames` is
    // left empty.
    void PutAside(OwnedList<CKeyFrame>& frames);
    // Appends the frames put aside to `frames`, in their order; the stash is left empty.
    void MoveBackInto(OwnedList<CKeyFrame>& frames);
    // Deletes the entries from the last to the first.
    void Delete();

private:
    OwnedList<CKeyFrame> m_Frames;
};

}  // namespace glim
