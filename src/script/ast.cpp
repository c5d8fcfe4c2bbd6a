/*
 * Builds the expression nodes of the script's syntax tree, and turns literals, property names and
 * event names into values. The constructors store their children, hand them to TakeDepth and set a
 * value type where the node's kind or operands settle it. The two GetKindName methods give display
 * labels by switching on the stored kind and casting to the class that goes with it, so a node
 * must be built with a kind that fits its class. Integer text passes through one converter,
 * whether the result is kept at 64 bits or clamped to 32.
 */
#include "script/ast.h"

#include "script/compile_unit.h"
#include "script/word_table.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace glim::script {

// Gives callers an empty string that lives until the program ends. That matters where a node keeps
// the address of a string it was passed, as the call and pair nodes do.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

namespace {

// The order matters: PropertyTokenName indexes this array by the distance of a token from the
// start of its run, and PropertyNumberOf builds its lookup from the same array. A name inserted in
// the middle would shift all those after it.
const char* const kPropertyNames[] = {
    "_x",          "_y",     "_xscale",      "_yscale",    "_currentframe", "_totalframes",  "_alpha",
    "_visible",    "_width", "_height",      "_rotation",  "_target",       "_framesloaded", "_name",
    "_droptarget", "_url",   "_highquality", "_focusrect", "_soundbuftime", "_quality",      "_xmouse",
    "_ymouse",
};

}  // namespace

const char* ValueTypeName(ValueType valueType) {
    switch (valueType) {
        case kValUndefined:
            return "undefined";
        case kValNull:
            return "null";
        case kValBoolean:
            return "boolean";
        case kValInteger:
            return "integer";
        case kValString:
            return "string";
        case kValFloat:
            return "float";
        case kValArray:
            return "array";
        case kValObject:
            return "object";
        case kValChar:
            return "char";
        case kValBuiltin:
            return "builtin";
        default:
            return "";
    }
}

// Level is ruled out by name even where its value lies between the first and last property token,
// and the two scroll tokens are let in by name.
bool IsPropertyToken(Token type) {
    return (type >= Token::PropFirst && type <= Token::PropLast && type != Token::Level) || type == Token::Scroll ||
           type == Token::MaxScroll;
}

const char* PropertyTokenName(Token type) {
    if (type == Token::Scroll) return "scroll";
    if (type == Token::MaxScroll) return "maxscroll";
    const int code = static_cast<int>(type);
    if (type >= Token::PropFirst && type <= Token::PropSoundBufTime)
        return kPropertyNames[code - static_cast<int>(Token::PropFirst)];
    // The property tokens form two runs. The second starts at "_quality", which is element 19 of
    // the array, so PropQuality gives 0 + 19 and a token two places later gives 21, "_ymouse", the
    // last element. Both runs must stay consecutive and in the order of the array.
    if (type >= Token::PropQuality && type <= Token::PropYMouse)
        return kPropertyNames[code - static_cast<int>(Token::PropQuality) + 19];
    // A token of neither run gives null, so the result has to be tested before it is used as text.
    return nullptr;
}

int PropertyNumberOf(const std::string& name) {
    // Every name in the table begins with an underscore and has at least two characters, so
    // ordinary identifiers are turned away here without a lookup.
    if (name.size() < 2 || name[0] != '_') return -1;
    static const AsWordTable table = AsWordTable::Of(std::begin(kPropertyNames), std::end(kPropertyNames));
    return table.Find(name);
}

// ----------------------------------------------------------------- expressions

