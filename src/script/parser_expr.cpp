// Expression half of the parser.

#include "script/compile_unit.h"
#include "script/parser.h"

namespace glim::script {

namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool IsAssignmentOperator(int tok) {
    return tok == '=' || (tok >= kTokMulAssign && tok <= kTokShlAssign) || tok == kTokShrAssign ||
           tok == kTokUShrAssign;
}

const char* EventWordName(int tok) {
    switch (tok) {
        case kTokLoad:
            return "load";
        case kTokUnload:
            return "unload";
        case kTokEnterFrame:
            return "enterframe";
        case kTokMouseMove:
            return "mousemove";
        case kTokMouseDown:
            return "mousedown";
        case kTokMouseUp:
            return "mouseup";
        case kTokKeyDown:
            return "keydown";
        case kTokKeyUp:
            return "keyup";
        case kTokData:
            return "data";
        default:
            return nullptr;
    }
}

NewClass ClassOf(const std::string& name) {
    static const char* const kPlain[] = {"date",   "color",     "sound", "array",    "string",
                                         "object", "movieclip", "xml",   "xmlsocket"};
    static const char* const kFlash6[] = {"textformat", "loadvars"};
    static const char* const kFlash7[] = {"contextmenu", "contextmenuitem", "moviecliploader", "printjob",
                                          "error",       "netstream",       "netconnection"};
    std::string lower = Lower(name);
    for (const char* n : kFlash6)
        if (lower == n) return NewClass::Flash6;
    for (const char* n : kFlash7)
        if (lower == n) return NewClass::Flash7;
    (void)kPlain;
    return NewClass::Plain;
}

}  // namespace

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

AsExpression* AsParser::ParseExpression() {
    AsExpression* left = ParseAssignment();
    if (!left) return nullptr;
    while (Peek() == ',') {
        int line;
        Next(&line);
        AsExpression* right = ParseAssignment();
        if (!right) {
            if (!Failed()) Error(kMsgExpectingExpression);
            return nullptr;
        }
        left = Checked(New<AsBinaryExpression>(line, ExprKind::Comma, ',', left, right));
        if (!left) return nullptr;
    }
    return left;
}

