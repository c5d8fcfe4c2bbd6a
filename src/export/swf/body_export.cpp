#include "export/swf/body_export.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/memory/pointer_map.h"
#include "export/swf/media_export.h"
#include "export/swf/movie_queries.h"
#include "export/swf/nested_movies.h"
#include "export/swf/own_character.h"
#include "export/swf/place_extras.h"
#include "export/swf/step_effects.h"
#include "export/swf/symbol_placement.h"
#include "export/swf/tween_plan.h"
#include "formats/swf/body_placement.h"
#include "formats/swf/button.h"
#include "formats/swf/morph.h"
#include "formats/swf/placement.h"
#include "formats/swf/shape.h"
#include "formats/swf/tag_codes.h"
#include "model/movie/effect_frames.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/state_walk.h"
#include "model/tween/frame_tweens.h"
#include "model/tween/tween_shape.h"

namespace glim::swf {

namespace {

// What a depth shows of a shape drawn by the body: its definition, and the matrix of an effect's
// clip standing in for it.
struct DrawnShape {
    ShapeDefinition definition;  // as last defined, id 0 (empty for a morph)
    std::optional<Matrix> standIn;
};

// A member of a group made a mask, as the group's clip sprite draws it.
struct MaskMember {
    ShapeDefinition definition;  // id 0
    Matrix matrix;
    bool operator==(const MaskMember&) const = default;
};

// What a depth shows. A key frame of thousands of shapes visits every entry once, so an entry is
// kept small: a shape's, a text's and a clip's larger records live apart (an entry for every text
// of a movie is fresh memory at the first export), and the fields every placement reads come last,
// beside the flag of the optional that holds the entry.
struct OnDisplay {
    // The definition shown: empty until a shape is drawn here.
    const ShapeDefinition& Definition() const {
        static const ShapeDefinition kNone;
        return drawn ? drawn->definition : kNone;
    }
    ShapeDefinition& DefinitionToFill() {
        if (!drawn) drawn = std::make_unique<DrawnShape>();
        return drawn->definition;
    }
    // The definition emptied of its records (the rest is kept).
    void DropRecords() {
        if (drawn) drawn->definition.records.clear();
    }
    void DropDefinition() {
        if (drawn) drawn->definition = ShapeDefinition{};
    }
    const std::optional<Matrix>& StandIn() const {
        static const std::optional<Matrix> kNone;
        return drawn ? drawn->standIn : kNone;
    }

    std::unique_ptr<DrawnShape> drawn;
    // The matrix of a shape's spins, rotations and zooms.
    Matrix matrix;
    // The character (a text) of `character` as its kind gave it.
    std::unique_ptr<OwnCharacter> own;
    // A clip or button instance: its last placement.
    std::unique_ptr<PlacementValues> clip;
    // The members of a group made a mask, as the clip sprite shown here draws them.
    std::unique_ptr<std::vector<MaskMember>> maskMembers;
    // The state whose own character (a text) is shown; null for shapes and morphs.
    const ShapeByFrame* character = nullptr;
    // The alpha add of a shape's colour transform: a bitmap fill's transparency (a bitmap fill
    // has no alpha) and the fades.
    int alphaAdd = 0;
    uint16_t depth = 0;
    bool shadow = false;     // a drop shadow sits at depth - 1
    bool scrollBar = false;  // a text field's scroll bar sits at depth + 1
    // A morph (with a morph for its shadow): players let only another morph take its place, so
    // anything else removes it first; likewise a morph never takes a plain shape's place.
    bool morph = false;
};

// What a depth shows after a placement, with everything an earlier placement of another kind left
// there forgotten; the caller fills in the definition and what its own kind of placement keeps.
OnDisplay& Showing(std::optional<OnDisplay>& shown, uint16_t depth, bool shadow) {
    if (!shown) shown.emplace();
    shown->depth = depth;
    shown->shadow = shadow;
    shown->scrollBar = false;
    shown->morph = false;
    shown->character = nullptr;
    shown->own.reset();
    shown->alphaAdd = 0;
    shown->matrix = Matrix{};
    shown->clip.reset();
    shown->maskMembers.reset();
    if (shown->drawn) shown->drawn->standIn.reset();
    return *shown;
}

// A tween written as a morph, with the morph of its drop shadow.
struct BodyMorph {
    MorphShapeDefinition shape;
    std::optional<MorphShapeDefinition> shadow;
};

// Buffers the export reuses from shape to shape, so that their room is allocated once.
// The shape definitions the body has written, by their bytes, so that a shape drawn again (the
// same outline, styles and bounds in another key frame) is placed by the id it already has: a
// long movie of repeated drawings then fits the 16-bit id space.
class DefinedShapes {
public:
    // The id of a definition with the same bytes as the tag `tag` (just written, its id right after
    // its header), or 0; a new one is kept under `id`.
    uint16_t Find(std::span<const uint8_t> tag, size_t start, uint16_t id) {
        const size_t header = HeaderSize(tag);
        if (tag.size() < header + 2) return 0;
        const uint64_t key = Hash(tag, header);
        auto [it, made] = m_Written.try_emplace(key, Written{start, tag.size(), header, id});
        if (made) return 0;
        const Written& old = it->second;
        return m_Out && SameBytes(tag, header, old) ? old.id : 0;
    }
    // The writer's buffer, whose earlier tags a match is checked against byte for byte.
    void SetBuffer(const BitWriter* out) { m_Out = out; }

private:
    struct Written {
        size_t start, size, header;
        uint16_t id;
    };
    static size_t HeaderSize(std::span<const uint8_t> tag) {
        return tag.size() >= 2 && (tag[0] & 0x3F) == 0x3F ? 6 : 2;
    }
    static std::string_view View(std::span<const uint8_t> bytes) {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
    // The tag's bytes without its id.
    static uint64_t Hash(std::span<const uint8_t> tag, size_t header) {
        const std::hash<std::string_view> h;
        return h(View(tag.subspan(header + 2))) * 0x9E3779B97F4A7C15ull ^ h(View(tag.first(header)));
    }
    bool SameBytes(std::span<const uint8_t> tag, size_t header, const Written& old) const {
        const auto all = m_Out->Bytes();
        if (old.header != header || old.size != tag.size() || old.start + old.size > all.size()) return false;
        const auto before = all.subspan(old.start, old.size);
        return std::equal(tag.begin(), tag.begin() + static_cast<std::ptrdiff_t>(header), before.begin()) &&
               std::equal(tag.begin() + static_cast<std::ptrdiff_t>(header + 2), tag.end(),
                          before.begin() + static_cast<std::ptrdiff_t>(header + 2));
    }

    std::unordered_map<uint64_t, Written> m_Written;
    const BitWriter* m_Out = nullptr;
};

struct BodyScratch {
    ShapeDefinition definition;
    BodyMorph morph;
    // Set for the main movie's body, written in one pass (a nested movie's two passes must draw the
    // same ids, so it defines every shape anew).
    DefinedShapes* defined = nullptr;
    // The own characters (texts) of shapes gone from the display, for the next ones to fill: each
    // comes with room for its records, which a text leaving and another coming would otherwise
    // free and ask for again.
    std::vector<std::unique_ptr<OwnCharacter>> spareCharacters;

