// Lexer and parser: tokens, tree shapes and the first error of a script.

#include "script/lexer.h"
#include "script_test_support.h"

#include "base/host/scripted_host.h"

#include <gtest/gtest.h>

namespace glim::script::test {
namespace {

// The text is a copy of its own, as the lexer, reader and unit are gone by the time the tokens are
// compared.
struct Tok {
    Token type;
    std::string text;
};

// The End token is part of the result. The limit of 50 tokens stops a lexer that does not reach
// the end: the test then fails on the count instead of hanging.
std::vector<Tok> Tokens(const std::string& text, bool keepCase = false) {
    TestDocument doc;
    AsCompileUnit unit(&doc);
    AsSourceReader reader(text);
    AsLexer lexer(unit, reader, keepCase);
    std::vector<Tok> out;
    for (int i = 0; i < 50; ++i) {
        TokenValue t;
        int line = 0;
        Token type = lexer.Lex(t, line);
        out.push_back({type, t.m_strText});
        if (type == Token::End) break;
    }
    return out;
}

// An empty expected text means that the text is not checked, only the token type.
TEST(Lexer, TokensAndTheirTexts) {
    struct Case {
        const char* text;
        std::vector<Tok> expected;
    };
    const Case cases[] = {
        {"If IF iF", {{Token::If, ""}, {Token::If, ""}, {Token::If, ""}, {Token::End, ""}}},
        {"_X onClipEvent", {{Token::PropX, ""}, {Token::OnClipEvent, ""}, {Token::End, ""}}},
        {"myVar MYVAR", {{Token::Identifier, "myvar"}, {Token::Identifier, "myvar"}, {Token::End, ""}}},
        {"NewLine", {{Token::String, "\n"}, {Token::End, ""}}},
        {"_level0 _LEVEL10 _levels",
         {{Token::Level, "_level0"}, {Token::Level, "_level10"}, {Token::Level, "_levels"}, {Token::End, ""}}},
        {"0x1F 017 0 09",
         {{Token::Integer, "31"},
          {Token::Integer, "15"},
          {Token::Integer, "0"},
          {Token::Integer, "0"},
          {Token::Integer, "9"},
          {Token::End, ""}}},
        {"1.5 .5 1. 2e3",
         {{Token::Float, "1.5"}, {Token::Float, ".5"}, {Token::Float, "1."}, {Token::Float, "2e3"}, {Token::End, ""}}},
        {"a/b a /= 2 a >>>= 1",
         {{Token::Identifier, "a"},
          {Token::Slash, ""},
          {Token::Identifier, "b"},
          {Token::Identifier, "a"},
          {Token::DivAssign, ""},
          {Token::Integer, "2"},
          {Token::Identifier, "a"},
          {Token::UShrAssign, ""},
          {Token::Integer, "1"},
          {Token::End, ""}}},
        {"=== !== == != <= >= && || ++ -- << >> >>>",
         {{Token::StrictEq, ""},
          {Token::StrictNe, ""},
          {Token::Eq, ""},
          {Token::Ne, ""},
          {Token::Le, ""},
          {Token::Ge, ""},
          {Token::AndAnd, ""},
          {Token::OrOr, ""},
          {Token::PlusPlus, ""},
          {Token::MinusMinus, ""},
          {Token::Shl, ""},
          {Token::Shr, ""},
          {Token::UShr, ""},
          {Token::End, ""}}},
        {"#'A' #'\\n'", {{Token::Integer, "A"}, {Token::Integer, "\n"}, {Token::End, ""}}},
        {"'a\\x41\\101\\u0042' \"q\\\"\"", {{Token::String, "aAAB"}, {Token::String, "q\""}, {Token::End, ""}}},
        {"'join\\\nlines'", {{Token::String, "joinlines"}, {Token::End, ""}}},
        {"#include #INITCLIP #endinitclip #if",
         {{Token::Include, ""},
          {Token::InitClip, ""},
          {Token::EndInitClip, ""},
          {Token::OtherDirective, ""},
          {Token::End, ""}}},
        {"x // c\n#! c\n/* a\n b */ y", {{Token::Identifier, "x"}, {Token::Identifier, "y"}, {Token::End, ""}}},
        {"ident", {{Token::Identifier, "ident"}, {Token::End, ""}}},
        // The no-break space (C2 A0) is white space, also right after a word.
        {"a\xC2\xA0"
         "b c\xC2\xA0",
         {{Token::Identifier, "a"}, {Token::Identifier, "b"}, {Token::Identifier, "c"}, {Token::End, ""}}},
        {"\xC3\xA9t\xC3\xA9 \xC2",
         {{Token::Identifier, "\xC3\xA9t\xC3\xA9"}, {Token::Identifier, "\xC2"}, {Token::End, ""}}},
    };
    for (const auto& c : cases) {
        auto got = Tokens(c.text);
        // The count must match before the loop, which indexes the expected list by the position in
        // the actual one.
        ASSERT_EQ(got.size(), c.expected.size()) << c.text;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].type, c.expected[i].type) << c.text << " token " << i;
            if (!c.expected[i].text.empty()) {
                EXPECT_EQ(got[i].text, c.expected[i].text) << c.text << " token " << i;
            }
        }
    }
    EXPECT_EQ(Tokens("myVar", true)[0].text, "myVar");
}

