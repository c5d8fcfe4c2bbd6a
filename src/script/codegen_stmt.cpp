// Statement code generation.

#include "script/codegen.h"
#include "script/compile_unit.h"

#include <filesystem>
#include <fstream>

namespace glim::script {

using namespace glim::swf;

// Turns parsed script statements into action bytecode, in one forward walk that appends to the
// shared ActionBuilder. EmitStatement picks the emitter for each statement kind, and the emitters
// for compound statements call back into it for their bodies. Forward jumps are written before
// their target is known, so their positions wait in the scope stack until the loop or switch that
// owns them ends and patches them. The same stack tells a break, continue or return what it leaves
// behind: enumerated names on the stack, a changed target, or a block it may not cross. A failure
// is kept in the builder, and EmitList and EmitStatement emit nothing more once it is set.
AsCodeGen::AsCodeGen(AsCompileUnit& unit, ActionBuilder& out) : m_Unit(unit), m_Out(out) {}

namespace {

// `trace(...)` called by its plain name (a member `a.trace()` is the object's own).
bool IsTraceCall(const AsExpression& e) {
    // The kind test must come before the cast below. The callee may be null, so it is tested
    // before its kind is read.
    if (!e.IsCall()) return false;
    const auto& call = static_cast<const AsCallExpression&>(e);
    return call.m_pCallee && call.m_pCallee->Kind() == ExprKind::Identifier && call.Name() == "trace";
}

}  // namespace

// The first failure wins: once the builder has failed, later calls change neither text nor line,
// so errors that follow from the first one cannot hide it. A failure raised inside the builder has
// no line; EmitStatement and EmitFunction supply one while m_nErrorLine is still 0.
void AsCodeGen::Fail(int line, const std::string& text) {
    if (m_Out.Failed()) return;
    m_Out.Fail(text);
    m_nErrorLine = line;
}

// The target matters for TellTarget scopes alone, the one kind TargetAt reads it from. Every push
// needs its pop, because the emitters reach their own scope through m_Scopes.back().
void AsCodeGen::PushScope(ScopeKind kind, std::string target) {
    m_Scopes.push_back(Scope{kind, {}, {}, std::move(target)});
}

void AsCodeGen::PopScope() { m_Scopes.pop_back(); }

// Finds the tellTarget in force with only the lowest `depth` scopes counted, searching inward to
// outward and stopping at the enclosing function. With scopes [TellTarget "a", Loop, TellTarget
// "b"], TargetAt(3) gives "b" and TargetAt(2) gives "a". The result is empty when no tellTarget
// encloses that point.
std::string AsCodeGen::TargetAt(size_t depth) const {
    for (size_t i = depth; i-- > 0 && m_Scopes[i].kind != ScopeKind::Function;)
        if (m_Scopes[i].kind == ScopeKind::TellTarget) return m_Scopes[i].target;
    return {};
}

// Points every waiting jump at one place and empties the list, so a field is not patched twice. A
// caller that needs to know whether there were any jumps must look before calling, as EmitForIn
// does.
void AsCodeGen::PatchAll(std::vector<size_t>& fields, size_t target) {
    for (size_t f : fields) m_Out.PatchBranch(f, target);
    fields.clear();
}

// A null list counts as an empty body.
void AsCodeGen::EmitList(AsStatementList* list) {
    if (!list) return;
    for (AsStatement* s : *list) {
        if (m_Out.Failed()) return;
        EmitStatement(*s);
    }
}

// Writes the record (name, parameter count, parameter names, body size) and then the body behind
// it. The record's own length ends at the size field, so the body is measured separately and
// patched in afterwards.
void AsCodeGen::EmitFunction(const AsFunctionPart& fn, int line) {
    size_t lengthField = m_Out.BeginRecord(kActionDefineFunction);
    m_Out.WriteString(fn.Name());
    int count = fn.m_pParams ? fn.m_pParams->GetCount() : 0;
    m_Out.WriteU16(static_cast<uint32_t>(count));
    for (int i = 0; i < count; ++i) m_Out.WriteString(fn.m_pParams->GetAt(i));
    size_t sizeField = m_Out.Position();
    m_Out.WriteU16(0);
    m_Out.EndRecord(lengthField);
    // The body gets its own jump scopes, above a Function scope that every search of them stops
    // at, and its own with/lower-case state. They go on the same stack: a new one for each function
    // would be made and freed thousands of times in a long script.
    const size_t outer = m_Scopes.size();
    // A function written inside a `with` body starts outside it, and the outer state comes back
    // once the body is done.
    bool inWith = m_bInWith;
    m_bInWith = false;
    PushScope(ScopeKind::Function);
    EmitList(fn.m_pBody);
    // Cutting back to the remembered depth removes the Function scope together with anything above
    // it.
    m_Scopes.erase(m_Scopes.begin() + static_cast<std::ptrdiff_t>(outer), m_Scopes.end());
    m_bInWith = inWith;
    // The size counts from just after its own two bytes: a field at 20 with the body ending at 52
    // stores 30.
    m_Out.PatchU16(sizeField, static_cast<int64_t>(m_Out.Position() - sizeField - 2));
    if (m_Out.Failed() && m_nErrorLine == 0) m_nErrorLine = line;
}

void AsCodeGen::EmitStatement(AsStatement& s) {
    if (m_Out.Failed()) return;
    // Nested statements overwrite the current line, so it is restored on the way out and the rest
    // of the enclosing statement keeps its own.
    int savedLine = m_nCurrentLine;
    m_nCurrentLine = s.Line();
    switch (s.Kind()) {
        case StmtKind::Block:
            EmitList(static_cast<AsBlockStatement&>(s).m_pBody);
            break;
        case StmtKind::Variable:
            EmitVariables(*static_cast<AsVariableStatement&>(s).m_pVars);
            break;
        case StmtKind::Empty:
            break;
        case StmtKind::Expression:
            // Only a statement that is itself the trace call is dropped, and its arguments go with
            // it: in `trace(i++)` the increment is not emitted either. A trace call inside a
            // larger expression stays.
            if (!(m_Unit.OmitTraces() && IsTraceCall(*static_cast<AsExpressionStatement&>(s).m_pExpr)))
                EmitExpr(*static_cast<AsExpressionStatement&>(s).m_pExpr, false);
            break;
        case StmtKind::If:
            EmitIf(static_cast<AsIfStatement&>(s));
            break;
        case StmtKind::While:
            EmitWhile(static_cast<AsWhileStatement&>(s));
            break;
        case StmtKind::DoWhile:
            EmitDoWhile(static_cast<AsWhileStatement&>(s));
            break;
        case StmtKind::For:
            EmitFor(static_cast<AsForStatement&>(s));
            break;
        case StmtKind::ForIn:
            EmitForIn(static_cast<AsForInStatement&>(s));
            break;
        case StmtKind::Break:
        case StmtKind::Continue:
            EmitJump(static_cast<AsJumpStatement&>(s));
            break;
        case StmtKind::Return:
            EmitReturn(static_cast<AsReturnStatement&>(s));
            break;
        case StmtKind::Throw:
            // Throw shares the node type of return, but its expression is required: it is
            // dereferenced here with no null test, while EmitReturn accepts a missing one.
            EmitValue(*static_cast<AsReturnStatement&>(s).m_pExpr);
            m_Out.Action(kActionThrow);
            m_Unit.Document().SetUsesFlash7Script(true);
            break;
        case StmtKind::With:
            EmitWith(static_cast<AsWithStatement&>(s));
            break;
        case StmtKind::Try:
            EmitTry(static_cast<AsTryStatement&>(s));
            break;
        case StmtKind::Switch:
            EmitSwitch(static_cast<AsSwitchStatement&>(s));
            break;
        case StmtKind::On:
        case StmtKind::OnClipEvent:
            // A handler is a record of its own; inside other code it has no form.
            if (!s.m_bTopLevel)
                Fail(s.Line(), "event handlers must stand at the top level of the script");
            else if (s.Kind() == StmtKind::On)
                EmitButtonHandler(static_cast<AsHandlerStatement&>(s));
            else
                EmitClipHandler(static_cast<AsHandlerStatement&>(s));
            break;
        case StmtKind::TellTarget:
            EmitTellTarget(static_cast<AsHandlerStatement&>(s));
            break;
        case StmtKind::Include:
            EmitInclude(static_cast<AsIncludeStatement&>(s));
            break;
        case StmtKind::InitClip:
            if (!s.m_bTopLevel)
                Fail(s.Line(), "#initclip must stand at the top level of the script");
            else
                EmitInitClip(static_cast<AsInitClipStatement&>(s));
            break;
        case StmtKind::Function:
            EmitFunction(static_cast<AsFunctionStatement&>(s).m_Fn, s.Line());
            break;
        case StmtKind::Label:
        case StmtKind::Catch:
            Fail(s.Line(), "statement out of place");
            break;
    }
    // The innermost statement gets here first, so a builder failure is given the line closest to
    // its cause; the enclosing statements then find the line already set.
    if (m_Out.Failed() && m_nErrorLine == 0) m_nErrorLine = s.Line();
    m_nCurrentLine = savedLine;
}

// The name goes on the stack below the value, the order DefineLocal takes them in; DefineLocal2
// declares from the name alone. Declarators are written left to right, so an initializer can read
// the variables declared before it.
void AsCodeGen::EmitVariables(const AsVariableList& vars) {
    for (const AsVariableDeclarator& d : vars) {
        PushName(d.Name());
        if (d.m_pInit) {
            EmitValue(*d.m_pInit);
            m_Out.Action(kActionDefineLocal);
        } else {
            m_Out.Action(kActionDefineLocal2);
        }
    }
}

// The If action branches when its operand is true. Negating the condition lets a true one fall
// through into the body, while the caller's branch skips it on false.
void AsCodeGen::EmitCondition(const AsExpression& cond) {
    EmitValue(cond);
    m_Out.Action(kActionNot);
}

// With an else part, the then part ends in a jump over it, and the false branch lands just after
// that jump. Without one, the false branch lands directly behind the then part.
void AsCodeGen::EmitIf(AsIfStatement& s) {
    EmitCondition(*s.m_pCondition);
    size_t toElse = m_Out.BranchForward(kActionIf);
    EmitStatement(*s.m_pThen);
    if (s.m_pElse) {
        size_t toEnd = m_Out.BranchForward(kActionJump);
        m_Out.PatchBranch(toElse, m_Out.Position());
        EmitStatement(*s.m_pElse);
        m_Out.PatchBranch(toEnd, m_Out.Position());
    } else {
        m_Out.PatchBranch(toElse, m_Out.Position());
    }
}

// Both `continue` and the end of the body return to `top`, where the condition is evaluated again.
// By the time the lists are patched, inner statements have popped their scopes, so back() is this
// loop's own.
void AsCodeGen::EmitWhile(AsWhileStatement& s) {
    size_t top = m_Out.Position();
    EmitCondition(*s.m_pCondition);
    size_t toEnd = m_Out.BranchForward(kActionIf);
    PushScope(ScopeKind::Loop);
    EmitStatement(*s.m_pBody);
    m_Out.BranchTo(kActionJump, top);
    size_t end = m_Out.Position();
    m_Out.PatchBranch(toEnd, end);
    PatchAll(m_Scopes.back().continues, top);
    PatchAll(m_Scopes.back().breaks, end);
    PopScope();
}

// The condition is not negated here, since the branch is taken backward while it holds. `continue`
// must land on the condition and not on `top`, or it would start another round untested.
void AsCodeGen::EmitDoWhile(AsWhileStatement& s) {
    size_t top = m_Out.Position();
    PushScope(ScopeKind::Loop);
    EmitStatement(*s.m_pBody);
    PatchAll(m_Scopes.back().continues, m_Out.Position());
    EmitValue(*s.m_pCondition);
    m_Out.BranchTo(kActionIf, top);
    PatchAll(m_Scopes.back().breaks, m_Out.Position());
    PopScope();
}

// The order is initializer, test, body, update, jump to the test. `continue` lands on the update,
// so `for (i = 0; i < 3; i++)` still counts when the body is cut short.
void AsCodeGen::EmitFor(AsForStatement& s) {
    if (s.m_pVars) EmitVariables(*s.m_pVars);
    if (s.m_pInit) EmitExpr(*s.m_pInit, false);
    size_t top = m_Out.Position();
    size_t toEnd = 0;
    // A loop with no condition has no exit branch; toEnd stays 0 and must not be patched.
    bool tested = s.m_pCondition != nullptr;
    if (tested) {
        EmitCondition(*s.m_pCondition);
        toEnd = m_Out.BranchForward(kActionIf);
    }
    PushScope(ScopeKind::Loop);
    EmitStatement(*s.m_pBody);
    PatchAll(m_Scopes.back().continues, m_Out.Position());
    if (s.m_pUpdate) EmitExpr(*s.m_pUpdate, false);
    m_Out.BranchTo(kActionJump, top);
    size_t end = m_Out.Position();
    if (tested) m_Out.PatchBranch(toEnd, end);
    PatchAll(m_Scopes.back().breaks, end);
    PopScope();
}

// Pops enumerated names up to and including the null that Enumerate pushed first.
void AsCodeGen::EmitForInCleanup() {
    // Each round uses up one stack entry. With null, "b", "a" on the stack ("a" on top), "a" and
    // "b" each branch back, and the null compares equal and falls through, leaving the stack as it
    // was before the enumeration.
    size_t loop = m_Out.Position();
    m_Out.PushNull();
    m_Out.Action(kActionEquals2);
    m_Out.Action(kActionNot);
    m_Out.BranchTo(kActionIf, loop);
}

// The names stay on the stack for as long as the loop runs, one taken off each round. Code that
// leaves the loop early must therefore remove the rest, which is why ForIn is a scope kind apart
// from Loop.
void AsCodeGen::EmitForIn(AsForInStatement& s) {
    if (s.m_pObject->IsIdentifier() && !static_cast<AsIdentifierExpression&>(*s.m_pObject).IsPropertyName()) {
        // Enumerate takes the variable's name.
        PushName(s.m_pObject->GetText());
        m_Out.Action(kActionEnumerate);
    } else {
        EmitValue(*s.m_pObject);
        m_Out.Action(kActionEnumerate2);
        m_Unit.Document().SetUsesFlash6Script(true);
    }
    size_t top = m_Out.Position();
    // The comparison consumes the name, so a copy is kept in register 0 for the assignment below.
    // On the last round it consumes the null instead, and the normal exit finds the stack already
    // clear.
    m_Out.StoreRegister(0);
    m_Out.PushNull();
    m_Out.Action(kActionEquals2);
    size_t toEnd = m_Out.BranchForward(kActionIf);
    if (s.m_pVars) {
        PushName(s.m_pVars->GetAt(0).Name());
        m_Out.PushRegister(0);
        m_Out.Action(kActionDefineLocal);
    } else {
        PushName(s.m_pVariable->GetText());
        m_Out.PushRegister(0);
        m_Out.Action(kActionSetVariable);
    }
    PushScope(ScopeKind::ForIn);
    EmitStatement(*s.m_pBody);
    m_Out.BranchTo(kActionJump, top);
    PatchAll(m_Scopes.back().continues, top);
    // The jump back to `top` stands before this code, so only breaks reach the cleanup.
    if (!m_Scopes.back().breaks.empty()) {
        // A break leaves the names still on the stack: pop them.
        PatchAll(m_Scopes.back().breaks, m_Out.Position());
        EmitForInCleanup();
    }
    // The normal exit must land after the cleanup: its null is already gone, and the cleanup would
    // pop entries that belong to the surrounding code.
    m_Out.PatchBranch(toEnd, m_Out.Position());
    PopScope();
}

// Works in two steps: find the scope the jump binds to, then write what undoes the scopes in
// between and a jump for that scope to patch later. A label always fails.
void AsCodeGen::EmitJump(AsJumpStatement& s) {
    bool isBreak = s.Kind() == StmtKind::Break;
    const char* word = isBreak ? "break" : "continue";
    if (!s.Label().empty()) {
        Fail(s.Line(), std::string("unknown label '") + s.Label() + "' after " + word);
        return;
    }
    int target = -1;
    for (int i = static_cast<int>(m_Scopes.size()) - 1; i >= 0; --i) {
        ScopeKind k = m_Scopes[static_cast<size_t>(i)].kind;
        if (k == ScopeKind::Function) break;
        // A switch takes `break` only, so `continue` inside one goes on to the loop around it.
        // This test comes before the With and Try refusal, hence a loop that lies wholly inside a
        // `with` or `try` block can still be left.
        if (k == ScopeKind::Loop || k == ScopeKind::ForIn || (isBreak && k == ScopeKind::Switch)) {
            target = i;
            break;
        }
        if (k == ScopeKind::With || k == ScopeKind::Try) {
            Fail(s.Line(),
                 std::string("'") + word + "' cannot leave a " + (k == ScopeKind::With ? "with" : "try") + " block");
            return;
        }
    }
    if (target < 0) {
        Fail(s.Line(), isBreak ? "'break' outside a loop or switch" : "'continue' outside a loop");
        return;
    }
    bool crossedTellTarget = false;
    for (int i = static_cast<int>(m_Scopes.size()) - 1; i > target; --i) {
        ScopeKind k = m_Scopes[static_cast<size_t>(i)].kind;
        if (k == ScopeKind::ForIn)
            EmitForInCleanup();
        else if (k == ScopeKind::TellTarget)
            crossedTellTarget = true;
    }
    // The count is target + 1 so that the destination scope itself is included, and the code there
    // runs under the tellTarget that encloses it.
    if (crossedTellTarget) m_Out.SetTarget(TargetAt(static_cast<size_t>(target) + 1));
    // The jump is written without a destination; the owning scope's emitter fills it in through
    // PatchAll.
    size_t field = m_Out.BranchForward(kActionJump);
    Scope& sc = m_Scopes[static_cast<size_t>(target)];
    (isBreak ? sc.breaks : sc.continues).push_back(field);
}

// Counts what the return leaves, up to the enclosing function. Loop and Switch scopes need no work
// because they keep nothing on the stack while their bodies run.
void AsCodeGen::EmitReturn(AsReturnStatement& s) {
    int forIns = 0;
    bool crossedTellTarget = false;
    for (int i = static_cast<int>(m_Scopes.size()) - 1; i >= 0; --i) {
        ScopeKind k = m_Scopes[static_cast<size_t>(i)].kind;
        if (k == ScopeKind::Function) break;
        if (k == ScopeKind::ForIn)
            ++forIns;
        else if (k == ScopeKind::TellTarget)
            crossedTellTarget = true;
    }
    // The value is computed before anything is undone, so it is still evaluated under the current
    // tellTarget.
    if (s.m_pExpr)
        EmitValue(*s.m_pExpr);
    else
        m_Out.PushUndefined();
    if (forIns > 0 || crossedTellTarget) {
        // The return value lies on top of the enumerated names, where the cleanup would take it
        // for one of them. It is parked in register 0, one cleanup runs for each enclosing for-in,
        // and it is pushed back. Inside two nested loops the stack holds null, outer names, null,
        // inner names, so the first cleanup stops at the inner null and the second at the outer
        // one.
        m_Out.StoreRegister(0);
        m_Out.Action(kActionPop);
        for (int i = 0; i < forIns; ++i) EmitForInCleanup();
        if (crossedTellTarget) m_Out.SetTarget("");
        m_Out.PushRegister(0);
    }
    m_Out.Action(kActionReturn);
}

// As with a function, the record covers just the size field, and the body's size is patched in
// after the body is written.
void AsCodeGen::EmitWith(AsWithStatement& s) {
    EmitValue(*s.m_pObject);
    size_t lengthField = m_Out.BeginRecord(kActionWith);
    size_t sizeField = m_Out.Position();
    m_Out.WriteU16(0);
    m_Out.EndRecord(lengthField);
    // The old value is restored rather than false, so that code after an inner `with` still counts
    // as inside the outer one.
    bool inWith = m_bInWith;
    m_bInWith = true;
    PushScope(ScopeKind::With);
    EmitList(s.m_pBody);
    PopScope();
    m_bInWith = inWith;
    m_Out.PatchU16(sizeField, static_cast<int64_t>(m_Out.Position() - sizeField - 2));
}

// The target is carried in the node's event list, which must hold exactly one entry.
void AsCodeGen::EmitTellTarget(AsHandlerStatement& s) {
    if (s.m_pEvents->GetCount() != 1) {
        Fail(s.Line(), "tellTarget takes one target");
        return;
    }
    // Looked up before the new scope is pushed; afterwards the search would find this block's own
    // target. With "b" nested in "a", the inner block ends by selecting "a" again.
    const std::string restore = TargetAt(m_Scopes.size());
    const std::string& target = s.m_pEvents->GetAt(0);
    m_Out.SetTarget(target);
    PushScope(ScopeKind::TellTarget, target);
    EmitList(s.m_pBody);
    PopScope();
    m_Out.SetTarget(restore);
}

// The code comes out in four parts: the tests, a pop and jump for no match, one stub for each
// case, then the clause bodies in source order. Bodies follow one another with no jump between
// them, which gives fall-through.
void AsCodeGen::EmitSwitch(AsSwitchStatement& s) {
    // The discriminant stays on the stack while the cases are tested; each
    // match goes through a stub that pops it before entering its clause.
    AsStatementList* const* clauses = s.m_pClauses ? s.m_pClauses->begin() : nullptr;
    size_t n = s.m_pClauses ? static_cast<size_t>(s.m_pClauses->GetCount()) : 0;
    EmitValue(*s.m_pDiscriminant);
    std::vector<size_t> matches(n, 0);
    int defaultIndex = -1;
    for (size_t i = 0; i < n; ++i) {
        const AsStatementList& c = *clauses[i];
        if (!c.m_pCase) {
            defaultIndex = static_cast<int>(i);
            continue;
        }
        m_Out.Action(kActionPushDuplicate);
        EmitValue(*c.m_pCase);
        // The version decides how cases compare. Below 6, `case 1` matches the string "1", since
        // Equals2 converts its operands; from 6 on, a number and a string do not match.
        m_Out.Action(m_Out.SwfVersion() >= 6 ? kActionStrictEquals : kActionEquals2);
        matches[i] = m_Out.BranchForward(kActionIf);
    }
    m_Out.Action(kActionPop);
    size_t noMatch = m_Out.BranchForward(kActionJump);
    std::vector<size_t> entries(n, 0);
    for (size_t i = 0; i < n; ++i) {
        if (!clauses[i]->m_pCase) continue;
        m_Out.PatchBranch(matches[i], m_Out.Position());
        m_Out.Action(kActionPop);
        entries[i] = m_Out.BranchForward(kActionJump);
    }
    // Pushed only after the tests, when every path has popped the discriminant. A break, continue
    // or return inside a clause thus has nothing of the switch's to remove.
    PushScope(ScopeKind::Switch);
    for (size_t i = 0; i < n; ++i) {
        size_t here = m_Out.Position();
        // The default clause has no stub and is entered from the no-match jump, wherever it
        // stands. For `case 1, default, case 2`, both cases are tested first; no match enters the
        // middle body, which then falls through into the last.
        if (static_cast<int>(i) == defaultIndex)
            m_Out.PatchBranch(noMatch, here);
        else
            m_Out.PatchBranch(entries[i], here);
        EmitList(clauses[i]);
    }
    size_t end = m_Out.Position();
    // Without a default, no match skips all the bodies. A switch with no clauses still evaluates
    // its discriminant and pops it.
    if (defaultIndex < 0) m_Out.PatchBranch(noMatch, end);
    PatchAll(m_Scopes.back().breaks, end);
    PopScope();
}

// Writes a record with the flags, three block sizes and the catch variable, then the try, catch
// and finally code in that order. Each size is patched as its block ends; a block that is absent
// keeps a size of 0.
void AsCodeGen::EmitTry(AsTryStatement& s) {
    m_Unit.Document().SetUsesFlash7Script(true);
    AsStatementList* catches = s.m_pCatches;
    bool hasCatch = catches && catches->GetCount() > 0;
    std::string catchName = hasCatch ? static_cast<AsCatchClause&>(*catches->GetAt(0)).Variable() : "";
    uint8_t flags = (hasCatch ? kTryHasCatch : 0) | (s.m_pFinally ? kTryHasFinally : 0);
    size_t lengthField = m_Out.BeginRecord(kActionTry);
    m_Out.WriteU8(flags);
    size_t trySize = m_Out.Position();
    m_Out.WriteU16(0);
    size_t catchSize = m_Out.Position();
    m_Out.WriteU16(0);
    size_t finallySize = m_Out.Position();
    m_Out.WriteU16(0);
    m_Out.WriteString(catchName);
    m_Out.EndRecord(lengthField);

    // The scope covers the catch and finally code as well, so a break or continue out of any of
    // the three is refused.
    PushScope(ScopeKind::Try);
    size_t start = m_Out.Position();
    EmitStatement(*s.m_pTry);
    m_Out.PatchU16(trySize, static_cast<int64_t>(m_Out.Position() - start));
    start = m_Out.Position();
    if (hasCatch) {
        // The player stores the thrown value in the first clause's variable;
        // later clauses copy it into their own, conditions pick the clause,
        // and a value no clause takes is thrown again.
        std::vector<size_t> toEnd;
        bool lastUnconditional = false;
        for (int i = 0; i < catches->GetCount(); ++i) {
            auto& c = static_cast<AsCatchClause&>(*catches->GetAt(i));
            if (c.Variable() != catchName) {
                PushName(c.Variable());
                PushName(catchName);
                m_Out.Action(kActionGetVariable);
                m_Out.Action(kActionSetVariable);
            }
            size_t skip = 0;
            if (c.m_pCondition) {
                // When the condition is false, control skips to the next clause, or to the rethrow
                // after the last one. The first clause that accepts the value runs and jumps past
                // all the others.
                EmitCondition(*c.m_pCondition);
                skip = m_Out.BranchForward(kActionIf);
            }
            EmitStatement(*c.m_pBody);
            if (!c.m_pCondition) {
                lastUnconditional = true;
                break;  // later clauses are unreachable
            }
            toEnd.push_back(m_Out.BranchForward(kActionJump));
            m_Out.PatchBranch(skip, m_Out.Position());
        }
        // An unconditional clause takes whatever reaches it, so the rethrow is written only when
        // every clause has a condition.
        if (!lastUnconditional) {
            PushName(catchName);
            m_Out.Action(kActionGetVariable);
            m_Out.Action(kActionThrow);
        }
        PatchAll(toEnd, m_Out.Position());
    }
    m_Out.PatchU16(catchSize, static_cast<int64_t>(m_Out.Position() - start));
    start = m_Out.Position();
    if (s.m_pFinally) EmitStatement(*s.m_pFinally);
    m_Out.PatchU16(finallySize, static_cast<int64_t>(m_Out.Position() - start));
    PopScope();
}

int AsCodeGen::ButtonFlags(const AsHandlerStatement& h) {
    int flags = 0;
    for (const std::string* e : *h.m_pEvents) flags |= ButtonEventFlag(*e);
    return flags;
}

// Combines the handler's event flags and marks the document for the script level they need. Flags
// of 0x200 and up do not fit the short form and are left out there; EmitClipHandler makes the same
// test to refuse such a handler. CompileClipActions also calls this, to gather the flags of all
// handlers.
uint32_t AsCodeGen::ClipFlags(const AsHandlerStatement& h) {
    uint32_t flags = 0;
    for (const std::string* e : *h.m_pEvents) {
        uint32_t f = ClipEventFlag(*e);
        if (f >= 0x200 && f != 0x40000) m_Unit.Document().SetUsesFlash6Script(true);
        if (f == 0x40000) m_Unit.Document().SetUsesFlash7Script(true);
        if (f >= 0x200 && !m_Out.Use32BitClipFlags()) continue;
        flags |= f;
    }
    return flags;
}

// The size stays 0 until the next handler's start is known. CompileButtonActions then stores the
// distance: records starting at 10 and 40 put 30 into the field at 10, so the size includes its
// own two bytes. The last record has no successor, and its field position is handed out through
// lastSizeField.
void AsCodeGen::EmitButtonHandler(AsHandlerStatement& s) {
    int flags = ButtonFlags(s);
    if (flags == 0) flags = 0x8;
    m_Out.WriteU16(0);  // record size, filled by the compile unit or the caller
    m_Out.WriteU16(static_cast<uint32_t>(flags));
    EmitList(s.m_pBody);
    m_Out.WriteU8(kActionEnd);
}

void AsCodeGen::EmitClipHandler(AsHandlerStatement& s) {
    uint32_t flags = ClipFlags(s);
    bool dropped = false;
    for (const std::string* e : *s.m_pEvents)
        dropped = dropped || (ClipEventFlag(*e) >= 0x200 && !m_Out.Use32BitClipFlags());
    if (dropped || flags == 0) {
        // A SWF 5 record cannot name these events: the handler would run on
        // other events (or on load), so refuse it.
        Fail(s.Line(), "these clip events need Flash Player 6 or later");
        return;
    }
    if (m_Out.Use32BitClipFlags())
        m_Out.WriteU32(flags);
    else
        m_Out.WriteU16(flags);
    size_t sizeField = m_Out.Position();
    m_Out.WriteU32(0);
    // The key byte is present only with this flag and follows the size field, so it counts towards
    // the record's size. A negative key code means that none was given.
    if (flags & 0x20000) {
        if (s.m_nKeyCode < 0) {
            Fail(s.Line(), "keyPress needs a key");
            return;
        }
        m_Out.WriteU8(static_cast<uint32_t>(s.m_nKeyCode));
    }
    EmitList(s.m_pBody);
    m_Out.WriteU8(kActionEnd);
    // The size leaves out its own four bytes but includes the closing End action: a field at 4
    // with the code ending at 20 stores 12.
    m_Out.PatchU32(sizeField, static_cast<uint32_t>(m_Out.Position() - sizeField - 4));
}

void AsCodeGen::EmitInitClip(AsInitClipStatement& s) {
    m_Unit.Document().SetUsesFlash6Script(true);
    EmitList(s.m_pBody);
}

namespace {

// Reads an included file as lines joined by CR LF, carriage returns removed. Only a regular file
// (or a link to one) is a script: a folder opens as a stream that reads as empty.
bool ReadScriptFile(const std::filesystem::path& path, std::string& text) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    bool first = true;
    text.clear();
    // Splitting at line feeds and dropping carriage returns gives both line-ending styles the same
    // form while keeping line numbers. "a\r\nb\n" becomes "a\r\nb": the separator goes before
    // every line but the first, so a final line break is not kept. An empty file gives empty text
    // and still succeeds.
    while (std::getline(in, line)) {
        std::string clean;
        clean.reserve(line.size());
        for (char c : line)
            if (c != '\r') clean.push_back(c);
        if (!first) text += "\r\n";
        text += clean;
        first = false;
    }
    return true;
}

}  // namespace

