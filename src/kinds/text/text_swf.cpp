#include "kinds/text/text_swf.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/text/codepage.h"
#include "base/text/string_helpers.h"
#include "export/swf/own_character.h"
#include "export/swf/shape_export.h"
#include "formats/swf/body_placement.h"
#include "formats/swf/scroll_bar.h"
#include "kinds/text/char_glyph.h"
#include "kinds/text/static_text.h"
#include "kinds/text/text_field.h"
#include "model/movie/movie_objects.h"
#include "model/registry/kind_registry.h"

namespace glim {

namespace {

// Towards zero, as the conversion itself goes (std::trunc first gave the same value at a call's cost).
int TruncTextSwf(double v) { return static_cast<int>(v); }

// The single-byte control characters that produce no glyph (a line feed breaks the line instead).
bool SkippedControl(app::CharCode code) {
    return code == 7 || code == 8 || code == 9 || code == 11 || code == 12 || code == 13;
}

bool IsSpace(app::CharCode code) { return code == ' ' || code == 0x8140 || code == 0x3000; }

// The file's glyph order of a font: model code -> place in the ascending order of file codes
// (the first glyph of a model code, the smallest model code of a file code).
std::map<std::uint16_t, std::uint32_t> CodeOrder(const CShapeFont& font, int version) {
    std::map<std::uint16_t, std::uint16_t> fileCodeOf;  // model code -> file code
    for (int i = 0; i < font.GetGlyphCount(); ++i) {
        const auto* g = dynamic_cast<const CCharGlyph*>(font.GlyphAt(i));
        if (!g) continue;
        if (auto code = SwfGlyphCode(*g, version)) fileCodeOf.try_emplace(g->GetCode(), *code);
    }
    std::map<std::uint16_t, std::uint16_t> byFileCode;  // file code -> model code
    for (const auto& [model, file] : fileCodeOf) byFileCode.try_emplace(file, model);
    std::map<std::uint16_t, std::uint32_t> order;
    std::uint32_t place = 0;
    for (const auto& [file, model] : byFileCode) order[model] = place++;
    return order;
}

}  // namespace

std::optional<std::uint16_t> SwfGlyphCode(const CCharGlyph& glyph, int version) {
    const int page = platform::ActiveCodePage();
    const bool utf8 = page == platform::CP_UTF8;
    if (version >= 6) {
        long code = glyph.GetCodePoint();
        if (code < 0 && utf8) code = glyph.GetCode();
        if (code < 0) {
            // A letter of a double-byte code page: its bytes decoded to Unicode.
            const std::string bytes = glyph.GetCode() > 0xFF ? std::string{static_cast<char>(glyph.GetCode() >> 8),
                                                                           static_cast<char>(glyph.GetCode() & 0xFF)}
                                                             : std::string(1, static_cast<char>(glyph.GetCode()));
            const auto text = platform::ToUtf8(bytes, page);
            if (!text || text->empty()) return std::nullopt;
            size_t length = 0;
            code = static_cast<long>(platform::DecodeUtf8(*text, length));
        }
        if (code < 0 || code > 0xFFFF) return std::nullopt;
        return static_cast<std::uint16_t>(code);
    }
    if (!utf8) return glyph.GetCode();
    // Before version 6 the tables hold Windows code-page bytes.
    const long cp = glyph.GetCodePoint() >= 0 ? glyph.GetCodePoint() : glyph.GetCode();
    if (cp < 0x80) return static_cast<std::uint16_t>(cp);
    const auto bytes = platform::FromUtf8(platform::CodePointToUtf8(static_cast<char32_t>(cp)), platform::CP_1252);
    if (!bytes || bytes->size() != 1) return std::nullopt;
    return static_cast<std::uint16_t>(static_cast<unsigned char>((*bytes)[0]));
}

swf::FontData FontDataOf(const CShapeFont& font, int version) {
    swf::FontData out;
    out.name = font.GetName();
    out.weight = font.GetWeight();
    out.italic = font.GetItalic() != 0;
    out.charSet = font.GetCharSet();
    out.smallText = font.IsSmallText() != 0;
    const auto order = CodeOrder(font, version);
    out.glyphs.resize(order.size());
    for (const auto& [model, place] : order) {
        const CCharGlyph* g = FindCharGlyph(font, model);
        swf::FontGlyphData& d = out.glyphs[place];
        d.code = *SwfGlyphCode(*g, version);
        d.advance = g->m_fWidth;
        d.minY = g->m_fMinY;
        d.maxY = g->m_fMaxY;
        if (g->GetVertexCount() > 0) d.outline = swf::GlyphRecords(*g);
    }
    return out;
}

bool WriteFontDefinition(swf::SwfWriterBase& w, CShapeFont& font, std::uint16_t id, const std::function<void()>& pump,
                         bool font2) {
    font.m_nSwfId = id;
    swf::WriteFontTags(w, FontDataOf(font, w.Version()), id, font2 || font.IsFont2(), pump);
    return !w.Failed();
}

namespace {

// What a text takes of its font's glyphs: the first glyph of each code (the one a text draws),
// when it is a character glyph the file carries.
swf::TextFontLayout TextLayoutOf(const CShapeFont& font, int version) {
    swf::TextFontLayout layout;
    const auto order = CodeOrder(font, version);
    layout.glyphCount = order.size();
    std::vector<bool> seen(0x10000);
    for (int i = 0; i < font.GetGlyphCount(); ++i) {
        const CFontGlyph* glyph = font.GlyphAt(i);
        if (!glyph || seen[glyph->GetCode()]) continue;
        seen[glyph->GetCode()] = true;
        const auto* g = dynamic_cast<const CCharGlyph*>(glyph);
        auto place = g ? order.find(g->GetCode()) : order.end();
        if (place == order.end()) continue;
        layout.Add(g->GetCode(), swf::TextGlyphLayout{place->second, g->m_fWidth, g->m_fMinY, g->m_fMaxY});
    }
    return layout;
}

// Gives the printable characters of the set their ranks (GlyphRanks), when they have few enough
// different tops, bottoms and advance widths.
void RankPrintable(swf::TextFontLayout::ScaledSet& scaled) {
    using Ranks = swf::TextFontLayout::GlyphRanks;
    scaled.ranked = false;
    std::vector<std::int32_t> tops, bottoms;
    for (const swf::TextFontLayout::AsciiGlyph& a : scaled.printable) {
        if (a.entry.index == swf::TextFontLayout::AsciiGlyph::kAbsent) continue;
        if (swf::UnsignedBitCount(a.magnitude) >= Ranks::kWidths) return;
        tops.push_back(a.top);
        bottoms.push_back(a.bottom);
    }
    auto distinct = [](std::vector<std::int32_t>& values) {
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
    };
    distinct(tops);
    distinct(bottoms);
    if (tops.size() > Ranks::kTops || bottoms.size() > Ranks::kBottoms) return;
    std::copy(tops.begin(), tops.end(), scaled.ranks.topOfRank.begin());
    std::copy(bottoms.begin(), bottoms.end(), scaled.ranks.bottomOfRank.begin());
    auto rankOf = [](const std::vector<std::int32_t>& values, std::int32_t v) {
        return static_cast<int>(std::lower_bound(values.begin(), values.end(), v) - values.begin());
    };
    for (swf::TextFontLayout::AsciiGlyph& a : scaled.printable) {
        if (a.entry.index == swf::TextFontLayout::AsciiGlyph::kAbsent) continue;
        a.ranks = std::uint64_t{1} << rankOf(tops, a.top) |
                  std::uint64_t{1} << (Ranks::kBottomShift + rankOf(bottoms, a.bottom)) |
                  std::uint64_t{1} << (Ranks::kWidthShift + swf::UnsignedBitCount(a.magnitude));
    }
    scaled.ranked = true;
}

}  // namespace

namespace {

// A glyph of the layout at a text's height and spacing (twips), worked out at its first use.
const swf::TextFontLayout::Scaled& ScaledGlyph(swf::TextFontLayout::ScaledSet& scaled,
                                               const swf::TextGlyphLayout& found, int spacing, double k) {
    swf::TextFontLayout::Scaled& g = scaled.byPlace[found.place];
    if (!g.ready) {
        g.advance = TruncTextSwf((spacing + found.advance) * k + 0.5);
        g.top = TruncTextSwf(found.maxY * k + 0.5);
        g.bottom = TruncTextSwf(found.minY * k + 0.5);
        g.ready = true;
    }
    return g;
}

// The glyphs of a font's layout at a text's height and spacing, the ASCII ones looked up once.
swf::TextFontLayout::ScaledSet& ScaledSetOf(swf::TextFontLayout& layout, int height, int spacing, double k) {
    swf::TextFontLayout::ScaledSet& scaled = layout.ScaledAt(height, spacing);
    if (!scaled.asciiReady) {
        for (std::uint16_t c = 0; c < scaled.ascii.size(); ++c)
            if (const swf::TextGlyphLayout* found = layout.Find(c)) {
                const swf::TextFontLayout::Scaled& g = ScaledGlyph(scaled, *found, spacing, k);
                scaled.ascii[c] = {{found->place, g.advance},
                                   g.top,
                                   g.bottom,
                                   static_cast<std::uint32_t>(g.advance ^ (g.advance >> 31))};
                if (c >= 0x20) scaled.printable[c] = scaled.ascii[c];
            }
        RankPrintable(scaled);
        scaled.asciiReady = true;
    }
    return scaled;
}

// What a run of printable ASCII took: where it ended in the text and in the glyph run, how far it
// moved the pen, the highest top and lowest bottom of its glyphs (INT32_MIN and INT32_MAX for
// none) and their advances' magnitudes, or-ed.
struct PrintableRun {
    size_t end;
    swf::GlyphEntry* put;
    long long moved;
    std::int32_t top, bottom;
    std::uint32_t ored;
};

// Past the first glyph of a line whose spaces add nothing, printable ASCII starts no record: its
// glyphs, from `pos` on, only go to the run at `next` and move the pen. (Whether a space came last
// matters only where spaces add something.)
inline PrintableRun TakePrintableRun(const swf::TextFontLayout::ScaledSet& scaled, std::string_view laid, size_t pos,
                                     swf::GlyphEntry* next) {
    const char* const data = laid.data();
    const size_t size = laid.size();
    long long moved = 0;
    std::int32_t top = INT32_MIN, bottom = INT32_MAX;
    std::uint32_t ored = 0;
    swf::GlyphEntry* put = next;
    // A byte that is not a printable ASCII character the file carries ends it: the walk takes it
    // (a character the font lacks is skipped there) and comes back.
    const swf::TextFontLayout::AsciiGlyph* const printable = scaled.printable.data();
    if (scaled.ranked) {
        // The extremes by their ranks, or-ed in one word: the highest top's bit is the
        // highest of the tops', the lowest bottom's the lowest of the bottoms'.
        using Ranks = swf::TextFontLayout::GlyphRanks;
        std::uint64_t seen = 0;
        // Two characters a round: the loop's end test and count come once for both.
#pragma GCC unroll 2
        for (; pos < size; ++pos) {
            const swf::TextFontLayout::AsciiGlyph& a = printable[static_cast<unsigned char>(data[pos])];
            if (a.entry.index == swf::TextFontLayout::AsciiGlyph::kAbsent) break;
            seen |= a.ranks;
            *put++ = a.entry;
            moved += a.entry.advance;
        }
        if (seen != 0) {
            const std::uint64_t tops = seen & ((std::uint64_t{1} << Ranks::kTops) - 1);
            top = scaled.ranks.topOfRank[static_cast<size_t>(std::bit_width(tops) - 1)];
            bottom = scaled.ranks.bottomOfRank[static_cast<size_t>(std::countr_zero(seen >> Ranks::kBottomShift))];
            // A magnitude as wide as the widest: the same field width.
            const int width = std::bit_width(seen >> Ranks::kWidthShift) - 1;
            ored = width > 0 ? std::uint32_t{1} << (width - 1) : 0;
        }
    } else {
        // The extremes themselves (the same walk, two characters a round).
#pragma GCC unroll 2
        for (; pos < size; ++pos) {
            const swf::TextFontLayout::AsciiGlyph& a = printable[static_cast<unsigned char>(data[pos])];
            if (a.entry.index == swf::TextFontLayout::AsciiGlyph::kAbsent) break;
            top = std::max(top, a.top);
            bottom = std::min(bottom, a.bottom);
            ored |= a.magnitude;
            *put++ = a.entry;
            moved += a.entry.advance;
        }
    }
    return {pos, put, moved, top, bottom, ored};
}

// Where a record's glyphs start in the run, and the record's place.
struct RecordStart {
    size_t first;
    int x, y;
};

// What one walk of a text's laid-out lines gives: the glyphs in one run, where each record starts
// in it, the vertical extremes of the glyphs, their advances' magnitudes or-ed (its bit count is
// their field width), the reach across the lines and the last line's number.
struct TextWalk {
    const swf::GlyphEntry* run = nullptr;
    size_t glyphCount = 0;
    const std::vector<RecordStart>* recordStarts = nullptr;
    int minY = INT_MAX, maxY = -INT_MAX;
    std::uint32_t magnitudes = 0;
    long long leftmost = 0, rightmost = 0;
    size_t line = 0;
};

// One walk of the text lays out its lines and finds their records: one per line, a justified
// line's words each in a record of their own. The box across goes by the advances from where each
// line starts: the margin takes what a letter reaches past its advance.
TextWalk WalkTextLines(std::string_view laid, const std::vector<TextLineStart>& starts, swf::TextFontLayout& layout,
                       swf::TextFontLayout::ScaledSet& scaled, int spacing, double k, int lineAdvance, int xoff,
                       int yoff) {
    auto startOf = [&](size_t line) { return line < starts.size() ? starts[line] : TextLineStart{}; };
    int minY = INT_MAX, maxY = -INT_MAX;
    std::uint32_t magnitudes = 0;
    long long leftmost = 0, rightmost = 0;
    size_t line = 0;
    int lineY = 0;
    int extra = 0;  // what each space of the line adds
    int pen = 0;    // where the next glyph goes
    long long across = 0;
    bool lineHasGlyphs = false, afterSpace = false;
    auto startLine = [&] {
        const TextLineStart start = startOf(line);
        pen = TruncTextSwf(start.startX * k);
        extra = TruncTextSwf(start.spaceExtra * k);
        across = pen;
        leftmost = std::min(leftmost, across);
        lineHasGlyphs = afterSpace = false;
    };
    startLine();
    auto breakLine = [&] {
        rightmost = std::max(rightmost, across);
        ++line;
        lineY += lineAdvance;
        startLine();
    };
    // The glyphs go to one run first, each record noting where its glyphs start there; the
    // records take their glyphs at the end, each in a list of the right length. (Filling the
    // records' lists glyph by glyph costs more than the rest of the walk.)
    thread_local std::vector<swf::GlyphEntry> run;
    thread_local std::vector<RecordStart> recordStarts;
    if (run.size() < laid.size()) run.resize(laid.size());
    recordStarts.clear();
    swf::GlyphEntry* const runStart = run.data();
    swf::GlyphEntry* next = runStart;
    for (size_t pos = 0; pos < laid.size();) {
        if (extra == 0 && lineHasGlyphs) {
            // The line's y is the same for all of the run's glyphs: its highest top and lowest
            // bottom give the box, and the advances' magnitudes their field width.
            const PrintableRun taken = TakePrintableRun(scaled, laid, pos, next);
            if (taken.put != next) {
                minY = std::min(minY, lineY - taken.top);
                maxY = std::max(maxY, lineY - taken.bottom);
            }
            magnitudes |= taken.ored;
            next = taken.put;
            pen = static_cast<int>(pen + taken.moved);
            across += taken.moved;
            pos = taken.end;
            if (pos == laid.size()) break;
        }
        const auto byte = static_cast<unsigned char>(laid[pos]);
        std::uint32_t place;
        std::int32_t advance, top, bottom;
        bool space;
        if (byte < 0x80) {
            // A byte below 0x80 is a character of its own in every code page: most text goes so.
            ++pos;
            if (byte < 0x20) {
                if (SkippedControl(byte)) continue;
                if (byte == '\n') {
                    breakLine();
                    continue;
                }
            }
            const swf::TextFontLayout::AsciiGlyph& a = scaled.ascii[byte];
            if (a.entry.index == swf::TextFontLayout::AsciiGlyph::kAbsent) continue;  // a character the font lacks
            place = a.entry.index;
            advance = a.entry.advance;
            top = a.top;
            bottom = a.bottom;
            space = byte == ' ';
        } else {
            const size_t size = std::max<size_t>(1, app::MbcsCharSize(laid, pos));
            const app::CharCode code = app::MbcsCharCode(laid.substr(pos, size));
            pos += size;
            if (size == 1 && code < 0x20) {
                if (SkippedControl(code)) continue;
                if (code == '\n') {
                    breakLine();
                    continue;
                }
            }
            const swf::TextGlyphLayout* found = layout.Find(static_cast<std::uint16_t>(code & 0xFFFF));
            if (!found) continue;  // a character the font lacks is skipped
            const swf::TextFontLayout::Scaled& g = ScaledGlyph(scaled, *found, spacing, k);
            place = found->place;
            advance = g.advance;
            top = g.top;
            bottom = g.bottom;
            space = IsSpace(code);
        }
        minY = std::min(minY, lineY - top);
        maxY = std::max(maxY, lineY - bottom);
        magnitudes |= static_cast<std::uint32_t>(advance ^ (advance >> 31));  // ~advance when negative

        const bool wordStart = extra > 0 && afterSpace && !space;
        if (next == runStart || wordStart || !lineHasGlyphs)
            recordStarts.push_back({static_cast<size_t>(next - runStart), pen - xoff, lineY - yoff});
        *next++ = {place, advance};
        pen += advance;
        if (space) pen += extra;
        across += advance + (space ? extra : 0);
        afterSpace = space;
        lineHasGlyphs = true;
    }
    rightmost = std::max(rightmost, across);
    if (minY > maxY) minY = maxY = 0;  // no glyph: an empty box at the origin
    return {runStart, static_cast<size_t>(next - runStart), &recordStarts, minY, maxY, magnitudes, leftmost, rightmost,
            line};
}

}  // namespace

bool TextDefinitionOf(const CShapeText& text, const TextExportValues& v, swf::TextDefinition& out,
                      TextExportBounds* bounds) {
    const CShapeFont* font = text.GetFont() ? &text.GetFont()->Defined() : nullptr;
    if (!font) {
        out.records.clear();
        return false;
    }
    const int height = text.GetFontSize() * 20;
    const double k = height / static_cast<double>(kGlyphReferenceHeight);
    const int xoff = TruncTextSwf(v.offsetX * k), yoff = TruncTextSwf(v.offsetY * k);
    std::unique_ptr<swf::TextFontLayout> own;
    swf::TextFontLayout* layout = nullptr;
    if (v.layouts) {
        auto [kept, added] = v.layouts->fonts.try_emplace({font, v.version});
        if (added) kept->second = TextLayoutOf(*font, v.version);
        layout = &kept->second;
    } else {
        own = std::make_unique<swf::TextFontLayout>(TextLayoutOf(*font, v.version));
        layout = own.get();
    }
    const int lineAdvance = TruncTextSwf(font->GetLineHeight() * (text.GetLineSpacing() / 100.0) * k);
    const int spacing = text.GetSpacing();
    swf::TextFontLayout::ScaledSet& scaled = ScaledSetOf(*layout, height, spacing, k);

    std::string changed;
    const std::string_view laid = text.LaidOutText(changed);
    // Left-aligned lines all start at 0 with nothing added: no line needs measuring. The others
    // are measured by their advances, not by the boxes of their outlined letters.
    const std::vector<TextLineStart> starts =
        text.GetAlignment() == kAlignLeft ? std::vector<TextLineStart>{} : text.LineStartsByAdvances(laid);

    // Blank, with the room of the list of records kept (a text's character is filled again from
    // the one the last text left).
    out.id = v.id;
    out.bounds = swf::Rect{};
    out.matrix = swf::Matrix{};
    out.advanceBits = 0;
    out.glyphBits = layout->glyphCount > 1 ? swf::UnsignedBitCount(layout->glyphCount - 1) : 0;

    const TextWalk walk = WalkTextLines(laid, starts, *layout, scaled, spacing, k, lineAdvance, xoff, yoff);
    const std::vector<RecordStart>& recordStarts = *walk.recordStarts;
    // The first record names the font, colour and height.
    // Records already in the list (kept from an earlier text) are written over, every field of
    // them, so that their lists of glyphs keep their room.
    out.records.resize(recordStarts.size());
    const size_t glyphCount = walk.glyphCount;
    // Every place is below the layout's glyph count, which glyphBits holds.
    if (glyphCount > 0) out.advanceBits = std::min(swf::UnsignedBitCount(walk.magnitudes) + 1, 32);
    for (size_t i = 0; i < recordStarts.size(); ++i) {
        swf::TextRecord& r = out.records[i];
        const RecordStart& start = recordStarts[i];
        r.x = start.x;
        r.y = start.y;
        if (i == 0) {
            r.fontId = v.fontId;
            r.height = static_cast<std::uint16_t>(std::clamp(height, 0, 65535));
            r.color = swf::RgbaFromColorRef(v.color, v.transparency);
        } else {
            r.fontId.reset();
            r.height = 0;
            r.color.reset();
        }
        const size_t end = i + 1 < recordStarts.size() ? recordStarts[i + 1].first : glyphCount;
        r.glyphs.assign(walk.run + start.first, walk.run + end);
    }

    const int left = static_cast<int>(std::clamp<long long>(walk.leftmost, INT_MIN / 2, INT_MAX / 2));
    const int right = static_cast<int>(std::clamp<long long>(walk.rightmost, INT_MIN / 2, INT_MAX / 2));
    const int margin = walk.line > 0 ? 80 : 40;
    TextExportBounds b{left - xoff, right - xoff, walk.minY - yoff, walk.maxY - yoff};
    if (bounds) *bounds = b;
    out.bounds = swf::Rect{swf::Twips(b.xMin - margin), swf::Twips(b.xMax + margin), swf::Twips(b.yMin - margin),
                           swf::Twips(b.yMax + margin)};
    return true;
}

swf::EditTextData EditTextDataOf(const CTextFieldByFrame& state, std::uint16_t id, std::uint16_t fontId) {
    swf::EditTextData d;
    const CTextField* f = state.GetField();
    d.id = id;
    d.fontId = fontId;
    d.bounds = swf::Rect{swf::Twips(0), swf::Twips::FromWholePixels(static_cast<int>(state.m_fBoxWidth)), swf::Twips(0),
                         swf::Twips::FromWholePixels(static_cast<int>(state.m_fBoxHeight))};
    d.color = swf::RgbaFromColorRef(state.GetBodyColor(), static_cast<int>(state.GetBodyTrans()));
    if (!f) return d;
    d.height = static_cast<std::uint16_t>(std::clamp(f->GetFontSize() * 20, 0, 65535));
    d.wordWrap = f->m_bWordWrap != 0;
    d.multiline = f->m_bMultiline != 0;
    d.password = f->m_bPassword != 0;
    d.readOnly = f->m_bReadOnly != 0;
    d.selectable = f->m_bSelectable != 0;
    d.border = f->m_bBorder != 0;
    d.html = f->m_bHtml != 0;
    d.useOutlines = f->m_nEmbedFlags > 0;
    switch (f->GetAlignment()) {
        case kAlignRight:
            d.align = swf::EditTextAlign::Right;
            break;
        case kAlignCentre:
            d.align = swf::EditTextAlign::Center;
            break;
        case kAlignJustify:
            d.align = swf::EditTextAlign::Justify;
            break;
        default:
            d.align = swf::EditTextAlign::Left;
            break;
    }
    // The scroll bar stands inside the field's right edge.
    if (f->m_bScrollBar && state.m_fBoxHeight > 2.0f * static_cast<float>(f->m_ScrollBar.sliderWidth))
        d.rightMargin = static_cast<std::uint16_t>(std::clamp(f->m_ScrollBar.trackWidth * 20 + 20, 0, 65535));
    d.leading = f->GetLeading() * 20;
    d.variableName = f->m_strVariableName;
    d.text = f->GetRawText();
    return d;
}

swf::ScrollBarLook ScrollBarLookOf(const ScrollBarSpecs& specs) {
    swf::ScrollBarLook look;
    look.thumb = swf::ScrollBarPart{specs.sliderWidth, specs.sliderBorderThickness,
                                    swf::RgbaFromColorRef(specs.sliderBorderColour, specs.sliderBorderTrans),
                                    specs.sliderFilled != 0,
                                    swf::RgbaFromColorRef(specs.sliderFillColour, specs.sliderFillTrans)};
    look.track =
        swf::ScrollBarPart{specs.trackWidth, specs.trackBorderThickness,
                           swf::RgbaFromColorRef(specs.trackBorderColour, specs.trackBorderTrans),
                           specs.trackFilled != 0, swf::RgbaFromColorRef(specs.trackFillColour, specs.trackFillTrans)};
    return look;
}

swf::DeviceFontData DeviceFontOf(const CTextField& field) {
    // The definition carries the field's export name: a device font ("_sans") is drawn here in an
    // installed face but named by its device name. A field without one names its face.
    const std::string& name = field.m_strExportFontName.empty() ? field.m_strFontName : field.m_strExportFontName;
    return swf::DeviceFontData{name, field.m_nWeight, field.m_nItalic != 0, field.m_nCharSet};
}

swf::TextFormatData TextFormatOf(const CShapeText& text, std::uint16_t fontId, ColorRef colour, int transparency) {
    swf::TextFormatData d;
    d.fontId = fontId;
    const CShapeFont* font = text.GetFont();
    const auto* field = dynamic_cast<const CTextField*>(&text);
    const int weight = font ? font->GetWeight() : field ? field->m_nWeight : 400;
    d.bold = weight > 400;
    d.italic = font ? font->GetItalic() != 0 : field && field->m_nItalic != 0;
    const int size = std::clamp(text.GetFontSize() * 20, 0, 65535);
    d.sizeTwips = static_cast<std::uint16_t>(size);
    d.colour = swf::RgbaFromColorRef(colour, transparency);
    switch (text.GetAlignment()) {
        case kAlignRight:
            d.align = 1;
            break;
        case kAlignCentre:
            d.align = 2;
            break;
        case kAlignJustify:
            d.align = 3;
            break;
        default:
            d.align = 0;
            break;
    }
    d.text = text.GetRawText();
    if (!font) return d;
    // The letters' box: each line's advances across, the glyphs' extents up and down.
    const double f = size / static_cast<double>(kGlyphReferenceHeight);
    const int lineAdvance =
        TruncTextSwf(font->GetLineHeight() * static_cast<float>(text.GetLineSpacing() / 100.0f) * f);
    long long x = 0, widest = 0, offset = 0, top = INT_MAX, bottom = -INT_MAX;
    for (const char ch : d.text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\r' || c == 7 || c == 8 || c == 12 || c == '\t' || c == 11) continue;
        if (c == '\n') {
            widest = std::max(widest, x);
            x = 0;
            offset += lineAdvance;
            continue;
        }
        const CCharGlyph* g = FindCharGlyph(*font, c);
        if (!g) continue;
        x += TruncTextSwf((text.GetSpacing() + g->m_fWidth) * f + 0.5);
        top = std::min<long long>(top, offset - TruncTextSwf(f * g->m_fMaxY + 0.5));
        bottom = std::max<long long>(bottom, offset - TruncTextSwf(f * g->m_fMinY + 0.5));
    }
    widest = std::max(widest, x);
    if (top > bottom) top = bottom = 0;
    auto twips = [](long long v) {
        return swf::Twips(static_cast<int32_t>(std::clamp<long long>(v, INT_MIN, INT_MAX)));
    };
    d.bounds = swf::Rect{swf::Twips(0), twips(widest), twips(top), twips(bottom)};
    return d;
}

namespace {

// Everything a text's definition comes from but its id: its fonts (as drawn and as defined), the
// version, its size, spacings and alignment, its offset, colour and font id (the head), and its
// text (which gives the laid-out text).
struct TextKey {
    static constexpr size_t kHeadWords = 7;
    std::array<std::uint64_t, kHeadWords> head;
    std::string_view text;

