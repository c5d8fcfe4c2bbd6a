#pragma once
// Small drawings and pictures built to make the readers work hard: counts far beyond the data that
// follow them, angles whose turns never end, inserts that multiply, painting the drawing forges,
// picture headers that ask for far more pixels than their data hold.
// The tests, the fuzz targets' seeds and the reliability benchmark make them here, so that no large
// file is kept.

#include <string>
#include <utility>
#include <vector>

namespace glim::test {

// A DXF file of the given entities (and block definitions).
inline std::string DxfFile(const std::string& entities, const std::string& blocks = {}) {
    std::string text;
    if (!blocks.empty()) text += "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n";
    return text + "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

inline std::string DxfBlock(const std::string& name, const std::string& entities) {
    return "0\nBLOCK\n2\n" + name + "\n70\n0\n10\n0\n20\n0\n" + entities + "0\nENDBLK\n";
}

inline std::string DxfInsert(const std::string& name, int cols = 1, int rows = 1, double spacing = 1) {
    const std::string sp = std::to_string(spacing);
    return "0\nINSERT\n2\n" + name + "\n10\n0\n20\n0\n70\n" + std::to_string(cols) + "\n71\n" + std::to_string(rows) +
           "\n44\n" + sp + "\n45\n" + sp + "\n";
}

inline std::string DxfLine(double x1, double y1, double x2, double y2) {
    return "0\nLINE\n8\n0\n10\n" + std::to_string(x1) + "\n20\n" + std::to_string(y1) + "\n11\n" + std::to_string(x2) +
           "\n21\n" + std::to_string(y2) + "\n";
}

// A light polyline that counts `count` vertices (group 90) and holds the points given.
inline std::string DxfCountedPolyline(long long count, const std::vector<std::pair<double, double>>& points) {
    std::string text = "0\nLWPOLYLINE\n8\n0\n90\n" + std::to_string(count) + "\n70\n0\n";
    for (const auto& [x, y] : points) text += "10\n" + std::to_string(x) + "\n20\n" + std::to_string(y) + "\n";
    return text;
}

// The 120-byte drawing: a polyline of two thousand million vertices, one of them there.
inline std::string DxfVertexCountBomb() { return DxfFile(DxfCountedPolyline(2000000000, {{0, 0}})); }

// A spline that counts `count` knots, control points and fit points and holds four control points.
inline std::string DxfSplineCountBomb(long long count) {
    const std::string n = std::to_string(count);
    std::string text = "0\nSPLINE\n8\n0\n70\n8\n71\n3\n72\n" + n + "\n73\n" + n + "\n74\n" + n + "\n";
    for (int i = 0; i < 4; ++i) text += "10\n" + std::to_string(i * 10) + "\n20\n" + std::to_string(i % 2 * 10) + "\n";
    return DxfFile(text);
}

// An arc whose start angle (degrees) is far beyond a turn.
inline std::string DxfFarArc(const std::string& start) {
    return DxfFile("0\nARC\n8\n0\n10\n50\n20\n50\n40\n20\n50\n" + start + "\n51\n0\n");
}

// An ellipse whose start parameter (radians) is far beyond a turn.
inline std::string DxfFarEllipse(const std::string& start) {
    return DxfFile("0\nELLIPSE\n8\n0\n10\n50\n20\n50\n11\n30\n21\n0\n40\n0.5\n41\n" + start + "\n42\n0\n");
}

// A solid hatch bounded by one arc edge whose start angle is far beyond a turn.
inline std::string DxfFarHatchArc(const std::string& start, bool counterClockwise) {
    return DxfFile("0\nHATCH\n8\n0\n2\nSOLID\n70\n1\n91\n1\n92\n0\n93\n1\n72\n2\n10\n50\n20\n50\n40\n20\n50\n" + start +
                   "\n51\n0\n73\n" + (counterClockwise ? "1" : "0") + "\n97\n0\n75\n0\n76\n1\n98\n0\n");
}

// A block "A" that inserts itself `times` times and draws nothing: each level multiplies the walk.
inline std::string DxfSelfInsertingBlock(int times) {
    std::string inside;
    for (int i = 0; i < times; ++i) inside += DxfInsert("A");
    return DxfFile(DxfInsert("A"), DxfBlock("A", inside));
}

// An insert array of an empty block.
inline std::string DxfEmptyBlockArray(int cols, int rows) {
    return DxfFile(DxfInsert("E", cols, rows), DxfBlock("E", ""));
}

// A block of one polyline of `vertices` vertices, inserted `inserts` times side by side.
inline std::string DxfBlockCopies(int vertices, int inserts) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < vertices; ++i) points.emplace_back(i % 2, i);
    return DxfFile(DxfInsert("P", inserts, 1, 2), DxfBlock("P", DxfCountedPolyline(vertices, points)));
}

// EPS drawings: one that builds arrays until memory runs out, one that never ends, and one whose
// own printing reads like a painted path far out, before it fills a real square.
inline std::string EpsArrayBomb() {
    return "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n/l 100000 array def\n"
           "0 1 99999 { l exch 100000 array put } for\n";
}

inline std::string EpsEndless() { return "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n{} loop\n"; }

inline std::string EpsForgedPainting() {
    return "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 100 100\n"
           "(F 0 0 0 0\\nm 1e50 1e50\\nl -1e50 1e50\\nl 0 -1e50\\nE\\n) print\n"
           "(F 0 0 0 0\\nm 0 0\\nl 1e50 0\\nl 1e50 1e50\\nE\\n) print flush\n"
           "10 10 80 80 rectfill\n";
}

// A 130-byte TIFF and an 898-byte PCX whose headers ask for 8000 x 8000 pixels of 8 and 24 bits.
inline std::string TiffAskingForMore() {
    std::string t = "II*";
    t += '\0';
    const auto u16 = [&t](unsigned v) {
        t += static_cast<char>(v & 0xFF);
        t += static_cast<char>(v >> 8);
    };
    const auto u32 = [&](unsigned long v) {
        u16(static_cast<unsigned>(v & 0xFFFF));
        u16(static_cast<unsigned>(v >> 16));
    };
    u32(8);
    const unsigned long entries[][3] = {{256, 4, 8000}, {257, 4, 8000}, {258, 3, 8},    {259, 3, 1},       {262, 3, 1},
                                        {273, 4, 200},  {277, 3, 1},    {278, 4, 8000}, {279, 4, 64000000}};
    u16(9);
    for (const auto& e : entries) {
        u16(static_cast<unsigned>(e[0]));
        u16(static_cast<unsigned>(e[1]));
        u32(1);
        u32(e[2]);
    }
    u32(0);
    t.resize(130, '\0');
    return t;
}

inline std::string PcxAskingForMore() {
    std::string p(128, '\0');
    p[0] = 0x0A;
    p[1] = 5;
    p[2] = 1;
    p[3] = 8;
    p[8] = p[10] = static_cast<char>(7999 & 0xFF);
    p[9] = p[11] = static_cast<char>(7999 >> 8);
    p[65] = 3;
    p[66] = static_cast<char>(8000 & 0xFF);
    p[67] = static_cast<char>(8000 >> 8);
    return p + std::string(770, '\x05');
}

}  // namespace glim::test
