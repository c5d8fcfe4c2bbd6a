// The readers over the shared record vectors: the bytes the writer's tests
// expect read back as the same values.

#include <gtest/gtest.h>

#include <type_traits>

#include "formats/swf/import/record_readers.h"
#include "formats/swf/record_vectors.h"

namespace glim::swf::import::test {
namespace {

using namespace glim::swf::test;

// The writer's form of an outline read back (new styles are not in it).
std::vector<ShapeRecord> WriterRecords(const Outline& outline) {
    // The reader's StyleChangeRecord and the writer's StyleChange are different types, so style
    // changes are rebuilt field by field, while edges are shared by both sides and are copied as
    // they are. std::get in the last branch throws if the record is not a curve, so a further kind
    // of record cannot slip through as one.
    std::vector<ShapeRecord> out;
    for (const OutlineRecord& r : outline) {
        if (const auto* s = std::get_if<StyleChangeRecord>(&r))
            out.emplace_back(StyleChange{s->moveTo, s->fillStyle0, s->fillStyle1, s->lineStyle});
        else if (const auto* e = std::get_if<StraightEdge>(&r))
            out.emplace_back(*e);
        else
            out.emplace_back(std::get<CurvedEdge>(r));
    }
    return out;
}

// Reads the one tag of the bytes; its code must be `code`.
SwfInput TagBody(const std::vector<uint8_t>& bytes, int version, TagCode code) {
    SwfInput in(bytes, version);
    TagHeader h;
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function must return a
    // reader.
    EXPECT_TRUE(ReadTagHeader(in, h));
    EXPECT_EQ(h.code, code);
    // A vector holds exactly one tag, so its end is the end of the bytes.
    EXPECT_EQ(h.End(), bytes.size());
    // Limiting the reader to the body keeps a record reader inside its tag, and makes AtEnd in the
    // caller mean that the whole body was read.
    return in.Sub(h.length);
}

// Picks the reader by the type of the vector's value. Plain records are read straight from the
// bytes; values that are tags first have their header taken off by TagBody.
void CheckVector(const RecordVector& v) {
    // The lambda holds this by reference and the tag branches replace it with the reader of the
    // body, so the checks after the visit look at whichever reader was used.
    SwfInput in(v.bytes, v.version);
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // The choice has to be made at compile time: the lambda is instantiated for each type
            // in the variant, and a branch that names `value.depth` would not compile for a Rect.
            if constexpr (std::is_same_v<T, Rect>) {
                EXPECT_EQ(in.ReadRect(), value);
            } else if constexpr (std::is_same_v<T, Matrix>) {
                EXPECT_EQ(in.ReadMatrix(), value);
            } else if constexpr (std::is_same_v<T, ColorTransform>) {
                // The vectors hold the form with alpha, hence `true`.
                EXPECT_EQ(in.ReadColorTransform(true), value);
            } else if constexpr (std::is_same_v<T, RgbaRecord>) {
                EXPECT_EQ(in.ReadRgba(), value.color);
            } else if constexpr (std::is_same_v<T, StringRecord>) {
                EXPECT_EQ(in.ReadString(), value.text);
            } else if constexpr (std::is_same_v<T, BackgroundTag>) {
                in = TagBody(v.bytes, v.version, TagCode::SetBackgroundColor);
                EXPECT_EQ(in.ReadRgb(), value.color);
            } else if constexpr (std::is_same_v<T, glim::swf::test::FrameLabelTag>) {
                in = TagBody(v.bytes, v.version, TagCode::FrameLabel);
                import::FrameLabelTag label;
                // Both namespaces have a FrameLabelTag: the vectors' type is the expected value,
                // the one from `import` is what the reader fills. They are spelled out because a
                // bare name would find the reader's type first.
                EXPECT_TRUE(ReadRecord(in, TagCode::FrameLabel, label));
                EXPECT_EQ(label.name, value.name);
            } else if constexpr (std::is_same_v<T, RemoveObject2Tag>) {
                in = TagBody(v.bytes, v.version, TagCode::RemoveObject2);
                RemoveObjectTag r;
                EXPECT_TRUE(ReadRecord(in, TagCode::RemoveObject2, r));
                EXPECT_EQ(r.depth, value.depth);
                // RemoveObject2 names a depth alone; the character id belongs to the older
                // RemoveObject.
                EXPECT_FALSE(r.characterId);
            } else if constexpr (std::is_same_v<T, PlaceObject2Tag>) {
                in = TagBody(v.bytes, v.version, TagCode::PlaceObject2);
                PlaceObjectTag r;
                EXPECT_TRUE(ReadRecord(in, TagCode::PlaceObject2, r));
                const PlaceObject& p = value.place;
                // Flags() works out the flag byte from the fields that are set, so this checks the
                // raw byte, and the comparisons below check that each optional field is both
                // present or absent as it should be and of the right value.
                EXPECT_EQ(r.flags, p.Flags());
                EXPECT_EQ(r.depth, p.depth);
                EXPECT_EQ(r.move, p.move);
                EXPECT_EQ(r.characterId, p.characterId);
                EXPECT_EQ(r.matrix, p.matrix);
                EXPECT_EQ(r.colorTransform, p.colorTransform);
                EXPECT_EQ(r.ratio, p.ratio);
                EXPECT_EQ(r.name, p.name);
                EXPECT_EQ(r.clipDepth, p.clipDepth);
                EXPECT_FALSE(r.clipActions);
            } else if constexpr (std::is_same_v<T, ShapeDefinition>) {
                in = TagBody(v.bytes, v.version, TagCode::DefineShape3);
                ShapeTag r;
                EXPECT_TRUE(ReadRecord(in, TagCode::DefineShape3, r));
                EXPECT_EQ(r.id, value.id);
                EXPECT_EQ(r.bounds, value.bounds);
                EXPECT_EQ(r.styles.fills, value.fills);
                EXPECT_EQ(r.styles.lines, value.lines);
                // Compared in the writer's form, as the two sides keep their outlines in different
                // record types.
                EXPECT_EQ(WriterRecords(r.records), value.records);
            } else {
                in = TagBody(v.bytes, v.version, TagCode::DefineMorphShape);
                MorphShapeTag r;
                EXPECT_TRUE(ReadRecord(in, TagCode::DefineMorphShape, r));
                EXPECT_EQ(r.id, value.id);
                EXPECT_EQ(r.startBounds, value.startBounds);
                EXPECT_EQ(r.endBounds, value.endBounds);
                // A failed ASSERT leaves the lambda but not CheckVector, so the checks after the
                // visit still run. It also keeps the loop from indexing past the shorter list.
                ASSERT_EQ(r.fills.size(), value.fills.size());
                for (size_t i = 0; i < r.fills.size(); ++i) {
                    // The reader keeps the fill type as the raw byte of the file, so the writer's
                    // enum is cast to compare.
                    EXPECT_EQ(r.fills[i].type, static_cast<uint8_t>(value.fills[i].kind));
                    EXPECT_EQ(r.fills[i].startColor, value.fills[i].startColor);
                    EXPECT_EQ(r.fills[i].endColor, value.fills[i].endColor);
                }
                ASSERT_EQ(r.lines.size(), value.lines.size());
                for (size_t i = 0; i < r.lines.size(); ++i) {
                    EXPECT_EQ(r.lines[i].startWidth, value.lines[i].startWidth);
                    EXPECT_EQ(r.lines[i].endWidth, value.lines[i].endWidth);
                    EXPECT_EQ(r.lines[i].startColor, value.lines[i].startColor);
                    EXPECT_EQ(r.lines[i].endColor, value.lines[i].endColor);
                }
                EXPECT_TRUE(r.hasEndEdges);
                EXPECT_EQ(WriterRecords(r.startEdges), value.startRecords);
                EXPECT_EQ(WriterRecords(r.endEdges), value.endRecords);
            }
        },
        v.value);
    EXPECT_FALSE(in.Failed());
    // Equal values are not enough: a reader that leaves bytes of the record unread is caught here.
    EXPECT_TRUE(in.AtEnd()) << "read " << in.Position() << " of " << in.Size();
}

TEST(SharedRecordVectors, ReadersReadEachVectorsBytesAsItsValue) {
    for (const RecordVector& v : RecordVectors()) {
        SCOPED_TRACE(v.name);
        // A vector that fails does not end the loop; the trace names the one at fault.
        CheckVector(v);
    }
}

}  // namespace
}  // namespace glim::swf::import::test
