// The element walk of the SVG reader: finding elements, groups and the shape elements.

#include "formats/svg/svg_reader_impl.h"

#include "base/text/codepage.h"
#include "base/text/numbers.h"
#include "formats/svg/svg_path_data.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <limits>

namespace glim::formats::svg {

namespace {

// Entry 0 is the state outside any group, which leaves 24 nested groups with an entry of their
// own.
constexpr int kStackLevels = 25;

// The text is matched literally, case included. The group patterns carry the character after the
// g, so that a longer name such as glyph is not taken for a group.
struct Pattern {
    std::string_view text;
    ElementKind kind;
};

// The searched texts; a tie at one offset keeps the kind listed first.
constexpr Pattern kPatterns[] = {
    {"<!--", ElementKind::Comment},    {"<g ", ElementKind::GroupStart},     {"<g>", ElementKind::GroupStart},
    {"<g\n", ElementKind::GroupStart}, {"</g", ElementKind::GroupEnd},       {"<text", ElementKind::Text},
    {"<rect", ElementKind::Rect},      {"<circle", ElementKind::Circle},     {"<ellipse", ElementKind::Ellipse},
    {"<line", ElementKind::Line},      {"<polyline", ElementKind::Polyline}, {"<polygon", ElementKind::Polygon},
    {"<path", ElementKind::Path},
};
constexpr size_t kPatternCount = std::size(kPatterns);

// Finds the earliest known element at or after an offset. Each pattern remembers where it occurs
// next, so that a file is searched once per pattern however many elements it holds.
class ElementFinder {
public:
    // Keeps a view, not a copy: the text has to outlive the finder.
    explicit ElementFinder(std::string_view text) : m_text(text) {
        for (size_t i = 0; i < kPatternCount; ++i) m_next[i] = m_text.find(kPatterns[i].text);
    }

