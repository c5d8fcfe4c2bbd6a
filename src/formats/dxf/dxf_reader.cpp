#include "formats/dxf/dxf_reader.h"

#include <dl_codes.h>
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <sstream>
#include <variant>

#include "base/system/shared_library.h"
#include "base/text/codepage.h"
#include "base/text/numbers.h"
#include "formats/emf/emf_playback.h"
#include "formats/emf/emf_records.h"
#include "formats/emf/metafile_shapes.h"

#ifndef GLIM_DXF_LIBRARY
#define GLIM_DXF_LIBRARY "libdxflib.so.3"
#endif

namespace glim::formats::dxf {

namespace {

// dxflib is loaded when the first drawing is read: a run that reads none never maps it. Its
// reader's constructor, reading and destructor are looked up by their linker names and called
// with the reader as their first argument, which is how the C++ ABI passes `this`.
struct DxfCalls {
    void (*construct)(DL_Dxf*) = nullptr;
    bool (*in)(DL_Dxf*, std::istream&, DL_CreationInterface*) = nullptr;
    void (*destroy)(DL_Dxf*) = nullptr;
    std::string missing;  // why the library cannot be used; empty when all three were found
};

const DxfCalls& Dxflib() {
    static const DxfCalls calls = [] {
        static platform::SharedLibrary library(GLIM_DXF_LIBRARY);
        DxfCalls c;
        c.construct = library.Function<void(DL_Dxf*)>("_ZN6DL_DxfC1Ev");
        c.in = library.Function<bool(DL_Dxf*, std::istream&, DL_CreationInterface*)>(
            "_ZN6DL_Dxf2inERSiP20DL_CreationInterface");
        c.destroy = library.Function<void(DL_Dxf*)>("_ZN6DL_DxfD1Ev");
        if (!c.construct || !c.in || !c.destroy) c.missing = library.Error();
        return c;
    }();
    return calls;
}

// The library's reader in room of its size, made and destroyed by the library.
class LoadedDxfReader {
public:
    explicit LoadedDxfReader(const DxfCalls& calls) : m_calls(calls) { m_calls.construct(Reader()); }
    ~LoadedDxfReader() { m_calls.destroy(Reader()); }
    LoadedDxfReader(const LoadedDxfReader&) = delete;
    LoadedDxfReader& operator=(const LoadedDxfReader&) = delete;
    void Read(std::istream& in, DL_CreationInterface* creation) { m_calls.in(Reader(), in, creation); }

private:
    DL_Dxf* Reader() { return std::launder(reinterpret_cast<DL_Dxf*>(m_room)); }
    const DxfCalls& m_calls;
    alignas(DL_Dxf) unsigned char m_room[sizeof(DL_Dxf)];
};

constexpr double kPi = 3.14159265358979323846;
// Blocks inserted in blocks deeper than this are left out (a block that inserts itself would
// never end).
constexpr int kMaxInsertDepth = 16;
// A spline of more pieces than this is drawn with this many.
constexpr int kMaxSplinePieces = 4096;
// Most entities the drawing of the inserts may go through (an insert of a block that inserts
// itself, or a large array of them, multiplies what is drawn with each level).
constexpr long long kMaxInsertWalk = 2000000;
// The longest line the library reads: it stops reading (and never comes to an end) at a longer one.
constexpr size_t kMaxDxfLine = 1023;
// A text's font size for its height in the drawing: the height of its capitals, which are about
// 0.72 of the font's size.
constexpr double kFontSizePerHeight = 1.0 / 0.72;
// Lines of a paragraph text follow one another at 5/3 of the text's height.
constexpr double kLineSpacing = 5.0 / 3.0;

// An item of the drawing in its own units (y upward), with its text size kept exactly until the
// end, and whether its colour is that of the block insert that draws it.
struct Drawn {
    VectorItem item;
    double textSize = 0;
    bool byBlock = false;
};

struct InsertRef {
    DL_InsertData data;
    ColorRef colour = 0;
    bool byBlock = false;
};

// An entity that cannot be drawn, counted where it would be drawn.
struct Undrawn {};

using Entry = std::variant<Drawn, InsertRef, Undrawn>;

struct Block {
    PointD base;
    std::vector<Entry> entries;
};

ColorRef AciColour(int index) {
    // 7 is white on a CAD program's dark screen and black on paper: the stage is paper.
    if (index <= 0 || index >= 255 || index == 7) return 0;
    const auto channel = [&](int i) { return static_cast<int>(std::lround(dxfColors[index][i] * 255.0)); };
    return MakeRgb(channel(0), channel(1), channel(2));
}

ColorRef TrueColour(int rgb) { return MakeRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The texts of the drawing are UTF-8 in newer files and Windows-1252 in older ones; "\U+XXXX"
// stands for any character, and "%%d", "%%p" and "%%c" for the degree, plus-minus and diameter
// signs ("%%u" and "%%o" turn underlining and overlining on and off, which static text has not).
std::string TextOf(const std::string& raw) {
    const std::string text = platform::IsValidUtf8(raw) ? raw : platform::ToUtf8Lossy(raw, platform::CP_1252);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "\\U+") == 0 && i + 7 <= text.size() &&
            std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i + 3),
                        text.begin() + static_cast<std::ptrdiff_t>(i + 7),
                        [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; })) {
            out += platform::CodePointToUtf8(static_cast<char32_t>(std::stoul(text.substr(i + 3, 4), nullptr, 16)));
            i += 6;
            continue;
        }
        if (text.compare(i, 2, "%%") == 0 && i + 2 < text.size()) {
            const char code = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 2])));
            const char* sign = code == 'd' ? "\xC2\xB0" : code == 'p' ? "\xC2\xB1" : code == 'c' ? "\xC3\x98" : nullptr;
            if (sign || code == 'u' || code == 'o' || code == '%') {
                out += sign ? sign : code == '%' ? "%" : "";
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// A paragraph text's lines, its formatting codes taken out.
std::vector<std::string> ParagraphLines(const std::string& raw) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '{' || c == '}') continue;
        if (c != '\\' || i + 1 >= raw.size()) {
            lines.back() += c;
            continue;
        }
        const char code = raw[++i];
        if (code == 'P') {
            lines.emplace_back();
        } else if (code == '~') {
            lines.back() += ' ';
        } else if (code == '\\' || code == '{' || code == '}') {
            lines.back() += code;
        } else if (std::string_view("fFHWQTACcp").find(code) != std::string_view::npos) {
            const size_t end = raw.find(';', i);
            i = end == std::string::npos ? raw.size() : end;
        } else if (std::string_view("LlOoKk").find(code) == std::string_view::npos) {
            lines.back() += '\\';  // not a code: "\U+" and the like are read with the text
            lines.back() += code;
        }
    }
    return lines;
}