namespace {

// Integer literal text to its value; beyond 64 bits the value saturates. The text is the
// lexer's: decimal digits, or a minus and digits.
long long IntegerTextValue(const std::string& text) {
    const bool negative = !text.empty() && text[0] == '-';
    const size_t digits = text.size() - (negative ? 1 : 0);
    // Eighteen digits reach at most 999999999999999999, below the 64-bit limit of about 9.2 *
    // 10^18, so the loop below needs no overflow check. Longer text goes to strtoll, which stops
    // at the limit of the matching sign. Empty text or a lone minus also goes there and gives 0.
    if (digits == 0 || digits > 18) return std::strtoll(text.c_str(), nullptr, 10);  // cannot overflow below 19 digits
    long long v = 0;
    for (size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        // Text that is not all digits is left to strtoll as a whole, which reads up to the first
        // character that does not fit: "12a" gives 12.
        if (text[i] < '0' || text[i] > '9') return std::strtoll(text.c_str(), nullptr, 10);
        v = v * 10 + (text[i] - '0');
    }
    return negative ? -v : v;
}

// Float literal text to its value, independently of the locale, at full double precision.
double FloatTextValue(const std::string& text) {
    double v = 0.0;
    // A literal that begins with its point gets a zero in front, so ".5" is read as "0.5". The
    // result of from_chars is not looked at: text that holds no number leaves v at 0.0.
    if (!text.empty() && text[0] == '.') {
        std::string withZero = "0" + text;
        std::from_chars(withZero.c_str(), withZero.c_str() + withZero.size(), v);
    } else {
        std::from_chars(text.c_str(), text.c_str() + text.size(), v);
    }
    return v;
}

}  // namespace

AsLiteralExpression::AsLiteralExpression(int line, ExprKind kind, const std::string& text)
    : AsTextExpression(line, kind, text) {
    // m_nValueType tells which member of m_Value was written: real for a float, integer for an
    // integer. The other kinds write neither, so true and false are told apart by the node's kind,
    // and a string or regular expression has only its text.
    switch (kind) {
        case ExprKind::Float:
            m_nValueType = kValFloat;
            m_Value.real = FloatTextValue(text);
            break;
        case ExprKind::Integer:
            m_nValueType = kValInteger;
            m_Value.integer = IntegerTextValue(text);
            break;
        case ExprKind::String:
            m_nValueType = kValString;
            break;
        case ExprKind::True:
        case ExprKind::False:
            m_nValueType = kValBoolean;
            break;
        case ExprKind::Null:
            m_nValueType = kValNull;
            break;
        case ExprKind::Undefined:
            m_nValueType = kValUndefined;
            break;
        case ExprKind::RegExp:
            m_nValueType = kValBuiltin;
            break;
        default:
            break;
    }
}

bool AsIdentifierExpression::IsPropertyName() const {
    const std::string& n = Text();
    // "scroll" and "maxscroll" count as property names but have no number, so for these two this
    // method answers true while PropertyNumber answers -1. A true result is no promise of a usable
    // number.
    return PropertyNumberOf(n) >= 0 || n == "scroll" || n == "maxscroll";
}

int AsIdentifierExpression::PropertyNumber() const { return PropertyNumberOf(Text()); }

AsBinaryExpression::AsBinaryExpression(int line, ExprKind kind, Token op, AsExpression* left, AsExpression* right)
    : AsExpression(line, kind), m_nOperator(op), m_pLeft(left), m_pRight(right) {
    TakeDepth(m_pLeft);
    TakeDepth(m_pRight);
    // A comparison is boolean whatever its operands are. A logical expression is typed boolean
    // only when both operands already are, so with an integer on one side it keeps the default
    // type. The operands' types are read at this moment; a type set on them later does not reach
    // this node.
    if (kind == ExprKind::Equality || kind == ExprKind::Relational)
        m_nValueType = kValBoolean;
    else if (kind == ExprKind::Logical && m_pLeft->m_nValueType == kValBoolean && m_pRight->m_nValueType == kValBoolean)
        m_nValueType = kValBoolean;
}

// The value type stays at its default, even when both branches have the same known type.
AsQuestColonExpression::AsQuestColonExpression(int line, AsExpression* cond, AsExpression* thenExpr,
                                               AsExpression* elseExpr)
    : AsExpression(line, ExprKind::QuestColon), m_pCondition(cond), m_pThen(thenExpr), m_pElse(elseExpr) {
    TakeDepth(m_pCondition);
    TakeDepth(m_pThen);
    TakeDepth(m_pElse);
}