TEST(Lexer, LinesCountAcrossCommentsAndStrings) {
    TestDocument doc;
    AsCompileUnit unit(&doc);
    AsSourceReader reader("a\n/* x\n y */ b // c\n's\nt' c");
    AsLexer lexer(unit, reader, false);
    std::vector<int> lines;
    TokenValue t;
    int line = 0;
    while (lexer.Lex(t, line) != Token::End) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<int>{1, 3, 4, 5}));
}

// The message is compared as a whole, so the line number and the exact wording are both part of
// what is tested.
struct ErrorCase {
    const char* script;
    const char* message;  // "Line N: text"
};

// Each script is expected to yield one message, the first, even where several things are wrong.
TEST(Parser, FirstErrorWithItsLine) {
    const ErrorCase cases[] = {
        {"x = 1;\ny = (2 + ;", "Line 2: expecting an expression"},
        {"x = (2;", "Line 1: expecting an expression or )"},
        {"3 = a;", "Line 1: cannot assign to this expression"},
        {"break;", "Line 1: 'break' outside a loop or switch"},
        {"while (a) { with (o) { continue; } }", "Line 1: 'continue' cannot leave a with block"},
        {"while (a) { break outer; }", "Line 1: unknown label 'outer' after break"},
        {"if x) y = 1;", "Line 1: expecting a left parenthesis"},
        {"if (x y = 1;", "Line 1: expecting a right parenthesis"},
        {"if (x)\n", "Line 2: expecting a statement"},
        {"{ x = 1;", "Line 1: expecting a '}'"},
        // A function inside a block or another function: the message says what stood in the way.
        {"{ function f() {} }",
         "Line 1: expecting a '}': a function is declared only at the top level of a script, not inside a block or "
         "another function"},
        {"function f(){function g(){}}",
         "Line 1: expecting a '}': a function is declared only at the top level of a script, not inside a block or "
         "another function"},
        {"{ x = 1; ) }", "Line 1: expecting a '}', found ')'"},
        {"var ;", "Line 1: expecting one or more variables"},
        {"var a, ;", "Line 1: expecting a variable name"},
        {"var a = ;", "Line 1: expecting an assignment expression"},
        {"do x++; until (x);", "Line 1: expecting a 'while'"},
        {"for (i = 0; i < 3 i++) {}", "Line 1: expecting a ';'"},
        {"for (a.b in o) {}", "Line 1: expecting a variable expression"},
        {"for (var a, b in o) {}", "Line 1: expecting a single variable"},
        {"for (var ; ;) {}", "Line 1: expecting one or more variables"},
        {"for (x y) {}", "Line 1: unexpected word"},
        {"switch (x) { y }", "Line 1: problem with switch statement"},
        {"switch (x) y", "Line 1: expecting a left brace"},
        {"switch (x) { case x + 1: }", "Line 1: expecting a colon"},
        {"switch (x) { case -1: }", "Line 1: expecting an expression"},
        {"try { x; }", "Line 1: expecting an assignment expression"},
        {"a = b || ;", "Line 1: expecting a 'logical and' expression"},
        {"a = b && ;", "Line 1: expecting a 'bitwise or' expression"},
        {"a = b | ;", "Line 1: expecting a 'bitwise xor' expression"},
        {"a = b ^ ;", "Line 1: expecting a 'bitwise and' expression"},
        {"play(1);", "Line 1: miss-spelled or unknown function or incorrect number of arguments"},
        {"Math.max(1);", "Line 1: miss-spelled or unknown function or incorrect number of arguments"},
        {"Math.foo(1);", "Line 1: miss-spelled or unknown function or incorrect number of arguments"},
        {"Mouse.hide(1);", "Line 1: miss-spelled or unknown function or incorrect number of arguments"},
        {"gotoAndPlay();", "Line 1: miss-spelled or unknown function or incorrect number of arguments"},
        {"x = a[1;", "Line 1: expecting a ]"},
        {"x = 'abc'.length;", "Line 1: expecting a varible for the property target"},
        {"x = (a + b).c;", "Line 1: expecting a varible for the property target"},
        {"x = f().load;", "Line 1: expecting a variable name"},
        {"x = [1 2];", "Line 1: expecting a comma or ]"},
        {"x = {a: 1,};", "Line 1: expecting a variable, a string, or an integer"},
        {"x = {a 1};", "Line 1: expecting a colon"},
        {"f(a b);", "Line 1: expecting a , or )"},
        {"#include foo", "Line 1: expecting a string"},
        {"#initclip\nx = 1;\n", "Line 3: Expecting #endinitclip."},
        {"function (a) {}", "Line 1: expecting an argument to the function"},
        {"function f(a, 1) {}", "Line 1: expecting an argument to the function"},
        {"function f()", "Line 1: missing statements"},
        {"telltarget (mc) { }", "Line 1: expecting a target as a string"},
        {"telltarget () { }", "Line 1: expecting one or more arguments"},
        {"with () { }", "Line 1: expecting a variable name"},
        {"with (f()) { }", "Line 1: expecting a right parenthesis"},
        {"with (a) x = 1;", "Line 1: expecting one or more statements"},
        {"tellTarget (\"mc\") x = 1;", "Line 1: expecting one or more statements"},
        {"try", "Line 1: expecting one or more statements"},
        {"function f() {\n  return\n}", "Line 3: missing semicolon"},
        // A comment after the last token still moves the line the end is read on.
        {"return\n// end", "Line 2: missing semicolon"},
        {"return /* a\n */", "Line 2: expecting an expression"},
        {"throw\n x;", "Line 1: line terminator between `throw' and expression"},
        {"x = 'abc", "Line 1: unterminated constant"},
        {"x = 1e+;", "Line 1: malformed exponent part in a decimal literal"},
        {"x = '\\q';", "Line 1: unknown escape sequence"},
        {"x = '\\x4z';", "Line 1: \\x used with no following hex digits"},
        {"x = #'ab';", "Line 1: malformed character constant"},
        {"x = /ab+c/g;", "Line 1: regular expression literals are not supported"},
        {"if (a) {\n#initclip\n#endinitclip\n}", "Line 2: #initclip must stand at the top level of the script"},
        {"gotoAndPlay(99999999999999999999);", "Line 1: frame number too large"},
        // What begins no statement is not skipped silently with the rest of the script.
        {"x = 1;\n) y = 2;", "Line 2: unexpected ')'"},
        {"a + 1 = 2;", "Line 1: unexpected '='"},
        {"x = 1;\n#if foo", "Line 2: unexpected directive"},
        {"x = 1;\nelse y = 2;", "Line 2: unexpected 'else'"},
        // Only the first error counts.
        {"x = (;\ny = (;", "Line 1: expecting an expression or )"},
    };
    // EXPECT lets the loop go on, so one run shows each case whose message has changed, with its
    // script.
    for (const auto& c : cases) EXPECT_EQ(FirstError(c.script), c.message) << c.script;
}

