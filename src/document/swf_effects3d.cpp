// The 3D effects' side of the SWF export: the shape's letters (or its outline) go to the
// frame generator, whose clip the body then places in the shape's stead.

#include <cmath>
#include <map>

#include "base/host/host.h"
#include "document/swf_effects.h"
#include "effects/letter/effect_clip.h"
#include "effects/text3d/effect3d.h"
#include "effects/text3d/generator.h"
#include "formats/swf/swf_writer.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/text/char_glyph.h"
#include "kinds/text/static_text.h"
#include "kinds/vertex/simplified_outline.h"
#include "kinds/vertex/vertex_shape.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

// The outline of a vertex state with its curves fitted at the effect's point removal distance.
std::vector<OutlineVertex> FittedOutline(ShapeWVByFrame& state, float distance) {
    // The fitted outline is kept on the state itself, so fitting must come before the loop that
    // reads it through GetSimplifiedVertex.
    FitCurves(state, distance);
    std::vector<OutlineVertex> out;
    for (int i = 0; i < state.GetSimplifiedCount(); ++i) {
        const CVertexByFrame* v = state.GetSimplifiedVertex(i);
        // The curve and restart flags are read from the vertex's parent, so an entry without one
        // cannot be turned into an outline point.
        if (!v || !v->GetParent()) continue;
        OutlineVertex o;
        o.x = v->GetX();
        o.y = v->GetY();
        o.curved = v->GetParent()->IsSpline();
        if (o.curved) {
            o.cx = v->GetControlX();
            o.cy = v->GetControlY();
        }
        o.restart = v->GetParent()->IsRestart();
        out.push_back(o);
    }
    // Drops the fitted points again, since the state may be a font's glyph or the document's own
    // shape, which outlives this call.
    state.ClearSimplifiedOutline();
    return out;
}

// The casts cut toward zero rather than round: an edge at 10.9 becomes 10, one at -10.9 becomes
// -10.
RectI WholeBounds(const ShapeByFrame& state) {
    const RectF b = state.BoundsF();
    return {static_cast<int>(b.left), static_cast<int>(b.top), static_cast<int>(b.right), static_cast<int>(b.bottom)};
}

}  // namespace