AsUnaryExpression::AsUnaryExpression(int line, ExprKind kind, Token op, AsExpression* operand)
    : AsExpression(line, kind), m_nOperator(op), m_pOperand(operand) {
    TakeDepth(m_pOperand);
    // Postfix nodes share this class, hence the test of the kind. No other operator sets a type
    // here, so a typeof expression keeps the default one.
    if (kind == ExprKind::Unary && op == Token::Not) m_nValueType = kValBoolean;
}

AsSetVariableExpression::AsSetVariableExpression(int line, Token op, AsExpression* target, AsExpression* value)
    : AsExpression(line, ExprKind::SetVariable), m_nOperator(op), m_pTarget(target), m_pValue(value) {
    TakeDepth(m_pTarget);
    TakeDepth(m_pValue);
}

AsAccessExpression::AsAccessExpression(int line, ExprKind kind, AsExpression* object, AsExpression* member)
    : AsExpression(line, kind), m_pObject(object), m_pMember(member) {
    TakeDepth(m_pObject);
    TakeDepth(m_pMember);
}

// The node's kind follows from the builtin: Generic, ValueMethod and VoidMethod make a
// GenericCall, and every other value makes a Call. Only the address of name is kept, so the string
// must outlive the node; a temporary would leave m_pName dangling.
AsCallExpression::AsCallExpression(int line, AsExpression* callee, const AsArgumentList* args, Builtin builtin,
                                   const std::string& name)
    : AsExpression(line,
                   builtin == Builtin::Generic || builtin == Builtin::ValueMethod || builtin == Builtin::VoidMethod
                       ? ExprKind::GenericCall
                       : ExprKind::Call),
      m_Builtin(builtin),
      m_pCallee(callee),
      m_pArgs(args),
      m_pName(&name) {
    TakeDepth(m_pCallee);
    // The argument list may be null, which is treated like an empty one. The constructors for new,
    // array and object expressions follow the same rule.
    if (m_pArgs)
        for (const AsExpression* a : *m_pArgs) TakeDepth(a);
}

AsNewExpression::AsNewExpression(int line, AsExpression* cls, const AsArgumentList* args, NewClass newClass)
    : AsExpression(line, ExprKind::New), m_Class(newClass), m_pClass(cls), m_pArgs(args) {
    TakeDepth(m_pClass);
    if (m_pArgs)
        for (const AsExpression* a : *m_pArgs) TakeDepth(a);
}

// The type is known from the syntax alone, so kValArray is passed to the base at once and holds
// for an empty initializer too.
AsArrayInitializerExpression::AsArrayInitializerExpression(int line, const AsArgumentList* elements)
    : AsExpression(line, ExprKind::ArrayInitializer, kValArray), m_pElements(elements) {
    if (m_pElements)
        for (const AsExpression* a : *m_pElements) TakeDepth(a);
}

// The key is kept by address, not copied, so its string has to live at least as long as the node.
AsPairExpression::AsPairExpression(int line, const std::string& key, AsExpression* value)
    : AsExpression(line, ExprKind::Pair), m_pKey(&key), m_pValue(value) {
    TakeDepth(m_pValue);
}

AsObjectInitializerExpression::AsObjectInitializerExpression(int line, const AsArgumentList* pairs)
    : AsExpression(line, ExprKind::ObjectInitializer, kValObject), m_pPairs(pairs) {
    if (m_pPairs)
        for (const AsExpression* a : *m_pPairs) TakeDepth(a);
}

// ----------------------------------------------------------------- display labels

