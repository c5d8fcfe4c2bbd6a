// The interpreter of the 3D effects and the syntax display.

#include "script/syntax_display.h"
#include "script_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace glim::script::test {
namespace {

// Each call parses into a new compiler, so nothing of an earlier script remains. With no env the
// variables live in a local set and are lost on return; a caller that wants to read several of
// them passes its own set. A failed evaluation is reported with the script's text, but the
// variable is still read and returned.
float EvalScript(const std::string& script, const std::string& variable, AsNamedValues* env = nullptr) {
    TestDocument doc;
    AsScriptCompiler unit(&doc);
    unit.ParseSilently(script);
    AsNamedValues local;
    AsNamedValues& e = env ? *env : local;
    EXPECT_TRUE(unit.Evaluate(e)) << script;
    return e.GetNamedValue(variable);
}

// The table fixes the interpreter's number rules. A name that was never set reads as 0 and a
// string counts as 0 in arithmetic, so 'a' + 1 is 1 and '5' * 2 is 0, not 10. The remainder keeps
// the sign of the left side and its fraction: -5 % 3 is -2, 5.5 % 2 is 1.5.
TEST(Evaluate, ValuesOfExpressions) {
    struct Case {
        const char* script;
        const char* variable;
        float expected;
    };
    // A condition holds only above zero in these cases: 0.5 takes the if branch, -1 the else
    // branch. !(-1) is 0 all the same, so ! is not the opposite of the if test. Assignments to a.b
    // and inside a condition leave no value behind: both read back as 0. Math.round(2.5) must be 3
    // for the sum 2 + 3 + 7 + 2 = 14.
    const Case cases[] = {
        {"y = 1 / 3;", "y", 1.0f / 3.0f},
        {"X = 1; y = x;", "y", 1},
        {"y = unknown;", "y", 0},
        {"y = 'a' + 1;", "y", 1},
        {"y = '5' * 2;", "y", 0},
        {"y = 5 % 3;", "y", 2},
        {"y = -5 % 3;", "y", -2},
        {"y = 5.5 % 2;", "y", 1.5f},
        {"y = -1 && 1;", "y", 0},
        {"y = !(-1);", "y", 0},
        {"y = 0.5 || 0;", "y", 1},
        {"x = 3; y = x++;", "y", 3},
        {"x = 3; y = x++;", "x", 4},
        {"x = 3; y = ++x;", "y", 4},
        {"x = 2; x *= 3; x += 1; x -= 2; x /= 5;", "x", 1},
        {"y = Math.PI;", "y", 3.141593f},
        {"y = math.pi;", "y", 3.141593f},
        {"y = Math.floor(2.5) + Math.round(2.5) + Math.max(2, 7) + Math.min(2, 7);", "y", 14},
        {"y = Math.sqrt(16) + Math.abs(-1) + Math.pow(2, 3);", "y", 13},
        {"if (-1) y = 1; else y = 2;", "y", 2},
        {"if (0.5) { y = 1; z = 2; }", "z", 2},
        {"a.b = 5; y = a.b;", "y", 0},
        {"_x = 5; y = _x;", "y", 5},
        {"y = (c = 1) ? 2 : 3; z = c;", "z", 0},
        {"y = 1 < 2;", "y", 1},
        {"y = 2 >= 3;", "y", 0},
        {"y = 2 == 2;", "y", 1},
        {"y = 2 != 2;", "y", 0},
    };
    // The float comparison allows a few units in the last place, which 1 / 3 and the rounded value
    // of PI rely on.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(EvalScript(c.script, c.variable), c.expected) << c.script;
    // NaN is unequal even to itself, so this result cannot stand in the table above.
    EXPECT_TRUE(std::isnan(EvalScript("y = 5 % 0;", "y")));
    EXPECT_TRUE(std::isinf(EvalScript("y = 1 / 0;", "y")));
}

TEST(Evaluate, VariablesPersistAndRandomIsSeededOnce) {
    TestDocument doc;
    AsScriptCompiler unit(&doc);
    // The script is parsed once and evaluated five times on one set of variables. n is unset at
    // first and reads as 0, so it counts the evaluations and ends at 5.
    unit.ParseSilently("n = n + 1; r = Math.random();");
    AsNamedValues env;
    std::vector<float> values;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(unit.Evaluate(env));
        float r = env.GetNamedValue("r");
        EXPECT_GE(r, 0.0f);
        EXPECT_LE(r, 1.0f);
        values.push_back(r);
    }
    EXPECT_FLOAT_EQ(env.GetNamedValue("n"), 5);
    // Within one generation the numbers keep coming from one sequence.
    bool allSame = true;
    // A chance repeat is allowed; the test fails only if all five numbers equal the first, as they
    // would if each evaluation seeded the generator again.
    for (float v : values) allSame = allSame && v == values[0];
    EXPECT_FALSE(allSame);
    // The same unit takes a broken script after a good one: Evaluate must then refuse, not run the
    // statements of the earlier parse.
    unit.ParseSilently("x = (;");
    EXPECT_FALSE(unit.Evaluate(env));
}

