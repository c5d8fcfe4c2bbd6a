// Document records of the symbol base: the button settings of a symbol and
// the transform of its instances.

#include "kinds/symbol/symbol_records.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "formats/fun/body_parser.h"
#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/records/motion_path_records.h"
#include "formats/fun/records/shape_records.h"
#include "kinds/symbol/symbol_shape.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"
#include "model/registry/kind_registry.h"

namespace glim::fun {

namespace {

constexpr const char* kSymbolClass = "CShapeSymbol";

// Answers -1, the text's "none", also for a holder that holds no shape. The flag allParents
// chooses between the index among all the movie's holders and the one among those being copied.
int HolderIndex(const CFunMovie* movie, const CGlyphHolder* h, bool allParents) {
    if (!movie || !h || !h->HoldsShape()) return -1;
    return allParents ? movie->FindGlyphHolderIndex(h) : movie->GetCopyGlyphHolderIndex(h);
}

int SymbolSoundIndex(const CFunMovie* movie, const CSwfSound* s, bool allParents) {
    if (!movie || !s) return -1;
    return allParents ? movie->FindSoundIndex(s) : movie->GetCopySoundIndex(s);
}

// An index of the text: -1 is none; any other must name an entry of the list
// (base count added).
template <class T>
bool ReadReference(FunReader& in, const char* tag, const char* expectedIn, int base, int count,
                   T* (CFunMovie::*get)(int) const, CFunMovie* movie, T*& out, const char* badIn = kSymbolClass) {
    // Cleared first, so the caller gets null both for -1 and for a failure; only the result tells
    // the two apart.
    out = nullptr;
    if (!in.Expect(tag, expectedIn)) return false;
    const int i = in.ReadInt();
    if (i == -1) return true;
    // With a base of 4 and 6 entries, index 1 gives entry 5 and passes, while index 2 gives 6 and
    // is refused. The sum is made in long long so that it cannot overflow, and a negative index is
    // refused even where the base would lift it into the list.
    const long long entry = static_cast<long long>(i) + base;
    if (i < 0 || !movie || entry >= count) return in.BadValue(tag, badIn);
    out = (movie->*get)(static_cast<int>(entry));
    return true;
}

}  // namespace

int WrittenHolderIndex(const CFunMovie* movie, const CGlyphHolder* h, bool allParents) {
    return HolderIndex(movie, h, allParents);
}

int WrittenSoundIndex(const CFunMovie* movie, const CSwfSound* s, bool allParents) {
    return SymbolSoundIndex(movie, s, allParents);
}

// Lets other records read a holder index by the same rules, with className in the messages.
// Without a movie the count is 0, and only -1 is accepted.
bool ReadHolderReference(FunReader& in, FunDocContext& doc, const char* tag, const char* className,
                         CGlyphHolder*& out) {
    CFunMovie* movie = doc.GetCurrentMovie();
    return ReadReference(in, tag, className, doc.m_Base.m_nBaseGlyphHolders, movie ? movie->GetGlyphHolderCount() : 0,
                         &CFunMovie::GetGlyphHolder, movie, out, className);
}

bool ReadSoundReference(FunReader& in, FunDocContext& doc, const char* tag, const char* className, CSwfSound*& out) {
    CFunMovie* movie = doc.GetCurrentMovie();
    return ReadReference(in, tag, className, doc.m_Base.m_nBaseSounds, movie ? movie->GetSoundCount() : 0,
                         &CFunMovie::GetSound, movie, out, className);
}

// Writes the base record and then the button settings in the order ReadSymbolBlock expects. The
// writer has no version tests: every tag is written, even where the value is none.
bool WriteSymbolShape(const CShapeSymbol& s, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!s.IsValid()) return out.BadPointer(kSymbolClass);
    if (!WriteParentBase(s, out, doc, allParents)) return false;
    // A symbol that is a holder's drawing is written without button settings.
    const CFunMovie* movie = s.IsGlyphOfHolder() ? nullptr : doc.GetCurrentMovie();
    // For a holder's drawing the movie above is null, which turns all five references into -1. The
    // tags are still written, so the record keeps its shape.
    out.TagInt("$hs$", s.IsGlyphOfHolder() ? 0 : s.m_bButtonStates);
    out.TagInt("$oh$", HolderIndex(movie, s.GetOverState(), allParents));
    out.TagInt("$dh$", HolderIndex(movie, s.GetDownState(), allParents));
    out.TagInt("$us$", SymbolSoundIndex(movie, s.GetUpSound(), allParents));
    out.TagInt("$ul$", s.m_nUpLoops);
    out.TagInt("$os$", SymbolSoundIndex(movie, s.GetOverSound(), allParents));
    out.TagInt("$ol$", s.m_nOverLoops);
    out.TagInt("$ds$", SymbolSoundIndex(movie, s.GetDownSound(), allParents));
    out.TagInt("$dl$", s.m_nDownLoops);
    out.TagInt("$ha$", s.m_nHitAreaPercent);
    out.TagString("$id$", s.m_strLinkageId);
    out.TagInt("$pu$", s.m_bMorphHintPu);
    out.TagInt("$nu$", s.m_bNotPureRotation);
    return true;
}