    TextKey(const CShapeText& t, const TextExportValues& v) : text(t.GetRawText()) {
        auto pair = [](std::int32_t a, std::int32_t b) {
            return static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) |
                   static_cast<std::uint64_t>(static_cast<std::uint32_t>(b)) << 32;
        };
        static_assert(sizeof v.color <= sizeof(std::int32_t));
        head = {reinterpret_cast<std::uintptr_t>(t.GetFont()),
                reinterpret_cast<std::uintptr_t>(&t.GetFont()->Defined()),
                pair(v.version, t.GetFontSize()),
                pair(t.GetSpacing(), t.GetLineSpacing()),
                pair(t.GetAlignment(), v.transparency),
                pair(v.fontId, static_cast<std::int32_t>(v.color)),
                pair(std::bit_cast<std::int32_t>(v.offsetX), std::bit_cast<std::int32_t>(v.offsetY))};
    }
    size_t Size() const { return sizeof head + text.size(); }
    // Its hash: the words of the head, then the text eight bytes at a time, mixed in two lanes
    // (each mix waits for its lane's last: two lanes halve the wait).
    std::uint64_t Hash() const {
        auto mix = [](std::uint64_t& h, std::uint64_t word) { h = std::rotl((h ^ word) * 0x9E3779B97F4A7C15u, 29); };
        auto word = [](const char* p) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            return w;
        };
        std::uint64_t a = text.size(), b = 0x243F6A8885A308D3u;
        for (size_t i = 0; i + 1 < kHeadWords; i += 2) {
            mix(a, head[i]);
            mix(b, head[i + 1]);
        }
        if (kHeadWords % 2 != 0) mix(a, head[kHeadWords - 1]);
        const char* p = text.data();
        size_t left = text.size();
        for (; left >= 16; left -= 16, p += 16) {
            mix(b, word(p));
            mix(a, word(p + 8));
        }
        if (left >= 8) {
            mix(b, word(p));
            left -= 8;
            p += 8;
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, p, left);
        mix(a, tail);
        const std::uint64_t h = std::rotl(a, 17) ^ b * 0x9E3779B97F4A7C15u;
        return h ^ (h >> 32);
    }
    // Whether the bytes at `key` (Size() of them) are this key's.
    bool Is(const char* key) const {
        return std::memcmp(key, head.data(), sizeof head) == 0 &&
               std::memcmp(key + sizeof head, text.data(), text.size()) == 0;
    }
    void AppendTo(std::string& keys) const {
        keys.append(reinterpret_cast<const char*>(head.data()), sizeof head);
        keys.append(text);
    }
};

