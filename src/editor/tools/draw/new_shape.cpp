/*
 * Builds the object graph for a shape being drawn, feeds it points, and passes it on to the key
 * frames and the movie. Points and border settings go through one holder pointer, which is the
 * placed state itself for plain and bones shapes but the glyph for a symbol. Until placement
 * succeeds the builder owns everything, so destroying it discards the shape.
 */
#include "editor/tools/draw/new_shape.h"

#include <string>

#include "kinds/bones/bones.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"

namespace glim::editor::draw {

NewShape::NewShape(CFunMovie& movie, bool asSymbol, int closed, const DrawStyle& style) : m_Movie(movie) {
    std::string label;
    if (!asSymbol) {
        movie.MakeShapeLabel(label);
        m_pParent = std::make_unique<NSidedShape>(label, closed);
        m_pParent->AssignNextLevel(movie);
        auto state =
            std::make_unique<NSidedByFrame>(m_pParent.get(), style.fill, style.lineWidth, style.line, style.filled);
        // The raw pointer is taken before the move; moving the owner leaves the object at the same
        // address.
        m_pHolder = state.get();
        m_pState = std::move(state);
    } else {
        movie.MakeSymbolLabel(label);
        m_pGlyphParent = std::make_unique<CNonTextGlyphParent>(label, closed);
        m_pGlyphParent->AssignNextLevel(movie);
        auto glyph = std::make_unique<CNonTextGlyph>(m_pGlyphParent.get(), style.fill, style.lineWidth, style.line,
                                                     style.filled);
        m_pGlyph = glyph.get();
        m_pHolder = m_pGlyph;
        m_pGlyphHolder = std::make_unique<CGlyphHolder>();
        // The glyph holder owns the glyph from here on, while m_pGlyph and m_pHolder only observe
        // it.
        m_pGlyphHolder->PushState(std::move(glyph));
        movie.MakeShapeLabel(label);
        m_pParent = std::make_unique<CShapeNonText>(label, m_pGlyphHolder.get());
        m_pParent->AssignNextLevel(movie);
        m_pState = std::make_unique<CNonTextByFrame>(m_pParent.get(), style.fill, style.line, style.filled);
    }
    // For a symbol these calls reach two objects: fill transparency goes to the instance state,
    // border transparency and width scale to the glyph.
    m_pState->SetBodyTrans(style.fillTrans);
    m_pHolder->SetBorderTrans(style.lineTrans);
    m_pHolder->SetBorderWidthScale(style.lineWidthFactor);
}

NewShape::NewShape(CFunMovie& movie, Bones) : m_Movie(movie), m_bBones(true) {
    std::string label;
    movie.MakeBonesLabel(label);
    auto parent = std::make_unique<CBonesShape>(label);
    parent->AssignNextLevel(movie);
    auto state = std::make_unique<CBonesByFrame>(parent.get());
    m_pHolder = state.get();
    m_pState = std::move(state);
    m_pParent = std::move(parent);
}

// After a successful Place the parents and the glyph holder have been moved out, so their resets
// do nothing.
NewShape::~NewShape() {
    // The instance and its symbol let go of the holder before it goes, and the glyph (in the
    // holder) before its parent.
    m_pState.reset();
    m_pParent.reset();
    m_pGlyphHolder.reset();
    m_pGlyphParent.reset();
}

int NewShape::VertexCount() const { return m_pHolder->GetVertexCount(); }

void NewShape::Add(const DrawOutline& outline, PointI stageOrigin, float zoom) {
    for (const DrawVertex& v : outline) {
        if (v.curve)
            m_pHolder->AddSplineVertex(v.x, v.y, v.cx, v.cy, stageOrigin, zoom, 0);
        else
            m_pHolder->AddLineVertex(v.x, v.y, stageOrigin, zoom, 0);
    }
}

void NewShape::AddPoint(PointI p, PointI stageOrigin, float zoom) { m_pHolder->AddLineVertex(p, stageOrigin, zoom, 0); }

void NewShape::AddStage(const DrawOutline& outline) {
    for (const DrawVertex& v : outline) {
        if (v.curve)
            m_pHolder->AddSplineVertexAt(v.x, v.y, v.cx, v.cy, 0);
        else
            m_pHolder->AddLineVertexAt(v.x, v.y, 0);
    }
}

void NewShape::ScaleY(float aspect, int viewY, PointI stageOrigin, float zoom) {
    // Converts the view line to whole stage units, dropping any fraction: viewY 251 with origin 50
    // and zoom 2 gives 100.5, passed as 100.
    m_pHolder->ScaleYAbout(aspect, static_cast<int>(static_cast<float>(viewY - stageOrigin.y) / zoom));
}

bool NewShape::Place(const std::function<bool(std::unique_ptr<ShapeByFrame>&)>& place) {
    // The glyph's origin moves to the top-left of its outline, and the instance stands there.
    if (m_pGlyph) m_pGlyph->MoveOriginToBounds(*m_pState);
    // The state is passed as a reference to its owner, so a refusing callback can leave it here.
    // On success the callback has taken it, and State() must not be used afterwards.
    if (!place(m_pState)) return false;
    // Only a symbol has a glyph parent, and its glyph objects are filed along with the instance's
    // own parent below.
    if (m_pGlyphParent) {
        m_Movie.AddSymbolGlyphParent(std::move(m_pGlyphParent));
        m_Movie.AddGlyphHolder(std::move(m_pGlyphHolder));
    }
    if (m_bBones)
        m_Movie.AddBonesParent(std::move(m_pParent));
    else
        m_Movie.AddShapeParent(std::move(m_pParent));
    return true;
}

}  // namespace glim::editor::draw
