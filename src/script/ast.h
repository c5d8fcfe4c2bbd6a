#pragma once
// Syntax-tree nodes of the ActionScript compiler.
//
// The parser builds the tree bottom-up; every node owns its children
// (std::unique_ptr), so destroying a top-level node frees its whole tree.
// Nodes are told apart by their kind codes (statement kind, expression kind);
// code generation (codegen.cpp), evaluation (evaluate.cpp) and the syntax
// display (syntax_display.cpp) switch on them.

#include "script/token.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace glim::script {

class AsCompileUnit;

class AsNode {
public:
    explicit AsNode(int line) : m_nLine(line) {}
    virtual ~AsNode() = default;
    AsNode(const AsNode&) = delete;
    AsNode& operator=(const AsNode&) = delete;

    int Line() const { return m_nLine; }
    // Label of the node in the syntax display.
    virtual std::string GetKindName() const { return {}; }

    // Nodes come from a pool of the compiling thread: a long script makes hundreds of thousands
    // of small nodes, and the general heap spent most of a compile on them. The pool's memory goes
    // back to the heap when the thread's last node is gone.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    int m_nLine;
};

// ----------------------------------------------------------------- expressions

enum class ExprKind : int {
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
    AsExpression(int line, ExprKind kind, int valueType = kValNone)
        : AsNode(line), m_Kind(kind), m_nValueType(valueType) {}

    ExprKind Kind() const { return m_Kind; }
    bool IsIdentifier() const { return m_Kind == ExprKind::Identifier; }
    bool IsMemberAccess() const { return m_Kind == ExprKind::ObjectProperty; }
    bool IsIndexAccess() const { return m_Kind == ExprKind::ObjectArray; }
    bool IsAssignment() const { return m_Kind == ExprKind::SetVariable; }
    bool IsStringLiteral() const { return m_Kind == ExprKind::String; }
    bool IsIntegerLiteral() const { return m_Kind == ExprKind::Integer; }
    bool IsCall() const { return m_Kind == ExprKind::Call || m_Kind == ExprKind::GenericCall; }
    // The identifier's name or the literal's text; empty for other nodes.
    virtual std::string GetText() const { return {}; }
    // Nesting depth of the subtree (a leaf is 1).
    int Depth() const { return m_nDepth; }

    ExprKind m_Kind;
    int m_nValueType;
    int m_nDepth = 1;

protected:
    void TakeDepth(const AsExpression* child) {
        if (child && child->m_nDepth + 1 > m_nDepth)
            m_nDepth = child->m_nDepth + 1;
    }
};

using ExprPtr = std::unique_ptr<AsExpression>;

