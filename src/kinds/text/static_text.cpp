// Static text: settings, the counted font, the letter layout and the boxes
// every measurement, drawing and export of a text rests on.

#include "kinds/text/static_text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "base/text/string_helpers.h"

namespace glim {

// Line breaks go before the cut, so they use up none of the 12 places.
std::string TextShapeName(const std::string& text) {
    std::string name = text;
    app::StripLineBreaks(name);
    return app::MbcsMid(name, 0, 12);
}

namespace {

// One pass from left to right: the search goes on behind each hit, and inserted text is not
// searched again. `from` must not be empty, since an empty one is found everywhere and the loop
// would never advance.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    if (s.find(from) == std::string::npos) return;  // most texts: nothing to copy
    std::string out;
    std::size_t at = 0;
    for (std::size_t hit; (hit = s.find(from, at)) != std::string::npos; at = hit + from.size()) {
        out.append(s, at, hit - at);
        out.append(to);
    }
    out.append(s, at, std::string::npos);
    s = std::move(out);
}

// Code 10 is left out on purpose of the walk: WalkTextLetters needs it to start a new line.
bool Skipped(app::CharCode code) {
    return code == 13 || code == 7 || code == 8 || code == 12 || code == 9 || code == 11;
}

// Cuts towards zero, so -7.8 becomes -7 and not -8; negative edges move inwards.
int TruncStatic(double v) { return static_cast<int>(v); }

// Starts inverted, so the first Add sets all four sides. Rect means something only once `any` is
// true.
struct Extremes {
    long long left = INT_MAX, top = INT_MAX, right = -INT_MAX, bottom = -INT_MAX;
    bool any = false;
    void Add(const RectI& r) {
        left = std::min<long long>(left, r.left);
        top = std::min<long long>(top, r.top);
        right = std::max<long long>(right, r.right);
        bottom = std::max<long long>(bottom, r.bottom);
        any = true;
    }
    RectI Rect() const {
        return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
    }
};

// The mapping that puts a glyph's letter at `pen`, the glyph's own position taken out.
BoundsMapping LetterMapping(const CCharGlyph& g, float penX, int penY, PointF origin, float zoom, float scale,
                            const AffineF& m) {
    const PointF pos = g.Position();
    BoundsMapping how;
    // The amount taken out is zoomed like the position itself: at zoom 2 a glyph at x 3 moves the
    // origin 6 to the left.
    how.origin = {origin.x - zoom * pos.x, origin.y - zoom * pos.y};
    how.zoom = zoom;
    how.scale = scale;
    how.m = m;
    how.offset = {penX, static_cast<float>(penY)};
    return how;
}

RectI LetterBox(const CCharGlyph& g, float penX, int penY, PointF origin, float zoom, float scale, const AffineF& m) {
    return g.Bounds(LetterMapping(g, penX, penY, origin, zoom, scale, m));
}

RectF LetterBoxF(const CCharGlyph& g, float penX, int penY, PointF origin, float zoom, float scale, const AffineF& m) {
    return g.BoundsF(LetterMapping(g, penX, penY, origin, zoom, scale, m));
}

// A text of exactly one byte: the glyph of that byte, or null when no box is written.
const CCharGlyph* SingleByteGlyph(std::string_view text, const CShapeFont* font) {
    if (!font || text.size() != 1 || text[0] == '\n' || text[0] == '\r') return nullptr;
    // The cast keeps bytes above 127 positive: 0xE9 is looked up as 233, not as a negative number.
    return FindCharGlyph(*font, static_cast<unsigned char>(text[0]));
}

}  // namespace

// A CR vanishes and an LF becomes a blank, so a CR LF pair leaves one blank and not two.
std::string SingleLineName(const std::string& name) {
    std::string out;
    for (char c : name) {
        if (c == '\r') continue;
        out += c == '\n' ? ' ' : c;
    }
    return out;
}

