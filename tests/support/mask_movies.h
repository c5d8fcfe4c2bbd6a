#pragma once
// Movies of masks and groups made the way the editor's commands make them (Make Mask and Group on
// the selection), in a new document that the score window never marked: for the tests of their
// export. Places are stage pixels of a 200 x 100 movie on a white stage (or pixels of a clip's
// movie).

#include <initializer_list>
#include <string>

#include "document/fun_doc.h"
#include "kinds/group/group.h"
#include "kinds/group/grouping.h"
#include "support/clip_shapes.h"

namespace glim::test {

inline constexpr ColorRef kMaskRed = MakeRgb(255, 0, 0);
inline constexpr ColorRef kMaskGreen = MakeRgb(0, 160, 0);
inline constexpr ColorRef kMaskBlue = MakeRgb(0, 0, 255);

class MaskMovie {
public:
    // The shapes go into key frame 0 of `movie`, the main movie when null.
    explicit MaskMovie(CFunDoc& doc, CFunMovie* movie = nullptr)
        : m_doc(doc), m_main(movie ? *movie : *doc.GetMainMovie()) {
        doc.m_Settings.m_nMovieWidth = 200;
        doc.m_Settings.m_nMovieHeight = 100;
        doc.m_Settings.m_clrBackground = MakeRgb(255, 255, 255);
        doc.m_Settings.m_bCompress = false;
    }

    // A filled rectangle at the next level of key frame 0, its corner at (x, y) of the stage.
    NSidedByFrame* Rectangle(const std::string& name, float x, float y, float w, float h, ColorRef colour) {
        const PointI o = &m_main == m_doc.GetMainMovie() ? m_doc.GetStageOffset() : PointI{};
        CShapeParent* p = AddRectangleParent(m_main, name);
        return AddRectangleState(m_doc, m_main, p, 0, static_cast<float>(o.x) + x, static_cast<float>(o.y) + y, w, h,
                                 colour, 0, 0);
    }
    // Make Mask on the state alone, then its masking depth.
    void MakeMask(ShapeByFrame& s, int depth = 1) {
        Select({&s});
        s.MakeMask();
        if (depth != 1) s.SetParentMaskDepth(depth);
        Frame().DeselectShapesDeep();
    }
    // Group on the states: the group's state in key frame 0.
    ShapeByFrame* Group(std::initializer_list<ShapeByFrame*> members) {
        Select(members);
        m_group = GroupSelectedShapes(m_main, Frame(), m_doc);
        Frame().DeselectShapesDeep();
        return m_group ? Frame().FindShapeOfParent(m_group) : nullptr;
    }

    // A plain mask: a red square (20, 20) 40 wide under a mask square (40, 40) 40 wide.
    void BuildPlainMask() {
        Rectangle("S", 20, 20, 40, 40, kMaskRed);
        MakeMask(*Rectangle("M", 40, 40, 40, 40, kMaskBlue));
    }
    // A masked group: a red square (20, 20) and a green one (100, 20), 40 wide, grouped, under a
    // mask (40, 10)-(120, 70) of depth 2 that covers the right half of the first and the left
    // half of the second.
    void BuildMaskedGroup() {
        ShapeByFrame* b = Rectangle("B", 20, 20, 40, 40, kMaskRed);
        ShapeByFrame* c = Rectangle("C", 100, 20, 40, 40, kMaskGreen);
        Group({b, c});
        MakeMask(*Rectangle("M", 40, 10, 80, 60, kMaskBlue), 2);
    }
    // A group made a mask: a red band (20, 20)-(140, 60) under a group of two bars, (30, 10) and
    // (110, 10), 20 x 60, that do not overlap.
    void BuildGroupMadeAMask() {
        Rectangle("S", 20, 20, 120, 40, kMaskRed);
        ShapeByFrame* left = Rectangle("L", 30, 10, 20, 60, kMaskBlue);
        ShapeByFrame* right = Rectangle("R", 110, 10, 20, 60, kMaskBlue);
        MakeMask(*Group({left, right}));
    }
    // The same, the bars moving 40 to the right: a second key frame 3 in-between frames away.
    void BuildMovingGroupMask() {
        BuildGroupMadeAMask();
        Frame().m_nTweens = 3;
        m_main.AddCopyOfFrame(0, 1);
        CKeyFrame& next = *m_main.GetKeyFrame(1);
        next.FindShapeOfParent(m_group)->MatchPositionOf(Frame().FindShapeOfParent(m_group), 40, 0);
    }

private:
    CKeyFrame& Frame() { return *m_main.GetKeyFrame(0); }
    void Select(std::initializer_list<ShapeByFrame*> states) {
        Frame().DeselectShapesDeep();
        for (ShapeByFrame* s : states) s->Select();
    }

    CFunDoc& m_doc;
    CFunMovie& m_main;
    CShapeGroupParent* m_group = nullptr;  // the last one made
};

}  // namespace glim::test