// The slot of the entry of the key, or of an entry of its hash whose key is not kept, or the empty
// slot where it goes.
std::uint32_t& SlotOf(swf::WrittenTexts& texts, const TextKey& key, std::uint64_t hash) {
    const size_t mask = texts.slots.size() - 1;
    const size_t size = key.Size();
    for (size_t i = static_cast<size_t>(hash) & mask;; i = (i + 1) & mask) {
        std::uint32_t& slot = texts.slots[i];
        if (slot == 0) return slot;
        const swf::WrittenTexts::Entry& e = texts.entries[slot - 1];
        if (e.hash == hash && (e.keySize == 0 || (e.keySize == size && key.Is(texts.keys.data() + e.keyAt))))
            return slot;
    }
}

// Room for one more entry: the slots at most half full.
void MakeRoomForEntry(swf::WrittenTexts& texts) {
    if (2 * (texts.entries.size() + 1) <= texts.slots.size()) return;
    texts.slots.assign(std::max<size_t>(64, 2 * texts.slots.size()), 0);
    const size_t mask = texts.slots.size() - 1;
    for (size_t n = 0; n < texts.entries.size(); ++n) {
        size_t i = static_cast<size_t>(texts.entries[n].hash) & mask;
        while (texts.slots[i] != 0) i = (i + 1) & mask;
        texts.slots[i] = static_cast<std::uint32_t>(n + 1);
    }
}