// A B-spline's point at t (de Boor), its control points weighted.
PointD SplinePoint(int degree, const std::vector<double>& knots, const std::vector<PointD>& points,
                   const std::vector<double>& weights, double t) {
    const int n = static_cast<int>(points.size());
    // The span of t: the last knot at or below it, from the degree's up to the last point's.
    const auto first = knots.begin() + degree + 1, last = knots.begin() + n;
    const int k = degree + static_cast<int>(std::upper_bound(first, last, t) - first);
    std::vector<double> x(static_cast<size_t>(degree) + 1), y(x.size()), w(x.size());
    for (int j = 0; j <= degree; ++j) {
        const size_t at = static_cast<size_t>(j + k - degree);
        w[static_cast<size_t>(j)] = weights[at];
        x[static_cast<size_t>(j)] = points[at].x * weights[at];
        y[static_cast<size_t>(j)] = points[at].y * weights[at];
    }
    for (int r = 1; r <= degree; ++r)
        for (int j = degree; j >= r; --j) {
            const double lo = knots[static_cast<size_t>(j + k - degree)];
            const double hi = knots[static_cast<size_t>(j + 1 + k - r)];
            const double a = hi > lo ? (t - lo) / (hi - lo) : 0.0;
            const auto mix = [&](std::vector<double>& v) {
                v[static_cast<size_t>(j)] = (1 - a) * v[static_cast<size_t>(j) - 1] + a * v[static_cast<size_t>(j)];
            };
            mix(x);
            mix(y);
            mix(w);
        }
    const double wd = w[static_cast<size_t>(degree)];
    if (wd == 0) return points.back();
    return {x[static_cast<size_t>(degree)] / wd, y[static_cast<size_t>(degree)] / wd};
}

// The parts of a spline as the file gives them.
struct SplineParts {
    int degree = 3;
    bool closed = false;
    std::vector<double> knots;
    std::vector<PointD> points;
    std::vector<double> weights;
    std::vector<PointD> fit;
};

