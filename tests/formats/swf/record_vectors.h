/*
 * Builds the table once, on the first call of RecordVectors(), and hands it out by const
 * reference. A variant holds the value, so bit-packed records and whole tags can share one list,
 * and the small wrapper structs give a type to values that would otherwise look alike. A plain
 * colour and a background tag both hold an Rgba, for example, yet stand for different bytes. The
 * larger values come from helper functions, whose points and styles have to agree with the byte
 * rows at the end.
 */
#pragma once
// One table of SWF record test vectors: a SWF version, a record value and the
// bytes that stand for it. The writer's tests write each value and expect the
// bytes; the import's tests read the bytes and expect the value. Tag vectors
// hold the whole tag, header included.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "formats/swf/morph.h"
#include "formats/swf/placement.h"
#include "formats/swf/shape.h"
#include "formats/swf/types.h"

namespace glim::swf::test {

// Records without a type of their own in the writer.
struct RgbaRecord {
    Rgba color;
};
struct StringRecord {
    // The version decides the encoding of the bytes: the euro sign is the single byte 0x80 in
    // version 5, as in Windows-1252, while version 6 keeps UTF-8.
    std::string text;  // UTF-8
};
struct BackgroundTag {
    // Alpha does not reach the tag, whose body is three bytes long: red, green and blue.
    Rgba color;
};
struct FrameLabelTag {
    std::string name;
};
struct RemoveObject2Tag {
    // Stored low byte first: 260 is 0x0104 and gives 0x04, 0x01.
    uint16_t depth = 0;
};
// PlaceObject2 without clip actions.
struct PlaceObject2Tag {
    PlaceObject place;
};

using RecordValue = std::variant<Rect, Matrix, ColorTransform, RgbaRecord, StringRecord, BackgroundTag, FrameLabelTag,
                                 RemoveObject2Tag, PlaceObject2Tag, ShapeDefinition, MorphShapeDefinition>;

struct RecordVector {
    const char* name;
    int version;
    RecordValue value;
    // For a record that ends inside a byte, the rest of that byte is filled with zero bits. The
    // file header is not part of these bytes.
    std::vector<uint8_t> bytes;
};

// Sets each optional field except move and clip actions, which gives the flag byte 0x7E. The body
// is 21 bytes long, and that length sits in the low six bits of the tag header 0x0695.
inline PlaceObject2Tag FullPlacement() {
    PlaceObject2Tag t;
    t.place.depth = 3;
    t.place.characterId = 5;
    // Both values share one signed width: 40 needs six bits and a sign, so each takes seven, and
    // -40 is stored as 1011000.
    t.place.matrix = Matrix::Translate(Twips(40), Twips(-40));
    ColorTransform cx;
    // Terms lists red first, unlike ColorTransform::Add, which starts with alpha. 256 stands for
    // 1.0, so 128 halves red, and 256 with its sign makes each term ten bits wide.
    cx.mult = ColorTransform::Terms{128, 256, 256, 256};
    t.place.colorTransform = cx;
    t.place.ratio = 1000;
    t.place.name = "mc";
    t.place.clipDepth = 9;
    return t;
}

inline PlaceObject2Tag MovePlacement() {
    PlaceObject2Tag t;
    t.place.depth = 1;
    // A move without a character id changes the object already at this depth; the flag byte is
    // 0x05, for move and matrix.
    t.place.move = true;
    t.place.matrix = Matrix{};
    return t;
}

// A square with a curved side: solid fill with alpha, a line, fill 1 and line 1.
inline ShapeDefinition SolidShape() {
    ShapeDefinition s;
    s.id = 1;
    s.bounds = Rect{Twips(0), Twips(200), Twips(0), Twips(200)};
    s.fills = {FillStyle::Solid(Rgba{255, 0, 0, 128})};
    s.lines = {LineStyle{Twips(20), Rgba{0, 0, 255, 255}}};
    // Points are absolute here, while the bytes hold steps from the previous point. The curve
    // starts at (200, 200), so its control point (100, 300) is stored as (-100, 100) and its end
    // (0, 200) as (-100, -100). The last edge returns to the start, which closes the outline.
    s.records = {StyleChange{TwipsPoint{Twips(0), Twips(0)}, std::nullopt, 1u, 1u},
                 StraightEdge{TwipsPoint{Twips(200), Twips(0)}}, StraightEdge{TwipsPoint{Twips(200), Twips(200)}},
                 CurvedEdge{TwipsPoint{Twips(100), Twips(300)}, TwipsPoint{Twips(0), Twips(200)}},
                 StraightEdge{TwipsPoint{Twips(0), Twips(0)}}};
    return s;
}

// A radial gradient and a bitmap fill; negative coordinates.
inline ShapeDefinition GradientShape() {
    ShapeDefinition s;
    s.id = 2;
    s.bounds = Rect{Twips(-20), Twips(20), Twips(-20), Twips(20)};
    Matrix m;
    // A raw value of 65536 is 1.0, so 32768 is a scale of one half. It needs 17 bits with its
    // sign.
    m.a = m.d = Fixed16::FromRaw(32768);
    m.tx = Twips(10);
    // Passing false gives a radial gradient, type 0x12 in the bytes. Fills are numbered from 1 in
    // this order, so the bitmap is fill 2.
    s.fills = {FillStyle::Gradient(
                   false, m, {GradientRecord{0, Rgba{255, 255, 255, 255}}, GradientRecord{255, Rgba{0, 0, 0, 0}}}),
               FillStyle::Bitmap(7, Matrix::Translate(Twips(200), Twips(205)))};
    // Only fill 2 is selected, so the gradient is written in the style list without an edge using
    // it. The index 2 makes fill indexes two bits wide, and no line style is set.
    s.records = {StyleChange{TwipsPoint{Twips(-20), Twips(-20)}, std::nullopt, 2u, std::nullopt},
                 StraightEdge{TwipsPoint{Twips(20), Twips(-20)}}, StraightEdge{TwipsPoint{Twips(-20), Twips(-20)}}};
    return s;
}

inline MorphShapeDefinition SmallMorph() {
    MorphShapeDefinition m;
    m.id = 3;
    m.startBounds = Rect{Twips(0), Twips(100), Twips(0), Twips(100)};
    m.endBounds = Rect{Twips(0), Twips(200), Twips(0), Twips(200)};
    MorphFillStyle f;
    f.startColor = Rgba{255, 0, 0, 255};
    f.endColor = Rgba{0, 0, 255, 128};
    m.fills = {f};
    m.lines = {MorphLineStyle{Twips(20), Twips(100), Rgba{0, 0, 0, 255}, Rgba{255, 255, 255, 255}}};
    // The start and end lists must match edge for edge, because a morph blends them in pairs.
    m.startRecords = {StyleChange{TwipsPoint{Twips(0), Twips(0)}, std::nullopt, 1u, 1u},
                      StraightEdge{TwipsPoint{Twips(100), Twips(0)}}, StraightEdge{TwipsPoint{Twips(0), Twips(0)}}};
    // Moves without choosing styles, as the start records have already set them for both shapes.
    // The end edges therefore begin with a zero byte, for no fill or line bits. The start edges
    // carry the offset to this point: 10 bytes of fills, 13 of lines and 8 of edges make 31, or
    // 0x1F.
    m.endRecords = {StyleChange{TwipsPoint{Twips(0), Twips(0)}, std::nullopt, std::nullopt, std::nullopt},
                    StraightEdge{TwipsPoint{Twips(200), Twips(0)}}, StraightEdge{TwipsPoint{Twips(0), Twips(0)}}};
    return m;
}

inline const std::vector<RecordVector>& RecordVectors() {
    // Signed fields are as narrow as the largest value allows, but at least one bit wide, hence
    // 0x08, 0x00 for the zero rectangle. The 550-pixel frame is 11000 twips wide, which takes 14
    // bits and a sign, so its width field says 15. In the negative rectangle two bits are enough,
    // since they reach from -2 to 1.
    static const std::vector<RecordVector> v = {
        // RECT: one field width for all four values.
        {"rect zero", 6, Rect{}, {0x08, 0x00}},
        {"rect 550x400 frame",
         6,
         Rect{Twips(0), Twips(11000), Twips(0), Twips(8000)},
         {0x78, 0x00, 0x05, 0x5F, 0x00, 0x00, 0x0F, 0xA0, 0x00}},
        {"rect negative", 6, Rect{Twips(-1), Twips(1), Twips(-2), Twips(0)}, {0x16, 0xC0}},
        // MATRIX: identity scale and zero rotation are left out.
        {"matrix translate only", 6, Matrix::Translate(Twips(1), Twips(-1)), {0x04, 0xE0}},
        {"matrix identity", 6, Matrix{}, {0x02, 0x00}},
        {"matrix scale 1/16",
         6,
         [] {
             Matrix m;
             m.a = m.d = Fixed16::FromRaw(4096);
             return m;
         }(),
         {0xB9, 0x00, 0x04, 0x00, 0x01, 0x00}},
        {"matrix rotate",
         6,
         [] {
             Matrix m;
             // The smallest steps either way: 01 and 11 in two-bit fields. Scale stays at
             // identity, so just the rotation part is written, followed by a translation of zero.
             m.b = Fixed16::FromRaw(1);
             m.c = Fixed16::FromRaw(-1);
             return m;
         }(),
         {0x44, 0xE1, 0x00}},
        // CXFORMWITHALPHA
        {"cxform add only", 6, ColorTransform::Add(-255, 255, 0, 1), {0xA5, 0xFE, 0x00, 0x00, 0xC0, 0x40}},
        {"cxform mult and add",
         6,
         [] {
             ColorTransform cx;
             // These terms change no colour, yet both sets are written because they are present.
             // The eight terms share a width of ten bits, so 2 + 4 + 80 = 86 bits fill 11 bytes.
             cx.mult = ColorTransform::Terms{256, 256, 256, 256};
             cx.add = ColorTransform::Terms{0, 0, 0, 0};
             return cx;
         }(),
         {0xE9, 0x00, 0x40, 0x10, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        // Colours and strings.
        {"rgba", 6, RgbaRecord{Rgba{0x11, 0x22, 0x33, 200}}, {0x11, 0x22, 0x33, 200}},
        {"string v5 latin", 5, StringRecord{"caf\xC3\xA9"}, {'c', 'a', 'f', 0xE9, 0}},
        {"string v5 euro", 5, StringRecord{"\xE2\x82\xAC"}, {0x80, 0}},
        {"string v6 utf8", 6, StringRecord{"caf\xC3\xA9"}, {'c', 'a', 'f', 0xC3, 0xA9, 0}},
        // Tags.
        {"set background colour", 6, BackgroundTag{Rgba{0x11, 0x22, 0x33, 255}}, {0x43, 0x02, 0x11, 0x22, 0x33}},
        {"frame label", 6, FrameLabelTag{"intro"}, {0xC6, 0x0A, 'i', 'n', 't', 'r', 'o', 0x00}},
        {"frame label v5", 5, FrameLabelTag{"caf\xC3\xA9"}, {0xC5, 0x0A, 'c', 'a', 'f', 0xE9, 0x00}},
        {"remove object 2", 6, RemoveObject2Tag{260}, {0x02, 0x07, 0x04, 0x01}},
        {"place object 2, every field", 6, FullPlacement(), {0x95, 0x06, 0x7E, 0x03, 0x00, 0x05, 0x00, 0x0E,
                                                             0xA2, 0xC0, 0x68, 0x80, 0x40, 0x10, 0x04, 0x00,
                                                             0xE8, 0x03, 0x6D, 0x63, 0x00, 0x09, 0x00}},
        {"place object 2, move", 6, MovePlacement(), {0x85, 0x06, 0x05, 0x01, 0x00, 0x02, 0x00}},
        {"define shape 3, solid", 6, SolidShape(), {0x24, 0x08, 0x01, 0x00, 0x48, 0x01, 0x90, 0x00, 0x64, 0x00,
                                                    0x01, 0x00, 0xFF, 0x00, 0x00, 0x80, 0x01, 0x14, 0x00, 0x00,
                                                    0x00, 0xFF, 0xFF, 0x11, 0x34, 0x27, 0xB8, 0xC8, 0xDD, 0x64,
                                                    0x4D, 0x38, 0xC9, 0x39, 0x39, 0xBB, 0x38, 0x00}},
        {"define shape 3, gradient and bitmap",
         6,
         GradientShape(),
         {0x2B, 0x08, 0x02, 0x00, 0x35, 0x8A, 0x58, 0xA0, 0x02, 0x12, 0xC5, 0x00, 0x00, 0x80, 0x00,
          0x15, 0x40, 0x02, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x40, 0x07,
          0x00, 0x12, 0xC8, 0x66, 0x80, 0x00, 0x20, 0x14, 0xD6, 0x59, 0x6A, 0x28, 0xD4, 0xB0, 0x00}},
        {"define morph shape", 6, SmallMorph(), {0xB8, 0x0B, 0x03, 0x00, 0x40, 0x03, 0x20, 0x03, 0x20, 0x48, 0x01, 0x90,
                                                 0x00, 0x64, 0x00, 0x1F, 0x00, 0x00, 0x00, 0x01, 0x00, 0xFF, 0x00, 0x00,
                                                 0xFF, 0x00, 0x00, 0xFF, 0x80, 0x01, 0x14, 0x00, 0x64, 0x00, 0x00, 0x00,
                                                 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x11, 0x34, 0x27, 0xB0, 0xC9, 0xB1,
                                                 0x38, 0x00, 0x00, 0x04, 0x26, 0xE3, 0x23, 0x72, 0x70, 0x00}},
    };
    return v;
}

}  // namespace glim::swf::test