// The definition `def` kept for an entry.
swf::WrittenTexts::Kept& KeepDefinition(swf::WrittenTexts& texts, swf::WrittenTexts::Entry& e,
                                        const swf::TextDefinition& def) {
    swf::WrittenTexts::Kept k;
    k.firstRecord = static_cast<std::uint32_t>(texts.records.size());
    k.recordCount = static_cast<std::uint32_t>(def.records.size());
    for (const swf::TextRecord& r : def.records) {
        texts.records.push_back({r.fontId, r.height, r.color, r.x, r.y, static_cast<std::uint32_t>(texts.glyphs.size()),
                                 static_cast<std::uint32_t>(r.glyphs.size())});
        texts.glyphs.insert(texts.glyphs.end(), r.glyphs.begin(), r.glyphs.end());
    }
    k.bounds = def.bounds;
    k.matrix = def.matrix;
    k.glyphBits = def.glyphBits;
    k.advanceBits = def.advanceBits;
    texts.kept.push_back(k);
    e.kept = static_cast<std::uint32_t>(texts.kept.size());
    return texts.kept.back();
}

// A kept definition into `def` (id 0), whose lists keep their room.
void DefinitionOf(const swf::WrittenTexts& texts, const swf::WrittenTexts::Kept& k, swf::TextDefinition& def) {
    def.id = 0;
    def.bounds = k.bounds;
    def.matrix = k.matrix;
    def.glyphBits = k.glyphBits;
    def.advanceBits = k.advanceBits;
    def.records.resize(k.recordCount);
    for (std::uint32_t i = 0; i < k.recordCount; ++i) {
        const swf::WrittenTexts::Record& from = texts.records[k.firstRecord + i];
        swf::TextRecord& r = def.records[i];
        r.fontId = from.fontId;
        r.height = from.height;
        r.color = from.color;
        r.x = from.x;
        r.y = from.y;
        const swf::GlyphEntry* first = texts.glyphs.data() + from.firstGlyph;
        r.glyphs.assign(first, first + from.glyphCount);
    }
}

