/*
 * Pairs short scripts with the exact action bytes expected for them and hands the pairs out as one
 * shared, read-only table. Each row joins small fragments with Cat: named constants for common
 * actions, PushStr and PushInt for literals, U16 for lengths and branch distances, and raw opcodes
 * for the rest. The distances are hand-counted numbers, not computed from the fragments they span,
 * so changing how a push is encoded means recounting each branch or block length that covers it.
 */
#pragma once
// The compiler's byte-exact table: statements, operators and names with the
// action bytes each compiles to (direct actions, no constant pool). The
// compiler's tests compile each script; the SWF import's tests convert the
// bytes back to script text and compile that again.

#include "script_test_support.h"

#include <vector>

namespace glim::script::test {

// An aggregate filled by position in the table below, so the order of the fields matters: swapping
// or inserting one breaks the rows or changes their meaning.
struct BytesCase {
    const char* script;
    Bytes expected;
    // Rows that give no third value get 6. The version is part of a case's identity: "r = a ===
    // b;" appears twice, expecting 0x66 at version 6 and 0x49 at version 5, so the script text
    // alone is not a unique key. The throw and try rows ask for 7.
    int version = 6;
};

// Opcodes below 0x80 stand alone, without a length field, so each of these adds exactly one byte
// to a branch distance.
inline const Bytes kGetVar{0x1C}, kSetVar{0x1D}, kPop{0x17}, kNot{0x12};
// A push record of 12 bytes: opcode, little-endian length 9, type 6 (double) and eight zero bytes.
// It is not interchangeable with PushInt(0). In "_x = 0;" the property number is this double while
// the assigned 0 is an integer push; empty argument, array and object counts use the double as
// well.
inline const Bytes kZero{0x96, 0x09, 0x00, 0x06, 0, 0, 0, 0, 0, 0, 0, 0};
// Storing to register 0 leaves the value on the stack. In "y = x = 5;" the first kSetVar consumes
// that value, and kPushR0 brings it back for the assignment to y.
inline const Bytes kStore0{0x87, 0x01, 0x00, 0x00}, kPushR0{0x96, 0x02, 0x00, 0x04, 0x00};

// Low byte first, with negative numbers in two's complement: -18 becomes 0xEE 0xFF. Branch
// distances count from the end of the branch record, so "while (a) {}" jumps back over push 6, get
// 1, not 1, If 5 and the jump's own 5, which is 18. Values that do not fit 16 bits are silently
// cut.
inline Bytes U16(int v) { return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}; }

