/*
 * Changes the fill, border and shadow of shape states, for direct commands and for a dialog
 * preview that can be undone, and reads colours and gradients back from a point. An operation on a
 * group runs again on its members, so the checks apply to single shapes. For a symbol instance the
 * work is split: some values go to the instance, others to the symbol's inner shape, which its
 * instances share. A bitmap fill belongs to the shape parent, while colour and gradient belong to
 * a state, so changing the kind of fill touches both. The preview saves the old values before its
 * first change and writes them back on restore.
 */
#include "model/shape/paint_ops.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <type_traits>

#include "model/movie/movie_objects.h"
#include "model/shape/gradient.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_parent.h"
#include "model/shape/shape_symbol.h"

namespace glim::paint {

namespace {

// Commands that act on the selection use this test; a state that plays its own movie is left alone
// even when it is selected and editable.
bool Concerned(const ShapeByFrame& s) { return s.IsSelectedAndEditable() && !s.PlaysOwnMovie(); }

// The inner shape of a state shown as a symbol instance; null for other states.
ShapeByFrame* InnerShapeOf(const ShapeByFrame& s) {
    // A symbol without an inner shape also gives null, so callers then treat the state like a
    // plain shape.
    const ShapeSymbol* symbol = s.Symbol();
    return symbol ? symbol->InnerShape() : nullptr;
}

// The shape an edit of `s` changes: `s` itself, or for a state shown as a symbol
// instance the symbol's inner shape, after the document's confirmation and only for
// the first instance of the symbol in the operation (its holder's edit-applied mark).
// Null when the edit stops there.
ShapeByFrame* EditTarget(ShapeByFrame& s, PaintContext& ctx, bool ask = true) {
    ShapeByFrame* inner = InnerShapeOf(s);
    if (!inner) return &s;
    CGlyphHolder* holder = s.Symbol()->InnerHolder();
    // The question comes before the mark is looked at, so a declined edit leaves the holder
    // unmarked and a later instance can still be accepted.
    if (ask && !ctx.ConfirmInstanceEdit()) return nullptr;
    if (holder) {
        // With two selected instances of one symbol, the first gets the inner shape and sets the
        // mark, and the second gets null. The mark outlasts this call, so a new operation needs it
        // back at zero.
        if (holder->m_nEditedMark) return nullptr;
        holder->m_nEditedMark = 1;
    }
    return inner;
}

// The dialogs' target: the state or its inner shape; null when the edit is declined.
ShapeByFrame* PreviewTarget(ShapeByFrame& s, PaintContext& ctx) {
    // Unlike EditTarget this neither reads nor sets the holder's mark, because a dialog applies
    // its values repeatedly and each round must reach the inner shape again.
    ShapeByFrame* inner = InnerShapeOf(s);
    if (!inner) return &s;
    return ctx.ConfirmInstanceEdit() ? inner : nullptr;
}

// A group passes each change on to every member, bottom first (nested groups the same
// way); true when `s` is a group. `changed` counts the members that took the change.
template <class Fn>
bool ForMembers(const ShapeByFrame& s, Fn fn, int* changed = nullptr) {
    // The result says whether the state is a group, not whether a member changed. An empty group
    // also gives true, which keeps callers from going on to treat it as a single shape.
    const ShapeMembers* m = s.Members();
    if (!m) return false;
    for (int i = 0; i < m->GetMemberCount(); ++i) {
        ShapeByFrame* member = m->GetMember(i);
        if (!member) continue;
        // Callbacks that return nothing cannot be tested in a condition, so they are sorted out at
        // compile time and never counted.
        if constexpr (std::is_void_v<decltype(fn(*member))>) {
            fn(*member);
        } else if (fn(*member) && changed) {
            ++*changed;
        }
    }
    return true;
}

// The answer of a group: 1 when a member took the change; none for other shapes.
template <class Fn>
std::optional<int> GroupAnswer(const ShapeByFrame& s, Fn fn) {
    // Three results are possible: no value for a single shape, 0 for a group in which no member
    // changed, and 1 otherwise. A group of five with two changed members gives 1, not 2, and so
    // counts once in an enclosing group.
    int changed = 0;
    if (!ForMembers(s, fn, &changed)) return std::nullopt;
    return changed ? 1 : 0;
}

// A group asks its members top first; the first that answers non-zero answers for it.
template <class Fn>
std::optional<int> AskMembersTopFirst(const ShapeByFrame& s, Fn fn) {
    const ShapeMembers* m = s.Members();
    if (!m) return std::nullopt;
    int answer = 0;
    // The loop stops at the first non-zero answer, so members lying below the one that was hit are
    // not asked.
    for (int i = m->GetMemberCount() - 1; i >= 0 && !answer; --i)
        if (const ShapeByFrame* member = m->GetMember(i)) answer = fn(*member);
    return answer;
}

bool Valid(int entry) { return entry >= 0 && entry < ColourTable::kEntries; }

// A state's pair equal to (match, matchTrans) becomes (colour, trans); a group's members each.
void ReplaceColour(ShapeByFrame& s, ColorRef match, std::uint32_t matchTrans, ColorRef colour, std::uint32_t trans) {
    if (ForMembers(s, [&](ShapeByFrame& m) { ReplaceColour(m, match, matchTrans, colour, trans); })) return;
    // Both halves of the pair must match: a shape with the right colour but another transparency
    // keeps its fill.
    if (s.GetBodyColor() != match || s.GetBodyTrans() != matchTrans) return;
    s.SetBodyColor(colour);
    s.SetBodyTransparency(trans);
}

// Removes the parent's bitmap fill and lets the document update the shape in every frame.
void DropBitmapFill(ShapeByFrame& s, PaintContext& ctx) {
    // The bitmap hangs on the parent, so dropping it affects the other states of that parent too;
    // the update afterwards lets them follow.
    CShapeParent* parent = s.GetShapeParent();
    if (!parent) return;
    parent->SetShapeBitmap(nullptr);
    ctx.UpdateShapeInAllFrames(parent);
}

// A shape keeps a fill or a border.
bool RefuseNoFillNoBorder(const ShapeByFrame& s, int borderWidth, PaintContext& ctx) {
    // The width tested is the one about to be applied, not the one the state has now. An unfilled
    // shape given width 0 would become invisible, so the message is shown and the caller stops.
    if (s.IsFilled() || borderWidth != 0) return false;
    ctx.ShowMessage(kNoFillNoBorderMessage);
    return true;
}

// Places a bitmap fill: the matrix, and the offset from the state's top-left corner.
void PlaceBitmapFill(ShapeByFrame& s, CShapeBitmap* bitmap, const AffineF& m, PointF offset, bool fromBounds,
                     PaintContext& ctx) {
    // Callers must have checked that the state has a parent; it is used here without a test.
    CShapeParent* parent = s.GetShapeParent();
    // A shape given its first picture shows it from each state's corner in every key frame.
    const bool first = !parent->GetShapeBitmap();
    // Whether this is the first picture has to be read before this line, since afterwards the
    // parent has a bitmap in either case, unless null was passed.
    parent->SetShapeBitmap(bitmap);
    // The update over all frames runs before this state's transform is set, so the values written
    // below are the last ones this state receives.
    if (first) ctx.UpdateShapeInAllFrames(parent);
    PointF origin = offset;
    // With bounds starting at (40, 10) and an offset of (5, 5) the picture starts at (45, 15);
    // without fromBounds it starts at (5, 5).
    if (fromBounds) {
        const RectI b = s.Bounds();
        origin.x += static_cast<float>(b.left);
        origin.y += static_cast<float>(b.top);
    }
    s.SetFillTransform({m.a, m.b, m.c, m.d, origin.x, origin.y});
    // Bitmap and gradient replace each other, so the state's gradient goes once the picture is
    // placed.
    s.SetGradient(nullptr);
}

}  // namespace

std::unique_ptr<CGradient> MakeGradient(const GradientValues& v) {
    auto g = std::make_unique<CGradient>();
    g->m_bLinear = v.linear ? 1 : 0;
    for (const GradientBandValues& b : v.bands)
        g->AddBand(std::make_unique<CGradientBand>(b.colour, b.position, b.transparency));
    // The six transform values run scale x, scale y, skew b, skew c, centre x, centre y, which is
    // not the a, b, c, d order of a matrix. GradientValuesOf writes the same order, and the two
    // must change together.
    g->m_fScaleX = v.transform[0];
    g->m_fScaleY = v.transform[1];
    g->m_fSkewB = v.transform[2];
    g->m_fSkewC = v.transform[3];
    g->m_fCentreX = v.transform[4];
    g->m_fCentreY = v.transform[5];
    return g;
}

GradientValues GradientValuesOf(const CGradient& g) {
    GradientValues v;
    v.linear = g.IsLinear();
    for (int i = 0; i < g.GetBandCount(); ++i)
        if (const CGradientBand* b = g.GetBand(i)) v.bands.push_back({b->m_Color, b->m_fPosition, b->m_nTransparency});
    const float m[6] = {g.m_fScaleX, g.m_fScaleY, g.m_fSkewB, g.m_fSkewC, g.m_fCentreX, g.m_fCentreY};
    std::copy(std::begin(m), std::end(m), v.transform);
    return v;
}

std::uint32_t PercentToTransparency(int percent) {
    // Adding 0.5 before the cast rounds to the nearest step: 50 percent is 127.5 and becomes 128,
    // while 100 percent is 255.5 and is cut to 255. The percentage is not clamped, so callers pass
    // 0 to 100.
    return static_cast<std::uint32_t>(static_cast<double>(percent) * 255.0 / 100.0 + 0.5);
}

void RegisterBodyColor(const ShapeByFrame& s, ColourTable& table) {
    if (ForMembers(s, [&](const ShapeByFrame& m) { RegisterBodyColor(m, table); })) return;
    const ColorRef colour = s.GetBodyColor();
    const std::uint32_t trans = s.GetBodyTrans();
    // Used entries are compared until the first free one, which takes the pair as both found and
    // current. Two shapes with the same pair therefore share an entry. When all twelve are used by
    // other pairs, the new pair is not recorded.
    for (ColourTableEntry& e : table.entries) {
        if (e.inUse) {
            if (e.currentColour == colour && e.currentTrans == trans) return;
            continue;
        }
        e = {true, trans, trans, colour, colour};
        return;
    }
}

int InvertBodyColor(ShapeByFrame& s) {
    // Selection is not tested here, so the inversion reaches every member of a group.
    if (const auto r = GroupAnswer(s, [](ShapeByFrame& m) { return InvertBodyColor(m); })) return *r;
    s.InvertBodyColour();
    return 1;
}

// Matches the pair the shapes have now. For an entry found as red whose shapes are now blue, this
// recolours the blue ones and ReplaceColorFromNew the red ones. The table is only read, so the
// caller records the new current pair.
void ReplaceColorFromOld(ShapeByFrame& s, const ColourTable& table, int entry, ColorRef colour, std::uint32_t trans) {
    if (!Valid(entry)) return;
    const ColourTableEntry& e = table.entries[entry];
    ReplaceColour(s, e.currentColour, e.currentTrans, colour, trans);
}

// Matches the pair the entry was found with, which suits shapes that still carry their first
// colours; an index outside the table changes nothing.
void ReplaceColorFromNew(ShapeByFrame& s, const ColourTable& table, int entry, ColorRef colour, std::uint32_t trans) {
    if (!Valid(entry)) return;
    const ColourTableEntry& e = table.entries[entry];
    ReplaceColour(s, e.foundColour, e.foundTrans, colour, trans);
}

void PaintCurrentBorder(ShapeByFrame& s, const PaintSettings& paint) {
    if (ForMembers(s, [&](ShapeByFrame& m) { PaintCurrentBorder(m, paint); })) return;
    if (!Concerned(s)) return;
    // Colour and transparency go to the state itself; an instance is not followed to its symbol,
    // so no confirmation is needed.
    s.SetBorderColor(paint.borderColour);
    s.SetBorderTrans(paint.borderTrans);
}

int ApplyCurrentBorderWidth(ShapeByFrame& s, const PaintSettings& paint, PaintContext& ctx) {
    if (const auto r = GroupAnswer(s, [&](ShapeByFrame& m) { return ApplyCurrentBorderWidth(m, paint, ctx); }))
        return *r;
    if (!Concerned(s) || RefuseNoFillNoBorder(s, paint.borderWidth, ctx)) return 0;
    ShapeByFrame* target = EditTarget(s, ctx);
    if (!target) return 0;
    // A negative width is stored as 0, because casting it directly to unsigned would turn -1 into
    // 4294967295.
    target->SetBorderWidth(static_cast<std::uint32_t>(paint.borderWidth < 0 ? 0 : paint.borderWidth));
    if (VertexOutline* o = target->Outline()) o->SetBorderWidthScaleValue(paint.borderWidthScale);
    return 1;
}

int ApplyCurrentBorderStyle(ShapeByFrame& s, const PaintSettings& paint, PaintContext& ctx) {
    if (const auto r = GroupAnswer(s, [&](ShapeByFrame& m) { return ApplyCurrentBorderStyle(m, paint, ctx); }))
        return *r;
    if (!Concerned(s) || RefuseNoFillNoBorder(s, paint.borderWidth, ctx)) return 0;
    ShapeByFrame* target = EditTarget(s, ctx);
    if (!target) return 0;
    // Line styles live in the outline, so a target without one keeps its look though the call
    // still answers 1.
    if (VertexOutline* o = target->Outline()) o->SetLineStyleValues(paint.lineStyle, paint.widestLineWidth);
    return 1;
}

int ApplyBitmapFill(ShapeByFrame& s, CShapeBitmap* bitmap, const AffineF& matrix, PointF offset,
                    const PaintSettings& paint, PaintContext& ctx) {
    if (const auto r =
            GroupAnswer(s, [&](ShapeByFrame& m) { return ApplyBitmapFill(m, bitmap, matrix, offset, paint, ctx); }))
        return *r;
    if (!Concerned(s) || !s.GetShapeParent()) return 0;
    // An instance's symbol that already shows the bitmap is changed without asking.
    const ShapeByFrame* inner = InnerShapeOf(s);
    // Compared before EditTarget runs, since the result decides whether the user is asked at all.
    // The edit mark applies either way.
    const bool same = inner && inner->GetShapeParent() && inner->GetShapeParent()->GetShapeBitmap() == bitmap;
    ShapeByFrame* target = EditTarget(s, ctx, !same);
    if (!target || !target->GetShapeParent()) return 0;
    PlaceBitmapFill(*target, bitmap, matrix, offset, true, ctx);
    // The picture goes to the target, but its transparency goes to the state, so instances of one
    // symbol can differ in it.
    s.SetBodyTransparency(paint.fillTrans);
    return 1;
}

void ApplyGradientFill(ShapeByFrame& s, const CGradient& gradient, PaintContext& ctx) {
    if (ForMembers(s, [&](ShapeByFrame& m) { ApplyGradientFill(m, gradient, ctx); })) return;
    ShapeByFrame* target = Concerned(s) ? EditTarget(s, ctx) : nullptr;
    if (!target) return;
    if (CShapeParent* parent = target->GetShapeParent()) parent->SetShapeBitmap(nullptr);
    // Each target receives its own clone, so members of a group never share one gradient object.
    target->SetGradient(gradient.Clone());
    target->SetBodyTransparency(0);
    ctx.UpdateShapeInAllFrames(target->GetShapeParent());
}

void PaintCurrentFill(ShapeByFrame& s, const PaintSettings& paint, PaintContext& ctx) {
    if (ForMembers(s, [&](ShapeByFrame& m) { PaintCurrentFill(m, paint, ctx); })) return;
    if (!Concerned(s)) return;
    // An instance takes the colour itself; its symbol's shape loses its bitmap and gradient fills.
    ShapeByFrame* target = EditTarget(s, ctx);
    if (!target && InnerShapeOf(s)) return;
    s.SetBodyColor(paint.fillColour);
    s.SetBodyTransparency(paint.fillTrans);
    if (!target) return;
    if (CShapeParent* parent = target->GetShapeParent()) parent->SetShapeBitmap(nullptr);
    target->SetGradient(nullptr);
    ctx.UpdateShapeInAllFrames(target->GetShapeParent());
}

int SetFilledOn(ShapeByFrame& s) {
    if (const auto r = GroupAnswer(s, [](ShapeByFrame& m) { return SetFilledOn(m); })) return *r;
    if (!Concerned(s)) return 0;
    // The filled flag is set on the state itself, without going to an instance's inner shape;
    // SetFilledOff does go there.
    s.MarkFilled();
    return 1;
}

int SetFilledOff(ShapeByFrame& s, PaintContext& ctx) {
    if (const auto r = GroupAnswer(s, [&](ShapeByFrame& m) { return SetFilledOff(m, ctx); })) return *r;
    ShapeByFrame* target = Concerned(s) ? EditTarget(s, ctx) : nullptr;
    if (!target) return 0;
    // The border tested is the target's, because that is the shape that would be left with nothing
    // to draw.
    if (target->GetBorderThickness() == 0) {
        ctx.ShowMessage(kNoFillNoBorderMessage);
        return 0;
    }
    target->MarkUnfilled();
    return 1;
}

void SetParentShadow(ShapeByFrame& s, bool on, PointI offset, ColorRef colour, std::uint32_t trans) {
    if (ForMembers(s, [&](ShapeByFrame& m) { SetParentShadow(m, on, offset, colour, trans); })) return;
    CShapeParent* p = s.GetShapeParent();
    if (!Concerned(s) || !p) return;
    // The shadow is kept by the parent, so the change shows in each state that has this parent,
    // not just in the selected one.
    p->SetShadow(on);
    p->SetShadowOffset(offset);
    p->SetShadowColor(colour);
    p->SetShadowTrans(trans);
}

// ---- the dialogs' preview

struct PaintPreview::Saved {
    // Fill and border are saved independently; each flag says whether the values after it hold
    // something to restore.
    bool fill = false;
    ColorRef bodyColour = 0;
    std::uint32_t bodyTrans = 0;
    // Not owned: the bitmap must stay alive until the preview is restored or dropped. The gradient
    // is a clone, because applying a fill replaces the state's own.
    CShapeBitmap* bitmap = nullptr;
    std::unique_ptr<CGradient> gradient;
    AffineF fillTransform{};