// Hands out each letter with the pen as it stands before that letter's advance, in unscaled glyph
// units. Widths 10 and 20 with spacing 5 give pens 0 and 15, and the pen ends at 40, the spacing
// after the last letter included. A missing glyph moves nothing. `lineEnd` may be empty; it runs
// once per line feed, so not after a last line without one.
void WalkTextLetters(std::string_view text, const CShapeFont& font, int spacing, int lineStep,
                     const std::function<void(const CCharGlyph&, float penX, int penY)>& letter,
                     const std::function<void()>& lineEnd) {
    float penX = 0;
    int penY = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t size = std::max<std::size_t>(1, app::MbcsCharSize(text, pos));
        const app::CharCode code = app::MbcsCharCode(text.substr(pos, size));
        // Control codes count only as single bytes; a multi-byte character whose code happens to
        // match one is still looked up as a letter.
        const bool single = size == 1;
        pos += size;
        if (single && Skipped(code)) continue;
        if (single && code == '\n') {
            penX = 0;
            penY += lineStep;
            if (lineEnd) lineEnd();
            continue;
        }
        const CCharGlyph* g = FindCharGlyph(font, static_cast<int>(code));
        if (!g) continue;  // a character the font lacks is skipped
        letter(*g, penX, penY);
        penX += static_cast<float>(spacing) + g->m_fWidth;
    }
}

// ==== CShapeText ====

CShapeText::CShapeText(const std::string& name, const std::string& text, CShapeFont* font, int fontSize, int spacing)
    : CShapeSymbol(SingleLineName(name)), m_strText(text), m_nFontSize(fontSize), m_nSpacing(spacing) {
    SetFont(font);
}

CShapeText::~CShapeText() { SetFont(nullptr); }

// The new font is counted before the old one is released, so a font passed as both cannot drop to
// zero in between. The release goes to `oldFont`, not to m_pFont, so the caller has to pass the
// font this text holds a count on.
void CShapeText::ReplaceFont(CShapeFont* oldFont, CShapeFont* newFont) {
    if (oldFont == newFont && m_pFont == newFont) return;
    if (newFont) newFont->AddRef();
    if (oldFont) oldFont->Release();
    m_pFont = newFont;
}

// Alignment, leading and line spacing keep their values; only what is passed in is replaced.
void CShapeText::Reset(const std::string& name, const std::string& text, CShapeFont* font, int fontSize, int spacing) {
    SetFont(font);
    m_strText = text;
    m_nFontSize = fontSize;
    m_nSpacing = spacing;
    SetName(SingleLineName(name));
}

// The symbol part is copied to whatever parent is given, the text settings only when the target is
// a text itself. The font is shared, not duplicated.
void CShapeText::CopyTo(CShapeParent* target) const {
    if (!target || target == this) return;
    CShapeSymbol::CopyTo(target);
    auto* t = dynamic_cast<CShapeText*>(target);
    if (!t) return;
    t->SetFontSize(m_nFontSize);
    t->SetSpacing(m_nSpacing);
    t->SetLeading(m_nLeading);
    t->SetRawText(m_strText);
    t->SetFont(m_pFont);
    t->SetAlignment(m_nAlignment);
    t->SetLineSpacing(m_nLineSpacing);
}

std::unique_ptr<CShapeParent> CShapeText::Clone() const {
    auto t = std::make_unique<CShapeText>();
    CopyTo(t.get());
    return t;
}

std::unique_ptr<CShapeParent> CShapeText::CloneWithName(const std::string& name) const {
    auto t = std::make_unique<CShapeText>();
    t->SetName(SingleLineName(name));
    CopyTo(t.get());
    return t;
}

// The view may point into `changed`, so it is copied out while that buffer still exists.
void CShapeText::GetText(std::string& out) const {
    std::string changed;
    out.assign(LaidOutText(changed));
}

// The result points either into m_strText or into `changed`, and holds only while both stay alive
// and unaltered. Callers provide the buffer so that the usual text costs no copy.
std::string_view CShapeText::LaidOutText(std::string& changed) const {
    std::string_view text = m_strText;
    // Only blanks before a CR are dropped: a text without one is used where it stands.
    if (text.find('\r') != std::string_view::npos) {
        changed = m_strText;
        ReplaceAll(changed, " \r", "\r");
        ReplaceAll(changed, "  \r", "\r");
        ReplaceAll(changed, "   \r", "\r");
        text = changed;
    }
    // Blanks and line ends at the end go (by hand: every text of an export comes here).
    std::size_t end = text.size();
    // Blank lines at the end go as well, so they count neither in the boxes nor in the line
    // starts: "ab", a blank, CR and LF shrink from 5 bytes to 2. A text of blanks alone becomes
    // empty; blanks at the front stay.
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r' || text[end - 1] == '\n'))
        --end;
    return text.substr(0, end);
}

