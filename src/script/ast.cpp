#include "script/ast.h"

#include "script/compile_unit.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace glim::script {

namespace {

// Fixed-size blocks in 16-byte classes, carved from 64 KB chunks; a freed block keeps the link to
// the next free block of its class.
class NodePool {
public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargest = 512;
    static constexpr std::size_t kChunk = 64 * 1024;

    ~NodePool() { Release(); }

    void* Allocate(std::size_t size)
    {
        const std::size_t cls = (size + kGranule - 1) / kGranule;
        ++m_nLive;
        if (FreeBlock* b = m_Free[cls]) {
            m_Free[cls] = b->next;
            return b;
        }
        const std::size_t bytes = cls * kGranule;
        if (m_pEnd - m_pNext < static_cast<std::ptrdiff_t>(bytes)) {
            m_Chunks.push_back(std::make_unique<unsigned char[]>(kChunk));
            m_pNext = m_Chunks.back().get();
            m_pEnd = m_pNext + kChunk;
        }
        void* p = m_pNext;
        m_pNext += bytes;
        return p;
    }

    void Free(void* p, std::size_t size)
    {
        const std::size_t cls = (size + kGranule - 1) / kGranule;
        auto* b = static_cast<FreeBlock*>(p);
        b->next = m_Free[cls];
        m_Free[cls] = b;
        if (--m_nLive == 0)
            Release();
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    void Release()
    {
        m_Chunks.clear();
        for (auto& f : m_Free)
            f = nullptr;
        m_pNext = m_pEnd = nullptr;
    }

    FreeBlock* m_Free[kLargest / kGranule + 1] = {};
    std::vector<std::unique_ptr<unsigned char[]>> m_Chunks;
    unsigned char* m_pNext = nullptr;
    unsigned char* m_pEnd = nullptr;
    std::size_t m_nLive = 0;
};

NodePool& Pool()
{
    thread_local NodePool pool;
    return pool;
}

} // namespace

void* AsNode::operator new(std::size_t size)
{
    if (size > NodePool::kLargest)
        return ::operator new(size);
    return Pool().Allocate(size);
}

void AsNode::operator delete(void* p, std::size_t size) noexcept
{
    if (!p)
        return;
    if (size > NodePool::kLargest) {
        ::operator delete(p);
        return;
    }
    Pool().Free(p, size);
}

namespace {

const char* const kPropertyNames[] = {
    "_x", "_y", "_xscale", "_yscale", "_currentframe", "_totalframes", "_alpha", "_visible",
    "_width", "_height", "_rotation", "_target", "_framesloaded", "_name", "_droptarget", "_url",
    "_highquality", "_focusrect", "_soundbuftime", "_quality", "_xmouse", "_ymouse",
};

} // namespace

const char* ValueTypeName(int valueType) {
    switch (valueType) {
    case kValUndefined: return "undefined";
    case kValNull: return "null";
    case kValBoolean: return "boolean";
    case kValInteger: return "integer";
    case kValString: return "string";
    case kValFloat: return "float";
    case kValArray: return "array";
    case kValObject: return "object";
    case kValChar: return "char";
    case kValBuiltin: return "builtin";
    default: return "";
    }
}

bool IsPropertyToken(int type) {
    return (type >= kTokPropFirst && type <= kTokPropLast && type != kTokLevel) || type == kTokScroll ||
           type == kTokMaxScroll;
}

const char* PropertyTokenName(int type) {
    if (type == kTokScroll)
        return "scroll";
    if (type == kTokMaxScroll)
        return "maxscroll";
    if (type >= kTokPropFirst && type <= 219)
        return kPropertyNames[type - kTokPropFirst];
    if (type >= 221 && type <= 223)
        return kPropertyNames[type - 221 + 19];
    return nullptr;
}

int PropertyNumberOf(const std::string& name) {
    if (name.size() < 2 || name[0] != '_')
        return -1;
    for (int i = 0; i < 22; ++i)
        if (name == kPropertyNames[i])
            return i;
    return -1;
}

// ----------------------------------------------------------------- expressions

AsLiteralExpression::AsLiteralExpression(int line, ExprKind kind, TokenValue token)
    : AsExpression(line, kind), m_Token(std::move(token)) {
    switch (kind) {
    case ExprKind::Float: m_nValueType = kValFloat; break;
    case ExprKind::Integer: m_nValueType = kValInteger; break;
    case ExprKind::String: m_nValueType = kValString; break;
    case ExprKind::True:
    case ExprKind::False: m_nValueType = kValBoolean; break;
    case ExprKind::Null: m_nValueType = kValNull; break;
    case ExprKind::Undefined: m_nValueType = kValUndefined; break;
    case ExprKind::RegExp: m_nValueType = kValBuiltin; break;
    default: break;
    }
}

std::string AsLiteralExpression::GetKindName() const {
    switch (m_Kind) {
    case ExprKind::Float: return "float";
    case ExprKind::Integer: return "integer";
    case ExprKind::String: return "string";
    case ExprKind::True: return "true";
    case ExprKind::False: return "false";
    case ExprKind::Null: return "null";
    case ExprKind::Undefined: return "undefined";
    case ExprKind::RegExp: return "regexp expression";
    case ExprKind::This: return "this";
    default: return {};
    }
}

bool AsIdentifierExpression::IsPropertyName() const {
    const std::string& n = m_Token.m_strText;
    return PropertyNumberOf(n) >= 0 || n == "scroll" || n == "maxscroll";
}

int AsIdentifierExpression::PropertyNumber() const { return PropertyNumberOf(m_Token.m_strText); }

AsBinaryExpression::AsBinaryExpression(int line, ExprKind kind, int op, ExprPtr left, ExprPtr right)
    : AsExpression(line, kind), m_nOperator(op), m_pLeft(std::move(left)), m_pRight(std::move(right)) {
    TakeDepth(m_pLeft.get());
    TakeDepth(m_pRight.get());
    if (kind == ExprKind::Equality || kind == ExprKind::Relational)
        m_nValueType = kValBoolean;
    else if (kind == ExprKind::Logical && m_pLeft->m_nValueType == kValBoolean &&
             m_pRight->m_nValueType == kValBoolean)
        m_nValueType = kValBoolean;
}

std::string AsBinaryExpression::GetKindName() const {
    switch (m_Kind) {
    case ExprKind::Comma: return "comma";
    case ExprKind::Logical: return m_nOperator == kTokAndAnd ? "logical and" : "logical or";
    case ExprKind::Bitwise:
        return m_nOperator == '&' ? "bitwise and" : m_nOperator == '|' ? "bitwise or" : "bitwise xor";
    case ExprKind::Equality: return (m_nOperator == kTokEq || m_nOperator == kTokStrictEq) ? "==" : "!=";
    case ExprKind::Relational:
        switch (m_nOperator) {
        case '<': return "<";
        case '>': return ">";
        case kTokLe: return "<=";
        case kTokGe: return ">=";
        default: return "relational";
        }
    case ExprKind::Shift: return "shift";
    case ExprKind::Multiplicative:
        return m_nOperator == '*' ? "multiply" : m_nOperator == '/' ? "divide" : "modulo";
    case ExprKind::Additive: return m_nOperator == '+' ? "add" : "subtract";
    default: return {};
    }
}

AsQuestColonExpression::AsQuestColonExpression(int line, ExprPtr cond, ExprPtr thenExpr, ExprPtr elseExpr)
    : AsExpression(line, ExprKind::QuestColon), m_pCondition(std::move(cond)), m_pThen(std::move(thenExpr)),
      m_pElse(std::move(elseExpr)) {
    TakeDepth(m_pCondition.get());
    TakeDepth(m_pThen.get());
    TakeDepth(m_pElse.get());
}

AsUnaryExpression::AsUnaryExpression(int line, ExprKind kind, int op, ExprPtr operand)
    : AsExpression(line, kind), m_nOperator(op), m_pOperand(std::move(operand)) {
    TakeDepth(m_pOperand.get());
    if (kind == ExprKind::Unary && op == '!')
        m_nValueType = kValBoolean;
}

std::string AsUnaryExpression::GetKindName() const {
    switch (m_nOperator) {
    case kTokPlusPlus: return "++";
    case kTokMinusMinus: return "--";
    }
    if (m_Kind == ExprKind::Postfix)
        return "unary";
    switch (m_nOperator) {
    case kTokTypeof: return "type of";
    case kTokDelete: return "delete";
    case '-': return "-";
    case '+': return "+";
    case '!': return "!";
    default: return "unary";
    }
}

AsSetVariableExpression::AsSetVariableExpression(int line, int op, ExprPtr target, ExprPtr value)
    : AsExpression(line, ExprKind::SetVariable), m_nOperator(op), m_pTarget(std::move(target)),
      m_pValue(std::move(value)) {
    TakeDepth(m_pTarget.get());
    TakeDepth(m_pValue.get());
}

std::string AsSetVariableExpression::GetKindName() const {
    switch (m_nOperator) {
    case kTokMulAssign: return "*=";
    case kTokDivAssign: return "/=";
    case kTokAddAssign: return "+=";
    case kTokSubAssign: return "-=";
    case '=': return "=";
    default: return "assignment unknown";
    }
}

AsAccessExpression::AsAccessExpression(int line, ExprKind kind, ExprPtr object, ExprPtr member)
    : AsExpression(line, kind), m_pObject(std::move(object)), m_pMember(std::move(member)) {
    TakeDepth(m_pObject.get());
    TakeDepth(m_pMember.get());
}

std::string AsAccessExpression::GetKindName() const {
    switch (m_Kind) {
    case ExprKind::ObjectProperty: return "object property";
    case ExprKind::ObjectArray: return "object array";
    default: return "object variable";
    }
}

AsCallExpression::AsCallExpression(int line, ExprPtr callee, ArgsPtr args, Builtin builtin)
    : AsExpression(line, builtin == Builtin::Generic || builtin == Builtin::ValueMethod ||
                                 builtin == Builtin::VoidMethod
                             ? ExprKind::GenericCall
                             : ExprKind::Call),
      m_pCallee(std::move(callee)), m_pArgs(std::move(args)), m_Builtin(builtin) {
    TakeDepth(m_pCallee.get());
    if (m_pArgs)
        for (auto& a : m_pArgs->m_Items)
            TakeDepth(a.get());
}

AsNewExpression::AsNewExpression(int line, ExprPtr cls, ArgsPtr args, NewClass newClass)
    : AsExpression(line, ExprKind::New), m_pClass(std::move(cls)), m_pArgs(std::move(args)), m_Class(newClass) {
    TakeDepth(m_pClass.get());
    if (m_pArgs)
        for (auto& a : m_pArgs->m_Items)
            TakeDepth(a.get());
}

AsArrayInitializerExpression::AsArrayInitializerExpression(int line, ArgsPtr elements)
    : AsExpression(line, ExprKind::ArrayInitializer, kValArray), m_pElements(std::move(elements)) {
    if (m_pElements)
        for (auto& a : m_pElements->m_Items)
            TakeDepth(a.get());
}

AsPairExpression::AsPairExpression(int line, std::string key, ExprPtr value)
    : AsExpression(line, ExprKind::Pair), m_strKey(std::move(key)), m_pValue(std::move(value)) {
    TakeDepth(m_pValue.get());
}

AsObjectInitializerExpression::AsObjectInitializerExpression(int line, ArgsPtr pairs)
    : AsExpression(line, ExprKind::ObjectInitializer, kValObject), m_pPairs(std::move(pairs)) {
    if (m_pPairs)
        for (auto& a : m_pPairs->m_Items)
            TakeDepth(a.get());
}

// ----------------------------------------------------------------- statements

std::string AsHandlerStatement::GetKindName() const {
    switch (m_Kind) {
    case StmtKind::On: return "on";
    case StmtKind::OnClipEvent: return "onclipevent";
    default: return "telltarget";
    }
}

AsIncludeStatement::~AsIncludeStatement() = default;

int AsInitClipStatement::GetInitClipOrder() const {
    return m_strOrder.empty() ? -1 : IntegerLiteralValue(m_strOrder);
}

int32_t IntegerLiteralValue(const std::string& text) {
    long long v = std::strtoll(text.c_str(), nullptr, 10); // saturates instead of overflowing
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

int ButtonEventFlag(const std::string& name) {
    static const struct { const char* name; int flag; } kTable[] = {
        {"rollover", 0x1}, {"rollout", 0x2}, {"press", 0x4}, {"release", 0x8},
        {"releaseoutside", 0x40}, {"dragover", 0xA0}, {"dragout", 0x110},
    };
    for (const auto& e : kTable)
        if (name == e.name)
            return e.flag;
    return 0;
}

uint32_t ClipEventFlag(const std::string& name) {
    static const struct { const char* name; uint32_t flag; } kTable[] = {
        {"load", 0x1}, {"enterframe", 0x2}, {"unload", 0x4}, {"mousemove", 0x8},
        {"mousedown", 0x10}, {"mouseup", 0x20}, {"keydown", 0x40}, {"keyup", 0x80},
        {"data", 0x100}, {"initialize", 0x200}, {"press", 0x400}, {"release", 0x800},
        {"releaseoutside", 0x1000}, {"rollover", 0x2000}, {"rollout", 0x4000},
        {"dragover", 0x8000}, {"dragout", 0x10000}, {"keypress", 0x20000}, {"construct", 0x40000},
    };
    for (const auto& e : kTable)
        if (name == e.name)
            return e.flag;
    return 0;
}

} // namespace glim::script
