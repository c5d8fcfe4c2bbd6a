/*
 * Copies a symbol instance together with its symbol, so that the new one stands apart from the
 * source. The symbol is cloned under a fresh name and the state is cloned. Only when both exist
 * are the drawings duplicated, the state bound to the copy and the copy filed in the movie.
 */
#include "kinds/symbol/symbol_copies.h"

#include <string>
#include <tuple>

#include "kinds/symbol/symbol_shape.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"

namespace glim {

namespace {

// The first trait that matches decides the name, so the order of the tests counts for a symbol
// with several traits.
std::string NewShapeName(const CShapeParent& source, CFunMovie& movie) {
    std::string name;
    if (source.Is(KindTrait::Glyph))
        movie.MakeSymbolLabel(name);
    else if (source.Is(KindTrait::Button))
        movie.MakeUniqueButtonName(name);
    else if (source.Is(KindTrait::TextField))
        movie.MakeUniqueTextFieldName(name);
    else if (source.Is(KindTrait::SpriteLike))
        movie.MakeUniqueMovieClipName(name);
    else
        movie.MakeShapeLabel(name);
    return name;
}

// A holder of the copy's own for each drawing the source has and the copy lacks.
void GiveOwnDrawings(const CShapeSymbol& source, CShapeSymbol& copy, CFunMovie& movie) {
    for (auto [from, has, set] :
         {std::tuple{source.GetOverState(), copy.GetOverState(), &CShapeSymbol::SetOverState},
          std::tuple{source.GetDownState(), copy.GetDownState(), &CShapeSymbol::SetDownState}}) {
        // A drawing the clone already brought along is kept, not duplicated again.
        if (!from || has) continue;
        std::unique_ptr<CGlyphHolder> drawing = from->Duplicate(movie);
        if (!drawing) continue;
        (copy.*set)(drawing.get());
        movie.AddGlyphHolder(std::move(drawing));
    }
}

}  // namespace

std::unique_ptr<ShapeByFrame> DuplicateSymbolAsNewShape(const ShapeByFrame& state, CFunMovie& movie,
                                                        const KindRegistry& /*kinds*/) {
    const auto* source = dynamic_cast<const CShapeSymbol*>(state.GetShapeParent());
    if (!source) return nullptr;
    std::unique_ptr<CShapeParent> parent = source->CloneWithName(NewShapeName(*source, movie));
    auto* copy = dynamic_cast<CShapeSymbol*>(parent.get());
    std::unique_ptr<ShapeByFrame> instance = copy ? state.Clone() : nullptr;
    // Leaving here files nothing: the cloned symbol is still owned by this function and goes with
    // it.
    if (!instance) return nullptr;
    GiveOwnDrawings(*source, *copy, movie);
    instance->SetShapeParent(copy);
    copy->AssignNextLevel(movie);
    if (source->Is(KindTrait::Glyph))
        movie.AddSymbolGlyphParent(std::move(parent));
    else
        movie.AddShapeParent(std::move(parent));
    return instance;
}

}  // namespace glim