    std::unique_ptr<OwnCharacter> BlankCharacter() {
        if (spareCharacters.empty()) return std::make_unique<OwnCharacter>();
        std::unique_ptr<OwnCharacter> c = std::move(spareCharacters.back());
        spareCharacters.pop_back();
        c->Clear();
        return c;
    }
    void Spare(std::unique_ptr<OwnCharacter> c) {
        if (c) spareCharacters.push_back(std::move(c));
    }
};

// Draws an id for the definition and writes it; when the body keeps its definitions and the same
// bytes were written before, the new tag and id are taken back and the earlier id answered.
uint16_t DefineShape(SwfWriterBase& w, ShapeDefinition& def, BodyScratch& scratch) {
    const uint16_t id = w.NextCharacterId();
    if (w.Failed()) return 0;
    BitWriter* out = scratch.defined ? w.DirectBits() : nullptr;
    const size_t start = out ? out->Size() : 0;
    def.id = id;
    WriteDefineShape3(w, def);
    def.id = 0;
    if (!out || w.Failed() || out->BitPosition() != 0) return id;
    scratch.defined->SetBuffer(out);
    const uint16_t same = scratch.defined->Find(out->Bytes().subspan(start), start, id);
    if (!same) return id;
    out->Truncate(start);
    w.SetCharacterIdCounter(id - 1);
    return same;
}

// The morph of a tween that the plan writes as one, through its kind, when the kind finds one
// morph that carries the tween and is smaller than a shape per frame: into `morph`, whose lists
// keep their room; false when the tween is written frame by frame (any other tween gets a shape
// of its own in each in-between frame, which keeps the editor's colours and gradients step by
// step). Its drop shadow morphs the same outlines, moved by the shadow offset and filled (or,
// unfilled, outlined) in the shadow colour.
bool MorphOf(const KindEntry& kind, const CTweenShape& tw, const CShapeParent& P, int T, const ShapeStateExport& how,
             BodyMorph& morph) {
    if (!kind.morphSwf || P.GetShapeBitmap()) return false;
    if (!kind.morphSwf(tw, T, how, morph.shape)) return false;
    morph.shadow.reset();
    if (P.HasShadow()) {
        ShapeStateExport shadowHow = how;
        shadowHow.solidOnly = true;
        shadowHow.originX -= Twips::FromWholePixels(P.ShadowOffset().x);
        shadowHow.originY -= Twips::FromWholePixels(P.ShadowOffset().y);
        MorphShapeDefinition& m = morph.shadow.emplace();
        if (!kind.morphSwf(tw, T, shadowHow, m)) {
            morph.shadow.reset();
            return false;
        }
        const Rgba colour = RgbaFromColorRef(P.GetShadowColor(), static_cast<int>(P.GetShadowTrans()));
        for (MorphFillStyle& f : m.fills) f.startColor = f.endColor = colour;
        for (MorphLineStyle& l : m.lines) l.startColor = l.endColor = colour;
    }
    return true;
}

uint16_t RatioAt(const CTweenShape& tw, int t) {
    double f = std::clamp(static_cast<double>(tw.GetStepFraction(t)), 0.0, 1.0);
    // From 0 to 65535: the conversion truncates as trunc would.
    return static_cast<uint16_t>(f * 65535.0);
}

// Places a character; P is the shape whose blend mode applies (null for shadows).
void Place(SwfWriterBase& w, uint16_t id, uint16_t depth, int clip, bool replace, const CShapeParent* P) {
    PlacementValues v;
    v.id = id;
    v.depth = depth;
    v.clip = clip;
    WriteObjectPlacement(w, replace ? PlaceMode::Replace : PlaceMode::NewWithMatrix, v, ExtrasOf(w, P));
}

void Remove(SwfWriterBase& w, const OnDisplay& shown) {
    if (shown.shadow) WriteRemoveObject2(w, static_cast<uint16_t>(shown.depth - 1));
    WriteRemoveObject2(w, shown.depth);
    if (shown.scrollBar) WriteRemoveObject2(w, static_cast<uint16_t>(shown.depth + 1));
}

// The kind entry that exports the shape's states; null when its kind is not exported. The last
// kind's answer is kept: the states of a frame mostly come in runs of one kind.
class ExportingKinds {
public:
    explicit ExportingKinds(const KindRegistry& kinds) : m_kinds(kinds) {}
    const KindEntry* Of(const CShapeParent* p) {
        if (!p) return nullptr;
        const KindId kind = p->Kind();
        if (kind != m_lastKind) {
            const KindEntry* entry = m_kinds.Find(kind);
            m_lastKind = kind;
            m_last = entry && (entry->defineSwf || entry->writeSwfCharacter) ? entry : nullptr;
        }
        return m_last;
    }

private:
    const KindRegistry& m_kinds;
    KindId m_lastKind = nullptr;
    const KindEntry* m_last = nullptr;
};

int TweenCount(const CFunMovie& movie, const CKeyFrame& kf) {
    if (const MovieContext* doc = movie.GetDocument()) return kf.GetTweenCountFor(*doc);
    return kf.m_nTweens < 0 ? 0 : kf.m_nTweens;
}

// What the body keeps of a shape parent: its export depth (0 for a parent the movie does not list)
// and the place of its entry in the list of what is shown, if it has one.
struct ParentExport {
    static constexpr std::uint32_t kNoEntry = 0x7FFFFFFF;
    int depth = 0;
    std::uint32_t entry : 31 = kNoEntry;
    // Held by a frame's own state (while the depths are given out).
    std::uint32_t placed : 1 = 0;
};
using ParentExports = app::PointerMap<CShapeParent, ParentExport>;

// Export depths of the shape parents, walking them in level order: a drop shadow takes the depth
// below its shape, a scroll bar the one above its text field. A group is written as its members, so
// it takes no depth of its own: only its members count.
ParentExports AssignDepths(CFunMovie& movie) {
    ParentExports parents;
    int shadows = 0, scrollBars = 0, absent = 0;
    // Room for a parent each, made once rather than grown a step at a time.
    parents.reserve(movie.m_ShapeParents.size());
    // The parents of the frames' own states, marked in one walk: those are held for certain; any
    // other parent may still be held as a member of a group, which the frames are asked.
    for (const auto* frames : {&movie.m_KeyFrames, &movie.m_AltFrames})
        for (const auto& f : *frames)
            if (f)
                for (int i = 0, count = f->GetShapeCount(); i < count; ++i)
                    if (const ShapeByFrame* s = f->GetShape(i))
                        if (const CShapeParent* p = s->GetShapeParent()) parents[p].placed = 1;
    int index = 0;
    for (const auto& p : movie.m_ShapeParents) {
        if (!p) continue;
        const bool group = p->Is(KindTrait::Group);
        if (p->HasShadow() && !group) ++shadows;
        // A parent without a level (never placed by the editor) stacks by its place in the list.
        const int level = p->GetLevel() >= 0 ? p->GetLevel() : index;
        ++index;
        int d = level + shadows + scrollBars - absent;
        p->m_nExportLevel = d;
        ParentExport& e = parents[p.get()];
        e.depth = d;
        if (p->HasScrollBar() && !group) ++scrollBars;  // the depth above the field is its scroll bar's
        if (group || (!e.placed && p->IsUnused(movie))) ++absent;
    }
    return parents;
}

// The key frame and the alternate frame that make one frame index.
struct FrameSources {
    CKeyFrame* kf = nullptr;
    CKeyFrame* af = nullptr;
    bool Skipped() const { return (kf && kf->m_bSkipInExport) || (af && af->m_bSkipInExport); }
    bool Holds(CShapeParent* p) const { return (kf && kf->FindShapeOfParent(p)) || (af && af->FindShapeOfParent(p)); }
};

class FrameWalk {
public:
    explicit FrameWalk(const CFunMovie& movie) : m_movie(movie) {
        const int A = static_cast<int>(movie.m_KeyFrames.size());
        const int B = static_cast<int>(movie.m_AltFrames.size());
        m_altOnly = movie.m_AltShow.alone;
        m_overlay = !m_altOnly && movie.m_AltShow.merged;
        m_count = m_altOnly ? B : A;
        if (m_overlay && B + movie.m_AltShow.offset > m_count) m_count = B + movie.m_AltShow.offset;
    }
    int Count() const { return m_count; }
    bool AltOnly() const { return m_altOnly; }
    FrameSources At(int i) const {
        FrameSources f;
        const int A = static_cast<int>(m_movie.m_KeyFrames.size());
        const int B = static_cast<int>(m_movie.m_AltFrames.size());
        if (!m_altOnly && i >= 0 && i < A) f.kf = m_movie.m_KeyFrames[static_cast<size_t>(i)].get();
        int j = i - m_movie.m_AltShow.offset;
        if ((m_altOnly || m_overlay) && j >= 0 && j < B) f.af = m_movie.m_AltFrames[static_cast<size_t>(j)].get();
        return f;
    }
    // The next index after i that is exported, if any.
    std::optional<FrameSources> NextExported(int i) const {
        for (int j = i + 1; j < m_count; ++j)
            if (FrameSources f = At(j); !f.Skipped()) return f;
        return std::nullopt;
    }

private:
    const CFunMovie& m_movie;
    bool m_altOnly = false;
    bool m_overlay = false;
    int m_count = 0;
};

// A state a frame index shows, with the outermost group around it whose own transitions, spins
// or rotations act frame by frame (null when none does).
struct ShownState {
    const ShapeByFrame* state = nullptr;
    const ShapeByFrame* group = nullptr;
    // The outermost group around the state whose members are all masks (null when none is).
    const ShapeByFrame* maskGroup = nullptr;
    int top = 0;  // the place in its frame of the state or of the outermost group around it
};

// The states of a frame index, and whether each builds only tweens that start at itself: a masked
// shape builds its mask's tween too.
struct FrameStates {
    std::vector<ShownState> shown;
    bool ownTweens = true;
};

// Whether every shape of a group (however deeply nested) is a mask: the group was made a mask.
bool AllMasks(const ShapeByFrame& s, int nesting) {
    const auto* members = s.Members();
    if (!members) return s.GetShapeParent() && s.GetShapeParent()->IsMask();
    if (nesting >= kMaxStateNesting) return false;
    bool any = false;
    for (int i = 0; i < members->GetMemberCount(); ++i)
        if (const ShapeByFrame* m = members->GetMember(i)) {
            if (!AllMasks(*m, nesting + 1)) return false;
            any = true;
        }
    return any;
}

void CollectShown(const ShapeByFrame& s, ShownState at, FrameStates& out, int nesting) {
    if (s.MaskPartner()) out.ownTweens = false;
    const auto* members = s.Members();
    if (!members) {
        at.state = &s;
        out.shown.push_back(at);
        return;
    }
    if (nesting >= kMaxStateNesting) {
        out.ownTweens = false;  // members left unseen may be masked
        return;
    }
    if (!at.group)
        if (const CShapeParent* g = s.GetShapeParent(); g && HasStepEffects(*g)) at.group = &s;
    if (!at.maskGroup && AllMasks(s, nesting)) at.maskGroup = &s;
    for (int i = 0; i < members->GetMemberCount(); ++i)
        if (const ShapeByFrame* m = members->GetMember(i)) CollectShown(*m, at, out, nesting + 1);
}

// The states a frame index shows: the key frame's, then the alternate frame's. A group is shown
// by its members, bottom first. The frames' mask links are made first, from the frames as they
// stand and the reach of each mask over `movie`'s key frames: whether a shape is masked is read
// from them, whatever the editor last linked.
FrameStates StatesOf(const CFunMovie& movie, const FrameSources& f) {
    FrameStates out;
    // Room for a state a shape at least (a group's members take more), asked for once rather than
    // grown a step at a time.
    out.shown.reserve(static_cast<size_t>((f.kf ? f.kf->GetShapeCount() : 0) + (f.af ? f.af->GetShapeCount() : 0)));
    for (CKeyFrame* frame : {f.kf, f.af}) {
        if (!frame) continue;
        for (int k = frame->GetShapeCount() - 1; k >= 0; --k)
            if (ShapeByFrame* s = frame->GetShape(k)) s->ClearMask();
        for (int k = frame->GetShapeCount() - 1; k >= 0; --k)
            if (ShapeByFrame* s = frame->GetShape(k)) s->LinkMaskedShapes(movie, *frame);
        for (int k = 0; k < frame->GetShapeCount(); ++k)
            if (const ShapeByFrame* s = frame->GetShape(k)) CollectShown(*s, ShownState{.top = k}, out, 0);
    }
    return out;
}

// A main movie whose last key frame brings in a shape with a motion script
// gets 12 more frames, so that the script's clip can play.
bool NeedsMotionScriptFrames(const CFunMovie& movie) {
    const auto& frames = movie.m_KeyFrames;
    if (frames.empty() || !frames.back()) return false;
    const CKeyFrame* lastFrame = frames.back().get();
    const CKeyFrame* before = frames.size() > 1 ? frames[frames.size() - 2].get() : nullptr;
    for (int k = 0; k < lastFrame->GetShapeCount(); ++k) {
        const ShapeByFrame* s = lastFrame->GetShape(k);
        CShapeParent* P = s ? s->GetShapeParent() : nullptr;
        if (P && P->HasMotionScript() && (!before || !before->FindShapeOfParent(P))) return true;
    }
    return false;
}

// The movie's tween list holds the tweens of one frame while it is written;
// they go on every way out.
struct FrameTweensGuard {
    explicit FrameTweensGuard(CFunMovie& m) : movie(m) {}
    ~FrameTweensGuard() {
        if (prepared) DeleteFrameTweens(movie);
    }
    FrameTweensGuard(const FrameTweensGuard&) = delete;
    FrameTweensGuard& operator=(const FrameTweensGuard&) = delete;
    CFunMovie& movie;
    bool prepared = false;
};

// Defines (through its kind) and places one state unless the same outline is
// already shown at its depth; a state shown before in the same outline that its effects fade,
// scale or turn is moved with its new colour transform and matrix. False when the writer failed.
bool DefineAndPlace(SwfWriterBase& w, const KindEntry& kind, const ShapeByFrame& s, const CShapeParent& P,
                    ObjectDepth d, const ShapeStateExport& how, const StepEffects& fx, bool writeDefinitions,
                    bool writeControl, std::optional<OnDisplay>& shown, BodyScratch& scratch, bool previewed,
                    const CTweenShape* tween, int step) {
    ShapeDefinition& def = scratch.definition;
    // An in-between frame (s the tween's state of the step) by the tween's own rules, where its
    // kind has them.
    const bool fromTween = tween && kind.defineSwfStep && kind.defineSwfStep(*tween, step, how, def);
    if (!fromTween && !kind.defineSwf(s, 0, how, def)) return true;  // no shape for this state: nothing is placed
    const bool hasShadow = P.HasShadow() != 0;
    // A bitmap fill carries no transparency: the placement's colour transform takes it.
    const int alphaAdd =
        (FillBitmapOf(s) ? -static_cast<int>(std::min<std::uint32_t>(s.GetBodyTrans(), 255)) : 0) + fx.alphaAdd;
    // The definition is in stage coordinates: only the effects move it.
    const Matrix matrix = fx.Moves() ? AboutMiddle(fx, Matrix{}, s.BoundsF(), how.originX, how.originY) : Matrix{};
    PlacementValues v;
    v.depth = d.depth;
    v.clip = d.clip;
    v.matrix = matrix;
    v.A = alphaAdd;
    if (shown && !shown->morph && shown->Definition() == def && shown->depth == d.depth && shown->shadow == hasShadow) {
        if (shown->alphaAdd == alphaAdd && shown->matrix == matrix) {
            // Unchanged, it stays as placed (with its shadow); filters that change over its life move on.
            if (writeControl && FiltersMoveOn(w, P))
                WriteObjectPlacement(w, PlaceMode::MoveEffectsOnly, v, ExtrasOf(w, &P));
            return !w.Failed();
        }
        // The same outline faded, scaled or turned: moved, with its shadow.
        if (writeControl) {
            v.colourUnchanged = shown->alphaAdd == alphaAdd;
            if (hasShadow) {
                PlacementValues sv = v;
                sv.depth = static_cast<uint16_t>(d.depth - 1);
                sv.colourUnchanged = true;
                WriteObjectPlacement(w, PlaceMode::MoveMatrix, sv, std::nullopt);
            }
            WriteObjectPlacement(w, PlaceMode::MoveMatrixColorAlways, v, ExtrasOf(w, &P));
        }
        shown->alphaAdd = alphaAdd;
        shown->matrix = matrix;
        return !w.Failed();
    }
    uint16_t shadowId = 0;
    if (hasShadow && writeDefinitions) {
        ShapeDefinition shadow = ShadowDefinition(kind, s, P, how);
        shadowId = DefineShape(w, shadow, scratch);
    } else if (hasShadow) {
        shadowId = w.NextCharacterId();
    }
    const uint16_t id = writeDefinitions ? DefineShape(w, def, scratch) : w.NextCharacterId();
    if (w.Failed()) return false;
    if (writeControl) {
        // A colour transform or a matrix comes with a new placement, so such a shape is placed anew.
        const bool plain = alphaAdd == 0 && matrix == Matrix{};
        const bool sameSpot = shown && !shown->morph && shown->depth == d.depth && shown->shadow == hasShadow;
        bool replace = sameSpot && plain && shown->alphaAdd == 0 && shown->matrix == Matrix{};
        if (sameSpot && !replace && previewed) {
            // The previewed shape never leaves the display list: its new drawing takes the old
            // one's place, then takes its matrix and colour transform.
            if (hasShadow) {
                Place(w, shadowId, static_cast<uint16_t>(d.depth - 1), d.clip, true, nullptr);
                PlacementValues sv = v;
                sv.depth = static_cast<uint16_t>(d.depth - 1);
                sv.colourUnchanged = true;
                WriteObjectPlacement(w, PlaceMode::MoveMatrix, sv, std::nullopt);
            }
            Place(w, id, d.depth, d.clip, true, &P);
            v.colourUnchanged = false;
            WriteObjectPlacement(w, PlaceMode::MoveMatrixColorAlways, v, std::nullopt);
        } else {
            if (shown && !replace) Remove(w, *shown);
            if (hasShadow) {
                if (plain) {
                    Place(w, shadowId, static_cast<uint16_t>(d.depth - 1), d.clip, replace, nullptr);
                } else {
                    PlacementValues sv = v;
                    sv.id = shadowId;
                    sv.depth = static_cast<uint16_t>(d.depth - 1);
                    sv.A = 0;
                    WriteObjectPlacement(w, PlaceMode::NewWithMatrix, sv, std::nullopt);
                }
            }
            if (!plain) {
                v.id = id;
                v.colourUnchanged = alphaAdd == 0;
                WriteObjectPlacement(w, PlaceMode::NewMatrixColor, v, ExtrasOf(w, &P));
            } else {
                Place(w, id, d.depth, d.clip, replace, &P);
            }
        }
    }
    // The definition shown takes the new one's place; the old one's room serves the next.
    std::swap(Showing(shown, d.depth, hasShadow).DefinitionToFill(), def);
    shown->alphaAdd = alphaAdd;
    shown->matrix = matrix;
    return !w.Failed();
}

// A state that its kind writes as its own character (a text): defined and placed unless the same
// state is already shown at its depth, its drop shadow one depth below; the kind may keep the
// character shown and have it moved. A tween step is one state object refilled for every
// in-between frame, so it is never taken as already shown.
bool PlaceOwnCharacter(SwfWriterBase& w, const KindEntry& kind, const ShapeByFrame& s, bool tweenStep,
                       const CShapeParent& P, ObjectDepth d, const ShapeStateExport& how, const StepEffects& fx,
                       bool writeDefinitions, bool writeControl, std::optional<OnDisplay>& shown,
                       BodyScratch& scratch) {
    if (!tweenStep && shown && shown->character == &s && shown->depth == d.depth) return true;
    std::unique_ptr<OwnCharacter> made = scratch.BlankCharacter();
    OwnCharacter& c = *made;
    if (shown && shown->own && shown->depth == d.depth) c = *shown->own;
    if (!kind.writeSwfCharacter(w, s, how, writeDefinitions, c)) return false;
    if (c.id == 0) {
        scratch.Spare(std::move(made));
        return true;
    }
    if (c.kept) {
        // The character shown stays; it (and its shadow) move when their place changed, and it
        // takes its new fade.
        const RectF bounds = fx.Moves() ? s.BoundsF() : RectF{};
        const Matrix placed = AboutMiddle(fx, c.matrix, bounds, how.originX, how.originY);
        if (writeControl && (placed != shown->matrix || fx.alphaAdd != shown->alphaAdd)) {
            PlacementValues v;
            if (c.shadowId != 0) {
                v.depth = static_cast<uint16_t>(d.depth - 1);
                v.matrix = AboutMiddle(fx, c.shadowMatrix, bounds, how.originX, how.originY);
                WriteObjectPlacement(w, PlaceMode::MoveMatrix, v, std::nullopt);
            }
            v.depth = d.depth;
            v.matrix = placed;
            v.A = fx.alphaAdd;
            v.colourUnchanged = fx.alphaAdd == shown->alphaAdd;
            WriteObjectPlacement(w, v.colourUnchanged ? PlaceMode::MoveMatrix : PlaceMode::MoveMatrixColorAlways, v,
                                 std::nullopt);
        }
        shown->character = &s;
        shown->matrix = placed;
        shown->alphaAdd = fx.alphaAdd;
        scratch.Spare(std::move(shown->own));
        shown->own = std::move(made);
        return !w.Failed();
    }
    const bool hasShadow = c.shadowId != 0;
    const int alphaBefore = shown ? shown->alphaAdd : 0;
    Matrix placedMatrix;
    if (writeControl) {
        const bool replace = shown && !shown->morph && shown->depth == d.depth && shown->shadow == hasShadow;
        if (shown && !replace) Remove(w, *shown);
        PlacementValues v;
        v.depth = d.depth;
        v.clip = d.clip;
        const PlaceMode mode = replace ? PlaceMode::Replace : PlaceMode::NewWithMatrix;
        const RectF bounds = fx.Moves() ? s.BoundsF() : RectF{};
        // A replaced character keeps the matrix it was placed with, and a text's place is in its
        // matrix: the new one follows.
        if (hasShadow) {
            v.id = c.shadowId;
            v.depth = static_cast<uint16_t>(d.depth - 1);
            v.matrix = AboutMiddle(fx, c.shadowMatrix, bounds, how.originX, how.originY);
            WriteObjectPlacement(w, mode, v, std::nullopt);
            if (replace) WriteObjectPlacement(w, PlaceMode::MoveMatrix, v, std::nullopt);
            v.depth = d.depth;
        }
        v.id = c.id;
        v.matrix = AboutMiddle(fx, c.matrix, bounds, how.originX, how.originY);
        placedMatrix = v.matrix;
        if (!c.name.empty()) v.name = c.name;
        // A fading text carries its fade in a colour transform, which a replaced one keeps
        // until it is given another; a named object keeps the name it was placed under.
        v.A = fx.alphaAdd;
        v.colourUnchanged = fx.alphaAdd == 0 && (!replace || alphaBefore == 0);
        PlaceMode first = mode;
        if (!replace && fx.alphaAdd != 0)
            first = v.name.empty() ? PlaceMode::NewMatrixColor : PlaceMode::NewMatrixColorName;
        else if (!replace && !v.name.empty())
            first = PlaceMode::NewMatrixName;
        WriteObjectPlacement(w, first, v, ExtrasOf(w, &P));
        if (replace)
            WriteObjectPlacement(w, v.colourUnchanged ? PlaceMode::MoveMatrix : PlaceMode::MoveMatrixColorAlways, v,
                                 std::nullopt);
        // The scroll bar of the field is placed anew with it, in place of the old one.
        if (replace && shown->scrollBar) WriteRemoveObject2(w, static_cast<uint16_t>(d.depth + 1));
        if (c.scrollBarId != 0) {
            v.name = P.GetName();
            WriteScrollBarPlacement(w, PlaceMode::NewWithMatrix, v, c.scrollBarId, c.scrollBarAt.x, c.scrollBarAt.y);
        }
        // An embedded movie is loaded into the instance as it enters.
        WriteLoadIntoInstance(w, c.loadName, c.name);
    }
    if (shown) scratch.Spare(std::move(shown->own));
    const bool scrollBar = c.scrollBarId != 0;
    Showing(shown, d.depth, hasShadow).DropRecords();
    shown->alphaAdd = fx.alphaAdd;
    shown->matrix = placedMatrix;
    shown->character = &s;
    shown->scrollBar = scrollBar;
    shown->own = std::move(made);
    return !w.Failed();
}

// The clip that stands in for a shape with an effect: placed by its name at the first frame,
// moved when its place changes, in place of anything else the shape showed.
bool PlaceStandIn(SwfWriterBase& w, const EffectStandIn& clip, const CShapeParent& P, ObjectDepth d,
                  const ShapeStateExport& how, bool writeControl, std::optional<OnDisplay>& shown) {
    PlacementValues v;
    v.id = clip.spriteId;
    v.depth = d.depth;
    v.clip = d.clip;
    v.name = clip.name;
    v.matrix.tx = Twips::FromPixels(Pixels(clip.origin.x)) - how.originX;
    v.matrix.ty = Twips::FromPixels(Pixels(clip.origin.y)) - how.originY;
    const bool same = shown && shown->StandIn() && shown->depth == d.depth;
    if (same && shown->StandIn()->tx == v.matrix.tx && shown->StandIn()->ty == v.matrix.ty) return true;
    if (writeControl) {
        if (same) {
            WriteObjectPlacement(w, PlaceMode::MoveMatrix, v);
        } else {
            if (shown) Remove(w, *shown);
            WriteObjectPlacement(w, PlaceMode::NewMatrixName, v, ExtrasOf(w, &P));
        }
    }
    Showing(shown, d.depth, false).DropRecords();
    shown->DefinitionToFill();
    shown->drawn->standIn = v.matrix;
    return !w.Failed();
}

// The morph of a tween, defined and placed at the first frame (in place of the shape's previous
// morph when that is still shown), its drop shadow the same way one depth below.
bool PlaceMorph(SwfWriterBase& w, BodyMorph& morph, const CShapeParent& P, ObjectDepth d, bool writeDefinitions,
                bool writeControl, std::optional<OnDisplay>& shown) {
    const bool hasShadow = morph.shadow.has_value();
    PlacementValues v;
    v.depth = d.depth;
    v.clip = d.clip;
    uint16_t shadowId = hasShadow ? w.NextCharacterId() : 0;
    if (hasShadow && writeDefinitions) {
        morph.shadow->id = shadowId;
        WriteDefineMorphShape(w, *morph.shadow);
    }
    uint16_t id = w.NextCharacterId();
    if (w.Failed()) return false;
    if (writeDefinitions) {
        morph.shape.id = id;
        WriteDefineMorphShape(w, morph.shape);
    }
    if (writeControl) {
        bool replace = shown && shown->morph && shown->depth == d.depth && shown->shadow == hasShadow;
        if (shown && !replace) Remove(w, *shown);
        v.id = id;
        const PlaceMode mode = replace ? PlaceMode::ReplaceRatio0 : PlaceMode::NewWithMatrix;
        if (hasShadow) WriteShadowPlacement(w, mode, v, shadowId, Twips(0), Twips(0));
        WriteObjectPlacement(w, mode, v, ExtrasOf(w, &P));
    }
    OnDisplay& now = Showing(shown, d.depth, hasShadow);
    if (now.drawn) {
        ShapeDefinition& def = now.drawn->definition;
        def.fills.clear();
        def.lines.clear();
        def.records.clear();
        def.id = 0;
        def.bounds = Rect{};
    }
    now.morph = true;
    return !w.Failed();
}

// A morph placed before moved on by the ratio of step t; its drop shadow with it.
bool MoveMorph(SwfWriterBase& w, const CTweenShape& tw, int t, const CShapeParent& P, ObjectDepth d, bool shadow,
               bool writeControl) {
    const uint16_t ratio = RatioAt(tw, t);
    if (!writeControl) return !w.Failed();
    std::optional<PlaceObject3Extras> extras;
    if (!WithoutExtras(w, &P)) extras = ExtrasOf(w, &P);
    if (!shadow && !extras) {
        // The plain case, in every in-between frame: no placement record made for it.
        WritePlaceObject2Ratio(w, 0, d.depth, ratio, d.clip);
        return !w.Failed();
    }
    PlacementValues v;
    v.depth = d.depth;
    v.clip = d.clip;
    v.ratio = ratio;
    if (shadow) WriteShadowPlacement(w, PlaceMode::MoveRatio, v, 0, Twips(0), Twips(0));
    WriteObjectPlacement(w, PlaceMode::MoveRatio, v, extras);
    return !w.Failed();
}

// A symbol instance's place on the display list, as the body keeps it.
SymbolOnStage StageOf(const std::optional<OnDisplay>& shown) {
    if (!shown) return {};
    return SymbolOnStage{true, shown->depth, shown->shadow};
}

void KeepStage(std::optional<OnDisplay>& shown, const SymbolOnStage& stage) {
    if (!stage.shown) return;
    Showing(shown, stage.depth, stage.shadow).DropDefinition();
}

// A clip or button instance: placed anew when nothing of its shape is shown at its depth, else
// moved; a clip is never replaced, so that it plays on.
bool PlaceClip(SwfWriterBase& w, const BodyExportOptions& options, const ShapeByFrame& s, const CShapeParent& P,
               ObjectDepth d, const ShapeStateExport& how, const StepEffects& fx, bool writeControl,
               std::optional<OnDisplay>& shown) {
    const uint16_t id = options.nestedMovies->CharacterOf(P);
    if (id == 0) return true;  // not written: nothing to place
    PlacementValues now = ClipPlacement(s, P, id, d, how);
    // The bounds of a clip take a walk of every clip inside it, each placement on its own (a tree
    // of clips that share movies doubles it at each level): they are taken only for an effect
    // that turns or scales the clip about its middle.
    if (fx.Moves()) now.matrix = AboutMiddle(fx, now.matrix, s.BoundsF(), how.originX, how.originY);
    now.A += fx.alphaAdd;
    const bool fresh = !shown || !shown->clip || shown->depth != d.depth || shown->clip->id != id;
    if (writeControl) {
        if (shown && fresh) Remove(w, *shown);
        ClipActionRecordsWriter actions;
        // A button's actions are its own condition records, not clip actions.
        if (fresh && options.clipActions && !P.Is(KindTrait::Button)) actions = options.clipActions(P, s);
        WriteClipPlacement(w, now, fresh ? std::nullopt : std::optional<PlacementValues>(*shown->clip), ExtrasOf(w, &P),
                           actions, !fresh && FiltersMoveOn(w, P));
    }
    Showing(shown, d.depth, false).DropDefinition();
    shown->clip = std::make_unique<PlacementValues>(now);
    return !w.Failed();
}

// What the export keeps of a state of the frame being written: its parent, the parent's place in
// the export's list of shown shapes, its depth, and its tween (as a morph or step by step).
struct StateSlot {
    const ShapeByFrame* state = nullptr;
    CShapeParent* parent = nullptr;
    const KindEntry* kind = nullptr;  // null: not exported
    bool clip = false;                // a clip or button instance, placed by its character
    size_t shown = 0;
    int depth = 0;
    int top = 0;  // its state's (or outermost group's) place in the key frame
    CTweenShape* tween = nullptr;
    size_t tweenAt = 0;    // the tween's place in the movie's tween list
    TweenPlan plan;        // made at the key frame's first in-between frame
    int8_t heldNext = -1;  // whether the next exported frame holds its shape (-1: not asked yet)
    bool morph = false;
    bool morphShadow = false;
    bool masked = false;  // its state lies under a mask that the frame links it to
    // A group made a mask clips as one clip sprite of all its members, placed by its lowest
    // member's slot: this many slots from it (0 for any other slot); the others place nothing.
    size_t maskMembers = 0;
    bool inMaskSprite = false;
    // Members given masking depths of their own clip in bands, one clip sprite each (see
    // MaskBands): the member whose display keeps a band's sprite (1 for the first band), and how
    // many depths further up than one a masked shape goes to leave room for the bands above it.
    uint8_t bandHolder = 0;
    uint16_t maskLift = 0;
    // A morph that moves by its ratio alone (no shadow, blend, cache or filters): its depth and
    // where its ratios start in the frame's list, worked out at the key frame while its tween is
    // at hand, so that the in-between frames read nothing of the tween or the shape. A key frame
    // of thousands of shapes would otherwise bring every one of them back into the cache at
    // every in-between frame.
    bool plainMove = false;
    ObjectDepth moveAt;
    size_t firstRatio = 0;
    // For a shape whose transitions, spins or rotations act frame by frame (its own, or those of
    // the group it is a member of): the key frame among those that show the shape or group, and
    // their number.
    bool stepEffects = false;
    int occurrence = 0;
    int appearances = 0;
    const CShapeParent* effectParent = nullptr;
    const ShapeByFrame* effectGroup = nullptr;  // the group whose effects the member takes

