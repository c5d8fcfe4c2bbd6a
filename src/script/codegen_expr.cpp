// Expression code generation: literals, operators, names, member access and
// assignment.

#include "script/codegen.h"
#include "script/compile_unit.h"
#include "script/word_table.h"

#include <cstdint>
#include <iterator>
#include <string_view>

namespace glim::script {

using namespace glim::swf;

namespace {

const char* const kFlash6Names[] = {
    "enabled",          "focusenabled", "hitarea",     "tabchildren", "tabenabled",   "tabindex",  "trackasmenu",
    "usehandcursor",    "ondata",       "ondragout",   "ondragover",  "onenterframe", "onkeydown", "onkeyup",
    "onkillfocus",      "onload",       "onmousedown", "onmousemove", "onmouseup",    "onpress",   "onrelease",
    "onreleaseoutside", "onrollout",    "onrollover",  "onsetfocus",  "onunload",
};

// No side effects: may be evaluated twice.
bool IsPure(const AsExpression& e) {
    switch (e.Kind()) {
        case ExprKind::Identifier:
        case ExprKind::Float:
        case ExprKind::Integer:
        case ExprKind::String:
        case ExprKind::True:
        case ExprKind::False:
        case ExprKind::Null:
        case ExprKind::Undefined:
            return true;
        case ExprKind::ObjectProperty:
        case ExprKind::ObjectArray:
        case ExprKind::ObjectVariable: {
            auto& a = static_cast<const AsAccessExpression&>(e);
            return IsPure(*a.m_pObject) && IsPure(*a.m_pMember);
        }
        default:
            return false;
    }
}

}  // namespace

void AsCodeGen::Flash6Check(const std::string& name) {
    static const AsWordTable names = AsWordTable::Of(std::begin(kFlash6Names), std::end(kFlash6Names));
    if (name.size() < 7 || name.size() > 16) return;  // no name of the list is shorter or longer
    char lower[16];
    for (size_t i = 0; i < name.size(); ++i) lower[i] = platform::AsciiLower(name[i]);
    if (names.Contains(std::string_view(lower, name.size()))) m_Unit.Document().SetUsesFlash6Script(true);
}

void AsCodeGen::PushText(const std::string& text) { m_Out.PushString(text); }

void AsCodeGen::PushName(const std::string& name) {
    Flash6Check(name);
    m_Out.PushString(name);
}

void AsCodeGen::PushPropertyNumber(int number) {
    if (number == 0)
        m_Out.PushNumberZero();
    else
        m_Out.PushInteger(number);
}

void AsCodeGen::EndValue(bool want) {
    if (!want) m_Out.Action(kActionPop);
}

void AsCodeGen::EmitExpr(const AsExpression& e, bool want) {
    if (m_Out.Failed()) return;
    switch (e.Kind()) {
        case ExprKind::Float:
        case ExprKind::Integer:
        case ExprKind::String:
        case ExprKind::True:
        case ExprKind::False:
        case ExprKind::Null:
        case ExprKind::Undefined:
        case ExprKind::This:
        case ExprKind::RegExp:
            EmitLiteral(e, want);
            break;
        case ExprKind::Identifier:
            EmitIdentifier(static_cast<const AsIdentifierExpression&>(e), want);
            break;
        case ExprKind::ObjectProperty:
        case ExprKind::ObjectArray:
        case ExprKind::ObjectVariable:
            EmitAccess(static_cast<const AsAccessExpression&>(e), want);
            break;
        case ExprKind::Comma:
        case ExprKind::Logical:
        case ExprKind::Bitwise:
        case ExprKind::Equality:
        case ExprKind::Relational:
        case ExprKind::Shift:
        case ExprKind::Multiplicative:
        case ExprKind::Additive:
            EmitBinary(static_cast<const AsBinaryExpression&>(e), want);
            break;
        case ExprKind::Unary:
        case ExprKind::Postfix:
            EmitUnary(static_cast<const AsUnaryExpression&>(e), want);
            break;
        case ExprKind::SetVariable:
            EmitAssign(static_cast<const AsSetVariableExpression&>(e), want);
            break;
        case ExprKind::QuestColon:
            EmitQuestColon(static_cast<const AsQuestColonExpression&>(e), want);
            break;
        case ExprKind::Call:
        case ExprKind::GenericCall:
            EmitCall(static_cast<const AsCallExpression&>(e), want);
            break;
        case ExprKind::New:
            EmitNew(static_cast<const AsNewExpression&>(e), want);
            break;
        case ExprKind::ArrayInitializer:
            EmitArrayInit(static_cast<const AsArrayInitializerExpression&>(e), want);
            break;
        case ExprKind::ObjectInitializer:
            EmitObjectInit(static_cast<const AsObjectInitializerExpression&>(e), want);
            break;
        case ExprKind::FunctionLiteral:
            EmitFunctionLiteral(static_cast<const AsFunctionLiteral&>(e), want);
            break;
        case ExprKind::Pair: {
            auto& p = static_cast<const AsPairExpression&>(e);
            PushText(p.Key());
            if (p.m_pValue)
                EmitValue(*p.m_pValue);
            else
                m_Out.PushUndefined();
            break;
        }
    }
}

void AsCodeGen::EmitLiteral(const AsExpression& e, bool want) {
    if (e.Kind() == ExprKind::RegExp) {
        Fail(e.Line(), "regular expression literals are not supported");
        return;
    }
    if (!want) return;  // a literal has no effect
    auto& literal = static_cast<const AsLiteralExpression&>(e);
    switch (e.Kind()) {
        case ExprKind::Integer: {
            long long v = literal.IntegerValue();
            if (v >= INT32_MIN && v <= INT32_MAX)
                m_Out.PushInteger(static_cast<int32_t>(v));
            else
                m_Out.PushDouble(static_cast<double>(v));
            break;
        }
        case ExprKind::Float:
            m_Out.PushDouble(literal.FloatValue());
            break;
        case ExprKind::String:
            if (m_bLowerCaseStrings && m_Out.SwfVersion() < 7 && m_Unit.Document().GetSwfVersionSetting() < 7)
                PushText(AsLower(literal.Text()));
            else
                PushText(literal.Text());
            break;
        case ExprKind::True:
            m_Out.PushBoolean(1);
            break;
        case ExprKind::False:
            m_Out.PushBoolean(0);
            break;
        case ExprKind::Null:
            m_Out.PushNull();
            break;
        case ExprKind::Undefined:
            m_Out.PushUndefined();
            break;
        case ExprKind::This:
            PushText("this");
            m_Out.Action(kActionGetVariable);
            break;
        default:
            break;
    }
}

void AsCodeGen::EmitIdentifier(const AsIdentifierExpression& e, bool want) {
    int number = e.PropertyNumber();
    Flash6Check(e.GetText());
    if (number >= 0 && !m_bInWith) {
        PushText("");
        PushPropertyNumber(number);
        m_Out.Action(kActionGetProperty);
    } else {
        PushText(e.GetText());
        m_Out.Action(kActionGetVariable);
    }
    EndValue(want);
}

void AsCodeGen::MemberChecks(const AsAccessExpression& e) {
    if (!e.m_pObject->IsIdentifier()) return;
    const std::string& obj = e.m_pObject->GetText();
    if (AsEqualsLowered(obj, "system") || AsEqualsLowered(obj, "sharedobject") || AsEqualsLowered(obj, "_global"))
        m_Unit.Document().SetUsesFlash6Script(true);
    if (AsEqualsLowered(obj, "stage") && e.m_pMember->IsIdentifier()) {
        const std::string& m = e.m_pMember->GetText();
        for (std::string_view name : {"align", "height", "width", "scalemode", "showmenu", "onresize"})
            if (AsEqualsLowered(m, name)) m_Unit.Document().SetUsesFlash6Script(true);
    }
}

// A path string for slash syntax: a, a.b, a.b.c
void AsCodeGen::EmitTargetPath(const AsExpression& e) {
    if (e.IsMemberAccess()) {
        auto& a = static_cast<const AsAccessExpression&>(e);
        EmitTargetPath(*a.m_pObject);
        PushText(".");
        m_Out.Action(kActionStringAdd);
        EmitTargetPath(*a.m_pMember);
        m_Out.Action(kActionStringAdd);
    } else {
        PushName(e.GetText());
    }
}

void AsCodeGen::EmitAccess(const AsAccessExpression& e, bool want) {
    switch (e.Kind()) {
        case ExprKind::ObjectProperty:
            MemberChecks(e);
            EmitValue(*e.m_pObject);
            PushName(e.m_pMember->GetText());
            m_Out.Action(kActionGetMember);
            break;
        case ExprKind::ObjectArray:
            EmitValue(*e.m_pObject);
            EmitValue(*e.m_pMember);
            m_Out.Action(kActionGetMember);
            break;
        default:  // a:b reads the variable the path names
            EmitTargetPath(*e.m_pObject);
            PushText(":");
            m_Out.Action(kActionStringAdd);
            EmitTargetPath(*e.m_pMember);
            m_Out.Action(kActionStringAdd);
            m_Out.Action(kActionGetVariable);
            break;
    }
    EndValue(want);
}

void AsCodeGen::EmitBinary(const AsBinaryExpression& e, bool want) {
    const AsExpression& l = *e.m_pLeft;
    const AsExpression& r = *e.m_pRight;
    switch (e.Kind()) {
        case ExprKind::Comma:
            EmitExpr(l, false);
            EmitExpr(r, want);
            return;
        case ExprKind::Logical: {
            bool isAnd = e.m_nOperator == Token::AndAnd;
            EmitValue(l);
            if (want) {
                // The deciding operand is the result: keep the left one when it decides.
                m_Out.Action(kActionPushDuplicate);
                if (isAnd) m_Out.Action(kActionNot);
                size_t skip = m_Out.BranchForward(kActionIf);
                m_Out.Action(kActionPop);
                EmitValue(r);
                m_Out.PatchBranch(skip, m_Out.Position());
            } else {
                if (isAnd) m_Out.Action(kActionNot);
                size_t skip = m_Out.BranchForward(kActionIf);
                EmitExpr(r, false);
                m_Out.PatchBranch(skip, m_Out.Position());
            }
            return;
        }
        default:
            break;
    }
    EmitValue(l);
    EmitValue(r);
    switch (e.Kind()) {
        case ExprKind::Bitwise:
            m_Out.Action(e.m_nOperator == Token::Amp    ? kActionBitAnd
                         : e.m_nOperator == Token::Pipe ? kActionBitOr
                                                        : kActionBitXor);
            break;
        case ExprKind::Shift:
            m_Out.Action(e.m_nOperator == Token::Shl   ? kActionBitLShift
                         : e.m_nOperator == Token::Shr ? kActionBitRShift
                                                       : kActionBitURShift);
            break;
        case ExprKind::Multiplicative:
            m_Out.Action(e.m_nOperator == Token::Star    ? kActionMultiply
                         : e.m_nOperator == Token::Slash ? kActionDivide
                                                         : kActionModulo);
            break;
        case ExprKind::Additive:
            m_Out.Action(e.m_nOperator == Token::Plus ? kActionAdd2 : kActionSubtract);
            break;
        case ExprKind::Equality: {
            bool strict = e.m_nOperator == Token::StrictEq || e.m_nOperator == Token::StrictNe;
            m_Out.Action(strict && m_Out.SwfVersion() >= 6 ? kActionStrictEquals : kActionEquals2);
            if (e.m_nOperator == Token::Ne || e.m_nOperator == Token::StrictNe) m_Out.Action(kActionNot);
            break;
        }
        case ExprKind::Relational:
            // Operands keep their order; > and <= compare the swapped pair.
            switch (e.m_nOperator) {
                case Token::Less:
                    m_Out.Action(kActionLess2);
                    break;
                case Token::Ge:
                    m_Out.Action(kActionLess2);
                    m_Out.Action(kActionNot);
                    break;
                case Token::Greater:
                    m_Out.Action(kActionStackSwap);
                    m_Out.Action(kActionLess2);
                    break;
                default:  // <=
                    m_Out.Action(kActionStackSwap);
                    m_Out.Action(kActionLess2);
                    m_Out.Action(kActionNot);
                    break;
            }
            break;
        default:
            break;
    }
    EndValue(want);
}

void AsCodeGen::EmitUnary(const AsUnaryExpression& e, bool want) {
    const AsExpression& x = *e.m_pOperand;
    switch (e.m_nOperator) {
        case Token::PlusPlus:
        case Token::MinusMinus:
            EmitIncDec(e, want);
            return;
        case Token::Void:
            EmitExpr(x, false);
            if (want) m_Out.PushUndefined();
            return;
        case Token::Delete:
            if (x.IsMemberAccess() || x.IsIndexAccess()) {
                auto& a = static_cast<const AsAccessExpression&>(x);
                EmitValue(*a.m_pObject);
                if (x.IsMemberAccess())
                    PushName(a.m_pMember->GetText());
                else
                    EmitValue(*a.m_pMember);
                m_Out.Action(kActionDelete);
            } else if (x.IsIdentifier()) {
                PushName(x.GetText());
                m_Out.Action(kActionDelete2);
            } else {
                EmitExpr(x, false);
                m_Out.PushBoolean(1);
            }
            EndValue(want);
            return;
        case Token::Minus:
            m_Out.PushInteger(0);
            EmitValue(x);
            m_Out.Action(kActionSubtract);
            break;
        case Token::Plus:
            EmitValue(x);
            break;
        case Token::Not:
            EmitValue(x);
            m_Out.Action(kActionNot);
            break;
        case Token::Tilde:
            EmitValue(x);
            m_Out.PushInteger(-1);
            m_Out.Action(kActionBitXor);
            break;
        case Token::Typeof:
            EmitValue(x);
            m_Out.Action(kActionTypeOf);
            break;
        default:
            Fail(e.Line(), "unknown operator");
            return;
    }
    EndValue(want);
}

// Pushes object and member name/index of a member or index target. With
// `again`, leaves [object, member, current value]. Operands with side effects
// are computed once, through registers 1 and 2.
bool AsCodeGen::EmitMemberTarget(const AsAccessExpression& t, bool again) {
    auto pushMember = [&] {
        if (t.IsMemberAccess()) {
            PushName(t.m_pMember->GetText());
        } else {
            bool lower = m_bLowerCaseStrings;
            m_bLowerCaseStrings = true;
            EmitValue(*t.m_pMember);
            m_bLowerCaseStrings = lower;
        }
    };
    if (t.IsMemberAccess()) MemberChecks(t);
    if (!again || (IsPure(*t.m_pObject) && IsPure(*t.m_pMember))) {
        EmitValue(*t.m_pObject);
        pushMember();
        if (again) {
            EmitValue(*t.m_pObject);
            pushMember();
            m_Out.Action(kActionGetMember);
        }
        return true;
    }
    if (m_bMemberRegistersBusy) {
        Fail(t.Line(), "expression too complex: simplify the nested compound assignment");
        return false;
    }
    m_bMemberRegistersBusy = true;
    EmitValue(*t.m_pObject);
    m_Out.StoreRegister(1);
    pushMember();
    m_Out.StoreRegister(2);
    m_Out.PushRegister(1);
    m_Out.PushRegister(2);
    m_Out.Action(kActionGetMember);
    m_bMemberRegistersBusy = false;
    return true;
}

void AsCodeGen::EmitIncDec(const AsUnaryExpression& e, bool want) {
    const AsExpression& x = *e.m_pOperand;
    uint8_t step = e.m_nOperator == Token::PlusPlus ? kActionIncrement : kActionDecrement;
    bool postfix = e.Kind() == ExprKind::Postfix;
    uint8_t store;
    if (x.IsMemberAccess() || x.IsIndexAccess()) {
        if (!EmitMemberTarget(static_cast<const AsAccessExpression&>(x), true)) return;
        store = kActionSetMember;
    } else if (x.IsIdentifier()) {
        auto& id = static_cast<const AsIdentifierExpression&>(x);
        int number = id.PropertyNumber();
        if (number >= 0 && !m_bInWith) {
            PushText("");
            PushPropertyNumber(number);
            PushText("");
            PushPropertyNumber(number);
            m_Out.Action(kActionGetProperty);
            store = kActionSetProperty;
        } else {
            PushName(id.GetText());
            PushName(id.GetText());
            m_Out.Action(kActionGetVariable);
            store = kActionSetVariable;
        }
    } else if (x.Kind() == ExprKind::ObjectVariable) {
        auto& a = static_cast<const AsAccessExpression&>(x);
        for (int i = 0; i < 2; ++i) {
            EmitTargetPath(*a.m_pObject);
            PushText(":");
            m_Out.Action(kActionStringAdd);
            EmitTargetPath(*a.m_pMember);
            m_Out.Action(kActionStringAdd);
        }
        m_Out.Action(kActionGetVariable);
        store = kActionSetVariable;
    } else {
        Fail(e.Line(), "cannot increment or decrement this expression");
        return;
    }
    if (want && postfix) m_Out.StoreRegister(0);  // the value before the step
    m_Out.Action(step);
    if (want && !postfix) m_Out.StoreRegister(0);
    m_Out.Action(store);
    if (want) m_Out.PushRegister(0);
}

void AsCodeGen::EmitAssign(const AsSetVariableExpression& e, bool want) {
    const AsExpression& t = *e.m_pTarget;
    Token op = e.m_nOperator;
    bool compound = op != Token::Assign;
    uint8_t opAction = 0;
    switch (op) {
        case Token::Assign:
            break;
        case Token::MulAssign:
            opAction = kActionMultiply;
            break;
        case Token::DivAssign:
            opAction = kActionDivide;
            break;
        case Token::ModAssign:
            opAction = kActionModulo;
            break;
        case Token::AddAssign:
            opAction = kActionAdd2;
            break;
        case Token::SubAssign:
            opAction = kActionSubtract;
            break;
        case Token::AndAssign:
            opAction = kActionBitAnd;
            break;
        case Token::XorAssign:
            opAction = kActionBitXor;
            break;
        case Token::OrAssign:
            opAction = kActionBitOr;
            break;
        case Token::ShlAssign:
            opAction = kActionBitLShift;
            break;
        case Token::ShrAssign:
            opAction = kActionBitRShift;
            break;
        case Token::UShrAssign:
            opAction = kActionBitURShift;
            break;
        default:
            Fail(e.Line(), "unknown assignment operator");
            return;
    }
    uint8_t store;
    if (t.IsMemberAccess() || t.IsIndexAccess()) {
        auto& a = static_cast<const AsAccessExpression&>(t);
        if (t.IsMemberAccess() && a.m_pObject->IsIdentifier()) {
            const std::string& obj = a.m_pObject->GetText();
            if (AsEqualsLowered(obj, "stage") || AsEqualsLowered(obj, "sharedobject") ||
                AsEqualsLowered(obj, "_global"))
                m_Unit.Document().SetUsesFlash6Script(true);
        }
        if (!EmitMemberTarget(a, compound)) return;
        store = kActionSetMember;
    } else if (t.IsIdentifier()) {
        auto& id = static_cast<const AsIdentifierExpression&>(t);
        int number = id.PropertyNumber();
        if (number >= 0 && !m_bInWith) {
            PushText("");
            PushPropertyNumber(number);
            if (compound) {
                PushText("");
                PushPropertyNumber(number);
                m_Out.Action(kActionGetProperty);
            }
            store = kActionSetProperty;
        } else {
            PushName(id.GetText());
            if (compound) {
                PushName(id.GetText());
                m_Out.Action(kActionGetVariable);
            }
            store = kActionSetVariable;
        }
    } else if (t.Kind() == ExprKind::ObjectVariable) {
        auto& a = static_cast<const AsAccessExpression&>(t);
        for (int i = 0; i < (compound ? 2 : 1); ++i) {
            EmitTargetPath(*a.m_pObject);
            PushText(":");
            m_Out.Action(kActionStringAdd);
            EmitTargetPath(*a.m_pMember);
            m_Out.Action(kActionStringAdd);
        }
        if (compound) m_Out.Action(kActionGetVariable);
        store = kActionSetVariable;
    } else {
        Fail(e.Line(), "cannot assign to this expression");
        return;
    }
    EmitValue(*e.m_pValue);
    if (compound) m_Out.Action(opAction);
    if (want) m_Out.StoreRegister(0);
    m_Out.Action(store);
    if (want) m_Out.PushRegister(0);
}

void AsCodeGen::EmitQuestColon(const AsQuestColonExpression& e, bool want) {
    EmitCondition(*e.m_pCondition);
    size_t toElse = m_Out.BranchForward(kActionIf);
    EmitExpr(*e.m_pThen, want);
    size_t toEnd = m_Out.BranchForward(kActionJump);
    m_Out.PatchBranch(toElse, m_Out.Position());
    if (e.m_pElse)
        EmitExpr(*e.m_pElse, want);
    else if (want)
        m_Out.PushUndefined();
    m_Out.PatchBranch(toEnd, m_Out.Position());
}

void AsCodeGen::EmitNew(const AsNewExpression& e, bool want) {
    int count = e.m_pArgs ? e.m_pArgs->GetCount() : 0;
    for (int i = count - 1; i >= 0; --i) EmitValue(*e.m_pArgs->GetAt(i));
    if (e.m_pArgs)
        m_Out.PushInteger(count);
    else
        m_Out.PushNumberZero();
    const AsExpression& c = *e.m_pClass;
    if (c.IsMemberAccess() || c.IsIndexAccess()) {
        auto& a = static_cast<const AsAccessExpression&>(c);
        if (c.IsMemberAccess()) MemberChecks(a);
        EmitValue(*a.m_pObject);
        if (c.IsMemberAccess())
            PushName(a.m_pMember->GetText());
        else
            EmitValue(*a.m_pMember);
        m_Out.Action(kActionNewMethod);
        m_Unit.Document().SetUsesFlash6Script(true);
        if (c.IsMemberAccess() && a.m_pObject->IsIdentifier() && AsLower(a.m_pObject->GetText()) == "textfield" &&
            AsLower(a.m_pMember->GetText()) == "stylesheet")
            m_Unit.Document().SetUsesFlash7Script(true);
    } else if (c.IsIdentifier()) {
        PushName(c.GetText());
        m_Out.Action(kActionNewObject);
        if (e.m_Class == NewClass::Flash6)
            m_Unit.Document().SetUsesFlash6Script(true);
        else if (e.m_Class == NewClass::Flash7)
            m_Unit.Document().SetUsesFlash7Script(true);
    } else {
        // A constructor given by value: NewMethod with an undefined name calls it.
        EmitValue(c);
        m_Out.PushUndefined();
        m_Out.Action(kActionNewMethod);
    }
    EndValue(want);
}

void AsCodeGen::EmitArrayInit(const AsArrayInitializerExpression& e, bool want) {
    int count = e.m_pElements ? e.m_pElements->GetCount() : 0;
    for (int i = count - 1; i >= 0; --i) EmitValue(*e.m_pElements->GetAt(i));
    if (e.m_pElements)
        m_Out.PushInteger(count);
    else
        m_Out.PushNumberZero();
    m_Out.Action(kActionInitArray);
    EndValue(want);
}

void AsCodeGen::EmitObjectInit(const AsObjectInitializerExpression& e, bool want) {
    int count = e.m_pPairs ? e.m_pPairs->GetCount() : 0;
    for (int i = 0; i < count; ++i) EmitValue(*e.m_pPairs->GetAt(i));
    if (e.m_pPairs)
        m_Out.PushInteger(count);
    else
        m_Out.PushNumberZero();
    m_Out.Action(kActionInitObject);
    EndValue(want);
}

void AsCodeGen::EmitFunctionLiteral(const AsFunctionLiteral& e, bool want) {
    EmitFunction(e.m_Fn, e.Line());
    EndValue(want);
}

}  // namespace glim::script