// These forms lie close to refused ones in the table above, so a stricter parser would fail here
// and a laxer one there.
TEST(Parser, AcceptedForms) {
    // Two assignments may follow each other without a semicolon. A word on the line after break
    // starts a new statement, though on the same line it would be a label. Arrays may have holes
    // and, like calls, a trailing comma, which an object literal may not. The case value -1 is
    // accepted in parentheses.
    const char* scripts[] = {
        "x = 1 y = 2",
        "return; return 1;",
        "while (a) { break\nfoo = 1; }",
        "for (var i = 0, j = 1; i < j; i++) {}",
        "switch (x) { case (-1): break; }",
        "with (a.b[2]) { }",
        "x = a ? b : c ? d : e;",
        "x = _root:y;",
        "x = mc.load + mc.data + mc._x;",
        "x = f()[0];",
        "x = [1,,2]; y = [1,]; z = {}; w = {a: 1, 'b': 2, 3: x, _x: 0};",
        "f(a,);",
        "x = new Date(); y = new a.b();",
        "try { a; } catch (e if e > 0) { b; }",
    };
    // An empty string from FirstError stands for a script without an error.
    for (const char* s : scripts) EXPECT_EQ(FirstError(s), "") << s;
}

// The nodes are reached through static_cast, which checks nothing at run time. The casts rely on
// the exact script text, so changing the script means changing them too.
TEST(Parser, TreeShapes) {
    TestDocument doc;
    AsScriptCompiler unit(&doc);
    unit.ParseSilently(
        "x = 1 + 2 * 3;\nfunction f(a) { return arguments; }\ny = 8 - 4 - 2;\nfor (var i = 0, j = 1; i < j; i++) {}");
    // The tests on the error and on the counts are assertions because the code below goes straight
    // into the tree; it must not run on a failed or shorter one.
    ASSERT_FALSE(unit.HasError());
    // The function is kept in a list of its own. The script has four constructs, but only three
    // are statements, and y = 8 - 4 - 2 has index 1 although it comes after the function.
    ASSERT_EQ(unit.GetFunctionCount(), 1);
    // Using the word arguments in the body is enough to set this flag on the function.
    EXPECT_TRUE(unit.GetFunction(0)->m_Fn.m_bUsesArguments);
    ASSERT_EQ(unit.GetStatementCount(), 3);
    auto& s0 = static_cast<AsExpressionStatement&>(*unit.GetStatement(0));
    auto& set = static_cast<AsSetVariableExpression&>(*s0.m_pExpr);
    auto& add = static_cast<AsBinaryExpression&>(*set.m_pValue);
    EXPECT_EQ(add.m_nOperator, Token::Plus);
    // The product is the right operand of the plus, so the tree means 1 + (2 * 3) = 7 and not (1 +
    // 2) * 3 = 9.
    EXPECT_EQ(add.m_pRight->Kind(), ExprKind::Multiplicative);
    auto& s1 = static_cast<AsExpressionStatement&>(*unit.GetStatement(1));
    // Grouping from the left gives (8 - 4) - 2 = 2; from the right it would be 8 - (4 - 2) = 6.
    auto& sub = static_cast<AsBinaryExpression&>(*static_cast<AsSetVariableExpression&>(*s1.m_pExpr).m_pValue);
    EXPECT_EQ(sub.m_pLeft->Kind(), ExprKind::Additive);  // (8 - 4) - 2
    auto& loop = static_cast<AsForStatement&>(*unit.GetStatement(2));
    // Both i and j belong to the one variable list of the loop.
    EXPECT_EQ(loop.m_pVars->GetCount(), 2);
    EXPECT_TRUE(doc.messages.empty());
}

