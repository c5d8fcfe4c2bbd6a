#pragma once
// Movies of masks and groups made the way the editor's commands make them (Make Mask and Group on
// the selection), in a new document that the score window never marked: for the tests of their
// export. Places are stage pixels of a 200 x 100 movie on a white stage (or pixels of a clip's
// movie).

#include <initializer_list>
#include <memory>
#include <string>

#include "document/fun_doc.h"
#include "kinds/group/group.h"
#include "kinds/group/grouping.h"
#include "model/tween/motion_path.h"
#include "support/clip_shapes.h"

namespace glim::test {

inline constexpr ColorRef kMaskRed = MakeRgb(255, 0, 0);
inline constexpr ColorRef kMaskGreen = MakeRgb(0, 160, 0);
inline constexpr ColorRef kMaskBlue = MakeRgb(0, 0, 255);

// How a mask over a symbol is made: one shape made a mask, or a group of two made a mask.
enum class MaskMade { Shape, Group };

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
    // An instance of a symbol whose drawing is a filled w x h rectangle, at the next level of key
    // frame 0 with its corner at (x, y) of the stage.
    CNonTextByFrame* Symbol(const std::string& name, float x, float y, float w, float h, ColorRef colour) {
        auto glyphParent = std::make_unique<CNonTextGlyphParent>(name + " drawing", 1);
        auto glyph = std::make_unique<CNonTextGlyph>(glyphParent.get(), colour, 0, colour, 1);
        for (PointF q : {PointF{0, 0}, PointF{w, 0}, PointF{w, h}, PointF{0, h}}) glyph->AddLineVertexAt(q.x, q.y, 0);
        m_main.AddSymbolGlyphParent(std::move(glyphParent));
        auto holder = std::make_unique<CGlyphHolder>();
        holder->PushState(std::move(glyph));
        CGlyphHolder* drawing = holder.get();
        m_main.AddGlyphHolder(std::move(holder));
        auto symbol = std::make_unique<CShapeNonText>(name, drawing);
        symbol->m_nLevel = m_main.GetShapeParentCount();
        CShapeNonText* parent = symbol.get();
        m_main.AddShapeParent(std::move(symbol));
        const PointI o = &m_main == m_doc.GetMainMovie() ? m_doc.GetStageOffset() : PointI{};
        auto state = std::make_unique<CNonTextByFrame>(parent, colour, 0, 1);
        state->m_Position = {static_cast<float>(o.x) + x, static_cast<float>(o.y) + y};
        CNonTextByFrame* raw = state.get();
        std::unique_ptr<ShapeByFrame> placed(std::move(state));
        Frame().AddShapeNoUndo(placed, &m_doc);
        return raw;
    }
    // Make Mask on the state alone, then its masking depth.
    void MakeMask(ShapeByFrame& s, int depth = 1) {
        Select({&s});
        s.MakeMask();
        if (depth != 1) s.SetParentMaskDepth(depth);
        Frame().DeselectShapesDeep();
    }
    // The masking depth of one member of the group made a mask, selected inside the group.
    void SetMemberDepth(ShapeByFrame& group, ShapeByFrame& member, int depth) {
        Select({&member});
        group.SetParentMaskDepth(depth);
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
        MoveInNextKeyFrame(*Frame().FindShapeOfParent(m_group), 40);
    }
    // A group made a mask whose members were then given masking depths of their own: a green
    // ground (10, 10)-(190, 90) under a red band (20, 30)-(180, 50), under the bars (30, 10) and
    // (110, 10), 20 x 80, of depths `left` and `right`. The band shows under both bars; the ground
    // only under the bar whose depth reaches it.
    void BuildGroupMaskOfOwnDepths(int left, int right) {
        Rectangle("G", 10, 10, 180, 80, kMaskGreen);
        Rectangle("S", 20, 30, 160, 20, kMaskRed);
        ShapeByFrame* l = Rectangle("L", 30, 10, 20, 80, kMaskBlue);
        ShapeByFrame* r = Rectangle("R", 110, 10, 20, 80, kMaskBlue);
        ShapeByFrame* group = Group({l, r});
        MakeMask(*group);
        SetMemberDepth(*group, *l, left);
        SetMemberDepth(*group, *r, right);
    }
    // A symbol, a red square (20, 20) 60 wide, under a mask moving 40 to the right over 3
    // in-between frames: a bar (20, 10)-(40, 90) made a mask, or two bars, (20, 10)-(40, 50) and
    // (20, 50)-(40, 90), grouped and made a mask.
    void BuildSymbolUnderMovingMask(MaskMade made) {
        Symbol("Sym", 20, 20, 60, 60, kMaskRed);
        ShapeByFrame* mask = nullptr;
        if (made == MaskMade::Shape) {
            mask = Rectangle("M", 20, 10, 20, 80, kMaskBlue);
        } else {
            ShapeByFrame* top = Rectangle("T", 20, 10, 20, 40, kMaskBlue);
            ShapeByFrame* bottom = Rectangle("B", 20, 50, 20, 40, kMaskBlue);
            mask = Group({top, bottom});
        }
        MakeMask(*mask);
        MoveInNextKeyFrame(*mask, 40);
    }

    // A red square (20, 20) 60 wide under a bar (20, 10)-(40, 90) made a mask, moving 44 to the
    // right over 10 in-between frames along a straight motion path: a change the export writes as
    // one morph moved by its ratio (20 to the right at in-between frame 5).
    void BuildMorphingMask() {
        Rectangle("S", 20, 20, 60, 60, kMaskRed);
        ShapeByFrame* mask = Rectangle("M", 20, 10, 20, 80, kMaskBlue);
        mask->GetShapeParent()->SetMotionPath(std::make_unique<CLinearMotionPath>());
        MakeMask(*mask);
        MoveInNextKeyFrame(*mask, 44, 10);
    }

private:
    CKeyFrame& Frame() { return *m_main.GetKeyFrame(0); }
    // Key frame 0 gets `inBetween` in-between frames and a copy after them, in which `moving` (a
    // state of key frame 0) stands dx further right.
    void MoveInNextKeyFrame(ShapeByFrame& moving, float dx, int inBetween = 3) {
        Frame().m_nTweens = inBetween;
        m_main.AddCopyOfFrame(0, 1);
        CKeyFrame& next = *m_main.GetKeyFrame(1);
        next.FindShapeOfParent(moving.GetShapeParent())->MatchPositionOf(&moving, dx, 0);
    }
    void Select(std::initializer_list<ShapeByFrame*> states) {
        Frame().DeselectShapesDeep();
        for (ShapeByFrame* s : states) s->Select();
    }

    CFunDoc& m_doc;
    CFunMovie& m_main;
    CShapeGroupParent* m_group = nullptr;  // the last one made
};

}  // namespace glim::test