    StepEffects EffectsAt(int t, int T, const ShapeByFrame& s) const {
        if (!stepEffects) return {};
        StepEffects fx = StepEffectsAt(*effectParent, EffectMoment{occurrence, t, appearances, T},
                                       static_cast<int>(std::min<std::uint32_t>(s.GetBodyTrans(), 255)));
        // The members of a group turn and scale about the group's middle.
        if (effectGroup) fx.around = effectGroup->BoundsF();
        return fx;
    }
};

// Whether a kind writes its states as plain shape definitions, which a clip sprite can hold.
bool DrawsShapes(const KindEntry& kind) { return kind.defineSwf && !kind.placeSwfSymbol && !kind.writeSwfCharacter; }

// What the body places for an exported state, as the plan tells the characters apart.
TweenCharacter CharacterOf(const StateSlot& slot) {
    const CShapeParent& P = *slot.parent;
    if (slot.clip) return P.Is(KindTrait::Component) ? TweenCharacter::Component : TweenCharacter::Clip;
    if (slot.kind->placeSwfSymbol) return TweenCharacter::NonText;
    if (!slot.kind->writeSwfCharacter) return TweenCharacter::Plain;
    if (P.Is(KindTrait::TextField)) return TweenCharacter::TextField;
    if (P.Is(KindTrait::Text)) return TweenCharacter::Text;
    // The other characters of their own are embedded movies and videos, both clips.
    return P.Is(KindTrait::EmbeddedSwf) ? TweenCharacter::EmbeddedSwf : TweenCharacter::Clip;
}

// A group made a mask: its members drawn into one clip sprite, placed at the mask's depth with the
// clip depth that reaches the shapes below it, so that those show wherever any member covers them
// (a shape inside several clip layers would show only where all of them overlap). A new sprite
// takes the old one's place when a member's drawing or matrix changed. The members' definitions
// and the sprite are definitions: a nested movie's control pass only draws their ids again.
bool PlaceMaskSprite(SwfWriterBase& w, std::span<const StateSlot> members, int reach, int t, int T, ObjectDepth d,
                     const ShapeStateExport& how, bool writeDefinitions, bool writeControl,
                     std::optional<OnDisplay>& shown, BodyScratch& scratch) {
    std::vector<MaskMember> now;
    now.reserve(members.size());
    for (const StateSlot& m : members) {
        if (!m.kind || m.parent->GetMdValue() < reach) continue;
        const ShapeByFrame* step = m.tween && t > 0 ? m.tween->StepState(t) : nullptr;
        const ShapeByFrame& state = step ? *step : *m.state;
        MaskMember member;
        if (!m.kind->defineSwf(state, 0, how, member.definition)) continue;
        const StepEffects fx = m.EffectsAt(t, T, state);
        if (fx.Moves()) member.matrix = AboutMiddle(fx, Matrix{}, state.BoundsF(), how.originX, how.originY);
        now.push_back(std::move(member));
    }
    if (shown && shown->maskMembers && shown->depth == d.depth && *shown->maskMembers == now) return true;
    std::vector<uint16_t> ids;
    ids.reserve(now.size());
    for (MaskMember& member : now)
        ids.push_back(writeDefinitions ? DefineShape(w, member.definition, scratch) : w.NextCharacterId());
    const uint16_t spriteId = w.NextCharacterId();
    if (w.Failed()) return false;
    if (writeDefinitions) {
        BeginDefineSprite(w, spriteId, 1);
        for (size_t k = 0; k < now.size(); ++k) {
            PlacementValues v;
            v.id = ids[k];
            v.depth = static_cast<uint16_t>(k + 1);
            v.matrix = now[k].matrix;
            WriteObjectPlacement(w, PlaceMode::NewWithMatrix, v);
        }
        w.WriteShowFrame();
        EndDefineSprite(w);
    }
    if (writeControl) {
        if (shown) Remove(w, *shown);
        PlacementValues v;
        v.id = spriteId;
        v.depth = d.depth;
        v.clip = d.clip;
        WriteObjectPlacement(w, PlaceMode::NewWithMatrix, v);
    }
    Showing(shown, d.depth, false).DropDefinition();
    shown->maskMembers = std::make_unique<std::vector<MaskMember>>(std::move(now));
    return !w.Failed();
}

// The masking depths of a group made a mask whose members were given depths of their own, lowest
// first, one per band: a shape below the group is masked by exactly the members whose depth
// reaches it, and those sets shrink band by band downwards. Clip layers do not add up (a shape
// inside two shows only where both cover it), so each band has a clip sprite of the members that
// reach it, placed below the band's shapes and clipping them alone; the shapes of each band go
// one depth further up for every band above theirs, into the depths the members leave free.
// Empty (one sprite for the group) when every member masks the same shapes.
std::vector<int> MaskBands(std::span<const StateSlot> members) {
    std::vector<int> reaches;
    for (const StateSlot& m : members)
        if (m.kind) reaches.push_back(m.parent->GetMdValue());
    std::sort(reaches.begin(), reaches.end());
    reaches.erase(std::unique(reaches.begin(), reaches.end()), reaches.end());
    if (reaches.size() < 2) reaches.clear();
    return reaches;
}

// Marks the members that keep the bands' sprites and lifts the shapes the group masks to their
// band's depths (MaskBands).
void LiftMaskBands(std::span<StateSlot> slots, size_t lowest) {
    std::span<StateSlot> members = slots.subspan(lowest, slots[lowest].maskMembers);
    const std::vector<int> reaches = MaskBands(members);
    if (reaches.empty()) return;
    uint8_t band = 0;
    for (StateSlot& m : members)
        if (m.kind && band < reaches.size()) m.bandHolder = ++band;
    for (StateSlot& s : slots) {
        const ShapeByFrame* mask = s.masked ? s.state->MaskPartner() : nullptr;
        if (!mask ||
            std::none_of(members.begin(), members.end(), [mask](const StateSlot& m) { return m.state == mask; }))
            continue;
        const int below = slots[lowest].depth - s.depth;
        const auto b = std::lower_bound(reaches.begin(), reaches.end(), below);
        const size_t at = b == reaches.end() ? reaches.size() - 1 : static_cast<size_t>(b - reaches.begin());
        s.maskLift = static_cast<uint16_t>(reaches.size() - 1 - at);
    }
}

// The states of a frame, their parents and the parents' entries in `exports`, asked of the memory
// ahead of their frame: a movie of thousands of shapes has them far apart, and a frame that comes
// to each of them cold waits for the memory once a shape. (The first lines of each: a state's and
// a parent's fields that the export reads lie there, whatever their kind.)
void PrefetchStates(const FrameSources& frames, const ParentExports& exports) {
    constexpr int kStateBytes = 192, kParentBytes = 512;
    for (const CKeyFrame* frame : {frames.kf, frames.af}) {
        if (!frame) continue;
        for (int k = 0, count = frame->GetShapeCount(); k < count; ++k)
            if (const ShapeByFrame* s = frame->GetShape(k)) {
                for (int at = 0; at < kStateBytes; at += 64) __builtin_prefetch(reinterpret_cast<const char*>(s) + at);
                if (const CShapeParent* p = s->GetShapeParent()) {
                    for (int at = 0; at < kParentBytes; at += 64)
                        __builtin_prefetch(reinterpret_cast<const char*>(p) + at);
                    exports.Prefetch(p);
                }
            }
    }
}

// One export of a movie's body: what its stages share from the first frame to the last.
class BodyExport {
public:
    BodyExport(SwfWriterBase& w, CFunMovie& movie, const BodyExportOptions& options, const KindRegistry& kinds);
    // The frames one after another, then the movie's end.
    bool Run();

private:
    // What one frame index shares between its in-between frames.
    struct Frame {
        int i = 0;
        FrameSources here;
        std::optional<FrameSources> next;  // the next exported frame; none: this frame ends the movie
        int T = 0;                         // its in-between frames
        // A key frame whose states' tweens all start at their own states has them built one state
        // at a time (see PrepareTweens): the key frame, and the states before this one that have
        // their tweens.
        FrameTweenBuild byState;
        int builtTo = 0;
        // Whether the next frame's parents were gathered (NextHolds).
        bool nextGathered = false;
        bool Last() const { return !next.has_value(); }
    };