// The units are parsed again and again, so each parse must start afresh. The document gathers all
// messages and back() is the latest. Neighbouring cases expect different messages, so a parse that
// reports nothing is caught by the older text.
TEST(Parser, ScriptKindsAndInitClip) {
    TestDocument doc;
    AsButtonScriptCompiler button(&doc);
    button.ParseSilently("on (press, release) { x = 1; }");
    ASSERT_FALSE(button.HasError());
    // Two events in one pair of parentheses make one handler with two entries, not two handlers.
    EXPECT_EQ(static_cast<AsHandlerStatement&>(*button.GetStatement(0)).m_pEvents->GetCount(), 2);
    // The text accepted here is the very one that the button unit refuses next: plain statements
    // may not stand outside a handler in a button script.
    EXPECT_EQ(FirstError("x = 1;"), "");
    button.ParseSilently("x = 1;");
    EXPECT_EQ(doc.messages.back(), "Line 1: expecting a mouse event statement");
    button.ParseSilently("on () { }");
    EXPECT_EQ(doc.messages.back(), "Line 1: expecting one or more arguments");
    // keyPress without a key is refused in both kinds of script but with different messages; the
    // button one lists the mouse events.
    button.ParseSilently("on (keyPress) { }");
    EXPECT_EQ(doc.messages.back(),
              "Line 1: expecting press, release, releaseoutside, rollover, rollout, dragover, or dragout");

    AsClipScriptCompiler clip(&doc);
    // A clip script takes mouse handlers and clip events side by side.
    clip.ParseSilently("on (press) { } onClipEvent (enterFrame) { }");
    EXPECT_FALSE(clip.HasError());
    clip.ParseSilently("x = 1;");
    EXPECT_EQ(doc.messages.back(), "Line 1: expecting a clip event statement");
    clip.ParseSilently("onClipEvent (foo) { }");
    // This expected message ends in a newline, unlike its neighbours, and the comparison is exact.
    EXPECT_EQ(doc.messages.back(),
              "Line 1: expecting enterFrame, load, unload, data, mouseDown, mouseUp, mouseMove, keyDown, or keyUp\n");
    clip.ParseSilently("onClipEvent (load) x = 1;");
    EXPECT_EQ(doc.messages.back(), "Line 1: expecting one or more statements");
    clip.ParseSilently("onClipEvent (keyPress) { }");
    EXPECT_EQ(doc.messages.back(), "Line 1: keyPress needs a key, such as keyPress \"<Left>\"");

    // The count is taken first because the document already holds the messages of the failed
    // parses above; an unchanged count shows that the next parse was silent.
    size_t before = doc.messages.size();
    AsScriptCompiler frame(&doc);
    // The function inside the block is counted apart, and the block itself is no statement, so
    // only a = 1 and b = 2 remain in the statement list.
    frame.ParseSilently("a = 1;\n#initclip 5\nfunction g() {}\n#endinitclip\nb = 2;");
    EXPECT_FALSE(frame.HasError());
    EXPECT_EQ(frame.GetStatementCount(), 2);
    EXPECT_EQ(frame.GetInitClipFunctionCount(), 1);
    EXPECT_EQ(doc.messages.size(), before);
    // A second block would leave the rest of the script out: an error.
    frame.ParseSilently("a = 1;\n#initclip\n#endinitclip\n#initclip\n#endinitclip\nc = 3;");
    EXPECT_TRUE(frame.HasError());
    EXPECT_EQ(doc.messages.back(), "Line 4: There can only be 1 initclip block.");
    // The value -2 differs from each result the calls can give here, including the -1 for a block
    // without a number, so an untouched variable can be told from a written one.
    int order = -2;
    EXPECT_TRUE(frame.GetInitClipOrder("#initclip 3\n#endinitclip", &order));
    EXPECT_EQ(order, 3);
    EXPECT_TRUE(frame.GetInitClipOrder("#initclip\n#endinitclip", &order));
    EXPECT_EQ(order, -1);
    // A number too large for 32 bits is clamped to INT32_MAX and is no error, unlike the frame
    // number of gotoAndPlay.
    EXPECT_TRUE(frame.GetInitClipOrder("#initclip 99999999999999999999\n#endinitclip", &order));
    EXPECT_EQ(order, INT32_MAX);
    order = -2;
    // A script without a block still succeeds; it just leaves the variable as it was. The result
    // is false only when the script does not parse, as in the last call.
    EXPECT_TRUE(frame.GetInitClipOrder("x = 1;", &order));
    EXPECT_EQ(order, -2);
    EXPECT_FALSE(frame.GetInitClipOrder("x = (;", &order));
}