namespace {

std::string BinaryKindName(const AsBinaryExpression& e) {
    const Token op = e.m_nOperator;
    switch (e.Kind()) {
        case ExprKind::Comma:
            return "comma";
        case ExprKind::Logical:
            // The last label of each such chain takes whatever operator is left: anything but
            // AndAnd reads as "logical or" here. The labels are right only if the operator belongs
            // to the kind the node was built with.
            return op == Token::AndAnd ? "logical and" : "logical or";
        case ExprKind::Bitwise:
            return op == Token::Amp ? "bitwise and" : op == Token::Pipe ? "bitwise or" : "bitwise xor";
        case ExprKind::Equality:
            // The strict operators share the label of the plain ones, so the label alone cannot
            // tell === from ==.
            return (op == Token::Eq || op == Token::StrictEq) ? "==" : "!=";
        case ExprKind::Relational:
            switch (op) {
                case Token::Less:
                    return "<";
                case Token::Greater:
                    return ">";
                case Token::Le:
                    return "<=";
                case Token::Ge:
                    return ">=";
                default:
                    return "relational";
            }
        case ExprKind::Shift:
            return "shift";
        case ExprKind::Multiplicative:
            return op == Token::Star ? "multiply" : op == Token::Slash ? "divide" : "modulo";
        case ExprKind::Additive:
            return op == Token::Plus ? "add" : "subtract";
        default:
            return {};
    }
}

std::string UnaryKindName(const AsUnaryExpression& e) {
    switch (e.m_nOperator) {
        case Token::PlusPlus:
            return "++";
        case Token::MinusMinus:
            return "--";
        default:
            break;
    }
    // Increment and decrement were answered above without regard to the kind, so the prefix and
    // postfix forms carry the same label. A postfix node with any other operator stops here and is
    // not labelled as a prefix operator such as "-".
    if (e.Kind() == ExprKind::Postfix) return "unary";
    switch (e.m_nOperator) {
        case Token::Typeof:
            return "type of";
        case Token::Delete:
            return "delete";
        case Token::Minus:
            return "-";
        case Token::Plus:
            return "+";
        case Token::Not:
            return "!";
        default:
            return "unary";
    }
}

std::string AssignmentKindName(const AsSetVariableExpression& e) {
    switch (e.m_nOperator) {
        case Token::MulAssign:
            return "*=";
        case Token::DivAssign:
            return "/=";
        case Token::AddAssign:
            return "+=";
        case Token::SubAssign:
            return "-=";
        case Token::Assign:
            return "=";
        // Only the five operators above have a label of their own; every other assignment operator
        // shares this text.
        default:
            return "assignment unknown";
    }
}

}  // namespace

std::string AsExpression::GetKindName() const {
    // The binary kinds are dealt with before the switch and have no case in it. A binary kind that
    // IsBinary did not recognise would end in the default and get an empty label.
    if (IsBinary()) return BinaryKindName(static_cast<const AsBinaryExpression&>(*this));
    switch (m_Kind) {
        case ExprKind::Float:
            return "float";
        case ExprKind::Integer:
            return "integer";
        case ExprKind::String:
            return "string";
        case ExprKind::True:
            return "true";
        case ExprKind::False:
            return "false";
        case ExprKind::Null:
            return "null";
        case ExprKind::Undefined:
            return "undefined";
        case ExprKind::RegExp:
            return "regexp expression";
        case ExprKind::This:
            return "this";
        case ExprKind::Identifier:
            return "identifier expression";
        case ExprKind::QuestColon:
            return "quest colon";
        case ExprKind::Unary:
        case ExprKind::Postfix:
            return UnaryKindName(static_cast<const AsUnaryExpression&>(*this));
        case ExprKind::SetVariable:
            return AssignmentKindName(static_cast<const AsSetVariableExpression&>(*this));
        case ExprKind::ObjectProperty:
            return "object property";
        case ExprKind::ObjectArray:
            return "object array";
        case ExprKind::ObjectVariable:
            return "object variable";
        case ExprKind::Call:
        case ExprKind::GenericCall:
            return "call";
        case ExprKind::New:
            return "new";
        case ExprKind::ArrayInitializer:
            return "array initializer expression";
        case ExprKind::ObjectInitializer:
            return "object initializer expression";
        case ExprKind::Pair:
            return "pair";
        case ExprKind::FunctionLiteral:
            // A function literal is labelled with the function's own name, so this label is script
            // text and may equal one of the fixed labels.
            return static_cast<const AsFunctionLiteral&>(*this).m_Fn.Name();
        default:
            return {};
    }
}

