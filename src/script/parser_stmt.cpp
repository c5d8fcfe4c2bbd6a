// Statement half of the parser.

#include "script/compile_unit.h"
#include "script/parser.h"
#include "script/word_table.h"

namespace glim::script {

// ----------------------------------------------------------------- tokens

Token AsParser::Fill() {
    // Clearing the whole struct keeps anything of the previous token, such as its value type, from
    // showing through in the next one. It also overwrites the old text, so code that reads
    // m_Lookahead after Next() has to do so before the next Peek().
    m_Lookahead = AsTokenText{};
    m_nLookaheadType = m_Lexer.LexToken(m_Lookahead, m_nLookaheadLine);
    m_pLookaheadStart = m_Lexer.TokenStart();
    m_bHaveLookahead = true;
    return m_nLookaheadType;
}

// Copies the statements above the mark into the arena, because the stack they gathered on is
// shared with other lists. The end line is left to the caller; ParseBlock and ParseSwitch set it.
AsStatementList* AsParser::MakeStatementList(int line, const StackMark<AsStatement*>& mark) {
    const int count = mark.Count();
    AsStatement* const* items = m_Unit.Arena().Copy(mark.Items(), static_cast<size_t>(count));
    return New<AsStatementList>(line, items, count);
}

void AsParser::Error(AsMessageId messageId) { m_Unit.ReportError(m_Lexer.CurrentLine(), messageId); }

void AsParser::ErrorAt(int line, AsMessageId messageId) { m_Unit.ReportError(line, messageId); }

// Gives back the level just counted and returns false. This is why callers of Enter() leave at
// once on false and call Leave() only after true.
bool AsParser::NestedTooDeeply() {
    m_Unit.ReportErrorText(m_Lexer.CurrentLine(), "script nested too deeply");
    --m_nNesting;
    return false;
}

// Covers depth that Enter() does not see: a chain such as `a + b + c` is built by a loop in
// ParseBinaryLevel, yet its tree grows one level deeper with each operator. The null can be
// returned straight in place of the expression.
AsExpression* AsParser::TreeTooDeep(const AsExpression* e) {
    m_Unit.ReportErrorText(e->Line(), "expression too long or nested too deeply");
    return nullptr;
}

bool AsParser::ExpectToken(Token token, AsMessageId messageId) {
    if (Peek() != token) {
        Error(messageId);
        return false;
    }
    Next();
    return true;
}

// For places where an expression is a must: a silent null turns into an error here, so the caller
// has only to return.
AsExpression* AsParser::RequireExpression() {
    AsExpression* e = ParseExpression();
    if (!e && !Failed()) Error(kMsgExpectingExpression);
    return e;
}

AsStatement* AsParser::RequireStatement() {
    AsStatement* s = ParseStatement();
    if (!s && !Failed()) Error(kMsgExpectingStatement);
    return s;
}

// Semicolons are optional. Without one the statement ends where its expression stops, so `a = 1 b
// = 2` is read as two statements.
void AsParser::ExpectSemicolon() {
    if (Peek() == Token::Semicolon) Next();
}

// ----------------------------------------------------------------- top level

namespace {

std::string Describe(Token type, const AsTokenText& t) {
    switch (type) {
        case Token::Identifier:
        case Token::Integer:
        case Token::Float:
        case Token::Level:
            return "'" + std::string(t.text) + "'";
        case Token::String:
            return "string";
        case Token::Include:
            return "'#include'";
        case Token::InitClip:
            return "'#initclip'";
        case Token::EndInitClip:
            return "'#endinitclip'";
        case Token::OtherDirective:
            return "directive";
        case Token::Eq:
            return "'=='";
        case Token::Ne:
            return "'!='";
        case Token::StrictEq:
            return "'==='";
        case Token::StrictNe:
            return "'!=='";
        default:
            break;
    }
    if (const char* word = AsLexer::KeywordText(type)) return std::string("'") + word + "'";
    // Rests on single-character tokens having the character's ASCII code as their enum value: code
    // 41 prints as `')'`. The bounds keep to printable characters without the space.
    if (const int code = static_cast<int>(type); code > 32 && code < 127)
        return std::string("'") + static_cast<char>(code) + "'";
    return "character";
}

}  // namespace

void AsParser::ParseProgram() {
    while (Peek() != Token::End && !Failed()) {
        if (!ParseTopLevelElement()) break;
    }
    // What cannot begin a statement would otherwise drop the rest of the script unseen.
    if (!Failed() && Peek() != Token::End)
        m_Unit.ReportErrorText(PeekLine(), "unexpected " + Describe(Peek(), m_Lookahead));
}

bool AsParser::ParseTopLevelElement() {
    const AsCompileUnit::TreeMark before = m_Unit.Position();
    AsStatement* s = ParseStatement();
    if (!s) {
        if (Failed()) return false;
        // ParseStatement stops without an error at `function`, so declarations get their turn
        // here. On a token that begins neither, the result is false with nothing reported, and
        // ParseProgram names the token.
        return ParseFunctionDeclaration();
    }
    if (s->Kind() == StmtKind::Variable) s->m_bTopLevel = true;
    // A button script may hold only `on` handlers at its top level, a clip script only clip
    // handlers. The test comes after the parse, so a syntax error inside the statement is reported
    // first.
    if (m_Unit.ButtonMode() && s->Kind() != StmtKind::On) {
        ErrorAt(s->Line(), kMsgExpectingMouseEvent);
        return false;
    }
    if (m_Unit.ClipMode() && s->Kind() != StmtKind::OnClipEvent) {
        ErrorAt(s->Line(), kMsgExpectingClipEvent);
        return false;
    }
    if (s->Kind() == StmtKind::InitClip) {
        if (!m_Unit.m_InitClipStatements.empty()) {
            // Everything after it would be dropped: refuse the script.
            m_Unit.ReportErrorText(s->Line(), AsMessageText(kMsgOneInitClip));
            return false;
        }
        m_Unit.m_InitClipStatements.push_back(s);
        return true;
    }
    m_Unit.TakeStatement(s, before);
    return true;
}

// ----------------------------------------------------------------- functions

bool AsParser::ParseFunctionPart(bool named, AsFunctionPart& part, int& line) {
    // Declarations and literals share this method. Uses of `arguments` are found by comparing a
    // running counter before and after the body, so its old value has to be saved first.
    int usesBefore = m_nArgumentsUses;
    Next(&line);  // `function`
    // A declaration must have a name, and its line becomes that of the name. A literal must not
    // have one: `function f() {}` as a value fails at the test for `(`.
    if (named) {
        if (Peek() != Token::Identifier) {
            Error(kMsgExpectingFunctionArgument);
            return false;
        }
        part.m_pName = &NextText(&line);
    }
    if (Peek() != Token::LParen) {
        Error(kMsgExpectingLeftParen);
        return false;
    }
    Next();
    StackMark<const std::string*> params(m_NameStack);
    while (Peek() != Token::RParen) {
        if (Peek() != Token::Identifier) {
            Error(kMsgExpectingFunctionArgument);
            return false;
        }
        m_NameStack.push_back(&NextText());
        if (Peek() == Token::Comma) {
            Next();
            if (Peek() != Token::Identifier) {
                Error(kMsgExpectingFunctionArgument);
                return false;
            }
        } else if (Peek() != Token::RParen) {
            Error(kMsgExpectingRightParen);
            return false;
        }
    }
    Next();
    // Made before the body is parsed, as functions inside the body push their own parameters onto
    // the same stack.
    part.m_pParams = MakeList<AsParameterList>(params);
    part.m_nBodyLine = PeekLine();
    part.m_pBody = ParseBlock();
    if (!part.m_pBody) {
        if (!Failed()) Error(kMsgMissingStatements);
        return false;
    }
    // The counter is not set back here, so uses inside a nested function literal count for the
    // outer function as well.
    part.m_bUsesArguments = m_nArgumentsUses != usesBefore;
    if (part.m_bUsesArguments) m_Unit.Warning(line, "the `arguments' property of is deprecated");
    return true;
}

// Reads a function or, when its code has been written already, steps over it. Within an init clip
// that shortcut is not taken, and the function goes to a list of its own.
bool AsParser::ParseFunctionDeclaration() {
    const AsCompileUnit::TreeMark before = m_Unit.Position();
    // Called for its effect: it makes sure that a token is loaded, so that m_pLookaheadStart is
    // the start of this declaration and not of an older token.
    Peek();
    const char* start = m_pLookaheadStart;
    const char* end = nullptr;
    int endLine = 0;
    if (!m_bInInitClip && m_Unit.WrittenFunctionAt(start, end, endLine)) {
        // Its code is written: the parse goes on after it.
        m_Lexer.MoveTo(end, endLine);
        // The token in hand is still the old `function`; dropping it makes the next Peek() lex
        // from the new place.
        m_bHaveLookahead = false;
        return true;
    }
    AsFunctionStatement* fn = ParseFunctionStatement();
    if (!fn) return false;
    if (m_bInInitClip)
        m_Unit.m_InitClipFunctions.push_back(fn);
    else
        m_Unit.TakeFunction(fn, before);
    return true;
}

AsFunctionStatement* AsParser::ParseFunctionStatement() {
    if (Peek() != Token::Function) return nullptr;
    if (!Enter()) return nullptr;
    AsFunctionPart part;
    int line = 0;
    bool ok = ParseFunctionPart(true, part, line);
    Leave();
    if (!ok) return nullptr;
    return New<AsFunctionStatement>(line, part);
}

AsFunctionLiteral* AsParser::ParseFunctionExpression() {
    if (Peek() != Token::Function) return nullptr;
    if (!Enter()) return nullptr;
    AsFunctionPart part;
    int line = 0;
    bool ok = ParseFunctionPart(false, part, line);
    Leave();
    if (!ok) return nullptr;
    return New<AsFunctionLiteral>(line, part);
}

// ----------------------------------------------------------------- lists and blocks

bool AsParser::ParseStatementList(bool withFunctions) {
    // Pushes statements until none begins, and returns true for that ordinary end. The caller owns
    // the list: it sets the mark before the call and checks which token stopped it.
    for (;;) {
        AsStatement* s = ParseStatement();
        if (!s) {
            if (Failed()) return false;
            if (withFunctions && ParseFunctionDeclaration()) continue;
            return !Failed();
        }
        m_StatementStack.push_back(s);
    }
}

// A block ends where no statement begins: the message says what stood there instead of the '}'.
void AsParser::ReportMissingBrace() {
    std::string text = AsMessageText(kMsgExpectingBrace);
    // ParseStatementInner leaves `function` unread in ordinary scripts, so a declaration inside a
    // block ends up here and gets the reason. At the end of the script there is no token to name,
    // and the plain message stands.
    if (Peek() == Token::Function)
        text += ": a function is declared only at the top level of a script, not inside a block or another function";
    else if (Peek() != Token::End)
        text += ", found " + Describe(Peek(), m_Lookahead);
    m_Unit.ReportErrorText(m_Lexer.CurrentLine(), text);
}

// A missing `{` is the one case that gives null without an error; callers then choose the message.
AsStatementList* AsParser::ParseBlock() {
    if (Peek() != Token::LBrace) return nullptr;
    int line;
    Next(&line);
    StackMark<AsStatement*> statements(m_StatementStack);
    if (Peek() != Token::RBrace && !ParseStatementList(false)) return nullptr;
    if (Peek() != Token::RBrace) {
        ReportMissingBrace();
        return nullptr;
    }
    AsStatementList* list = MakeStatementList(line, statements);
    Next(&list->m_nEndLine);
    return list;
}

// ----------------------------------------------------------------- statements

AsStatement* AsParser::ParseStatement() {
    // Statements count as nesting, which bounds the recursion through blocks, loops and branches.
    if (Failed() || !Enter()) return nullptr;
    AsStatement* s = ParseStatementInner();
    Leave();
    if (Failed()) return nullptr;
    return s;
}

// Tries the kinds of statement by their first token: keywords, then an expression, then the words
// left in the switch. Null without an error means that no statement begins here, and
// ParseStatementList takes that as the end of its list.
AsStatement* AsParser::ParseStatementInner() {
    // Each statement parse below gives up at once on a statement that does not begin with its
    // word; a look at the next token spares the calls.
    if (Peek() == Token::Include || Failed())
        if (AsStatement* s = ParseInclude(); s || Failed()) return s;
    if (Peek() == Token::InitClip)
        if (AsStatement* s = ParseInitClip(); s || Failed()) return s;
    if (m_Unit.ButtonMode() || m_Unit.ClipMode()) {
        // In button and clip scripts a function is a statement, so it can stand inside a handler's
        // block. At the top level ParseTopLevelElement refuses it, since it is not a handler.
        if (AsFunctionStatement* fn = ParseFunctionStatement()) return fn;
        if (Failed()) return nullptr;
    }
    // Tested before expressions, so a `{` at the start of a statement opens a block and not an
    // object initializer.
    if (Peek() == Token::LBrace) {
        int line = PeekLine();
        AsStatementList* body = ParseBlock();
        if (!body) return nullptr;
        return New<AsBlockStatement>(line, body);
    }
    if (Peek() == Token::Var)
        if (AsStatement* s = ParseVariableStatement(); s || Failed()) return s;
    if (Peek() == Token::If)
        if (AsStatement* s = ParseIf(); s || Failed()) return s;
    if (m_Unit.ButtonMode() && Peek() == Token::On) return ParseOnHandler(false);
    if (m_Unit.ClipMode() && (Peek() == Token::On || Peek() == Token::OnClipEvent)) return ParseOnHandler(true);
    if (Peek() == Token::TellTarget)
        if (AsStatement* s = ParseTellTarget(); s || Failed()) return s;
    if (Peek() == Token::With)
        if (AsStatement* s = ParseWith(); s || Failed()) return s;
    if (const Token tok = Peek(); tok == Token::Do || tok == Token::While || tok == Token::For)
        if (AsStatement* s = ParseLoop(); s || Failed()) return s;
    // A statement that starts with the word function declares one; a function value stands
    // inside an expression only.
    if (Peek() == Token::Function) return nullptr;
    if (AsExpression* e = ParseExpression()) {
        ExpectSemicolon();
        return New<AsExpressionStatement>(e);
    }
    if (Failed()) return nullptr;
    int line = 0;
    switch (Peek()) {
        case Token::Semicolon:
            Next(&line);
            return New<AsEmptyStatement>(line);
        case Token::Continue:
        case Token::Break: {
            Token type = Next(&line);
            const std::string* label = &EmptyText();
            // A label has to stand on the same line. In `break` with `foo` on the next line, foo
            // starts a new statement.
            if (Peek() == Token::Identifier && PeekLine() == line) label = &NextText();
            ExpectSemicolon();
            return New<AsJumpStatement>(line, type == Token::Break ? StmtKind::Break : StmtKind::Continue, *label);
        }
        case Token::Return: {
            Next(&line);
            // A bare `return` needs its semicolon. A value has to start on the same line, or the
            // statement is refused instead of being joined with the next line.
            if (Peek() == Token::Semicolon) {
                Next();
                return New<AsReturnStatement>(line, StmtKind::Return, nullptr);
            }
            if (PeekLine() > line) {
                m_Unit.ReportErrorText(m_Lexer.CurrentLine(), "missing semicolon");
                return nullptr;
            }
            AsExpression* e = RequireExpression();
            if (!e) return nullptr;
            ExpectSemicolon();
            return New<AsReturnStatement>(line, StmtKind::Return, e);
        }
        case Token::Switch:
            Next(&line);
            return ParseSwitch(line);
        case Token::Try:
            Next(&line);
            return ParseTry(line);
        case Token::Throw: {
            Next(&line);
            // Saved before the expression is read, because the test for a line break comes only
            // afterwards. An error within the expression is therefore reported first.
            int exprLine = PeekLine();
            AsExpression* e = RequireExpression();
            if (!e) return nullptr;
            if (exprLine > line) {
                m_Unit.ReportErrorText(line, "line terminator between `throw' and expression");
                return nullptr;
            }
            ExpectSemicolon();
            return New<AsReturnStatement>(line, StmtKind::Throw, e);
        }
        default:
            return nullptr;
    }
}

AsStatement* AsParser::ParseInclude() {
    if (Peek() != Token::Include) return nullptr;
    int line;
    Next(&line);
    if (Peek() != Token::String) {
        Error(kMsgExpectingString);
        return nullptr;
    }
    Next();
    m_Unit.NoteInclude();
    // The path is still in m_Lookahead after its token is consumed, and it is copied into a string
    // at once. The file is not opened here; the node records the path and the kind of script.
    return New<AsIncludeStatement>(line, std::string(m_Lookahead.text), m_Unit.ButtonMode(), m_Unit.ClipMode());
}

AsStatement* AsParser::ParseInitClip() {
    if (Peek() != Token::InitClip) return nullptr;
    int line;
    Next(&line);
    const std::string* order = &EmptyText();
    if (Peek() == Token::Integer) order = &NextText(&line);
    StackMark<AsStatement*> statements(m_StatementStack);
    // While this is set, ParseFunctionDeclaration puts functions into m_InitClipFunctions. It is
    // cleared before the test for failure, so that no return leaves it on, and that test also
    // makes up for the ignored result of ParseStatementList.
    m_bInInitClip = true;
    if (Peek() != Token::EndInitClip) ParseStatementList(true);
    m_bInInitClip = false;
    if (Failed()) return nullptr;
    // The list's line: its first statement's, or the directive's.
    AsStatementList* body =
        MakeStatementList(statements.Count() > 0 ? statements.Items()[0]->Line() : line, statements);
    if (!ExpectToken(Token::EndInitClip, kMsgExpectingEndInitClip)) return nullptr;
    return New<AsInitClipStatement>(line, *order, body);
}

// inFor only changes the message for a missing initial value. The list ends at the first token
// after a declarator that is not a comma, and the caller decides whether that token fits.
const AsVariableList* AsParser::ParseVariableList(bool inFor) {
    StackMark<AsVariableDeclarator> declarators(m_DeclaratorStack);
    for (;;) {
        if (Peek() != Token::Identifier) {
            if (declarators.Count() == 0)
                Error(kMsgExpectingVariables);
            else
                Error(kMsgExpectingVariableName);
            return nullptr;
        }
        AsVariableDeclarator d{&NextText(), nullptr};
        if (Peek() == Token::Assign) {
            Next();
            // ParseAssignment leaves separating commas alone, so `var a = 1, b` declares two
            // variables, b with a null initializer.
            d.m_pInit = ParseAssignment();
            if (!d.m_pInit) {
                if (!Failed()) Error(inFor ? kMsgExpectingExpression : kMsgExpectingAssignment);
                return nullptr;
            }
        }
        // The stack gets a copy, so m_pInit has to be filled in before the push.
        m_DeclaratorStack.push_back(d);
        if (Peek() != Token::Comma) break;
        Next();
    }
    return MakeList<AsVariableList>(declarators);
}

AsStatement* AsParser::ParseVariableStatement() {
    if (Peek() != Token::Var) return nullptr;
    int line;
    Next(&line);
    const AsVariableList* vars = ParseVariableList(false);
    if (!vars) return nullptr;
    ExpectSemicolon();
    return New<AsVariableStatement>(line, vars);
}

AsStatement* AsParser::ParseIf() {
    if (Peek() != Token::If) return nullptr;
    int line;
    Next(&line);
    if (!ExpectToken(Token::LParen, kMsgExpectingLeftParen)) return nullptr;
    AsExpression* cond = RequireExpression();
    if (!cond) return nullptr;
    if (!ExpectToken(Token::RParen, kMsgExpectingRightParen)) return nullptr;
    AsStatement* thenStmt = RequireStatement();
    if (!thenStmt) return nullptr;
    AsStatement* elseStmt = nullptr;
    // An inner `if` reaches this test first, so in `if (a) if (b) x; else y;` the `else` belongs
    // to `if (b)`.
    if (Peek() == Token::Else) {
        Next();
        elseStmt = RequireStatement();
        if (!elseStmt) return nullptr;
    }
    return New<AsIfStatement>(line, cond, thenStmt, elseStmt);
}

namespace {

const char* ButtonEventName(Token tok) {
    switch (tok) {
        case Token::Press:
            return "press";
        case Token::Release:
            return "release";
        case Token::ReleaseOutside:
            return "releaseoutside";
        case Token::RollOver:
            return "rollover";
        case Token::RollOut:
            return "rollout";
        case Token::DragOver:
            return "dragover";
        case Token::DragOut:
            return "dragout";
        default:
            return nullptr;
    }
}

const char* ClipEventName(Token tok) {
    switch (tok) {
        case Token::Initialize:
            return "initialize";
        case Token::KeyPress:
            return "keypress";
        case Token::Construct:
            return "construct";
        default:
            break;
    }
    if (const char* name = AsParser::EventWordName(tok)) return name;
    return ButtonEventName(tok);
}

// Key code of a keyPress key: one character or a special key name.
int KeyCodeOf(const std::string& key) {
    static const struct {
        const char* name;
        int code;
    } kKeys[] = {
        {"<left>", 1},    {"<right>", 2},     {"<home>", 3},   {"<end>", 4},     {"<insert>", 5},
        {"<delete>", 6},  {"<backspace>", 8}, {"<enter>", 13}, {"<up>", 14},     {"<down>", 15},
        {"<pageup>", 16}, {"<pagedown>", 17}, {"<tab>", 18},   {"<escape>", 19}, {"<space>", 32},
    };
    // One printable character is its own code and keeps its case: "a" gives 97 and "A" gives 65.
    // Key names match in any case, so "<Left>" gives 1. What fits neither, an empty key included,
    // gives -1, which ParseOnHandler refuses.
    if (key.size() == 1) {
        unsigned char c = static_cast<unsigned char>(key[0]);
        return c >= 32 && c < 127 ? c : -1;
    }
    const std::string lower = AsLower(key);
    for (const auto& k : kKeys)
        if (lower == k.name) return k.code;
    return -1;
}

}  // namespace

// Reads both kinds of handler; clip chooses the event names, the error message and the node's
// kind. The caller has already seen the handler's word, so it is consumed without a test.
AsStatement* AsParser::ParseOnHandler(bool clip) {
    int line;
    Next(&line);
    if (!ExpectToken(Token::LParen, kMsgExpectingLeftParen)) return nullptr;
    StackMark<const std::string*> events(m_NameStack);
    // Stays -1 for a handler without keyPress.
    int keyCode = -1;
    const AsMessageId wrongEvent = clip ? kMsgExpectingClipEventName : kMsgExpectingButtonEvent;
    while (Peek() != Token::RParen) {
        Token tok = Next();
        const char* name = clip ? ClipEventName(tok) : ButtonEventName(tok);
        if (!name) {
            Error(wrongEvent);
            return nullptr;
        }
        // The stack and the later list hold pointers, so the name is interned in the unit and does
        // not depend on a local string.
        m_NameStack.push_back(&m_Unit.Intern(name));
        if (tok == Token::KeyPress) {
            // keyPress names its key: on (keyPress "<Left>")
            if (Peek() != Token::String) {
                m_Unit.ReportErrorText(m_Lexer.CurrentLine(), "keyPress needs a key, such as keyPress \"<Left>\"");
                return nullptr;
            }
            Next();
            const std::string key(m_Lookahead.text);
            keyCode = KeyCodeOf(key);
            if (keyCode < 0) {
                m_Unit.ReportErrorText(m_Lexer.CurrentLine(), "unknown key \"" + key + "\" for keyPress");
                return nullptr;
            }
        }
        if (Peek() == Token::Comma) {
            Next();
            // The loop alone would accept a `)` after a comma, so `on (press,)` is caught here.
            if (Peek() == Token::RParen) {
                Error(wrongEvent);
                return nullptr;
            }
        } else if (Peek() != Token::RParen) {
            Error(kMsgExpectingRightParen);
            return nullptr;
        }
    }
    AsHandlerStatement* handler = FinishHandler(line, clip ? StmtKind::OnClipEvent : StmtKind::On, events);
    if (handler) handler->m_nKeyCode = keyCode;
    return handler;
}

AsStatement* AsParser::ParseTellTarget() {
    if (Peek() != Token::TellTarget) return nullptr;
    int line;
    Next(&line);
    if (!ExpectToken(Token::LParen, kMsgExpectingLeftParen)) return nullptr;
    StackMark<const std::string*> targets(m_NameStack);
    while (Peek() != Token::RParen) {
        if (Peek() != Token::String) {
            Error(kMsgExpectingTargetString);
            return nullptr;
        }
        m_NameStack.push_back(&NextText());
        if (Peek() == Token::Comma) {
            Next();
        } else if (Peek() != Token::RParen) {
            Error(kMsgExpectingRightParen);
            return nullptr;
        }
    }
    return FinishHandler(line, StmtKind::TellTarget, targets);
}

// Shared end of the event handlers and `tellTarget`. It relies on the caller's loop having stopped
// at an unread `)`, which it consumes without a test. The names become a list before the body is
// parsed, because a `tellTarget` inside the body uses the same stack.
AsHandlerStatement* AsParser::FinishHandler(int line, StmtKind kind, const StackMark<const std::string*>& names) {
    Next();  // `)`
    if (names.Count() == 0) {
        Error(kMsgExpectingArguments);
        return nullptr;
    }
    const AsParameterList* nameList = MakeList<AsParameterList>(names);
    AsStatementList* body = ParseBlock();
    if (!body) {
        if (!Failed()) Error(kMsgExpectingStatements);
        return nullptr;
    }
    return New<AsHandlerStatement>(line, kind, nameList, body);
}

AsStatement* AsParser::ParseWith() {
    if (Peek() != Token::With) return nullptr;
    int line;
    Next(&line);
    if (!ExpectToken(Token::LParen, kMsgExpectingLeftParen)) return nullptr;
    if (Peek() != Token::Identifier) {
        Error(kMsgExpectingVariableName);
        return nullptr;
    }
    int nameLine;
    const std::string& name = NextText(&nameLine);
    // The target is a name with suffixes and not a free expression: `with (a.b[0])` is accepted,
    // `with (f())` fails at the second `(`. A colon counts as a path here whatever the conditional
    // flag says.
    AsExpression* target = New<AsIdentifierExpression>(nameLine, name);
    while (AtAccessSuffix(true)) {
        target = ParseAccessSuffix(target, true);
        if (!target) return nullptr;
    }
    if (!ExpectToken(Token::RParen, kMsgExpectingRightParen)) return nullptr;
    AsStatementList* body = ParseBlock();
    if (!body) {
        if (!Failed()) Error(kMsgExpectingStatements);
        return nullptr;
    }
    return New<AsWithStatement>(line, target, body);
}

AsStatement* AsParser::ParseLoop() {
    Token tok = Peek();
    if (tok != Token::Do && tok != Token::While && tok != Token::For) return nullptr;
    int line;
    Next(&line);
    if (tok == Token::For) return ParseFor(line);
    AsStatement* body = nullptr;
    // For `do` the body comes before the condition; from the `(` on, both loops share the code.
    if (tok == Token::Do) {
        body = RequireStatement();
        if (!body) return nullptr;
        if (!ExpectToken(Token::While, kMsgExpectingWhile)) return nullptr;
    }
    if (!ExpectToken(Token::LParen, kMsgExpectingLeftParen)) return nullptr;
    AsExpression* cond = RequireExpression();
    if (!cond) return nullptr;
    if (!ExpectToken(Token::RParen, kMsgExpectingRightParen)) return nullptr;
    if (tok == Token::Do) {
        ExpectSemicolon();
        return New<AsWhileStatement>(line, StmtKind::DoWhile, cond, body);
    }
    body = RequireStatement();
    if (!body) return nullptr;
    return New<AsWhileStatement>(line, StmtKind::While, cond, body);
}

// Reads both forms of `for`, which can be told apart only after the first part: `;` means the
// counting form, `in` the one that walks an object. At most one of vars and init is set, and `for
// (;;)` leaves all four parts null.
AsStatement* AsParser::ParseFor(int line) {
    if (!ExpectToken(Token::LParen, kMsgExpectingLeftParen)) return nullptr;
    const AsVariableList* vars = nullptr;
    AsExpression* init = nullptr;
    if (Peek() == Token::Var) {
        Next();
        vars = ParseVariableList(true);
        if (!vars) return nullptr;
    } else if (Peek() != Token::Semicolon) {
        // BinaryLevelOf does not list `in`, so for `k in obj` the expression ends after k and the
        // word is left for the test below.
        init = RequireExpression();
        if (!init) return nullptr;
    }
    if (Peek() == Token::Semicolon) {
        Next();
        AsExpression* cond = nullptr;
        AsExpression* update = nullptr;
        if (Peek() != Token::Semicolon) {
            cond = RequireExpression();
            if (!cond) return nullptr;
        }
        if (!ExpectToken(Token::Semicolon, kMsgExpectingSemicolon)) return nullptr;
        if (Peek() != Token::RParen) {
            update = RequireExpression();
            if (!update) return nullptr;
        }
        if (!ExpectToken(Token::RParen, kMsgExpectingRightParen)) return nullptr;
        AsStatement* body = RequireStatement();
        if (!body) return nullptr;
        return New<AsForStatement>(line, vars, init, cond, update, body);
    }
    if (Peek() == Token::In) {
        Next();
        // One of vars and init is set here, as an empty first part would have met `;`. An
        // expression must be a bare name, so `for (a.b in o)` is refused, and `var` may declare
        // one variable only.
        if (init && !init->IsIdentifier()) {
            Error(kMsgExpectingVariableExpression);
            return nullptr;
        }
        if (vars && vars->GetCount() != 1) {
            Error(kMsgExpectingSingleVariable);
            return nullptr;
        }
        AsExpression* object = RequireExpression();
        if (!object) return nullptr;
        if (!ExpectToken(Token::RParen, kMsgExpectingRightParen)) return nullptr;
        AsStatement* body = RequireStatement();
        if (!body) return nullptr;
        return New<AsForInStatement>(line, vars, init, object, body);
    }
    Error(kMsgUnexpectedWord);
    return nullptr;
}

AsStatement* AsParser::ParseSwitch(int line) {
    if (!ExpectToken(Token::LParen, kMsgExpectingLeftParen)) return nullptr;
    AsExpression* disc = RequireExpression();
    if (!disc) return nullptr;
    if (!ExpectToken(Token::RParen, kMsgExpectingRightParen)) return nullptr;
    if (!ExpectToken(Token::LBrace, kMsgExpectingLeftBrace)) return nullptr;
    StackMark<AsStatementList*> clauses(m_ClauseStack);
    for (;;) {
        // Consumes the `}`, `case` or `default`. Any other token, the end of the script included,
        // leaves the loop with an error.
        Token tok = Next();
        if (tok == Token::RBrace) break;
        if (tok != Token::Case && tok != Token::Default) {
            Error(kMsgSwitchProblem);
            return nullptr;
        }
        AsExpression* label = nullptr;
        if (tok == Token::Case) {
            // A bare primary, because the full parse could take the colon of `case a:` as the
            // start of a path. Longer labels need parentheses: `case (x + 1):` is accepted, `case
            // a.b:` is not.
            label = ParsePrimary();
            if (!label) {
                if (!Failed()) Error(kMsgExpectingExpression);
                return nullptr;
            }
        }
        if (Peek() != Token::Colon) {
            Error(kMsgExpectingColon);
            return nullptr;
        }
        int colonLine;
        Next(&colonLine);
        // A fresh mark for each clause. One without statements, such as `case 1:` right before
        // `case 2:`, is kept as an empty list.
        StackMark<AsStatement*> statements(m_StatementStack);
        while (Peek() != Token::RBrace && Peek() != Token::Case && Peek() != Token::Default) {
            AsStatement* s = RequireStatement();
            if (!s) return nullptr;
            m_StatementStack.push_back(s);
        }
        AsStatementList* clause = MakeStatementList(colonLine, statements);
        clause->m_nEndLine = colonLine;
        // Null here marks the `default` clause.
        clause->m_pCase = label;
        m_ClauseStack.push_back(clause);
    }
    return New<AsSwitchStatement>(line, disc, MakeList<AsClauseList>(clauses));
}

// A `try` needs a `catch` or a `finally`, which is tested at the end, when both have been looked
// for.
AsStatement* AsParser::ParseTry(int line) {
    AsStatement* tryPart = ParseStatement();
    if (!tryPart) {
        if (!Failed()) Error(kMsgExpectingStatements);
        return nullptr;
    }
    // Catch clauses gather on the stack that statements use, so the mark is set after the try part
    // is read, and a clause is pushed only after its body.
    StackMark<AsStatement*> catches(m_StatementStack);
    int catchesLine = 0;
    while (Peek() == Token::Catch) {
        int catchLine;
        Next(&catchLine);
        if (!ExpectToken(Token::LParen, kMsgExpectingLeftParen)) return nullptr;
        if (Peek() != Token::Identifier) {
            Error(kMsgExpectingVariableName);
            return nullptr;
        }
        const std::string& name = NextText();
        AsExpression* cond = nullptr;
        if (Peek() == Token::If) {
            Next();
            cond = RequireExpression();
            if (!cond) return nullptr;
        }
        if (!ExpectToken(Token::RParen, kMsgExpectingRightParen)) return nullptr;
        AsStatement* body = RequireStatement();
        if (!body) return nullptr;
        // Tested before the push, so that the list takes the line of the first `catch`.
        if (catches.Count() == 0) catchesLine = catchLine;
        m_StatementStack.push_back(New<AsCatchClause>(catchLine, name, cond, body));
    }
    AsStatementList* catchList = catches.Count() > 0 ? MakeStatementList(catchesLine, catches) : nullptr;
    AsStatement* finallyPart = nullptr;
    if (Peek() == Token::Finally) {
        Next();
        finallyPart = RequireStatement();
        if (!finallyPart) return nullptr;
    }
    if (!catchList && !finallyPart) {
        Error(kMsgExpectingAssignment);
        return nullptr;
    }
    return New<AsTryStatement>(line, tryPart, catchList, finallyPart);
}

}  // namespace glim::script