// The table is built on the first call, and later calls return the same one. The two locals are
// rebuilt on each call but are read only during that first build.
inline const std::vector<BytesCase>& ByteExactCases() {
    using B = Bytes;
    // The count is 6 for the string push, 8 for the integer push and 1 for the set. The if rows
    // hard-code it: U16(15) without an else, and U16(20) with one, because the false path must
    // also skip the 5-byte jump that ends the then branch.
    const B then15 = Cat({PushStr("x"), PushInt(1), kSetVar}); // 15 bytes
    // Must match the U16(15) in the jump that carries the then branch past it.
    const B else15 = Cat({PushStr("x"), PushInt(2), kSetVar});
    // Rows worth tracing before editing: In the switch row the tested value is duplicated, so both
    // outcomes must pop it: a match skips 6 bytes (pop and jump) to a second pop, while a miss
    // pops and jumps 19 (1 + 5 + 8 + 5) to the default body. For-in loops back 31 bytes to the
    // register store, not to the enumerate action, and ends when a null comes off the stack.
    // Member names such as getDepth are expected in lower case, yet duplicateMovieClip keeps its
    // capitals. For getURL, a plain third argument emits nothing, but a call is still made and its
    // result popped.
    static const std::vector<BytesCase> cases = {
        {"x = 5;", Cat({PushStr("x"), PushInt(5), kSetVar})},
        {"y = x = 5;", Cat({PushStr("y"), PushStr("x"), PushInt(5), kStore0, kSetVar, kPushR0, kSetVar})},
        {"a.b += 1;", Cat({PushStr("a"), kGetVar, PushStr("b"), PushStr("a"), kGetVar, PushStr("b"), {0x4E},
                           PushInt(1), {0x47, 0x4F}})},
        {"_alpha = 50;", Cat({PushStr(""), PushInt(6), PushInt(50), {0x23}})},
        {"_x = 0;", Cat({PushStr(""), kZero, PushInt(0), {0x23}})},
        {"i++;", Cat({PushStr("i"), PushStr("i"), kGetVar, {0x50}, kSetVar})},
        {"_x++;", Cat({PushStr(""), kZero, PushStr(""), kZero, {0x22, 0x50, 0x23}})},
        {"y = x++;", Cat({PushStr("y"), PushStr("x"), PushStr("x"), kGetVar, kStore0, {0x50}, kSetVar, kPushR0,
                          kSetVar})},
        {"delete a.b;", Cat({PushStr("a"), kGetVar, PushStr("b"), {0x3A}, kPop})},
        {"delete x;", Cat({PushStr("x"), {0x3B}, kPop})},
        {"with (o) { _x = 5; }", Cat({PushStr("o"), kGetVar, {0x94, 0x02, 0x00}, U16(16), PushStr("_x"), PushInt(5),
                                      kSetVar})},
        {"r = _root.x;", Cat({PushStr("r"), PushStr("_root"), kGetVar, PushStr("x"), {0x4E}, kSetVar})},
        {"r = a[i];", Cat({PushStr("r"), PushStr("a"), kGetVar, PushStr("i"), kGetVar, {0x4E}, kSetVar})},
        {"r = _alpha;", Cat({PushStr("r"), PushStr(""), PushInt(6), {0x22}, kSetVar})},
        // Operators: no folding, operands in source order.
        {"r = 1 + 2;", Cat({PushStr("r"), PushInt(1), PushInt(2), {0x47}, kSetVar})},
        {"r = a > b;", Cat({PushStr("r"), PushStr("a"), kGetVar, PushStr("b"), kGetVar, {0x4D, 0x48}, kSetVar})},
        {"r = a <= b;", Cat({PushStr("r"), PushStr("a"), kGetVar, PushStr("b"), kGetVar, {0x4D, 0x48, 0x12},
                             kSetVar})},
        {"r = a >= b;", Cat({PushStr("r"), PushStr("a"), kGetVar, PushStr("b"), kGetVar, {0x48, 0x12}, kSetVar})},
        {"r = a === b;", Cat({PushStr("r"), PushStr("a"), kGetVar, PushStr("b"), kGetVar, {0x66}, kSetVar})},
        {"r = a !== b;", Cat({PushStr("r"), PushStr("a"), kGetVar, PushStr("b"), kGetVar, {0x66, 0x12}, kSetVar})},
        {"r = a === b;", Cat({PushStr("r"), PushStr("a"), kGetVar, PushStr("b"), kGetVar, {0x49}, kSetVar}), 5},
        {"r = a != b;", Cat({PushStr("r"), PushStr("a"), kGetVar, PushStr("b"), kGetVar, {0x49, 0x12}, kSetVar})},
        {"r = -x;", Cat({PushStr("r"), PushInt(0), PushStr("x"), kGetVar, {0x0B}, kSetVar})},
        {"r = ~x;", Cat({PushStr("r"), PushStr("x"), kGetVar, PushInt(-1), {0x62}, kSetVar})},
        {"r = void x;", Cat({PushStr("r"), PushStr("x"), kGetVar, kPop, {0x96, 0x01, 0x00, 0x03}, kSetVar})},
        {"r = (a, b);", Cat({PushStr("r"), PushStr("a"), kGetVar, kPop, PushStr("b"), kGetVar, kSetVar})},
        {"r = a && b;", Cat({PushStr("r"), PushStr("a"), kGetVar, {0x4C, 0x12, 0x9D, 0x02, 0x00}, U16(8), kPop,
                             PushStr("b"), kGetVar, kSetVar})},
        {"r = a || b;", Cat({PushStr("r"), PushStr("a"), kGetVar, {0x4C, 0x9D, 0x02, 0x00}, U16(8), kPop,
                             PushStr("b"), kGetVar, kSetVar})},
        {"r = [];", Cat({PushStr("r"), kZero, {0x42}, kSetVar})},
        {"r = [1, 2];", Cat({PushStr("r"), PushInt(2), PushInt(1), PushInt(2), {0x42}, kSetVar})},
        {"r = {};", Cat({PushStr("r"), kZero, {0x43}, kSetVar})},
        {"r = {a: 1};", Cat({PushStr("r"), PushStr("a"), PushInt(1), PushInt(1), {0x43}, kSetVar})},
        {"r = 0.5;", Cat({PushStr("r"), {0x96, 0x09, 0x00, 0x06, 0x00, 0x00, 0xE0, 0x3F, 0, 0, 0, 0}, kSetVar})},
        // An expression statement leaves nothing on the stack.
        {"1 + 2;", Cat({PushInt(1), PushInt(2), {0x47}, kPop})},
        {"a;", Cat({PushStr("a"), kGetVar, kPop})},
        {"trace(x);", Cat({PushStr("x"), kGetVar, PushInt(1), PushStr("trace"), {0x3D}, kPop})},
        {"n = a.push(x);", Cat({PushStr("n"), PushStr("x"), kGetVar, PushInt(1), PushStr("a"), kGetVar,
                                PushStr("push"), {0x52}, kSetVar})},
        {"a.push(x);", Cat({PushStr("x"), kGetVar, PushInt(1), PushStr("a"), kGetVar, PushStr("push"), {0x52},
                            kPop})},
        {"d = a.getDepth();", Cat({PushStr("d"), kZero, PushStr("a"), kGetVar, PushStr("getdepth"), {0x52},
                                   kSetVar})},
        // Statements.
        {"if (a) x = 1;", Cat({PushStr("a"), kGetVar, kNot, {0x9D, 0x02, 0x00}, U16(15), then15})},
        {"if (a) x = 1; else x = 2;", Cat({PushStr("a"), kGetVar, kNot, {0x9D, 0x02, 0x00}, U16(20), then15,
                                           {0x99, 0x02, 0x00}, U16(15), else15})},
        {"while (a) {}", Cat({PushStr("a"), kGetVar, kNot, {0x9D, 0x02, 0x00}, U16(5), {0x99, 0x02, 0x00},
                              U16(-18)})},
        {"do {} while (a);", Cat({PushStr("a"), kGetVar, {0x9D, 0x02, 0x00}, U16(-12)})},
        {"for (;;) {}", Bytes{0x99, 0x02, 0x00, 0xFB, 0xFF}},
        {"for (; f;) {}", Cat({PushStr("f"), kGetVar, kNot, {0x9D, 0x02, 0x00}, U16(5), {0x99, 0x02, 0x00},
                               U16(-18)})},
        {"for (k in o) {}", Cat({PushStr("o"), {0x46}, kStore0, {0x96, 0x01, 0x00, 0x02, 0x49, 0x9D, 0x02, 0x00},
                                 U16(17), PushStr("k"), kPushR0, kSetVar, {0x99, 0x02, 0x00}, U16(-31)})},
        {"for (var k in o) {}", Cat({PushStr("o"), {0x46}, kStore0, {0x96, 0x01, 0x00, 0x02, 0x49, 0x9D, 0x02,
                                                                     0x00},
                                     U16(17), PushStr("k"), kPushR0, {0x3C}, {0x99, 0x02, 0x00}, U16(-31)})},
        {"while (a) { break; }", Cat({PushStr("a"), kGetVar, kNot, {0x9D, 0x02, 0x00}, U16(10), {0x99, 0x02, 0x00},
                                      U16(5), {0x99, 0x02, 0x00}, U16(-23)})},
        {"return;", Bytes{0x96, 0x01, 0x00, 0x03, 0x3E}},
        {"var v;", Cat({PushStr("v"), {0x41}})},
        {"var v = 1;", Cat({PushStr("v"), PushInt(1), {0x3C}})},
        {"throw x;", Cat({PushStr("x"), kGetVar, {0x2A}}), 7},
        {"function f() {}", Bytes{0x9B, 0x06, 0x00, 'f', 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"function f(a, bc) { return a; }",
         Cat({{0x9B, 0x0B, 0x00, 'f', 0x00, 0x02, 0x00, 'a', 0x00, 'b', 'c', 0x00}, U16(8), PushStr("a"), kGetVar,
              {0x3E}})},
        {"g = function () {};", Cat({PushStr("g"), {0x9B, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, kSetVar})},
        {"tellTarget ('mc') { play(); }", Bytes{0x8B, 0x03, 0x00, 'm', 'c', 0x00, 0x06, 0x8B, 0x01, 0x00, 0x00}},
        {"switch (x) { case 1: a; break; default: b; }",
         Cat({PushStr("x"), kGetVar, {0x4C}, PushInt(1), {0x66, 0x9D, 0x02, 0x00}, U16(6), kPop,
              {0x99, 0x02, 0x00}, U16(19), kPop, {0x99, 0x02, 0x00}, U16(0), PushStr("a"), kGetVar, kPop,
              {0x99, 0x02, 0x00}, U16(8), PushStr("b"), kGetVar, kPop})},
        {"try { a; } catch (e) { b; }",
         Cat({{0x8F, 0x09, 0x00, 0x01}, U16(8), U16(8), U16(0), {'e', 0x00}, PushStr("a"), kGetVar, kPop,
              PushStr("b"), kGetVar, kPop}),
         7},
        {"try { a; } finally { b; }",
         Cat({{0x8F, 0x08, 0x00, 0x02}, U16(8), U16(0), U16(8), {0x00}, PushStr("a"), kGetVar, kPop, PushStr("b"),
              kGetVar, kPop}),
         7},
        // Built-ins.
        {"play(); PLAY(); Play();", Bytes{0x06, 0x06, 0x06}},
        {"gotoAndPlay(1);", Bytes{0x81, 0x02, 0x00, 0x00, 0x00, 0x06}},
        {"gotoAndPlay(0);", Bytes{0x81, 0x02, 0x00, 0x00, 0x00, 0x06}},
        {"gotoAndStop(x);", Cat({PushStr("x"), kGetVar, {0x9F, 0x01, 0x00, 0x00}})},
        {"getURL('u');", Cat({PushStr("u"), PushStr(""), {0x9A, 0x01, 0x00, 0x00}})},
        {"getURL('u', '_blank', m);", Cat({PushStr("u"), PushStr("_blank"), {0x9A, 0x01, 0x00, 0x00}})},
        {"getURL('u', '_blank', m());", Cat({PushStr("u"), PushStr("_blank"), kZero, PushStr("m"), {0x3D}, kPop,
                                             {0x9A, 0x01, 0x00, 0x00}})},
        {"x = getTimer();", Cat({PushStr("x"), {0x34}, kSetVar})},
        {"r = Math.floor(2.5);", Cat({PushStr("r"), {0x96, 0x09, 0x00, 0x06, 0x00, 0x00, 0x04, 0x40, 0, 0, 0, 0},
                                      PushInt(1), PushStr("math"), kGetVar, PushStr("floor"), {0x52}, kSetVar})},
        {"setProperty(mc, _height, 5);", Cat({PushStr("mc"), kGetVar, {0x96, 0x05, 0x00, 0x01, 0x00, 0x00, 0x10,
                                                                       0x41},
                                              PushInt(5), {0x23}})},
        {"v = getProperty(mc, _y);", Cat({PushStr("v"), PushStr("mc"), kGetVar, PushInt(1), {0x22}, kSetVar})},
        {"duplicateMovieClip(mc, 'copy', 1);", Cat({PushInt(1), PushStr("copy"), PushInt(2), PushStr("mc"), kGetVar,
                                                    PushStr("duplicateMovieClip"), {0x52}, kPop})},
        {"n = new LoadVars();", Cat({PushStr("n"), kZero, PushStr("loadvars"), {0x40}, kSetVar})},
        {"n = new a.B(1);", Cat({PushStr("n"), PushInt(1), PushInt(1), PushStr("a"), kGetVar, PushStr("b"), {0x53},
                                 kSetVar})},
    };
    // The reference stays valid until static objects are destroyed at exit, so callers may keep
    // pointers to rows while tests run.
    return cases;
}

} // namespace glim::script::test
