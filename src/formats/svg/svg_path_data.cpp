/*
 * Reads the commands of SVG path data and adds their lines and quadratic curves to a VectorShape.
 * ParsePathData builds a PathParser, whose Run loop takes a command letter or repeats the last
 * one, fetches its numbers and turns them into absolute coordinates. Cubics and arcs are
 * approximated by quadratics, since Curve takes one control point. The current point, the subpath
 * start and the last control points carry over between commands, so helpers must run before Run
 * moves the current point. Once canAdd refuses, segments are dropped but parsing continues.
 */
#include "formats/svg/svg_path_data.h"

#include "base/text/numbers.h"
#include "formats/svg/svg_values.h"
#include "geom/curve_fitter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace glim::formats::svg {

namespace {

// Lies outside the range of the token codes, so it cannot be mistaken for a command.
constexpr int kNoCommand = 99999;
constexpr double kPi = 3.1415926535;
constexpr double kTwoPi = 6.283185307;

// Blanks around every command letter and before every minus sign, so that M10-5 reads as M, 10
// and -5 (a name would otherwise swallow the digits after a letter). The minus sign of an exponent
// stays with its number.
std::string SpacedOut(std::string_view text) {
    static constexpr const char kLetters[] = "mMlLzZcCsSqQtTaAhHvV";
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // strchr would also match the terminator, so NUL is excluded first.
        if (c != 0 && std::strchr(kLetters, c)) {
            out.push_back(' ');
            out.push_back(c);
            out.push_back(' ');
        } else if (c == '-') {
            // In "1e-5" the minus follows an e that follows a digit, so no blank is added and the
            // lexer reads one number.
            const bool exponent = i >= 2 && (text[i - 1] == 'e' || text[i - 1] == 'E') &&
                                  (SvgLexer::IsDigit(text[i - 2]) || text[i - 2] == '.');
            if (!exponent) out.push_back(' ');
            out.push_back(c);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// The signed angle from u to v.
double Angle(double ux, double uy, double vx, double vy) {
    const double length = std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy);
    // A vector of length zero gives the angle 0. The clamp keeps rounding from pushing the cosine
    // past 1, where acos would return NaN.
    const double cosine = length == 0 ? 1.0 : std::clamp((ux * vx + uy * vy) / length, -1.0, 1.0);
    const double angle = std::acos(cosine);
    // The cross product gives the sign: from (1, 0) to (0, 1) is plus a quarter turn, to (0, -1)
    // minus a quarter turn.
    return ux * vy - uy * vx < 0 ? -angle : angle;
}

// Holds the state of one pass over one path. The shape, the canAdd function and the messages are
// references and must outlive the parser.
class PathParser {
public:
    PathParser(std::string_view text, VectorShape& shape, const std::function<bool()>& canAdd, Messages& messages)
        : m_text(SpacedOut(text)), m_lexer(m_text, messages), m_shape(shape), m_canAdd(canAdd), m_messages(messages) {}

    bool Run();

private:
    bool Numbers(int count, float* out);
    void Line(float x, float y, bool restart) {
        if (m_canAdd()) m_shape.AddLine(x, y, restart);
    }
    void Curve(float x, float y, float cx, float cy) {
        if (m_canAdd()) m_shape.AddCurve(x, y, cx, cy);
    }
    void Cubic(float x1, float y1, float x2, float y2, float x, float y);
    void Arc(float rx, float ry, float rotation, bool largeArc, bool sweep, float x, float y);
    void Close();

    // Must stay declared before m_lexer: members are initialised in this order, and the lexer
    // keeps a view of this string.
    const std::string m_text;  // the data spaced out, which the lexer reads where it lies
    SvgLexer m_lexer;
    VectorShape& m_shape;
    const std::function<bool()>& m_canAdd;
    Messages& m_messages;
    float m_x = 0, m_y = 0;            // current point
    float m_startX = 0, m_startY = 0;  // subpath start
    // Set by Close when it draws the closing line; the next move or line then begins a new contour
    // with its vertex.
    bool m_restartNext = false;
    int m_closeCount = 0;
    // Control points that the smooth curve commands reflect, while the previous command drew
    // that kind of curve.
    bool m_haveCubicControl = false, m_haveQuadControl = false;
    float m_cubicX = 0, m_cubicY = 0, m_quadX = 0, m_quadY = 0;
};

// Reads one group of numbers; a single comma between two of them is optional. On failure the first
// entries of out may already be written, so callers give up at once.
bool PathParser::Numbers(int count, float* out) {
    TokenValue token;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && m_lexer.PeekToken() == ',') m_lexer.NextToken(token);
        const int code = m_lexer.NextToken(token);
        if (!IsNumberToken(code)) {
            m_messages.push_back("expecting float or integer");
            return false;
        }
        out[i] = code == kTokInteger ? static_cast<float>(platform::LeadingInt(token.text))
                                     : static_cast<float>(platform::LeadingDouble(token.text));
    }
    return true;
}

