#pragma once
// What a shape parent keeps to act as a button: its over and down drawings
// (glyph holders) and its up, over and down sounds. Symbols and groups both
// hold them; the parent holds one use of each, and the objects belong to the
// movie's lists.

#include "model/movie/movie_objects.h"
#include "model/shape/shape_parent.h"
#include "model/shape/symbol_holders.h"

namespace glim {

class CFunMovie;

class ButtonReferences {
public:
    ButtonReferences() = default;
    ButtonReferences(const ButtonReferences&) = delete;
    ButtonReferences& operator=(const ButtonReferences&) = delete;
    // Uses are only lowered: the objects belong to the movie's lists.
    ~ButtonReferences() { DropReferences(); }

    CGlyphHolder* GetOverState() const { return m_pOverState; }
    CGlyphHolder* GetDownState() const { return m_pDownState; }
    void SetOverState(CGlyphHolder* holder) { Rebind(m_pOverState, holder); }
    void SetDownState(CGlyphHolder* holder) { Rebind(m_pDownState, holder); }
    CSwfSound* GetUpSound() const { return m_pUpSound; }
    CSwfSound* GetOverSound() const { return m_pOverSound; }
    CSwfSound* GetDownSound() const { return m_pDownSound; }
    void SetUpSound(CSwfSound* sound) { Rebind(m_pUpSound, sound); }
    void SetOverSound(CSwfSound* sound) { Rebind(m_pOverSound, sound); }
    void SetDownSound(CSwfSound* sound) { Rebind(m_pDownSound, sound); }

    // Gives up all five (one use each).
    void DropReferences();
    // The target shares the sounds (one more use each). Each drawing that is
    // set is duplicated into `movie`'s holder list for the target; without a
    // movie the target shares the drawing when shareDrawings is set and gets
    // none otherwise.
    void CopyReferencesTo(ButtonReferences& target, CFunMovie* movie, bool shareDrawings) const;

private:
    template <class T>
    static void Rebind(T*& field, T* value) {
        if (value) value->AddRef();
        if (field) field->Release();
        field = value;
    }

    CGlyphHolder* m_pOverState = nullptr;  // "$oh$"
    CGlyphHolder* m_pDownState = nullptr;  // "$dh$"
    CSwfSound* m_pUpSound = nullptr;       // "$us$"
    CSwfSound* m_pOverSound = nullptr;     // "$os$"
    CSwfSound* m_pDownSound = nullptr;     // "$ds$"
};

// A shape parent with button references: the parent's button queries and its
// holders facet answer them.
template <class Parent>
class ButtonReferenceParent : public Parent, public ButtonReferences, public SymbolHolders {
public:
    using Parent::Parent;
    const SymbolHolders* Holders() const override { return this; }
    CGlyphHolder* GetOverHolder() const override { return GetOverState(); }
    CGlyphHolder* GetDownHolder() const override { return GetDownState(); }
    CSwfSound* GetSound1() const override { return GetUpSound(); }
    CSwfSound* GetSound2() const override { return GetOverSound(); }
    CSwfSound* GetSound3() const override { return GetDownSound(); }
    void SetSound1(CSwfSound* sound) override { SetUpSound(sound); }
    void SetSound2(CSwfSound* sound) override { SetOverSound(sound); }
    void SetSound3(CSwfSound* sound) override { SetDownSound(sound); }
};

// What any button parent (a symbol, a group) gives up when it stops being a
// button: its over and down drawings and its three sounds (one use each) and
// its actions.
template <class Parent>
void DropButtonReferences(ButtonReferenceParent<Parent>& p) {
    p.DropReferences();
    p.DeleteAllActions();
}

}  // namespace glim
