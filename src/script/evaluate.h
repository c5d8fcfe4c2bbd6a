#pragma once
// The script interpreter the 3D effects use: every value is a single-precision
// float, variables live in an AsEnvironment, and only blocks, expression
// statements and if statements run.

#include "script/ast.h"
#include "script/script_document.h"

namespace glim::script {

class AsCompileUnit;

class AsEvaluator {
public:
    AsEvaluator(AsCompileUnit& unit, AsEnvironment& env) : m_Unit(unit), m_Env(env) {}
    float Run(AsStatement& s);
    float Eval(const AsExpression& e);

private:
    void Assign(const AsExpression& target, float value);
    float MathCall(const AsCallExpression& e);

    AsCompileUnit& m_Unit;
    AsEnvironment& m_Env;
};

}  // namespace glim::script
