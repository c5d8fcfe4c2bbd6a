/*
 * Writes the clips that play shapes' motion scripts and 3D effects into an open SWF writer, and
 * later tells the body which clip to place instead of each shape. The clips must be written first,
 * because m_Clips, keyed by shape, is what StandInFor reads. For each shape a source is built from
 * its first state, clips are generated from it and written, and the sprite id, offset and name are
 * kept. Movie size, edge shift, text fonts and the random source are members shared by the writing
 * steps, so the movie settings are taken before any clip is made.
 */
#include "document/swf_effects.h"

#include <filesystem>
#include <unordered_set>

#include "base/files/folders.h"
#include "base/host/host.h"
#include "base/text/numbers.h"
#include "document/doc_frame.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "document/script_context.h"
#include "effects/letter/effect_clip.h"
#include "effects/letter/effect_clip_swf.h"
#include "formats/swf/body_placement.h"
#include "kinds/text/char_glyph.h"
#include "kinds/text/static_text.h"
#include "model/effect/effect_strings.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

// The first state of the shape: in the first key frame that holds it, else in the first
// alternate frame that does.
const ShapeByFrame* FirstStateOf(const CFunMovie& movie, CShapeParent* P) {
    for (const auto& kf : movie.m_KeyFrames)
        if (kf)
            if (const ShapeByFrame* s = kf->FindShapeOfParent(P)) return s;
    for (const auto& af : movie.m_AltFrames)
        if (af)
            if (const ShapeByFrame* s = af->FindShapeOfParent(P)) return s;
    // Null means that no frame shows the shape; WriteClipsOf then writes no clip for it.
    return nullptr;
}

// The letters of a static text, as its font and settings lay them out.
EffectClipSource TextSource(const CShapeText& text, const CTextByFrame& state) {
    // The lambdas stored below keep plain pointers to the text and its font, so the source must
    // not outlive either of them.
    EffectClipSource source;
    source.isText = true;
    source.lineBreaks = text.HasLineBreaks();
    LetterText& t = source.text;
    t.text = text.GetRawText();
    t.fontSize = static_cast<float>(text.GetFontSize());
    t.letterSpacing = text.GetSpacing();
    t.lineSpacing = text.GetLineSpacing();
    CShapeFont* font = text.GetFont();
    t.lineHeight = font ? static_cast<float>(font->GetLineHeight()) : 0.0f;
    RectI box;
    // Without bounds the four edges keep the defaults of LetterText.
    if (text.GetBounds(box)) {
        t.left = static_cast<float>(box.left);
        t.top = static_cast<float>(box.top);
        t.right = static_cast<float>(box.right);
        t.bottom = static_cast<float>(box.bottom);
    }
    t.boxWidth = static_cast<float>(text.GetTextWidth());
    switch (text.GetAlignment()) {
        case kAlignCentre:
            t.align = LetterText::Align::Center;
            break;
        case kAlignRight:
            t.align = LetterText::Align::Right;
            break;
        case kAlignJustify:
            t.align = LetterText::Align::Justified;
            break;
        default:
            t.align = LetterText::Align::Left;
            break;
    }
    // An empty result tells a character the font has no glyph for, or a missing font, apart from a
    // glyph whose width is zero.
    t.glyphAdvance = [font](char32_t code) -> std::optional<float> {
        const CCharGlyph* g = font ? FindCharGlyph(*font, static_cast<int>(code)) : nullptr;
        if (!g) return std::nullopt;
        return g->m_fWidth;
    };
    const CShapeText* source_text = &text;
    t.lineWidth = [source_text](const std::string& line) {
        return static_cast<float>(source_text->GetStringWidth(line));
    };
    // Each letter is a text of its own in the source's font, size, spacing and colours.
    const ColorRef colour = state.GetBodyColor();
    // Colour and transparency are captured by value, so making glyphs later does not read the
    // text's state again.
    const std::uint32_t transparency = state.GetBodyTrans();
    source.makeGlyph = [source_text, font, colour, transparency](const PlacedLetter& letter) {
        EffectGlyph glyph;
        auto parent = std::make_unique<CShapeText>(letter.name, letter.character, font, source_text->GetFontSize(),
                                                   source_text->GetSpacing());
        // The state is built on the parent's raw address, so the parent must exist first. Moving
        // the unique_ptr into the glyph below leaves the object where it is, and that address
        // stays valid.
        auto glyphState = std::make_unique<CTextByFrame>(parent.get(), colour, colour, 1);
        glyphState->SetBodyColor(colour);
        glyphState->SetBodyTrans(transparency);
        // The box has to be read before glyphState is moved from, as the pointer is null
        // afterwards.
        glyph.box = glyphState->BoundsF();
        glyph.parent = std::move(parent);
        glyph.state = std::move(glyphState);
        return glyph;
    };
    return source;
}

