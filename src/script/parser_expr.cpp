// Expression half of the parser.

#include "script/compile_unit.h"
#include "script/parser.h"

namespace glim::script {

namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool IsAssignmentOperator(int tok) {
    return tok == '=' || (tok >= kTokMulAssign && tok <= kTokShlAssign) || tok == kTokShrAssign ||
           tok == kTokUShrAssign;
}

const char* EventWordName(int tok) {
    switch (tok) {
    case kTokLoad: return "load";
    case kTokUnload: return "unload";
    case kTokEnterFrame: return "enterframe";
    case kTokMouseMove: return "mousemove";
    case kTokMouseDown: return "mousedown";
    case kTokMouseUp: return "mouseup";
    case kTokKeyDown: return "keydown";
    case kTokKeyUp: return "keyup";
    case kTokData: return "data";
    default: return nullptr;
    }
}

NewClass ClassOf(const std::string& name) {
    static const char* const kPlain[] = {"date", "color", "sound", "array", "string", "object", "movieclip", "xml",
                                         "xmlsocket"};
    static const char* const kFlash6[] = {"textformat", "loadvars"};
    static const char* const kFlash7[] = {"contextmenu", "contextmenuitem", "moviecliploader", "printjob",
                                          "error", "netstream", "netconnection"};
    std::string lower = Lower(name);
    for (const char* n : kFlash6)
        if (lower == n)
            return NewClass::Flash6;
    for (const char* n : kFlash7)
        if (lower == n)
            return NewClass::Flash7;
    (void)kPlain;
    return NewClass::Plain;
}

} // namespace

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
    case ExprKind::False: return true;
    default: return false;
    }
}

ExprPtr AsParser::ParseExpression() {
    ExprPtr left = ParseAssignment();
    if (!left)
        return nullptr;
    while (Peek() == ',') {
        int line;
        Next(nullptr, &line);
        ExprPtr right = ParseAssignment();
        if (!right) {
            if (!Failed())
                Error(kMsgExpectingExpression);
            return nullptr;
        }
        left = Checked(std::make_unique<AsBinaryExpression>(line, ExprKind::Comma, ',', std::move(left),
                                                            std::move(right)));
        if (!left)
            return nullptr;
    }
    return left;
}

ExprPtr AsParser::ParseAssignment() {
    if (Failed() || !Enter())
        return nullptr;
    ExprPtr left = ParseConditional();
    if (left && IsPrimaryExpression(*left) && IsAssignmentOperator(Peek())) {
        int line;
        int op = Next(nullptr, &line);
        ExprPtr value = ParseAssignment();
        if (!value && !Failed())
            value = ParseFunctionExpression();
        if (!value) {
            if (!Failed())
                Error(kMsgExpectingAssignment);
            Leave();
            return nullptr;
        }
        left = Checked(std::make_unique<AsSetVariableExpression>(line, op, std::move(left), std::move(value)));
    }
    Leave();
    if (Failed())
        return nullptr;
    return left;
}

ExprPtr AsParser::ParseConditional() {
    ExprPtr cond = ParseBinaryLevel(0);
    if (!cond || Peek() != '?')
        return cond;
    int line;
    Next(nullptr, &line);
    m_bInConditional = true;
    ExprPtr thenExpr = ParseAssignment();
    m_bInConditional = false;
    if (!thenExpr) {
        if (!Failed())
            Error(kMsgExpectingAssignment);
        return nullptr;
    }
    if (!ExpectToken(':', kMsgExpectingColon))
        return nullptr;
    m_bInConditional = true;
    ExprPtr elseExpr = ParseAssignment();
    m_bInConditional = false;
    if (!elseExpr) {
        if (!Failed())
            Error(kMsgExpectingAssignment);
        return nullptr;
    }
    return Checked(std::make_unique<AsQuestColonExpression>(line, std::move(cond), std::move(thenExpr),
                                                            std::move(elseExpr)));
}