    // Whether the next exported frame holds a state of the parent, a group member's included.
    bool NextHolds(Frame& f, CShapeParent* P);

    // The place of a parent's entry in the list of what is shown: the one it has, else one that
    // another parent's shape left empty, else a new one.
    size_t PlaceOf(const CShapeParent* P, ParentExport& e);
    // The entries of the frame's shapes that are left empty go to the next parents that need one.
    void FreeEmptyEntries();
    // The frames that show each shape whose effects act frame by frame.
    void CountStepAppearances();
    bool ExportFrame(int i);
    // The slots of the frame's states, the members of a group made a mask gathered.
    void FillSlots(const std::vector<ShownState>& states);
    void GatherMaskGroups(const std::vector<ShownState>& states);
    // The tweens of the frame's key frame, which give each shape's outline and colours at every
    // in-between frame; shapes without one keep their key-frame state.
    void PrepareTweens(Frame& f, const FrameStates& frameStates, FrameTweensGuard& tweens);
    // Each state takes the first tween that starts at it, of those at [from, to) in the list.
    void TakeTweens(const Frame& f, size_t from, size_t to);
    // The tweens of the key frame's states up to `top`, when they are built state by state.
    void BuildTo(Frame& f, int top);
    // In-between frame t of the frame (0 the key frame itself), ended by its ShowFrame.
    bool WriteStep(Frame& f, int t);
    bool PlaceSlot(Frame& f, StateSlot& slot, int t);
    // In-between frame t of a plain morph: its ratio alone.
    bool MovePlain(const StateSlot& slot, int t) {
        if (writeControl)
            WritePlaceObject2Ratio(w, 0, slot.moveAt.depth, moveRatios[slot.firstRatio + static_cast<size_t>(t - 1)],
                                   slot.moveAt.clip);
        return !w.Failed();
    }
    bool PlaceMaskGroup(StateSlot& slot, int t, int T, std::optional<OnDisplay>& onDisplay);
    // At the key frame: a tween written as one morph is defined and placed once, then moved by
    // ratio. False when the writer failed; `placed` tells whether it was a morph.
    bool StartMorph(const Frame& f, StateSlot& slot, std::optional<OnDisplay>& onDisplay, bool& placed);
    // Shapes that the next exported frame does not hold leave the display list.
    void RemoveLeaving();
    void WriteEnd();
    // Where a shape goes on the display list: a mask below the shapes it masks, with the clip
    // depth that reaches them, and a masked shape one depth up.
    ObjectDepth DepthOf(const StateSlot& slot) const {
        const CShapeParent& P = *slot.parent;
        ObjectDepth d = ComputeObjectDepth(slot.depth, m_shift, P.IsMask(), slot.masked, P.GetMdValue());
        d.depth = static_cast<uint16_t>(d.depth + slot.maskLift);
        return d;
    }