AsExpression* AsParser::ParseAssignment() {
    if (Failed() || !Enter()) return nullptr;
    AsExpression* left = ParseConditional();
    if (left && IsPrimaryExpression(*left) && IsAssignmentOperator(Peek())) {
        int line;
        int op = Next(&line);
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
    if (!cond || Peek() != '?') return cond;
    int line;
    Next(&line);
    m_bInConditional = true;
    AsExpression* thenExpr = ParseAssignment();
    m_bInConditional = false;
    if (!thenExpr) {
        if (!Failed()) Error(kMsgExpectingAssignment);
        return nullptr;
    }
    if (!ExpectToken(':', kMsgExpectingColon)) return nullptr;
    m_bInConditional = true;
    AsExpression* elseExpr = ParseAssignment();
    m_bInConditional = false;
    if (!elseExpr) {
        if (!Failed()) Error(kMsgExpectingAssignment);
        return nullptr;
    }
    return Checked(New<AsQuestColonExpression>(line, cond, thenExpr, elseExpr));
}

namespace {

struct BinaryLevel {
    ExprKind kind;
    int missingMessage;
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
static int BinaryLevelOf(int tok) {
    switch (tok) {
        case kTokOrOr:
            return 0;
        case kTokAndAnd:
            return 1;
        case '|':
            return 2;
        case '^':
            return 3;
        case '&':
            return 4;
        case kTokEq:
        case kTokStrictEq:
        case kTokNe:
        case kTokStrictNe:
            return 5;
        case '<':
        case '>':
        case kTokLe:
        case kTokGe:
            return 6;
        case kTokShl:
        case kTokShr:
        case kTokUShr:
            return 7;
        case '+':
        case '-':
            return 8;
        case '*':
        case '/':
        case '%':
            return 9;
        default:
            return -1;
    }
}

// Binary operators of `minLevel` and above, all left-associative.
AsExpression* AsParser::ParseBinaryLevel(int minLevel) {
    AsExpression* left = ParseUnary();
    if (!left) return nullptr;
    for (;;) {
        int tok = Peek();
        int level = BinaryLevelOf(tok);
        if (level < minLevel) return left;
        int line;
        Next(&line);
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
            if (!Enter()) return nullptr;
            int line;
            Next(&line);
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
    int tok = Peek();
    if (tok == kTokPlusPlus || tok == kTokMinusMinus) {
        int line;
        Next(&line);
        return Checked(New<AsUnaryExpression>(line, ExprKind::Postfix, tok, operand));
    }
    return operand;
}

AsExpression* AsParser::ParseMemberName(int line, AsExpression* object, bool allowEvents) {
    int tok = Peek();
    const std::string* name;
    if (tok == kTokIdentifier) {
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
    ExprKind k = object->Kind();
    if (k != ExprKind::Identifier && k != ExprKind::ObjectProperty && k != ExprKind::ObjectArray) {
        Error(kMsgExpectingPropertyTarget);
        return nullptr;
    }
    auto* member = New<AsIdentifierExpression>(line, *name);
    return Checked(New<AsAccessExpression>(line, ExprKind::ObjectProperty, object, member));
}

AsExpression* AsParser::ParseSlashName(int line, AsExpression* object) {
    if (Peek() != kTokIdentifier) {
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

AsExpression* AsParser::ParseCallExpression() {
    AsExpression* e = ParseMemberExpression();
    if (!e || Peek() != '(') return e;
    bool first = true;
    for (;;) {
        int tok = Peek();
        int line = PeekLine();
        if (tok == '(') {
            bool ok = true;
            const AsArgumentList* args = ParseArguments(ok);
            if (!ok) return nullptr;
            AsExpression* call = m_Unit.CreateBuiltinCallNode(line, e, args);
            if (!call) {
                if (first) {
                    ErrorAt(line, kMsgUnknownFunction);
                    return nullptr;
                }
                call = New<AsCallExpression>(line, e, args, Builtin::None, EmptyText());
            }
            e = Checked(call);
            first = false;
        } else if (tok == '[') {
            Next();
            AsExpression* index = RequireExpression();
            if (!index) return nullptr;
            if (!ExpectToken(']', kMsgExpectingBracket)) return nullptr;
            e = Checked(New<AsAccessExpression>(line, ExprKind::ObjectArray, e, index));
        } else if (tok == '.') {
            Next();
            e = ParseMemberName(line, e, false);
        } else if (tok == ':' && !m_bInConditional) {
            Next();
            e = ParseSlashName(line, e);
        } else {
            return e;
        }
        if (!e) return nullptr;
    }
}

AsExpression* AsParser::ParseMemberExpression() {
    AsExpression* e = ParsePrimary();
    if (!e) {
        if (Failed() || Peek() != kTokNew) return nullptr;
        if (!Enter()) return nullptr;
        int line;
        Next(&line);
        AsExpression* cls = ParseMemberExpression();
        Leave();
        if (!cls) {
            if (!Failed()) Error(kMsgExpectingExpression);
            return nullptr;
        }
        if (Peek() != '(') return nullptr;
        bool ok = true;
        const AsArgumentList* args = ParseArguments(ok);
        if (!ok) return nullptr;
        NewClass nc = cls->IsMemberAccess() ? NewClass::Member : ClassOf(cls->GetText());
        e = Checked(New<AsNewExpression>(line, cls, args, nc));
        if (!e) return nullptr;
    }
    for (;;) {
        int tok = Peek();
        int line = PeekLine();
        if (tok == '[') {
            Next();
            AsExpression* index = RequireExpression();
            if (!index) return nullptr;
            if (!ExpectToken(']', kMsgExpectingBracket)) return nullptr;
            e = Checked(New<AsAccessExpression>(line, ExprKind::ObjectArray, e, index));
        } else if (tok == '.') {
            Next();
            e = ParseMemberName(line, e, true);
        } else if (tok == ':' && !m_bInConditional) {
            Next();
            e = ParseSlashName(line, e);
        } else {
            return e;
        }
        if (!e) return nullptr;
    }
}

const AsArgumentList* AsParser::ParseArguments(bool& ok) {
    ok = true;
    if (Peek() != '(') return nullptr;
    Next();
    StackMark<AsExpression*> args(m_ExpressionStack);
    while (Peek() != ')') {
        AsExpression* a = ParseAssignment();
        if (!a) {
            if (!Failed()) Error(kMsgExpectingAssignment);
            ok = false;
            return nullptr;
        }
        m_ExpressionStack.push_back(a);
        if (Peek() == ',') {
            Next();
        } else if (Peek() != ')') {
            Error(kMsgExpectingCommaOrParen);
            ok = false;
            return nullptr;
        }
    }
    Next();
    return MakeList<AsArgumentList>(args);
}

AsExpression* AsParser::ParsePrimary() {
    int tok = Peek();
    int line = PeekLine();
    switch (tok) {
        case kTokIdentifier:
        case kTokLevel:
            return New<AsIdentifierExpression>(line, NextText());
        case kTokFloat:
            return New<AsLiteralExpression>(line, ExprKind::Float, NextText());
        case kTokInteger:
            if (m_Lookahead.valueType == kValChar) {
                // A character constant stands for its character code.
                const std::string_view c = m_Lookahead.text;
                const std::string& code =
                    m_Unit.Intern(std::to_string(static_cast<unsigned char>(c.empty() ? 0 : c[0])));
                Next();
                return New<AsLiteralExpression>(line, ExprKind::Integer, code);
            }
            return New<AsLiteralExpression>(line, ExprKind::Integer, NextText());
        case kTokString:
            return New<AsLiteralExpression>(line, ExprKind::String, NextText());
        case '/': {
            // Regular-expression literals have no action form in the players this
            // compiler writes for.
            Next();
            TokenValue t;
            m_Lexer.ReadRegExp(t);
            m_Unit.ReportErrorText(line, "regular expression literals are not supported");
            return nullptr;
        }
        case kTokNull:
            Next();
            return New<AsLiteralExpression>(line, ExprKind::Null, EmptyText());
        case kTokUndefined:
            Next();
            return New<AsLiteralExpression>(line, ExprKind::Undefined, EmptyText());
        case kTokTrue:
            Next();
            return New<AsLiteralExpression>(line, ExprKind::True, EmptyText());
        case kTokFalse:
            Next();
            return New<AsLiteralExpression>(line, ExprKind::False, EmptyText());
        case '[': {
            Next();
            StackMark<AsExpression*> elements(m_ExpressionStack);
            while (Peek() != ']') {
                if (Peek() == ',') {
                    Next();
                    continue;
                }
                AsExpression* el = ParseAssignment();
                if (!el) {
                    if (!Failed()) Error(kMsgExpectingExpression);
                    return nullptr;
                }
                m_ExpressionStack.push_back(el);
                if (Peek() != ',' && Peek() != ']') {
                    Error(kMsgExpectingCommaOrBracket);
                    return nullptr;
                }
            }
            Next();
            return Checked(New<AsArrayInitializerExpression>(line, MakeList<AsArgumentList>(elements)));
        }
        case '{': {
            Next();
            StackMark<AsExpression*> pairs(m_ExpressionStack);
            while (Peek() != '}') {
                int nt = Next();
                const std::string* key;
                if (nt == kTokIdentifier || nt == kTokString || nt == kTokInteger)
                    key = &m_Unit.Intern(m_Lookahead.text);
                else if (nt == kTokData)
                    key = &m_Unit.Intern("data");
                else if (IsPropertyToken(nt))
                    key = &m_Unit.Intern(PropertyTokenName(nt));
                else {
                    Error(kMsgExpectingPairName);
                    return nullptr;
                }
                int pairLine = m_Lexer.CurrentLine();
                if (!ExpectToken(':', kMsgExpectingColon)) return nullptr;
                AsExpression* value = ParseAssignment();
                if (!value) {
                    if (!Failed()) Error(kMsgExpectingAssignment);
                    return nullptr;
                }
                m_ExpressionStack.push_back(New<AsPairExpression>(pairLine, *key, value));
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
            return Checked(New<AsObjectInitializerExpression>(line, MakeList<AsArgumentList>(pairs)));
        }
        case '(': {
            if (!Enter()) return nullptr;
            Next();
            AsExpression* e = ParseExpression();
            Leave();
            if (!e || Peek() != ')') {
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
