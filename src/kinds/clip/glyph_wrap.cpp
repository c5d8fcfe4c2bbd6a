#include "kinds/clip/glyph_wrap.h"

#include <string>
#include <utility>

#include "formats/fun/fun_doc_context.h"
#include "formats/fun/movie/buffer_doc.h"
#include "kinds/clip/clip.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/registry/kind_registry.h"

namespace glim {

std::unique_ptr<CSpriteGlyph> WrapGlyphInSpriteGlyph(FunDocContext& doc, CFunMovie& movie, const ShapeByFrame& glyph) {
    std::unique_ptr<ShapeByFrame> copy = doc.Kinds().DuplicateAsNewShape(glyph, movie);
    CShapeParent* copyParent = copy ? copy->GetShapeParent() : nullptr;
    if (!copyParent) return nullptr;

    std::string name;
    movie.MakeUniqueMovieClipName(name);
    auto parent = std::make_unique<CSpriteGlyphParent>(name);
    parent->m_bActsAsButton = 1;
    parent->AssignNextLevel(movie);
    parent->CreateNestedMovie(&doc);
    CFunMovie& nested = *parent->GetMovie();
    nested.AppendNewKeyFrame();

    CFunMovieHolder* holder = doc.PeekCurrentMovieHolder();
    CFunMovie* current = doc.GetCurrentMovie();
    doc.SetCurrentMovie(holder, &movie);
    const bool written = WriteShapeTempBuffer(doc, movie, *copy);
    doc.SetCurrentMovie(holder, current);
    const bool copied = written && MergeFromTempBuffer(doc, nested, 1, 0, 0);
    if (copied) {
        CKeyFrame* first = nested.GetKeyFrame(0);
        for (auto& s : nested.TakeParsedShapes()) {
            std::unique_ptr<ShapeByFrame> state = std::move(s);
            if (state && first) first->AddShapeNoUndo(state, &doc);
        }
    }
    // The stand-alone copy was only the road into the sprite's movie.
    copy.reset();
    std::unique_ptr<CShapeParent> gone = movie.RemoveShapeParent(copyParent);
    if (!copied) return nullptr;

    auto state = std::make_unique<CSpriteGlyph>(parent.get());
    movie.AddSymbolGlyphParent(std::move(parent));
    return state;
}

}  // namespace glim
