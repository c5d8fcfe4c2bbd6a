/*
 * Walks the parsed tree and computes it directly: Run takes statements and hands their expressions
 * to Eval, which calls itself for operands. Variables are read and written through m_Env, so an
 * assignment is visible to whatever is evaluated next and the order of operands matters.
 * Conditions and logical operators take a value as true when it is above zero, and comparisons
 * give 1 or 0. Node kinds without a case yield 0 and raise no error.
 */
#include "script/evaluate.h"

#include "base/text/numbers.h"
#include "script/compile_unit.h"
#include "script/word_table.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <random>

namespace glim::script {

namespace {

// Decimal text read in the "C" convention; a lone ',' counts as the decimal point.
float ParseDecimal(std::string text) {
    // A '.' anywhere wins; only without one does the last ',' become the point, so "1,5" reads as
    // 1.5.
    if (text.find('.') == std::string::npos) {
        size_t comma = text.rfind(',');
        if (comma != std::string::npos) text[comma] = '.';
    }
    if (!text.empty() && text[0] == '.') text.insert(text.begin(), '0');
    double v = 0.0;
    // from_chars ignores the locale and stops at the first character that does not fit. When it
    // can read nothing, as with empty text, v keeps its 0.
    std::from_chars(text.data(), text.data() + text.size(), v);
    return static_cast<float>(v);
}

}  // namespace

// Only an expression statement gives its value back; a block or an if returns 0 whatever ran
// inside it. The body, the expression and the else branch may be null, but a condition and a then
// branch must be present.
float AsEvaluator::Run(AsStatement& s) {
    switch (s.Kind()) {
        case StmtKind::Block: {
            auto& b = static_cast<AsBlockStatement&>(s);
            if (b.m_pBody)
                for (AsStatement* st : *b.m_pBody) Run(*st);
            return 0.0f;
        }
        case StmtKind::Expression: {
            auto& es = static_cast<AsExpressionStatement&>(s);
            return es.m_pExpr ? Eval(*es.m_pExpr) : 0.0f;
        }
        case StmtKind::If: {
            auto& is = static_cast<AsIfStatement&>(s);
            // The test is "above zero", not "non-zero": -1 and NaN both take the else branch.
            if (Eval(*is.m_pCondition) > 0.0f)
                Run(*is.m_pThen);
            else if (is.m_pElse)
                Run(*is.m_pElse);
            return 0.0f;
        }
        default:
            return 0.0f;
    }
}

void AsEvaluator::Assign(const AsExpression& target, float value) {
    // A target that is not a plain identifier stores nothing, yet the expression around it still
    // yields its value.
    if (target.IsIdentifier()) m_Env.SetNamedValue(target.GetText(), value);
}

float AsEvaluator::MathCall(const AsCallExpression& e) {
    const std::string& n = e.Name();
    if (n == "random") {
        // One generator per compile unit, seeded once when the unit was made.
        std::uniform_real_distribution<float> dist(0.0f, 1.0f);
        // Returns before the arguments are looked at, so a side effect written inside them does
        // not happen.
        return dist(m_Unit.Random());
    }
    // A missing argument counts as 0, and arguments past the second are not evaluated.
    float a = e.ArgCount() > 0 ? Eval(*e.Arg(0)) : 0.0f;
    float b = e.ArgCount() > 1 ? Eval(*e.Arg(1)) : 0.0f;
    double x = a;
    if (n == "abs") return static_cast<float>(std::fabs(x));
    if (n == "floor") return static_cast<float>(std::floor(x));
    if (n == "ceil") return static_cast<float>(std::ceil(x));
    if (n == "sin") return static_cast<float>(std::sin(x));
    if (n == "cos") return static_cast<float>(std::cos(x));
    if (n == "tan") return static_cast<float>(std::tan(x));
    if (n == "asin") return static_cast<float>(std::asin(x));
    if (n == "acos") return static_cast<float>(std::acos(x));
    if (n == "atan") return static_cast<float>(std::atan(x));
    if (n == "exp") return static_cast<float>(std::exp(x));
    if (n == "log") return static_cast<float>(std::log(x));
    if (n == "sqrt") return static_cast<float>(std::sqrt(x));
    // Halves go up: 2.5 gives 3 and -2.5 gives floor(-2.0) = -2, where std::round would give -3.
    if (n == "round") return static_cast<float>(std::floor(x + 0.5));
    if (n == "atan2") return static_cast<float>(std::atan2(x, static_cast<double>(b)));
    if (n == "pow") return static_cast<float>(std::pow(x, static_cast<double>(b)));
    // With a NaN both comparisons are false, so min returns its first argument and max its second.
    if (n == "min") return a >= b ? b : a;
    if (n == "max") return a > b ? a : b;
    return 0.0f;
}

float AsEvaluator::Eval(const AsExpression& e) {
    switch (e.Kind()) {
        case ExprKind::Identifier:
            return m_Env.GetNamedValue(e.GetText());
        case ExprKind::Integer:
            return static_cast<float>(platform::LeadingDouble(e.GetText()));
        case ExprKind::Float:
            return ParseDecimal(e.GetText());
        case ExprKind::True:
            return 1.0f;
        case ExprKind::False:
            return 0.0f;
        case ExprKind::Multiplicative:
        case ExprKind::Additive: {
            auto& b = static_cast<const AsBinaryExpression&>(e);
            // The left value is stored before the right is evaluated, because either may change a
            // variable: with a = 1, a++ + a is 1 + 2 = 3.
            float l = Eval(*b.m_pLeft);
            float r = Eval(*b.m_pRight);
            switch (b.m_nOperator) {
                case Token::Star:
                    return l * r;
                case Token::Slash:
                    return l / r;
                case Token::Percent:
                    return std::fmod(l, r);  // sign of the dividend; NaN for a zero divisor
                case Token::Plus:
                    return l + r;
                default:
                    return l - r;
            }
        }
        case ExprKind::Relational: {
            auto& b = static_cast<const AsBinaryExpression&>(e);
            float l = Eval(*b.m_pLeft);
            float r = Eval(*b.m_pRight);
            // With a NaN on either side, < and <= give 1 while > and >= give 0. Each pair stays an
            // exact opposite: l < r is always the reverse of l >= r.
            bool unordered = std::isnan(l) || std::isnan(r);
            switch (b.m_nOperator) {
                case Token::Less:
                    return (l < r || unordered) ? 1.0f : 0.0f;
                case Token::Greater:
                    return l > r ? 1.0f : 0.0f;
                case Token::Le:
                    return (l <= r || unordered) ? 1.0f : 0.0f;
                case Token::Ge:
                    return l >= r ? 1.0f : 0.0f;
                default:
                    return 0.0f;
            }
        }
        case ExprKind::Equality: {
            auto& b = static_cast<const AsBinaryExpression&>(e);
            float l = Eval(*b.m_pLeft);
            float r = Eval(*b.m_pRight);
            bool unordered = std::isnan(l) || std::isnan(r);
            // Both operands are floats, so the strict and the loose form are the same test. NaN
            // equals everything here, itself included, and != stays the exact reverse.
            bool eq = b.m_nOperator == Token::Eq || b.m_nOperator == Token::StrictEq;
            if (eq) return (l == r || unordered) ? 1.0f : 0.0f;
            return (!unordered && l != r) ? 1.0f : 0.0f;
        }
        case ExprKind::Logical: {
            auto& b = static_cast<const AsBinaryExpression&>(e);
            // Both sides are evaluated before the operator is looked at, so there is no short
            // circuit: a || b++ raises b even when a is true.
            float l = Eval(*b.m_pLeft);
            float r = Eval(*b.m_pRight);
            if (b.m_nOperator == Token::AndAnd) return (l > 0.0f && r > 0.0f) ? 1.0f : 0.0f;
            return (l > 0.0f || r > 0.0f) ? 1.0f : 0.0f;
        }
        case ExprKind::ObjectProperty: {
            auto& a = static_cast<const AsAccessExpression&>(e);
            if (a.m_pObject->IsIdentifier() && a.m_pMember->IsIdentifier() &&
                AsLower(a.m_pObject->GetText()) == "math" && AsLower(a.m_pMember->GetText()) == "pi")
                return 3.141593f;
            return 0.0f;
        }
        case ExprKind::Call: {
            auto& c = static_cast<const AsCallExpression&>(e);
            // Any other call gives 0 without evaluating its arguments.
            return c.m_Builtin == Builtin::MathMethod ? MathCall(c) : 0.0f;
        }
        case ExprKind::Unary:
        case ExprKind::Postfix: {
            auto& u = static_cast<const AsUnaryExpression&>(e);
            switch (u.m_nOperator) {
                case Token::PlusPlus:
                case Token::MinusMinus: {
                    // With x = 5, x++ stores 6 and yields 5, while ++x stores 6 and yields 6.
                    float v = Eval(*u.m_pOperand);
                    float next = u.m_nOperator == Token::PlusPlus ? v + 1.0f : v - 1.0f;
                    Assign(*u.m_pOperand, next);
                    return e.Kind() == ExprKind::Postfix ? v : next;  // postfix yields the old value
                }
                case Token::Minus:
                    return -Eval(*u.m_pOperand);
                case Token::Plus:
                    return Eval(*u.m_pOperand);
                case Token::Not: {
                    float v = Eval(*u.m_pOperand);
                    return (v == 0.0f || std::isnan(v)) ? 1.0f : 0.0f;
                }
                default:
                    return 0.0f;
            }
        }
        case ExprKind::SetVariable: {
            auto& s = static_cast<const AsSetVariableExpression&>(e);
            float v;
            switch (s.m_nOperator) {
                case Token::Assign:
                    v = Eval(*s.m_pValue);
                    break;
                case Token::MulAssign:
                case Token::DivAssign:
                case Token::AddAssign:
                case Token::SubAssign:
                case Token::ModAssign: {
                    // The target is read before the value is evaluated: with x = 2, x += x++ adds
                    // 2 + 2 and stores 4 over the 3 that x++ left.
                    float l = Eval(*s.m_pTarget);
                    float r = Eval(*s.m_pValue);
                    v = s.m_nOperator == Token::MulAssign   ? l * r
                        : s.m_nOperator == Token::DivAssign ? l / r
                        : s.m_nOperator == Token::AddAssign ? l + r
                        : s.m_nOperator == Token::SubAssign ? l - r
                                                            : std::fmod(l, r);
                    break;
                }
                default:
                    // Leaves before either side is evaluated or anything is stored.
                    return 0.0f;
            }
            Assign(*s.m_pTarget, v);
            // Yielding the stored value makes chains work: in a = b = 3 the inner assignment
            // passes 3 on to a.
            return v;
        }
        default:
            return 0.0f;
    }
}

}  // namespace glim::script