// Parse errors are not checked here; a script that fails to parse shows up only as a text that
// differs from the expected tree.
std::string Display(const std::string& script, bool functions = false) {
    TestDocument doc;
    AsScriptCompiler unit(&doc);
    unit.ParseSilently(script);
    return (functions ? DumpFunctions(unit) : DumpStatements(unit)).ToText();
}

// The whole text is compared, with two spaces for each level and a newline after the last entry,
// so a changed label or an extra node breaks these cases.
TEST(SyntaxDisplay, Trees) {
    // The "statement 2" entry stands even though the script has no else.
    EXPECT_EQ(Display("if (a) x = 1;"),
              "Global Statements\n"
              "  if\n"
              "    expression\n"
              "      a\n"
              "    statement 1\n"
              "      expression\n"
              "        =\n"
              "          variable\n"
              "            x\n"
              "          value\n"
              "            integer\n"
              "              integer\n"
              "                1\n"
              "    statement 2\n");
    EXPECT_EQ(Display("var v = 'a', w;"),
              "Global Statements\n"
              "  variable list\n"
              "    v =\n"
              "      string\n"
              "        string\n"
              "          a\n"
              "    w\n");
    // Declared functions are listed apart from the global statements. g has no parameters, so its
    // "function args" entry is left out rather than shown empty.
    EXPECT_EQ(Display("function f(a) { break; }\nfunction g() {}", true),
              "Functions\n"
              "  f\n"
              "    function args\n"
              "      string\n"
              "        a\n"
              "    statement list\n"
              "      break\n"
              "  g\n"
              "    statement list\n");
    // The function has no name, so its entry is a line of indentation only. Trimming trailing
    // spaces from the expected text would break the match.
    EXPECT_EQ(Display("h = function () {};"),
              "Global Statements\n"
              "  expression\n"
              "    =\n"
              "      variable\n"
              "        h\n"
              "      value\n"
              "        \n"
              "          statement list\n");
    // Parts the script lacks keep their place: "expression" under the catch has no condition below
    // it, and "finally" has no block.
    EXPECT_EQ(Display("try { } catch (e) { }"),
              "Global Statements\n"
              "  try\n"
              "    block\n"
              "      block\n"
              "        statement list\n"
              "    catch\n"
              "      statement list\n"
              "        \n"
              "          e\n"
              "          expression\n"
              "          statement\n"
              "            block\n"
              "              statement list\n"
              "          stmt list\n"
              "    finally\n");
    // Each clause gives one statement list, the empty one belonging to case 1. The case value and
    // the word default do not appear in the text.
    EXPECT_EQ(Display("switch (x) { case 1: default: y++; }"),
              "Global Statements\n"
              "  switch\n"
              "    expression\n"
              "      x\n"
              "    clauses\n"
              "      clauses list\n"
              "        statement list\n"
              "        statement list\n"
              "          expression\n"
              "            ++\n"
              "              y\n");
}

}  // namespace
}  // namespace glim::script::test