TEST(Parser, BareCompileUnitRejectsEveryCall) {
    TestDocument doc;
    AsCompileUnit bare(&doc);
    swf::ActionBuilder out(6);
    EXPECT_FALSE(bare.Compile("x = 1;\nplay();", out));
    EXPECT_EQ(doc.messages.at(0), "Line 2: miss-spelled or unknown function or incorrect number of arguments");
}

TEST(Parser, NoErrorsBoxAndHostSeam) {
    TestDocument doc;
    AsScriptCompiler unit(&doc);
    // With true as the second argument even a blank script gets its "No errors." message.
    unit.Parse("  ", true);
    ASSERT_EQ(doc.messages.size(), 1u);
    EXPECT_EQ(doc.messages[0], "No errors.");
    // Without a document of its own the message goes through the host.
    platform::ScriptedHost host;
    // The guard is declared after the host and so is destroyed before it; the host thus outlives
    // the time in which it is installed.
    platform::HostGuard guard(host);
    AsScriptCompiler bare(nullptr);
    swf::ActionBuilder out(6);
    EXPECT_FALSE(bare.Compile("x = 1;\nif (", out));
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Line 2: expecting an expression");
    EXPECT_EQ(bare.ErrorLine(), 2);
    EXPECT_TRUE(out.Bytes().empty());
}