namespace {

struct BinaryLevel {
    ExprKind kind;
    int missingMessage;
};

// Lowest precedence first.
const BinaryLevel kLevels[] = {
    {ExprKind::Logical, kMsgExpectingLogicalAnd},
    {ExprKind::Logical, kMsgExpectingBitwiseOr},
    {ExprKind::Bitwise, kMsgExpectingBitwiseXor},
    {ExprKind::Bitwise, kMsgExpectingBitwiseAnd},
    {ExprKind::Bitwise, kMsgExpectingExpression},
    {ExprKind::Equality, kMsgExpectingExpression},
    {ExprKind::Relational, kMsgExpectingExpression},
    {ExprKind::Shift, kMsgExpectingExpression},
    {ExprKind::Additive, kMsgExpectingExpression},
    {ExprKind::Multiplicative, kMsgExpectingExpression},
};

} // namespace

// Level of a binary operator token in kLevels, or -1.
static int BinaryLevelOf(int tok) {
    switch (tok) {
    case kTokOrOr: return 0;
    case kTokAndAnd: return 1;
    case '|': return 2;
    case '^': return 3;
    case '&': return 4;
    case kTokEq:
    case kTokStrictEq:
    case kTokNe:
    case kTokStrictNe: return 5;
    case '<':
    case '>':
    case kTokLe:
    case kTokGe: return 6;
    case kTokShl:
    case kTokShr:
    case kTokUShr: return 7;
    case '+':
    case '-': return 8;
    case '*':
    case '/':
    case '%': return 9;
    default: return -1;
    }
}

// Binary operators of `minLevel` and above, all left-associative.
ExprPtr AsParser::ParseBinaryLevel(int minLevel) {
    ExprPtr left = ParseUnary();
    if (!left)
        return nullptr;
    for (;;) {
        int tok = Peek();
        int level = BinaryLevelOf(tok);
        if (level < minLevel)
            return left;
        int line;
        Next(nullptr, &line);
        ExprPtr right = ParseBinaryLevel(level + 1);
        if (!right) {
            if (!Failed())
                Error(kLevels[level].missingMessage);
            return nullptr;
        }
        left = Checked(std::make_unique<AsBinaryExpression>(line, kLevels[level].kind, tok, std::move(left),
                                                            std::move(right)));
        if (!left)
            return nullptr;
    }
}

ExprPtr AsParser::ParseUnary() {
    int tok = Peek();
    switch (tok) {
    case kTokDelete:
    case kTokVoid:
    case kTokTypeof:
    case kTokPlusPlus:
    case kTokMinusMinus:
    case '+':
    case '-':
    case '~':
    case '!': {
        if (!Enter())
            return nullptr;
        int line;
        Next(nullptr, &line);
        ExprPtr operand = ParseUnary();
        Leave();
        if (!operand) {
            if (!Failed())
                Error(kMsgExpectingExpression);
            return nullptr;
        }
        return Checked(std::make_unique<AsUnaryExpression>(line, ExprKind::Unary, tok, std::move(operand)));
    }
    default: return ParsePostfix();
    }
}

ExprPtr AsParser::ParsePostfix() {
    ExprPtr operand = ParseCallExpression();
    if (!operand)
        return nullptr;
    int tok = Peek();
    if (tok == kTokPlusPlus || tok == kTokMinusMinus) {
        int line;
        Next(nullptr, &line);
        return Checked(std::make_unique<AsUnaryExpression>(line, ExprKind::Postfix, tok, std::move(operand)));
    }
    return operand;
}

ExprPtr AsParser::ParseMemberName(int line, ExprPtr object, bool allowEvents) {
    int tok = Peek();
    TokenValue name;
    if (tok == kTokIdentifier) {
        Next(&name);
    } else if (IsPropertyToken(tok)) {
        Next();
        name = TokenValue{PropertyTokenName(tok), kValString};
    } else if (allowEvents && EventWordName(tok)) {
        Next();
        name = TokenValue{EventWordName(tok), kValString};
    } else {
        Error(kMsgExpectingVariableName);
        return nullptr;
    }
    ExprKind k = object->Kind();
    if (k != ExprKind::Identifier && k != ExprKind::ObjectProperty && k != ExprKind::ObjectArray) {
        Error(kMsgExpectingPropertyTarget);
        return nullptr;
    }
    auto member = std::make_unique<AsIdentifierExpression>(line, name);
    return Checked(std::make_unique<AsAccessExpression>(line, ExprKind::ObjectProperty, std::move(object),
                                                        std::move(member)));
}