bool ReadSymbolShape(FunReader& in, FunDocContext& doc, CShapeSymbol& s, const SymbolEffectReader& readEffect) {
    return ReadParentBase(in, doc, s) && ReadSymbolBlock(in, doc, s, readEffect);
}

// Reads what follows the parent's base record, each block only if the file's version has it: the
// button flag and drawings from version 14, sounds from 16, hit area from 17, linkage id from 36,
// morph hints from 55. Fields of a block that is passed over keep their values.
bool ReadSymbolBlock(FunReader& in, FunDocContext& doc, CShapeSymbol& s, const SymbolEffectReader& readEffect) {
    const int version = in.FileVersion();
    // A text that serves as a symbol's drawing is never a button and refers to nothing.
    const bool bare = s.IsGlyphOfHolder();
    CFunMovie* movie = doc.GetCurrentMovie();
    const int holders = movie ? movie->GetGlyphHolderCount() : 0;
    const int sounds = movie ? movie->GetSoundCount() : 0;
    const int holderBase = doc.m_Base.m_nBaseGlyphHolders, soundBase = doc.m_Base.m_nBaseSounds;

    if (version > 13) {
        std::string_view line;
        // The next line may be a fade's tag or "$hs$", so it is taken as it is and compared, not
        // demanded with Expect.
        in.NextLine(line);
        // Old symbols kept their fades here: a fade in, a fade out, another fade in.
        for (const char* fade : {"$fai$", "$fao$", "$fai$"}) {
            // Each fade may be absent, and one pass through the list is enough: for "$fao$"
            // followed by "$fai$" the first round is passed over and the other two match. A fade
            // out of this order is left in line and fails the "$hs$" test.
            if (line != fade) continue;
            // The effect's own reader must consume its lines. Without such a reader a fade cannot
            // be passed over, so the file is refused as lacking "$hs$".
            if (!readEffect || !readEffect(fade)) return readEffect ? false : in.Expected("$hs$", kSymbolClass);
            in.NextLine(line);
        }
        if (line != "$hs$") return in.Expected("$hs$", kSymbolClass);
        bool button = false;
        // The tag's line is already consumed, so only the value is read here.
        if (!in.ReadFlag("$hs$", kSymbolClass, button)) return false;
        CGlyphHolder* over = nullptr;
        CGlyphHolder* down = nullptr;
        if (!ReadReference(in, "$oh$", "CSymbolText", holderBase, holders, &CFunMovie::GetGlyphHolder, movie, over) ||
            !ReadReference(in, "$dh$", "CSymbolText", holderBase, holders, &CFunMovie::GetGlyphHolder, movie, down))
            return false;
        // The lines of a bare symbol are read and checked like any other, to keep the reader in
        // step, and only then replaced by none. The setters run after both references were read,
        // so a bad index changes neither drawing.
        s.SetButton(bare ? 0 : button);
        s.SetOverState(bare ? nullptr : over);
        s.SetDownState(bare ? nullptr : down);
    }
    if (version > 15) {
        struct Sound {
            const char* tag;
            const char* loopsTag;
            void (ButtonReferences::*set)(CSwfSound*);
            int* loops;
        } sounds3[] = {{"$us$", "$ul$", &CShapeSymbol::SetUpSound, &s.m_nUpLoops},
                       {"$os$", "$ol$", &CShapeSymbol::SetOverSound, &s.m_nOverLoops},
                       {"$ds$", "$dl$", &CShapeSymbol::SetDownSound, &s.m_nDownLoops}};
        // Each sound index is followed directly by its loop count. The count is stored for a bare
        // symbol as well, though its sound is not.
        for (const Sound& one : sounds3) {
            CSwfSound* sound = nullptr;
            if (!ReadReference(in, one.tag, kSymbolClass, soundBase, sounds, &CFunMovie::GetSound, movie, sound))
                return false;
            (s.*one.set)(bare ? nullptr : sound);
            if (!in.TagInt(one.loopsTag, kSymbolClass, *one.loops)) return false;
        }
    }
    if (version > 16 && !in.TagInt("$ha$", kSymbolClass, s.m_nHitAreaPercent)) return false;
    if (version > 35) {
        if (!in.Expect("$id$", kSymbolClass)) return false;
        std::string id = in.ReadString();
        // A longer id is cut to its first 255 bytes and is not an error.
        if (id.size() > 255) id.resize(255);
        s.m_strLinkageId = std::move(id);
    }
    if (version > 54) {
        if (!in.TagFlag("$pu$", kSymbolClass, s.m_bMorphHintPu)) return false;
        if (!in.TagFlag("$nu$", kSymbolClass, s.m_bNotPureRotation)) return false;
    }
    return true;
}