// Two limits are tested. Parentheses, blocks and unary signs nest the constructs themselves; long
// chains have no nesting in the text but still make a deep tree. Each has its own message.
TEST(Parser, DeepNestingIsAnErrorNotACrash) {
    const std::string deepParens = "x = " + std::string(5000, '(') + "1" + std::string(5000, ')') + ";";
    EXPECT_EQ(FirstError(deepParens), "Line 1: script nested too deeply");
    std::string deepBlocks;
    // The blocks are left open on purpose: the nesting limit must be reported before the missing
    // braces at the end are.
    for (int i = 0; i < 3000; ++i) deepBlocks += "if (a) {";
    EXPECT_EQ(FirstError(deepBlocks), "Line 1: script nested too deeply");
    std::string unary = "x = " + std::string(5000, '-') + "1;";
    EXPECT_EQ(FirstError(unary), "Line 1: script nested too deeply");
    // Operators of equal rank group from the left, so each +1 puts the whole chain so far one
    // level deeper. 20000 terms give a tree about that deep, which is why a flat-looking sum has a
    // limit.
    std::string chain = "x = 1";
    for (int i = 0; i < 20000; ++i) chain += "+1";
    EXPECT_EQ(FirstError(chain + ";"), "Line 1: expression too long or nested too deeply");
    // Member access grows in the same way: a.b.b is the member b of a.b.
    std::string members = "x = a";
    for (int i = 0; i < 20000; ++i) members += ".b";
    EXPECT_EQ(FirstError(members + ";"), "Line 1: expression too long or nested too deeply");
    // Long but flat scripts are fine.
    std::string flat;
    // The limit applies to one expression, not to the script: 5000 short statements add no depth.
    for (int i = 0; i < 5000; ++i) flat += "x = x + 1;\n";
    EXPECT_EQ(FirstError(flat), "");
}