// DefineText2 of `def` under `id`, its bytes after the id kept when the writer writes to a buffer.
void WriteKeepingBytes(swf::SwfWriterBase& w, swf::TextDefinition& def, std::uint16_t id, swf::WrittenTexts& texts,
                       swf::WrittenTexts::Kept& k) {
    const swf::BitWriter* out = w.DirectBits();
    const bool keep = out && out->BitPosition() == 0;
    const size_t start = w.Position();
    def.id = id;
    swf::WriteDefineText2(w, def);
    def.id = 0;
    out = w.DirectBits();
    if (!keep || !out || w.Failed() || out->Size() < start + 4) return;
    const std::span<const std::uint8_t> tag = out->Bytes().subspan(start);
    const bool longHeader = (tag[0] & 0x3F) == 0x3F;
    const size_t head = (longHeader ? 6 : 2) + 2;
    if (tag.size() < head) return;
    k.bodyAt = static_cast<std::uint32_t>(texts.bodies.size());
    k.bodySize = static_cast<std::uint32_t>(tag.size() - head);
    texts.bodies.insert(texts.bodies.end(), tag.begin() + static_cast<std::ptrdiff_t>(head), tag.end());
    k.written = true;
}

// The text's definition into `def` (id 0) and, when `write`, its DefineText2 under `id`. A text
// the run has defined before with every input the same gets that definition and, written, the
// bytes written then under its own id; with `keptPlace`, the place + 1 of the definition the run
// kept goes there instead (0 when it kept none), `def` left as it is. (A text is kept from its key's second definition
// on: most texts of a movie are defined once, and keeping their keys and what they give costs more than it saves.)
bool DefineText(swf::SwfWriterBase& w, const CShapeText& text, const TextExportValues& values, bool write,
                std::uint16_t id, swf::TextDefinition& def, std::uint32_t* keptPlace = nullptr) {
    if (keptPlace) *keptPlace = 0;
    auto plain = [&] {
        if (!TextDefinitionOf(text, values, def)) return false;
        if (write) {
            def.id = id;
            swf::WriteDefineText2(w, def);
        }
        def.id = 0;
        return true;
    };
    swf::TextFontLayouts* run = values.layouts;
    if (!run || !text.GetFont()) return plain();
    swf::WrittenTexts& texts = run->texts;
    MakeRoomForEntry(texts);
    const TextKey key(text, values);
    const std::uint64_t hash = key.Hash();
    std::uint32_t& slot = SlotOf(texts, key, hash);
    if (slot == 0) {
        // Its first definition: only its hash is kept.
        texts.entries.push_back({hash, 0, 0, 0});
        slot = static_cast<std::uint32_t>(texts.entries.size());
        return plain();
    }
    swf::WrittenTexts::Entry& e = texts.entries[slot - 1];
    if (e.kept == 0) {
        // Its second (or a text's of the same hash): its key and definition are kept from now on.
        e.keyAt = static_cast<std::uint32_t>(texts.keys.size());
        e.keySize = static_cast<std::uint32_t>(key.Size());
        key.AppendTo(texts.keys);
        if (!TextDefinitionOf(text, values, def)) return false;
        def.id = 0;
        KeepDefinition(texts, e, def);
    } else if (!keptPlace || (write && !texts.kept[e.kept - 1].written)) {
        DefinitionOf(texts, texts.kept[e.kept - 1], def);
    }
    if (keptPlace) *keptPlace = e.kept;
    if (!write) return true;
    swf::WrittenTexts::Kept& k = texts.kept[e.kept - 1];
    if (!k.written) {
        WriteKeepingBytes(w, def, id, texts, k);
        return true;
    }
    w.WriteTagWithId(swf::TagCode::DefineText2, id,
                     std::span<const std::uint8_t>(texts.bodies.data() + k.bodyAt, k.bodySize));
    return true;
}