EffectClipSource ShapeSource(const ShapeByFrame& state) {
    EffectClipSource source;
    // Only the address is stored: the state must stay alive until the clip has been generated and
    // written.
    source.shape = &state;
    source.shapeBox = state.BoundsF();
    source.symbolInstance = state.GetShapeParent() && state.GetShapeParent()->Is(KindTrait::Symbol);
    source.shapePosition = state.Position();
    return source;
}

}  // namespace

// The result points at the caller's scripts and at this object's fonts and random source, so it is
// for use within the calling method. A further call empties the font layouts that an earlier
// result still points to.
EffectClipWriting EffectClipExport::WritingFor(swf::SwfWriterBase& w, CFunDoc& doc, DocumentScriptContext& scripts) {
    TakeMovieSettings(doc);
    EffectClipWriting writing;
    writing.kinds = &doc.Kinds();
    writing.scripts = &scripts;
    writing.how.version = w.Version();
    // The letters' texts share their fonts' layouts, as the body's texts do: the fonts do not
    // change while one call writes its clips, and each call starts afresh.
    m_TextFonts.clear();
    writing.how.textFonts = &m_TextFonts;
    writing.random = &m_Random;
    return writing;
}

bool EffectClipExport::WriteClips(swf::SwfWriterBase& w, CFunDoc& doc, CFunMovie& movie) {
    const EngineFolders folders{platform::ProgramDataFolder(), std::filesystem::current_path()};
    DocumentScriptContext scripts(doc);
    const EffectClipWriting writing = WritingFor(w, doc, scripts);
    // The clips of the document's list exported for their linkage names first, then the movie
    // and every clip's movie inside it: each shape's clip is named by its place in its own movie.
    bool ok = true;
    // A movie can be reached both through the document's list and through the tree of the exported
    // movie; the set makes sure its clips are written once.
    std::unordered_set<const CFunMovie*> done;
    const auto visit = [&](CFunMovie& m) {
        // The walk itself is not stopped by a failure; the ok test turns the remaining visits into
        // no-ops.
        if (ok && done.insert(&m).second) ok = WriteClipsOf(w, m, folders, writing);
    };
    // The listed clips are added only when the main movie is exported. Exporting another movie
    // writes just the clips of its own tree.
    if (&movie == doc.GetMainMovie()) {
        for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
            const MovieEntry& entry = doc.GetMovieClip(i);
            // The components document's clips are the components' own.
            if (CFunMovie* clip = entry.Movie(); clip && !clip->m_LinkageName.empty() && !entry.m_bLibrary)
                WalkMovieTree(clip, visit);
        }
    }
    WalkMovieTree(&movie, visit);
    return ok && !w.Failed();
}

void EffectClipExport::TakeMovieSettings(CFunDoc& doc) {
    m_MovieWidth = static_cast<int>(doc.m_Settings.m_nMovieWidth);
    m_MovieHeight = static_cast<int>(doc.m_Settings.m_nMovieHeight);
    // Cleared first, so that a shift from an earlier call does not survive when the main movie is
    // current or the zoom is not positive. Otherwise the view's offset is divided by the zoom: an
    // offset of 120 at zoom 2 gives a shift of 60.
    m_EdgeShift = {};
    if (doc.GetCurrentMovie() && doc.GetCurrentMovie() != doc.GetMainMovie()) {
        const DocumentFrame::StageOriginView view = doc.Frame().GetStageOriginView();
        if (view.zoom > 0.0f)
            m_EdgeShift = {static_cast<float>(view.offset.x) / view.zoom,
                           static_cast<float>(view.offset.y) / view.zoom};
    }
}

bool EffectClipExport::Write3dClipOfShape(swf::SwfWriterBase& w, CFunDoc& doc, CShapeParent& P,
                                          const ShapeByFrame& state) {
    // No EffectClipWriting is needed here, so the settings are taken directly; the motion script
    // counterpart gets them through WritingFor.
    TakeMovieSettings(doc);
    const EngineFolders folders{platform::ProgramDataFolder(), std::filesystem::current_path()};
    return Write3dClipOf(w, P, state, folders);
}

bool EffectClipExport::WriteMotionScriptClipsOfShape(swf::SwfWriterBase& w, CFunDoc& doc, CShapeParent& P,
                                                     const ShapeByFrame& state) {
    const EngineFolders folders{platform::ProgramDataFolder(), std::filesystem::current_path()};
    DocumentScriptContext scripts(doc);
    return WriteMotionScriptClipsOf(w, P, state, folders, WritingFor(w, doc, scripts));
}