// Loads and parses the file on the first visit, then generates its code in place through a second
// generator that shares this builder.
void AsCodeGen::EmitInclude(AsIncludeStatement& s) {
    namespace fs = std::filesystem;
    if (!s.m_bLoaded) {
        // Set before any check can fail, so the file is read and parsed at most once. When the
        // compile unit walks the tree twice, the second walk reuses the parsed file.
        s.m_bLoaded = true;
        std::string name = s.m_strFile;
        for (char& c : name)
            if (c == '\\') c = '/';
        std::string folder = m_Unit.Document().GetFolder();
        fs::path rel(name);
        if (name.empty() || rel.is_absolute() || name.find(':') != std::string::npos) {
            Fail(s.Line(), "#include: \"" + s.m_strFile + "\" must be a path inside the document's folder");
            return;
        }
        if (folder.empty()) {
            Fail(s.Line(), "#include: save the document first; included files are found next to it");
            return;
        }
        std::error_code ec;
        fs::path base = fs::weakly_canonical(fs::path(folder), ec);
        fs::path full = fs::weakly_canonical(base / rel, ec);
        // Both paths are resolved first, so ".." parts and links are followed before they are
        // compared. The comparison goes by path component: for the folder /doc/a, the file
        // /doc/ab/x differs at "ab", though a plain text prefix would match. Reaching the end of
        // `full` means that the path names the folder itself.
        auto [b, f] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
        if (ec || b != base.end() || f == full.end()) {
            Fail(s.Line(), "#include: \"" + s.m_strFile + "\" lies outside the document's folder");
            return;
        }
        // The chain holds the files that lead to this one, not every file included so far. It is
        // copied and extended, so two neighbouring includes of the same file are allowed and only
        // a cycle is refused.
        std::vector<std::string> chain = m_Unit.IncludeChain();
        for (const auto& p : chain)
            if (p == full.string()) {
                Fail(s.Line(), "#include: \"" + s.m_strFile + "\" includes itself");
                return;
            }
        if (static_cast<int>(chain.size()) >= kMaxIncludeDepth) {
            Fail(s.Line(), "#include: files nested too deeply");
            return;
        }
        std::string text;
        if (!ReadScriptFile(full, text)) {
            Fail(s.Line(), "Could not open the file " + full.string());
            return;
        }
        chain.push_back(full.string());
        s.m_pIncluded = std::make_unique<AsScriptCompiler>(&m_Unit.Document());
        s.m_pIncluded->SetIncludeChain(chain);
        s.m_pIncluded->SetSwfVersion(m_Out.SwfVersion());
        s.m_pIncluded->ParseSilently(text);
    }
    // Reached on a later visit when the first one failed before it could create the compiler.
    if (!s.m_pIncluded) {
        Fail(s.Line(), "#include: \"" + s.m_strFile + "\" could not be read");
        return;
    }
    if (s.m_pIncluded->HasError()) {
        // The included file's error was shown with its own line.
        Fail(s.Line(), "#include: errors in \"" + s.m_strFile + "\"");
        // Tells TookCodeGenFailure that the user has already seen a message, so it marks the unit
        // as failed without showing a second one.
        m_bReported = true;
        return;
    }
    AsCodeGen inner(*s.m_pIncluded, m_Out);
    inner.m_Scopes.swap(m_Scopes);  // break/continue of the file bind as if written here
    inner.m_bInWith = m_bInWith;
    // Functions go before statements, the same order EmitFrameScript uses for a whole script.
    for (auto& fn : s.m_pIncluded->m_Functions) inner.EmitFunction(fn->m_Fn, fn->Line());
    for (auto& st : s.m_pIncluded->m_Statements) inner.EmitStatement(*st);
    // The stack must be handed back before returning, even after a failure, because the emitters
    // around this statement still patch and pop their scopes.
    inner.m_Scopes.swap(m_Scopes);
    if (inner.Failed()) {
        // The line belongs to the included file, so the error is reported through that file's
        // unit. If a deeper include has already reported it, nothing is added.
        if (!inner.Reported()) s.m_pIncluded->ReportErrorText(inner.ErrorLine(), m_Out.ErrorText());
        m_bReported = true;
        // Assigned directly because Fail does nothing once the builder has failed.
        m_nErrorLine = s.Line();
    }
}

}  // namespace glim::script
