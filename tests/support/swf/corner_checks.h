#pragma once

// What a polygon's corners must say to stand for an outline's records: the definition made from
// the corners has no records of its own and the records' bounds and styles, and the corners give
// the start's records again and the end's as a morph's end records.

#include <gtest/gtest.h>

#include <vector>

#include "export/swf/shape_export.h"
#include "formats/swf/morph.h"
#include "formats/swf/shape.h"

namespace glim::swf::test {

inline void ExpectCornersMakeTheRecords(const Polygon& polygon, const ShapeDefinition& fromStart,
                                        const ShapeDefinition& recordsStart, const ShapeDefinition& recordsEnd) {
    EXPECT_TRUE(fromStart.records.empty());
    EXPECT_EQ(fromStart.bounds, recordsStart.bounds);
    EXPECT_EQ(fromStart.fills, recordsStart.fills);
    EXPECT_EQ(fromStart.lines, recordsStart.lines);
    std::vector<ShapeRecord> made;
    PolygonRecords(polygon, false, made);
    EXPECT_EQ(made, recordsStart.records);
    made.clear();
    PolygonRecords(polygon, true, made);
    EXPECT_EQ(made, MorphEndRecords(recordsEnd.records));
}

}  // namespace glim::swf::test