    // Offsets must not go backwards from call to call, because an occurrence that was passed is
    // forgotten. `start` receives the position of the element found, or npos together with the
    // kind None.
    ElementKind Find(size_t offset, size_t& start) {
        ElementKind kind = ElementKind::None;
        start = std::string_view::npos;
        for (size_t i = 0; i < kPatternCount; ++i) {
            // Only an occurrence left behind is searched again. With one remembered at 40 and an
            // offset of 100 the search resumes at 100, which also drops matches inside a skipped
            // comment. A pattern that has run out stays at npos and costs no further search.
            if (m_next[i] != std::string_view::npos && m_next[i] < offset)
                m_next[i] = m_text.find(kPatterns[i].text, offset);
            // npos is the largest size_t, so a pattern without an occurrence can never win here.
            if (m_next[i] < start) {
                start = m_next[i];
                kind = kPatterns[i].kind;
            }
        }
        return kind;
    }

private:
    std::string_view m_text;
    // Runs parallel to kPatterns: entry i is the next position of pattern i, or npos when no more
    // follow.
    std::array<size_t, kPatternCount> m_next{};
};

// The '>' that ends a start tag, past quoted attribute values; npos when there is none.
size_t TagEnd(std::string_view text, size_t from) {
    // Holds the quote character that opened the value, so the other kind of quote inside it is
    // plain text, and a '>' there does not end the tag.
    char quote = 0;
    for (size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

// Gives the position of one character of the match: offset 2 in "-->" is its '>'. A missing text
// stays npos, since adding to npos would wrap round to a small, valid-looking position.
size_t FindEnd(std::string_view text, std::string_view what, size_t from, size_t offsetInWhat) {
    const size_t at = text.find(what, from);
    return at == std::string_view::npos ? at : at + offsetInWhat;
}

}  // namespace

int SvgReader::StrokeWidthOf(std::string_view value) { return TruncToInt(ParseLength(std::string(value)) + 0.9f); }

// Skips the '<' and the element's name. The result is a view into `element` and begins at the
// character that ended the name, or is empty when nothing follows it.
std::string_view SvgReader::AttributeList(std::string_view element) {
    size_t i = element.empty() || element[0] != '<' ? 0 : 1;
    while (i < element.size() && !SvgSourceReader::IsSpace(element[i]) && element[i] != '>' && element[i] != '/') ++i;
    return element.substr(i);
}

// The lexer must still stand before the attribute's name, which callers have only been told the
// code of. On failure a message is added and `value` keeps what it had.
bool SvgReader::ReadAttributeValue(SvgLexer& lexer, std::string& value) {
    TokenValue token;
    lexer.NextToken(token);  // the attribute's name
    if (lexer.NextToken(token) != '=') {
        m_result.messages.push_back("expecting equal");
        return false;
    }
    const int code = lexer.NextToken(token);
    // A number without quotes is accepted as well, so width=10 reads like width="10".
    if (code != kTokString && !IsNumberToken(code)) {
        m_result.messages.push_back("expecting value");
        return false;
    }
    value = std::move(token.text);
    return true;
}

// Stricter than ReadAttributeValue: the value has to be a quoted string. The state is changed only
// after the whole attribute was read.
bool SvgReader::ReadFontValue(SvgLexer& lexer, int code, InheritedState& state) {
    TokenValue token;
    lexer.NextToken(token);
    if (lexer.NextToken(token) != '=') {
        m_result.messages.push_back("expecting equal");
        return false;
    }
    if (lexer.NextToken(token) != kTokString) {
        m_result.messages.push_back("expecting value");
        return false;
    }
    switch (code) {
        case kTokFontSize:
            state.fontSize = FontSizeOf(token.text);
            break;
        case kTokFontWeight:
            state.fontWeight = FontWeightOf(token.text);
            break;
        case kTokFontStyle:
            state.italic = IsItalicStyle(token.text);
            break;
        // Stands for the font family, because ReadGroup lets just the four font codes through to
        // here.
        default:
            state.fontFamily = FontFamilyOf(token.text);
            break;
    }
    return true;
}

// Called once the name "xml" has been taken. Tokens are looked at before they are taken, and a
// mismatch simply returns: this attribute never makes the group fail.
void SvgReader::ReadXmlSpace(SvgLexer& lexer, InheritedState& state) {
    TokenValue token;
    if (lexer.PeekToken() != ':') return;
    lexer.NextToken(token);
    if (lexer.PeekToken() != kTokName) return;
    lexer.NextToken(token);
    if (token.text != "space" || lexer.PeekToken() != '=') return;
    lexer.NextToken(token);
    if (lexer.PeekToken() != kTokString) return;
    lexer.NextToken(token);
    const std::string mode = TrimSpace(token.text);
    // Another value leaves the inherited setting as it is.
    if (mode == "preserve" || mode == "default") state.preserveSpace = mode == "preserve";
}

// Asks for room for one more vertex, so a shape can reach exactly kMaxShapeVertices. `tooMany`
// belongs to the shape being read and stays set after the first refusal, which limits the message
// to one per shape.
bool SvgReader::CheckVertexLimit(const VectorShape& shape, bool& tooMany) {
    if (tooMany) return false;
    if (static_cast<int>(shape.vertices.size()) < kMaxShapeVertices) return true;
    tooMany = true;
    m_result.messages.push_back(kTooManyVerticesMessage);
    return false;
}

// Reads coordinate pairs with an optional comma before each number. "10,20 30,40" adds two
// vertices; "10,20 30" adds the first, then fails on the missing y. An empty list succeeds without
// a vertex.
bool SvgReader::ParsePoints(std::string_view value, VectorShape& shape, bool& tooMany) {
    SvgLexer lexer(value, m_result.messages);
    TokenValue token;
    float xy[2];
    for (;;) {
        for (float& v : xy) {
            if (lexer.PeekToken() == ',') lexer.NextToken(token);
            const int code = lexer.NextToken(token);
            // The end is accepted only where an x would start, which also lets a trailing comma
            // pass; in place of a y it is an error.
            if (&v == &xy[0] && IsEndToken(code)) return true;
            if (!IsNumberToken(code)) {
                m_result.messages.push_back("expecting float or integer");
                return false;
            }
            v = code == kTokInteger ? static_cast<float>(platform::LeadingInt(token.text))
                                    : static_cast<float>(platform::LeadingDouble(token.text));
        }
        // Past the limit the points are still parsed but no longer added, so the list itself does
        // not fail.
        if (CheckVertexLimit(shape, tooMany)) shape.AddLine(xy[0], xy[1]);
        if (IsEndToken(lexer.PeekToken())) return true;
    }
}

// Reads the attributes that groups and shapes share. The return value tells success from failure,
// while `handled` tells whether the attribute was taken at all; when it is false, no token has
// been consumed and the caller can still read the attribute.
bool SvgReader::ReadPresentation(SvgLexer& lexer, int code, ElementKind kind, InheritedState& state, bool& handled) {
    Messages& messages = m_result.messages;
    handled = true;
    std::string value;
    const bool line = kind == ElementKind::Line;
    switch (code) {
        case kTokFill:
            if (line) {
                handled = false;
                return true;
            }
            if (!ReadAttributeValue(lexer, value)) return false;
            if (TrimSpace(value) == "none") {
                state.fillOn = 0;
            } else {
                state.fillOn = 1;
                state.fillColor = ParseColor(value);
            }
            return true;
        case kTokStroke:
            if (!ReadAttributeValue(lexer, value)) return false;
            // The stroke attribute's "none" draws no outline, as the style property's does.
            state.strokeNone = TrimSpace(value) == "none";
            // "none" sets only the flag and keeps the colour and width, so a nested element that
            // names a stroke colour draws with the inherited width again. A path without a width
            // gets 1 here; a stroke-width that follows replaces it.
            if (!state.strokeNone) {
                state.strokeColor = ParseColor(value);
                if (kind == ElementKind::Path && state.strokeWidth == 0) state.strokeWidth = 1;
            }
            return true;
        case kTokStrokeWidth:
            if (!ReadAttributeValue(lexer, value)) return false;
            state.strokeWidth = StrokeWidthOf(value);
            return true;
        case kTokFillOpacity:
        case kTokStrokeOpacity:
            if (!ReadAttributeValue(lexer, value)) return false;
            (code == kTokFillOpacity ? state.fillOpacity : state.strokeOpacity) = ParseLength(value);
            return true;
        case kTokClass:
            // The value is read just to move the lexer past it; nothing uses it.
            return ReadAttributeValue(lexer, value);
        case kTokTransform:
            if (!ReadAttributeValue(lexer, value)) return false;
            return ParseTransform(value, state.transform, messages);
        case kTokStyle: {
            if (!ReadAttributeValue(lexer, value)) return false;
            StyleValues style;
            // The style starts from the current state because its fields are copied back whole:
            // whatever ParseStyle leaves untouched keeps its earlier value.
            style.fillOn = state.fillOn;
            style.fillColor = state.fillColor;
            style.strokeColor = state.strokeColor;
            style.strokeWidth = state.strokeWidth;
            style.strokeNone = state.strokeNone;
            style.fillOpacity = state.fillOpacity;
            style.strokeOpacity = state.strokeOpacity;
            const bool ok = ParseStyle(value, style, messages);
            // Copied back before `ok` is returned, so properties read ahead of an error still
            // count.
            state.strokeColor = style.strokeColor;
            state.strokeWidth = style.strokeWidth;
            state.strokeNone = style.strokeNone;
            state.strokeOpacity = style.strokeOpacity;
            // For a line the fill results are dropped, in keeping with the fill attribute above.
            if (!line) {
                state.fillOn = style.fillOn;
                state.fillColor = style.fillColor;
                state.fillOpacity = style.fillOpacity;
            }
            return ok;
        }
        default:
            handled = false;
            return true;
    }
}

// Changes `state` in place. Read passes a copy of the enclosing state and, on success, stores it
// as the state of the group's children.
bool SvgReader::ReadGroup(std::string_view element, InheritedState& state) {
    SvgLexer lexer(AttributeList(element), m_result.messages);
    bool stopped = false;
    const bool ok = ReadAttributes(
        lexer, ElementKind::GroupStart, state,
        [&](int code) {
            // A name without a code of its own is consumed here; of these only xml is followed
            // further, for its space setting.
            if (code == kTokName) {
                TokenValue name;
                lexer.NextToken(name);
                if (name.text == "xml") ReadXmlSpace(lexer, state);
                return AttributeOutcome::Read;
            }
            if (code != kTokFontSize && code != kTokFontWeight && code != kTokFontStyle && code != kTokFontFamily)
                return AttributeOutcome::NotTaken;
            return ReadFontValue(lexer, code, state) ? AttributeOutcome::Read : AttributeOutcome::Failed;
        },
        stopped);
    return ok;
}

// Attributes go into the local geometry and the state, then the paint is settled, the vertices are
// built and transformed, and the shape is emitted. `state` is a copy, so nothing set here reaches
// the next element. A false result makes Read stop.
bool SvgReader::ReadShape(ElementKind kind, std::string_view element, InheritedState state) {
    VectorShape shape;
    // Polylines and lines stay open, and a path starts open. The flag decides whether the last
    // vertex is joined to the first.
    shape.closed = kind == ElementKind::Rect || kind == ElementKind::Circle || kind == ElementKind::Ellipse ||
                   kind == ElementKind::Polygon;
    bool tooMany = false;
    // Geometry, with its defaults.
    float x = 0, y = 0, width = 10, height = 10;
    float cx = 0, cy = 0, r = 10, rx = 10, ry = 10;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool pathDataFailed = false;
    // Refers to the local shape and flag, so path data shares the limit and the single message
    // with the other kinds.
    const std::function<bool()> canAdd = [&] { return CheckVertexLimit(shape, tooMany); };

    SvgLexer lexer(AttributeList(element), m_result.messages);
    bool stopped = false;
    const bool ok = ReadAttributes(
        lexer, kind, state,
        [&](int code) {
            std::string value;
            // Points at the local that the attribute sets, which lets all lengths share the
            // parsing below the switch. Null means that the attribute is no geometry of this kind.
            float* length = nullptr;
            switch (kind) {
                case ElementKind::Rect:
                    if (code == kTokRx || code == kTokRy)  // read and dropped: corners stay square
                        return ReadAttributeValue(lexer, value) ? AttributeOutcome::Read : AttributeOutcome::Failed;
                    length = code == kTokX        ? &x
                             : code == kTokY      ? &y
                             : code == kTokWidth  ? &width
                             : code == kTokHeight ? &height
                                                  : nullptr;
                    break;
                case ElementKind::Circle:
                    length = code == kTokCx ? &cx : code == kTokCy ? &cy : code == kTokR ? &r : nullptr;
                    break;
                case ElementKind::Ellipse:
                    length = code == kTokCx   ? &cx
                             : code == kTokCy ? &cy
                             : code == kTokRx ? &rx
                             : code == kTokRy ? &ry
                                              : nullptr;
                    break;
                case ElementKind::Line:
                    length = code == kTokX1   ? &x1
                             : code == kTokY1 ? &y1
                             : code == kTokX2 ? &x2
                             : code == kTokY2 ? &y2
                                              : nullptr;
                    break;
                case ElementKind::Polyline:
                case ElementKind::Polygon:
                    if (code != kTokPoints) return AttributeOutcome::NotTaken;
                    // Points and path data fill the shape during attribute reading; the later
                    // switch over the kinds adds nothing for them.
                    return ReadAttributeValue(lexer, value) && ParsePoints(value, shape, tooMany)
                               ? AttributeOutcome::Read
                               : AttributeOutcome::Failed;
                case ElementKind::Path:
                    if (code != kTokD) return AttributeOutcome::NotTaken;
                    if (!ReadAttributeValue(lexer, value)) return AttributeOutcome::Failed;
                    pathDataFailed = !ParsePathData(value, shape, canAdd, m_result.messages);
                    return pathDataFailed ? AttributeOutcome::Failed : AttributeOutcome::Read;
                default:
                    break;
            }
            if (!length) return AttributeOutcome::NotTaken;
            if (!ReadAttributeValue(lexer, value)) return AttributeOutcome::Failed;
            *length = ParseLength(value);
            // A rectangle without width or height makes no shape.
            if (kind == ElementKind::Rect && (length == &width || length == &height) && *length == 0)
                return AttributeOutcome::Stop;
            return AttributeOutcome::Read;
        },
        stopped);
    // Leaving the shape out on purpose is a success, so the reading goes on with the next element.
    if (stopped) return true;

    const bool line = kind == ElementKind::Line;
    shape.filled = !line && state.fillOn == 1;
    // An unfilled shape without a stroke width gets a thin outline, unless its stroke is none.
    if (state.strokeNone) {
        state.strokeWidth = 0;
    } else {
        // With fill "none" and no stroke width the shape would be invisible; it gets width 1. A
        // filled shape may keep width 0.
        if (!shape.filled && state.strokeWidth == 0) state.strokeWidth = 1;
        if (state.strokeWidth < 0) state.strokeWidth = 1;
    }
    shape.fillColor = line ? MakeRgb(255, 255, 255) : state.fillColor;
    shape.borderColor = state.strokeColor;
    shape.borderWidth = state.strokeWidth;
    if (!line) shape.fillTransparency = TransparencyOf(state.fillOpacity);
    shape.borderTransparency = TransparencyOf(state.strokeOpacity);

    switch (kind) {
        case ElementKind::Rect:
            if (CheckVertexLimit(shape, tooMany)) {
                shape.AddLine(x, y);
                shape.AddLine(x + width, y);
                shape.AddLine(x + width, y + height);
                shape.AddLine(x, y + height);
            }
            break;
        case ElementKind::Circle: {
            if (r == 0) break;
            // Centre and radius are cut to whole pixels, while the choice below uses the uncut
            // radius: 19.9 is drawn with radius 19 as a small circle.
            const int c0 = TruncToInt(cx), c1 = TruncToInt(cy), radius = TruncToInt(r);
            if (!CheckVertexLimit(shape, tooMany)) break;
            if (r < 20) {
                // Four curves run through top, right, bottom and left. With radius 10 the control
                // points lie 9.5 from the centre on both axes instead of on the square's corners,
                // which brings the middle of each curve from about 10.6 down to about 10.25. The
                // first vertex is a curve too: it closes the circle from left to top.
                const float R = static_cast<float>(radius), k = 0.95f * R;
                const float fx = static_cast<float>(c0), fy = static_cast<float>(c1);
                shape.AddCurve(fx, fy - R, fx - k, fy - k);
                shape.AddCurve(fx + R, fy, fx + k, fy - k);
                shape.AddCurve(fx, fy + R, fx + k, fy + k);
                shape.AddCurve(fx - R, fy, fx - k, fy + k);
            } else {
                shape.vertices = CircleVertices(c0, c1, radius);
            }
            break;
        }
        case ElementKind::Ellipse: {
            // An ellipse without one of its radii makes no shape.
            if (rx == 0 || ry == 0) break;
            const int c1 = TruncToInt(cy);
            if (!CheckVertexLimit(shape, tooMany)) break;
            // Built as a circle of radius rx, then scaled vertically about the same cut centre.
            // With rx 20 and ry 10 the factor is 0.5, and a top 20 above the centre moves to 10
            // above it. The test for zero radii also guards this division.
            shape.vertices = CircleVertices(TruncToInt(cx), c1, TruncToInt(rx));
            ScaleVertically(shape, ry / rx, static_cast<float>(c1));
            break;
        }
        case ElementKind::Line:
            if (CheckVertexLimit(shape, tooMany)) {
                shape.AddLine(x1, y1);
                shape.AddLine(x2, y2);
            }
            if (shape.borderWidth < 1 && !state.strokeNone) shape.borderWidth = 1;
            break;
        default:
            break;
    }

    // Comes after all vertices exist, so one call serves every kind of shape.
    ApplyTransform(shape, state.transform);
    // A shape without a vertex is left out. A path whose data failed before its first vertex ends
    // without an error, so that the reading goes on.
    if (shape.vertices.empty()) return ok || pathDataFailed;
    // A shape with neither fill nor outline paints nothing, and the editor keeps no such shape.
    if (!shape.filled && shape.borderWidth == 0) return ok;
    // Emitted even when `ok` is false: a shape that broke off after some vertices is kept, and the
    // return value then ends the reading.
    Emit(std::move(shape));
    return ok;
}

// Walks the text from one known element to the next, with a stack of inherited states for the open
// groups. Elements it does not know are passed over, yet their known children are still found.
void SvgReader::Read(std::string_view text) {
    ElementFinder finder(text);
    std::array<InheritedState, kStackLevels> stack{};
    int depth = 0;  // levels deeper than the stack share its last entry
    size_t offset = 0;
    for (;;) {
        size_t start = 0;
        const ElementKind kind = finder.Find(offset, start);
        if (kind == ElementKind::None) return;
        size_t end = std::string_view::npos;
        switch (kind) {
            case ElementKind::Comment:
                // The whole comment is skipped, so elements inside it are not read.
                end = FindEnd(text, "-->", start + 2, 2);
                break;
            case ElementKind::GroupEnd:
                end = start + 3;
                break;
            case ElementKind::Text: {
                // A text element that closes its own start tag holds no text, and ends there.
                const size_t tagEnd = TagEnd(text, start + 1);
                // The '>' lies behind at least "<text", so the character before it exists.
                end = tagEnd != std::string_view::npos && text[tagEnd - 1] == '/'
                          ? tagEnd
                          : FindEnd(text, "</text>", start + 2, 6);
                break;
            }
            default:
                end = TagEnd(text, start + 1);
                break;
        }
        // An element whose end is missing runs to the end of the text: nothing follows it.
        if (end == std::string_view::npos || end >= text.size()) return;
        offset = end;
        // A copy of the enclosing group's state: what a shape or text sets on it is gone with the
        // next element.
        InheritedState state = stack[std::min(depth, kStackLevels - 1)];
        bool ok = true;
        switch (kind) {
            case ElementKind::Comment:
                break;
            case ElementKind::GroupStart: {
                const bool selfClosing = text[end - 1] == '/';
                ok = ReadGroup(text.substr(start, end - start), state);
                // A self-closing group has no end tag to undo the step, so it must not raise the
                // depth. Beyond the stack the depth still counts up without storing anything;
                // otherwise the end tags of deep groups would leave the outer ones too early.
                if (ok && !selfClosing && ++depth < kStackLevels) stack[depth] = state;
                break;
            }
            case ElementKind::GroupEnd:
                // A surplus end tag at the top level is ignored, which keeps the stack index from
                // going below 0.
                if (depth > 0) --depth;
                break;
            case ElementKind::Text:
                // Text is passed with its final '>', unlike shapes, whose piece stops before the
                // '>' or the '/'.
                ok = ReadText(text.substr(start, end + 1 - start), state);
                break;
            default: {
                // A start tag that closes itself ends before its '/'.
                const size_t tagEnd = text[end - 1] == '/' ? end - 1 : end;
                ok = ReadShape(kind, text.substr(start, tagEnd - start), state);
                break;
            }
        }
        // The first failure ends the reading; items emitted so far stay in the result or with the
        // receiver.
        if (!ok) {
            m_result.ok = false;
            return;
        }
    }
}

// Without a receiver the items collect in the result, and ReadSvgText limits their coordinates at
// the end. An item handed to `take` is out of reach by then, so it has to be limited here first.
void SvgReader::Emit(VectorItem&& item) {
    if (!m_options.take) {
        m_result.items.emplace_back(std::move(item));
        return;
    }
    KeepCoordinatesInRange(item);
    m_options.take(std::move(item));
}

namespace {

// The <use> elements of the text: copies of other elements, which the reader does not make.
int CountUseElements(std::string_view text) {
    int count = 0;
    for (size_t at = text.find("<use"); at != std::string_view::npos; at = text.find("<use", at + 4)) {
        const size_t next = at + 4;
        // The character after the name must end it, so that a longer name beginning with "use" is
        // not counted. A text that stops right after the name counts as well.
        if (next >= text.size() || SvgSourceReader::IsSpace(text[next]) || text[next] == '/' || text[next] == '>')
            ++count;
    }
    return count;
}

}  // namespace

std::string UseElementsSkippedMessage(int count) {
    return std::to_string(count) + (count == 1 ? " <use> element was" : " <use> elements were") +
           " not imported: copies of other elements are not supported.";
}

SvgReadResult ReadSvgText(std::string_view bytes, const SvgReadOptions& options) {
    SvgReadResult result;
    // The text ends at the first null byte; without one, npos makes substr take everything.
    const size_t nul = bytes.find('\0');
    const std::string_view raw = bytes.substr(0, nul);
    // A UTF-8 file, the usual kind, is read where it lies: a copy of a large file costs as much
    // fresh memory again.
    const bool utf8 = platform::IsValidUtf8(raw);
    // Owns the converted text that the view below refers to, so it has to live until the reading
    // and the counting are done.
    const std::string decoded = utf8 ? std::string() : platform::DecodeDocumentBytes(raw);
    const std::string_view text = utf8 ? raw : std::string_view(decoded);
    SvgReader(options, result).Read(text);
    KeepCoordinatesInRange(result.items);
    // Added last, and also after a reading that failed, since the count covers the whole text.
    if (const int uses = CountUseElements(text); uses > 0) result.messages.push_back(UseElementsSkippedMessage(uses));
    return result;
}

SvgReadResult ReadSvgFile(const std::string& path, const SvgReadOptions& options) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SvgReadResult result;
        result.ok = false;
        result.messages.push_back(std::string(kCouldNotOpenMessage) + " " + path);
        return result;
    }
    // Read at its size in one go: growing the text as it comes would copy a large file over and
    // over into ever new memory.
    std::string bytes;
    in.seekg(0, std::ios::end);
    // A failed tellg gives -1, which the test below sends to the other branch.
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0 && in) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), size);
        // Cuts the buffer to the bytes actually read, in case the file yields fewer than its size
        // promised; the rest would be null bytes.
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    } else {
        // Reached when the size is unknown or 0. The source is then read to its end piece by
        // piece, so one that reports no size still delivers its content, and an empty file gives
        // an empty text.
        in.clear();
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return ReadSvgText(bytes, options);
}

}  // namespace glim::formats::svg
