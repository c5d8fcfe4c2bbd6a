#pragma once
// Syntax-tree nodes of the ActionScript compiler.
//
// The parser builds the tree bottom-up in its compile unit's node arena
// (node_arena.h): a node never owns another, links are plain pointers, and the
// whole tree goes at once with the unit's next parse or the unit itself. Texts
// are references into the unit's name table. Nodes are told apart by their
// kind codes (statement kind, expression kind); code generation (codegen.cpp),
// evaluation (evaluate.cpp) and the syntax display (syntax_display.cpp) switch
// on them. The fields read most come first and the nodes are kept small, so
// that a long script's tree stays compact.

#include "script/token.h"

#include <cstdint>
#include <memory>
#include <string>

namespace glim::script {

class AsCompileUnit;

// The empty text, for nodes that have none.
const std::string& EmptyText();

class AsNode {
public:
    explicit AsNode(int line) : m_nLine(line) {}
    AsNode(const AsNode&) = delete;
    AsNode& operator=(const AsNode&) = delete;

    int Line() const { return m_nLine; }

    // Nodes are made only in a node arena (AsNodeArena::New).
    static void* operator new(std::size_t) = delete;
    static void* operator new[](std::size_t) = delete;

    int m_nLine;
};

// A list in the node arena: arguments, statements, declarators, parameter names.
// Lists that would be empty are left out (a null pointer) by the parser.
template <class T>
class AsList {
public:
    AsList(const T* items, int count) : m_pItems(items), m_nCount(count) {}
    int GetCount() const { return m_nCount; }
    const T& GetAt(int i) const { return m_pItems[i]; }
    const T* begin() const { return m_pItems; }
    const T* end() const { return m_pItems + m_nCount; }

protected:
    const T* m_pItems;
    int m_nCount;
};

// ----------------------------------------------------------------- expressions

enum class ExprKind : uint8_t {
    Comma = 0,
    SetVariable = 1,
    QuestColon = 2,
    Logical = 3,
    Bitwise = 4,
    Equality = 5,
    Relational = 6,
    Shift = 7,
    Multiplicative = 8,
    Additive = 9,
    This = 10,
    Null = 11,
    True = 12,
    False = 13,
    Identifier = 14,
    Float = 15,
    Integer = 16,
    String = 17,
    Call = 18,
    ObjectProperty = 19,
    ObjectArray = 20,
    New = 21,
    Postfix = 26,
    Unary = 27,
    RegExp = 28,
    ArrayInitializer = 29,
    ObjectInitializer = 30,
    ObjectVariable = 31,
    GenericCall = 32,
    Undefined = 33,
    FunctionLiteral = 40,
    Pair = 41,
};

class AsExpression : public AsNode {
public:
    AsExpression(int line, ExprKind kind, ValueType valueType = kValNone)
        : AsNode(line), m_Kind(kind), m_nValueType(valueType) {}

    ExprKind Kind() const { return m_Kind; }
    bool IsIdentifier() const { return m_Kind == ExprKind::Identifier; }
    bool IsMemberAccess() const { return m_Kind == ExprKind::ObjectProperty; }
    bool IsIndexAccess() const { return m_Kind == ExprKind::ObjectArray; }
    bool IsAssignment() const { return m_Kind == ExprKind::SetVariable; }
    bool IsStringLiteral() const { return m_Kind == ExprKind::String; }
    bool IsIntegerLiteral() const { return m_Kind == ExprKind::Integer; }
    bool IsCall() const { return m_Kind == ExprKind::Call || m_Kind == ExprKind::GenericCall; }
    // Comma, logical, bitwise, equality, relational, shift, multiplicative, additive (AsBinaryExpression).
    bool IsBinary() const {
        return m_Kind == ExprKind::Comma || (m_Kind >= ExprKind::Logical && m_Kind <= ExprKind::Additive);
    }
    // The identifier's name or the literal's text; empty for other nodes.
    const std::string& GetText() const;
    // Label of the node in the syntax display.
    std::string GetKindName() const;
    // Nesting depth of the subtree (a leaf is 1).
    int Depth() const { return m_nDepth; }

