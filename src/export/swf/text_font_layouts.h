#pragma once
// What the export of static texts works out once per font instead of once per text: each
// character code's place in the file's glyph order and its metrics, and the tags of the texts
// written. A body export keeps one set for its whole run (the fonts do not change while it runs).

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "formats/swf/text.h"
#include "formats/swf/types.h"
#include "formats/swf/units.h"

namespace glim {
class CShapeFont;
}

namespace glim::swf {

// A character the text writes: its glyph's place in the font's file order and its advance and
// vertical extent at the reference height.
struct TextGlyphLayout {
    std::uint32_t place = 0;
    float advance = 0, minY = 0, maxY = 0;
};

struct TextFontLayout {
    std::size_t glyphCount = 0;  // glyphs in the file's order

    // Keeps the first layout given for a code.
    void Add(std::uint16_t code, const TextGlyphLayout& g) {
        if (code < kDirectCodes) {
            if (!m_hasDirect[code]) m_direct[code] = g;
            m_hasDirect[code] = true;
        } else {
            m_byCode.try_emplace(code, g);
        }
    }
    // The layout of a character code; null when the file carries no glyph for it.
    const TextGlyphLayout* Find(std::uint16_t code) const {
        if (code < kDirectCodes) return m_hasDirect[code] ? &m_direct[code] : nullptr;
        const auto found = m_byCode.find(code);
        return found == m_byCode.end() ? nullptr : &found->second;
    }

    // A character's advance and vertical extent in twips at one text height and letter spacing.
    struct Scaled {
        std::int32_t advance = 0, top = 0, bottom = 0;
        bool ready = false;  // worked out yet
    };
    // An ASCII character at one height and spacing, all a text's walk needs of it in one entry:
    // the glyph entry the text takes whole, its place (kAbsent: the file carries no glyph for it)
    // and advance. Entries of 32 bytes are found by a shift.
    struct AsciiGlyph {
        static constexpr std::uint32_t kAbsent = UINT32_MAX;
        GlyphEntry entry{kAbsent, 0};
        std::int32_t top = 0, bottom = 0;
        std::uint32_t magnitude = 0;  // the advance's bits as a signed field takes them (~advance when negative)
        std::uint32_t unused = 0;
        // For the printable characters of a ranked set (ScaledSet::ranked): the ranks of its top
        // and bottom among those of the set's printable characters and the width of its
        // magnitude, a bit each (GlyphRanks).
        std::uint64_t ranks = 0;
    };
    static_assert(sizeof(AsciiGlyph) == 32);
    // The ranks a line's quick walk or-s together, one word for its characters' highest top,
    // lowest bottom and widest advance: a bit for each top by rank (the lowest first), one for
    // each bottom likewise, one for each bit count of a magnitude (0 to 19).
    struct GlyphRanks {
        static constexpr int kTops = 22, kBottoms = 22, kWidths = 20;
        static constexpr int kBottomShift = kTops, kWidthShift = kTops + kBottoms;
        std::array<std::int32_t, kTops> topOfRank{};
        std::array<std::int32_t, kBottoms> bottomOfRank{};
    };
    struct ScaledSet {
        std::vector<Scaled> byPlace;  // filled as texts use them
        std::array<AsciiGlyph, 128> ascii{};
        // The same entries by any byte for the quick walk of a line: absent for every byte but
        // the printable ASCII characters the file carries, so that one test ends the quick walk.
        std::array<AsciiGlyph, 256> printable{};
        bool asciiReady = false;  // the ASCII tables filled yet
        // Whether the printable characters have their ranks: they have few enough different tops,
        // bottoms and widths for GlyphRanks.
        bool ranked = false;
        GlyphRanks ranks;
    };
    // The characters at one height and spacing, by their places: filled as texts use them, so
    // that the texts of a movie, which mostly share a few sizes, scale each character once.
    ScaledSet& ScaledAt(int height, int spacing) {
        const std::pair<int, int> key{height, spacing};
        if (m_lastScaled >= m_scaled.size() || m_scaled[m_lastScaled].first != key) {
            m_lastScaled = 0;
            while (m_lastScaled < m_scaled.size() && m_scaled[m_lastScaled].first != key) ++m_lastScaled;
            if (m_lastScaled == m_scaled.size()) {
                m_scaled.emplace_back(key, std::make_unique<ScaledSet>());
                m_scaled.back().second->byPlace.resize(glyphCount);
            }
        }
        return *m_scaled[m_lastScaled].second;
    }

private:
    // The codes most texts are written in are found without hashing: a text looks up each of
    // its characters.
    static constexpr std::uint16_t kDirectCodes = 256;
    std::array<TextGlyphLayout, kDirectCodes> m_direct{};
    std::bitset<kDirectCodes> m_hasDirect;
    std::unordered_map<std::uint16_t, TextGlyphLayout> m_byCode;
    std::vector<std::pair<std::pair<int, int>, std::unique_ptr<ScaledSet>>> m_scaled;  // by height and spacing
    std::size_t m_lastScaled = 0;                                                      // the one used last
};

// The DefineText2 tags a run has written, each by its text's key (everything its definition comes
// from but its id: its text, fonts, size, spacings, alignment, offset, colour and font id), so
// that a text written again with all of those the same takes the bytes written before, under its
// own id, rather than being laid out and encoded again. The keys, the definitions' records and
// glyphs and the tags' bytes after their ids are each kept in one list for all the texts: a text
// costs no allocation of its own. (The text kind fills and reads it.)
struct WrittenTexts {
    struct Entry {
        uint64_t hash = 0;
        uint32_t keyAt = 0, keySize = 0;  // in `keys`; no size while only the hash is kept
        uint32_t kept = 0;                // its definition's place in `kept` + 1; 0 while none is kept
    };
    // A definition's record, its glyphs in `glyphs`.
    struct Record {
        std::optional<uint16_t> fontId;
        uint16_t height = 0;
        std::optional<Rgba> color;
        std::optional<int32_t> x, y;
        uint32_t firstGlyph = 0, glyphCount = 0;
    };
    // A definition kept, its records in `records`, and its tag's bytes after the id in `bodies`
    // once it was written to a buffer.
    struct Kept {
        uint32_t firstRecord = 0, recordCount = 0;
        Rect bounds;
        Matrix matrix;
        int glyphBits = 0, advanceBits = 0;
        bool written = false;
        uint32_t bodyAt = 0, bodySize = 0;
    };
    std::string keys;
    std::vector<Entry> entries;
    std::vector<uint32_t> slots;  // open addressing by hash: an entry's place + 1, 0 for none
    std::vector<Kept> kept;
    std::vector<Record> records;
    std::vector<GlyphEntry> glyphs;
    std::vector<uint8_t> bodies;

    void clear() {
        keys.clear();
        entries.clear();
        slots.clear();
        kept.clear();
        records.clear();
        glyphs.clear();
        bodies.clear();
    }
};

// What a run of the export works out once for its static texts: each font's layout, by font and
// SWF version, and the texts it has written. (Neither the fonts nor the texts change while a run
// goes on; each run starts with none.)
struct TextFontLayouts {
    std::map<std::pair<const CShapeFont*, int>, TextFontLayout> fonts;
    WrittenTexts texts;

    void clear() {
        fonts.clear();
        texts.clear();
    }
};

}  // namespace glim::swf
