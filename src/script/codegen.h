#pragma once
// Code generation: writes the SWF actions of a syntax tree into an
// ActionBuilder. Statements in codegen_stmt.cpp, expressions in
// codegen_expr.cpp, built-in calls in builtins.cpp.
//
// Every expression is emitted either for its value (exactly one value left on
// the stack) or for its effect (nothing left), so the stack stays balanced
// whatever the context. An assignment or increment whose value is used keeps
// it in register 0 between its store action and the push that follows it, so
// no other register is touched (frame and DefineFunction code have only four).

#include "script/ast.h"
#include "script/avm1/action_builder.h"

#include <string>
#include <vector>

namespace glim::script {

class AsCompileUnit;

class AsCodeGen {
public:
    AsCodeGen(AsCompileUnit& unit, swf::ActionBuilder& out);

    void EmitFunction(const AsFunctionPart& fn, int line);
    void EmitStatement(AsStatement& s);
    void EmitList(AsStatementList* list);
    void EmitExpr(const AsExpression& e, bool wantValue);
    // Event flags of a handler (marks the document for newer players).
    int ButtonFlags(const AsHandlerStatement& h);
    uint32_t ClipFlags(const AsHandlerStatement& h);

    // The first failure: a message and its line. Reported says that the
    // message was already shown (an error inside an included file).
    bool Failed() const { return m_Out.Failed(); }
    const swf::ActionBuilder& Output() const { return m_Out; }
    int ErrorLine() const { return m_nErrorLine; }
    bool Reported() const { return m_bReported; }

private:
    enum class ScopeKind { Loop, ForIn, Switch, With, TellTarget, Try, Function };
    struct Scope {
        ScopeKind kind;
        std::vector<size_t> breaks;
        std::vector<size_t> continues;
        std::string target;  // tellTarget
    };

    void Fail(int line, const std::string& text);

    // Statements.
    void EmitVariables(const AsVariableList& vars);
    void EmitCondition(const AsExpression& cond);  // value, Not; caller writes If
    void EmitIf(AsIfStatement& s);
    void EmitWhile(AsWhileStatement& s);
    void EmitDoWhile(AsWhileStatement& s);
    void EmitFor(AsForStatement& s);
    void EmitForIn(AsForInStatement& s);
    void EmitJump(AsJumpStatement& s);
    void EmitReturn(AsReturnStatement& s);
    void EmitWith(AsWithStatement& s);
    void EmitTellTarget(AsHandlerStatement& s);
    void EmitSwitch(AsSwitchStatement& s);
    void EmitTry(AsTryStatement& s);
    void EmitButtonHandler(AsHandlerStatement& s);
    void EmitClipHandler(AsHandlerStatement& s);
    void EmitInitClip(AsInitClipStatement& s);
    void EmitInclude(AsIncludeStatement& s);
    void EmitForInCleanup();
    void PatchAll(std::vector<size_t>& fields, size_t target);
    void PushScope(ScopeKind kind, std::string target = {});
    void PopScope();
    // The target of the innermost tellTarget among the first `depth` scopes of the function ("" for none).
    std::string TargetAt(size_t depth) const;

    // Expressions.
    void PushName(const std::string& name);  // string push + Flash 6 check
    void PushText(const std::string& text);  // string push
    void PushPropertyNumber(int number);
    void EmitValue(const AsExpression& e) { EmitExpr(e, true); }
    void EmitLiteral(const AsExpression& e, bool want);
    void EmitIdentifier(const AsIdentifierExpression& e, bool want);
    void EmitAccess(const AsAccessExpression& e, bool want);
    void EmitTargetPath(const AsExpression& e);
    void EmitBinary(const AsBinaryExpression& e, bool want);
    void EmitUnary(const AsUnaryExpression& e, bool want);
    void EmitIncDec(const AsUnaryExpression& e, bool want);
    void EmitAssign(const AsSetVariableExpression& e, bool want);
    void EmitQuestColon(const AsQuestColonExpression& e, bool want);
    void EmitNew(const AsNewExpression& e, bool want);
    void EmitArrayInit(const AsArrayInitializerExpression& e, bool want);
    void EmitObjectInit(const AsObjectInitializerExpression& e, bool want);
    void EmitFunctionLiteral(const AsFunctionLiteral& e, bool want);
    // Pushes object and member of a member/index target; when again is set,
    // pushes them a second time followed by GetMember (compound forms).
    bool EmitMemberTarget(const AsAccessExpression& target, bool again);
    void MemberChecks(const AsAccessExpression& e);
    void Flash6Check(const std::string& name);
    void EndValue(bool want);  // pops a produced value when it is not wanted

    // Built-in calls (builtins.cpp).
    void EmitCall(const AsCallExpression& e, bool want);
    void EmitArgumentBlock(const AsCallExpression& e, bool lowerCaseFirst);
    void EmitGenericCall(const AsCallExpression& e, bool want);
    void EmitGoto(const AsCallExpression& e, bool play);
    void EmitGetUrlFamily(const AsCallExpression& e);
    void EmitStartDrag(const AsCallExpression& e, bool want);
    void EmitProperty(const AsCallExpression& e, bool set, bool want);
    void NoValue(bool want);  // a built-in action that yields nothing

    AsCompileUnit& m_Unit;
    swf::ActionBuilder& m_Out;
    std::vector<Scope> m_Scopes;
    int m_nErrorLine = 0;
    bool m_bReported = false;
    bool m_bLowerCaseStrings = false;
    bool m_bInWith = false;
    bool m_bMemberRegistersBusy = false;
    int m_nCurrentLine = 0;
};

}  // namespace glim::script