    SwfWriterBase& w;
    CFunMovie& movie;
    const BodyExportOptions& options;
    const bool writeDefinitions;
    const bool writeControl;
    ParentExports m_parents;
    ShapeStateExport how;
    TextFontLayouts m_textFonts;
    // What is shown of the shape parents, each by the place of its entry in this list. An entry
    // left empty is as good as a new one, so a shape gone from the display gives its entry to the
    // next shape that comes: the list is as long as the most shapes shown at once, not as all of
    // the movie's, which for a movie of thousands of texts is fresh memory at the first export.
    std::vector<std::optional<OnDisplay>> shown;
    // The parent that has each entry (null: free), and the free ones.
    std::vector<const CShapeParent*> m_entryOwners;
    std::vector<std::uint32_t> m_freeEntries;
    // The parents of the next exported frame's states, sorted, gathered in one walk of its lists
    // for the frame's shapes to be looked up in, rather than each asking the frame (whose index of
    // parents is memory of its own, read back from afar); unused when the frame holds a group,
    // which answers for its members.
    std::vector<const CShapeParent*> m_nextParents;
    bool m_nextHasGroups = false;
    BodyScratch scratch;
    DefinedShapes m_defined;
    SymbolPlacements symbols;
    // 1 once the background image stands at depth 1: every object goes one depth higher.
    int m_shift = 0;
    bool m_initClipsWritten = false;
    MediaExport* media;
    std::vector<StateSlot> slots;
    std::vector<uint16_t> moveRatios;  // the plain morphs' ratios at in-between frames 1..T
    std::unordered_map<const ShapeByFrame*, size_t> m_slotOf;
    const FrameWalk walk;
    ExportingKinds exporting;
    // Each key frame's place among the top-level ones, counted once rather than at every frame.
    const std::vector<int> ordinals;
    // Likewise the key frames that show each shape with transitions or spins.
    const ShapeFramePlaces effectPlaces;
    // The frames that show each shape whose effects act frame by frame, and how many of them
    // have come so far.
    std::vector<CShapeParent*> stepParents;
    std::unordered_map<const CShapeParent*, int> appearances, appeared, occurrence;
};

BodyExport::BodyExport(SwfWriterBase& w, CFunMovie& movie, const BodyExportOptions& options, const KindRegistry& kinds)
    : w(w),
      movie(movie),
      options(options),
      writeDefinitions(!options.nested || options.definePass),
      writeControl(!options.nested || options.controlPass),
      m_parents(AssignDepths(movie)),
      media(options.media),
      walk(movie),
      exporting(kinds),
      ordinals(movie.KeyFrameOrdinals()),
      effectPlaces(movie) {
    how.textFonts = &m_textFonts;
    how.version = w.Version();
    how.bitmapContext = options.bitmapContext;
    how.templateFile = options.templateFile;
    // Before version 6 a text field has no instance name; a document whose field variables are
    // named after the fields leaves the names to the variables.
    const MovieContext* document = movie.GetDocument();
    how.namedFields = how.version >= 6 && !(document && document->m_Settings.m_bVarIsObjectName != 0);
    if (!options.nested) {
        how.originX = options.stageOffsetX;
        how.originY = options.stageOffsetY;
    }
    if (!options.nested) scratch.defined = &m_defined;
}

bool BodyExport::NextHolds(Frame& f, CShapeParent* P) {
    if (!f.nextGathered) {
        f.nextGathered = true;
        m_nextParents.clear();
        m_nextHasGroups = false;
        for (const CKeyFrame* frame : {f.next->kf, f.next->af}) {
            if (!frame) continue;
            for (int k = 0, count = frame->GetShapeCount(); k < count && !m_nextHasGroups; ++k)
                if (const ShapeByFrame* s = frame->GetShape(k)) {
                    m_nextHasGroups = s->m_nTreeState != 0 || s->Members();
                    m_nextParents.push_back(s->GetShapeParent());
                }
        }
        std::sort(m_nextParents.begin(), m_nextParents.end());
    }
    if (m_nextHasGroups) return f.next->Holds(P);
    return std::binary_search(m_nextParents.begin(), m_nextParents.end(), P);
}

size_t BodyExport::PlaceOf(const CShapeParent* P, ParentExport& e) {
    if (e.entry != ParentExport::kNoEntry && m_entryOwners[e.entry] == P) return e.entry;
    std::uint32_t at;
    if (!m_freeEntries.empty()) {
        at = m_freeEntries.back();
        m_freeEntries.pop_back();
    } else {
        at = static_cast<std::uint32_t>(shown.size());
        shown.emplace_back();
        m_entryOwners.push_back(nullptr);
    }
    m_entryOwners[at] = P;
    e.entry = at;
    return at;
}

void BodyExport::FreeEmptyEntries() {
    // A state shown twice in the frame names its entry twice: it is freed once.
    for (const StateSlot& slot : slots)
        if ((slot.kind || slot.clip) && !shown[slot.shown] && m_entryOwners[slot.shown] == slot.parent) {
            m_entryOwners[slot.shown] = nullptr;
            m_freeEntries.push_back(static_cast<std::uint32_t>(slot.shown));
        }
}

void BodyExport::CountStepAppearances() {
    const int n = walk.Count();
    for (const auto& p : movie.m_ShapeParents)
        if (p && HasStepEffects(*p)) {
            stepParents.push_back(p.get());
            for (int i = 0; i < n; ++i)
                if (walk.At(i).Holds(p.get())) ++appearances[p.get()];
        }
}

bool BodyExport::Run() {
    // Each shape's placements are counted from the start of the call, one per in-between frame.
    for (const auto& p : movie.m_ShapeParents)
        if (p) p->m_nFilterPlacements = 0;
    if (media && !media->DefineUpFront(w, movie, options.nested, writeDefinitions)) return false;
    CountStepAppearances();
    for (int i = 0; i < walk.Count(); ++i)
        if (!ExportFrame(i)) return false;
    WriteEnd();
    return !w.Failed();
}

bool BodyExport::ExportFrame(int i) {
    Frame f;
    f.i = i;
    f.here = walk.At(i);
    const FrameSources& here = f.here;
    occurrence.clear();
    for (CShapeParent* p : stepParents)
        if (here.Holds(p)) occurrence[p] = appeared[p]++;
    if (here.Skipped()) return true;
    // A frame with no exported frame after it ends the movie: no in-between frames toward a
    // skipped key frame, and nothing written after its last ShowFrame.
    f.next = walk.NextExported(i);
    if (f.next) PrefetchStates(*f.next, m_parents);
    if (writeControl) {
        std::string label;
        if (const CKeyFrame* labelled = walk.AltOnly() ? here.af : here.kf) labelled->GetText(label);
        if (!label.empty()) w.WriteFrameLabel(label);
    }
    if (const CKeyFrame* sounding = walk.AltOnly() ? here.af : here.kf)
        if (media && !media->FrameSound(w, movie, *sounding, writeDefinitions, writeControl)) return false;
    if (!f.Last()) f.T = here.af ? TweenCount(movie, *here.af) : here.kf ? TweenCount(movie, *here.kf) : 0;

    // The states of the frame, each with what its frames need looked up once.
    const FrameStates frameStates = StatesOf(movie, here);
    FillSlots(frameStates.shown);
    GatherMaskGroups(frameStates.shown);
    FrameTweensGuard tweens(movie);
    PrepareTweens(f, frameStates, tweens);

    // Deferred sprites: the clips and buttons of the whole movie are written at the first
    // frame that places one.
    if (!options.nested && options.nestedMovies && options.nestedMovies->deferred &&
        std::any_of(slots.begin(), slots.end(), [](const StateSlot& s) { return s.clip; })) {
        options.nestedMovies->deferred = false;
        if (!options.nestedMovies->ExportNestedSprites(w, movie, options)) return false;
    }

    moveRatios.clear();
    for (int t = 0; t <= f.T; ++t)
        if (!WriteStep(f, t)) return false;
    if (!f.Last()) RemoveLeaving();
    FreeEmptyEntries();
    return !w.Failed();
}

void BodyExport::FillSlots(const std::vector<ShownState>& states) {
    slots.assign(states.size(), StateSlot{});
    for (size_t j = 0; j < states.size(); ++j) {
        StateSlot& slot = slots[j];
        slot.state = states[j].state;
        slot.top = states[j].top;
        slot.parent = slot.state->GetShapeParent();
        slot.masked = slot.state->IsMasked();
        slot.kind = exporting.Of(slot.parent);
        slot.clip = !slot.kind && options.nestedMovies && slot.parent &&
                    (slot.parent->GetNestedMovie() || IsPlaceholderClip(*slot.parent));
        if (!slot.kind && !slot.clip) continue;
        ParentExport& parent = m_parents[slot.parent];
        slot.shown = PlaceOf(slot.parent, parent);
        slot.depth = parent.depth;
        // A member's own effects come first; a member without them takes its group's.
        const ShapeByFrame* group = states[j].group;
        const CShapeParent* effectParent = slot.parent;
        if (!occurrence.count(slot.parent) && group) effectParent = group->GetShapeParent();
        if (auto at = occurrence.find(effectParent); at != occurrence.end()) {
            slot.stepEffects = true;
            slot.occurrence = at->second;
            slot.appearances = appearances[effectParent];
            slot.effectParent = effectParent;
            if (effectParent != slot.parent) slot.effectGroup = group;
        }
    }
}

void BodyExport::GatherMaskGroups(const std::vector<ShownState>& states) {
    // The members of a group made a mask go into one clip sprite, placed by the slot of the
    // lowest of them; a group with a member drawn otherwise (a clip, a text, a symbol) leaves
    // each member to clip by itself.
    for (size_t j = 0; j < states.size();) {
        const ShapeByFrame* group = states[j].maskGroup;
        size_t end = j + 1;
        while (group && end < states.size() && states[end].maskGroup == group) ++end;
        const auto from = slots.begin() + static_cast<std::ptrdiff_t>(j);
        const auto to = slots.begin() + static_cast<std::ptrdiff_t>(end);
        const auto lowest = std::find_if(from, to, [](const StateSlot& m) { return m.kind != nullptr; });
        if (group && lowest != to &&
            std::all_of(from, to, [](const StateSlot& m) { return !m.clip && (!m.kind || DrawsShapes(*m.kind)); })) {
            lowest->maskMembers = static_cast<size_t>(to - lowest);
            for (auto m = lowest + 1; m != to; ++m) m->inMaskSprite = m->kind != nullptr;
            LiftMaskBands(slots, static_cast<size_t>(lowest - slots.begin()));
        }
        j = end;
    }
}

void BodyExport::TakeTweens(const Frame& f, size_t from, size_t to) {
    // A mask moves by the tween its masked shapes build for it, but a member of a group made a
    // mask, which only one member's tween would move, takes its own.
    for (size_t k = from; k < to && k < movie.m_Tweens.size(); ++k)
        if (CTweenShape* tw = movie.m_Tweens[k].get(); tw && tw->GetStartState() && tw->GetStepCount() >= f.T)
            if (auto found = m_slotOf.find(tw->GetStartState()); found != m_slotOf.end())
                if (StateSlot& slot = slots[found->second];
                    !slot.tween && (!tw->IsMaskShapeTween() || slot.inMaskSprite || slot.maskMembers > 0)) {
                    slot.tween = tw;
                    slot.tweenAt = k;
                }
}

void BodyExport::BuildTo(Frame& f, int top) {
    if (!f.byState.keyFrame) return;
    MovieContext* doc = movie.GetDocument();
    const size_t from = static_cast<size_t>(std::max(movie.GetBuiltTweenCount(), 0));
    for (; f.builtTo <= top && f.builtTo < f.byState.keyFrame->GetShapeCount(); ++f.builtTo)
        BuildFrameStateTweens(f.byState, f.builtTo, movie, *doc);
    TakeTweens(f, from, static_cast<size_t>(std::max(movie.GetBuiltTweenCount(), 0)));
}

void BodyExport::PrepareTweens(Frame& f, const FrameStates& frameStates, FrameTweensGuard& tweens) {
    MovieContext* doc = movie.GetDocument();
    const FrameSources& here = f.here;
    const int ordinal =
        here.kf && !here.af && f.i < static_cast<int>(ordinals.size()) ? ordinals[static_cast<size_t>(f.i)] : -1;
    if (!doc || !(ordinal >= 0 || here.af) || f.T <= 0) return;
    const std::vector<ShownState>& states = frameStates.shown;
    tweens.prepared = true;
    m_slotOf.clear();
    for (size_t j = 0; j < states.size(); ++j) m_slotOf.try_emplace(states[j].state, j);
    // An alternate frame tweens too, with the key frame it lies over.
    if (here.af) {
        PrepareAltFrameTweens(movie, *doc, movie.m_AltShow.offset, f.i - movie.m_AltShow.offset);
    } else if (frameStates.ownTweens &&
               std::none_of(slots.begin(), slots.end(), [](const StateSlot& s) { return s.clip; })) {
        // A key frame whose states' tweens all start at their own states has them built one state
        // at a time, each just before the state is written, and a morph's let go once written: a
        // frame of thousands of tweens then keeps one in the cache rather than reading them all
        // back from memory. (A frame that places clips may write the nested movies first: built
        // all at once.)
        f.byState = BeginFrameTweens(movie, *doc, ordinal, f.i, &effectPlaces);
        f.byState.args.verticesOnDemand = true;
        if (f.byState.keyFrame != here.kf) {
            BuildTo(f, std::numeric_limits<int>::max());
            f.byState.keyFrame = nullptr;
        }
    } else {
        PrepareFrameTweens(movie, *doc, ordinal, f.i, &effectPlaces);
    }
    if (!f.byState.keyFrame) TakeTweens(f, 0, movie.m_Tweens.size());
}

bool BodyExport::WriteStep(Frame& f, int t) {
    if (media && writeControl) media->AdvanceStream(w, movie);
    if (f.i == 0 && t == 0 && options.background) {
        // The background image: its bitmap and the rectangle that shows it, placed at
        // depth 1 with an empty colour transform. A nested movie draws the ids only.
        const uint16_t bitmapId = w.NextCharacterId(), shapeId = w.NextCharacterId();
        if (!options.nested) {
            if (!options.background(w, bitmapId, shapeId)) return false;
            PlacementValues v;
            v.id = shapeId;
            v.depth = 1;
            WriteObjectPlacement(w, PlaceMode::NewTranslateColor, v);
            m_shift = 1;
        }
        if (w.Failed()) return false;
    }
    // The init clips run first, once, in the main movie's first frame: before its placements,
    // so that the classes they register make the clips placed there.
    if (writeControl && t == 0 && !options.nested && options.initClipActions && !m_initClipsWritten) {
        m_initClipsWritten = true;
        if (!options.initClipActions(w)) return false;
    }
    // A plain morph's in-between frames, the most of a large movie's placements: what its key
    // frame found (a shape drawn by itself, kept in the plan) holds for every one of them. Only a
    // stand-in, asked for each step's state, may place it otherwise.
    const bool plainMoves = t > 0 && !options.effectStandIn;
    for (StateSlot& slot : slots)
        if (!(plainMoves && slot.plainMove ? MovePlain(slot, t) : PlaceSlot(f, slot, t))) return false;
    // The states after the last one written (none of them exported) build theirs too.
    if (t == 0) BuildTo(f, std::numeric_limits<int>::max());
    // A plain morph's shape has no filters, so nothing reads its count: it was counted for
    // all the in-between frames at once.
    for (const StateSlot& slot : slots)
        if ((slot.kind || slot.clip) && !slot.plainMove) slot.parent->m_nFilterPlacements += 1;
    // The frame actions of the key frame and of the alternate frame shown with it.
    if (writeControl && t == 0 && options.frameActions)
        for (const CKeyFrame* kf : {f.here.kf, f.here.af})
            if (kf && !options.frameActions(w, *kf, f.i)) return false;
    if (writeControl) w.WriteShowFrame();
    return true;
}

bool BodyExport::PlaceSlot(Frame& f, StateSlot& slot, int t) {
    const int T = f.T;
    if (t == 0) BuildTo(f, slot.top);
    const CShapeParent* P = slot.parent;
    if (t == 0 && (slot.clip || slot.kind)) {
        TweenContext at;
        at.inBetweenCount = T;
        at.lastFrame = f.Last();
        at.hasPrevious = shown[slot.shown].has_value();
        at.morphOnDisplay = at.hasPrevious && shown[slot.shown]->morph;
        if (!f.Last() && slot.heldNext < 0) slot.heldNext = NextHolds(f, slot.parent) ? 1 : 0;
        at.endsAtNext = !f.Last() && slot.heldNext != 1;
        slot.plan = PlanTween(FactsOf(CharacterOf(slot), slot.tween, *P, at));
    }
    // An object the plan leaves out keeps what it shows.
    if (slot.plan.excluded) return true;
    // The tween's step state, brought to frame t in place (asked for only where it is read).
    auto stepState = [&]() -> const ShapeByFrame* { return slot.tween && t > 0 ? slot.tween->StepState(t) : nullptr; };
    if (slot.clip) {
        const ShapeByFrame* step = stepState();
        const ShapeByFrame& state = step ? *step : *slot.state;
        return PlaceClip(w, options, state, *P, DepthOf(slot), how, slot.EffectsAt(t, T, state), writeControl,
                         shown[slot.shown]);
    }
    if (!slot.kind) return true;
    if (t == 0 && media && !media->ShapeResources(w, *P, options.nested, writeDefinitions)) return false;
    if (slot.inMaskSprite) {
        // Drawn by its group's clip sprite: what it showed by itself goes (a band's
        // sprite that its display keeps stays).
        if (slot.bandHolder > 0) return true;
        if (std::optional<OnDisplay>& own = shown[slot.shown]) {
            if (writeControl) Remove(w, *own);
            own.reset();
        }
        return true;
    }
    std::optional<OnDisplay>& onDisplay = shown[slot.shown];
    if (slot.maskMembers > 0) return PlaceMaskGroup(slot, t, T, onDisplay);
    if (options.effectStandIn) {
        const ShapeByFrame* step = stepState();
        if (const auto clip = options.effectStandIn(step ? *step : *slot.state))
            return PlaceStandIn(w, *clip, *P, DepthOf(slot), how, writeControl, onDisplay);
    }
    if (slot.kind->placeSwfSymbol) {
        const ShapeByFrame* step = stepState();
        const ShapeByFrame& state = step ? *step : *slot.state;
        SymbolOnStage stage = StageOf(onDisplay);
        if (!symbols.Place(w, *slot.kind, state, *P, DepthOf(slot), how, writeDefinitions, writeControl, stage,
                           slot.EffectsAt(t, T, state)))
            return false;
        KeepStage(onDisplay, stage);
        return true;
    }
    if (slot.kind->writeSwfCharacter) {
        const ShapeByFrame* step = stepState();
        const ShapeByFrame& state = step ? *step : *slot.state;
        return PlaceOwnCharacter(w, *slot.kind, state, step != nullptr, *P, DepthOf(slot), how,
                                 slot.EffectsAt(t, T, state), writeDefinitions, writeControl, onDisplay, scratch);
    }
    if (t == 0 && slot.tween) {
        bool placed = false;
        if (!StartMorph(f, slot, onDisplay, placed)) return false;
        if (placed) return true;
    }
    if (slot.plainMove) return MovePlain(slot, t);
    if (slot.morph) return MoveMorph(w, *slot.tween, t, *P, DepthOf(slot), slot.morphShadow, writeControl);
    const ShapeByFrame* step = stepState();
    const ShapeByFrame& state = step ? *step : *slot.state;
    return DefineAndPlace(w, *slot.kind, state, *P, DepthOf(slot), how, slot.EffectsAt(t, T, state), writeDefinitions,
                          writeControl, onDisplay, scratch, P == options.previewed, step ? slot.tween : nullptr, t);
}

bool BodyExport::PlaceMaskGroup(StateSlot& slot, int t, int T, std::optional<OnDisplay>& onDisplay) {
    const std::span<const StateSlot> members(&slot, slot.maskMembers);
    const std::vector<int> bands = MaskBands(members);
    if (bands.empty())
        return PlaceMaskSprite(w, members, std::numeric_limits<int>::min(), t, T, DepthOf(slot), how, writeDefinitions,
                               writeControl, onDisplay, scratch);
    // A band's sprite sits below its shapes, lifted by the bands above it, and
    // clips up to the top of its own shapes.
    int reached = 0;
    for (const StateSlot& holder : members) {
        if (holder.bandHolder == 0) continue;
        const size_t b = holder.bandHolder - 1u;
        ObjectDepth d = ComputeObjectDepth(slot.depth, m_shift, true, false, bands[b]);
        const int clip = d.clip;
        // A depth that reaches no further than the band above (the bottom of the
        // stack came first) has no shapes of its own to clip.
        if (clip <= reached) continue;
        d.depth = static_cast<uint16_t>(d.depth + bands.size() - 1 - b);
        d.clip = clip - reached;
        reached = clip;
        if (!PlaceMaskSprite(w, members, bands[b], t, T, d, how, writeDefinitions, writeControl, shown[holder.shown],
                             scratch))
            return false;
    }
    return true;
}

bool BodyExport::StartMorph(const Frame& f, StateSlot& slot, std::optional<OnDisplay>& onDisplay, bool& placed) {
    const int T = f.T;
    const CShapeParent* P = slot.parent;
    // A morph moves by its ratio alone: a shape its effects fade, scale or turn is written frame
    // by frame.
    slot.morph = slot.plan.morph && !slot.stepEffects && MorphOf(*slot.kind, *slot.tween, *P, T, how, scratch.morph);
    placed = slot.morph;
    if (!slot.morph) return true;
    slot.morphShadow = scratch.morph.shadow.has_value();
    if (!PlaceMorph(w, scratch.morph, *P, DepthOf(slot), writeDefinitions, writeControl, onDisplay)) return false;
    slot.plainMove = !slot.morphShadow && WithoutExtras(w, P);
    if (slot.plainMove) {
        slot.moveAt = DepthOf(slot);
        slot.firstRatio = moveRatios.size();
        for (int step = 1; step <= T; ++step) moveRatios.push_back(RatioAt(*slot.tween, step));
        // Counted for all its frames now, while the shape is at hand.
        slot.parent->m_nFilterPlacements += T + 1;
        // Nothing reads the tween again (a stand-in reads every step's state).
        if (f.byState.keyFrame && !options.effectStandIn) {
            movie.m_Tweens[slot.tweenAt].reset();
            slot.tween = nullptr;
        }
    }
    return true;
}

void BodyExport::RemoveLeaving() {
    // Everything shown is held by this frame: in stacking order.
    for (StateSlot& slot : slots) {
        // Only exported shapes have a place in the list of shown shapes.
        if (!(slot.kind || slot.clip) || !slot.plan.removeAtEnd) continue;
        std::optional<OnDisplay>& gone = shown[slot.shown];
        if (!gone) continue;
        if (writeControl) Remove(w, *gone);
        scratch.Spare(std::move(gone->own));
        gone.reset();
    }
}

void BodyExport::WriteEnd() {
    const bool mainEnd = !options.nested && movie.m_bMainMovie && writeControl && !options.preloaderBody;
    if (mainEnd && options.preloaderStop && walk.Count() == 1) {
        w.WriteShowFrame();
        w.BeginTag(TagCode::DoAction);
        w.WriteU8(0x07);  // ActionStop
        w.WriteU8(0x00);  // ActionEndFlag
        w.EndTag();
        w.WriteShowFrame();
    }
    if (mainEnd && NeedsMotionScriptFrames(movie))
        for (int k = 0; k < 12; ++k) w.WriteShowFrame();
}

}  // namespace

bool ExportSwfBody(SwfWriterBase& w, CFunMovie& movie, const BodyExportOptions& options, const KindRegistry& kinds) {
    if (!movie.SortShapeParentsByLevel()) {
        movie.RebuildShapeLevels();
        movie.SortShapeParentsByLevel();
    }
    // The centres symbols turn about, for their tweens. The key frames' answer is the one kept
    // when both lists are exported. Only the tweens this body builds read them: a movie without
    // any needs none.
    const bool altOnly = movie.m_AltShow.alone;
    const auto tweens = [&movie](const OwnedList<CKeyFrame>& frames) {
        return std::any_of(frames.begin(), frames.end(), [&](const auto& f) { return f && TweenCount(movie, *f) > 0; });
    };
    // They hold for the frames as exported only: forgotten at the end, where they were computed
    // (a movie of thousands of shapes without a tween is not walked to clear what nothing set).
    std::optional<ForgetRotationCentresAtEnd> forgetCentres;
    if (tweens(movie.m_KeyFrames) || tweens(movie.m_AltFrames)) {
        forgetCentres.emplace(movie);
        if (altOnly || movie.m_AltShow.merged) ComputeRotationCentres(movie, true);
        if (!altOnly) ComputeRotationCentres(movie, false);
    }
    // A shape with a motion path is laid on it before anything of it is written (the control pass
    // of a nested movie follows a definitions pass that has done so).
    if (!options.controlPass)
        for (const auto& p : movie.m_ShapeParents)
            if (p && p->GetMotionPath()) p->ApplyMotionPath(movie);
    BodyExport body(w, movie, options, kinds);
    return body.Run();
}

}  // namespace glim::swf
