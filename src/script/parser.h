#pragma once
// Recursive-descent parser of ActionScript: statements (parser_stmt.cpp) and
// expressions (parser_expr.cpp). It fills the compile unit's node lists and
// reports the first error through the unit.

#include "script/ast.h"
#include "script/lexer.h"

namespace glim::script {

class AsCompileUnit;

class AsParser {
public:
    AsParser(AsCompileUnit& unit, AsLexer& lexer) : m_Unit(unit), m_Lexer(lexer) {}

    // Parses top-level elements until the end, a failed element or an error.
    void ParseProgram();

private:
    friend class NestingGuard;

    // Tokens (one token of look-ahead).
    int Peek();
    int Next(TokenValue* token = nullptr, int* line = nullptr);
    int PeekLine();
    bool Failed() const;
    void Error(int messageId);               // at the lexer's current line
    void ErrorAt(int line, int messageId);
    bool Enter();                            // false (and an error) when nested too deeply
    void Leave() { --m_nNesting; }
    ExprPtr Checked(ExprPtr e);              // error when the tree is too deep

    // Statements.
    bool ParseTopLevelElement();
    StmtPtr ParseStatement();
    StmtPtr ParseStatementInner();
    bool ParseFunctionDeclaration();
    std::unique_ptr<AsFunctionStatement> ParseFunctionStatement();
    std::unique_ptr<AsFunctionLiteral> ParseFunctionExpression();
    bool ParseFunctionPart(bool named, AsFunctionPart& part, int& line);
    ListPtr ParseBlock();
    ListPtr ParseStatementList(bool withFunctions);
    StmtPtr ParseInclude();
    StmtPtr ParseInitClip();
    StmtPtr ParseVariableStatement();
    StmtPtr ParseIf();
    StmtPtr ParseOnHandler(bool clip);
    StmtPtr ParseTellTarget();
    StmtPtr ParseWith();
    StmtPtr ParseLoop();
    StmtPtr ParseFor(int line);
    StmtPtr ParseSwitch(int line);
    StmtPtr ParseTry(int line);
    VarsPtr ParseVariableList(bool inFor);
    void ExpectSemicolon();
    // Consumes the token, or reports the message; false on the report.
    bool ExpectToken(int token, int messageId);
    // An expression or statement that must be there: null after an error (reported once).
    ExprPtr RequireExpression();
    StmtPtr RequireStatement();

    // Expressions.
    ExprPtr ParseExpression();
    ExprPtr ParseAssignment();
    ExprPtr ParseConditional();
    ExprPtr ParseBinaryLevel(int level);
    ExprPtr ParseUnary();
    ExprPtr ParsePostfix();
    ExprPtr ParseCallExpression();
    ExprPtr ParseMemberExpression();
    ExprPtr ParsePrimary();
    ArgsPtr ParseArguments(bool& ok);
    ExprPtr ParseMemberName(int line, ExprPtr object, bool allowEvents);
    ExprPtr ParseSlashName(int line, ExprPtr object);
    static bool IsPrimaryExpression(const AsExpression& e);

    AsCompileUnit& m_Unit;
    AsLexer& m_Lexer;
    bool m_bHaveLookahead = false;
    int m_nLookaheadType = 0;
    int m_nLookaheadLine = 0;
    TokenValue m_Lookahead;
    int m_nArgumentsUses = 0;
    bool m_bInInitClip = false;
    bool m_bInConditional = false;
    int m_nNesting = 0;
};

} // namespace glim::script
