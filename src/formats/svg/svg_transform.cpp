// Transform lists, lengths and font attributes of the SVG reader.

#include "formats/svg/svg_values.h"

#include "base/text/numbers.h"

#include <cmath>
#include <string>

namespace glim::formats::svg {

namespace {

// Held as a double, so that Radians rounds to float only once, at its end.
constexpr double kTransformPi = 3.1415926535;

// The lexer's code picks the reader: integer tokens go through the integer reader, other numbers
// through the decimal one. Both end as float, the precision of the matrix.
float NumberOf(const TokenValue& token, int code) {
    if (code == kTokInteger) return static_cast<float>(platform::LeadingInt(token.text));
    return static_cast<float>(platform::LeadingDouble(token.text));
}

float Radians(float degrees) { return static_cast<float>(degrees * kTransformPi / 180.0); }

// One row per transform the parser knows. maxValues is an upper bound for the argument list, and
// for the matrix transform it is also the least number accepted.
struct TransformKind {
    int code;
    const char* name;
    size_t maxValues;
};

constexpr TransformKind kTransformKinds[] = {
    {kTokMatrix, "matrix", 6}, {kTokTranslate, "translate", 2}, {kTokScale, "scale", 2},
    {kTokRotate, "rotate", 3}, {kTokSkewX, "skewX", 1},         {kTokSkewY, "skewY", 1},
};

// The matrix of one transform from its values (angles in degrees).
TransformMatrix MatrixOf(int code, const std::vector<float>& v) {
    // Starts as the identity, so each case sets only the fields its transform changes, and an
    // unknown code yields a matrix that moves nothing.
    TransformMatrix t;
    const size_t n = v.size();
    switch (code) {
        case kTokMatrix:
            // Reads six values without looking at n. ParseTransform refuses a matrix with fewer,
            // and any other caller has to do the same.
            t.a = v[0];
            t.b = v[1];
            t.c = v[2];
            t.d = v[3];
            t.tx = v[4];
            t.ty = v[5];
            break;
        case kTokTranslate:
            t.tx = n > 0 ? v[0] : 0.0f;
            t.ty = n > 1 ? v[1] : 0.0f;
            break;
        case kTokScale:
            t.a = n > 0 ? v[0] : 1.0f;
            // A single value scales both axes: scale(2) gives a = d = 2, while scale(2, 3) gives a
            // = 2 and d = 3.
            t.d = n > 1 ? v[1] : t.a;
            break;
        case kTokRotate: {
            const float angle = Radians(n > 0 ? v[0] : 0.0f);
            const float cosA = static_cast<float>(std::cos(angle)), sinA = static_cast<float>(std::sin(angle));
            t.a = cosA;
            t.b = sinA;
            t.c = -sinA;
            t.d = cosA;
            if (n > 1) {
                // About (cx, cy): translate(cx, cy) rotate(angle) translate(-cx, -cy).
                const float cx = v[1], cy = n > 2 ? v[2] : 0.0f;
                // The centre has to map to itself. For rotate(90, 10, 0) the cosine is about 0 and
                // the sine 1, so tx = 10 and ty = -10, and the point (10, 0) lands on (10, 0)
                // again.
                t.tx = cx - cx * cosA + cy * sinA;
                t.ty = cy - cx * sinA - cy * cosA;
            }
            break;
        }
        case kTokSkewX:
            // skewX(45) gives c = 1, which moves each point sideways by its own y: (0, 10) becomes
            // (10, 10).
            t.c = static_cast<float>(std::tan(Radians(n > 0 ? v[0] : 0.0f)));
            break;
        case kTokSkewY:
            t.b = static_cast<float>(std::tan(Radians(n > 0 ? v[0] : 0.0f)));
            break;
        default:
            break;
    }
    return t;
}

}  // namespace

void TransformMatrix::Map(float& x, float& y) const {
    // Both results are computed before either is stored, because x and y are references and the
    // second sum still needs the old x.
    const float nx = a * x + c * y + tx;
    const float ny = b * x + d * y + ty;
    x = nx;
    y = ny;
}

void TransformMatrix::Compose(const TransformMatrix& t) {
    // Built in a separate matrix, since each product reads fields that a write in place would
    // already have changed. Example: after translate(10), composing scale(2) gives a = 2 and tx =
    // 10, so x = 3 maps to 16, scaled first and moved after.
    TransformMatrix r;
    r.a = a * t.a + c * t.b;
    r.c = a * t.c + c * t.d;
    r.tx = a * t.tx + c * t.ty + tx;
    r.b = b * t.a + d * t.b;
    r.d = b * t.c + d * t.d;
    r.ty = b * t.tx + d * t.ty + ty;
    *this = r;
}

// Works onto the matrix as the caller passed it, without resetting it, so a transform already held
// there acts after the ones read here. Text that names no known transform leaves it unchanged and
// still returns true.
bool ParseTransform(std::string_view text, TransformMatrix& matrix, Messages& messages) {
    SvgLexer lexer(text, messages);
    TokenValue token;
    for (;;) {
        const int code = lexer.NextToken(token);
        if (IsEndToken(code)) return true;
        const TransformKind* kind = nullptr;
        for (const TransformKind& k : kTransformKinds)
            if (k.code == code) kind = &k;
        if (!kind) continue;  // anything between transforms is passed over
        if (lexer.NextToken(token) != '(') {
            messages.push_back("expecting a left parenthesis");
            return false;
        }
        std::vector<float> values;
        // Only peeks at the parenthesis, so an empty list skips the loop. translate() then takes
        // the defaults of MatrixOf and changes nothing.
        while (lexer.PeekToken() != ')') {
            const int value = lexer.NextToken(token);
            if (!IsNumberToken(value)) {
                messages.push_back("expecting value");
                return false;
            }
            // Checked before the value is stored, so the list never grows past maxValues.
            if (values.size() == kind->maxValues) {
                messages.push_back(std::string("too many arguments to ") + kind->name);
                return false;
            }
            values.push_back(NumberOf(token, value));
            const int next = lexer.PeekToken();
            if (next == ',') {
                lexer.NextToken(token);
            } else if (next != ')') {
                messages.push_back("expecting a right parenthesis");
                return false;
            }
        }
        // Takes the closing parenthesis that the loop has only peeked at, so the next round starts
        // behind this transform.
        lexer.NextToken(token);
        // A matrix names all six of its values; fewer would collapse the shape.
        if (kind->code == kTokMatrix && values.size() < kind->maxValues) {
            messages.push_back("too few arguments to matrix");
            return false;
        }
        matrix.Compose(MatrixOf(kind->code, values));
    }
}

void ApplyTransform(VectorShape& shape, const TransformMatrix& matrix) {
    // Skips the walk over the vertices when no coordinate would change.
    if (matrix.IsIdentity()) return;
    for (VectorVertex& v : shape.vertices) {
        matrix.Map(v.x, v.y);
        // The control point is mapped only where the vertex is marked as a curve. An affine map of
        // anchors and control point gives exactly the mapped curve, so nothing has to be split
        // again.
        if (v.curve) matrix.Map(v.cx, v.cy);
    }
}

double ParseNumber(std::string_view text) { return platform::LeadingDouble(text); }

// Takes the text by value because it cuts the unit out of its own copy. "10pt" becomes "10" times
// 1.25, which is 12.5, and "50%" becomes 50 times 5, which is 250.
float ParseLength(std::string text) {
    struct Unit {
        const char* name;
        double factor;
    };
    static constexpr Unit kUnits[] = {{"em", 0.05},  {"ex", 0.05}, {"px", 1.0},  {"pt", 1.25},     {"pc", 15.0},
                                      {"cm", 35.43}, {"mm", 3.54}, {"in", 90.0}, {"%", 0.01 * 500}};
    double factor = 1.0;
    // The first unit of the table found anywhere in the text wins, so table order decides when a
    // text holds more than one.
    for (const Unit& unit : kUnits) {
        const std::string name = unit.name;
        if (text.find(name) == std::string::npos) continue;
        factor = unit.factor;
        // The search resumes at the same index, because erasing pulls the rest of the text down to
        // it.
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at))
            text.erase(at, name.size());
        break;
    }
    while (!text.empty() && SvgSourceReader::IsSpace(text.back())) text.pop_back();
    return static_cast<float>(ParseNumber(text) * factor);
}

int FontSizeOf(std::string_view value) { return TruncToInt(ParseLength(TrimSpace(value))); }

// Knows just two weights: the listed values give 700, and anything else, "600" or an empty value
// included, gives 400.
int FontWeightOf(std::string_view value) {
    const std::string v = TrimSpace(value);
    if (v == "bold" || v == "700" || v == "800" || v == "900") return 700;
    return 400;
}

bool IsItalicStyle(std::string_view value) { return TrimSpace(value) == "italic"; }

// A list of families, recognised by its comma, is replaced by "arial" as a whole. A single name is
// returned as it stands, without trimming.
std::string FontFamilyOf(std::string_view value) {
    if (value.find(',') != std::string_view::npos) return "arial";
    return std::string(value);
}

}  // namespace glim::formats::svg
