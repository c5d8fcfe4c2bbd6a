// Expression half of the parser.

#include "script/compile_unit.h"
#include "script/parser.h"
#include "script/word_table.h"

namespace glim::script {

namespace {

// Turns script tokens into expression trees by recursive descent. Control runs from
// ParseExpression down through assignment, conditional, binary, unary, postfix and call parsing to
// ParsePrimary, which starts again near the top for what stands in parentheses, lists and
// initializers. A null result means either that an error was reported, which Failed() tells, or
// that the parse stopped without a report, so callers test Failed() before adding their own
// message. List elements gather on a shared stack above a StackMark until MakeList builds the
// list, and a successful Enter() needs its Leave().
bool IsAssignmentOperator(Token tok) {
    // The range test rests on the order of the Token enumerators: whatever lies from MulAssign to
    // ShlAssign counts as an assignment operator, also a token added between them later.
    return tok == Token::Assign || (tok >= Token::MulAssign && tok <= Token::ShlAssign) || tok == Token::ShrAssign ||
           tok == Token::UShrAssign;
}

// Sorts the class named after `new` by looking up its lower-case form, so `LoadVars` and
// `loadvars` both give Flash6. A name in neither table, a script's own class included, comes out
// as Plain.
NewClass ClassOf(const std::string& name) {
    static const char* const kPlain[] = {"date",   "color",     "sound", "array",    "string",
                                         "object", "movieclip", "xml",   "xmlsocket"};
    static const char* const kFlash6[] = {"textformat", "loadvars"};
    static const char* const kFlash7[] = {"contextmenu", "contextmenuitem", "moviecliploader", "printjob",
                                          "error",       "netstream",       "netconnection"};
    std::string lower = AsLower(name);
    for (const char* n : kFlash6)
        if (lower == n) return NewClass::Flash6;
    for (const char* n : kFlash7)
        if (lower == n) return NewClass::Flash7;
    (void)kPlain;
    return NewClass::Plain;
}

}  // namespace

// Gives event tokens a text, so that they can also serve as member names in ParseMemberName and as
// clip events in ClipEventName. Callers use null as the answer that a token is no event word.
const char* AsParser::EventWordName(Token tok) {
    switch (tok) {
        case Token::Load:
            return "load";
        case Token::Unload:
            return "unload";
        case Token::EnterFrame:
            return "enterframe";
        case Token::MouseMove:
            return "mousemove";
        case Token::MouseDown:
            return "mousedown";
        case Token::MouseUp:
            return "mouseup";
        case Token::KeyDown:
            return "keydown";
        case Token::KeyUp:
            return "keyup";
        case Token::Data:
            return "data";
        default:
            return nullptr;
    }
}

// ParseAssignment asks this before it takes an assignment operator. Only the top node counts: `a +
// b` is a binary node, so in `a + b = c` the `=` stays unread. Parentheses leave no node, so `(a)`
// counts as the identifier inside.
bool AsParser::IsPrimaryExpression(const AsExpression& e) {
    switch (e.Kind()) {
        case ExprKind::Call:
        case ExprKind::GenericCall:
        case ExprKind::ObjectProperty:
        case ExprKind::ObjectVariable:
        case ExprKind::ObjectArray:
        case ExprKind::New:
        case ExprKind::This:
        case ExprKind::Identifier:
        case ExprKind::Float:
        case ExprKind::Integer:
        case ExprKind::String:
        case ExprKind::RegExp:
        case ExprKind::ArrayInitializer:
        case ExprKind::Null:
        case ExprKind::Undefined:
        case ExprKind::True:
        case ExprKind::False:
            return true;
        default:
            return false;
    }
}

// Commas group to the left: `a, b, c` becomes ((a, b), c). Lists that use the comma as a separator
// call ParseAssignment instead.
AsExpression* AsParser::ParseExpression() {
    AsExpression* left = ParseAssignment();
    if (!left) return nullptr;
    while (Peek() == Token::Comma) {
        int line;
        Next(&line);
        AsExpression* right = ParseAssignment();
        if (!right) {
            if (!Failed()) Error(kMsgExpectingExpression);
            return nullptr;
        }
        left = Checked(New<AsBinaryExpression>(line, ExprKind::Comma, Token::Comma, left, right));
        if (!left) return nullptr;
    }
    return left;
}

AsExpression* AsParser::ParseAssignment() {
    // A refused Enter() has already given its level back, so this return must not call Leave().
    if (Failed() || !Enter()) return nullptr;
    AsExpression* left = ParseConditional();
    if (left && IsPrimaryExpression(*left) && IsAssignmentOperator(Peek())) {
        int line;
        Token op = Next(&line);
        // Recursing into this same method groups to the right: in `a = b = 3` the node for `b = 3`
        // is the value given to a.
        AsExpression* value = ParseAssignment();
        if (!value && !Failed()) value = ParseFunctionExpression();
        if (!value) {
            if (!Failed()) Error(kMsgExpectingAssignment);
            Leave();
            return nullptr;
        }
        left = Checked(New<AsSetVariableExpression>(line, op, left, value));
    }
    Leave();
    if (Failed()) return nullptr;
    return left;
}

AsExpression* AsParser::ParseConditional() {
    AsExpression* cond = ParseBinaryLevel(0);
    if (!cond || Peek() != Token::Question) return cond;
    int line;
    Next(&line);
    // A colon inside the branches ends a branch rather than starting a slash path. The flag is
    // put back as it was, so a conditional nested in another's branch leaves the outer one's on.
    const bool outer = m_bInConditional;
    m_bInConditional = true;
    AsExpression* thenExpr = ParseAssignment();
    // Restored before the null test, so that a failed branch also leaves the flag as it was. Until
    // then it holds for parentheses, arguments and brackets inside the branch too.
    m_bInConditional = outer;
    if (!thenExpr) {
        if (!Failed()) Error(kMsgExpectingAssignment);
        return nullptr;
    }
    if (!ExpectToken(Token::Colon, kMsgExpectingColon)) return nullptr;
    m_bInConditional = true;
    // The else branch can hold a whole conditional, so `a ? b : c ? d : e` reads as a ? b : (c ? d
    // : e).
    AsExpression* elseExpr = ParseAssignment();
    m_bInConditional = outer;
    if (!elseExpr) {
        if (!Failed()) Error(kMsgExpectingAssignment);
        return nullptr;
    }
    return Checked(New<AsQuestColonExpression>(line, cond, thenExpr, elseExpr));
}

namespace {

// A row is found by its precedence level, so the row order has to agree with the numbers from
// BinaryLevelOf. The message is for a missing right operand.
struct BinaryLevel {
    ExprKind kind;
    AsMessageId missingMessage;
};

// Lowest precedence first.
const BinaryLevel kLevels[] = {
    {ExprKind::Logical, kMsgExpectingLogicalAnd},    {ExprKind::Logical, kMsgExpectingBitwiseOr},
    {ExprKind::Bitwise, kMsgExpectingBitwiseXor},    {ExprKind::Bitwise, kMsgExpectingBitwiseAnd},
    {ExprKind::Bitwise, kMsgExpectingExpression},    {ExprKind::Equality, kMsgExpectingExpression},
    {ExprKind::Relational, kMsgExpectingExpression}, {ExprKind::Shift, kMsgExpectingExpression},
    {ExprKind::Additive, kMsgExpectingExpression},   {ExprKind::Multiplicative, kMsgExpectingExpression},
};

}  // namespace

// Level of a binary operator token in kLevels, or -1.
static int BinaryLevelOf(Token tok) {
    switch (tok) {
        case Token::OrOr:
            return 0;
        case Token::AndAnd:
            return 1;
        case Token::Pipe:
            return 2;
        case Token::Caret:
            return 3;
        case Token::Amp:
            return 4;
        case Token::Eq:
        case Token::StrictEq:
        case Token::Ne:
        case Token::StrictNe:
            return 5;
        case Token::Less:
        case Token::Greater:
        case Token::Le:
        case Token::Ge:
            return 6;
        case Token::Shl:
        case Token::Shr:
        case Token::UShr:
            return 7;
        case Token::Plus:
        case Token::Minus:
            return 8;
        case Token::Star:
        case Token::Slash:
        case Token::Percent:
            return 9;
        // Lies below the lowest level, 0, so a token that is no binary operator ends the loop in
        // ParseBinaryLevel.
        default:
            return -1;
    }
}

// Binary operators of `minLevel` and above, all left-associative.
AsExpression* AsParser::ParseBinaryLevel(int minLevel) {
    // Precedence climbing. For `a + b * c - d`, `+` has level 8 and its right side is read at
    // level 9, which takes `b * c` and stops at `-`. The loop then makes a + (b * c) the left
    // operand of `-`.
    AsExpression* left = ParseUnary();
    if (!left) return nullptr;
    for (;;) {
        Token tok = Peek();
        int level = BinaryLevelOf(tok);
        if (level < minLevel) return left;
        int line;
        Next(&line);
        // One level higher keeps operators of equal rank for this loop: `a - b - c` becomes (a -
        // b) - c. The level rises with each call up to 10, where no operator qualifies, so this
        // recursion stays shallow without Enter().
        AsExpression* right = ParseBinaryLevel(level + 1);
        if (!right) {
            if (!Failed()) Error(kLevels[level].missingMessage);
            return nullptr;
        }
        left = Checked(New<AsBinaryExpression>(line, kLevels[level].kind, tok, left, right));
        if (!left) return nullptr;
    }
}

AsExpression* AsParser::ParseUnary() {
    Token tok = Peek();
    switch (tok) {
        case Token::Delete:
        case Token::Void:
        case Token::Typeof:
        case Token::PlusPlus:
        case Token::MinusMinus:
        case Token::Plus:
        case Token::Minus:
        case Token::Tilde:
        case Token::Not: {
            // A chain such as `!!!x` recurses once per operator, so it is counted as nesting.
            if (!Enter()) return nullptr;
            int line;
            Next(&line);
            // The operand is another unary expression and not a binary one, so `-a * b` reads as
            // (-a) * b.
            AsExpression* operand = ParseUnary();
            Leave();
            if (!operand) {
                if (!Failed()) Error(kMsgExpectingExpression);
                return nullptr;
            }
            return Checked(New<AsUnaryExpression>(line, ExprKind::Unary, tok, operand));
        }
        default:
            return ParsePostfix();
    }
}

AsExpression* AsParser::ParsePostfix() {
    AsExpression* operand = ParseCallExpression();
    if (!operand) return nullptr;
    Token tok = Peek();
    if (tok == Token::PlusPlus || tok == Token::MinusMinus) {
        int line;
        Next(&line);
        return Checked(New<AsUnaryExpression>(line, ExprKind::Postfix, tok, operand));
    }
    return operand;
}

// Called with the dot already consumed. Property and event words are tokens of their own, so their
// text comes from PropertyTokenName or EventWordName. Event words pass only where allowEvents is
// set: `a.load` is accepted, `f().load` is not.
AsExpression* AsParser::ParseMemberName(int line, AsExpression* object, bool allowEvents) {
    Token tok = Peek();
    const std::string* name;
    if (tok == Token::Identifier) {
        name = &NextText();
    } else if (IsPropertyToken(tok)) {
        Next();
        name = &m_Unit.Intern(PropertyTokenName(tok));
    } else if (allowEvents && EventWordName(tok)) {
        Next();
        name = &m_Unit.Intern(EventWordName(tok));
    } else {
        Error(kMsgExpectingVariableName);
        return nullptr;
    }
    // A call's result is an object too (getSelectedItem().label).
    ExprKind k = object->Kind();
    if (k != ExprKind::Identifier && k != ExprKind::ObjectProperty && k != ExprKind::ObjectArray &&
        k != ExprKind::Call && k != ExprKind::GenericCall) {
        Error(kMsgExpectingPropertyTarget);
        return nullptr;
    }
    auto* member = New<AsIdentifierExpression>(line, *name);
    return Checked(New<AsAccessExpression>(line, ExprKind::ObjectProperty, object, member));
}

// Reads the name after the colon of a path such as `a.b:c`, which becomes an ObjectVariable node
// over a.b and c. Array elements and call results are refused as the base, unlike after a dot.
AsExpression* AsParser::ParseSlashName(int line, AsExpression* object) {
    if (Peek() != Token::Identifier) {
        Error(kMsgExpectingVariableName);
        return nullptr;
    }
    const std::string& name = NextText();
    ExprKind k = object->Kind();
    if (k != ExprKind::Identifier && k != ExprKind::ObjectProperty) {
        Error(kMsgExpectingPropertyTarget);
        return nullptr;
    }
    auto* member = New<AsIdentifierExpression>(line, name);
    return Checked(New<AsAccessExpression>(line, ExprKind::ObjectVariable, object, member));
}

// For `a.b(1).c(2)` ParseMemberExpression returns `a.b`, and the loop then wraps it in a call, in
// the access to c and in a second call, each step building on the node before.
AsExpression* AsParser::ParseCallExpression() {
    AsExpression* e = ParseMemberExpression();
    if (!e || Peek() != Token::LParen) return e;
    bool first = true;
    for (;;) {
        if (Peek() == Token::LParen) {
            int line = PeekLine();
            bool ok = true;
            const AsArgumentList* args = ParseArguments(ok);
            if (!ok) return nullptr;
            AsExpression* call = m_Unit.CreateBuiltinCallNode(line, e, args);
            if (!call) {
                // Only the first argument list can fail as an unknown function. In `f(1)(2)` the
                // second list applies to a call's result, so it can fall back to a plain call
                // node.
                if (first) {
                    ErrorAt(line, kMsgUnknownFunction);
                    return nullptr;
                }
                call = New<AsCallExpression>(line, e, args, Builtin::None, EmptyText());
            }
            e = Checked(call);
            first = false;
        } else if (AtAccessSuffix(!m_bInConditional)) {
            e = ParseAccessSuffix(e, false);
        } else {
            return e;
        }
        if (!e) return nullptr;
    }
}

// Reads a primary or a `new` expression and then its suffixes. It stops at `(`, and that matters
// twice: ParseCallExpression reads the list as a call, while in `new a.b.C(1)` the inner run
// returns `a.b.C` and leaves the list for the constructor.
AsExpression* AsParser::ParseMemberExpression() {
    AsExpression* e = ParsePrimary();
    if (!e) {
        if (Failed() || Peek() != Token::New) return nullptr;
        if (!Enter()) return nullptr;
        int line;
        Next(&line);
        AsExpression* cls = ParseMemberExpression();
        Leave();
        if (!cls) {
            if (!Failed()) Error(kMsgExpectingExpression);
            return nullptr;
        }
        if (Peek() != Token::LParen) return nullptr;
        bool ok = true;
        const AsArgumentList* args = ParseArguments(ok);
        if (!ok) return nullptr;
        // A dotted class is Member whatever its last name is, so `new a.LoadVars()` does not go
        // through the tables.
        NewClass nc = cls->IsMemberAccess() ? NewClass::Member : ClassOf(cls->GetText());
        e = Checked(New<AsNewExpression>(line, cls, args, nc));
        if (!e) return nullptr;
    }
    while (AtAccessSuffix(!m_bInConditional)) {
        e = ParseAccessSuffix(e, true);
        if (!e) return nullptr;
    }
    return e;
}

// allowSlash decides whether a colon continues the expression. In a conditional's branches the
// member and call loops pass false, which leaves the colon for ParseConditional.
bool AsParser::AtAccessSuffix(bool allowSlash) {
    const Token tok = Peek();
    return tok == Token::LBracket || tok == Token::Dot || (allowSlash && tok == Token::Colon);
}

// Call this only after AtAccessSuffix has said yes: a token that is neither dot nor colon is taken
// for `[` without a check.
AsExpression* AsParser::ParseAccessSuffix(AsExpression* object, bool allowEvents) {
    const int line = PeekLine();
    const Token tok = Next();
    if (tok == Token::Dot) return ParseMemberName(line, object, allowEvents);
    if (tok == Token::Colon) return ParseSlashName(line, object);
    AsExpression* index = RequireExpression();
    if (!index) return nullptr;
    if (!ExpectToken(Token::RBracket, kMsgExpectingBracket)) return nullptr;
    return Checked(New<AsAccessExpression>(line, ExprKind::ObjectArray, object, index));
}

// Failure is told by ok and not by the pointer, since a missing `(` gives null with ok still true.
const AsArgumentList* AsParser::ParseArguments(bool& ok) {
    ok = true;
    if (Peek() != Token::LParen) return nullptr;
    Next();
    // Nested lists share this stack. While `f(a, g(b, c))` reads g, a lies below g's mark and b
    // and c above it, so g gets two arguments. The early returns pop nothing themselves and leave
    // that to the mark.
    StackMark<AsExpression*> args(m_ExpressionStack);
    while (Peek() != Token::RParen) {
        // ParseExpression would swallow the separating commas and turn `f(a, b)` into a call with
        // one argument.
        AsExpression* a = ParseAssignment();
        if (!a) {
            if (!Failed()) Error(kMsgExpectingAssignment);
            ok = false;
            return nullptr;
        }
        m_ExpressionStack.push_back(a);
        if (Peek() == Token::Comma) {
            Next();
        } else if (Peek() != Token::RParen) {
            Error(kMsgExpectingCommaOrParen);
            ok = false;
            return nullptr;
        }
    }
    Next();
    return MakeList<AsArgumentList>(args);
}

// A token that starts no primary gives null and stays unread, which lets ParseMemberExpression try
// `new` and ParseStatementInner try its keywords. ParseSwitch calls this directly for case labels.
AsExpression* AsParser::ParsePrimary() {
    Token tok = Peek();
    int line = PeekLine();
    switch (tok) {
        case Token::Identifier:
        case Token::Level:
            return New<AsIdentifierExpression>(line, NextText());
        case Token::Float:
            return New<AsLiteralExpression>(line, ExprKind::Float, NextNumberText());
        case Token::Integer:
            if (m_Lookahead.valueType == kValChar) {
                // A character constant stands for its character code.
                const std::string_view c = m_Lookahead.text;
                // The cast keeps bytes above 127 positive: the character A gives "65", the byte
                // 0xE9 gives "233", and an empty constant gives "0".
                const std::string& code =
                    m_Unit.Intern(std::to_string(static_cast<unsigned char>(c.empty() ? 0 : c[0])));
                Next();
                return New<AsLiteralExpression>(line, ExprKind::Integer, code);
            }
            return New<AsLiteralExpression>(line, ExprKind::Integer, NextNumberText());
        case Token::String:
            return New<AsLiteralExpression>(line, ExprKind::String, NextText());
        case Token::Function:
            // A function is a value wherever a value goes: an argument, an element, a member.
            return ParseFunctionExpression();
        case Token::Slash: {
            // Regular-expression literals have no action form in the players this
            // compiler writes for.
            Next();
            // Nothing may be peeked between the slash and this call, since the lexer has to stand
            // right after the slash.
            TokenValue t;
            m_Lexer.ReadRegExp(t);
            m_Unit.ReportErrorText(line, "regular expression literals are not supported");
            return nullptr;
        }
        case Token::Null:
            Next();
            return New<AsLiteralExpression>(line, ExprKind::Null, EmptyText());
        case Token::Undefined:
            Next();
            return New<AsLiteralExpression>(line, ExprKind::Undefined, EmptyText());
        case Token::True:
            Next();
            return New<AsLiteralExpression>(line, ExprKind::True, EmptyText());
        case Token::False:
            Next();
            return New<AsLiteralExpression>(line, ExprKind::False, EmptyText());
        case Token::LBracket: {
            Next();
            StackMark<AsExpression*> elements(m_ExpressionStack);
            while (Peek() != Token::RBracket) {
                // Commas are skipped one by one, so `[1,,2]` has two elements and a trailing comma
                // adds none.
                if (Peek() == Token::Comma) {
                    Next();
                    continue;
                }
                AsExpression* el = ParseAssignment();
                if (!el) {
                    if (!Failed()) Error(kMsgExpectingExpression);
                    return nullptr;
                }
                m_ExpressionStack.push_back(el);
                if (Peek() != Token::Comma && Peek() != Token::RBracket) {
                    Error(kMsgExpectingCommaOrBracket);
                    return nullptr;
                }
            }
            Next();
            return Checked(New<AsArrayInitializerExpression>(line, MakeList<AsArgumentList>(elements)));
        }
        case Token::LBrace: {
            Next();
            StackMark<AsExpression*> pairs(m_ExpressionStack);
            while (Peek() != Token::RBrace) {
                // The key is taken as a raw token and not parsed as an expression, so its colon
                // cannot be mistaken for a path.
                Token nt = Next();
                const std::string* key;
                if (nt == Token::Identifier || nt == Token::String || nt == Token::Integer)
                    key = &m_Unit.Intern(m_Lookahead.text);
                else if (nt == Token::Data)
                    key = &m_Unit.Intern("data");
                else if (IsPropertyToken(nt))
                    key = &m_Unit.Intern(PropertyTokenName(nt));
                else {
                    Error(kMsgExpectingPairName);
                    return nullptr;
                }
                int pairLine = m_Lexer.CurrentLine();
                if (!ExpectToken(Token::Colon, kMsgExpectingColon)) return nullptr;
                AsExpression* value = ParseAssignment();
                if (!value) {
                    if (!Failed()) Error(kMsgExpectingAssignment);
                    return nullptr;
                }
                m_ExpressionStack.push_back(New<AsPairExpression>(pairLine, *key, value));
                if (Peek() == Token::Comma) {
                    Next();
                    Token n = Peek();
                    // A comma must be followed by another key, so `{a: 1,}` is refused where
                    // `[1,]` is not. The tokens listed have to match those accepted as keys above.
                    if (n != Token::Identifier && n != Token::String && n != Token::Integer && n != Token::Data &&
                        !IsPropertyToken(n)) {
                        Error(kMsgExpectingPairName);
                        return nullptr;
                    }
                } else if (Peek() != Token::RBrace) {
                    Error(kMsgExpectingBrace);
                    return nullptr;
                }
            }
            Next();
            return Checked(New<AsObjectInitializerExpression>(line, MakeList<AsArgumentList>(pairs)));
        }
        case Token::LParen: {
            if (!Enter()) return nullptr;
            Next();
            AsExpression* e = ParseExpression();
            Leave();
            if (!e || Peek() != Token::RParen) {
                if (!Failed()) Error(kMsgExpectingExpressionOrParen);
                return nullptr;
            }
            Next();
            return e;
        }
        default:
            if (IsPropertyToken(tok)) {
                Next();
                return New<AsIdentifierExpression>(line, m_Unit.Intern(PropertyTokenName(tok)));
            }
            return nullptr;
    }
}

}  // namespace glim::script