bool WriteSymbolState(const CSymbolByFrame& s, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!s.IsValid()) return out.BadPointer("CSymbolByFrame");
    if (!WriteStateBase(s, out, doc, allParents)) return false;
    WriteSymbolTerms(s, out);
    return true;
}

// Kept apart from the state's base record so that it can be written by itself; ReadSymbolTerms is
// its counterpart.
void WriteSymbolTerms(const CSymbolByFrame& s, FunWriter& out) {
    out.TagReal("$sx$", s.m_fScaleX);
    out.TagReal("$sy$", s.m_fScaleY);
    out.TagReal("$cos$", s.m_fCosTerm);
    out.TagReal("$sin$", s.m_fSinTerm);
}

bool ReadSymbolState(FunReader& in, FunDocContext& doc, CSymbolByFrame& s) {
    return ReadStateBase(in, doc, s) && ReadSymbolTerms(in, s);
}

// The number of terms grows with the version: up to 8 only one scale is read, version 9 adds
// "$sy$", and from 10 on the cosine and sine terms follow. Terms that are not read stay as they
// were in the state.
bool ReadSymbolTerms(FunReader& in, CSymbolByFrame& s) {
    const int version = in.FileVersion();
    // "$scale$" and "$sc$" are older names of the scale.
    std::string_view line;
    in.NextLine(line);
    if (line != "$sx$" && line != "$scale$" && line != "$sc$") return in.Expected("$sx$", "CSymbolByFrame");
    double scale = 0;
    if (!in.ReadFiniteReal("$sx$", "CSymbolByFrame", scale)) return false;
    // A finite double can still be too large for a float: 1e39 lies beyond FLT_MAX, about 3.4e38,
    // and must be refused before the cast below.
    if (std::fabs(scale) > FLT_MAX) return in.BadValue("$sx$", "CSymbolByFrame");
    s.m_fScaleX = static_cast<float>(scale);
    if (version > 8 && !in.TagFloat("$sy$", "CTextByFrame", s.m_fScaleY)) return false;
    if (version > 9) {
        if (!in.TagFloat("$cos$", "CTextByFrame", s.m_fCosTerm)) return false;
        if (!in.TagFloat("$sin$", "CTextByFrame", s.m_fSinTerm)) return false;
    }
    return true;
}