// Adds a spline: through its control points when it has enough of them (knots that do not fit
// them are replaced by evenly spaced ones), else a line through its fit points. False when it has
// neither.
bool AddSpline(VectorShape& shape, SplineParts s, ArcStart start) {
    const int n = static_cast<int>(s.points.size());
    if (s.degree < 1 || s.degree > 10 || n < s.degree + 1) {
        if (s.fit.size() < 2) return false;
        for (size_t i = 0; i < s.fit.size(); ++i)
            if (i > 0 || start == ArcStart::LineTo || shape.vertices.empty())
                shape.AddLine(s.fit[i].x, s.fit[i].y,
                              i == 0 && start == ArcStart::NewContour && !shape.vertices.empty());
        return true;
    }
    const size_t knotCount = static_cast<size_t>(n + s.degree + 1);
    bool knotsFit = s.knots.size() == knotCount && std::is_sorted(s.knots.begin(), s.knots.end()) &&
                    std::all_of(s.knots.begin(), s.knots.end(), [](double k) { return std::isfinite(k); });
    if (knotsFit) knotsFit = s.knots[static_cast<size_t>(n)] > s.knots[static_cast<size_t>(s.degree)];
    if (!knotsFit) {
        s.knots.assign(knotCount, 0.0);
        for (size_t i = 0; i < knotCount; ++i)
            s.knots[i] = static_cast<double>(std::clamp<int>(static_cast<int>(i) - s.degree, 0, n - s.degree));
    }
    if (s.weights.size() != s.points.size() ||
        std::any_of(s.weights.begin(), s.weights.end(), [](double w) { return !(w > 0) || !std::isfinite(w); }))
        s.weights.assign(s.points.size(), 1.0);
    // Each span of the knots in four pieces, each a curve through the spline's point halfway.
    std::vector<double> stops;
    for (int k = s.degree; k < n; ++k) {
        const double lo = s.knots[static_cast<size_t>(k)], hi = s.knots[static_cast<size_t>(k) + 1];
        if (hi <= lo) continue;
        for (int q = 0; q < 4; ++q) stops.push_back(lo + (hi - lo) * q / 4);
    }
    stops.push_back(s.knots[static_cast<size_t>(n)]);
    if (stops.size() > static_cast<size_t>(kMaxSplinePieces) + 1) {
        const double lo = stops.front(), hi = stops.back();
        stops.resize(static_cast<size_t>(kMaxSplinePieces) + 1);
        for (size_t i = 0; i < stops.size(); ++i) stops[i] = lo + (hi - lo) * static_cast<double>(i) / kMaxSplinePieces;
    }
    const auto at = [&](double t) { return SplinePoint(s.degree, s.knots, s.points, s.weights, t); };
    PointD from = at(stops[0]);
    if (start == ArcStart::NewContour || shape.vertices.empty())
        shape.AddLine(from.x, from.y, !shape.vertices.empty());
    else if (start == ArcStart::LineTo)
        shape.AddLine(from.x, from.y);
    for (size_t i = 1; i < stops.size(); ++i) {
        const PointD to = at(stops[i]), mid = at((stops[i - 1] + stops[i]) / 2);
        shape.AddCurve(to.x, to.y, 2 * mid.x - (from.x + to.x) / 2, 2 * mid.y - (from.y + to.y) / 2);
        from = to;
    }
    return true;
}

// A polyline's next vertex from the last one: straight, or an arc by the bulge (the tangent of a
// quarter of its angle, positive counter-clockwise).
void AddBulgedSegment(VectorShape& shape, PointD from, PointD to, double bulge) {
    if (!(std::fabs(bulge) > 1e-9) || !std::isfinite(bulge)) {
        shape.AddLine(to.x, to.y);
        return;
    }
    const double dx = to.x - from.x, dy = to.y - from.y, d = std::hypot(dx, dy);
    if (d == 0) return;
    const double sweep = 4 * std::atan(bulge);
    // The centre is off the chord's middle, to its left for a counter-clockwise arc.
    const double off = d / 2 * (1 - bulge * bulge) / (2 * bulge);
    const PointD centre{(from.x + to.x) / 2 - dy / d * off, (from.y + to.y) / 2 + dx / d * off};
    const double r = std::hypot(from.x - centre.x, from.y - centre.y);
    const double t0 = std::atan2(from.y - centre.y, from.x - centre.x);
    AddEllipticArc(shape, centre, PointD{r, 0}, PointD{0, r}, t0, t0 + sweep, ArcStart::Joined);
}

// A closed outline whose last vertex returns to its first point needs no first vertex of its own.
void DropClosingStart(VectorShape& shape) {
    const auto& v = shape.vertices;
    if (v.size() > 2 && !v.front().curve && std::fabs(v.front().x - v.back().x) < 1e-4f &&
        std::fabs(v.front().y - v.back().y) < 1e-4f &&
        std::none_of(v.begin() + 1, v.end(), [](const VectorVertex& x) { return x.restart; }))
        shape.vertices.erase(shape.vertices.begin());
}

// Moves an arc's end angle by whole turns until it lies above its start, as a drawing means it. Angles
// far from zero are first taken within a turn of it, where adding a turn still changes them. False
// for an angle that is not a number.
bool EndAbove(double& start, double& end, double turn) {
    if (!std::isfinite(start) || !std::isfinite(end)) return false;
    if (end > start) return true;
    start = std::fmod(start, turn);
    end = std::fmod(end, turn);
    while (end <= start) end += turn;
    return true;
}

VectorShape Outline(bool closed, ColorRef colour) { return emf::MetafileShape(closed, 0xFFFFFF, 1, colour, false); }

class DxfCollector : public DL_CreationAdapter {
public:
    explicit DxfCollector(DxfReadResult& out) : m_out(out) {}

    // The drawing as items: the model space's entities and the blocks they insert, turned upright.
    std::vector<VectorItem> Finish(bool& tooMany);

    void addLayer(const DL_LayerData& data) override {
        const DL_Attributes a = getAttributes();
        m_layers[data.name] = a.getColor24() >= 0 ? TrueColour(a.getColor24()) : AciColour(std::abs(a.getColor()));
    }
    void addBlock(const DL_BlockData& data) override {
        End();
        m_block = &m_blocks[data.name];
        m_block->base = PointD{data.bpx, data.bpy};
    }
    void endBlock() override {
        End();
        m_block = nullptr;
    }
    void endEntity() override { End(); }
    void endSequence() override { End(); }
    void endSection() override { End(); }