std::string CShapeText::LaidOutText() const {
    std::string s;
    GetText(s);
    return s;
}

// Line spacing is a percentage: height 60 at 125 gives 75, still in unscaled units. The product is
// formed in 64 bits so that it cannot overflow. Without a font the step is 0.
int CShapeText::LineStep() const {
    const int height = m_pFont ? m_pFont->GetLineHeight() : 0;
    return static_cast<int>(static_cast<long long>(height) * m_nLineSpacing / 100);
}

// Joins the ink boxes of the letters. Glyphs without vertices, such as a space, move the pen but
// add no box, so blanks at either end do not widen it. `box` is written only when the answer is
// true.
bool CShapeText::BoxOf(std::string_view text, RectI& box) const {
    if (!m_pFont) return false;
    const auto k = static_cast<float>(TextScale());
    Extremes e;
    WalkTextLetters(text, *m_pFont, m_nSpacing, LineStep(), [&](const CCharGlyph& g, float penX, int penY) {
        if (g.GetVertexCount() == 0) return;
        e.Add(LetterBox(g, penX, penY, {0, 0}, 1.0f, k, {}));
    });
    if (!e.any) return false;
    box = e.Rect();
    return true;
}

// False only for a single-byte text whose glyph cannot be found. An empty text, or a longer one
// without a font, still answers true with a box of 1 by 1 at the origin.
bool CShapeText::GetBounds(RectI& box) const {
    const std::string text = LaidOutText();
    if (text.size() == 1) {
        const CCharGlyph* g = SingleByteGlyph(text, m_pFont);
        if (!g) return false;
        if (g->GetVertexCount() == 0) {
            const double k = TextScale();
            // A lone letter without an outline has no ink to measure, so it gets its advance as
            // width and 10 units above the base line as height: scale 0.5 and advance 20 give (0,
            // -5, 10, 0).
            box = {0, TruncStatic(-10 * k), TruncStatic(k * g->m_fWidth), 0};
            return true;
        }
    }
    if (!BoxOf(text, box)) {
        box = {0, 0, 0, 0};  // no outlined letter: an empty box at the origin
    }
    if (box.right == box.left) box.right = box.left + 1;
    if (box.bottom == box.top) box.bottom = box.top + 1;
    return true;
}

int CShapeText::GetTextWidth() const {
    RectI b;
    return GetBounds(b) ? b.right - b.left : 0;
}

int CShapeText::GetTextHeight() const {
    RectI b;
    return GetBounds(b) ? b.bottom - b.top : 0;
}

// Measures `s` as given, without trimming. One space answers its scaled advance, but two spaces
// answer 0, because longer strings are measured by ink alone.
int CShapeText::GetStringWidth(std::string_view s) const {
    if (s.size() == 1) {
        const CCharGlyph* g = SingleByteGlyph(s, m_pFont);
        if (!g) return 0;
        if (g->GetVertexCount() == 0) return TruncStatic(TextScale() * g->m_fWidth);
    }
    RectI box;
    if (!BoxOf(s, box)) return 0;
    if (box.right == box.left) box.right = box.left + 1;
    return box.right - box.left;
}

// Adds up advances instead of ink, so spaces count, and so does the spacing after the last letter:
// widths 10 and 20, spacing 5 and scale 0.5 give 20. The cut to a whole number comes once, at the
// end, so rounding does not pile up.
int CShapeText::GetMaxLineAdvance(std::string_view s) const {
    if (!m_pFont) return 0;
    double widest = 0, line = 0;
    WalkTextLetters(
        s, *m_pFont, m_nSpacing, LineStep(),
        [&](const CCharGlyph& g, float, int) {
            line += m_nSpacing + g.m_fWidth;
            // Compared after each letter, not at line ends, so the last line needs no extra step.
            widest = std::max(widest, line);
        },
        [&] { line = 0; });
    return TruncStatic(widest * TextScale());
}

std::vector<TextLineStart> CShapeText::LineStarts() const { return LineStarts(LaidOutText()); }

// The full width comes from this object's own laid-out text and the line widths from `text`, so
// the two agree only when that text is passed.
std::vector<TextLineStart> CShapeText::LineStarts(std::string_view text) const {
    return LineStartsFrom(text, GetTextWidth(), [this](std::string_view line) { return GetStringWidth(line); });
}