// The current point is the start of the curve, so the caller moves it afterwards.
void PathParser::Cubic(float x1, float y1, float x2, float y2, float x, float y) {
    const float dx = x - m_x, dy = y - m_y;
    // Compares squared lengths: a chord of 30 units or more is handed to AddCubicAsQuadratics, a
    // shorter one becomes a single quadratic.
    if (dx * dx + dy * dy >= 900.0f) {
        AddCubicAsQuadratics(m_shape, m_x, m_y, x1, y1, x2, y2, x, y, m_canAdd);
    } else {
        // This control point makes the quadratic meet the cubic at its middle. From (0, 0) to (10,
        // 0) with controls (0, 10) and (10, 10) it is (5, 15), and both curves pass through (5,
        // 7.5).
        Curve(x, y, 0.75f * x1 + 0.75f * x2 - 0.25f * m_x - 0.25f * x,
              0.75f * y1 + 0.75f * y2 - 0.25f * m_y - 0.25f * y);
    }
}

// Converts the end points to a centre, a start angle and a sweep, then fits quadratics to points
// sampled on the ellipse. A radius of 0 gives a straight line, and negative radii count as
// positive.
void PathParser::Arc(float rxIn, float ryIn, float rotation, bool largeArc, bool sweep, float x, float y) {
    if (rxIn == 0 || ryIn == 0) {
        Line(x, y, false);
        return;
    }
    const double x1 = m_x, y1 = m_y, x2 = x, y2 = y;
    // An arc that ends where it starts draws nothing.
    if (x1 == x2 && y1 == y2) return;
    // The rotation is cut to whole degrees before it is reduced to one turn: 30.7 becomes 30.
    const double phi = std::fmod(std::trunc(static_cast<double>(rotation)), 360.0) * kPi / 180.0;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    double rx = std::fabs(rxIn), ry = std::fabs(ryIn);
    const double dx = (x1 - x2) / 2, dy = (y1 - y2) / 2;
    // Half the chord, turned into the ellipse's own axes; the centre is found in that frame and
    // turned back below.
    const double x1p = cosPhi * dx + sinPhi * dy;
    const double y1p = -sinPhi * dx + cosPhi * dy;
    // Radii too small to reach the end point grow until they just do.
    const double lambda = x1p * x1p / (rx * rx) + y1p * y1p / (ry * ry);
    // Radii of 5 for end points 20 apart give lambda = 100 / 25 = 4, so both double to 10 and the
    // centre falls on the middle of the chord.
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double numerator = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
    const double denominator = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
    // After the radii have grown, the numerator is about 0 and rounding may make it negative; the
    // maximum keeps the square root valid.
    double coefficient = denominator > 0 ? std::sqrt(std::max(0.0, numerator) / denominator) : 0.0;
    // Two ellipses pass through both end points; the sign picks the centre that matches the two
    // flags.
    if (largeArc == sweep) coefficient = -coefficient;
    const double cxp = coefficient * rx * y1p / ry;
    const double cyp = coefficient * (-ry * x1p / rx);
    const double cx = cosPhi * cxp - sinPhi * cyp + (x1 + x2) / 2;
    const double cy = sinPhi * cxp + cosPhi * cyp + (y1 + y2) / 2;
    const double ux = (x1p - cxp) / rx, uy = (y1p - cyp) / ry;
    const double vx = (-x1p - cxp) / rx, vy = (-y1p - cyp) / ry;
    const double theta1 = Angle(1, 0, ux, uy);
    double delta = Angle(ux, uy, vx, vy);
    // Angle gives at most half a turn either way, so a full turn is added or taken off when its
    // sign disagrees with the sweep flag: plus 90 degrees without sweep becomes minus 270.
    if (!sweep && delta > 0)
        delta -= kTwoPi;
    else if (sweep && delta < 0)
        delta += kTwoPi;

    // Past the vertex limit the pieces would all be dropped: a long path need not fit them.
    if (!m_canAdd()) return;
    // dx and dy are half the chord, so eight pieces are used once the end points are about 89
    // units apart, four below that.
    const int pieces = dx * dx + dy * dy >= 2000 ? 8 : 4;
    for (int k = 0; k < pieces; ++k) {
        PointD points[8];
        for (int j = 0; j < 8; ++j) {
            // The last sample, j = 7, lies at the angle where the next piece starts, so
            // neighbouring pieces share that point.
            const double theta = theta1 + k * delta / pieces + j * delta / (7.0 * pieces);
            points[j].x = cosPhi * rx * std::cos(theta) - sinPhi * ry * std::sin(theta) + cx;
            points[j].y = sinPhi * rx * std::cos(theta) + cosPhi * ry * std::sin(theta) + cy;
        }
        CurveFitter fitter;
        fitter.FitCurve(points, 8, 0.5);
        const PointD control = fitter.QuadraticControl();
        Curve(static_cast<float>(fitter.m_endX), static_cast<float>(fitter.m_endY), static_cast<float>(control.x),
              static_cast<float>(control.y));
    }
}

