/*
 * Turns the movies held by shapes into SWF characters and works out how their instances are
 * placed. ExportNestedSprites walks a movie's shapes depth first and hands each inner movie to
 * ExportSprite or to its kind's own writer. A sprite's id is kept in the movie, shared by the
 * shapes that hold it; a button's or placeholder's is kept per shape in m_Buttons. CharacterOf and
 * DefineState read these ids back, so the export must run before anything places a clip.
 */
#include "export/swf/nested_movies.h"

#include <algorithm>

#include "export/swf/body_export.h"
#include "export/swf/movie_queries.h"
#include "export/swf/nested_sprite.h"
#include "export/swf/own_character.h"
#include "export/swf/shape_export.h"
#include "export/swf/state_placement.h"
#include "formats/swf/shape.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_context.h"
#include "model/movie/scene.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::swf {

namespace {

// The movie a shape holds, when it is exported as a character of its own.
CFunMovie* NestedMovieOf(const CShapeParent* p) { return p ? p->GetNestedMovie() : nullptr; }

}  // namespace

bool IsPlaceholderClip(const CShapeParent& p) { return p.Is(KindTrait::Component) && !p.GetNestedMovie(); }

bool NestedMovieExport::ExportNestedSprites(SwfWriterBase& w, CFunMovie& movie, const BodyExportOptions& outer) {
    auto exportOne = [&](CShapeParent* p) {
        CFunMovie* inner = NestedMovieOf(p);
        // The look-up in m_Buttons keeps a second walk over the same shape from writing a second
        // empty sprite.
        if (!inner && p && IsPlaceholderClip(*p) && !m_Buttons.count(p)) {
            // A component without its library clip is an empty clip that its set-up script
            // turns into the control; each shape has its own.
            const uint16_t id = w.NextCharacterId();
            w.WriteEmptySprite(id);
            m_Buttons[p] = id;
            return !w.Failed();
        }
        if (!inner || inner == &movie) return true;
        const auto writer = m_Writers.find(p->Kind());
        const bool ownCharacter = writer != m_Writers.end() && writer->second;
        if (ownCharacter && m_Buttons.count(p)) return true;
        if (!inner->m_Sprite.exported) {
            // The mark goes up before the recursion: if A holds B and B holds A, the walk comes
            // back to a marked movie and descends no further. Set afterwards, it would recurse
            // without end.
            inner->m_Sprite.exported = true;
            // Inner clips first, so that the clip's frames can place them.
            if (!ExportNestedSprites(w, *inner, outer)) return false;
            if (!ownCharacter && !ExportSprite(w, *inner, p, outer)) return false;
        }
        if (!ownCharacter) return true;
        uint16_t id = 0;
        // Runs per shape, outside the branch of the exported mark: two buttons sharing one movie
        // get two characters, while the clips inside that movie are written once.
        if (!writer->second(w, movie, *p, *this, outer, id) || w.Failed()) return false;
        m_Buttons[p] = id;
        return true;
    };
    for (const auto& p : movie.m_ShapeParents)
        if (!exportOne(p.get())) return false;
    for (const auto& p : movie.m_SymbolGlyphParents)
        if (!exportOne(p.get())) return false;
    return !w.Failed();
}

bool NestedMovieExport::ExportLibraryClip(SwfWriterBase& w, CFunMovie& movie, const BodyExportOptions& outer) {
    if (movie.m_Sprite.exported) return true;
    movie.m_Sprite.exported = true;
    return ExportNestedSprites(w, movie, outer) && ExportSprite(w, movie, nullptr, outer);
}

bool NestedMovieExport::ExportSprite(SwfWriterBase& w, CFunMovie& movie, CShapeParent* holder,
                                     const BodyExportOptions& outer) {
    // The movie is the document's current one while it is written (its scripts see its frames).
    std::optional<CurrentSceneGuard> current;
    // The guard sits in an optional so that it is made only when there is a scene to select, and
    // it lives on through both body passes below.
    if (MovieContext* doc = movie.GetDocument(); doc && holder && holder->GetHolder()) {
        current.emplace(*doc);
        current->SelectScene(holder->GetHolder());
    }
    BodyExportOptions body = outer;
    body.nested = true;
    // The stage offset is taken off where the clip is placed (ClipPlacement); taking it off inside
    // the clip as well would shift its contents twice.
    body.stageOffsetX = body.stageOffsetY = Twips(0);
    body.bitmapContext = BitmapFillContext::MovieClip;
    body.preloaderStop = false;
    body.holder = holder;
    body.nestedMovies = this;
    body.frameActions = frameActionsFor ? frameActionsFor(movie, holder) : FrameActionWriter{};
    // The frame count is passed on as 16 bits: without the clamp 70000 would wrap to 4464, with it
    // the count becomes 65535.
    const int frames = std::clamp(GetExportFrameCount(movie), 0, 0xFFFF);
    // The callback runs twice over the same options with only the two pass flags flipped. Both
    // passes must draw ids in the same order, or the control tags would name the wrong characters.
    const auto id = WriteNestedSprite(w, static_cast<uint16_t>(frames), [&](SwfWriterBase& out, bool definePass) {
        body.definePass = definePass;
        body.controlPass = !definePass;
        return ExportSwfBody(out, movie, body, m_Kinds);
    });
    if (!id) return false;
    movie.m_Sprite.id = *id;
    return true;
}

