#pragma once
// SymbolHolders: the drawings a symbol or group parent keeps (a non-text
// symbol's definition, a button's over and down drawings) and whether the
// player caches it as a bitmap. A parent answers it through
// CShapeParent::Holders(); other kinds answer null and hold no drawings.

#include <array>

namespace glim {

class CGlyphHolder;

class SymbolHolders {
public:
    // The holder of a non-text symbol's drawing.
    virtual CGlyphHolder* GetDefinitionHolder() const { return nullptr; }
    virtual CGlyphHolder* GetOverHolder() const = 0;
    virtual CGlyphHolder* GetDownHolder() const = 0;
    // Whether the player keeps the shape as a bitmap while only its placement changes.
    virtual bool IsCachedAsBitmap() const { return false; }

    // The definition, over and down holders in that order; null where unset.
    std::array<CGlyphHolder*, 3> AllHolders() const {
        return {GetDefinitionHolder(), GetOverHolder(), GetDownHolder()};
    }

protected:
    SymbolHolders() = default;
    SymbolHolders(const SymbolHolders&) = default;
    SymbolHolders& operator=(const SymbolHolders&) = default;
    // Not deleted through the facet: the parent is.
    ~SymbolHolders() = default;
};

}  // namespace glim
