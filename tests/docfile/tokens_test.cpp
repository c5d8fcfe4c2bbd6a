/*
 * Writes one tagged integer and reads it back from the writer's text, negative so that the sign
 * must survive.
 */
#include <gtest/gtest.h>

#include "docfile/funreader.h"
#include "docfile/funwriter.h"
#include "test_support.h"

namespace glim {
namespace {

TEST(Tokens, Smoke) {
  test::RecordingDoc doc;
  FunWriter out(doc);
  out.TagInt("$a$", -7);
  FunReader in(out.TakeText(), doc);
  int v = 0;
  ASSERT_TRUE(in.TagInt("$a$", "CTest", v));
  EXPECT_EQ(v, -7);
}

}  // namespace
}  // namespace glim
