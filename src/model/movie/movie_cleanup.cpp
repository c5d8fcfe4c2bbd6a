// Clean-up of the movie's object lists: purging what nothing uses, merging
// duplicate sounds, fonts and bitmaps, and keeping the shape levels in order.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/text/string_helpers.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/movie/movie_strings.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex.h"

namespace glim {

namespace {

enum class PurgeResult { Done, Negative };

// Walks the list from the last entry to the first: unused entries are removed
// and deleted; a negative counter stops the walk.
template <class T, class Count>
PurgeResult PurgeList(OwnedList<T>& list, Count count) {
    for (std::size_t i = list.size(); i-- > 0;) {
        if (!list[i]) continue;
        const int c = count(*list[i]);
        if (c < 0) return PurgeResult::Negative;
        if (c == 0) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return PurgeResult::Done;
}

int ParentUses(const CShapeParent& p) { return p.GetUseCount(); }
int ObjectUses(const CountedObject& o) { return o.GetUseCount(); }

}  // namespace

void CFunMovie::CompactGlyphHolders() {
    for (auto& h : m_GlyphHolders) {
        if (h) h->DiscardOtherStates();
    }
}

void CFunMovie::PurgeUnusedVertexParents() {
    for (auto& kf : m_KeyFrames) {
        if (kf) kf->DiscardOtherStates();
    }
    CompactGlyphHolders();
    for (const OwnedList<CShapeParent>* list : {&m_ShapeParents, &m_BonesParents, &m_SymbolGlyphParents}) {
        for (auto& p : *list) {
            if (!p) continue;
            for (int i = p->GetVertexParentCount() - 1; i >= 0; --i) {
                CVertexParent* vp = p->GetVertexParent(i);
                if (!vp) continue;
                const int uses = vp->GetUseCount();
                if (uses < 0) {
                    if (m_pDocument) m_pDocument->ShowMessage(kNegativeVertexParents);
                    return;
                }
                if (uses == 0) p->RemoveVertexParent(i);
            }
        }
    }
}

int CFunMovie::PurgeUnreferencedObjects() {
    auto negative = [this](const char* message) {
        if (m_pDocument) m_pDocument->ShowMessage(message);
        return 0;
    };
    if (PurgeList(m_ShapeParents, ParentUses) == PurgeResult::Negative) return negative(kNegativeShapeParents);
    // A shape whose enclosing group went is enclosed by nothing (no link to a deleted parent). The
    // parents are listed only when some shape is enclosed.
    const auto enclosed = [](const auto& p) { return p && p->m_pEnclosingGroup; };
    if (std::any_of(m_ShapeParents.begin(), m_ShapeParents.end(), enclosed)) {
        const std::less<const CShapeParent*> order;
        std::vector<const CShapeParent*> live;
        live.reserve(m_ShapeParents.size());
        for (const auto& p : m_ShapeParents) live.push_back(p.get());
        std::sort(live.begin(), live.end(), order);
        for (const auto& p : m_ShapeParents)
            if (enclosed(p) && !std::binary_search(live.begin(), live.end(), p->m_pEnclosingGroup, order))
                p->m_pEnclosingGroup = nullptr;
    }
    if (PurgeList(m_BonesParents, ParentUses) == PurgeResult::Negative) return negative(kNegativeBonesParents);
    if (PurgeList(m_GlyphHolders, ObjectUses) == PurgeResult::Negative) return negative(kNegativeGlyphHolders);
    if (PurgeList(m_SymbolGlyphParents, ParentUses) == PurgeResult::Negative) return negative(kNegativeGlyphParents);
    if (PurgeList(m_ShapeFonts, ObjectUses) == PurgeResult::Negative) return negative(kNegativeShapeFonts);
    if (PurgeList(m_CharGlyphParents, ParentUses) == PurgeResult::Negative) return negative(kNegativeGlyphParents);
    if (PurgeList(m_ShapeBitmaps, ObjectUses) == PurgeResult::Negative) return negative(kNegativeShapeBitmaps);
    if (PurgeList(m_Sounds, ObjectUses) == PurgeResult::Negative) return negative(kNegativeSounds);
    if (SortShapeParentsByLevel()) return 1;
    RebuildShapeLevels();
    return SortShapeParentsByLevel();
}

void CFunMovie::MergeDuplicateSounds() {
    const std::size_t n = m_Sounds.size();
    if (n == 0) return;
    for (std::size_t i = 0; i < n; ++i) {
        CSwfSound* first = m_Sounds[i].get();
        if (!first) continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            CSwfSound* dup = m_Sounds[j].get();
            if (!dup || dup == first || dup->GetFileName() != first->GetFileName()) continue;
            for (const OwnedList<CKeyFrame>* frames : {&std::as_const(m_KeyFrames), &m_Parsed.KeyFrames()}) {
                for (auto& kf : *frames) {
                    if (kf) kf->ReplaceSound(dup, first);
                }
            }
        }
    }
    for (std::size_t i = m_Sounds.size(); i-- > 0;) {
        if (m_Sounds[i] && m_Sounds[i]->GetUseCount() == 0)
            m_Sounds.erase(m_Sounds.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CFunMovie::MergeDuplicateFonts() {
    const std::size_t n = m_ShapeFonts.size();
    if (n == 0) return;
    auto parentsDo = [this](auto&& fn) {
        for (const OwnedList<CShapeParent>* list : {&m_ShapeParents, &m_SymbolGlyphParents}) {
            for (auto& p : *list) {
                if (p) fn(*p);
            }
        }
    };
    for (std::size_t i = 0; i < n; ++i) {
        CShapeFont* keep = m_ShapeFonts[i].get();
        if (!keep) continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            CShapeFont* dup = m_ShapeFonts[j].get();
            if (!dup || dup->GetSwiFlag() || !keep->SameFontAs(*dup)) continue;
            for (int g = 0; g < dup->GetGlyphCount(); ++g) {
                CFontGlyph* glyph = dup->GlyphAt(g);
                if (!keep->HasGlyph(glyph->GetCode())) keep->AddGlyph(glyph->CloneGlyph());
            }
            parentsDo([&](CShapeParent& p) {
                if (p.GetFont() == dup) p.ReplaceFont(dup, keep);
            });
        }
    }
    for (auto& f : m_ShapeFonts) {
        if (f) f->ClearGlyphMarks();
    }
    // The characters whose glyphs each font's shapes need (a text field: the ones it embeds),
    // gathered first, so that each font's glyphs are walked once rather than once a character.
    // A glyph's code has 16 bits: a character past them needs none.
    constexpr std::size_t kGlyphCodes = 0x10000;
    struct Needed {
        std::uint8_t ascii[0x80] = {};  // codes below 0x80, the most of any text
        std::vector<bool> codes;        // the others, once a text has one
        bool Has(std::size_t code) const { return code < 0x80 ? ascii[code] != 0 : !codes.empty() && codes[code]; }
        // Once every glyph of the font is needed, its further texts need not be read: the font is
        // looked over when the texts' bytes read since the last look reach `budget`, which doubles
        // after each look that finds a glyph not yet needed (the looks cost at most about as much
        // as the reading).
        bool complete = false;
        std::size_t sinceLook = 0;
        std::size_t budget = 0;
    };
    const auto everyGlyphNeeded = [](const CShapeFont& font, const Needed& n) {
        for (int g = 0; g < font.GetGlyphCount(); ++g)
            if (!n.Has(static_cast<std::size_t>(font.GlyphAt(g)->GetCode()))) return false;
        return true;
    };
    std::unordered_map<CShapeFont*, Needed> needed;
    CShapeFont* lastFont = nullptr;  // texts in a row mostly share their font
    Needed* last = nullptr;
    std::string text;
    parentsDo([&](CShapeParent& p) {
        CShapeFont* font = p.GetFont();
        if (!font) return;
        if (font != lastFont) {
            lastFont = font;
            const auto [it, made] = needed.try_emplace(font);
            last = &it->second;
            if (made) last->budget = std::max<std::size_t>(512, 4 * static_cast<std::size_t>(font->GetGlyphCount()));
        }
        Needed& n = *last;
        if (n.complete) return;
        const std::string_view view = p.AltTextView(text);
        // A byte below 0x80 where a character starts is that character in every code page: the
        // text is decoded only from its first byte above. (The marks are bytes, which may alias
        // anything: the text is walked by a local pointer, not reread through the string.)
        const char* at = view.data();
        const char* const end = at + view.size();
        std::uint8_t* const ascii = n.ascii;
        // Eight bytes at a time while none of them is above 0x7F; each byte, known to be below
        // 0x80, is read again as it is (a load is all it takes, where taking it out of the word
        // takes a shift and a mask).
        for (; end - at >= 8; at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, at, 8);
            if (word & 0x8080808080808080ull) break;
            const auto* const bytes = reinterpret_cast<const unsigned char*>(at);
            ascii[bytes[0]] = 1;
            ascii[bytes[1]] = 1;
            ascii[bytes[2]] = 1;
            ascii[bytes[3]] = 1;
            ascii[bytes[4]] = 1;
            ascii[bytes[5]] = 1;
            ascii[bytes[6]] = 1;
            ascii[bytes[7]] = 1;
        }
        for (; at != end; ++at) {
            const auto byte = static_cast<unsigned char>(*at);
            if (byte >= 0x80) break;
            ascii[byte] = 1;
        }
        if (at != end) {
            if (n.codes.empty()) n.codes.resize(kGlyphCodes);
            for (app::CharCode code : app::MbcsToCodes(view.substr(static_cast<std::size_t>(at - view.data())))) {
                if (code < 0x80)
                    n.ascii[code] = 1;
                else if (code < kGlyphCodes)
                    n.codes[code] = true;
            }
        }
        n.sinceLook += view.size();
        if (n.sinceLook >= n.budget) {
            n.sinceLook = 0;
            n.complete = everyGlyphNeeded(*font, n);
            n.budget *= 2;
        }
    });
    for (const auto& [font, n] : needed) {
        for (int g = 0; g < font->GetGlyphCount(); ++g) {
            CFontGlyph* glyph = font->GlyphAt(g);
            if (n.Has(static_cast<std::size_t>(glyph->GetCode()))) glyph->m_nInUse = 1;
        }
    }
    for (auto& f : m_ShapeFonts) {
        if (f) f->DeleteUnmarkedGlyphs();
    }
    for (std::size_t i = m_ShapeFonts.size(); i-- > 0;) {
        if (m_ShapeFonts[i] && m_ShapeFonts[i]->GetUseCount() == 0) {
            m_ShapeFonts.erase(m_ShapeFonts.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

int CFunMovie::PurgeUnusedCharGlyphParents() {
    const std::size_t before = m_CharGlyphParents.size();
    // A negative count is left for the full purge to report.
    PurgeList(m_CharGlyphParents, ParentUses);
    return static_cast<int>(before - m_CharGlyphParents.size());
}

void CFunMovie::MergeDuplicateBitmaps() {
    const std::size_t n = m_ShapeBitmaps.size();
    if (n == 0) return;
    for (std::size_t i = 0; i < n; ++i) {
        CShapeBitmap* keep = m_ShapeBitmaps[i].get();
        if (!keep) continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            CShapeBitmap* dup = m_ShapeBitmaps[j].get();
            if (!dup || dup->GetFileName() != keep->GetFileName()) continue;
            for (const OwnedList<CShapeParent>* list : {&m_ShapeParents, &m_SymbolGlyphParents}) {
                for (auto& p : *list) {
                    if (p && p->GetBitmap() == dup) p->ReplaceBitmap(dup, keep);
                }
            }
        }
    }
    for (std::size_t i = m_ShapeBitmaps.size(); i-- > 0;) {
        if (m_ShapeBitmaps[i] && m_ShapeBitmaps[i]->GetUseCount() == 0) {
            m_ShapeBitmaps.erase(m_ShapeBitmaps.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

namespace {

// The parents in level order, or nothing when a level is negative or shared.
// Sorting the entries keeps memory to the number of parents, whatever the
// levels read from a document are.
enum class LevelCheck { Empty, AllZero, Refused, Ordered, InPlace };

// InPlace: the list holds no hole, its levels are 0 .. n-1 in its order and its parents know it
// holds them, so that ordering it changes nothing.
LevelCheck OrderByLevel(const OwnedList<CShapeParent>& list, std::vector<CShapeParent*>& ordered) {
    ordered.clear();
    // Every export asks, and the list is mostly in order already: one walk finds the highest
    // level, a negative one, and whether the levels rise (and rise at every step); the parents
    // are gathered only when they must be sorted.
    int highest = -1, last = INT_MIN, count = 0;
    bool negative = false, rising = true, repeated = false, inPlace = true;
    for (auto& p : list) {
        if (!p) {
            inPlace = false;
            continue;
        }
        const int level = p->GetLevel();
        inPlace = inPlace && level == count && p->m_nListKind == 1;
        ++count;
        highest = std::max(highest, level);
        negative = negative || level < 0;
        rising = rising && last <= level;
        repeated = repeated || last == level;
        last = level;
    }
    if (count == 0) return LevelCheck::Empty;
    if (highest == 0) return LevelCheck::AllZero;
    if (negative) return LevelCheck::Refused;
    if (rising) return repeated ? LevelCheck::Refused : inPlace ? LevelCheck::InPlace : LevelCheck::Ordered;
    ordered.reserve(static_cast<std::size_t>(count));
    for (auto& p : list)
        if (p) ordered.push_back(p.get());
    const auto byLevel = [](const CShapeParent* a, const CShapeParent* b) { return a->GetLevel() < b->GetLevel(); };
    std::stable_sort(ordered.begin(), ordered.end(), byLevel);
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        if (ordered[i]->GetLevel() == ordered[i - 1]->GetLevel()) return LevelCheck::Refused;
    }
    return LevelCheck::Ordered;
}

}  // namespace

int CFunMovie::CheckShapeLevelsUnique() const {
    std::vector<CShapeParent*> ordered;
    return OrderByLevel(m_ShapeParents, ordered) == LevelCheck::Refused ? 0 : 1;
}

int CFunMovie::SortShapeParentsByLevel() {
    std::vector<CShapeParent*> ordered;
    const LevelCheck check = OrderByLevel(m_ShapeParents, ordered);
    if (check == LevelCheck::Refused) return 0;
    if (check != LevelCheck::Ordered) return 1;  // nothing to order, or already as ordering leaves it
    // Rebuild the list in level order, its holes gone; the levels close up to 0 .. n-1. The
    // levels are distinct (checked above), so sorting the entries gives the order found. Every
    // export does this: sorted in place rather than each parent looked for in the old list.
    std::erase(m_ShapeParents, nullptr);
    const auto byLevel = [](const auto& a, const auto& b) { return a->GetLevel() < b->GetLevel(); };
    if (!std::is_sorted(m_ShapeParents.begin(), m_ShapeParents.end(), byLevel))
        std::sort(m_ShapeParents.begin(), m_ShapeParents.end(), byLevel);
    for (std::size_t level = 0; level < m_ShapeParents.size(); ++level) {
        m_ShapeParents[level]->m_nListKind = 1;
        m_ShapeParents[level]->SetLevel(static_cast<int>(level));
    }
    return 1;
}

void CFunMovie::RebuildShapeLevels() {
    m_RelinkParents.clear();
    for (auto& kf : m_KeyFrames) {
        if (!kf) continue;
        CShapeParent* previous = nullptr;
        for (int i = 0; i < kf->GetShapeCount(); ++i) {
            ShapeByFrame* s = kf->GetShape(i);
            if (!s || !s->GetShapeParent()) continue;
            // A group places its members first, then itself after the last one.
            s->PlaceParentInLevelOrder(this, previous, [](CFunMovie* movie, CShapeParent* p, CShapeParent* prev) {
                movie->PlaceParentAfter(p, prev);
            });
            previous = s->GetShapeParent();
        }
    }
    for (std::size_t i = 0; i < m_RelinkParents.size(); ++i) m_RelinkParents[i]->SetLevel(static_cast<int>(i));
    m_RelinkParents.clear();
}

int CFunMovie::CheckLevelsAgainstFrames() const {
    for (auto& kf : m_KeyFrames) {
        if (!kf) continue;
        int running = -1;
        for (int i = 0; i < kf->GetShapeCount(); ++i) {
            ShapeByFrame* s = kf->GetShape(i);
            if (s && !s->CheckParentLevel(&running)) return 0;
        }
    }
    return CheckShapeLevelsUnique();
}

// ---------------------------------------------------------------- fonts

bool CShapeFont::SameFontAs(const CShapeFont& other) const {
    return m_strName == other.m_strName && m_nSmallText == other.m_nSmallText && m_nStyleFlag == other.m_nStyleFlag &&
           m_nItalic == other.m_nItalic && m_nWeight == other.m_nWeight && m_nCharSet == other.m_nCharSet &&
           m_nHeightMode == other.m_nHeightMode;
}

bool CShapeFont::HasGlyph(std::uint16_t code) const {
    return std::any_of(m_Glyphs.begin(), m_Glyphs.end(), [code](const auto& g) { return g && g->GetCode() == code; });
}

void CShapeFont::ClearGlyphMarks() {
    for (auto& g : m_Glyphs) {
        if (g) g->m_nInUse = 0;
    }
}

CFontGlyph* CShapeFont::FindGlyph(std::uint16_t code) const {
    for (const auto& g : m_Glyphs)
        if (g && g->GetCode() == code) return g.get();
    return nullptr;
}

void CShapeFont::DeleteUnmarkedGlyphs() {
    for (std::size_t i = m_Glyphs.size(); i-- > 0;) {
        if (!m_Glyphs[i] || m_Glyphs[i]->m_nInUse == 0)
            m_Glyphs.erase(m_Glyphs.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace glim