ExprPtr AsParser::ParseSlashName(int line, ExprPtr object) {
    if (Peek() != kTokIdentifier) {
        Error(kMsgExpectingVariableName);
        return nullptr;
    }
    TokenValue name;
    Next(&name);
    ExprKind k = object->Kind();
    if (k != ExprKind::Identifier && k != ExprKind::ObjectProperty) {
        Error(kMsgExpectingPropertyTarget);
        return nullptr;
    }
    auto member = std::make_unique<AsIdentifierExpression>(line, name);
    return Checked(std::make_unique<AsAccessExpression>(line, ExprKind::ObjectVariable, std::move(object),
                                                        std::move(member)));
}

ExprPtr AsParser::ParseCallExpression() {
    ExprPtr e = ParseMemberExpression();
    if (!e || Peek() != '(')
        return e;
    bool first = true;
    for (;;) {
        int tok = Peek();
        int line = PeekLine();
        if (tok == '(') {
            bool ok = true;
            ArgsPtr args = ParseArguments(ok);
            if (!ok)
                return nullptr;
            ExprPtr call = m_Unit.CreateBuiltinCallNode(line, e, args);
            if (!call) {
                if (first) {
                    ErrorAt(line, kMsgUnknownFunction);
                    return nullptr;
                }
                call = std::make_unique<AsCallExpression>(line, std::move(e), std::move(args), Builtin::None);
            }
            e = Checked(std::move(call));
            first = false;
        } else if (tok == '[') {
            Next();
            ExprPtr index = RequireExpression();
            if (!index)
                return nullptr;
            if (!ExpectToken(']', kMsgExpectingBracket))
                return nullptr;
            e = Checked(std::make_unique<AsAccessExpression>(line, ExprKind::ObjectArray, std::move(e),
                                                             std::move(index)));
        } else if (tok == '.') {
            Next();
            e = ParseMemberName(line, std::move(e), false);
        } else if (tok == ':' && !m_bInConditional) {
            Next();
            e = ParseSlashName(line, std::move(e));
        } else {
            return e;
        }
        if (!e)
            return nullptr;
    }
}

ExprPtr AsParser::ParseMemberExpression() {
    ExprPtr e = ParsePrimary();
    if (!e) {
        if (Failed() || Peek() != kTokNew)
            return nullptr;
        if (!Enter())
            return nullptr;
        int line;
        Next(nullptr, &line);
        ExprPtr cls = ParseMemberExpression();
        Leave();
        if (!cls) {
            if (!Failed())
                Error(kMsgExpectingExpression);
            return nullptr;
        }
        if (Peek() != '(')
            return nullptr;
        bool ok = true;
        ArgsPtr args = ParseArguments(ok);
        if (!ok)
            return nullptr;
        NewClass nc = cls->IsMemberAccess() ? NewClass::Member : ClassOf(cls->GetText());
        e = Checked(std::make_unique<AsNewExpression>(line, std::move(cls), std::move(args), nc));
        if (!e)
            return nullptr;
    }
    for (;;) {
        int tok = Peek();
        int line = PeekLine();
        if (tok == '[') {
            Next();
            ExprPtr index = RequireExpression();
            if (!index)
                return nullptr;
            if (!ExpectToken(']', kMsgExpectingBracket))
                return nullptr;
            e = Checked(std::make_unique<AsAccessExpression>(line, ExprKind::ObjectArray, std::move(e),
                                                             std::move(index)));
        } else if (tok == '.') {
            Next();
            e = ParseMemberName(line, std::move(e), true);
        } else if (tok == ':' && !m_bInConditional) {
            Next();
            e = ParseSlashName(line, std::move(e));
        } else {
            return e;
        }
        if (!e)
            return nullptr;
    }
}

ArgsPtr AsParser::ParseArguments(bool& ok) {
    ok = true;
    if (Peek() != '(')
        return nullptr;
    Next();
    ArgsPtr args;
    while (Peek() != ')') {
        ExprPtr a = ParseAssignment();
        if (!a) {
            if (!Failed())
                Error(kMsgExpectingAssignment);
            ok = false;
            return nullptr;
        }
        if (!args)
            args = std::make_unique<AsArgumentList>();
        args->Add(std::move(a));
        if (Peek() == ',') {
            Next();
        } else if (Peek() != ')') {
            Error(kMsgExpectingCommaOrParen);
            ok = false;
            return nullptr;
        }
    }
    Next();
    return args;
}