// Here the full width is taken from `text` itself, by the same measure as its lines, so no line
// can be wider than it.
std::vector<TextLineStart> CShapeText::LineStartsByAdvances(std::string_view text) const {
    return LineStartsFrom(text, GetMaxLineAdvance(text),
                          [this](std::string_view line) { return GetMaxLineAdvance(line); });
}

// Widths come in scaled, and the starts go out divided by the scale, in the units of the pen in
// WalkTextLetters. There is one entry per line feed plus one, empty lines included, so an entry's
// index is its line number.
std::vector<TextLineStart> CShapeText::LineStartsFrom(std::string_view text, int W,
                                                      const std::function<int(std::string_view)>& widthOf) const {
    // Left-aligned lines, and a text of one line, start at 0 with nothing added.
    if (m_nAlignment == kAlignLeft)
        return std::vector<TextLineStart>(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::vector<std::string> lines;
    for (std::size_t at = 0;;) {
        const std::size_t lf = text.find('\n', at);
        lines.emplace_back(text.substr(at, lf == std::string::npos ? std::string::npos : lf - at));
        if (lf == std::string::npos) break;
        at = lf + 1;
    }
    std::vector<TextLineStart> starts(lines.size());
    if (lines.size() < 2) return starts;
    const double k = TextScale();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int w = widthOf(lines[i]);
        // An empty line keeps its zero start, and a scale of 0 would otherwise be divided by
        // below.
        if (w <= 0 || k == 0) continue;
        TextLineStart& s = starts[i];
        if (m_nAlignment == kAlignRight) {
            // With W 100, w 60 and scale 0.5 the line starts at 80; centred, it starts at 40.
            s.startX = static_cast<float>((W - w) / k);
        } else if (m_nAlignment == kAlignCentre) {
            s.startX = static_cast<float>((W - w) / 2.0 / k);
        } else if (m_nAlignment == kAlignJustify && i + 1 < lines.size()) {
            // The last line of a justified text is not stretched. The division by the spaces is a
            // whole-number one, done before the scale: 40 left over 3 spaces gives 13, then 26 at
            // scale 0.5.
            const int spaces = app::MbcsCountSpaces(lines[i]);
            if (spaces > 0) s.spaceExtra = TruncStatic(((W - w) / spaces) / k);
        }
    }
    return starts;
}

std::unique_ptr<CShapeParent> CTextGlyphParent::Clone() const {
    auto t = std::make_unique<CTextGlyphParent>();
    CopyTo(t.get());
    return t;
}

std::unique_ptr<CShapeParent> CTextGlyphParent::CloneWithName(const std::string& name) const {
    auto t = std::make_unique<CTextGlyphParent>();
    CopyTo(t.get());
    // Set after the copy, so the given name stands whatever the copy did to it.
    t->SetName(name);
    return t;
}

std::unique_ptr<ShapeByFrame> CTextGlyph::Clone() const {
    auto s = std::make_unique<CTextGlyph>();
    CopyTo(s.get());
    return s;
}

// ==== CTextByFrame ====

std::unique_ptr<ShapeByFrame> CTextByFrame::Clone() const {
    auto s = std::make_unique<CTextByFrame>();
    CopyTo(s.get());
    return s;
}

// The same steps as Bounds but with fractions kept and no minimum size; a change to one usually
// belongs in the other. Without a text, a font or an outlined letter the result is an empty box at
// the state's place, for example x 20 for origin 10, zoom 2 and position 5.
RectF CTextByFrame::BoundsF(const BoundsMapping& how) const {
    const CShapeText* t = GetText();
    const PointF place{how.origin.x + how.zoom * m_Position.x, how.origin.y + how.zoom * m_Position.y};
    if (!t || !t->GetFont()) return {place.x, place.y, place.x, place.y};
    const std::string text = t->LaidOutText();
    const double k = t->TextScale();
    if (const CCharGlyph* g = SingleByteGlyph(text, t->GetFont()); g && g->GetVertexCount() == 0) {
        return {place.x, static_cast<float>(place.y - k * how.zoom * 10),
                static_cast<float>(place.x + k * how.zoom * g->m_fWidth), place.y};
    }
    const AffineF m = ComposedTransform(how.m);
    // Inverted limits again. 2 to the power 31 is exact in a float, which INT_MAX is not.
    float left = 2147483648.0f, top = 2147483648.0f, right = -2147483648.0f, bottom = -2147483648.0f;
    bool any = false;
    WalkTextLetters(text, *t->GetFont(), t->GetSpacing(), t->LineStep(),
                    [&](const CCharGlyph& g, float penX, int penY) {
                        if (g.GetVertexCount() == 0) return;
                        const RectF r = LetterBoxF(g, penX, penY, place, how.zoom, static_cast<float>(k), m);
                        left = std::min(left, r.left);
                        top = std::min(top, r.top);
                        right = std::max(right, r.right);
                        bottom = std::max(bottom, r.bottom);
                        any = true;
                    });
    if (!any) return {place.x, place.y, place.x, place.y};
    return {left, top, right, bottom};
}

