// Compiled scripts run through the test stack machine: what they compute.

#include "script_test_support.h"

#include <gtest/gtest.h>

namespace glim::script::test {
namespace {

// Each row is a complete program judged by one variable, so a script with two effects to check
// either appears twice, as x = 3; y = x++; does for y and for x, or joins them into one string, as
// a[0] + '/' + i does. Rows set up the variables they use, which lets them be added, removed or
// reordered freely.
struct RunCase {
    const char* script;
    const char* variable;
    // Comparing text hides the type: the number 3 and the string '3' look alike here. A row that
    // cares about the type has to show it in the script, through typeof, === or a concatenation.
    const char* expected;  // the variable's value as text
};

// Compiles and runs the rows in order for one SWF version. That version selects language rules
// such as strict ===, so a table holds only rows that share it.
void CheckRuns(const RunCase* cases, size_t n, int version) {
    for (size_t i = 0; i < n; ++i) {
        const RunCase& c = cases[i];
        auto r = CompileAndRun(c.script, version);
        // A failed ASSERT returns from this helper alone: the remaining rows are skipped, and the
        // calling test would carry on with any statement after the call. A wrong value below is
        // only an EXPECT, so the later rows still run.
        ASSERT_TRUE(r->ok) << c.script << "\n" << r->error;
        EXPECT_EQ(r->vm.Text(c.variable), c.expected) << c.script;
    }
}

// Several rows are chosen so that wrong grouping changes the answer. 8 - 4 - 2 is 2, but 6 if
// grouped from the right. 5 & 3 | 8 ^ 1 is 1 | 9 = 9, because & binds tighter than ^ and ^ tighter
// than |; plain left to right would give 8. -8 >>> 28 shifts the unsigned 32-bit pattern
// 0xFFFFFFF8 and leaves 15, and 017 is octal, so 0x1F + 017 is 31 + 15 = 46. The rows with n++
// count calls to prove whether the right operand ran.
TEST(CompiledScripts, OperatorsAndExpressions) {
    const RunCase cases[] = {
        {"a = 1 + 2 * 3;", "a", "7"},
        {"a = 8 - 4 - 2;", "a", "2"},
        {"a = 7 % 4;", "a", "3"},
        {"a = 'ab' + 1;", "a", "ab1"},
        {"a = 2 > 1;", "a", "true"},
        {"a = 1 > 2;", "a", "false"},
        {"a = 2 <= 2;", "a", "true"},
        {"a = 3 <= 2;", "a", "false"},
        {"a = 3 >= 4;", "a", "false"},
        {"a = 1 < 2;", "a", "true"},
        {"a = 5 & 3 | 8 ^ 1;", "a", "9"},
        {"a = 1 << 4 >> 2;", "a", "4"},
        {"a = -8 >>> 28;", "a", "15"},
        {"a = ~5;", "a", "-6"},
        {"a = -(3);", "a", "-3"},
        {"a = !0;", "a", "true"},
        {"a = typeof 'x';", "a", "string"},
        {"a = void 5;", "a", ""},
        {"x = 1; a = (x = 5, x + 1);", "a", "6"},
        {"a = 1 ? 'y' : 'n';", "a", "y"},
        {"a = 0 ? 'y' : 'n';", "a", "n"},
        // Conditionals nested in a branch, in parentheses or not.
        {"b = 1; c = 0; a = b ? (c ? 'bc' : 'b') : 'none';", "a", "b"},
        {"b = 0; a = b ? (b ? 1 : 2) : (b ? 3 : 4);", "a", "4"},
        {"b = 1; a = b ? b ? 'x' : 'y' : 'z';", "a", "x"},
        {"b = 1; a = (b ? 2 : 3) + 1;", "a", "3"},
        {"a = 0.1 + 0.2;", "a", "0.3"},
        {"a = 0.1;", "a", "0.1"},
        {"a = 1e3 + .5;", "a", "1000.5"},
        {"a = 0x1F + 017;", "a", "46"},
        {"a = 4294967296;", "a", "4294967296"},
        {"a = #'A';", "a", "65"},
        // && and || yield the deciding operand and skip the other.
        {"a = 0 && 5;", "a", "0"},
        {"a = 3 && 5;", "a", "5"},
        {"a = 2 || 'y';", "a", "2"},
        {"a = 0 || 'y';", "a", "y"},
        {"n = 0; function f() { n++; return true; } a = false && f();", "n", "0"},
        {"n = 0; function f() { n++; return true; } a = true || f();", "n", "0"},
        {"n = 0; function f() { n++; return true; } true && f();", "n", "1"},
        // === is strict from SWF 6 on.
        {"a = 1 === '1';", "a", "false"},
        {"a = 1 == '1';", "a", "true"},
        {"a = 1 !== '1';", "a", "true"},
        {"a = 2 !== 2;", "a", "false"},
    };
    CheckRuns(cases, std::size(cases), 6);
}

// An index with a side effect must be evaluated once although the element is both read and
// written: a[i++] += 5 leaves a[0] = 6 and i = 1, where a second evaluation would leave i = 2.
// Likewise y = a[i++]++ keeps the old 0 in y while a[0] and i become 1, giving 1/1/0. The long
// compound row runs 6, 2, 10, 11, 44, 22.
TEST(CompiledScripts, AssignmentIncrementAndDelete) {
    const RunCase cases[] = {
        {"x = 3; y = x++;", "y", "3"},
        {"x = 3; y = x++;", "x", "4"},
        {"x = 3; y = ++x;", "y", "4"},
        {"x = 3; y = x--;", "y", "3"},
        {"x = 3; y = --x;", "x", "2"},
        {"y = x = 5;", "y", "5"},
        {"a = b = c = d = e = f = 7;", "a", "7"},
        {"a = (b = 1) + (c = 2) + (d = (e = 3) + 1);", "a", "7"},
        {"x = 10; x += 5; x -= 3; x *= 2; x /= 4;", "x", "6"},
        {"x = 10; x %= 4;", "x", "2"},
        {"x = 6; x &= 3; x |= 8; x ^= 1; x <<= 2; x >>= 1;", "x", "22"},
        {"o = {}; o.v = 1; o.v += 2; y = o.v++;", "y", "3"},
        {"o = {}; o.v = 1; o.v += 2; y = o.v++; z = o.v;", "z", "4"},
        {"a = [1, 2, 3]; a[1] += 10; y = a[1];", "y", "12"},
        {"a = [1, 2, 3]; i = 0; a[i++] += 5; y = a[0] + '/' + i;", "y", "6/1"},
        {"a = [0, 0]; i = 0; y = a[i++]++; z = a[0] + '/' + i + '/' + y;", "z", "1/1/0"},
        {"o = {}; o.k = 5; delete o.k; y = typeof o.k;", "y", "undefined"},
        {"x = 1; r = delete x; y = typeof x;", "y", "undefined"},
        {"o = {a: 1}; z = (o.a = 4) * 2;", "z", "8"},
        {"_alpha = 50; y = _alpha;", "y", "50"},
        {"_x = 5; _x += 2; y = _x;", "y", "7"},
        {"_y = 1; y = _y++;", "y", "1"},
    };
    CheckRuns(cases, std::size(cases), 6);
}

// y = sq(4) works ahead of the declaration because top-level functions are written before the
// statements. In the row with var k, the local must not touch the outer k: f() gives 3 and k stays
// 1, so y is 4; a leak would set k to 3 and give 6. Calls that stand as statements, such as
// a.push(9);, must drop their result without disturbing what follows.
TEST(CompiledScripts, ObjectsArraysAndMethods) {
    const RunCase cases[] = {
        {"a = [1, 2, 3]; y = a.length;", "y", "3"},
        {"a = [1, 2]; n = a.push(9); y = n + ':' + a.join('-');", "y", "3:1-2-9"},
        {"a = [1, 2]; a.push(9); a.push(4); y = a.join();", "y", "1,2,9,4"},
        {"o = {a: 1, 'b': 2, 3: 4}; y = o.a + o.b + o['3'];", "y", "7"},
        {"o = new Object(); o.x = 2; y = o.x;", "y", "2"},
        {"a = new Array(1, 2); y = a.length;", "y", "2"},
        {"function P(v) { this.v = v; } p = new P(4); y = p.v;", "y", "4"},
        // A function literal is a value wherever a value goes, an argument or an element.
        {"function call(g) { return g(2); } y = call(function (v) { return v * 5; });", "y", "10"},
        {"a = [function () { return 7; }]; y = a[0]();", "y", "7"},
        {"function add(a, b) { return a + b; } y = add(2, 3);", "y", "5"},
        {"y = sq(4); function sq(x) { return x * x; }", "y", "16"},
        {"f = function (x) { return x * 2; }; y = f(21);", "y", "42"},
        {"o = {}; o.m = function (x) { return x + 1; }; y = o.m(1); o.m(5);", "y", "2"},
        {"function f() { var k = 3; return k; } k = 1; y = f() + k;", "y", "4"},
        {"function fact(n) { if (n <= 1) return 1; return n * fact(n - 1); } y = fact(5);", "y", "120"},
        {"o = {a: {b: 7}}; y = o.a.b;", "y", "7"},
        {"o = {}; with (o) { } o.q = 1; with (o) { q = 2; } y = o.q;", "y", "2"},
        {"s = 'abc'; y = s.length;", "y", "3"},
        {"y = eval('x'); x = 3; z = eval('x');", "z", "3"},
        {"o = {}; o.x = 4; z = o:x;", "z", "4"},
        {"o = {}; o:x = 6; z = o.x;", "z", "6"},
        // Members of a call's result: read, written, indexed and called.
        {"function item() { return {label: 'b', value: 2}; } y = item().label + item().value;", "y", "b2"},
        {"l = {s: {label: 'c'}}; l.sel = function () { return this.s; }; y = l.sel().label;", "y", "c"},
        {"o = {v: 1}; function g() { return o; } g().v = 5; y = o.v;", "y", "5"},
        {"function h() { return [4, 5]; } y = h()[1] + h().length;", "y", "7"},
        {"o = {}; o.m = function () { return 'm'; }; function k() { return o; } y = k().m();", "y", "m"},
    };
    CheckRuns(cases, std::size(cases), 6);
}

// In a for loop continue has to reach the update, and in a do loop the condition: skipping 3 gives
// 0 + 1 + 2 + 4 = 7, and skipping 2 gives 1 + 3 + 4 = 8. A for-in keeps its pending names on the
// stack, so break and return must clear them; otherwise an inner loop's leftovers would be taken
// for the outer loop's names. A default that stands first is still tried last, yet falls through
// in source order: 2 gives two, 3 gives dtwo. Rows expecting 'a' first rely on the machine listing
// a before b.
TEST(CompiledScripts, LoopsAndSwitch) {
    const RunCase cases[] = {
        {"s = 0; for (i = 0; i < 5; i++) s += i;", "s", "10"},
        {"s = 0; for (var i = 0; i < 5; i++) { if (i == 3) continue; s += i; }", "s", "7"},
        {"s = 0; i = 0; while (true) { i++; if (i > 4) break; s += i; }", "s", "10"},
        {"s = 0; i = 0; do { s += i; i++; } while (i < 3);", "s", "3"},
        {"s = 0; i = 10; do { s++; } while (i < 3);", "s", "1"},
        {"s = 0; i = 0; do { i++; if (i == 2) continue; s += i; } while (i < 4);", "s", "8"},
        {"flag = true; n = 0; for (; flag;) { n++; if (n == 3) flag = false; }", "n", "3"},
        {"n = 0; for (;;) { if (++n == 4) break; }", "n", "4"},
        {"o = {a: 1, b: 2, c: 3}; s = 0; for (k in o) s += o[k];", "s", "6"},
        {"o = {a: 1, b: 2}; s = ''; for (var k in o) s += k;", "s", "ab"},
        {"o = {a: 1, b: 2, c: 3}; n = 0; for (k in o) { n++; break; }", "n", "1"},
        {"o = {a: 1, b: 2}; p = {x: 1, y: 2}; n = 0; for (k in o) { for (j in p) { n++; break; } }", "n", "2"},
        {"o = {a: 1, b: 2}; p = {x: 1, y: 2}; n = 0; while (true) { for (k in o) { for (j in p) { n++; break; } "
         "if (n == 2) break; } break; }",
         "n", "2"},
        {"o = {a: 1, b: 2}; function f() { for (k in o) { return k; } } y = f();", "y", "a"},
        {"o = {a: 1, b: 2}; n = 0; for (k in o) { if (k == 'a') continue; n++; }", "n", "1"},
        {"s = ''; for (i = 0; i < 3; i++) { switch (i) { case 0: s += 'a'; case 1: s += 'b'; break; default: s += 'c'; "
         "} }",
         "s", "abbc"},
        {"x = 5; switch (x) { case 1: y = 'one'; break; case 5: y = 'five'; break; }", "y", "five"},
        {"x = 9; y = 'none'; switch (x) { case 1: y = 'one'; }", "y", "none"},
        {"x = '1'; y = 'none'; switch (x) { case 1: y = 'num'; break; case '1': y = 'str'; }", "y", "str"},
        {"x = 2; switch (x) { default: y = 'd'; break; case 2: y = 'two'; }", "y", "two"},
        {"x = 3; switch (x) { default: y = 'd'; case 2: y = y + 'two'; }", "y", "dtwo"},
        {"s = 0; for (i = 0; i < 4; i++) { switch (i) { case 1: continue; } s += i; }", "s", "5"},
    };
    CheckRuns(cases, std::size(cases), 6);
}

// A conditional catch that does not match passes the value on, to the next catch (5 reaches e2)
// or, when none is left, to the enclosing try (7 reaches o). The row giving f2 fixes the order:
// the inner finally runs before the outer catch. The last row checks only that finally runs on a
// return, not the value returned.
TEST(CompiledScripts, TryCatchFinallyAndThrow) {
    const RunCase cases[] = {
        {"try { throw 'boom'; y = 1; } catch (e) { y = e; }", "y", "boom"},
        {"y = ''; try { y += 'a'; } catch (e) { y += 'c'; } finally { y += 'f'; }", "y", "af"},
        {"y = ''; try { throw 1; } catch (e) { y += 'c'; } finally { y += 'f'; }", "y", "cf"},
        {"y = ''; try { try { throw 2; } finally { y += 'f'; } } catch (e) { y += e; }", "y", "f2"},
        {"function f() { throw 'x'; } try { f(); } catch (err) { y = 'caught ' + err; }", "y", "caught x"},
        {"y = ''; try { throw 5; } catch (e if e == 4) { y = 'four'; } catch (e2) { y = 'other ' + e2; }", "y",
         "other 5"},
        {"y = ''; try { try { throw 7; } catch (e if e == 4) { y = 'four'; } } catch (o) { y = 'outer ' + o; }", "y",
         "outer 7"},
        {"function f() { try { return 1; } finally { z = 2; } } y = f();", "z", "2"},
    };
    // Version 7 here, unlike the other tables, since try statements belong to the player 7 script
    // features.
    CheckRuns(cases, std::size(cases), 7);
}

TEST(CompiledScripts, TellTargetAndTimelineActions) {
    auto r = CompileAndRun("tellTarget ('mc') { stop(); } play(); gotoAndStop(3); gotoAndPlay(x);", 6);
    ASSERT_TRUE(r->ok) << r->error;
    // The whole log is compared, so an extra or missing action fails too. An empty SetTarget goes
    // back to the script's own timeline. The constant frame 3 is written zero-based as 2, while
    // gotoAndPlay(x) takes its frame at run time; x was never set, hence the blank between the two
    // spaces.
    EXPECT_EQ(r->vm.Log(), (std::vector<std::string>{"SetTarget mc", "Stop", "SetTarget ", "Play", "GotoFrame 2",
                                                     "GotoFrame2  play"}));
}

// Break and return jump past the normal end of a tellTarget block, so the target has to be
// restored before the jump. Leaving a nested block restores the enclosing target, here a, rather
// than the empty one.
TEST(CompiledScripts, LeavingTellTargetRestoresTheTarget) {
    auto r = CompileAndRun(
        "tellTarget ('a') { tellTarget ('b') { stop(); } play(); }\n"
        "while (true) { tellTarget ('c') { break; } }\n"
        "function f() { tellTarget ('d') { return 5; } } v = f();\n"
        // A function's break restores the function's own target, not that of the block around it.
        "tellTarget ('e') { g = function () { while (true) { tellTarget ('h') { break; } } }; } g();",
        6);
    ASSERT_TRUE(r->ok) << r->error;
    // The entries for h come after e has been closed, because the function body runs only at g().
    // Its break must therefore end with the empty target; restoring e would leave later actions
    // aimed at the wrong clip.
    EXPECT_EQ(r->vm.Log(),
              (std::vector<std::string>{"SetTarget a", "SetTarget b", "Stop", "SetTarget a", "Play", "SetTarget ",
                                        "SetTarget c", "SetTarget ", "SetTarget d", "SetTarget ", "SetTarget e",
                                        "SetTarget ", "SetTarget h", "SetTarget "}));
    // The return value has to survive the target being restored between its evaluation and the
    // return.
    EXPECT_EQ(r->vm.Text("v"), "5");
}

// The rows show how the last GetURL2 number is built: loadMovie into a target starts at 64,
// loadVariables at 192 and getURL at 0, and GET adds 1, POST 2, in either letter case, so
// loadVariables with GET gives 193. A numeric target becomes a _level name, even when it comes
// from a variable at run time. Calls without a usable target, such as startDrag(true), are left as
// ordinary method calls.
TEST(CompiledScripts, BuiltinsReachThePlayerWithTheirOperands) {
    struct Case {
        const char* script;
        const char* logged;
    };
    const Case cases[] = {
        {"startDrag(mc);", "StartDrag mc lock=0"},
        {"startDrag(mc, true);", "StartDrag mc lock=1"},
        {"startDrag('mc', false, 1, 2, 3, 4);", "StartDrag mc lock=0 1,2,3,4"},
        {"startDrag();", "method startDrag()"},
        {"startDrag(true);", "method startDrag(true)"},
        {"unloadMovie();", "method unloadMovie()"},
        {"loadMovie('a.swf', 'mc', 'POST');", "GetURL2 a.swf mc 66"},
        {"loadMovie('a.swf', 'mc');", "GetURL2 a.swf mc 64"},
        {"loadMovie('a.swf', 3);", "GetURL2 a.swf _level3 64"},
        {"loadVariables('v.txt', 'mc', 'GET');", "GetURL2 v.txt mc 193"},
        {"loadVariablesNum('v.txt', 0, 'post');", "GetURL2 v.txt _level0 194"},
        {"n = 2; loadVariablesNum('v.txt', n);", "GetURL2 v.txt _level2 192"},
        {"getURL('u', '_blank', 'POST');", "GetURL2 u _blank 2"},
        {"getURL('u');", "GetURL2 u  0"},
        {"fscommand('quit', '');", "GetURL2 FSCommand:quit  0"},
        {"fscommand('quit');", "GetURL2 FSCommand:quit  0"},
        {"c = 'go'; fscommand(c, 'now');", "GetURL2 FSCommand:go now 0"},
        {"unloadMovieNum(2);", "GetURL  _level2"},
        // Only the first argument names the movie; further ones are read past.
        {"unloadMovie('mc', 'other');", "GetURL  mc"},
        {"unloadMovieNum(2, 3, 4);", "GetURL  _level2"},
        {"setProperty('mc', _width, 5);", "SetProperty mc 8 5"},
        {"setProperty('mc', _x, 5);", "SetProperty mc 0 5"},
        {"print('mc', 'bFrame');", "GetURL2 print:#bframe mc 0"},
    };
    for (const auto& c : cases) {
        auto r = CompileAndRun(c.script, 6);
        ASSERT_TRUE(r->ok) << c.script << "\n" << r->error;
        // Must be an ASSERT, since back() on an empty vector is undefined behaviour.
        ASSERT_FALSE(r->vm.Log().empty()) << c.script;
        // Only the last entry is compared, so a row's script should end with the call it checks.
        EXPECT_EQ(r->vm.Log().back(), c.logged) << c.script;
    }
}

// Actions such as play and stop push nothing themselves, so a filler value is needed when they
// stand in an expression. Without it, the assignment to a would take its own name as the value,
// and the array literal would count an element that is not there.
TEST(CompiledScripts, ValuesOfTimelineBuiltinsUsedAsExpressions) {
    // A call used as a value leaves exactly one value, whatever it is.
    auto r = CompileAndRun("a = play(); b = getTimer(); c = getProperty('', _alpha); d = [stop()]; e = d.length;", 6);
    ASSERT_TRUE(r->ok) << r->error;
    // 1234 is the test machine's fixed answer for getTimer. Reading it from b also shows that the
    // play() assignment before it left the stack balanced; the values of a and c are not checked.
    EXPECT_EQ(r->vm.Text("b"), "1234");
    EXPECT_EQ(r->vm.Text("e"), "1");
}

}  // namespace
}  // namespace glim::script::test