// The chunks a long script's tree leaves are taken by the next parse: what a reused chunk held
// (another script's tree) does not reach the code, and the kept chunks go back when asked. A
// compile passes its tree's chunks to the store as its code is written.
TEST(NodeArena, ChunksKeptForTheNextParse) {
    // Both calls give 40000 statements of the same form. The start numbers 100000 and 200000 keep
    // the values at six digits, and i % 300 limits each script to 300 variable names, so only the
    // prefix and the values differ.
    auto script = [](char prefix, int first) {
        std::string s;
        for (int i = first; i < first + 20000; ++i)
            s += "var " + std::string(1, prefix) + std::to_string(i % 300) + " = " + std::to_string(i) +
                 " * 2 + 1;\nif (a > 10) { total += a; }\n";
        return s;
    };
    const std::string text = script('v', 100000);
    // Chunks kept by tests that ran earlier would distort the figures below, so the store is
    // emptied first.
    AsNodeArena::ReleaseSpareChunks();
    // This is the reference: code compiled while no used chunk was at hand.
    const Bytes fresh = CompilePooled(text);
    {
        // The same tree's size with other names and numbers: it fills the kept chunks with its nodes.
        TestDocument doc;
        // The inner block matters: the unit must be destroyed, and its chunks handed to the store,
        // before the amount kept is measured.
        AsScriptCompiler check(&doc);
        check.ParseSilently(script('w', 200000));
        ASSERT_FALSE(check.HasError());
    }
    const size_t kept = AsNodeArena::MappedBytes();
    EXPECT_GT(kept, 0u);
    // The peak has to start again here, otherwise it would still show the amounts of the two
    // earlier parses.
    AsNodeArena::ResetMappedPeak();
    {
        TestDocument doc;
        AsScriptCompiler unit(&doc);
        swf::ActionBuilder out(6);
        ASSERT_TRUE(unit.Compile(text, out));
        // Equal bytes show that no name or number of the other script, still lying in the reused
        // chunks, got into the code.
        EXPECT_EQ(out.Bytes(), fresh);
        // A peak equal to the kept amount means that the second tree needed no further memory.
        EXPECT_EQ(AsNodeArena::MappedPeak(), kept) << "the second tree made chunks of its own";
    }
    AsNodeArena::ReleaseSpareChunks();
    // The first call gives the chunks back; the second finds none left and returns 0. If bytes
    // were still mapped after that, some chunk would have been lost from the store.
    EXPECT_EQ(AsNodeArena::ReleaseSpareChunks(), 0u);
    EXPECT_EQ(AsNodeArena::MappedBytes(), 0u) << "a chunk was neither kept nor given back";
}

// Objects across many chunks: a rewind drops what was made after its mark and the next object
// takes the mark's place; the chunks before a given object's go back to the system, and the
// objects from it on keep their values.
TEST(NodeArena, RewindAndReleaseBefore) {
    // Each item takes 64 bytes, so 100000 of them fill about 6.4 MB and spread over many chunks.
    struct Item {
        int64_t value[8];
    };
    AsNodeArena arena;
    std::vector<Item*> items;
    // All eight fields get the same value, so an overlap with a neighbour shows wherever it falls
    // in the item.
    auto make = [&](int64_t v) {
        Item* item = arena.New<Item>();
        for (auto& x : item->value) x = v;
        return item;
    };
    for (int i = 0; i < 100000; ++i) items.push_back(make(i));
    const size_t reserved = arena.Reserved();
    const AsNodeArena::Mark mark = arena.Position();
    // The value -1 is not used by the items before the mark, so damage to those would be visible.
    // Their pointers are not stored, as the rewind makes them invalid.
    for (int i = 0; i < 100000; ++i) make(-1);
    EXPECT_GT(arena.Reserved(), reserved);
    arena.Rewind(mark);
    EXPECT_EQ(arena.Reserved(), reserved);
    Item* next = make(100000);
    // The mark holds the address where the next object goes. Equal addresses show that the arena
    // went back to the exact spot and not just to the right chunk.
    EXPECT_EQ(static_cast<void*>(next), static_cast<void*>(mark.next)) << "the rewound room was not reused";
    items.push_back(next);

    // From here on items below 90000 must not be read, since their memory may be gone. About 5.76
    // MB lie before this object; the check asks for only 3 MB less, because the chunk that holds
    // the object has to stay.
    arena.ReleaseChunksBefore(items[90000]);
    const size_t left = arena.Reserved();
    EXPECT_LT(left, reserved - 3 * 1024 * 1024) << "the chunks before the object stayed";
    arena.ReleaseChunksBefore(items[30000]);  // an earlier object: nothing more to give back
    EXPECT_EQ(arena.Reserved(), left);
    // The loop includes the item made after the rewind: its value 100000 is also its index in the
    // list.
    for (size_t i = 90000; i < items.size(); ++i)
        for (int64_t x : items[i]->value) ASSERT_EQ(x, static_cast<int64_t>(i));
}