// Whether a text's definition (`def`, or the run's kept one at `kept` - 1 when `kept` is not 0) is
// the one of the character shown.
bool SameAsShown(const swf::OwnCharacter& shown, const swf::TextDefinition& def, std::uint32_t kept,
                 const swf::TextFontLayouts* run) {
    const swf::WrittenTexts* texts = run ? &run->texts : nullptr;
    if ((kept != 0 || shown.keptDefinition != 0) &&
        (!texts || (shown.keptDefinition != 0 && shown.textsKeptBy != texts)))
        return false;  // kept by another run (which no character outlives)
    if (kept != 0 && kept == shown.keptDefinition) return true;
    swf::TextDefinition mine, theirs;
    if (kept != 0) DefinitionOf(*texts, texts->kept[kept - 1], mine);
    if (shown.keptDefinition != 0) DefinitionOf(*texts, texts->kept[shown.keptDefinition - 1], theirs);
    return (kept != 0 ? mine : def) == (shown.keptDefinition != 0 ? theirs : shown.definition);
}

bool WriteTextCharacter(swf::SwfWriterBase& w, const ShapeByFrame& s, const swf::ShapeStateExport& how,
                        bool writeDefinitions, swf::OwnCharacter& out) {
    // The character shown, if any; a blank one handed in keeps its room for this one.
    swf::OwnCharacter shown;
    if (out.id != 0) shown = std::move(out);
    out.Clear();
    // A plain text's state and text are known by their kind id (a dynamic cast costs more than
    // the rest of a short text's placement); a text glyph's the long way.
    const auto* state =
        s.Kind() == &kTextKind ? static_cast<const CTextByFrame*>(&s) : dynamic_cast<const CTextByFrame*>(&s);
    CShapeParent* parent = state ? state->GetShapeParent() : nullptr;
    CShapeText* text = parent && parent->Kind() == &kTextKind ? static_cast<CShapeText*>(parent)
                                                              : (state ? state->GetText() : nullptr);
    CShapeFont* font = text && text->GetFont() ? &text->GetFont()->Defined() : nullptr;
    if (!font) return true;  // nothing to draw with: not placed

    TextExportValues values;
    values.version = w.Version();
    values.layouts = how.textFonts;
    values.color = state->GetBodyColor();
    values.transparency = static_cast<int>(state->GetBodyTrans());
    // A text that spins or turns is drawn about its middle: its records start from there, and its
    // placement goes there by as much, so that it shows where it stands.
    int offsetX = 0, offsetY = 0;
    if (RectI box; text->HasSpinRotate() && text->GetFontSize() > 0 && text->GetBounds(box)) {
        const double units = kGlyphReferenceHeight / static_cast<double>(text->GetFontSize());
        values.offsetX = static_cast<float>((box.left + box.right) * 0.5 * units);
        values.offsetY = static_cast<float>((box.top + box.bottom) * 0.5 * units);
        const double k = text->GetFontSize() * 20 / static_cast<double>(kGlyphReferenceHeight);
        offsetX = TruncTextSwf(values.offsetX * k);
        offsetY = TruncTextSwf(values.offsetY * k);
    }
    const AffineF m = state->InstanceTransform();
    // Most texts are neither scaled nor turned: their terms are known without converting them.
    const bool plain = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1;
    auto matrixAt = [&](PointF at) {
        swf::Matrix mx;
        if (!plain) {
            mx.a = swf::Fixed16::FromDouble(m.a);
            mx.b = swf::Fixed16::FromDouble(m.b);
            mx.c = swf::Fixed16::FromDouble(m.c);
            mx.d = swf::Fixed16::FromDouble(m.d);
        }
        mx.tx = swf::Twips::FromPixels(swf::Pixels(at.x)) - how.originX;
        mx.ty = swf::Twips::FromPixels(swf::Pixels(at.y)) - how.originY;
        // Most texts neither spin nor turn: nothing to add.
        if (offsetX != 0 || offsetY != 0) {
            mx.tx = mx.tx + swf::Twips(static_cast<int32_t>(std::lround(m.a * offsetX + m.c * offsetY)));
            mx.ty = mx.ty + swf::Twips(static_cast<int32_t>(std::lround(m.b * offsetX + m.d * offsetY)));
        }
        return mx;
    };
    const PointF shadowAt{state->Position().x + static_cast<float>(text->ShadowOffset().x),
                          state->Position().y + static_cast<float>(text->ShadowOffset().y)};
    // The same records in the same font as the character shown (a text moved, scaled or turned
    // by a tween): that character is moved, nothing is defined.
    if (shown.id != 0 && font->m_nSwfId >= 0 && (shown.shadowId != 0) == text->HasShadow()) {
        values.fontId = static_cast<std::uint16_t>(font->m_nSwfId);
        swf::TextDefinition same;
        std::uint32_t sameKept = 0;
        if (DefineText(w, *text, values, false, 0, same, &sameKept) &&
            SameAsShown(shown, same, sameKept, values.layouts)) {
            out = shown;
            out.kept = true;
            out.matrix = matrixAt(state->Position());
            if (out.shadowId) out.shadowMatrix = matrixAt(shadowAt);
            return true;
        }
    }

    const std::uint16_t fontCandidate = w.NextCharacterId();
    if (font->m_nSwfId < 0 && writeDefinitions && !WriteFontDefinition(w, *font, fontCandidate)) return false;
    const auto fontId = static_cast<std::uint16_t>(font->m_nSwfId < 0 ? fontCandidate : font->m_nSwfId);
    values.fontId = fontId;
    swf::TextDefinition def;
    if (text->HasShadow()) {
        TextExportValues shadow = values;
        out.shadowId = w.NextCharacterId();
        shadow.id = out.shadowId;
        shadow.color = text->GetShadowColor();
        shadow.transparency = static_cast<int>(text->GetShadowTrans());
        if (writeDefinitions) DefineText(w, *text, shadow, true, shadow.id, def);
        out.shadowMatrix = matrixAt(shadowAt);
    }
    out.id = w.NextCharacterId();
    // The records a character cleared last kept aside are written over.
    if (out.definition.records.empty()) out.definition.records.swap(out.spareRecords);
    if (!DefineText(w, *text, values, writeDefinitions, out.id, out.definition, &out.keptDefinition))
        return !w.Failed();
    if (out.keptDefinition != 0) {
        out.textsKeptBy = &values.layouts->texts;
        // The records' room goes back aside: the kept definition stands for them.
        out.spareRecords.swap(out.definition.records);
        out.definition.records.clear();
    }
    if (writeDefinitions) {
        if (how.templateFile)
            swf::WriteTextFormatTag(w, TextFormatOf(*text, fontId, values.color, values.transparency));
    }
    out.matrix = matrixAt(state->Position());
    return !w.Failed();
}