// A single close at the very end marks the shape closed and adds no vertex. Otherwise, as with two
// closed subpaths, a line is drawn back to the subpath start and the next contour is marked to
// restart.
void PathParser::Close() {
    ++m_closeCount;
    // Once a path has two closed subpaths, every contour starts with a restart vertex.
    if (m_closeCount == 2 && !m_shape.vertices.empty()) m_shape.vertices.front().restart = true;
    const int next = m_lexer.PeekToken();  // the letter itself is read
    if (m_restartNext || m_closeCount != 1 || !IsEndToken(next)) {
        m_restartNext = true;
        Line(m_startX, m_startY, false);
    } else {
        m_shape.closed = true;  // one close at the very end: the shape itself is closed
    }
    // Relative commands after a close count from the subpath start.
    m_x = m_startX;
    m_y = m_startY;
}

// Gives false as soon as a command lacks a number; the vertices added until then stay in the
// shape. Numbers that follow a complete group without a new letter repeat the command, so "L 1 2 3
// 4" draws two lines.
bool PathParser::Run() {
    int last = kNoCommand;
    TokenValue token;
    // Seven is the largest group, the one an arc takes.
    float n[7];
    for (;;) {
        const int peeked = m_lexer.PeekToken();
        if (IsEndToken(peeked)) return true;
        const bool letter = peeked >= kTokMoveRel && peeked <= kTokClose;
        // Forgotten until the new command has been carried out, so that a close leaves nothing to
        // repeat.
        if (letter) last = kNoCommand;
        const int command = letter ? peeked : last;
        if (command == kNoCommand) {
            m_lexer.NextToken(token);  // a token that no command takes is passed over
            continue;
        }
        if (letter) m_lexer.NextToken(token);
        // The codes alternate from kTokMoveRel with the relative form first: l is 262, an even
        // distance, L is 263, an odd one. Close has no such pair and is left out.
        const bool relative = command < kTokClose && (command - kTokMoveRel) % 2 == 0;
        const float ox = relative ? m_x : 0.0f, oy = relative ? m_y : 0.0f;
        bool cubic = false, quad = false;
        switch (command) {
            case kTokMoveRel:
            case kTokMoveAbs:
            case kTokLineRel:
            case kTokLineAbs: {
                if (!Numbers(2, n)) return false;
                const float x = n[0] + ox, y = n[1] + oy;
                Line(x, y, m_restartNext);
                m_restartNext = false;
                m_x = x;
                m_y = y;
                // Further pairs after a move letter run through here as lines, so they must not
                // shift the subpath start.
                if (letter && (command == kTokMoveRel || command == kTokMoveAbs)) {
                    m_startX = x;
                    m_startY = y;
                }
                break;
            }
            case kTokHorizontalRel:
            case kTokHorizontalAbs:
                if (!Numbers(1, n)) return false;
                m_x = n[0] + ox;
                Line(m_x, m_y, false);
                break;
            case kTokVerticalRel:
            case kTokVerticalAbs:
                if (!Numbers(1, n)) return false;
                m_y = n[0] + oy;
                Line(m_x, m_y, false);
                break;
            case kTokQuadRel:
            case kTokQuadAbs:
            case kTokSmoothQuadRel:
            case kTokSmoothQuadAbs: {
                const bool smooth = command == kTokSmoothQuadRel || command == kTokSmoothQuadAbs;
                // The smooth form has no control point in its numbers, so its end point comes
                // first in n.
                float* end = smooth ? n : n + 2;
                if (!Numbers(smooth ? 2 : 4, n)) return false;
                float cx = n[0] + ox, cy = n[1] + oy;
                if (smooth) {
                    // Reflects the last control point through the current point: at (10, 0) with
                    // control (5, 8) the new one is (15, -8). Without one the current point
                    // serves.
                    cx = m_haveQuadControl ? 2 * m_x - m_quadX : m_x;
                    cy = m_haveQuadControl ? 2 * m_y - m_quadY : m_y;
                }
                const float x = end[0] + ox, y = end[1] + oy;
                Curve(x, y, cx, cy);
                // A reflected control point is stored as well, so a chain of smooth curves goes on
                // reflecting.
                m_quadX = cx;
                m_quadY = cy;
                m_x = x;
                m_y = y;
                quad = true;
                break;
            }
            case kTokCubicRel:
            case kTokCubicAbs:
            case kTokSmoothCubicRel:
            case kTokSmoothCubicAbs: {
                const bool smooth = command == kTokSmoothCubicRel || command == kTokSmoothCubicAbs;
                if (!Numbers(smooth ? 4 : 6, n)) return false;
                float x1, y1;
                const float* rest = smooth ? n : n + 2;
                if (smooth) {
                    x1 = m_haveCubicControl ? 2 * m_x - m_cubicX : m_x;
                    y1 = m_haveCubicControl ? 2 * m_y - m_cubicY : m_y;
                } else {
                    x1 = n[0] + ox;
                    y1 = n[1] + oy;
                }
                const float x2 = rest[0] + ox, y2 = rest[1] + oy, x = rest[2] + ox, y = rest[3] + oy;
                Cubic(x1, y1, x2, y2, x, y);
                // The second control point is the one next to the end, which a following smooth
                // cubic reflects.
                m_cubicX = x2;
                m_cubicY = y2;
                m_x = x;
                m_y = y;
                cubic = true;
                break;
            }
            case kTokArcRel:
            case kTokArcAbs: {
                if (!Numbers(7, n)) return false;
                const float x = n[5] + ox, y = n[6] + oy;
                // The two flags are read as ordinary numbers; a value other than 0 sets them.
                Arc(n[0], n[1], n[2], n[3] != 0, n[4] != 0, x, y);
                m_x = x;
                m_y = y;
                break;
            }
            case kTokClose:
                Close();
                break;
            default:
                break;
        }
        // Moves and lines have already used and cleared the flag, and Close may just have set it,
        // so these commands are left out.
        if (command != kTokMoveRel && command != kTokMoveAbs && command != kTokLineRel && command != kTokLineAbs &&
            command != kTokClose)
            m_restartNext = false;
        // Overwritten after each command, so a line or a curve of the other kind ends the
        // reflection.
        m_haveCubicControl = cubic;
        m_haveQuadControl = quad;
        // A close is not remembered: numbers directly after it are passed over instead of closing
        // again.
        if (letter && command != kTokClose) last = command;
    }
}

}  // namespace

// The spaced-out copy of the text lives in the parser, so the caller's text is needed just for the
// construction.
bool ParsePathData(std::string_view text, VectorShape& shape, const std::function<bool()>& canAdd, Messages& messages) {
    PathParser parser(text, shape, canAdd, messages);
    return parser.Run();
}

}  // namespace glim::formats::svg
