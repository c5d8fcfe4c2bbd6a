// Assignments whose value goes on through a register, as compilers write a class's constructor
// (lib.Base = function ..., then the register's prototype): the value is assigned once, in a
// statement that compiles, and every read of the register reads the name assigned.

#include <gtest/gtest.h>

#include "converter_support.h"

namespace glim::swf::import::test {
namespace {

using Bytes = std::vector<uint8_t>;

const Bytes kStore1 = A(0x87, {1}), kStore2 = A(0x87, {2}), kRead1 = A(0x96, {0x04, 1}), kRead2 = A(0x96, {0x04, 2});
const Bytes kNewObject = Cat({PushInt(0), PushStr("Object"), {0x40}});
const Bytes kGetMember{0x4E}, kSetMember{0x4F};

struct RegisterCase {
    const char* name;
    Bytes actions;
    std::string text;
};

TEST(RegisterAssignments, AreWrittenOnceAndReadByTheirName) {
    // function () { return 7; }
    const Bytes function = Cat({A(0x9B, {0, 0, 0, 9, 0}), PushInt(7), {0x3E}});
    const RegisterCase cases[] = {
        {"an object assigned, then its member kept in a register",
         Cat({Get("lib"), PushStr("Base"), kNewObject, kStore1, kSetMember,
              // register 1 .inner = new Object()
              kRead1, PushStr("inner"), kNewObject, kSetMember,
              // register 2 = register 1 .inner, popped
              kRead1, PushStr("inner"), kGetMember, kStore2, kPop,
              // register 2 .k = 3; r = register 2 .k
              kRead2, PushStr("k"), PushInt(3), kSetMember, PushStr("r"), kRead2, PushStr("k"), kGetMember, kSetVar,
              kEnd}),
         "lib.Base = new Object();\r\nlib.Base.inner = new Object();\r\nlib.Base.inner.k = 3;\r\nr = "
         "lib.Base.inner.k;"},
        {"a function assigned, then called and read",
         Cat({Get("lib"),
              PushStr("f"),
              function,
              kStore1,
              kSetMember,
              PushStr("r"),
              PushInt(0),
              kRead1,
              PushStr(""),
              {0x52},
              kSetVar,
              PushStr("s"),
              kRead1,
              PushStr("t"),
              kGetMember,
              kSetVar,
              kEnd}),
         "lib.f = function () {\r\n   return 7;\r\n};\r\nr = lib.f();\r\ns = lib.f.t;"},
        {"an assignment read inside a sum",
         Cat({PushStr("r"), PushStr("x"), PushInt(5), kStore1, kSetVar, kRead1, PushInt(1), {0x47}, kSetVar, kEnd}),
         "x = 5;\r\nr = x + 1;"},
        {"a chain of three assignments",
         Cat({PushStr("r"), PushStr("s"), PushStr("x"), PushInt(5), kStore1, kSetVar, kRead1, kStore1, kSetVar, kRead1,
              kSetVar, kEnd}),
         "r = s = x = 5;"},
        {"a member assigned in a chain",
         Cat({PushStr("r"), Get("lib"), PushStr("m"), PushInt(2), kStore1, kSetMember, kRead1, kSetVar, kEnd}),
         "r = lib.m = 2;"},
    };
    for (const RegisterCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Convert(c.actions, 7);
        EXPECT_EQ(text, c.text);
        ExpectSameResults(c.actions, text, "lib = new Object();", {"r", "s", "x"});
    }
}

}  // namespace
}  // namespace glim::swf::import::test