    void addLine(const DL_LineData& d) override {
        if (!Begin()) return;
        bool byBlock = false;
        VectorShape s = Outline(false, Colour(&byBlock));
        s.AddLine(d.x1, d.y1);
        s.AddLine(d.x2, d.y2);
        Add(std::move(s), byBlock);
    }
    void addArc(const DL_ArcData& d) override {
        if (!Begin()) return;
        double a1 = d.angle1, a2 = d.angle2;
        if (!EndAbove(a1, a2, 360)) return Uncoded();
        a1 *= kPi / 180;
        a2 *= kPi / 180;
        bool byBlock = false;
        VectorShape s = Outline(false, Colour(&byBlock));
        AddEllipticArc(s, PointD{d.cx, d.cy}, PointD{d.radius, 0}, PointD{0, d.radius}, a1, a2, ArcStart::NewContour);
        Add(std::move(s), byBlock);
    }
    void addCircle(const DL_CircleData& d) override {
        if (!Begin()) return;
        bool byBlock = false;
        VectorShape s = Outline(true, Colour(&byBlock));
        AddEllipticArc(s, PointD{d.cx, d.cy}, PointD{d.radius, 0}, PointD{0, d.radius}, 0, 2 * kPi,
                       ArcStart::NewContour);
        DropClosingStart(s);
        Add(std::move(s), byBlock);
    }
    void addEllipse(const DL_EllipseData& d) override {
        if (!Begin()) return;
        double t1 = d.angle1, t2 = d.angle2;
        if (!EndAbove(t1, t2, 2 * kPi)) return Uncoded();
        const bool whole = t2 - t1 > 2 * kPi - 1e-6;
        bool byBlock = false;
        VectorShape s = Outline(whole, Colour(&byBlock));
        AddEllipse(s, d.cx, d.cy, d.mx, d.my, d.ratio, t1, t2, true, ArcStart::NewContour);
        if (whole) DropClosingStart(s);
        Add(std::move(s), byBlock);
    }
    void addPolyline(const DL_PolylineData& d) override {
        if (!Begin()) return;
        m_pending = Pending::Polyline;
        m_shape = Outline((d.flags & 1) != 0, Colour(&m_pendingByBlock));
        m_vertices.clear();
    }
    void addVertex(const DL_VertexData& d) override {
        if (m_pending == Pending::Polyline) m_vertices.push_back({PointD{d.x, d.y}, d.bulge});
    }
    void addSpline(const DL_SplineData& d) override {
        if (!Begin()) return;
        m_pending = Pending::Spline;
        m_shape = Outline((d.flags & 1) != 0, Colour(&m_pendingByBlock));
        m_spline = SplineParts{};
        m_spline.degree = static_cast<int>(std::min(d.degree, 64u));
    }
    void addControlPoint(const DL_ControlPointData& d) override {
        if (m_pending != Pending::Spline) return;
        m_spline.points.push_back({d.x, d.y});
        m_spline.weights.push_back(d.w);
    }
    void addKnot(const DL_KnotData& d) override {
        if (m_pending == Pending::Spline) m_spline.knots.push_back(d.k);
    }
    void addFitPoint(const DL_FitPointData& d) override {
        if (m_pending == Pending::Spline) m_spline.fit.push_back({d.x, d.y});
    }
    void addHatch(const DL_HatchData& d) override {
        if (!Begin()) return;
        if (!d.solid) {
            Uncoded();
            return;
        }
        m_pending = Pending::Hatch;
        const ColorRef c = Colour(&m_pendingByBlock);
        m_shape = emf::MetafileShape(true, c, 0, c, true);
        m_loopStart = true;
    }
    void addHatchLoop(const DL_HatchLoopData&) override { m_loopStart = true; }
    void addHatchEdge(const DL_HatchEdgeData& e) override;
    void addSolid(const DL_SolidData& d) override { AddQuad(d); }
    void addTrace(const DL_TraceData& d) override { AddQuad(d); }
    void addText(const DL_TextData& d) override {
        if (!Begin()) return;
        if (AddTextLine(TextOf(d.text), d.ipx, d.ipy, d.height)) ++m_out.drawn;
    }
    void addAttribute(const DL_AttributeData& d) override { addText(d); }
    void addMTextChunk(const std::string& text) override { m_mtext += text; }
    void addMText(const DL_MTextData& d) override {
        const std::string whole = m_mtext + d.text;
        m_mtext.clear();
        if (!Begin()) return;
        const std::vector<std::string> lines = ParagraphLines(whole);
        // The attachment point is at the top, middle or bottom of the paragraph (rows of three).
        const double h = d.height, block = h + (static_cast<double>(lines.size()) - 1) * h * kLineSpacing;
        const int row = (std::clamp(d.attachmentPoint, 1, 9) - 1) / 3;
        double baseline = row == 0 ? d.ipy - h : row == 1 ? d.ipy + block / 2 - h : d.ipy + block - h;
        bool any = false;
        for (const std::string& line : lines) {
            if (!line.empty()) any = AddTextLine(TextOf(line), d.ipx, baseline, h) || any;
            baseline -= h * kLineSpacing;
        }
        if (any) ++m_out.drawn;
    }
    void addInsert(const DL_InsertData& d) override {
        if (!Begin()) return;
        bool byBlock = false;
        const ColorRef c = Colour(&byBlock);
        Context().push_back(InsertRef{d, c, byBlock});
        ++m_out.drawn;
    }

