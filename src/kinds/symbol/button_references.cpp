/*
 * Releases a button's drawings and sounds and copies them to another button, going through the
 * setters so that each use is counted.
 */
#include "kinds/symbol/button_references.h"

#include <memory>

#include "model/movie/fun_movie.h"

namespace glim {

void ButtonReferences::DropReferences() {
    SetOverState(nullptr);
    SetDownState(nullptr);
    SetUpSound(nullptr);
    SetOverSound(nullptr);
    SetDownSound(nullptr);
}

void ButtonReferences::CopyReferencesTo(ButtonReferences& target, CFunMovie* movie, bool shareDrawings) const {
    // A copy onto itself would otherwise replace the button's own drawings with duplicates.
    if (&target == this) return;
    for (auto [from, set] : {std::pair{m_pOverState, &ButtonReferences::SetOverState},
                             std::pair{m_pDownState, &ButtonReferences::SetDownState}}) {
        if (!from) continue;
        // Without a movie there is no list to own a duplicate, so the drawing can only be shared.
        if (!movie) {
            if (shareDrawings) (target.*set)(from);
            continue;
        }
        std::unique_ptr<CGlyphHolder> copy = from->Duplicate(*movie);
        if (!copy) continue;
        CGlyphHolder* filed = copy.get();
        movie->AddGlyphHolder(std::move(copy));
        (target.*set)(filed);
    }
    target.SetUpSound(m_pUpSound);
    target.SetOverSound(m_pOverSound);
    target.SetDownSound(m_pDownSound);
}

}  // namespace glim
