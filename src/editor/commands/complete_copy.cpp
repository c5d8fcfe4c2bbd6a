/*
 * Makes an independent copy of a shape state by passing it through the document buffer, then gives
 * the copy's parent a name that is unique in the movie.
 */
#include "editor/commands/complete_copy.h"

#include <string>

#include "document/fun_doc.h"
#include "formats/fun/movie/buffer_doc.h"
#include "kinds/component/component.h"
#include "model/movie/fun_movie.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {

// The trait tests come before the exact kind comparisons and the first match wins; a kind that
// matches nothing is named as a movie clip.
std::string CompleteCopyNameByKind(const CShapeParent& p, const CFunMovie& movie) {
    std::string name;
    const KindId kind = p.Kind();
    if (p.Is(KindTrait::Button))
        movie.MakeUniqueButtonName(name);
    else if (p.Is(KindTrait::EmbeddedSwf))
        movie.MakeUniqueSwfName(name);
    else if (p.Is(KindTrait::Flv))
        movie.MakeUniqueFlvName(name);
    else if (p.Is(KindTrait::TextField))
        movie.MakeUniqueTextFieldName(name);
    else if (kind == &kScrollBarKind)
        movie.MakeUniqueScrollBarName(name);
    else if (kind == &kPushButtonKind)
        movie.MakeUniquePushButtonName(name);
    else if (kind == &kCheckBoxKind)
        movie.MakeUniqueCheckBoxName(name);
    else if (kind == &kListBoxKind)
        movie.MakeUniqueListBoxName(name);
    else if (kind == &kComboBoxKind)
        movie.MakeUniqueComboBoxName(name);
    else if (kind == &kScrollPaneKind)
        movie.MakeUniqueContentPaneName(name);
    else
        movie.MakeUniqueMovieClipName(name);
    return name;
}

}  // namespace

// The component test comes first so that a component is refused even if it also has one of the
// traits accepted below.
bool HoldsOwnMovie(const ShapeByFrame& state) {
    if (state.Is(KindTrait::Component)) return false;
    return state.Is(KindTrait::SpriteLike) || state.Is(KindTrait::Button) || state.Is(KindTrait::FlvSprite);
}

std::unique_ptr<ShapeByFrame> MakeCompleteCopy(CFunDoc& doc, CFunMovie& movie, ShapeByFrame& state, CopyName naming) {
    std::unique_ptr<ShapeByFrame> copy = DuplicateThroughBuffer(doc, movie, state);
    // A failed duplication and a copy without a parent both end in null; in the second case the
    // unique_ptr destroys the copy on return.
    CShapeParent* parent = copy ? copy->GetShapeParent() : nullptr;
    if (!parent) return nullptr;
    std::string name;
    // With CopyName::MovieClip even a button gets a movie clip name.
    if (naming == CopyName::ByKind)
        name = CompleteCopyNameByKind(*parent, movie);
    else
        movie.MakeUniqueMovieClipName(name);
    parent->SetName(name);
    return copy;
}

}  // namespace glim::editor