    // Entities that do not become shapes.
    void addPoint(const DL_PointData&) override { Skip(); }
    void addXLine(const DL_XLineData&) override { Skip(); }
    void addRay(const DL_RayData&) override { Skip(); }
    void add3dFace(const DL_3dFaceData&) override { Skip(); }
    void addImage(const DL_ImageData&) override { Skip(); }
    void addArcAlignedText(const DL_ArcAlignedTextData&) override { Skip(); }
    void addLeader(const DL_LeaderData&) override { Skip(); }
    void addDimAlign(const DL_DimensionData&, const DL_DimAlignedData&) override { Skip(); }
    void addDimLinear(const DL_DimensionData&, const DL_DimLinearData&) override { Skip(); }
    void addDimRadial(const DL_DimensionData&, const DL_DimRadialData&) override { Skip(); }
    void addDimDiametric(const DL_DimensionData&, const DL_DimDiametricData&) override { Skip(); }
    void addDimAngular(const DL_DimensionData&, const DL_DimAngular2LData&) override { Skip(); }
    void addDimAngular3P(const DL_DimensionData&, const DL_DimAngular3PData&) override { Skip(); }
    void addDimOrdinate(const DL_DimensionData&, const DL_DimOrdinateData&) override { Skip(); }

private:
    enum class Pending { None, Polyline, Spline, Hatch };
    struct BulgeVertex {
        PointD at;
        double bulge;
    };

    std::vector<Entry>& Context() { return m_block ? m_block->entries : m_model; }

    // Starts an entity: what was pending ends; false for one that is not drawn (paper space).
    bool Begin() {
        End();
        return !getAttributes().isInPaperSpace();
    }
    void Skip() {
        if (Begin()) Uncoded();
    }
    void Uncoded() { Context().emplace_back(std::in_place_type<Undrawn>); }

    ColorRef Colour(bool* byBlock = nullptr) {
        const DL_Attributes a = getAttributes();
        if (byBlock) *byBlock = false;
        if (a.getColor24() >= 0) return TrueColour(a.getColor24());
        const int index = a.getColor();
        if (index == 0) {
            if (byBlock) *byBlock = true;
            return 0;
        }
        if (index > 0 && index < 256) return AciColour(index);
        const auto layer = m_layers.find(a.getLayer());
        return layer == m_layers.end() ? 0 : layer->second;
    }

    void Add(VectorShape shape, bool byBlock) {
        if (shape.vertices.empty()) return;
        Context().push_back(Drawn{std::move(shape), 0, byBlock});
        ++m_out.drawn;
    }
    // One line of text; false when it has nothing to show. The entity is counted by the caller.
    bool AddTextLine(const std::string& text, double x, double y, double height) {
        bool byBlock = false;
        const ColorRef c = Colour(&byBlock);
        if (text.empty() || !std::isfinite(height) || height <= 0) return false;
        VectorText t;
        t.x = static_cast<float>(x);
        t.y = static_cast<float>(y);
        t.text = text;
        t.color = c;
        Context().push_back(Drawn{std::move(t), height * kFontSizePerHeight, byBlock});
        return true;
    }
    void AddQuad(const DL_TraceData& d) {
        if (!Begin()) return;
        bool byBlock = false;
        const ColorRef c = Colour(&byBlock);
        VectorShape s = emf::MetafileShape(true, c, 0, c, true);
        // The third and fourth corners are given crosswise.
        for (int i : {0, 1, 3, 2}) s.AddLine(d.x[i], d.y[i]);
        Add(std::move(s), byBlock);
    }
    void AddEllipse(VectorShape& s, double cx, double cy, double mx, double my, double ratio, double t1, double t2,
                    bool ccw, ArcStart start) {
        const PointD a{mx, my}, b{-my * ratio, mx * ratio};
        if (!ccw) {
            t1 = -t1;
            t2 = -t2;
        }
        AddEllipticArc(s, PointD{cx, cy}, a, b, t1, t2, start);
    }

    // What a pending polyline, spline or hatch ends with.
    void End() {
        const Pending pending = m_pending;
        m_pending = Pending::None;
        switch (pending) {
            case Pending::None:
                return;
            case Pending::Polyline: {
                const bool closed = m_shape.closed;
                for (size_t i = 0; i < m_vertices.size(); ++i) {
                    if (i == 0)
                        m_shape.AddLine(m_vertices[0].at.x, m_vertices[0].at.y);
                    else
                        AddBulgedSegment(m_shape, m_vertices[i - 1].at, m_vertices[i].at, m_vertices[i - 1].bulge);
                }
                if (closed && m_vertices.size() > 1) {
                    AddBulgedSegment(m_shape, m_vertices.back().at, m_vertices.front().at, m_vertices.back().bulge);
                    DropClosingStart(m_shape);
                }
                Add(std::move(m_shape), m_pendingByBlock);
                return;
            }
            case Pending::Spline:
                if (AddSpline(m_shape, std::move(m_spline), ArcStart::NewContour)) {
                    if (m_shape.closed) DropClosingStart(m_shape);
                    Add(std::move(m_shape), m_pendingByBlock);
                } else {
                    Uncoded();
                }
                return;
            case Pending::Hatch:
                Add(std::move(m_shape), m_pendingByBlock);
                return;
        }
    }