// A long script's compile marks the arena empty before each statement and rewinds to it after:
// the chunks stay for the next statement, whether it fits in one chunk or needs several, and the
// objects made after a rewind are whole.
TEST(NodeArena, RewindToAnEmptyMarkReusesTheChunks) {
    // The same 64 bytes per item: 10 items take 640 bytes, 20000 take about 1.28 MB.
    struct Item {
        int64_t value[8];
    };
    AsNodeArena arena;
    // The mark is taken before the first object, so going back to it drops everything.
    const AsNodeArena::Mark empty = arena.Position();
    // Holds the largest reservation of rounds 0 to 3, which cover both sizes twice. Later rounds
    // are measured against it, so a small round that gave up the chunks of a large one would show
    // as growth.
    size_t reserved = 0;
    for (int round = 0; round < 10; ++round) {
        const int count = round % 2 == 0 ? 10 : 20000;  // one chunk, then several
        std::vector<Item*> items;
        for (int i = 0; i < count; ++i) {
            Item* item = arena.New<Item>();
            // The value names both round and item: item 7 of round 3 holds 300007. As the index
            // stays below 100000 no two are equal, and leftovers of an earlier round cannot pass
            // for new data.
            for (auto& x : item->value) x = round * 100000 + i;
            items.push_back(item);
        }
        // The values are read only after all items are made, so an item placed over an earlier one
        // is noticed.
        for (int i = 0; i < count; ++i)
            for (int64_t x : items[static_cast<size_t>(i)]->value) ASSERT_EQ(x, round * 100000 + i) << round;
        // Once the chunks have grown to the statements' sizes, they serve every later one.
        if (round >= 4)
            EXPECT_LE(arena.Reserved(), reserved) << "a rewound statement's chunks were lost, round " << round;
        else
            reserved = std::max(reserved, arena.Reserved());
        arena.Rewind(empty);
    }
}

// A rewind drops the names kept since its mark and no other: the earlier ones are found at the
// same place, the dropped ones are kept anew. Whether the table grew after the mark or not.
TEST(NameTable, RewindDropsOnlyTheNamesSinceTheMark) {
    struct Case {
        int before, after;  // names kept before the mark and after it
    };
    // The pairs vary which side of the mark is larger. With 0 names before it the rewind must
    // empty the table; with 3000 on both sides many names have to stay and as many have to go.
    for (const Case c : {Case{10, 5}, Case{10, 500}, Case{40, 1}, Case{0, 3000}, Case{3000, 3000}}) {
        AsNameTable names;
        auto text = [](const char* kind, int i) { return std::string(kind) + std::to_string(i); };
        // Addresses are kept, not texts: callers may hold on to an interned name, so it must not
        // move when the table grows or is rewound.
        std::vector<const std::string*> old;
        for (int i = 0; i < c.before; ++i) old.push_back(&names.Intern(text("v", i)));
        // The count serves as the mark, which works because names are counted in the order in
        // which they are first kept.
        const size_t mark = names.Count();
        for (int i = 0; i < c.after; ++i) names.Intern(text("n", i));
        // For 10 names this looks up v0 and v7 again. Known names must not raise the count, or the
        // check below would find more than mark + after.
        for (int i = 0; i < c.before; i += 7) names.Intern(text("v", i));  // found, not kept again
        names.Rewind(mark + 1000000);                                      // nothing to drop
        EXPECT_EQ(names.Count(), mark + static_cast<size_t>(c.after));
        names.Rewind(mark);
        ASSERT_EQ(names.Count(), mark) << c.before << " " << c.after;
        // Asking for the old names again must give the same addresses; the unchanged count
        // afterwards shows that none was added a second time.
        for (int i = 0; i < c.before; ++i) ASSERT_EQ(&names.Intern(text("v", i)), old[static_cast<size_t>(i)]);
        ASSERT_EQ(names.Count(), mark);
        // The dropped names must be truly gone from the lookup, not just from the count: a stale
        // entry would point to a text that is no longer kept.
        for (int i = 0; i < c.after; ++i) {
            const std::string& again = names.Intern(text("n", i));
            EXPECT_EQ(again, text("n", i));
            // The second request must return the very string kept by the first. Comparing
            // addresses shows this, as equal texts would not.
            ASSERT_EQ(&names.Intern(text("n", i)), &again);
        }
        EXPECT_EQ(names.Count(), mark + static_cast<size_t>(c.after));
    }
}

}  // namespace
}  // namespace glim::script::test