    ExprKind m_Kind;
    ValueType m_nValueType;
    int16_t m_nDepth = 1;  // trees deeper than kMaxTreeDepth are refused, far below the limit

protected:
    void TakeDepth(const AsExpression* child) {
        if (child && child->m_nDepth >= m_nDepth && child->m_nDepth < INT16_MAX)
            m_nDepth = static_cast<int16_t>(child->m_nDepth + 1);
    }
};

using AsArgumentList = AsList<AsExpression*>;

// Identifiers and literals: nodes with a text.
class AsTextExpression : public AsExpression {
public:
    AsTextExpression(int line, ExprKind kind, const std::string& text) : AsExpression(line, kind), m_pText(&text) {}
    const std::string& Text() const { return *m_pText; }
    const std::string* m_pText;
};

// Literals: float, integer, string, regular expression (token), true, false,
// null, undefined, this (no token; empty text). A number's value is read once,
// when the node is made.
class AsLiteralExpression : public AsTextExpression {
public:
    AsLiteralExpression(int line, ExprKind kind, const std::string& text);
    // Integer literal: the decimal text's value, saturated to 64 bits.
    long long IntegerValue() const { return m_Value.integer; }
    // Float literal: the text's value at double precision.
    double FloatValue() const { return m_Value.real; }

private:
    union {
        long long integer;
        double real;
    } m_Value{};
};
using AsFloatExpression = AsLiteralExpression;
using AsIntegerExpression = AsLiteralExpression;
using AsStringExpression = AsLiteralExpression;
using AsRegExpExpression = AsLiteralExpression;
using AsTrueExpression = AsLiteralExpression;
using AsFalseExpression = AsLiteralExpression;
using AsNullExpression = AsLiteralExpression;
using AsUndefinedExpression = AsLiteralExpression;
using AsThisExpression = AsLiteralExpression;

class AsIdentifierExpression : public AsTextExpression {
public:
    AsIdentifierExpression(int line, const std::string& name) : AsTextExpression(line, ExprKind::Identifier, name) {}
    // One of the 22 movie-clip properties, "scroll" or "maxscroll".
    bool IsPropertyName() const;
    // SWF property number of the name (0.._ymouse 21), or -1.
    int PropertyNumber() const;
};

inline const std::string& AsExpression::GetText() const {
    switch (m_Kind) {
        case ExprKind::Identifier:
        case ExprKind::Float:
        case ExprKind::Integer:
        case ExprKind::String:
        case ExprKind::RegExp:
        case ExprKind::True:
        case ExprKind::False:
        case ExprKind::Null:
        case ExprKind::Undefined:
        case ExprKind::This:
            return static_cast<const AsTextExpression*>(this)->Text();
        default:
            return EmptyText();
    }
}

// Two operands with an operator token: comma, logical, bitwise, equality,
// relational, shift, multiplicative and additive nodes.
class AsBinaryExpression : public AsExpression {
public:
    AsBinaryExpression(int line, ExprKind kind, Token op, AsExpression* left, AsExpression* right);
    Token m_nOperator;
    AsExpression* m_pLeft;
    AsExpression* m_pRight;
};
using AsCommaExpression = AsBinaryExpression;
using AsLogicalAndExpression = AsBinaryExpression;
using AsLogicalOrExpression = AsBinaryExpression;
using AsBitwiseAndExpression = AsBinaryExpression;
using AsBitwiseOrExpression = AsBinaryExpression;
using AsBitwiseXorExpression = AsBinaryExpression;
using AsEqualityExpression = AsBinaryExpression;
using AsInequalityExpression = AsBinaryExpression;
using AsRelationalExpression = AsBinaryExpression;
using AsShiftExpression = AsBinaryExpression;
using AsMultiplyExpression = AsBinaryExpression;
using AsDivideExpression = AsBinaryExpression;
using AsModuloExpression = AsBinaryExpression;
using AsAddExpression = AsBinaryExpression;
using AsSubtractExpression = AsBinaryExpression;

class AsQuestColonExpression : public AsExpression {
public:
    AsQuestColonExpression(int line, AsExpression* cond, AsExpression* thenExpr, AsExpression* elseExpr);
    AsExpression *m_pCondition, *m_pThen, *m_pElse;
};

// Prefix operators (typeof delete void ++ -- + - ~ !) and postfix ++ --.
class AsUnaryExpression : public AsExpression {
public:
    AsUnaryExpression(int line, ExprKind kind, Token op, AsExpression* operand);
    Token m_nOperator;
    AsExpression* m_pOperand;
};
using AsPostfixExpression = AsUnaryExpression;

class AsSetVariableExpression : public AsExpression {
public:
    AsSetVariableExpression(int line, Token op, AsExpression* target, AsExpression* value);
    Token m_nOperator;  // Token::Assign or a compound assignment token
    AsExpression* m_pTarget;
    AsExpression* m_pValue;
};

// a.b (ObjectProperty), a[i] (ObjectArray), a:b (ObjectVariable).
class AsAccessExpression : public AsExpression {
public:
    AsAccessExpression(int line, ExprKind kind, AsExpression* object, AsExpression* member);
    AsExpression* GetObjectPart() const { return m_pObject; }
    AsExpression* GetMemberPart() const { return m_pMember; }
    AsExpression* m_pObject;
    AsExpression* m_pMember;
};
using AsObjectPropertyExpression = AsAccessExpression;
using AsObjectArrayExpression = AsAccessExpression;
using AsObjectVariableExpression = AsAccessExpression;

// The built-in a call stands for (chosen by the built-in factory).
enum class Builtin : int {
    None,         // a plain call of a callee no built-in accepted
    Generic,      // CallFunction / CallMethod
    ValueMethod,  // a method returning a value
    VoidMethod,   // a method returning nothing useful
    MathMethod,   // Math.<name>
    MouseMethod,  // Mouse.hide / Mouse.show
    GotoAndPlay,
    GotoAndStop,
    DuplicateMovieClip,
    GetUrl,
    GetProperty,
    SetProperty,
    ToggleHighQuality,
    Play,
    Stop,
    StopAllSounds,
    FsCommand,
    LoadMovie,
    UnloadMovie,
    Print,
    LoadVariables,
    LoadVariablesNum,
    StartDrag,
    StopDrag,
    UpdateAfterEvent,
    NextFrame,
    PrevFrame,
    Eval,
    GetTimer,
};

class AsCallExpression : public AsExpression {
public:
    // name: lower-cased name of the callee (identifier) or of the member (a.b).
    AsCallExpression(int line, AsExpression* callee, const AsArgumentList* args, Builtin builtin,
                     const std::string& name);
    int ArgCount() const { return m_pArgs ? m_pArgs->GetCount() : 0; }
    AsExpression* Arg(int i) const { return m_pArgs->GetAt(i); }
    const std::string& Name() const { return *m_pName; }
    Builtin m_Builtin;
    AsExpression* m_pCallee;
    const AsArgumentList* m_pArgs;
    const std::string* m_pName;
};
using AsGenericCall = AsCallExpression;
using AsValueMethodCall = AsCallExpression;
using AsVoidMethodCall = AsCallExpression;

// Which player a `new` of a built-in class needs.
enum class NewClass : uint8_t { Plain, Flash6, Flash7, Member };

class AsNewExpression : public AsExpression {
public:
    AsNewExpression(int line, AsExpression* cls, const AsArgumentList* args, NewClass newClass);
    NewClass m_Class;
    AsExpression* m_pClass;
    const AsArgumentList* m_pArgs;
};

class AsArrayInitializerExpression : public AsExpression {
public:
    AsArrayInitializerExpression(int line, const AsArgumentList* elements);
    const AsArgumentList* m_pElements;
};

class AsPairExpression : public AsExpression {
public:
    AsPairExpression(int line, const std::string& key, AsExpression* value);
    const std::string& Key() const { return *m_pKey; }
    const std::string* m_pKey;
    AsExpression* m_pValue;
};

class AsObjectInitializerExpression : public AsExpression {
public:
    AsObjectInitializerExpression(int line, const AsArgumentList* pairs);
    const AsArgumentList* m_pPairs;  // of AsPairExpression
};

// ----------------------------------------------------------------- statements

enum class StmtKind : uint8_t {
    Block = 0,
    Variable = 1,
    Empty = 2,
    Expression = 3,
    If = 4,
    While = 5,
    For = 6,
    ForIn = 7,
    Continue = 8,
    Break = 9,
    Return = 10,
    With = 11,
    Try = 12,
    Throw = 13,
    DoWhile = 14,
    Switch = 15,
    Label = 16,
    On = 17,
    TellTarget = 18,
    OnClipEvent = 19,
    Include = 20,
    InitClip = 21,
    Function = 22,
    Catch = 23,
};

class AsStatement : public AsNode {
public:
    AsStatement(int line, StmtKind kind) : AsNode(line), m_Kind(kind) {}
    StmtKind Kind() const { return m_Kind; }
    // Label of the node in the syntax display.
    std::string GetKindName() const;
    StmtKind m_Kind;
    bool m_bTopLevel = false;
};

// A list of statements: block bodies, function bodies, handler bodies, switch
// clauses (with their case label, null for default) and catch lists.
class AsStatementList : public AsNode {
public:
    AsStatementList(int line, AsStatement* const* items, int count) : AsNode(line), m_nCount(count), m_pItems(items) {}
    std::string GetKindName() const { return "statement list"; }
    int GetCount() const { return m_nCount; }
    AsStatement* GetAt(int i) const { return m_pItems[i]; }
    AsStatement* const* begin() const { return m_pItems; }
    AsStatement* const* end() const { return m_pItems + m_nCount; }
    int m_nCount;
    int m_nEndLine = 0;
    AsStatement* const* m_pItems;
    AsExpression* m_pCase = nullptr;  // switch clause label; null for default
};

// Parameter names, event names or tellTarget targets.
class AsParameterList : public AsList<const std::string*> {
public:
    using AsList::AsList;
    const std::string& GetAt(int i) const { return *m_pItems[i]; }
};

struct AsVariableDeclarator {
    const std::string* m_pName;
    AsExpression* m_pInit;  // null without initializer
    const std::string& Name() const { return *m_pName; }
};

using AsVariableList = AsList<AsVariableDeclarator>;

class AsBlockStatement : public AsStatement {
public:
    AsBlockStatement(int line, AsStatementList* body) : AsStatement(line, StmtKind::Block), m_pBody(body) {}
    AsStatementList* m_pBody;
};

class AsVariableStatement : public AsStatement {
public:
    AsVariableStatement(int line, const AsVariableList* vars) : AsStatement(line, StmtKind::Variable), m_pVars(vars) {}
    const AsVariableList* m_pVars;
};

class AsEmptyStatement : public AsStatement {
public:
    explicit AsEmptyStatement(int line) : AsStatement(line, StmtKind::Empty) {}
};

class AsExpressionStatement : public AsStatement {
public:
    explicit AsExpressionStatement(AsExpression* e) : AsStatement(e->Line(), StmtKind::Expression), m_pExpr(e) {}
    AsExpression* GetExpression() const { return m_pExpr; }
    AsExpression* m_pExpr;
};

class AsIfStatement : public AsStatement {
public:
    AsIfStatement(int line, AsExpression* c, AsStatement* t, AsStatement* e)
        : AsStatement(line, StmtKind::If), m_pCondition(c), m_pThen(t), m_pElse(e) {}
    AsExpression* m_pCondition;
    AsStatement *m_pThen, *m_pElse;
};

// while, do ... while
class AsWhileStatement : public AsStatement {
public:
    AsWhileStatement(int line, StmtKind kind, AsExpression* c, AsStatement* body)
        : AsStatement(line, kind), m_pCondition(c), m_pBody(body) {}
    AsExpression* m_pCondition;
    AsStatement* m_pBody;
};
using AsDoWhileStatement = AsWhileStatement;

class AsForStatement : public AsStatement {
public:
    AsForStatement(int line, const AsVariableList* vars, AsExpression* init, AsExpression* cond, AsExpression* update,
                   AsStatement* body)
        : AsStatement(line, StmtKind::For),
          m_pVars(vars),
          m_pInit(init),
          m_pCondition(cond),
          m_pUpdate(update),
          m_pBody(body) {}
    const AsVariableList* m_pVars;
    AsExpression *m_pInit, *m_pCondition, *m_pUpdate;
    AsStatement* m_pBody;
};

class AsForInStatement : public AsStatement {
public:
    AsForInStatement(int line, const AsVariableList* vars, AsExpression* var, AsExpression* object, AsStatement* body)
        : AsStatement(line, StmtKind::ForIn), m_pVars(vars), m_pVariable(var), m_pObject(object), m_pBody(body) {}
    const AsVariableList* m_pVars;  // `var k` form
    AsExpression* m_pVariable;      // plain name form
    AsExpression* m_pObject;
    AsStatement* m_pBody;
};

// break, continue
class AsJumpStatement : public AsStatement {
public:
    AsJumpStatement(int line, StmtKind kind, const std::string& label) : AsStatement(line, kind), m_pLabel(&label) {}
    const std::string& Label() const { return *m_pLabel; }
    const std::string* m_pLabel;
};
using AsBreakStatement = AsJumpStatement;
using AsContinueStatement = AsJumpStatement;

// return, throw
class AsReturnStatement : public AsStatement {
public:
    AsReturnStatement(int line, StmtKind kind, AsExpression* e) : AsStatement(line, kind), m_pExpr(e) {}
    AsExpression* m_pExpr;
};
using AsThrowStatement = AsReturnStatement;

class AsWithStatement : public AsStatement {
public:
    AsWithStatement(int line, AsExpression* object, AsStatementList* body)
        : AsStatement(line, StmtKind::With), m_pObject(object), m_pBody(body) {}
    AsExpression* m_pObject;
    AsStatementList* m_pBody;
};

class AsCatchClause : public AsStatement {
public:
    AsCatchClause(int line, const std::string& var, AsExpression* cond, AsStatement* body)
        : AsStatement(line, StmtKind::Catch), m_pVariable(&var), m_pCondition(cond), m_pBody(body) {}
    const std::string& Variable() const { return *m_pVariable; }
    const std::string* m_pVariable;
    AsExpression* m_pCondition;
    AsStatement* m_pBody;
};

class AsTryStatement : public AsStatement {
public:
    AsTryStatement(int line, AsStatement* tryBlock, AsStatementList* catches, AsStatement* finallyBlock)
        : AsStatement(line, StmtKind::Try), m_pTry(tryBlock), m_pCatches(catches), m_pFinally(finallyBlock) {}
    AsStatement* m_pTry;
    AsStatementList* m_pCatches;  // of AsCatchClause
    AsStatement* m_pFinally;
};

using AsClauseList = AsList<AsStatementList*>;

class AsSwitchStatement : public AsStatement {
public:
    AsSwitchStatement(int line, AsExpression* disc, const AsClauseList* clauses)
        : AsStatement(line, StmtKind::Switch), m_pDiscriminant(disc), m_pClauses(clauses) {}
    AsExpression* m_pDiscriminant;
    const AsClauseList* m_pClauses;  // null without clauses
};

// on (button events), onClipEvent (clip events), tellTarget (targets)
class AsHandlerStatement : public AsStatement {
public:
    AsHandlerStatement(int line, StmtKind kind, const AsParameterList* events, AsStatementList* body)
        : AsStatement(line, kind), m_pEvents(events), m_pBody(body) {}
    int m_nKeyCode = -1;  // onClipEvent(keyPress "<key>")
    const AsParameterList* m_pEvents;
    AsStatementList* m_pBody;
};
using AsOnStatement = AsHandlerStatement;
using AsOnClipEventStatement = AsHandlerStatement;
using AsTellTargetStatement = AsHandlerStatement;

class AsIncludeStatement : public AsStatement {
public:
    AsIncludeStatement(int line, std::string file, bool buttons, bool clips)
        : AsStatement(line, StmtKind::Include),
          m_strFile(std::move(file)),
          m_bButtonScript(buttons),
          m_bClipScript(clips) {}
    ~AsIncludeStatement();
    std::string m_strFile;
    bool m_bButtonScript;
    bool m_bClipScript;
    // The included script, parsed on first emission and kept so that both
    // emission passes see the same text.
    mutable std::unique_ptr<AsCompileUnit> m_pIncluded;
    mutable bool m_bLoaded = false;
};

class AsInitClipStatement : public AsStatement {
public:
    AsInitClipStatement(int line, const std::string& order, AsStatementList* body)
        : AsStatement(line, StmtKind::InitClip), m_pOrder(&order), m_pBody(body) {}
    // -1 without order number, else the number.
    int GetInitClipOrder() const;
    const std::string* m_pOrder;  // empty without order number
    AsStatementList* m_pBody;
};

// Named function definition (statement) and function literal (expression)
// share this part.
struct AsFunctionPart {
    bool m_bUsesArguments = false;
    int m_nBodyLine = 0;
    const std::string* m_pName = nullptr;  // null for a function literal
    AsStatementList* m_pBody = nullptr;
    const AsParameterList* m_pParams = nullptr;
    const std::string& Name() const { return m_pName ? *m_pName : EmptyText(); }
};

class AsFunctionStatement : public AsStatement {
public:
    AsFunctionStatement(int line, const AsFunctionPart& part) : AsStatement(line, StmtKind::Function), m_Fn(part) {}
    AsFunctionPart m_Fn;
};

class AsFunctionLiteral : public AsExpression {
public:
    AsFunctionLiteral(int line, const AsFunctionPart& part)
        : AsExpression(line, ExprKind::FunctionLiteral), m_Fn(part) {}
    AsFunctionPart m_Fn;
};

// Value of an integer literal's decimal text, clamped to [-2^31, 2^31 - 1].
int32_t IntegerLiteralValue(const std::string& text);

// Button condition flag of an `on` event name, 0 when unknown.
int ButtonEventFlag(const std::string& name);
// Clip event flag of an event name, 0 when unknown.
uint32_t ClipEventFlag(const std::string& name);

}  // namespace glim::script