// Each letter's box is made whole before the boxes are joined, so the result need not equal
// BoundsF cut to whole numbers.
RectI CTextByFrame::Bounds(const BoundsMapping& how) const {
    const CShapeText* t = GetText();
    const PointF place{how.origin.x + how.zoom * m_Position.x, how.origin.y + how.zoom * m_Position.y};
    const RectI none{TruncStatic(place.x), TruncStatic(place.y), TruncStatic(place.x), TruncStatic(place.y)};
    if (!t || !t->GetFont()) return none;
    const std::string text = t->LaidOutText();
    const double k = t->TextScale();
    if (const CCharGlyph* g = SingleByteGlyph(text, t->GetFont()); g && g->GetVertexCount() == 0) {
        return {TruncStatic(place.x), TruncStatic(place.y - k * how.zoom * 10),
                TruncStatic(place.x + k * how.zoom * g->m_fWidth), TruncStatic(place.y)};
    }
    const AffineF m = ComposedTransform(how.m);
    Extremes e;
    WalkTextLetters(text, *t->GetFont(), t->GetSpacing(), t->LineStep(),
                    [&](const CCharGlyph& g, float penX, int penY) {
                        if (g.GetVertexCount() > 0)
                            e.Add(LetterBox(g, penX, penY, place, how.zoom, static_cast<float>(k), m));
                    });
    if (!e.any) return none;
    RectI r = e.Rect();
    // Only a box made from outlined letters is widened to one pixel; the early returns above may
    // still be empty.
    if (r.right == r.left) r.right = r.left + 1;
    if (r.bottom == r.top) r.bottom = r.top + 1;
    return r;
}

// Measured with the default mapping, so it is a whole number, and 0 without a text or font.
float CTextByFrame::GetWidth() const {
    const RectI r = Bounds({});
    return static_cast<float>(r.right - r.left);
}

// ==== SVG ====

std::string TextSvgElement(const CTextByFrame& state, int dx, int dy) {
    const CShapeText* t = state.GetText();
    const CShapeFont* f = t ? t->GetFont() : nullptr;
    if (!t || !f) return {};
    const ColorRef c = state.GetBodyColor();
    char fill[8];
    // The masks hold each channel to two digits, so the hash sign, six digits and the closing null
    // fill the 8 bytes exactly.
    std::snprintf(fill, sizeof fill, "#%02x%02x%02x", RedOf(c) & 0xFF, GreenOf(c) & 0xFF, BlueOf(c) & 0xFF);
    const auto attr = [](std::string_view name, std::string_view value) {
        // Escaped because the value stands between double quotes: a quote in a face name would
        // otherwise end the attribute early.
        return " " + std::string(name) + "=\"" + app::EscapeMarkup(value, app::MarkupQuotes::Double) + "\"";
    };
    const PointF p = state.Position();
    std::string line = "<text";
    // The position is cut before the shift is added: x -3.7 with dx 10 gives 7, where cutting the
    // sum would give 6.
    line += attr("x", std::to_string(dx + TruncStatic(p.x)));
    line += attr("y", std::to_string(dy + TruncStatic(p.y)));
    line += attr("fill", fill);
    line += attr("font-weight", std::to_string(f->GetWeight()));
    line += attr("font-size", std::to_string(t->GetFontSize()));
    line += attr("font-style", f->GetItalic() ? "italic" : "normal");
    line += attr("font-family", f->GetName());
    // The whole text goes into one element with its line feeds as they are; alignment, letter
    // spacing and line spacing are not written.
    line += ">" + app::EscapeMarkup(t->LaidOutText(), app::MarkupQuotes::Double) + "</text>\n";
    return line;
}

}  // namespace glim