// Writes the effects of one list in their order and stops at the first that fails. An effect whose
// family has a registered writer goes through it; any other writes its own tokens.
bool WriteShapeEffects(const CShapeParent& p, EffectList list, FunWriter& out, FunDocContext& doc) {
    for (const auto& e : p.Effects(list)) {
        const EffectFamilyEntry* family = doc.Kinds().FindEffectFamily(e->Family());
        const bool ok = family && family->write ? family->write(*e, out, doc) : e->WriteTokens(out, 0) != 0;
        if (!ok) return false;
    }
    return true;
}

// Writes the actions, then the effects list by list, then the motion path. A null action counts as
// a failure, while a symbol without a motion path is complete.
bool WriteSymbolAttachments(const CShapeSymbol& s, FunWriter& out, FunDocContext& doc) {
    for (int i = 0; i < s.GetActionCount(); ++i)
        if (const CAction* a = s.GetActionAt(i); !a || !a->Write(out, doc)) return false;
    for (EffectList list : kEffectLists)
        if (!WriteShapeEffects(s, list, out, doc)) return false;
    return !s.GetMotionPath() || WriteMotionPath(out, *s.GetMotionPath());
}

// Unlike a sound or a drawing, the parent is required: a missing movie, a null parent or a failed
// lookup all end as a negative index, which is reported and not written.
bool WriteGlyphParentIndex(const ShapeByFrame& g, FunWriter& out, FunDocContext& doc, bool allParents,
                           const char* className) {
    const CFunMovie* movie = doc.GetCurrentMovie();
    const CShapeParent* parent = g.GetShapeParent();
    const int index = !movie || !parent ? -1
                      : allParents      ? movie->FindSymbolGlyphParentIndex(parent)
                                        : movie->GetCopyParentIndex(parent);
    if (index < 0)
        return out.Fail(std::string(className) + ": bAllParent = " + (allParents ? "TRUE" : "FALSE") +
                        ", finding index for m_pShapeParent, Index < 0");
    out.TagInt("$p$", index);
    return true;
}

bool WriteGlyphHolder(const CGlyphHolder& h, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!h.IsValid()) return out.BadPointer("CGlyphHolder");
    out.Tag("$gh$");
    const ShapeByFrame* glyph = h.GetCurrentGlyph();
    // An empty holder is valid and is written as its tag alone.
    return !glyph || WriteState(out, doc, *glyph, allParents);
}

}  // namespace glim::fun

namespace glim {

namespace {

// The drawing that follows goes into the holder (its reader pushes it).
bool ReadGlyphHolderTag(BodyParse& p) {
    // The holder needs a movie to own it, so a document without one fails here.
    CFunMovie* movie = p.Doc().GetCurrentMovie();
    if (!movie) return p.In().Fail("CGlyphHolder: the document keeps no movie");
    auto holder = std::make_unique<CGlyphHolder>();
    // The raw pointer is taken before the move empties holder. From then on the movie's list owns
    // the object, and the parser only refers to it.
    p.cur.glyphHolder = holder.get();
    movie->AddGlyphHolder(std::move(holder));
    return true;
}

}  // namespace

// Registers both directions for glyph holders: the writer, and one reader under the short and the
// long tag. Both tags are tried even if the first is refused, and the result is false if either
// was.
bool RegisterSymbolRecords(KindRegistry& registry) {
    registry.SetGlyphHolderWriter(fun::WriteGlyphHolder);
    bool ok = true;
    for (const char* tag : {"$gh$", "$glyphholder$"}) ok = registry.AddFunTag(tag, ReadGlyphHolderTag) && ok;
    return ok;
}

}  // namespace glim