    bool border = false;
    ShapeByFrame* borderTarget = nullptr;  // the state, or an instance's symbol shape
    ColorRef borderColour = 0;
    std::uint32_t borderTrans = 0;
};

// Constructor and destructor are defined here because destroying the saved entries needs the
// complete Saved type.
PaintPreview::PaintPreview() = default;
PaintPreview::~PaintPreview() = default;

PaintPreview::Saved* PaintPreview::Find(const ShapeByFrame& s) {
    // Entries are keyed by the state's address, so a state has to stay where it is between
    // applying and restoring.
    auto& slot = m_Saved[&s];
    if (!slot) slot = std::make_unique<Saved>();
    return slot.get();
}

int PaintPreview::ApplyFill(ShapeByFrame& s, const FillDialogValues& d, bool* text, PaintContext& ctx) {
    if (const auto r = GroupAnswer(s, [&](ShapeByFrame& m) { return ApplyFill(m, d, text, ctx); })) return *r;
    if (!Concerned(s) || !s.GetShapeParent()) return 0;
    // The fill kinds change the target (an instance's symbol shape); the colour is the state's own.
    ShapeByFrame* target = PreviewTarget(s, ctx);
    CShapeParent* parent = target ? target->GetShapeParent() : nullptr;
    if (!parent) return 0;
    Saved& saved = *Find(s);
    // Only the first apply saves. When a red shape is previewed green and then blue, the restore
    // must bring back red, not green.
    if (!saved.fill) {
        saved.fill = true;
        saved.bodyColour = s.GetBodyColor();
        saved.bodyTrans = s.GetBodyTrans();
        saved.bitmap = parent->GetShapeBitmap();
        saved.gradient = target->GetGradient() ? target->GetGradient()->Clone() : nullptr;
        saved.fillTransform = target->FillTransform();
    }
    const bool isText = target->Is(KindTrait::Text);
    switch (d.mode) {
        case 0:
            s.SetBodyColor(d.colour);
            s.SetBodyTransparency(PercentToTransparency(d.percent));
            DropBitmapFill(*target, ctx);
            target->SetGradient(nullptr);
            return 1;
        case 1:
            // The caller learns that a text was given a gradient or picture; the flag is only ever
            // raised, so it must start out false.
            if (isText && text) *text = true;
            DropBitmapFill(*target, ctx);
            target->SetGradient(MakeGradient(d.gradient));
            return 1;
        case 2: {
            // Without a path, or when the import fails, the current fill stays as it is and the
            // answer is 0.
            if (d.imagePath.empty()) return 0;
            if (isText && text) *text = true;
            CShapeBitmap* bitmap = ctx.FindOrImportBitmap(d.imagePath);
            if (!bitmap) return 0;
            // Only a target with an outline has the offset counted from its bounds; for others the
            // dialog's offset is used unchanged.
            PlaceBitmapFill(*target, bitmap, d.bitmapMatrix, d.bitmapOffset, target->Outline() != nullptr, ctx);
            target->SetBodyTransparency(PercentToTransparency(d.percent));
            return 1;
        }
        default:
            return 0;
    }
}

int PaintPreview::RestoreFill(ShapeByFrame& s) {
    if (const auto r = GroupAnswer(s, [this](ShapeByFrame& m) { return RestoreFill(m); })) return *r;
    auto it = m_Saved.find(&s);
    if (it == m_Saved.end() || !it->second->fill) return 0;
    Saved& saved = *it->second;
    s.SetBodyColor(saved.bodyColour);
    s.SetBodyTransparency(saved.bodyTrans);
    ShapeByFrame* inner = InnerShapeOf(s);
    ShapeByFrame& target = inner ? *inner : s;
    CShapeParent* parent = target.GetShapeParent();
    // The bitmap goes back before the transform, because the test below asks whether the restored
    // fill is a picture and only then puts the transform back.
    if (parent) parent->SetShapeBitmap(saved.bitmap);
    target.SetGradient(saved.gradient ? saved.gradient->Clone() : nullptr);
    if (parent && parent->GetShapeBitmap()) target.SetFillTransform(saved.fillTransform);
    // Clearing the flag makes a second restore answer 0 and lets the next ApplyFill save the state
    // afresh.
    saved.fill = false;
    saved.gradient.reset();
    return 1;
}

void PaintPreview::ApplyBorder(ShapeByFrame& s, ColorRef colour, int percent, PaintContext* ctx) {
    if (ForMembers(s, [&](ShapeByFrame& m) { ApplyBorder(m, colour, percent, ctx); })) return;
    if (!Concerned(s)) return;
    // The border of a symbol instance is its symbol's shape's border.
    struct GoOn : PaintContext {
        void ShowMessage(const std::string&) override {}
    } goOn;
    ShapeByFrame* target = PreviewTarget(s, ctx ? *ctx : goOn);
    if (!target) return;
    Saved& saved = *Find(s);
    if (!saved.border) {
        saved.border = true;
        saved.borderTarget = target;
        saved.borderColour = target->m_BorderColor;
        saved.borderTrans = target->m_nBorderTrans;
    }
    target->SetBorderColor(colour);
    target->SetBorderTrans(PercentToTransparency(percent));
}

void PaintPreview::RestoreBorder(ShapeByFrame& s) {
    if (ForMembers(s, [this](ShapeByFrame& m) { RestoreBorder(m); })) return;
    auto it = m_Saved.find(&s);
    if (it == m_Saved.end() || !it->second->border) return;
    // The target remembered when applying is used, so the symbol is neither looked up nor
    // confirmed again.
    ShapeByFrame* target = it->second->borderTarget ? it->second->borderTarget : &s;
    target->SetBorderColor(it->second->borderColour);
    target->SetBorderTrans(it->second->borderTrans);
    it->second->border = false;
}

// ---- the eyedropper and the gradient editor

int PickColorAt(const ShapeByFrame& s, PointF p, PointI mouse, std::optional<PickedColour>& out, PaintContext& ctx) {
    if (const auto r = AskMembersTopFirst(s, [&](const ShapeByFrame& m) { return PickColorAt(m, p, mouse, out, ctx); }))
        return *r;
    // The hit test uses p, while the pixel is read at the mouse position, so both must describe
    // the same spot.
    if (!s.IsEditable() || !s.ContainsPoint(p.x, p.y)) return 0;
    const ShapeByFrame* inner = InnerShapeOf(s);
    const CShapeParent* parent = (inner ? inner : &s)->GetShapeParent();
    if (!parent || !parent->GetShapeBitmap()) {
        // Without a picture the answer is the state's own pair, so an instance gives its own
        // colour and not its symbol's.
        out = PickedColour{s.GetBodyColor(), s.GetBodyTrans()};
        return 1;
    }
    // A pixel on the view has no transparency of its own and is reported as opaque. If it cannot
    // be read, out stays as it was, yet the answer is 1 and shapes below are not asked.
    if (ColorRef pixel = 0; ctx.ReadPixel(mouse, pixel)) out = PickedColour{pixel, 0};
    return 1;
}

int EditGradientAt(const ShapeByFrame& s, PointF p, std::optional<GradientValues>& out) {
    if (const auto r = AskMembersTopFirst(s, [&](const ShapeByFrame& m) { return EditGradientAt(m, p, out); }))
        return *r;
    if (!s.IsEditable() || !s.ContainsPoint(p.x, p.y)) return 0;
    const ShapeByFrame* inner = InnerShapeOf(s);
    // A hit shape without a gradient leaves out untouched but still answers 1, so it covers the
    // shapes beneath it. The caller must look at out to know whether there is something to edit.
    if (const CGradient* g = (inner ? inner : &s)->GetGradient()) out = GradientValuesOf(*g);
    return 1;
}

}  // namespace glim::paint