    // One more step of the walk through the inserts; false once the walk has gone too far.
    bool Walked() {
        if (m_out.refusal.empty() && ++m_walked > kMaxInsertWalk)
            m_out.refusal = "its blocks are inserted more than " + std::to_string(kMaxInsertWalk) + " times over";
        return m_out.refusal.empty();
    }
    void Expand(const std::vector<Entry>& entries, const AffineD& m, double sizeScale, ColorRef blockColour, int depth,
                std::vector<VectorItem>& out, std::vector<double>& sizes, bool& tooMany);

    DxfReadResult& m_out;
    long long m_walked = 0;  // entities the drawing of the inserts went through
    long long m_points = 0;  // points of the items made
    std::map<std::string, ColorRef> m_layers;
    std::map<std::string, Block> m_blocks;
    std::vector<Entry> m_model;
    Block* m_block = nullptr;

    Pending m_pending = Pending::None;
    bool m_pendingByBlock = false;  // the pending entity takes the colour of the insert that draws it
    VectorShape m_shape;
    std::vector<BulgeVertex> m_vertices;
    SplineParts m_spline;
    bool m_loopStart = true;
    std::string m_mtext;
};

void DxfCollector::addHatchEdge(const DL_HatchEdgeData& e) {
    if (m_pending != Pending::Hatch) return;
    const ArcStart start = m_loopStart ? ArcStart::NewContour : ArcStart::LineTo;
    const size_t before = m_shape.vertices.size();
    if (!e.vertices.empty()) {
        // A loop given as a polyline: x, y and the bulge towards the next vertex.
        const auto point = [&](size_t i) {
            const auto& v = e.vertices[i];
            return PointD{!v.empty() ? v[0] : 0.0, v.size() > 1 ? v[1] : 0.0};
        };
        const auto bulge = [&](size_t i) { return e.vertices[i].size() > 2 ? e.vertices[i][2] : 0.0; };
        const PointD first = point(0);
        m_shape.AddLine(first.x, first.y, !m_loopStart || before > 0);
        for (size_t i = 1; i <= e.vertices.size(); ++i)
            AddBulgedSegment(m_shape, point(i - 1), point(i % e.vertices.size()), bulge(i - 1));
    } else if (e.type == 1) {
        if (start == ArcStart::NewContour || m_shape.vertices.empty())
            m_shape.AddLine(e.x1, e.y1, !m_shape.vertices.empty());
        else
            m_shape.AddLine(e.x1, e.y1);
        m_shape.AddLine(e.x2, e.y2);
    } else if (e.type == 2) {
        double a1 = e.angle1, a2 = e.angle2;
        if (!EndAbove(a1, a2, 2 * kPi)) return;
        if (!e.ccw) {
            // Clockwise: the angles are measured the other way round.
            a1 = -a1;
            a2 = -a2;
        }
        AddEllipticArc(m_shape, PointD{e.cx, e.cy}, PointD{e.radius, 0}, PointD{0, e.radius}, a1, a2, start);
    } else if (e.type == 3) {
        double a1 = e.angle1, a2 = e.angle2;
        if (!EndAbove(a1, a2, 2 * kPi)) return;
        AddEllipse(m_shape, e.cx, e.cy, e.mx, e.my, e.ratio, a1, a2, e.ccw, start);
    } else if (e.type == 4) {
        SplineParts s;
        s.degree = static_cast<int>(std::min(e.degree, 64u));
        s.knots = e.knots;
        for (const auto& p : e.controlPoints) s.points.push_back({!p.empty() ? p[0] : 0.0, p.size() > 1 ? p[1] : 0.0});
        s.weights = e.weights;
        for (const auto& p : e.fitPoints) s.fit.push_back({!p.empty() ? p[0] : 0.0, p.size() > 1 ? p[1] : 0.0});
        AddSpline(m_shape, std::move(s), start);
    }
    if (m_shape.vertices.size() > before) m_loopStart = false;
}

