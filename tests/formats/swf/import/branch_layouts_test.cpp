// Branches as compilers lay them out: an If branches when its value is true, so the records after
// it run when the value is false, whether a Not stands before it (as the script compiler writes
// an if) or not (an If over the then-part, an If over the else-part). Each layout converts to a
// script that compiles and, for every value of its inputs, leaves what its bytes left.

#include <gtest/gtest.h>

#include "converter_support.h"

namespace glim::swf::import::test {
namespace {

using Bytes = std::vector<uint8_t>;

// An if-else with its else-part first: the If goes to `whenTrue`, past `whenFalse` and the jump
// over `whenTrue`.
Bytes IfElseFirst(const Bytes& condition, const Bytes& whenFalse, const Bytes& whenTrue) {
    return Cat({condition, A(0x9D, S16(static_cast<int>(whenFalse.size()) + 5)), whenFalse, Over(0x99, whenTrue)});
}

struct Layout {
    const char* name;
    Bytes actions;
    std::string text;
};

TEST(BranchLayouts, WhatRunsAfterAnIfRunsWhenItsValueIsFalse) {
    const Bytes dup{0x4C}, equals{0x49};
    // (a && b) || c with its values, as compilers write the two operators.
    const Bytes andOr =
        Cat({Get("a"), dup, kNot, Over(0x9D, Cat({kPop, Get("b")})), dup, Over(0x9D, Cat({kPop, Get("c")}))});
    const Layout layouts[] = {
        {"an If over the then-part", Cat({Get("a"), Over(0x9D, SetText("r", "then")), kEnd}),
         "if (!(a)) {\r\n   r = \"then\";\r\n}"},
        {"an If over a comparison's then-part",
         Cat({Get("a"), PushInt(1), equals, Over(0x9D, SetText("r", "then")), kEnd}),
         "if (!(a == 1)) {\r\n   r = \"then\";\r\n}"},
        {"a Not and an If over the then-part", Cat({Get("a"), kNot, Over(0x9D, SetText("r", "then")), kEnd}),
         "if (a) {\r\n   r = \"then\";\r\n}"},
        {"an If over the else-part", Cat({IfElseFirst(Get("a"), SetText("r", "else"), SetText("r", "then")), kEnd}),
         "if (!(a)) {\r\n   r = \"else\";\r\n}\r\nelse {\r\n   r = \"then\";\r\n}"},
        {"nested Ifs over then-parts",
         Cat({Get("a"), Over(0x9D, Cat({Get("b"), Over(0x9D, SetText("r", "inner")), SetText("s", "outer")})), kEnd}),
         "if (!(a)) {\r\n   if (!(b)) {\r\n      r = \"inner\";\r\n   }\r\n   s = \"outer\";\r\n}"},
        {"a chain of conditions, each over its else-part",
         Cat({IfElseFirst(Get("a"), IfElseFirst(Get("b"), SetText("r", "neither"), SetText("r", "b")),
                          SetText("r", "a")),
              kEnd}),
         "if (!(a)) {\r\n   if (!(b)) {\r\n      r = \"neither\";\r\n   }\r\n   else {\r\n      r = \"b\";\r\n   }\r\n}"
         "\r\nelse {\r\n   r = \"a\";\r\n}"},
        {"a && || chain over the then-part", Cat({andOr, Over(0x9D, SetText("r", "false")), kEnd}),
         "if (!((a && b) || c)) {\r\n   r = \"false\";\r\n}"},
        {"a && || chain with a Not", Cat({andOr, kNot, Over(0x9D, SetText("r", "true")), kEnd}),
         "if ((a && b) || c) {\r\n   r = \"true\";\r\n}"},
        {"a loop whose If leaves it",
         [&] {
             const Bytes test = Cat({Get("i"), PushInt(3), equals});
             const Bytes body = Cat({PushStr("i"), Get("i"), PushInt(1), {0x47}, kSetVar});
             const int back = -static_cast<int>(test.size() + 5 + body.size() + 5);
             return Cat({test, Over(0x9D, Cat({body, A(0x99, S16(back))})), kEnd});
         }(),
         "while (!(i == 3)) {\r\n   i = i + 1;\r\n}"},
        {"true and false tested", Cat({PushInt(1), A(0x96, {0x05, 0}), Over(0x9D, SetText("r", "ran")), kPop, kEnd}),
         "if (true) {\r\n   r = \"ran\";\r\n}\r\n1;"},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        const std::string text = Convert(l.actions, 7);
        EXPECT_EQ(text, l.text);
        for (const char* inputs : {"a = 0; b = 0; c = 0; i = 0;", "a = 1; b = 0; c = 0; i = 1;",
                                   "a = 0; b = 1; c = 1; i = 2;", "a = 1; b = 1; c = 0; i = 3;"})
            ExpectSameResults(l.actions, text, inputs, {"r", "s", "i"});
    }
}

// A value worked out with ?: runs the part after the If when the condition is false too.
TEST(BranchLayouts, AConditionalValueWithoutANot) {
    const Bytes actions = Cat({PushStr("r"), IfElseFirst(Get("a"), PushStr("no"), PushStr("yes")), kSetVar, kEnd});
    const std::string text = Convert(actions, 7);
    EXPECT_EQ(text, "r = !(a) ? \"no\" : \"yes\";");
    for (const char* inputs : {"a = 0;", "a = 1;"}) ExpectSameResults(actions, text, inputs, {"r"});
}

// switch (x) { case 1: r = "one"; break; case 2: r = "two"; default: s = "default"; } with x kept in
// register 0: each test after the first reads the register, and each branch goes to its clause.
TEST(BranchLayouts, ASwitchWhoseValueARegisterKeeps) {
    const Bytes two = SetText("r", "two"), other = SetText("s", "default");
    // The first clause, whose break jumps past the others.
    const Bytes one = Cat({SetText("r", "one"), A(0x99, S16(static_cast<int>(two.size() + other.size())))});
    const Bytes second =
        Cat({A(0x96, {0x04, 0, 0x07, 2, 0, 0, 0}), {0x66}, A(0x9D, S16(static_cast<int>(one.size()) + 5))});
    const Bytes actions = Cat({Get("x"),
                               A(0x87, {0}),
                               PushInt(1),
                               {0x66},
                               A(0x9D, S16(static_cast<int>(second.size()) + 5)),
                               second,
                               A(0x99, S16(static_cast<int>(one.size() + two.size()))),
                               one,
                               two,
                               other,
                               kEnd});
    const std::string text = Convert(actions, 7);
    EXPECT_EQ(text,
              "switch (x) {\r\n   case 1:\r\n      r = \"one\";\r\n      break;\r\n   case 2:\r\n      r = \"two\";\r\n"
              "   default:\r\n      s = \"default\";\r\n}");
    for (const char* inputs : {"x = 1;", "x = 2;", "x = 3;", "x = \"1\";"})
        ExpectSameResults(actions, text, inputs, {"r", "s"});
}

}  // namespace
}  // namespace glim::swf::import::test
