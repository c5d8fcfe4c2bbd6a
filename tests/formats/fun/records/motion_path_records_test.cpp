// The motion path's record: only the linear path writes one, and the reader knows its tag.

#include <gtest/gtest.h>

#include <memory>

#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/records/motion_path_records.h"
#include "model/tween/motion_path.h"
#include "support/kind_registries.h"

using namespace glim;

namespace {

TEST(MotionPathRecords, LinearPathWritesItsTagAndTheReaderKnowsIt) {
    FunDocContext doc;
    FunWriter out(doc);
    CLinearMotionPath linear;
    ASSERT_TRUE(fun::WriteMotionPath(out, linear));
    EXPECT_EQ(out.Text(), "$lmp$\r\n");
    CQuadraticMotionPath quad;
    FunWriter out2(doc);
    ASSERT_TRUE(fun::WriteMotionPath(out2, quad));
    EXPECT_EQ(out2.Text(), "");
    AddCoreTags(doc.Kinds());
    EXPECT_NE(doc.Kinds().FindFunTag("$lmp$"), nullptr);

    // A shape's copy of the path writes the same record.
    std::unique_ptr<CMotionPath> copy = linear.Clone();
    FunWriter out3(doc);
    EXPECT_TRUE(fun::WriteMotionPath(out3, *copy));
    EXPECT_EQ(out3.Text(), "$lmp$\r\n");
}

}  // namespace