bool EffectClipExport::WriteClipsOf(swf::SwfWriterBase& w, CFunMovie& movie, const EngineFolders& folders,
                                    const EffectClipWriting& writing) {
    int index = 0;
    for (const auto& owned : movie.m_ShapeParents) {
        CShapeParent* P = owned.get();
        // The place counts every entry of the list, null ones and shapes without effects included,
        // so a shape's clip name does not depend on which other shapes have effects.
        const int place = index++;
        if (!P || (!P->HasMotionScript() && !P->Has3dEffect())) continue;
        const ShapeByFrame* state = FirstStateOf(movie, P);
        if (!state) continue;
        if (P->HasMotionScript() && !WriteMotionScriptClipsOf(w, *P, *state, folders, writing)) return false;
        // The 3D effects come after the motion scripts: a shape with both shows its 3D clip.
        if (P->Has3dEffect() && !Write3dClipOf(w, *P, *state, folders)) return false;
        // Scripts reach the clip by the shape's name where it can serve as one.
        if (const auto written = m_Clips.find(P); written != m_Clips.end())
            written->second.name =
                swf::MotionScriptClipName(P->GetName(), place, movie.IsClipNameShared(*P, P->GetName()));
    }
    return !w.Failed();
}

bool EffectClipExport::WriteMotionScriptClipsOf(swf::SwfWriterBase& w, CShapeParent& P, const ShapeByFrame& state,
                                                const EngineFolders& folders, const EffectClipWriting& writing) {
    platform::Host& host = platform::GetHost();
    const auto* text = P.Kind() == &kTextKind ? dynamic_cast<const CShapeText*>(&P) : nullptr;
    const auto* textState = text ? dynamic_cast<const CTextByFrame*>(&state) : nullptr;
    // Letters are laid out only when both the shape and its state are text; anything else is
    // handed over as one whole shape.
    const EffectClipSource source = textState ? TextSource(*text, *textState) : ShapeSource(state);
    for (const auto& e : P.Effects(EffectList::MotionScripts)) {
        auto* effect = dynamic_cast<CByCharAS*>(e.get());
        // The "No effect" placeholder a chooser previews with has no engine: the shape plays as
        // it is drawn.
        if (!effect || effect->IsNoEffect()) continue;
        std::optional<EffectClip> clip =
            GenerateEffectClip(*effect, source, folders, [&host](const std::string& m) { host.Error(m); });
        if (!clip) {
            // An earlier effect in this loop may have stored a clip already. Dropping it keeps
            // StandInFor from offering a clip for a shape whose effects failed.
            m_Clips.erase(&P);
            host.Error(EffectString(3095));
            return false;
        }
        const auto id = WriteEffectClip(w, *clip->outer, writing);
        if (!id) return false;
        // Each effect of the list overwrites the same entry, so with several effects the clip of
        // the last one is placed.
        Written& written = m_Clips[&P];
        written.spriteId = *id;
        // Texts and symbol instances are placed from their position, other shapes from the centre
        // of their bounds; StandInFor must use the same reference point that the delta is stored
        // for.
        written.byPosition = textState != nullptr || source.symbolInstance;
        if (textState) {
            const LetterText& t = source.text;
            // Half the text's box is added to the clip's own offset: edges 10 and 110 with an
            // offset of 3 give 50 + 3 = 53, so a text at x 200 has its clip at 253.
            written.delta = {(t.right - t.left) * 0.5f + clip->offsetX, (t.bottom - t.top) * 0.5f + clip->offsetY};
        } else {
            written.delta = {clip->offsetX, clip->offsetY};
        }
    }
    return !w.Failed();
}

std::optional<swf::EffectStandIn> EffectClipExport::StandInFor(const ShapeByFrame& state) const {
    const auto found = m_Clips.find(state.GetShapeParent());
    if (found == m_Clips.end()) return std::nullopt;
    const Written& clip = found->second;
    PointF at;
    if (clip.byPosition) {
        at = state.Position();
    } else {
        // The bounds are those of the state asked about, not of the first state, so the clip
        // follows the shape from frame to frame. Edges 20 and 60 give a centre of 40, to which the
        // delta is added.
        const RectF box = state.BoundsF();
        at = {(box.left + box.right) * 0.5f, (box.top + box.bottom) * 0.5f};
    }
    return swf::EffectStandIn{clip.spriteId, clip.name, {at.x + clip.delta.x, at.y + clip.delta.y}};
}

}  // namespace glim
