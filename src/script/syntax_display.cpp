/*
 * Turns the syntax tree of a compile unit into a tree of text items for display. DumpStatements
 * and DumpFunctions create the roots, and the DumpTree overloads recurse through lists, statements
 * and expressions, appending each node under the parent item they are handed. Small helpers handle
 * the parts that recur or may be absent. The syntax nodes are only read, and ToText renders a
 * finished item tree as indented lines.
 */
#include "script/syntax_display.h"

#include "script/compile_unit.h"

namespace glim::script {

// Two spaces per level: called with 1, the item starts after two spaces and its children after
// four. Each item ends its own line, so the children's text is simply appended. The expanded flag
// is not consulted, so collapsed items are printed too. indent must not be negative, since the
// cast would turn it into a huge length.
std::string AsTreeItem::ToText(int indent) const {
    std::string out(static_cast<size_t>(indent) * 2, ' ');
    out += text;
    out += '\n';
    for (const auto& c : children) out += c.ToText(indent + 1);
    return out;
}

namespace {

// A token's value type over its text.
void DumpToken(ValueType valueType, const std::string& text, AsTreeItem& parent) {
    AsTreeItem& type = parent.Add(ValueTypeName(valueType));
    type.Add(text);
    type.expanded = true;
}

// A null list adds nothing, while an empty one still adds its "function args" heading. Handler
// statements use this too, so their events or targets appear under that same heading.
void DumpParams(const AsParameterList* params, AsTreeItem& parent) {
    if (!params) return;
    AsTreeItem& item = parent.Add("function args");
    for (const std::string* name : *params)
        DumpToken(kValString, *name, item);  // names, event names and targets are all string tokens
    item.expanded = true;
}

// Also used for array elements and object pairs, which therefore show up as an "argument list".
// Null adds nothing; an empty list leaves the bare heading.
void DumpArgs(const AsArgumentList* args, AsTreeItem& parent) {
    if (!args) return;
    AsTreeItem& item = parent.Add("argument list");
    for (const AsExpression* a : *args) DumpTree(*a, item);
    item.expanded = true;
}

// For `var a = 1, b` this gives an item "a =" with the value below it, then a plain "b" with no
// children.
void DumpVars(const AsVariableList* vars, AsTreeItem& parent) {
    if (!vars) return;
    AsTreeItem& item = parent.Add("variable list");
    for (const AsVariableDeclarator& d : *vars) {
        AsTreeItem& v = item.Add(d.m_pInit ? d.Name() + " =" : d.Name());
        if (d.m_pInit) DumpTree(*d.m_pInit, v);
        v.expanded = true;
    }
    item.expanded = true;
}

// The label is added even for a null pointer, so an optional part keeps its place and the numbered
// labels keep their meaning. Unlike most helpers here, it leaves the expanded flag as Add set it.
void Labelled(const char* label, const AsExpression* e, AsTreeItem& parent) {
    AsTreeItem& item = parent.Add(label);
    if (e) DumpTree(*e, item);
}

void Labelled(const char* label, const AsStatement* s, AsTreeItem& parent) {
    AsTreeItem& item = parent.Add(label);
    if (s) DumpTree(*s, item);
}

// Shared by function statements and function literals: the name is the heading, with parameters
// first and the body after them. A null body leaves just the name and any parameters.
void DumpFunction(const AsFunctionPart& fn, AsTreeItem& parent) {
    AsTreeItem& item = parent.Add(fn.Name());
    DumpParams(fn.m_pParams, item);
    if (fn.m_pBody) DumpTree(*fn.m_pBody, item);
    item.expanded = true;
}

}  // namespace

void DumpTree(const AsStatementList& list, AsTreeItem& parent) {
    AsTreeItem& item = parent.Add("statement list");
    for (const AsStatement* s : list) DumpTree(*s, item);
    item.expanded = true;
}

// Works in two passes over the kind. The first switch takes the kinds that supply their own
// heading and must return, since breaking out of it would add a second item named after the kind.
void DumpTree(const AsStatement& s, AsTreeItem& parent) {
    switch (s.Kind()) {
        case StmtKind::Variable:
            DumpVars(static_cast<const AsVariableStatement&>(s).m_pVars, parent);
            return;
        case StmtKind::Function:
            DumpFunction(static_cast<const AsFunctionStatement&>(s).m_Fn, parent);
            return;
        case StmtKind::Catch: {
            auto& c = static_cast<const AsCatchClause&>(s);
            // The clause has no title of its own, so an item with empty text groups its parts. A
            // null condition still leaves a bare "expression" entry.
            AsTreeItem& item = parent.Add("");
            item.Add(c.Variable());
            Labelled("expression", c.m_pCondition, item);
            Labelled("statement", c.m_pBody, item);
            item.Add("stmt list");
            return;
        }
        default:
            break;
    }
    // Kinds with no case in the switch below stay as this single item without children.
    AsTreeItem& item = parent.Add(s.GetKindName());
    switch (s.Kind()) {
        case StmtKind::Block:
            // The body is dereferenced unchecked, so a block must always own a list, even an empty
            // one.
            DumpTree(*static_cast<const AsBlockStatement&>(s).m_pBody, item);
            item.expanded = true;
            break;
        case StmtKind::Expression:
            DumpTree(*static_cast<const AsExpressionStatement&>(s).m_pExpr, item);
            break;
        case StmtKind::If: {
            auto& i = static_cast<const AsIfStatement&>(s);
            Labelled("expression", i.m_pCondition, item);
            Labelled("statement 1", i.m_pThen, item);
            Labelled("statement 2", i.m_pElse, item);
            break;
        }
        // Both loops share one node type, and the condition is listed first even for do..while,
        // where the source puts it after the body.
        case StmtKind::While:
        case StmtKind::DoWhile: {
            auto& w = static_cast<const AsWhileStatement&>(s);
            Labelled("expression", w.m_pCondition, item);
            Labelled("statement", w.m_pBody, item);
            break;
        }
        // All five entries are always present. In `for (; i < 3;)` the test still lands under
        // "expression 2", with "expression 1" and "expression 3" left empty.
        case StmtKind::For: {
            auto& f = static_cast<const AsForStatement&>(s);
            AsTreeItem& vars = item.Add("vars");
            DumpVars(f.m_pVars, vars);
            Labelled("expression 1", f.m_pInit, item);
            Labelled("expression 2", f.m_pCondition, item);
            Labelled("expression 3", f.m_pUpdate, item);
            Labelled("statement", f.m_pBody, item);
            break;
        }
        // "expression 1" is the loop variable and "expression 2" the object walked; a variable
        // list, if there is one, goes under "vars" instead.
        case StmtKind::ForIn: {
            auto& f = static_cast<const AsForInStatement&>(s);
            AsTreeItem& vars = item.Add("vars");
            DumpVars(f.m_pVars, vars);
            Labelled("expression 1", f.m_pVariable, item);
            Labelled("expression 2", f.m_pObject, item);
            Labelled("statement", f.m_pBody, item);
            break;
        }
        case StmtKind::Break:
        case StmtKind::Continue: {
            auto& j = static_cast<const AsJumpStatement&>(s);
            // A jump without a label gets no child, rather than one with empty text.
            if (!j.Label().empty()) item.Add(j.Label());
            item.expanded = true;
            break;
        }
        case StmtKind::Return:
            // The expression is optional here, as a plain `return;` has none.
            if (auto* e = static_cast<const AsReturnStatement&>(s).m_pExpr) DumpTree(*e, item);
            item.expanded = true;
            break;
        case StmtKind::Throw:
            // Throw reuses the return node, but its expression must be set: it is dereferenced
            // without a test.
            DumpTree(*static_cast<const AsReturnStatement&>(s).m_pExpr, item);
            break;
        case StmtKind::With: {
            auto& w = static_cast<const AsWithStatement&>(s);
            // Object and body are added without labels, so only their order tells them apart.
            DumpTree(*w.m_pObject, item);
            DumpTree(*w.m_pBody, item);
            item.expanded = true;
            break;
        }
        case StmtKind::Include:
            item.Add(static_cast<const AsIncludeStatement&>(s).m_strFile);
            item.expanded = true;
            break;
        case StmtKind::InitClip:
            DumpTree(*static_cast<const AsInitClipStatement&>(s).m_pBody, item);
            item.expanded = true;
            break;
        case StmtKind::On:
        case StmtKind::OnClipEvent:
        case StmtKind::TellTarget: {
            auto& h = static_cast<const AsHandlerStatement&>(s);
            DumpParams(h.m_pEvents, item);
            DumpTree(*h.m_pBody, item);
            item.expanded = true;
            break;
        }
        case StmtKind::Try: {
            auto& t = static_cast<const AsTryStatement&>(s);
            Labelled("block", t.m_pTry, item);
            // The "catch" entry is added even when there are no clauses, so a try with only a
            // finally block shows it empty.
            AsTreeItem& c = item.Add("catch");
            if (t.m_pCatches) DumpTree(*t.m_pCatches, c);
            Labelled("finally", t.m_pFinally, item);
            break;
        }
        case StmtKind::Switch: {
            auto& sw = static_cast<const AsSwitchStatement&>(s);
            Labelled("expression", sw.m_pDiscriminant, item);
            AsTreeItem& clauses = item.Add("clauses");
            AsTreeItem& list = clauses.Add("clauses list");
            if (sw.m_pClauses)
                for (const AsStatementList* c : *sw.m_pClauses) DumpTree(*c, list);
            list.expanded = true;
            break;
        }
        default:
            break;
    }
}

// Function literals and identifiers return early because they are shown by name: `foo` becomes a
// single item "foo" with no kind above it. Other expressions get a kind heading first, then their
// operands below.
void DumpTree(const AsExpression& e, AsTreeItem& parent) {
    switch (e.Kind()) {
        case ExprKind::FunctionLiteral:
            DumpFunction(static_cast<const AsFunctionLiteral&>(e).m_Fn, parent);
            return;
        case ExprKind::Identifier: {
            AsTreeItem& item = parent.Add(e.GetText());
            item.expanded = true;
            return;
        }
        default:
            break;
    }
    AsTreeItem& item = parent.Add(e.GetKindName());
    switch (e.Kind()) {
        case ExprKind::Float:
        case ExprKind::Integer:
        case ExprKind::String:
        case ExprKind::RegExp:
            // A literal takes three levels: its kind, its value type and its text. The type comes
            // from the node's m_nValueType, not from the kind.
            DumpToken(e.m_nValueType, e.GetText(), item);
            item.expanded = true;
            break;
        case ExprKind::Comma:
        case ExprKind::Logical:
        case ExprKind::Bitwise:
        case ExprKind::Equality:
        case ExprKind::Relational:
        case ExprKind::Shift:
        case ExprKind::Multiplicative:
        // Only the two operands are added below, so the operator can show only through the kind
        // name in the heading.
        case ExprKind::Additive: {
            auto& b = static_cast<const AsBinaryExpression&>(e);
            Labelled("expression 1", b.m_pLeft, item);
            Labelled("expression 2", b.m_pRight, item);
            break;
        }
        case ExprKind::QuestColon: {
            // For `a ? b : c` the three expressions are a, b and c, in that order.
            auto& q = static_cast<const AsQuestColonExpression&>(e);
            Labelled("expression 1", q.m_pCondition, item);
            Labelled("expression 2", q.m_pThen, item);
            Labelled("expression 3", q.m_pElse, item);
            item.expanded = true;
            break;
        }
        case ExprKind::Unary:
        case ExprKind::Postfix:
            DumpTree(*static_cast<const AsUnaryExpression&>(e).m_pOperand, item);
            break;
        case ExprKind::SetVariable: {
            auto& s = static_cast<const AsSetVariableExpression&>(e);
            Labelled("variable", s.m_pTarget, item);
            Labelled("value", s.m_pValue, item);
            item.expanded = true;
            break;
        }
        case ExprKind::ObjectProperty:
        case ExprKind::ObjectVariable:
        case ExprKind::ObjectArray: {
            auto& a = static_cast<const AsAccessExpression&>(e);
            // The three access forms share one node type and differ only in labels. `a[i]` gives
            // "expression 1" and "expression 2"; the other two give "target" followed by
            // "property" or "variable".
            bool index = e.Kind() == ExprKind::ObjectArray;
            Labelled(index ? "expression 1" : "target", a.m_pObject, item);
            Labelled(index                                  ? "expression 2"
                     : e.Kind() == ExprKind::ObjectProperty ? "property"
                                                            : "variable",
                     a.m_pMember, item);
            break;
        }
        case ExprKind::Call:
        case ExprKind::GenericCall: {
            auto& c = static_cast<const AsCallExpression&>(e);
            // The callee comes first and has no label; the arguments follow under their own
            // heading, which is missing when the list is null.
            DumpTree(*c.m_pCallee, item);
            DumpArgs(c.m_pArgs, item);
            item.expanded = true;
            break;
        }
        case ExprKind::New: {
            auto& n = static_cast<const AsNewExpression&>(e);
            Labelled("expression 1", n.m_pClass, item);
            // Unlike a call, `new` always gets an "args" entry, which stays empty when the
            // argument list is null.
            AsTreeItem& args = item.Add("args");
            DumpArgs(n.m_pArgs, args);
            break;
        }
        case ExprKind::ArrayInitializer:
            DumpArgs(static_cast<const AsArrayInitializerExpression&>(e).m_pElements, item);
            break;
        case ExprKind::ObjectInitializer:
            // Pairs travel as an ordinary argument list, so `{x: 1}` shows a pair with the leaf x
            // and the value 1 under "expression".
            DumpArgs(static_cast<const AsObjectInitializerExpression&>(e).m_pPairs, item);
            break;
        case ExprKind::Pair: {
            auto& p = static_cast<const AsPairExpression&>(e);
            item.Add(p.Key());
            Labelled("expression", p.m_pValue, item);
            break;
        }
        default:
            break;
    }
}

// Builds a new tree on each call and returns it by value; a unit without statements gives just the
// root.
AsTreeItem DumpStatements(const AsCompileUnit& unit) {
    AsTreeItem root{"Global Statements", true, {}};
    for (int i = 0; i < unit.GetStatementCount(); ++i) DumpTree(*unit.GetStatement(i), root);
    return root;
}

// The same walk over the unit's function list, kept under a root of its own.
AsTreeItem DumpFunctions(const AsCompileUnit& unit) {
    AsTreeItem root{"Functions", true, {}};
    for (int i = 0; i < unit.GetFunctionCount(); ++i) DumpTree(*unit.GetFunction(i), root);
    return root;
}

}  // namespace glim::script
