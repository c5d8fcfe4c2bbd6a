// The writer over the shared record vectors: each value written at its version
// gives exactly its bytes (the import's tests read the same bytes back).

#include <gtest/gtest.h>

#include <type_traits>

#include "formats/swf/record_vectors.h"
#include "formats/swf/swf_writer.h"

namespace glim::swf::test {
namespace {

// Picks the writer call from the type held in the variant, at compile time. The last branch has no
// test of its own and takes MorphShapeDefinition, so a type added to RecordValue needs its own
// branch before it. Strings are written with a closing zero byte.
void Write(SwfWriterBase& w, const RecordValue& value) {
    std::visit(
        [&w](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Rect>)
                w.WriteRect(v);
            else if constexpr (std::is_same_v<T, Matrix>)
                w.WriteMatrix(v);
            else if constexpr (std::is_same_v<T, ColorTransform>)
                w.WriteColorTransform(v);
            else if constexpr (std::is_same_v<T, RgbaRecord>)
                w.WriteRgba(v.color);
            else if constexpr (std::is_same_v<T, StringRecord>)
                w.WriteString(v.text, true);
            else if constexpr (std::is_same_v<T, BackgroundTag>)
                w.WriteSetBackgroundColor(v.color);
            else if constexpr (std::is_same_v<T, FrameLabelTag>)
                w.WriteFrameLabel(v.name);
            else if constexpr (std::is_same_v<T, RemoveObject2Tag>)
                WriteRemoveObject2(w, v.depth);
            else if constexpr (std::is_same_v<T, PlaceObject2Tag>)
                WritePlaceObject2(w, v.place);
            else if constexpr (std::is_same_v<T, ShapeDefinition>)
                WriteDefineShape3(w, v);
            else
                WriteDefineMorphShape(w, v);
        },
        value);
}

TEST(SharedRecordVectors, WriterWritesEachValueAsItsBytes) {
    for (const RecordVector& v : RecordVectors()) {
        SCOPED_TRACE(v.name);
        // A new writer for each vector keeps the version, the pending bits and the output of one
        // row from reaching the next.
        SwfWriter w;
        ASSERT_TRUE(w.Open(v.version));
        Write(w, v.value);
        // Bit-packed records can end inside a byte; this brings out the last one before the buffer
        // is read.
        w.FlushBits();
        EXPECT_FALSE(w.Failed()) << w.FailureMessage();
        const auto out = w.Buffer();
        // Skips the eight bytes that opening the writer puts first: signature, version and file
        // length.
        EXPECT_EQ(std::vector<uint8_t>(out.begin() + 8, out.end()), v.bytes);
    }
}

}  // namespace
}  // namespace glim::swf::test