void DxfCollector::Expand(const std::vector<Entry>& entries, const AffineD& m, double sizeScale, ColorRef blockColour,
                          int depth, std::vector<VectorItem>& out, std::vector<double>& sizes, bool& tooMany) {
    for (const Entry& entry : entries) {
        if (tooMany || !Walked()) return;
        if (const auto* drawn = std::get_if<Drawn>(&entry)) {
            if (out.size() >= static_cast<size_t>(emf::kMaxKeyFrameShapes)) {
                tooMany = true;
                return;
            }
            const auto* shape = std::get_if<VectorShape>(&drawn->item);
            m_points += shape ? static_cast<long long>(shape->vertices.size()) : 1;
            if (m_points > kMaxDrawingPoints) {
                m_out.refusal = "it draws more than " + std::to_string(kMaxDrawingPoints) + " points";
                return;
            }
            VectorItem item = drawn->item;
            TransformItem(item, m);
            if (drawn->byBlock) {
                if (auto* s = std::get_if<VectorShape>(&item)) {
                    s->borderColor = blockColour;
                    if (s->filled) s->fillColor = blockColour;
                } else {
                    std::get<VectorText>(item).color = blockColour;
                }
            }
            out.push_back(std::move(item));
            sizes.push_back(drawn->textSize * sizeScale);
            continue;
        }
        if (std::holds_alternative<Undrawn>(entry)) {
            ++m_out.uncoded;
            continue;
        }
        const InsertRef& insert = std::get<InsertRef>(entry);
        const auto block = m_blocks.find(insert.data.name);
        if (block == m_blocks.end() || depth >= kMaxInsertDepth) continue;
        const InsertRef ref = insert;
        const ColorRef colour = ref.byBlock ? blockColour : ref.colour;
        const double angle = ref.data.angle * kPi / 180;
        const double sx = ref.data.sx == 0 ? 1.0 : ref.data.sx, sy = ref.data.sy == 0 ? 1.0 : ref.data.sy;
        const AffineD rotate{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
        const int cols = std::clamp(ref.data.cols, 1, emf::kMaxKeyFrameShapes);
        const int rows = std::clamp(ref.data.rows, 1, emf::kMaxKeyFrameShapes);
        for (int r = 0; r < rows && !tooMany && m_out.refusal.empty(); ++r)
            for (int c = 0; c < cols && !tooMany && m_out.refusal.empty(); ++c) {
                // Each copy is a step of the walk too: an empty block's copies walk through nothing.
                if (!Walked()) break;
                const AffineD place = AffineD::Translation(ref.data.ipx, ref.data.ipy) * rotate *
                                      AffineD::Translation(c * ref.data.colSp, r * ref.data.rowSp) *
                                      AffineD::Scale(sx, sy) *
                                      AffineD::Translation(-block->second.base.x, -block->second.base.y);
                Expand(block->second.entries, m * place, sizeScale * std::fabs(sy), colour, depth + 1, out, sizes,
                       tooMany);
            }
    }
}

std::vector<VectorItem> DxfCollector::Finish(bool& tooMany) {
    End();
    std::vector<VectorItem> items;
    std::vector<double> sizes;
    tooMany = false;
    Expand(m_model, AffineD{}, 1.0, 0, 0, items, sizes, tooMany);
    // The drawing's top-left corner goes to the stage's, y turned to grow downward.
    OutlineBounds all;
    bool any = false;
    for (const VectorItem& item : items) {
        OutlineBounds b;
        if (const auto* s = std::get_if<VectorShape>(&item)) {
            if (!GetOutlineBounds(*s, b)) continue;
        } else {
            const auto& t = std::get<VectorText>(item);
            b = OutlineBounds{t.x, t.y, t.x, t.y};
        }
        if (!std::isfinite(b.left) || !std::isfinite(b.top) || !std::isfinite(b.right) || !std::isfinite(b.bottom))
            continue;
        all = any ? OutlineBounds{std::min(all.left, b.left), std::min(all.top, b.top), std::max(all.right, b.right),
                                  std::max(all.bottom, b.bottom)}
                  : b;
        any = true;
    }
    const AffineD upright{1, 0, 0, -1, -static_cast<double>(all.left), static_cast<double>(all.bottom)};
    for (size_t i = 0; i < items.size(); ++i) {
        TransformItem(items[i], upright);
        if (auto* t = std::get_if<VectorText>(&items[i]))
            t->fontSize = std::max(1, TruncToInt(std::min(sizes[i], 100000.0) + 0.5));
    }
    return items;
}

// A DXF file begins with a section (after comments and blank space), and ends with its end mark.
bool LooksLikeDxf(std::string_view bytes) {
    std::istringstream in{std::string(bytes.substr(0, 4096))};
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) {
        const auto trim = [](std::string& s) {
            s.erase(0, s.find_first_not_of(" \t\r\n\xEF\xBB\xBF"));
            s.erase(s.find_last_not_of(" \t\r\n") + 1);
        };
        trim(code);
        trim(value);
        if (code == "999") continue;
        return code == "0" && value == "SECTION";
    }
    return false;
}

bool EndsWithEndMark(std::string_view bytes) {
    const auto trim = [](std::string_view line) {
        const std::string_view blank(" \t\r\x1A\0", 5);
        line.remove_prefix(std::min(line.find_first_not_of(blank), line.size()));
        const size_t last = line.find_last_not_of(blank);
        return last == std::string_view::npos ? std::string_view() : line.substr(0, last + 1);
    };
    // The last two lines with something on them, the last first.
    std::vector<std::string_view> last;
    size_t end = bytes.size();
    while (last.size() < 2 && end > 0) {
        const size_t start = bytes.rfind('\n', end - 1);
        const size_t from = start == std::string_view::npos ? 0 : start + 1;
        const std::string_view line = trim(bytes.substr(from, end - from));
        if (!line.empty()) last.push_back(line);
        if (start == std::string_view::npos) break;
        end = start;
    }
    return last.size() == 2 && last[0] == "EOF" && last[1] == "0";
}