std::string AsStatement::GetKindName() const {
    switch (m_Kind) {
        case StmtKind::Block:
            return "block";
        case StmtKind::Variable:
            return "variable";
        case StmtKind::Empty:
            return "empty";
        case StmtKind::Expression:
            return "expression";
        case StmtKind::If:
            return "if";
        case StmtKind::While:
            return "while";
        case StmtKind::DoWhile:
            return "do while";
        case StmtKind::For:
            return "for";
        case StmtKind::ForIn:
            return "for in";
        case StmtKind::Break:
            return "break";
        case StmtKind::Continue:
            return "continue";
        case StmtKind::Return:
            return "return";
        case StmtKind::Throw:
            return "throw";
        case StmtKind::With:
            return "with";
        case StmtKind::Try:
            return "try";
        case StmtKind::Switch:
            return "switch";
        case StmtKind::On:
            return "on";
        case StmtKind::OnClipEvent:
            return "onclipevent";
        case StmtKind::TellTarget:
            return "telltarget";
        case StmtKind::Include:
            return "include";
        case StmtKind::InitClip:
            return "#initclip";
        case StmtKind::Function:
            return static_cast<const AsFunctionStatement&>(*this).m_Fn.Name();
        case StmtKind::Label:
        case StmtKind::Catch:
            return {};
    }
    // The switch has no default: Label and Catch are listed with their empty result, and this
    // return serves only a value outside the listed kinds.
    return {};
}

// ----------------------------------------------------------------- statements

AsIncludeStatement::~AsIncludeStatement() = default;

// An absent order is kept as empty text and gives -1. Text "5" gives 5, while text "-1" gives the
// same answer as no order at all.
int AsInitClipStatement::GetInitClipOrder() const { return m_pOrder->empty() ? -1 : IntegerLiteralValue(*m_pOrder); }

int32_t IntegerLiteralValue(const std::string& text) {
    long long v = IntegerTextValue(text);  // saturates instead of overflowing
    // The value is narrowed in two steps. "3000000000" fits in 64 bits and is cut to 2147483647
    // here, while a number of thirty digits has already stopped at the 64-bit limit and is then
    // cut to the same value.
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// The comparison is exact and the table is in lower case, so a name in mixed case gives 0, as an
// unknown one does. A flag may hold more than one bit: "dragover" is 0xA0, which is 0x80 and 0x20
// together, and "dragout" is 0x110, which is 0x100 and 0x10.
int ButtonEventFlag(const std::string& name) {
    static const struct {
        const char* name;
        int flag;
    } kTable[] = {
        {"rollover", 0x1},        {"rollout", 0x2},   {"press", 0x4},     {"release", 0x8},
        {"releaseoutside", 0x40}, {"dragover", 0xA0}, {"dragout", 0x110},
    };
    for (const auto& e : kTable)
        if (name == e.name) return e.flag;
    return 0;
}

// These flags are a separate numbering from those of ButtonEventFlag: "press" is 0x400 here and
// 0x4 there, so the two results must not be mixed. Each name has a single bit of its own, which
// lets several events be joined with a bitwise or. Names must be in lower case here too.
uint32_t ClipEventFlag(const std::string& name) {
    static const struct {
        const char* name;
        uint32_t flag;
    } kTable[] = {
        {"load", 0x1},
        {"enterframe", 0x2},
        {"unload", 0x4},
        {"mousemove", 0x8},
        {"mousedown", 0x10},
        {"mouseup", 0x20},
        {"keydown", 0x40},
        {"keyup", 0x80},
        {"data", 0x100},
        {"initialize", 0x200},
        {"press", 0x400},
        {"release", 0x800},
        {"releaseoutside", 0x1000},
        {"rollover", 0x2000},
        {"rollout", 0x4000},
        {"dragover", 0x8000},
        {"dragout", 0x10000},
        {"keypress", 0x20000},
        {"construct", 0x40000},
    };
    for (const auto& e : kTable)
        if (name == e.name) return e.flag;
    // No event has the value 0, so a caller can take it as the sign of an unknown name.
    return 0;
}

}  // namespace glim::script
