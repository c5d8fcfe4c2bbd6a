// Colours and the style attribute of the SVG reader.

#include "formats/svg/svg_values.h"

#include "base/text/numbers.h"

#include <algorithm>
#include <string>

namespace glim::formats::svg {

namespace {

// Turns SVG colour values and the text of a style attribute into the numbers the reader keeps.
// ParseColor takes one whole value and always gives a colour, choosing between the rgb form, the
// hexadecimal form and the keyword table. ParseStyle runs a lexer of its own over the text and, by
// the token it peeks, hands each property to a helper that consumes name, colon and value from
// that same lexer. The helpers report an error by a message and false, which ends the parse;
// values stored before it stay. No state outlives a call.
struct NamedColor {
    const char* name;
    int r, g, b;
};

// The colour keywords of SVG 1.1.
constexpr NamedColor kNamedColors[] = {
    {"aliceblue", 240, 248, 255},
    {"antiquewhite", 250, 235, 215},
    {"aqua", 0, 255, 255},
    {"aquamarine", 127, 255, 212},
    {"azure", 240, 255, 255},
    {"beige", 245, 245, 220},
    {"bisque", 255, 228, 196},
    {"black", 0, 0, 0},
    {"blanchedalmond", 255, 235, 205},
    {"blue", 0, 0, 255},
    {"blueviolet", 138, 43, 226},
    {"brown", 165, 42, 42},
    {"burlywood", 222, 184, 135},
    {"cadetblue", 95, 158, 160},
    {"chartreuse", 127, 255, 0},
    {"chocolate", 210, 105, 30},
    {"coral", 255, 127, 80},
    {"cornflowerblue", 100, 149, 237},
    {"cornsilk", 255, 248, 220},
    {"crimson", 220, 20, 60},
    {"cyan", 0, 255, 255},
    {"darkblue", 0, 0, 139},
    {"darkcyan", 0, 139, 139},
    {"darkgoldenrod", 184, 134, 11},
    {"darkgray", 169, 169, 169},
    {"darkgreen", 0, 100, 0},
    {"darkgrey", 169, 169, 169},
    {"darkkhaki", 189, 183, 107},
    {"darkmagenta", 139, 0, 139},
    {"darkolivegreen", 85, 107, 47},
    {"darkorange", 255, 140, 0},
    {"darkorchid", 153, 50, 204},
    {"darkred", 139, 0, 0},
    {"darksalmon", 233, 150, 122},
    {"darkseagreen", 143, 188, 143},
    {"darkslateblue", 72, 61, 139},
    {"darkslategray", 47, 79, 79},
    {"darkslategrey", 47, 79, 79},
    {"darkturquoise", 0, 206, 209},
    {"darkviolet", 148, 0, 211},
    {"deeppink", 255, 20, 147},
    {"deepskyblue", 0, 191, 255},
    {"dimgray", 105, 105, 105},
    {"dimgrey", 105, 105, 105},
    {"dodgerblue", 30, 144, 255},
    {"firebrick", 178, 34, 34},
    {"floralwhite", 255, 250, 240},
    {"forestgreen", 34, 139, 34},
    {"fuchsia", 255, 0, 255},
    {"gainsboro", 220, 220, 220},
    {"ghostwhite", 248, 248, 255},
    {"gold", 255, 215, 0},
    {"goldenrod", 218, 165, 32},
    {"gray", 128, 128, 128},
    {"grey", 128, 128, 128},
    {"green", 0, 128, 0},
    {"greenyellow", 173, 255, 47},
    {"honeydew", 240, 255, 240},
    {"hotpink", 255, 105, 180},
    {"indianred", 205, 92, 92},
    {"indigo", 75, 0, 130},
    {"ivory", 255, 255, 240},
    {"khaki", 240, 230, 140},
    {"lavender", 230, 230, 250},
    {"lavenderblush", 255, 240, 245},
    {"lawngreen", 124, 252, 0},
    {"lemonchiffon", 255, 250, 205},
    {"lightblue", 173, 216, 230},
    {"lightcoral", 240, 128, 128},
    {"lightcyan", 224, 255, 255},
    {"lightgoldenrodyellow", 250, 250, 210},
    {"lightgray", 211, 211, 211},
    {"lightgreen", 144, 238, 144},
    {"lightgrey", 211, 211, 211},
    {"lightpink", 255, 182, 193},
    {"lightsalmon", 255, 160, 122},
    {"lightseagreen", 32, 178, 170},
    {"lightskyblue", 135, 206, 250},
    {"lightslategray", 119, 136, 153},
    {"lightslategrey", 119, 136, 153},
    {"lightsteelblue", 176, 196, 222},
    {"lightyellow", 255, 255, 224},
    {"lime", 0, 255, 0},
    {"limegreen", 50, 205, 50},
    {"linen", 250, 240, 230},
    {"magenta", 255, 0, 255},
    {"maroon", 128, 0, 0},
    {"mediumaquamarine", 102, 205, 170},
    {"mediumblue", 0, 0, 205},
    {"mediumorchid", 186, 85, 211},
    {"mediumpurple", 147, 112, 219},
    {"mediumseagreen", 60, 179, 113},
    {"mediumslateblue", 123, 104, 238},
    {"mediumspringgreen", 0, 250, 154},
    {"mediumturquoise", 72, 209, 204},
    {"mediumvioletred", 199, 21, 133},
    {"midnightblue", 25, 25, 112},
    {"mintcream", 245, 255, 250},
    {"mistyrose", 255, 228, 225},
    {"moccasin", 255, 228, 181},
    {"navajowhite", 255, 222, 173},
    {"navy", 0, 0, 128},
    {"oldlace", 253, 245, 230},
    {"olive", 128, 128, 0},
    {"olivedrab", 107, 142, 35},
    {"orange", 255, 165, 0},
    {"orangered", 255, 69, 0},
    {"orchid", 218, 112, 214},
    {"palegoldenrod", 238, 232, 170},
    {"palegreen", 152, 251, 152},
    {"paleturquoise", 175, 238, 238},
    {"palevioletred", 219, 112, 147},
    {"papayawhip", 255, 239, 213},
    {"peachpuff", 255, 218, 185},
    {"peru", 205, 133, 63},
    {"pink", 255, 192, 203},
    {"plum", 221, 160, 221},
    {"powderblue", 176, 224, 230},
    {"purple", 128, 0, 128},
    {"red", 255, 0, 0},
    {"rosybrown", 188, 143, 143},
    {"royalblue", 65, 105, 225},
    {"saddlebrown", 139, 69, 19},
    {"salmon", 250, 128, 114},
    {"sandybrown", 244, 164, 96},
    {"seagreen", 46, 139, 87},
    {"seashell", 255, 245, 238},
    {"sienna", 160, 82, 45},
    {"silver", 192, 192, 192},
    {"skyblue", 135, 206, 235},
    {"slateblue", 106, 90, 205},
    {"slategray", 112, 128, 144},
    {"slategrey", 112, 128, 144},
    {"snow", 255, 250, 250},
    {"springgreen", 0, 255, 127},
    {"steelblue", 70, 130, 180},
    {"tan", 210, 180, 140},
    {"teal", 0, 128, 128},
    {"thistle", 216, 191, 216},
    {"tomato", 255, 99, 71},
    {"turquoise", 64, 224, 208},
    {"violet", 238, 130, 238},
    {"wheat", 245, 222, 179},
    {"white", 255, 255, 255},
    {"whitesmoke", 245, 245, 245},
    {"yellow", 255, 255, 0},
    {"yellowgreen", 154, 205, 50},
};
// Ties the table to its number of rows, so a row lost or added by accident stops the build; a
// deliberate change must change the number too.
static_assert(std::size(kNamedColors) == 147);

// What ParseColor gives for an empty value or one it does not recognise.
constexpr ColorRef kGrey = MakeRgb(128, 128, 128);
// A light grey of its own for a '#' value that has neither three nor six characters after the
// sign.
constexpr ColorRef kWrongLengthHex = MakeRgb(221, 221, 221);

// Compares exactly, so the caller must lower the case first: "Red" as written finds nothing. The
// pointer is into the constant table and stays valid; null means no such keyword.
const NamedColor* FindNamedColor(const std::string& lowerName) {
    for (const NamedColor& c : kNamedColors)
        if (lowerName == c.name) return &c;
    return nullptr;
}

// One component of an rgb(...) value: a percentage, or an integer.
int RgbComponent(const std::string& text) {
    std::string v = TrimSpace(text);
    if (const size_t percent = v.find('%'); percent != std::string::npos) {
        // Each percent sign is removed before the conversion, wherever it stands in the component.
        v.erase(std::remove(v.begin(), v.end(), '%'), v.end());
        return TruncToInt(platform::LeadingDouble(v) * 255.0 / 100.0 + 0.5);  // 50% is 128
    }
    // Keeps the low eight bits instead of clamping: 300 becomes 44 and -1 becomes 255.
    return static_cast<int>(platform::LeadingInt(v) & 0xFF);
}

// rgb(r, g, b): the text between "(" and the next ",", then up to the following ",", then up to
// the following ")"; a component that is not there reads as 0.
ColorRef ParseRgbFunction(const std::string& value) {
    std::string parts[3];
    size_t at = value.find('(');
    // The delimiter that must close each component. Each search starts just after the previous
    // delimiter, so the order here is the order of the parts.
    const char ends[3] = {',', ',', ')'};
    for (int i = 0; i < 3 && at != std::string::npos; ++i) {
        const size_t from = at + 1;
        at = value.find(ends[i], from);
        parts[i] = value.substr(from, at == std::string::npos ? std::string::npos : at - from);
        // A part without its closing delimiter is dropped even when it holds digits, and the loop
        // then ends: "rgb(10,20)" has no second comma, so it gives 10, 0, 0.
        if (at == std::string::npos) parts[i].clear();
    }
    return MakeRgb(RgbComponent(parts[0]), RgbComponent(parts[1]), RgbComponent(parts[2]));
}

// A pair of hexadecimal digits as "0x" and the pair reads in the C library: its leading
// hexadecimal digits, or 0.
int HexPair(std::string_view pair) {
    int value = 0;
    for (char c : pair) {
        // Stops at the first character that is no digit and keeps what was read: "1g" gives 1,
        // "g1" gives 0.
        if (!SvgLexer::IsHexDigit(c)) break;
        value = value * 16 + SvgLexer::HexValue(c);
    }
    return value;
}

// Expects the '#' still at v[0], so the sizes tested are one more than the number of digits.
// Digits themselves are not checked here; HexPair settles what a wrong one counts as.
ColorRef ParseHexColor(const std::string& v) {
    if (v.size() == 7) return MakeRgb(HexPair(v.substr(1, 2)), HexPair(v.substr(3, 2)), HexPair(v.substr(5, 2)));
    if (v.size() == 4) {
        // The short form doubles each digit: "#1af" reads as 11, aa, ff, which is 17, 170, 255.
        auto twice = [&](size_t i) { return HexPair(std::string(2, v[i])); };
        return MakeRgb(twice(1), twice(2), twice(3));
    }
    return kWrongLengthHex;
}

// The property readers of the style attribute: each is called while its name is the next token.
bool ExpectColon(SvgLexer& lexer, Messages& messages) {
    // The first token is the property name, which ParseStyle has only peeked at; the second must
    // be the colon. Both are consumed even when the check fails.
    TokenValue token;
    lexer.NextToken(token);
    if (lexer.NextToken(token) != ':') {
        messages.push_back("expecting colon");
        return false;
    }
    return true;
}

// A flag of 0 means "none" and 1 means a colour is painted. Color and flag are written only when a
// value is recognised, so the caller must set both beforehand.
bool ParseStyleColor(SvgLexer& lexer, ColorRef& color, int& flag, Messages& messages) {
    if (!ExpectColon(lexer, messages)) return false;
    TokenValue token;
    const int code = lexer.PeekToken();
    if (code == '#') {
        lexer.NextToken(token);
        // The digits are taken as characters from the lexer's reader, not as tokens, and the '#'
        // is put back in front because ParseColor chooses the hexadecimal form by it. At most six
        // digits are taken.
        std::string digits = "#";
        char c;
        SvgSourceReader& reader = lexer.Reader();
        while (digits.size() < 7 && reader.GetChar(c) && SvgLexer::IsHexDigit(c)) digits.push_back(c);
        if (digits.size() < 7) reader.UngetChar(c);
        color = ParseColor(digits);
        flag = 1;
        return true;
    }
    // A keyword that is neither "none" nor in the table is consumed without an error and leaves
    // color and flag as the caller set them.
    if (code == kTokName) {
        lexer.NextToken(token);
        const std::string name = LowerAscii(token.text);
        if (name == "none") {
            flag = 0;
            color = MakeRgb(255, 255, 255);
        } else if (const NamedColor* named = FindNamedColor(name)) {
            color = MakeRgb(named->r, named->g, named->b);
            flag = 1;
        }
        return true;
    }
    if (code == kTokRgb) {
        lexer.NextToken(token);
        if (lexer.NextToken(token) != '(') {
            messages.push_back("expecting left parenthesis");
            return false;
        }
        int components[3] = {0, 0, 0};
        for (int& component : components) {
            if (lexer.NextToken(token) != kTokInteger) {
                messages.push_back("expecting color value");
                return false;
            }
            // Wraps to eight bits as RgbComponent does, so 256 becomes 0.
            component = static_cast<int>(platform::LeadingInt(token.text) & 0xFF);
            // Whatever token stands here is consumed unchecked; on the third pass this takes the
            // closing parenthesis, leaving the lexer after the whole value.
            lexer.NextToken(token);  // the separator, or the closing parenthesis
        }
        color = MakeRgb(components[0], components[1], components[2]);
        flag = 1;
        return true;
    }
    return true;  // nothing read; the caller's presets stand
}

// Takes just the number token; anything after it is left to the loop of ParseStyle. Value is
// unchanged on failure.
bool ParseStyleNumber(SvgLexer& lexer, float& value, Messages& messages) {
    if (!ExpectColon(lexer, messages)) return false;
    TokenValue token;
    const int code = lexer.NextToken(token);
    if (code == kTokInteger)
        value = static_cast<float>(platform::LeadingInt(token.text));
    else if (code == kTokDecimal)
        value = static_cast<float>(platform::LeadingDouble(token.text));
    else {
        messages.push_back("expecting value");
        return false;
    }
    return true;
}

// Takes exactly one token, whatever its code, so after the colon it cannot fail.
bool ParseStyleString(SvgLexer& lexer, std::string& value, Messages& messages) {
    if (!ExpectColon(lexer, messages)) return false;
    TokenValue token;
    lexer.NextToken(token);
    value = token.text;
    return true;
}

}  // namespace

// Has no way to report "none", which would come out grey; a caller that allows it must test for it
// first, as ReadTextAttributes does.
ColorRef ParseColor(std::string_view text) {
    const std::string v = TrimSpace(text);
    if (v.empty()) return kGrey;
    // Looks for the letters anywhere in the value, so "rgba(...)" is read here too, by its first
    // three components. Only all-lower or all-upper spelling matches.
    if (v.find("rgb") != std::string::npos || v.find("RGB") != std::string::npos) return ParseRgbFunction(v);
    if (v[0] == '#') return ParseHexColor(v);
    if (const NamedColor* named = FindNamedColor(LowerAscii(v))) return MakeRgb(named->r, named->g, named->b);
    return kGrey;
}

// Values is both input and output: a property the text does not name keeps what the caller put
// there, which is how ReadTextAttributes passes inherited values through.
bool ParseStyle(std::string_view text, StyleValues& values, Messages& messages) {
    SvgLexer lexer(text, messages);
    TokenValue token;
    // Held back until the whole text is read, because stroke and stroke-width may come in either
    // order. The last stroke property decides.
    int strokeFlag = 1;
    for (;;) {
        const int code = lexer.PeekToken();
        if (IsEndToken(code)) break;
        bool ok = true;
        float number = 1.0f;
        switch (code) {
            case kTokFill: {
                // Presets for a value ParseStyleColor does not recognise: the fill is then on with
                // colour 0, not the colour the caller passed in.
                ColorRef color = 0;
                int flag = 1;
                ok = ParseStyleColor(lexer, color, flag, messages);
                if (ok) {
                    values.fillColor = color;
                    values.fillOn = flag;
                }
                break;
            }
            case kTokStroke: {
                ColorRef color = 0;
                int flag = 1;
                ok = ParseStyleColor(lexer, color, flag, messages);
                if (ok) {
                    values.strokeColor = color;
                    strokeFlag = flag;
                    // Assigned both ways, so a stroke with a colour also cancels an earlier
                    // "none".
                    values.strokeNone = flag == 0;
                }
                break;
            }
            case kTokStrokeWidth:
                ok = ParseStyleNumber(lexer, number, messages);
                // Rounds most fractions up, so that thin lines stay visible: 0.2 becomes 1 and 1.5
                // becomes 2, while 1 stays 1. SvgReader::StrokeWidthOf follows the same rule for
                // the attribute.
                if (ok) values.strokeWidth = TruncToInt(number + 0.9f);
                break;
            case kTokFillOpacity:
                ok = ParseStyleNumber(lexer, number, messages);
                if (ok) values.fillOpacity = number;
                break;
            case kTokStrokeOpacity:
                ok = ParseStyleNumber(lexer, number, messages);
                if (ok) values.strokeOpacity = number;
                break;
            case kTokFontSize:
                ok = ParseStyleNumber(lexer, number, messages);
                // Rounds to the nearest whole size: 12.4 gives 12, 12.5 gives 13.
                if (ok) values.fontSize = TruncToInt(number + 0.5f);
                break;
            case kTokFontFamily:
                ok = ParseStyleString(lexer, values.fontFamily, messages);
                break;
            default:
                // Separators, unknown properties and left-over value tokens are dropped one at a
                // time. The token must be consumed, since the loop only peeks and would otherwise
                // meet it again without end.
                lexer.NextToken(token);
                break;
        }
        if (!ok) return false;
    }
    // Applied last so that "stroke:none;stroke-width:3" ends with width 0 just as the reverse
    // order does.
    if (strokeFlag == 0) values.strokeWidth = 0;
    return true;
}

}  // namespace glim::formats::svg
