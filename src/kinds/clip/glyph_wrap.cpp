/*
 * Turns a drawing into a sprite glyph by way of the movie: a duplicate made there is copied into a
 * new parent's nested movie and then removed.
 */
#include "kinds/clip/glyph_wrap.h"

#include <string>
#include <utility>

#include "effects/canned/canned_effects.h"
#include "formats/fun/fun_doc_context.h"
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
    parent->GetMovie()->AppendNewKeyFrame();

    auto state = std::make_unique<CSpriteGlyph>(parent.get());
    const bool copied = CopyIntoSymbolMovie(*state, copy.get(), false, movie, doc) != 0;
    // The stand-alone copy was only the road into the sprite's movie.
    copy.reset();
    // Runs when the copy failed too, so the duplicate's parent does not stay behind in the movie.
    std::unique_ptr<CShapeParent> gone = movie.RemoveShapeParent(copyParent);
    if (!copied) return nullptr;

    // The move hands over ownership without relocating the parent, so the pointer given to the
    // state earlier stays good.
    movie.AddSymbolGlyphParent(std::move(parent));
    return state;
}

}  // namespace glim