// Literals: float, integer, string, regular expression (token), true, false,
// null, undefined, this (no token).
class AsLiteralExpression : public AsExpression {
public:
    AsLiteralExpression(int line, ExprKind kind, TokenValue token = {});
    std::string GetKindName() const override;
    std::string GetText() const override { return m_Token.m_strText; }
    TokenValue m_Token;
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

class AsIdentifierExpression : public AsExpression {
public:
    AsIdentifierExpression(int line, TokenValue token)
        : AsExpression(line, ExprKind::Identifier), m_Token(std::move(token)) {}
    std::string GetKindName() const override { return "identifier expression"; }
    std::string GetText() const override { return m_Token.m_strText; }
    // One of the 22 movie-clip properties, "scroll" or "maxscroll".
    bool IsPropertyName() const;
    // SWF property number of the name (0.._ymouse 21), or -1.
    int PropertyNumber() const;
    TokenValue m_Token;
};

// Two operands with an operator token: comma, logical, bitwise, equality,
// relational, shift, multiplicative and additive nodes.
class AsBinaryExpression : public AsExpression {
public:
    AsBinaryExpression(int line, ExprKind kind, int op, ExprPtr left, ExprPtr right);
    std::string GetKindName() const override;
    int m_nOperator;
    ExprPtr m_pLeft;
    ExprPtr m_pRight;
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
    AsQuestColonExpression(int line, ExprPtr cond, ExprPtr thenExpr, ExprPtr elseExpr);
    std::string GetKindName() const override { return "quest colon"; }
    ExprPtr m_pCondition, m_pThen, m_pElse;
};

// Prefix operators (typeof delete void ++ -- + - ~ !) and postfix ++ --.
class AsUnaryExpression : public AsExpression {
public:
    AsUnaryExpression(int line, ExprKind kind, int op, ExprPtr operand);
    std::string GetKindName() const override;
    int m_nOperator;
    ExprPtr m_pOperand;
};
using AsPostfixExpression = AsUnaryExpression;

class AsSetVariableExpression : public AsExpression {
public:
    AsSetVariableExpression(int line, int op, ExprPtr target, ExprPtr value);
    std::string GetKindName() const override;
    int m_nOperator; // '=' or a compound assignment token
    ExprPtr m_pTarget;
    ExprPtr m_pValue;
};

// a.b (ObjectProperty), a[i] (ObjectArray), a:b (ObjectVariable).
class AsAccessExpression : public AsExpression {
public:
    AsAccessExpression(int line, ExprKind kind, ExprPtr object, ExprPtr member);
    std::string GetKindName() const override;
    AsExpression* GetObjectPart() const { return m_pObject.get(); }
    AsExpression* GetMemberPart() const { return m_pMember.get(); }
    ExprPtr m_pObject;
    ExprPtr m_pMember;
};
using AsObjectPropertyExpression = AsAccessExpression;
using AsObjectArrayExpression = AsAccessExpression;
using AsObjectVariableExpression = AsAccessExpression;

// Arguments of calls and new, elements of array initializers, pairs of object
// initializers.
struct AsArgumentList {
    std::vector<ExprPtr> m_Items;
    void Add(ExprPtr e) { m_Items.push_back(std::move(e)); }
    int GetCount() const { return static_cast<int>(m_Items.size()); }
    AsExpression* GetAt(int i) const { return m_Items[static_cast<size_t>(i)].get(); }
};
using ArgsPtr = std::unique_ptr<AsArgumentList>;

// The built-in a call stands for (chosen by the built-in factory).
enum class Builtin : int {
    None,          // a plain call of a callee no built-in accepted
    Generic,       // CallFunction / CallMethod
    ValueMethod,   // a method returning a value
    VoidMethod,    // a method returning nothing useful
    MathMethod,    // Math.<name>
    MouseMethod,   // Mouse.hide / Mouse.show
    GotoAndPlay, GotoAndStop, DuplicateMovieClip, GetUrl, GetProperty, SetProperty,
    ToggleHighQuality, Play, Stop, StopAllSounds, FsCommand, LoadMovie, UnloadMovie,
    Print, LoadVariables, LoadVariablesNum, StartDrag, StopDrag, UpdateAfterEvent,
    NextFrame, PrevFrame, Eval, GetTimer,
};

class AsCallExpression : public AsExpression {
public:
    AsCallExpression(int line, ExprPtr callee, ArgsPtr args, Builtin builtin);
    std::string GetKindName() const override { return "call"; }
    int ArgCount() const { return m_pArgs ? m_pArgs->GetCount() : 0; }
    AsExpression* Arg(int i) const { return m_pArgs->GetAt(i); }
    // Lower-cased name of the callee (identifier) or of the member (a.b).
    std::string m_strName;
    ExprPtr m_pCallee;
    ArgsPtr m_pArgs;
    Builtin m_Builtin;
};
using AsGenericCall = AsCallExpression;
using AsValueMethodCall = AsCallExpression;
using AsVoidMethodCall = AsCallExpression;

// Which player a `new` of a built-in class needs.
enum class NewClass : int { Plain, Flash6, Flash7, Member };

class AsNewExpression : public AsExpression {
public:
    AsNewExpression(int line, ExprPtr cls, ArgsPtr args, NewClass newClass);
    std::string GetKindName() const override { return "new"; }
    ExprPtr m_pClass;
    ArgsPtr m_pArgs;
    NewClass m_Class;
};

class AsArrayInitializerExpression : public AsExpression {
public:
    AsArrayInitializerExpression(int line, ArgsPtr elements);
    std::string GetKindName() const override { return "array initializer expression"; }
    ArgsPtr m_pElements;
};

class AsPairExpression : public AsExpression {
public:
    AsPairExpression(int line, std::string key, ExprPtr value);
    std::string GetKindName() const override { return "pair"; }
    std::string m_strKey;
    ExprPtr m_pValue;
};

class AsObjectInitializerExpression : public AsExpression {
public:
    AsObjectInitializerExpression(int line, ArgsPtr pairs);
    std::string GetKindName() const override { return "object initializer expression"; }
    ArgsPtr m_pPairs;
};

// ----------------------------------------------------------------- statements

enum class StmtKind : int {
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
    StmtKind m_Kind;
    bool m_bTopLevel = false;
};
using StmtPtr = std::unique_ptr<AsStatement>;

// A list of statements: block bodies, function bodies, handler bodies, switch
// clauses (with their case label, null for default) and catch lists.
class AsStatementList : public AsNode {
public:
    explicit AsStatementList(int line) : AsNode(line) {}
    std::string GetKindName() const override { return "statement list"; }
    void Add(StmtPtr s) { m_Items.push_back(std::move(s)); }
    int GetCount() const { return static_cast<int>(m_Items.size()); }
    AsStatement* GetAt(int i) const { return m_Items[static_cast<size_t>(i)].get(); }
    std::vector<StmtPtr> m_Items;
    int m_nEndLine = 0;
    ExprPtr m_pCase; // switch clause label; null for default
};
using ListPtr = std::unique_ptr<AsStatementList>;

// Parameter names, event names or tellTarget targets.
struct AsParameterList {
    std::vector<TokenValue> m_Items;
    void Add(TokenValue t) { m_Items.push_back(std::move(t)); }
    int GetCount() const { return static_cast<int>(m_Items.size()); }
    const TokenValue& GetAt(int i) const { return m_Items[static_cast<size_t>(i)]; }
};
using ParamsPtr = std::unique_ptr<AsParameterList>;

struct AsVariableDeclarator {
    std::string m_strName;
    ExprPtr m_pInit;
};

struct AsVariableList {
    std::vector<AsVariableDeclarator> m_Items;
    int GetCount() const { return static_cast<int>(m_Items.size()); }
};
using VarsPtr = std::unique_ptr<AsVariableList>;

class AsBlockStatement : public AsStatement {
public:
    AsBlockStatement(int line, ListPtr body) : AsStatement(line, StmtKind::Block), m_pBody(std::move(body)) {}
    std::string GetKindName() const override { return "block"; }
    ListPtr m_pBody;
};

class AsVariableStatement : public AsStatement {
public:
    AsVariableStatement(int line, VarsPtr vars) : AsStatement(line, StmtKind::Variable), m_pVars(std::move(vars)) {}
    std::string GetKindName() const override { return "variable"; }
    VarsPtr m_pVars;
};

class AsEmptyStatement : public AsStatement {
public:
    explicit AsEmptyStatement(int line) : AsStatement(line, StmtKind::Empty) {}
    std::string GetKindName() const override { return "empty"; }
};

class AsExpressionStatement : public AsStatement {
public:
    explicit AsExpressionStatement(ExprPtr e) : AsStatement(e->Line(), StmtKind::Expression), m_pExpr(std::move(e)) {}
    std::string GetKindName() const override { return "expression"; }
    AsExpression* GetExpression() const { return m_pExpr.get(); }
    ExprPtr m_pExpr;
};

class AsIfStatement : public AsStatement {
public:
    AsIfStatement(int line, ExprPtr c, StmtPtr t, StmtPtr e)
        : AsStatement(line, StmtKind::If), m_pCondition(std::move(c)), m_pThen(std::move(t)), m_pElse(std::move(e)) {}
    std::string GetKindName() const override { return "if"; }
    ExprPtr m_pCondition;
    StmtPtr m_pThen, m_pElse;
};

// while, do ... while
class AsWhileStatement : public AsStatement {
public:
    AsWhileStatement(int line, StmtKind kind, ExprPtr c, StmtPtr body)
        : AsStatement(line, kind), m_pCondition(std::move(c)), m_pBody(std::move(body)) {}
    std::string GetKindName() const override { return m_Kind == StmtKind::DoWhile ? "do while" : "while"; }
    ExprPtr m_pCondition;
    StmtPtr m_pBody;
};
using AsDoWhileStatement = AsWhileStatement;

class AsForStatement : public AsStatement {
public:
    AsForStatement(int line, VarsPtr vars, ExprPtr init, ExprPtr cond, ExprPtr update, StmtPtr body)
        : AsStatement(line, StmtKind::For), m_pVars(std::move(vars)), m_pInit(std::move(init)),
          m_pCondition(std::move(cond)), m_pUpdate(std::move(update)), m_pBody(std::move(body)) {}
    std::string GetKindName() const override { return "for"; }
    VarsPtr m_pVars;
    ExprPtr m_pInit, m_pCondition, m_pUpdate;
    StmtPtr m_pBody;
};

class AsForInStatement : public AsStatement {
public:
    AsForInStatement(int line, VarsPtr vars, ExprPtr var, ExprPtr object, StmtPtr body)
        : AsStatement(line, StmtKind::ForIn), m_pVars(std::move(vars)), m_pVariable(std::move(var)),
          m_pObject(std::move(object)), m_pBody(std::move(body)) {}
    std::string GetKindName() const override { return "for in"; }
    VarsPtr m_pVars;     // `var k` form
    ExprPtr m_pVariable; // plain name form
    ExprPtr m_pObject;
    StmtPtr m_pBody;
};

// break, continue
class AsJumpStatement : public AsStatement {
public:
    AsJumpStatement(int line, StmtKind kind, std::string label) : AsStatement(line, kind), m_strLabel(std::move(label)) {}
    std::string GetKindName() const override { return m_Kind == StmtKind::Break ? "break" : "continue"; }
    std::string m_strLabel;
};
using AsBreakStatement = AsJumpStatement;
using AsContinueStatement = AsJumpStatement;

// return, throw
class AsReturnStatement : public AsStatement {
public:
    AsReturnStatement(int line, StmtKind kind, ExprPtr e) : AsStatement(line, kind), m_pExpr(std::move(e)) {}
    std::string GetKindName() const override { return m_Kind == StmtKind::Throw ? "throw" : "return"; }
    ExprPtr m_pExpr;
};
using AsThrowStatement = AsReturnStatement;

class AsWithStatement : public AsStatement {
public:
    AsWithStatement(int line, ExprPtr object, ListPtr body)
        : AsStatement(line, StmtKind::With), m_pObject(std::move(object)), m_pBody(std::move(body)) {}
    std::string GetKindName() const override { return "with"; }
    ExprPtr m_pObject;
    ListPtr m_pBody;
};

class AsCatchClause : public AsStatement {
public:
    AsCatchClause(int line, std::string var, ExprPtr cond, StmtPtr body)
        : AsStatement(line, StmtKind::Catch), m_strVariable(std::move(var)), m_pCondition(std::move(cond)),
          m_pBody(std::move(body)) {}
    std::string m_strVariable;
    ExprPtr m_pCondition;
    StmtPtr m_pBody;
};

class AsTryStatement : public AsStatement {
public:
    AsTryStatement(int line, StmtPtr tryBlock, ListPtr catches, StmtPtr finallyBlock)
        : AsStatement(line, StmtKind::Try), m_pTry(std::move(tryBlock)), m_pCatches(std::move(catches)),
          m_pFinally(std::move(finallyBlock)) {}
    std::string GetKindName() const override { return "try"; }
    StmtPtr m_pTry;
    ListPtr m_pCatches; // of AsCatchClause
    StmtPtr m_pFinally;
};

struct AsClauseList {
    std::vector<ListPtr> m_Items;
    int GetCount() const { return static_cast<int>(m_Items.size()); }
};

class AsSwitchStatement : public AsStatement {
public:
    AsSwitchStatement(int line, ExprPtr disc, std::unique_ptr<AsClauseList> clauses)
        : AsStatement(line, StmtKind::Switch), m_pDiscriminant(std::move(disc)), m_pClauses(std::move(clauses)) {}
    std::string GetKindName() const override { return "switch"; }
    ExprPtr m_pDiscriminant;
    std::unique_ptr<AsClauseList> m_pClauses;
};

// on (button events), onClipEvent (clip events), tellTarget (targets)
class AsHandlerStatement : public AsStatement {
public:
    AsHandlerStatement(int line, StmtKind kind, ParamsPtr events, ListPtr body)
        : AsStatement(line, kind), m_pEvents(std::move(events)), m_pBody(std::move(body)) {}
    std::string GetKindName() const override;
    ParamsPtr m_pEvents;
    ListPtr m_pBody;
    int m_nKeyCode = -1; // onClipEvent(keyPress "<key>")
};
using AsOnStatement = AsHandlerStatement;
using AsOnClipEventStatement = AsHandlerStatement;
using AsTellTargetStatement = AsHandlerStatement;

class AsIncludeStatement : public AsStatement {
public:
    AsIncludeStatement(int line, std::string file, bool buttons, bool clips)
        : AsStatement(line, StmtKind::Include), m_strFile(std::move(file)), m_bButtonScript(buttons),
          m_bClipScript(clips) {}
    ~AsIncludeStatement() override;
    std::string GetKindName() const override { return "include"; }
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
    AsInitClipStatement(int line, std::string order, ListPtr body)
        : AsStatement(line, StmtKind::InitClip), m_strOrder(std::move(order)), m_pBody(std::move(body)) {}
    std::string GetKindName() const override { return "#initclip"; }
    // -1 without order number, else the number.
    int GetInitClipOrder() const;
    std::string m_strOrder;
    ListPtr m_pBody;
};

// Named function definition (statement) and function literal (expression)
// share this part.
struct AsFunctionPart {
    bool m_bUsesArguments = false;
    int m_nBodyLine = 0;
    std::string m_strName;
    ListPtr m_pBody;
    ParamsPtr m_pParams;
};

class AsFunctionStatement : public AsStatement {
public:
    AsFunctionStatement(int line, AsFunctionPart part) : AsStatement(line, StmtKind::Function), m_Fn(std::move(part)) {}
    std::string GetKindName() const override { return m_Fn.m_strName; }
    AsFunctionPart m_Fn;
};

class AsFunctionLiteral : public AsExpression {
public:
    AsFunctionLiteral(int line, AsFunctionPart part) : AsExpression(line, ExprKind::FunctionLiteral), m_Fn(std::move(part)) {}
    std::string GetKindName() const override { return m_Fn.m_strName; }
    AsFunctionPart m_Fn;
};

// Value of an integer literal's decimal text, clamped to [-2^31, 2^31 - 1].
int32_t IntegerLiteralValue(const std::string& text);

// Button condition flag of an `on` event name, 0 when unknown.
int ButtonEventFlag(const std::string& name);
// Clip event flag of an event name, 0 when unknown.
uint32_t ClipEventFlag(const std::string& name);

} // namespace glim::script
