#pragma once
// Recursive-descent parser of ActionScript: statements (parser_stmt.cpp) and
// expressions (parser_expr.cpp). It makes the nodes in the compile unit's
// arena, fills the unit's node lists and reports the first error through the
// unit.

#include "script/ast.h"
#include "script/compile_unit.h"
#include "script/lexer.h"

#include <vector>

namespace glim::script {

class AsParser {
public:
    AsParser(AsCompileUnit& unit, AsLexer& lexer)
        : m_Unit(unit),
          m_Lexer(lexer),
          m_StatementStack(unit.ParserStacks().statements),
          m_ExpressionStack(unit.ParserStacks().expressions),
          m_DeclaratorStack(unit.ParserStacks().declarators),
          m_NameStack(unit.ParserStacks().names),
          m_ClauseStack(unit.ParserStacks().clauses) {}

    // Parses top-level elements until the end, a failed element or an error.
    void ParseProgram();

    // The name of a clip event word that is also a member name, or nullptr.
    static const char* EventWordName(Token tok);

private:
    // Items of the lists being parsed wait on a stack until their list is
    // complete, then move into the arena in one piece. A mark truncates the
    // stack to where it was made, whichever way its parse ends.
    template <class T>
    class StackMark {
    public:
        explicit StackMark(std::vector<T>& stack) : m_Stack(stack), m_nStart(stack.size()) {}
        ~StackMark() { m_Stack.resize(m_nStart); }
        StackMark(const StackMark&) = delete;
        StackMark& operator=(const StackMark&) = delete;
        int Count() const { return static_cast<int>(m_Stack.size() - m_nStart); }
        const T* Items() const { return m_Stack.data() + m_nStart; }

    private:
        std::vector<T>& m_Stack;
        size_t m_nStart;
    };

    template <class T, class... Args>
    T* New(Args&&... args) {
        return m_Unit.Arena().New<T>(std::forward<Args>(args)...);
    }
    // The list of the items pushed since the mark; null when there are none.
    template <class List, class T>
    const List* MakeList(const StackMark<T>& mark) {
        if (mark.Count() == 0) return nullptr;
        const T* items = m_Unit.Arena().Copy(mark.Items(), static_cast<size_t>(mark.Count()));
        return New<List>(items, mark.Count());
    }
    AsStatementList* MakeStatementList(int line, const StackMark<AsStatement*>& mark);

    // Tokens (one token of look-ahead).
    Token Peek() { return m_bHaveLookahead ? m_nLookaheadType : Fill(); }
    Token Fill();
    // Consumes the look-ahead token (in line: the parser takes some million tokens a second).
    Token Next(int* line = nullptr) {
        Peek();
        m_bHaveLookahead = false;
        if (m_nLookaheadType == Token::Identifier && m_Lookahead.text == "arguments") ++m_nArgumentsUses;
        if (line) *line = m_nLookaheadLine;
        return m_nLookaheadType;
    }
    // Consumes the look-ahead token and gives its text, kept in the unit.
    const std::string& NextText(int* line = nullptr) {
        Next(line);
        return m_Unit.Intern(m_Lookahead.text);  // the text stays until the next Peek
    }
    // The same for a number, whose text only its own node reads (see AsNameTable::Keep).
    const std::string& NextNumberText() {
        Next();
        return m_Unit.Keep(m_Lookahead.text);
    }
    int PeekLine() {
        Peek();
        return m_nLookaheadLine;
    }
    bool Failed() const { return m_Unit.HasError(); }
    void Error(AsMessageId messageId);  // at the lexer's current line
    void ErrorAt(int line, AsMessageId messageId);
    // False (and an error) when nested too deeply.
    bool Enter() { return ++m_nNesting <= kMaxNesting || NestedTooDeeply(); }
    void Leave() { --m_nNesting; }
    // Null (and an error) when the tree is too deep.
    AsExpression* Checked(AsExpression* e) { return e && e->Depth() > kMaxTreeDepth ? TreeTooDeep(e) : e; }
    // The errors of Enter and Checked, out of line.
    bool NestedTooDeeply();
    AsExpression* TreeTooDeep(const AsExpression* e);

    // Statements.
    bool ParseTopLevelElement();
    AsStatement* ParseStatement();
    AsStatement* ParseStatementInner();
    bool ParseFunctionDeclaration();
    AsFunctionStatement* ParseFunctionStatement();
    AsFunctionLiteral* ParseFunctionExpression();
    bool ParseFunctionPart(bool named, AsFunctionPart& part, int& line);
    AsStatementList* ParseBlock();
    void ReportMissingBrace();
    // Statements until one cannot begin, pushed on the statement stack.
    bool ParseStatementList(bool withFunctions);
    AsStatement* ParseInclude();
    AsStatement* ParseInitClip();
    AsStatement* ParseVariableStatement();
    AsStatement* ParseIf();
    AsStatement* ParseOnHandler(bool clip);
    AsStatement* ParseTellTarget();
    // The rest of a handler after its names (pushed since names): ")" and the body.
    AsHandlerStatement* FinishHandler(int line, StmtKind kind, const StackMark<const std::string*>& names);
    AsStatement* ParseWith();
    AsStatement* ParseLoop();
    AsStatement* ParseFor(int line);
    AsStatement* ParseSwitch(int line);
    AsStatement* ParseTry(int line);
    const AsVariableList* ParseVariableList(bool inFor);
    void ExpectSemicolon();
    // Consumes the token, or reports the message; false on the report.
    bool ExpectToken(Token token, AsMessageId messageId);
    // An expression or statement that must be there: null after an error (reported once).
    AsExpression* RequireExpression();
    AsStatement* RequireStatement();

    // Expressions.
    AsExpression* ParseExpression();
    AsExpression* ParseAssignment();
    AsExpression* ParseConditional();
    AsExpression* ParseBinaryLevel(int level);
    AsExpression* ParseUnary();
    AsExpression* ParsePostfix();
    AsExpression* ParseCallExpression();
    AsExpression* ParseMemberExpression();
    AsExpression* ParsePrimary();
    const AsArgumentList* ParseArguments(bool& ok);
    AsExpression* ParseMemberName(int line, AsExpression* object, bool allowEvents);
    AsExpression* ParseSlashName(int line, AsExpression* object);
    // True when the next token begins `[index]`, `.name` or, when allowed, `:name`.
    bool AtAccessSuffix(bool allowSlash);
    // The access AtAccessSuffix found, applied to object; null after an error.
    AsExpression* ParseAccessSuffix(AsExpression* object, bool allowEvents);
    static bool IsPrimaryExpression(const AsExpression& e);

    AsCompileUnit& m_Unit;
    AsLexer& m_Lexer;
    bool m_bHaveLookahead = false;
    Token m_nLookaheadType = Token::Nul;
    int m_nLookaheadLine = 0;
    const char* m_pLookaheadStart = nullptr;  // where the look-ahead token begins in the text
    AsTokenText m_Lookahead;                  // its text stays until the next token is read
    int m_nArgumentsUses = 0;
    bool m_bInInitClip = false;
    bool m_bInConditional = false;
    int m_nNesting = 0;
    // The unit's (see AsParserStacks); a parse leaves them as it found them.
    std::vector<AsStatement*>& m_StatementStack;
    std::vector<AsExpression*>& m_ExpressionStack;
    std::vector<AsVariableDeclarator>& m_DeclaratorStack;
    std::vector<const std::string*>& m_NameStack;
    std::vector<AsStatementList*>& m_ClauseStack;
};

}  // namespace glim::script
