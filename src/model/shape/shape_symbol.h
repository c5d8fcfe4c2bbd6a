#pragma once
// ShapeSymbol: what a symbol instance answers about its symbol (the change
// marks of the symbol's movie, the edited mark of its definition). A state
// answers it through ShapeByFrame::Symbol(); other kinds answer null and the
// callers do nothing.

#include <string>

namespace glim {

class CFunMovie;
class CGlyphHolder;
class CShapeParent;
class CSpriteGlyph;
class ShapeByFrame;

class ShapeSymbol {
public:
    // ---- change marks ----
    // Clears the symbol's changed mark and sets `changed`.
    virtual void FlagSymbolChange(bool& changed) = 0;
    // Records the action in the symbol's movie.
    virtual void NoteSymbolChange(const std::string& action) = 0;
    // Clears the mark; answers the symbol's shape parent.
    virtual CShapeParent* ResetSymbolChangeMark() = 0;
    // Sets the edited mark of the symbol's definition when any of its points is selected.
    virtual void MarkSymbolDefinitionEdited() = 0;

    // ---- the symbol's movie ----
    virtual bool IsStateOfMovie(const CFunMovie* movie) const = 0;
    // The per-state update of the movie's shape update in all frames.
    virtual void UpdateForParent(CShapeParent* parent) = 0;
    // Writes the selected state to the buffer file and reads it into the movie of `glyph`.
    virtual void CopyThroughBuffer(CSpriteGlyph* glyph, int flag) = 0;

    // ---- the inner shape ----
    // The shape an instance shown as a symbol draws (a non-text symbol's
    // drawing): fill, border and point edits of the instance go on to it, and
    // so to every instance. Null for symbols whose content is no shape of theirs.
    virtual ShapeByFrame* InnerShape() const { return nullptr; }
    // The holder of the inner shape, whose edit-applied mark lets only the
    // first selected instance of a symbol apply an edit.
    virtual CGlyphHolder* InnerHolder() const { return nullptr; }

    // ---- placement in the SWF export ----
    // A sprite that plays its own movie is placed at the depth it keeps, not at its state's.
    virtual bool PlacesAtOwnDepth() const { return false; }
    virtual int GetOwnDepth() const { return 0; }
    // A symbol that shows another state's shape: that state, whose depth the instance takes,
    // coloured by the difference of its colours.
    virtual const ShapeByFrame* ShownState() const { return nullptr; }

protected:
    ShapeSymbol() = default;
    ShapeSymbol(const ShapeSymbol&) = default;
    ShapeSymbol& operator=(const ShapeSymbol&) = default;
    // Not deleted through the facet: the state owns it.
    ~ShapeSymbol() = default;
};

}  // namespace glim