uint16_t NestedMovieExport::CharacterOf(const CShapeParent& parent) const {
    // The shape's own entry comes first, since ExportNestedSprites marks a button's movie as
    // exported without giving it a sprite id.
    if (auto found = m_Buttons.find(&parent); found != m_Buttons.end()) return found->second;
    const CFunMovie* movie = parent.GetNestedMovie();
    if (!movie || !movie->m_Sprite.exported || movie->m_Sprite.id <= 0 || movie->m_Sprite.id > 0xFFFF) return 0;
    return static_cast<uint16_t>(movie->m_Sprite.id);
}

bool NestedMovieExport::DefineState(SwfWriterBase& w, const ShapeByFrame& state, const ShapeStateExport& how,
                                    StateCharacter& out) {
    out = StateCharacter{};
    const CShapeParent* p = state.GetShapeParent();
    if (!p) return true;
    // The clip's tags are already written, so only its id and transform are filled in; the depth
    // passed is a blank one because just the matrix is used.
    if (p->GetNestedMovie()) {
        out.id = CharacterOf(*p);
        out.matrix = ClipPlacement(state, *p, out.id, ObjectDepth{}, how).matrix;
        return true;
    }
    const KindEntry* kind = m_Kinds.Find(p->Kind());
    if (!kind) return true;
    if (kind->writeSwfCharacter) {
        OwnCharacter c;
        if (!kind->writeSwfCharacter(w, state, how, true, c)) return false;
        out.id = c.id;
        out.matrix = c.matrix;
        out.shadowId = c.shadowId;
        out.shadowMatrix = c.shadowMatrix;
        return !w.Failed();
    }
    if (!kind->defineSwf) return true;
    ShapeDefinition def;
    if (!kind->defineSwf(state, 0, how, def)) return true;  // no shape for this state
    // Its drop shadow first, as in a movie's frames.
    if (p->HasShadow()) {
        ShapeDefinition shadow = ShadowDefinition(*kind, state, *p, how);
        shadow.id = out.shadowId = w.NextCharacterId();
        WriteDefineShape3(w, shadow);
    }
    def.id = w.NextCharacterId();
    WriteDefineShape3(w, def);
    out.id = def.id;
    return !w.Failed();
}

PlacementValues ClipPlacement(const ShapeByFrame& state, const CShapeParent& parent, uint16_t id, ObjectDepth depth,
                              const ShapeStateExport& how) {
    PlacementValues v;
    v.id = id;
    v.depth = depth.depth;
    v.clip = depth.clip;
    if (parent.Is(KindTrait::HasInstanceName)) v.name = parent.GetName();
    AffineF m = state.InstanceTransform();
    m.tx = state.Position().x;
    m.ty = state.Position().y;
    v.matrix = MatrixFromAffine(m);
    v.matrix.tx = v.matrix.tx - how.originX;
    v.matrix.ty = v.matrix.ty - how.originY;
    // The alpha offset is the negated transparency: 0 gives 0, 100 gives -100 and 300 is capped to
    // -255. The cap is applied while the value is unsigned, before the cast to int.
    v.A = -static_cast<int>(std::min<std::uint32_t>(state.GetBodyTrans(), 255));
    return v;
}

void WriteClipPlacement(SwfWriterBase& w, PlacementValues now, const std::optional<PlacementValues>& before,
                        const std::optional<PlaceObject3Extras>& extras, const ClipActionRecordsWriter& clipActions,
                        bool filtersMoveOn) {
    if (!before) {
        now.colourUnchanged = now.A == 0 && now.R == 0 && now.G == 0 && now.B == 0;
        const bool named = !now.name.empty() || clipActions;
        WriteObjectPlacement(w, named ? PlaceMode::NewMatrixColorName : PlaceMode::NewMatrixColor, now, extras,
                             clipActions);
        return;
    }
    now.colourUnchanged = now.A == before->A && now.R == before->R && now.G == before->G && now.B == before->B;
    now.translationUnchanged = now.matrix.tx == before->matrix.tx && now.matrix.ty == before->matrix.ty;
    now.scaleUnchanged = now.matrix.a == before->matrix.a && now.matrix.d == before->matrix.d;
    now.skewUnchanged = now.matrix.b == before->matrix.b && now.matrix.c == before->matrix.c;
    const bool still = now.colourUnchanged && now.translationUnchanged && now.scaleUnchanged && now.skewUnchanged;
    // Filters alone are sent only when all four flags hold and the filters have new values;
    // otherwise the flags tell the matrix and colour move what stayed the same. Clip actions go
    // with the new placement only.
    WriteObjectPlacement(w, still && filtersMoveOn ? PlaceMode::MoveEffectsOnly : PlaceMode::MoveMatrixColor, now,
                         extras);
}

}  // namespace glim::swf