// The library makes room for as many points as a count of the file says, before it reads them, and
// reads no line longer than kMaxDxfLine. Each count must be no more than the points its entity
// holds, and the first bulge of a light polyline must follow its first point (the library writes it
// before its room otherwise). The cause of a refusal; empty when the file holds.
std::string CheckDxfCounts(std::string_view bytes) {
    // The counts: the entity, the group that counts and the group of each point counted.
    struct Counted {
        std::string_view entity;
        int count;
        int point;
        const char* what;
    };
    static constexpr Counted kCounted[] = {{"LWPOLYLINE", 90, 10, "vertices"},
                                           {"SPLINE", 72, 40, "knots"},
                                           {"SPLINE", 73, 10, "control points"},
                                           {"SPLINE", 74, 11, "fit points"},
                                           {"LEADER", 76, 10, "vertices"}};
    struct Open {
        const Counted* counted = nullptr;
        long long declared = 0;
        long long held = 0;
    };
    std::vector<Open> open;
    std::string entity;
    bool pointMet = false;
    std::string cause;
    const auto check = [&](const Open& o) {
        if (cause.empty() && o.declared > o.held)
            cause = "a" + std::string(o.counted->entity == "LWPOLYLINE" ? "n " : " ") + std::string(o.counted->entity) +
                    " of it counts " + platform::FormatInt(o.declared) + " " + o.counted->what + " but holds " +
                    platform::FormatInt(o.held);
    };
    const auto close = [&] {
        for (const Open& o : open) check(o);
        open.clear();
    };
    const auto stripped = [](std::string_view line) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        return line;
    };
    size_t at = 0;
    const auto next = [&](std::string_view& line) {
        if (at >= bytes.size()) return false;
        const size_t end = std::min(bytes.find('\n', at), bytes.size());
        line = bytes.substr(at, end - at);
        at = end + 1;
        return true;
    };
    std::string_view codeLine, value;
    while (cause.empty() && next(codeLine)) {
        if (!next(value)) value = {};
        if (codeLine.size() > kMaxDxfLine || value.size() > kMaxDxfLine)
            return "it has a line longer than " + std::to_string(kMaxDxfLine) + " characters";
        // The library reads numbers as strtol does, into an int.
        const std::string code(stripped(codeLine)), number(stripped(value));
        const int group = static_cast<int>(std::strtol(code.c_str(), nullptr, 10));
        if (group == 0) {
            close();
            entity = number;
            pointMet = false;
            continue;
        }
        for (const Counted& c : kCounted) {
            if (entity != c.entity) continue;
            if (group == c.count) {
                // A count given again makes room anew: the points of the one before are checked.
                auto same = std::find_if(open.begin(), open.end(), [&](const Open& o) { return o.counted == &c; });
                if (same == open.end())
                    same = open.insert(open.end(), Open{&c});
                else
                    check(*same);
                same->declared = static_cast<int>(std::strtol(number.c_str(), nullptr, 10));
                same->held = 0;
            } else if (group == c.point) {
                for (Open& o : open)
                    if (o.counted == &c) ++o.held;
            }
        }
        if (entity == "LWPOLYLINE") {
            if (group == 10) pointMet = true;
            if (group == 42 && !pointMet) cause = "a bulge of an LWPOLYLINE of it comes before its first vertex";
        }
    }
    close();
    return cause;
}

}  // namespace

DxfReadResult ReadDxf(std::string_view bytes) {
    DxfReadResult result;
    if (!LooksLikeDxf(bytes)) {
        result.messages.push_back(emf::kEmfWrongFormatMessage);
        return result;
    }
    if (!EndsWithEndMark(bytes)) {
        result.messages.push_back(emf::kDamagedFileMessage);
        return result;
    }
    result.refusal = CheckDxfCounts(bytes);
    if (!result.refusal.empty()) return result;
    const DxfCalls& dxflib = Dxflib();
    if (!dxflib.missing.empty()) {
        result.messages.push_back(dxflib.missing);
        return result;
    }
    DxfCollector collector(result);
    std::istringstream in{std::string(bytes)};
    LoadedDxfReader reader(dxflib);
    reader.Read(in, &collector);
    bool tooMany = false;
    result.items = collector.Finish(tooMany);
    if (!result.refusal.empty()) {
        result.items.clear();
        return result;
    }
    if (result.uncoded > 0) result.messages.push_back(std::to_string(result.uncoded) + " " + emf::kUncodedMessage);
    if (tooMany) result.messages.push_back(emf::kTooManyShapesMessage);
    FitIntoStageBox(result.items);
    KeepCoordinatesInRange(result.items);
    result.ok = true;
    return result;
}

DxfReadResult ReadDxfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff length = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (!file || length < 0 || length > kMaxDxfBytes) {
        DxfReadResult result;
        result.messages.push_back(emf::kEmfOpenFailedMessage);
        return result;
    }
    std::string bytes(static_cast<size_t>(length), '\0');
    file.seekg(0);
    file.read(bytes.data(), length);
    if (!file) {
        DxfReadResult result;
        result.messages.push_back(emf::kEmfOpenFailedMessage);
        return result;
    }
    DxfReadResult result = ReadDxf(bytes);
    if (!result.refusal.empty()) result.messages = {RefusedDrawingMessage(path, result.refusal)};
    return result;
}

}  // namespace glim::formats::dxf