ExprPtr AsParser::ParsePrimary() {
    int tok = Peek();
    int line = PeekLine();
    TokenValue t;
    switch (tok) {
    case kTokIdentifier:
    case kTokLevel:
        Next(&t);
        return std::make_unique<AsIdentifierExpression>(line, t);
    case kTokFloat:
        Next(&t);
        return std::make_unique<AsLiteralExpression>(line, ExprKind::Float, t);
    case kTokInteger:
        Next(&t);
        if (t.m_nValueType == kValChar) {
            // A character constant stands for its character code.
            t.m_strText = std::to_string(static_cast<unsigned char>(t.m_strText.empty() ? 0 : t.m_strText[0]));
            t.m_nValueType = kValInteger;
        }
        return std::make_unique<AsLiteralExpression>(line, ExprKind::Integer, t);
    case kTokString:
        Next(&t);
        return std::make_unique<AsLiteralExpression>(line, ExprKind::String, t);
    case '/':
        // Regular-expression literals have no action form in the players this
        // compiler writes for.
        Next();
        m_Lexer.ReadRegExp(t);
        m_Unit.ReportErrorText(line, "regular expression literals are not supported");
        return nullptr;
    case kTokNull:
        Next();
        return std::make_unique<AsLiteralExpression>(line, ExprKind::Null);
    case kTokUndefined:
        Next();
        return std::make_unique<AsLiteralExpression>(line, ExprKind::Undefined);
    case kTokTrue:
        Next();
        return std::make_unique<AsLiteralExpression>(line, ExprKind::True);
    case kTokFalse:
        Next();
        return std::make_unique<AsLiteralExpression>(line, ExprKind::False);
    case '[': {
        Next();
        ArgsPtr elements;
        while (Peek() != ']') {
            if (Peek() == ',') {
                Next();
                continue;
            }
            ExprPtr el = ParseAssignment();
            if (!el) {
                if (!Failed())
                    Error(kMsgExpectingExpression);
                return nullptr;
            }
            if (!elements)
                elements = std::make_unique<AsArgumentList>();
            elements->Add(std::move(el));
            if (Peek() != ',' && Peek() != ']') {
                Error(kMsgExpectingCommaOrBracket);
                return nullptr;
            }
        }
        Next();
        return Checked(std::make_unique<AsArrayInitializerExpression>(line, std::move(elements)));
    }
    case '{': {
        Next();
        ArgsPtr pairs;
        while (Peek() != '}') {
            int nt = Next(&t);
            std::string key;
            if (nt == kTokIdentifier || nt == kTokString || nt == kTokInteger)
                key = t.m_strText;
            else if (nt == kTokData)
                key = "data";
            else if (IsPropertyToken(nt))
                key = PropertyTokenName(nt);
            else {
                Error(kMsgExpectingPairName);
                return nullptr;
            }
            int pairLine = m_Lexer.CurrentLine();
            if (!ExpectToken(':', kMsgExpectingColon))
                return nullptr;
            ExprPtr value = ParseAssignment();
            if (!value) {
                if (!Failed())
                    Error(kMsgExpectingAssignment);
                return nullptr;
            }
            if (!pairs)
                pairs = std::make_unique<AsArgumentList>();
            pairs->Add(std::make_unique<AsPairExpression>(pairLine, key, std::move(value)));
            if (Peek() == ',') {
                Next();
                int n = Peek();
                if (n != kTokIdentifier && n != kTokString && n != kTokInteger && n != kTokData &&
                    !IsPropertyToken(n)) {
                    Error(kMsgExpectingPairName);
                    return nullptr;
                }
            } else if (Peek() != '}') {
                Error(kMsgExpectingBrace);
                return nullptr;
            }
        }
        Next();
        return Checked(std::make_unique<AsObjectInitializerExpression>(line, std::move(pairs)));
    }
    case '(': {
        if (!Enter())
            return nullptr;
        Next();
        ExprPtr e = ParseExpression();
        Leave();
        if (!e || Peek() != ')') {
            if (!Failed())
                Error(kMsgExpectingExpressionOrParen);
            return nullptr;
        }
        Next();
        return e;
    }
    default:
        if (IsPropertyToken(tok)) {
            Next();
            return std::make_unique<AsIdentifierExpression>(line, TokenValue{PropertyTokenName(tok), kValString});
        }
        return nullptr;
    }
}

} // namespace glim::script