bool WriteTextFieldCharacter(swf::SwfWriterBase& w, const ShapeByFrame& s, const swf::ShapeStateExport& how,
                             bool writeDefinitions, swf::OwnCharacter& out) {
    out = swf::OwnCharacter{};
    const auto* state = dynamic_cast<const CTextFieldByFrame*>(&s);
    CTextField* field = state ? state->GetField() : nullptr;
    if (!field) return true;
    // The font candidate: the field's font, or the device font it names.
    const std::uint16_t fontCandidate = w.NextCharacterId();
    std::uint16_t fontId = fontCandidate;
    if (CShapeFont* font = field->GetFont() ? &field->GetFont()->Defined() : nullptr) {
        if (font->m_nSwfId < 0 && writeDefinitions && !WriteFontDefinition(w, *font, fontCandidate, {}, true))
            return false;
        if (font->m_nSwfId >= 0) fontId = static_cast<std::uint16_t>(font->m_nSwfId);
    } else if (writeDefinitions) {
        swf::WriteDeviceFont2(w, DeviceFontOf(*field), fontCandidate);
    }
    out.id = w.NextCharacterId();
    if (how.namedFields) out.name = field->GetName();
    if (writeDefinitions) swf::WriteDefineEditText(w, EditTextDataOf(*state, out.id, fontId));
    out.matrix.tx = swf::Twips::FromPixels(swf::Pixels(state->Position().x)) - how.originX;
    out.matrix.ty = swf::Twips::FromPixels(swf::Pixels(state->Position().y)) - how.originY;
    // A field taller than two thumbs gets its scroll bar, which finds the field by its name
    // whatever the version.
    const int height = static_cast<int>(state->m_fBoxHeight);
    if (field->m_bScrollBar && 2 * field->m_ScrollBar.sliderWidth < height) {
        if (writeDefinitions) {
            out.scrollBarId =
                swf::WriteTextScrollSprite(w, ScrollBarLookOf(field->m_ScrollBar), height, field->GetName());
        } else {
            for (int k = 0; k < swf::kScrollBarIds; ++k) out.scrollBarId = w.NextCharacterId();
        }
        out.scrollBarAt = swf::ScrollBarTranslation(state->m_fBoxWidth, state->m_fBoxHeight,
                                                    field->m_ScrollBar.sliderWidth, out.matrix.tx, out.matrix.ty);
    }
    if (writeDefinitions && how.templateFile)
        swf::WriteTextFormatTag(
            w, TextFormatOf(*field, fontId, state->GetBodyColor(), static_cast<int>(state->GetBodyTrans())));
    return !w.Failed();
}

}  // namespace

void AddTextSwf(KindEntry& entry) { entry.writeSwfCharacter = WriteTextCharacter; }
void AddTextFieldSwf(KindEntry& entry) { entry.writeSwfCharacter = WriteTextFieldCharacter; }

}  // namespace glim