// Gathers a Shape3dSource from the state, has Generate3dFrames write the clip, and records its
// sprite id and offset in m_Clips under the shape's address. A shape without a 3D effect records
// nothing and succeeds unless the writer has failed.
bool EffectClipExport::Write3dClipOf(swf::SwfWriterBase& w, CShapeParent& P, const ShapeByFrame& state,
                                     const EngineFolders& folders) {
    platform::Host& host = platform::GetHost();
    for (const auto& owned : P.Effects(EffectList::ThreeD)) {
        auto* effect = dynamic_cast<C3dEffect*>(owned.get());
        if (!effect) continue;
        // Keeps the fitting distance within 0 to 10: a stored 25 fits at 10, a stored -3 at 0.
        const float distance = static_cast<float>(std::clamp(effect->Shared().pointRemoval, 0, 10));
        Shape3dSource source;
        source.bounds = WholeBounds(state);
        source.colour = state.GetBodyColor();
        source.x = state.Position().x;
        source.y = state.Position().y;
        source.movieWidth = m_MovieWidth;
        source.movieHeight = m_MovieHeight;
        source.edgeShift = m_EdgeShift;
        // The glyphs the text uses, fitted once for the whole generation.
        std::map<char32_t, Glyph3d> glyphs;
        // The text branch needs both the shape and its state to be text; otherwise the state's own
        // type picks a branch below.
        const auto* text = P.Kind() == &kTextKind ? dynamic_cast<const CShapeText*>(&P) : nullptr;
        if (text && dynamic_cast<const CTextByFrame*>(&state)) {
            source.kind = Shape3dSource::Kind::Text;
            source.text = text->GetRawText();
            source.fontSize = static_cast<float>(text->GetFontSize());
            source.letterSpacing = text->GetSpacing();
            source.lineSpacing = text->GetLineSpacing();
            CShapeFont* font = text->GetFont();
            // Without a font the line height falls back to the reference height, and the glyph
            // lookup below gives null for every character not yet known.
            source.fontLineHeight = font ? font->GetLineHeight() : kGlyphReferenceHeight;
            source.boxWidth = static_cast<float>(text->GetTextWidth());
            source.boxHeight = static_cast<float>(text->GetTextHeight());
            switch (text->GetAlignment()) {
                case kAlignCentre:
                    source.align = Shape3dSource::Align::Centre;
                    break;
                case kAlignRight:
                    source.align = Shape3dSource::Align::Right;
                    break;
                case kAlignJustify:
                    source.align = Shape3dSource::Align::Justified;
                    break;
                default:
                    source.align = Shape3dSource::Align::Left;
                    break;
            }
            // The callback holds a reference to this pass's glyph map, so the source must not be
            // used after the pass ends. The pointers it returns stay valid as more glyphs are
            // added, because std::map does not move its elements.
            source.glyph = [font, &glyphs, distance](char32_t code) -> const Glyph3d* {
                const auto known = glyphs.find(code);
                if (known != glyphs.end()) return &known->second;
                CCharGlyph* g = font ? FindCharGlyph(*font, static_cast<int>(code)) : nullptr;
                if (!g) return nullptr;
                // The entry is created only once the font has the glyph, so a missing one never
                // leaves an empty glyph in the map.
                Glyph3d& out = glyphs[code];
                out.advance = g->m_fWidth;
                // A glyph without vertices still counts: it keeps its advance, and its outline
                // stays empty.
                if (g->GetVertexCount() > 0) {
                    out.outline = FittedOutline(*g, distance);
                    g->ComputeCenterOffset();
                    g->GetCenterOffset(out.cx, out.cy);
                }
                return &out;
            };
            source.lineWidth = [text](const std::string& line) {
                return static_cast<float>(text->GetStringWidth(line));
            };
        } else if (const auto* instance = dynamic_cast<const CNonTextByFrame*>(&state)) {
            // A non-text symbol is one body of its glyph holder's current glyph, at the instance's
            // place and through its transform, as the stage shows it. A symbol without a drawing
            // gives empty frames.
            source.kind = Shape3dSource::Kind::Symbol;
            // Declared ahead of the copy made with it, so that it is destroyed after that copy.
            NSidedShape drawing;
            if (std::unique_ptr<NSidedByFrame> drawn = instance->DrawnCopy(drawing)) {
                source.outline = FittedOutline(*drawn, distance);
                // Replaces the position taken from the state above; the bounds remain the state's.
                source.x = drawn->Position().x;
                source.y = drawn->Position().y;
            }
        } else if (auto* wv = dynamic_cast<ShapeWVByFrame*>(const_cast<ShapeByFrame*>(&state))) {
            // Any other shape, a symbol that is no text among them, is one body of its own outline.
            source.outline = FittedOutline(*wv, distance);
        }
        // Starts one past the writer's last id, so 41 after 40; the value it holds after
        // generation is taken as the clip's sprite id.
        int counter = w.CharacterIdCounter() + 1;
        const bool ok = Generate3dFrames(*effect, w, source, folders.program, counter,
                                         [&host](const std::string& m) { host.Error(m); });
        if (!ok) {
            // Removes an entry left by an earlier effect or call too, so a failed shape has no
            // clip on record.
            m_Clips.erase(&P);
            return false;
        }
        Written& written = m_Clips[&P];
        written.spriteId = static_cast<std::uint16_t>(counter);
        // The offset below is measured from the centre of the box, for texts and symbols as well.
        written.byPosition = false;
        const PointI at = effect->GetPlacementPoint();
        // The halving is done in whole numbers: edges 10 and 25 give 17, so a placement x of 100
        // gives an offset of 83.
        const float centreX = static_cast<float>((source.bounds.left + source.bounds.right) / 2);
        const float centreY = static_cast<float>((source.bounds.top + source.bounds.bottom) / 2);
        written.delta = {static_cast<float>(at.x) - centreX, static_cast<float>(at.y) - centreY};
    }
    return !w.Failed();
}

}  // namespace glim
