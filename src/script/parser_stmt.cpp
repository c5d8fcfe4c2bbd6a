// Statement half of the parser.

#include "script/compile_unit.h"
#include "script/parser.h"

namespace glim::script {

// ----------------------------------------------------------------- tokens

int AsParser::Peek() {
    if (!m_bHaveLookahead) {
        m_Lookahead = TokenValue{};
        m_nLookaheadType = m_Lexer.Lex(m_Lookahead, m_nLookaheadLine);
        m_bHaveLookahead = true;
    }
    return m_nLookaheadType;
}

int AsParser::PeekLine() {
    Peek();
    return m_nLookaheadLine;
}

int AsParser::Next(TokenValue* token, int* line) {
    Peek();
    m_bHaveLookahead = false;
    if (m_nLookaheadType == kTokIdentifier && m_Lookahead.m_strText == "arguments")
        ++m_nArgumentsUses;
    if (token)
        *token = std::move(m_Lookahead); // Peek refills it before the next use
    if (line)
        *line = m_nLookaheadLine;
    return m_nLookaheadType;
}

bool AsParser::Failed() const { return m_Unit.HasError(); }

void AsParser::Error(int messageId) { m_Unit.ReportError(m_Lexer.CurrentLine(), messageId); }

void AsParser::ErrorAt(int line, int messageId) { m_Unit.ReportError(line, messageId); }

bool AsParser::Enter() {
    if (++m_nNesting > kMaxNesting) {
        m_Unit.ReportErrorText(m_Lexer.CurrentLine(), "script nested too deeply");
        --m_nNesting;
        return false;
    }
    return true;
}

ExprPtr AsParser::Checked(ExprPtr e) {
    if (e && e->Depth() > kMaxTreeDepth) {
        m_Unit.ReportErrorText(e->Line(), "expression too long or nested too deeply");
        return nullptr;
    }
    return e;
}

bool AsParser::ExpectToken(int token, int messageId) {
    if (Peek() != token) {
        Error(messageId);
        return false;
    }
    Next();
    return true;
}

ExprPtr AsParser::RequireExpression() {
    ExprPtr e = ParseExpression();
    if (!e && !Failed())
        Error(kMsgExpectingExpression);
    return e;
}

StmtPtr AsParser::RequireStatement() {
    StmtPtr s = ParseStatement();
    if (!s && !Failed())
        Error(kMsgExpectingStatement);
    return s;
}

void AsParser::ExpectSemicolon() {
    if (Peek() == ';')
        Next();
}

// ----------------------------------------------------------------- top level

namespace {

std::string Describe(int type, const TokenValue& t) {
    switch (type) {
    case kTokIdentifier:
    case kTokInteger:
    case kTokFloat:
    case kTokLevel: return "'" + t.m_strText + "'";
    case kTokString: return "string";
    case kTokInclude: return "'#include'";
    case kTokInitClip: return "'#initclip'";
    case kTokEndInitClip: return "'#endinitclip'";
    case kTokOtherDirective: return "directive";
    case kTokEq: return "'=='";
    case kTokNe: return "'!='";
    case kTokStrictEq: return "'==='";
    case kTokStrictNe: return "'!=='";
    default: break;
    }
    if (const char* word = AsLexer::KeywordText(type))
        return std::string("'") + word + "'";
    if (type > 32 && type < 127)
        return std::string("'") + static_cast<char>(type) + "'";
    return "character";
}

} // namespace

void AsParser::ParseProgram() {
    while (Peek() != kTokEnd && !Failed()) {
        if (!ParseTopLevelElement())
            break;
    }
    // What cannot begin a statement would otherwise drop the rest of the script unseen.
    if (!Failed() && Peek() != kTokEnd)
        m_Unit.ReportErrorText(PeekLine(), "unexpected " + Describe(Peek(), m_Lookahead));
}

bool AsParser::ParseTopLevelElement() {
    StmtPtr s = ParseStatement();
    if (!s) {
        if (Failed())
            return false;
        return ParseFunctionDeclaration();
    }
    if (s->Kind() == StmtKind::Variable)
        s->m_bTopLevel = true;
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
        m_Unit.m_InitClipStatements.push_back(std::move(s));
        return true;
    }
    m_Unit.m_Statements.push_back(std::move(s));
    return true;
}

// ----------------------------------------------------------------- functions

bool AsParser::ParseFunctionPart(bool named, AsFunctionPart& part, int& line) {
    int usesBefore = m_nArgumentsUses;
    Next(nullptr, &line); // `function`
    if (named) {
        TokenValue name;
        if (Peek() != kTokIdentifier) {
            Error(kMsgExpectingFunctionArgument);
            return false;
        }
        Next(&name, &line);
        part.m_strName = name.m_strText;
    }
    if (Peek() != '(') {
        Error(kMsgExpectingLeftParen);
        return false;
    }
    Next();
    while (Peek() != ')') {
        if (Peek() != kTokIdentifier) {
            Error(kMsgExpectingFunctionArgument);
            return false;
        }
        TokenValue param;
        Next(&param);
        if (!part.m_pParams)
            part.m_pParams = std::make_unique<AsParameterList>();
        part.m_pParams->Add(param);
        if (Peek() == ',') {
            Next();
            if (Peek() != kTokIdentifier) {
                Error(kMsgExpectingFunctionArgument);
                return false;
            }
        } else if (Peek() != ')') {
            Error(kMsgExpectingRightParen);
            return false;
        }
    }
    Next();
    part.m_nBodyLine = PeekLine();
    part.m_pBody = ParseBlock();
    if (!part.m_pBody) {
        if (!Failed())
            Error(kMsgMissingStatements);
        return false;
    }
    part.m_bUsesArguments = m_nArgumentsUses != usesBefore;
    if (part.m_bUsesArguments)
        m_Unit.Warning(line, "the `arguments' property of is deprecated");
    return true;
}

bool AsParser::ParseFunctionDeclaration() {
    auto fn = ParseFunctionStatement();
    if (!fn)
        return false;
    if (m_bInInitClip)
        m_Unit.m_InitClipFunctions.push_back(std::move(fn));
    else
        m_Unit.m_Functions.push_back(std::move(fn));
    return true;
}

std::unique_ptr<AsFunctionStatement> AsParser::ParseFunctionStatement() {
    if (Peek() != kTokFunction)
        return nullptr;
    if (!Enter())
        return nullptr;
    AsFunctionPart part;
    int line = 0;
    bool ok = ParseFunctionPart(true, part, line);
    Leave();
    if (!ok)
        return nullptr;
    return std::make_unique<AsFunctionStatement>(line, std::move(part));
}

std::unique_ptr<AsFunctionLiteral> AsParser::ParseFunctionExpression() {
    if (Peek() != kTokFunction)
        return nullptr;
    if (!Enter())
        return nullptr;
    AsFunctionPart part;
    int line = 0;
    bool ok = ParseFunctionPart(false, part, line);
    Leave();
    if (!ok)
        return nullptr;
    return std::make_unique<AsFunctionLiteral>(line, std::move(part));
}

// ----------------------------------------------------------------- lists and blocks

ListPtr AsParser::ParseStatementList(bool withFunctions) {
    ListPtr list;
    for (;;) {
        StmtPtr s = ParseStatement();
        if (!s) {
            if (Failed())
                return nullptr;
            if (withFunctions && ParseFunctionDeclaration())
                continue;
            if (Failed())
                return nullptr;
            break;
        }
        if (!list)
            list = std::make_unique<AsStatementList>(s->Line());
        list->Add(std::move(s));
    }
    return list;
}

ListPtr AsParser::ParseBlock() {
    if (Peek() != '{')
        return nullptr;
    int line;
    Next(nullptr, &line);
    ListPtr list;
    if (Peek() != '}') {
        list = ParseStatementList(false);
        if (Failed())
            return nullptr;
    }
    if (!list)
        list = std::make_unique<AsStatementList>(line);
    list->m_nLine = line;
    if (Peek() != '}') {
        Error(kMsgExpectingBrace);
        return nullptr;
    }
    Next(nullptr, &list->m_nEndLine);
    return list;
}

// ----------------------------------------------------------------- statements

StmtPtr AsParser::ParseStatement() {
    if (Failed() || !Enter())
        return nullptr;
    StmtPtr s = ParseStatementInner();
    Leave();
    if (Failed())
        return nullptr;
    return s;
}

StmtPtr AsParser::ParseStatementInner() {
    if (StmtPtr s = ParseInclude(); s || Failed())
        return s;
    if (StmtPtr s = ParseInitClip(); s || Failed())
        return s;
    if (m_Unit.ButtonMode() || m_Unit.ClipMode()) {
        if (auto fn = ParseFunctionStatement())
            return fn;
        if (Failed())
            return nullptr;
    }
    if (Peek() == '{') {
        int line = PeekLine();
        ListPtr body = ParseBlock();
        if (!body)
            return nullptr;
        return std::make_unique<AsBlockStatement>(line, std::move(body));
    }
    if (StmtPtr s = ParseVariableStatement(); s || Failed())
        return s;
    if (StmtPtr s = ParseIf(); s || Failed())
        return s;
    if (m_Unit.ButtonMode() && Peek() == kTokOn)
        return ParseOnHandler(false);
    if (m_Unit.ClipMode() && (Peek() == kTokOn || Peek() == kTokOnClipEvent))
        return ParseOnHandler(true);
    if (StmtPtr s = ParseTellTarget(); s || Failed())
        return s;
    if (StmtPtr s = ParseWith(); s || Failed())
        return s;
    if (StmtPtr s = ParseLoop(); s || Failed())
        return s;
    if (ExprPtr e = ParseExpression()) {
        ExpectSemicolon();
        return std::make_unique<AsExpressionStatement>(std::move(e));
    }
    if (Failed())
        return nullptr;
    int line = 0;
    switch (Peek()) {
    case ';':
        Next(nullptr, &line);
        return std::make_unique<AsEmptyStatement>(line);
    case kTokContinue:
    case kTokBreak: {
        int type = Next(nullptr, &line);
        std::string label;
        if (Peek() == kTokIdentifier && PeekLine() == line) {
            TokenValue t;
            Next(&t);
            label = t.m_strText;
        }
        ExpectSemicolon();
        return std::make_unique<AsJumpStatement>(line, type == kTokBreak ? StmtKind::Break : StmtKind::Continue,
                                                 label);
    }
    case kTokReturn: {
        Next(nullptr, &line);
        if (Peek() == ';') {
            Next();
            return std::make_unique<AsReturnStatement>(line, StmtKind::Return, nullptr);
        }
        if (PeekLine() > line) {
            m_Unit.ReportErrorText(m_Lexer.CurrentLine(), "missing semicolon");
            return nullptr;
        }
        ExprPtr e = RequireExpression();
        if (!e)
            return nullptr;
        ExpectSemicolon();
        return std::make_unique<AsReturnStatement>(line, StmtKind::Return, std::move(e));
    }
    case kTokSwitch:
        Next(nullptr, &line);
        return ParseSwitch(line);
    case kTokTry:
        Next(nullptr, &line);
        return ParseTry(line);
    case kTokThrow: {
        Next(nullptr, &line);
        int exprLine = PeekLine();
        ExprPtr e = RequireExpression();
        if (!e)
            return nullptr;
        if (exprLine > line) {
            m_Unit.ReportErrorText(line, "line terminator between `throw' and expression");
            return nullptr;
        }
        ExpectSemicolon();
        return std::make_unique<AsReturnStatement>(line, StmtKind::Throw, std::move(e));
    }
    default: return nullptr;
    }
}

StmtPtr AsParser::ParseInclude() {
    if (Peek() != kTokInclude)
        return nullptr;
    int line;
    Next(nullptr, &line);
    if (Peek() != kTokString) {
        Error(kMsgExpectingString);
        return nullptr;
    }
    TokenValue name;
    Next(&name);
    return std::make_unique<AsIncludeStatement>(line, name.m_strText, m_Unit.ButtonMode(), m_Unit.ClipMode());
}

StmtPtr AsParser::ParseInitClip() {
    if (Peek() != kTokInitClip)
        return nullptr;
    int line;
    Next(nullptr, &line);
    std::string order;
    if (Peek() == kTokInteger) {
        TokenValue t;
        Next(&t, &line);
        order = t.m_strText;
    }
    m_bInInitClip = true;
    ListPtr body;
    if (Peek() != kTokEndInitClip)
        body = ParseStatementList(true);
    m_bInInitClip = false;
    if (Failed())
        return nullptr;
    if (!body)
        body = std::make_unique<AsStatementList>(line);
    if (!ExpectToken(kTokEndInitClip, kMsgExpectingEndInitClip))
        return nullptr;
    return std::make_unique<AsInitClipStatement>(line, order, std::move(body));
}

VarsPtr AsParser::ParseVariableList(bool inFor) {
    auto vars = std::make_unique<AsVariableList>();
    for (;;) {
        if (Peek() != kTokIdentifier) {
            if (vars->m_Items.empty())
                Error(kMsgExpectingVariables);
            else
                Error(kMsgExpectingVariableName);
            return nullptr;
        }
        TokenValue name;
        Next(&name);
        AsVariableDeclarator d;
        d.m_strName = name.m_strText;
        if (Peek() == '=') {
            Next();
            d.m_pInit = ParseAssignment();
            if (!d.m_pInit) {
                if (!Failed())
                    Error(inFor ? kMsgExpectingExpression : kMsgExpectingAssignment);
                return nullptr;
            }
        }
        vars->m_Items.push_back(std::move(d));
        if (Peek() != ',')
            break;
        Next();
    }
    return vars;
}

StmtPtr AsParser::ParseVariableStatement() {
    if (Peek() != kTokVar)
        return nullptr;
    int line;
    Next(nullptr, &line);
    VarsPtr vars = ParseVariableList(false);
    if (!vars)
        return nullptr;
    ExpectSemicolon();
    return std::make_unique<AsVariableStatement>(line, std::move(vars));
}

StmtPtr AsParser::ParseIf() {
    if (Peek() != kTokIf)
        return nullptr;
    int line;
    Next(nullptr, &line);
    if (!ExpectToken('(', kMsgExpectingLeftParen))
        return nullptr;
    ExprPtr cond = RequireExpression();
    if (!cond)
        return nullptr;
    if (!ExpectToken(')', kMsgExpectingRightParen))
        return nullptr;
    StmtPtr thenStmt = RequireStatement();
    if (!thenStmt)
        return nullptr;
    StmtPtr elseStmt;
    if (Peek() == kTokElse) {
        Next();
        elseStmt = RequireStatement();
        if (!elseStmt)
            return nullptr;
    }
    return std::make_unique<AsIfStatement>(line, std::move(cond), std::move(thenStmt), std::move(elseStmt));
}

namespace {

const char* ButtonEventName(int tok) {
    switch (tok) {
    case kTokPress: return "press";
    case kTokRelease: return "release";
    case kTokReleaseOutside: return "releaseoutside";
    case kTokRollOver: return "rollover";
    case kTokRollOut: return "rollout";
    case kTokDragOver: return "dragover";
    case kTokDragOut: return "dragout";
    default: return nullptr;
    }
}

const char* ClipEventName(int tok) {
    switch (tok) {
    case kTokLoad: return "load";
    case kTokUnload: return "unload";
    case kTokEnterFrame: return "enterframe";
    case kTokMouseMove: return "mousemove";
    case kTokMouseDown: return "mousedown";
    case kTokMouseUp: return "mouseup";
    case kTokKeyDown: return "keydown";
    case kTokKeyUp: return "keyup";
    case kTokData: return "data";
    case kTokInitialize: return "initialize";
    case kTokKeyPress: return "keypress";
    case kTokConstruct: return "construct";
    default: return ButtonEventName(tok);
    }
}

// Key code of a keyPress key: one character or a special key name.
int KeyCodeOf(const std::string& key) {
    static const struct { const char* name; int code; } kKeys[] = {
        {"<left>", 1}, {"<right>", 2}, {"<home>", 3}, {"<end>", 4}, {"<insert>", 5},
        {"<delete>", 6}, {"<backspace>", 8}, {"<enter>", 13}, {"<up>", 14}, {"<down>", 15},
        {"<pageup>", 16}, {"<pagedown>", 17}, {"<tab>", 18}, {"<escape>", 19}, {"<space>", 32},
    };
    if (key.size() == 1) {
        unsigned char c = static_cast<unsigned char>(key[0]);
        return c >= 32 && c < 127 ? c : -1;
    }
    std::string lower;
    for (char c : key)
        lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    for (const auto& k : kKeys)
        if (lower == k.name)
            return k.code;
    return -1;
}

} // namespace

StmtPtr AsParser::ParseOnHandler(bool clip) {
    int line;
    Next(nullptr, &line);
    if (!ExpectToken('(', kMsgExpectingLeftParen))
        return nullptr;
    ParamsPtr events;
    int keyCode = -1;
    int wrongEvent = clip ? kMsgExpectingClipEventName : kMsgExpectingButtonEvent;
    while (Peek() != ')') {
        int tok = Next();
        const char* name = clip ? ClipEventName(tok) : ButtonEventName(tok);
        if (!name) {
            Error(wrongEvent);
            return nullptr;
        }
        if (!events)
            events = std::make_unique<AsParameterList>();
        events->Add(TokenValue{name, kValString});
        if (tok == kTokKeyPress) {
            // keyPress names its key: on (keyPress "<Left>")
            if (Peek() != kTokString) {
                m_Unit.ReportErrorText(m_Lexer.CurrentLine(), "keyPress needs a key, such as keyPress \"<Left>\"");
                return nullptr;
            }
            TokenValue key;
            Next(&key);
            keyCode = KeyCodeOf(key.m_strText);
            if (keyCode < 0) {
                m_Unit.ReportErrorText(m_Lexer.CurrentLine(), "unknown key \"" + key.m_strText + "\" for keyPress");
                return nullptr;
            }
        }
        if (Peek() == ',') {
            Next();
            if (Peek() == ')') {
                Error(wrongEvent);
                return nullptr;
            }
        } else if (Peek() != ')') {
            Error(kMsgExpectingRightParen);
            return nullptr;
        }
    }
    Next();
    if (!events) {
        Error(kMsgExpectingArguments);
        return nullptr;
    }
    ListPtr body = ParseBlock();
    if (!body) {
        if (!Failed())
            Error(kMsgExpectingStatements);
        return nullptr;
    }
    auto handler = std::make_unique<AsHandlerStatement>(line, clip ? StmtKind::OnClipEvent : StmtKind::On,
                                                        std::move(events), std::move(body));
    handler->m_nKeyCode = keyCode;
    return handler;
}

StmtPtr AsParser::ParseTellTarget() {
    if (Peek() != kTokTellTarget)
        return nullptr;
    int line;
    Next(nullptr, &line);
    if (!ExpectToken('(', kMsgExpectingLeftParen))
        return nullptr;
    ParamsPtr targets;
    while (Peek() != ')') {
        if (Peek() != kTokString) {
            Error(kMsgExpectingTargetString);
            return nullptr;
        }
        TokenValue t;
        Next(&t);
        if (!targets)
            targets = std::make_unique<AsParameterList>();
        targets->Add(t);
        if (Peek() == ',') {
            Next();
        } else if (Peek() != ')') {
            Error(kMsgExpectingRightParen);
            return nullptr;
        }
    }
    Next();
    if (!targets) {
        Error(kMsgExpectingArguments);
        return nullptr;
    }
    ListPtr body = ParseBlock();
    if (!body) {
        if (!Failed())
            Error(kMsgExpectingStatements);
        return nullptr;
    }
    return std::make_unique<AsHandlerStatement>(line, StmtKind::TellTarget, std::move(targets), std::move(body));
}

StmtPtr AsParser::ParseWith() {
    if (Peek() != kTokWith)
        return nullptr;
    int line;
    Next(nullptr, &line);
    if (!ExpectToken('(', kMsgExpectingLeftParen))
        return nullptr;
    if (Peek() != kTokIdentifier) {
        Error(kMsgExpectingVariableName);
        return nullptr;
    }
    TokenValue name;
    int nameLine;
    Next(&name, &nameLine);
    ExprPtr target = std::make_unique<AsIdentifierExpression>(nameLine, name);
    for (;;) {
        int tok = Peek();
        int tokLine = PeekLine();
        if (tok == '[') {
            Next();
            ExprPtr index = RequireExpression();
            if (!index)
                return nullptr;
            if (!ExpectToken(']', kMsgExpectingBracket))
                return nullptr;
            target = Checked(std::make_unique<AsAccessExpression>(tokLine, ExprKind::ObjectArray, std::move(target),
                                                                  std::move(index)));
        } else if (tok == '.') {
            Next();
            target = ParseMemberName(tokLine, std::move(target), true);
        } else if (tok == ':') {
            Next();
            target = ParseSlashName(tokLine, std::move(target));
        } else {
            break;
        }
        if (!target)
            return nullptr;
    }
    if (!ExpectToken(')', kMsgExpectingRightParen))
        return nullptr;
    ListPtr body = ParseBlock();
    if (!body) {
        if (!Failed())
            Error(kMsgExpectingStatements);
        return nullptr;
    }
    return std::make_unique<AsWithStatement>(line, std::move(target), std::move(body));
}

StmtPtr AsParser::ParseLoop() {
    int tok = Peek();
    if (tok != kTokDo && tok != kTokWhile && tok != kTokFor)
        return nullptr;
    int line;
    Next(nullptr, &line);
    if (tok == kTokFor)
        return ParseFor(line);
    StmtPtr body;
    if (tok == kTokDo) {
        body = RequireStatement();
        if (!body)
            return nullptr;
        if (!ExpectToken(kTokWhile, kMsgExpectingWhile))
            return nullptr;
    }
    if (!ExpectToken('(', kMsgExpectingLeftParen))
        return nullptr;
    ExprPtr cond = RequireExpression();
    if (!cond)
        return nullptr;
    if (!ExpectToken(')', kMsgExpectingRightParen))
        return nullptr;
    if (tok == kTokDo) {
        ExpectSemicolon();
        return std::make_unique<AsWhileStatement>(line, StmtKind::DoWhile, std::move(cond), std::move(body));
    }
    body = RequireStatement();
    if (!body)
        return nullptr;
    return std::make_unique<AsWhileStatement>(line, StmtKind::While, std::move(cond), std::move(body));
}

StmtPtr AsParser::ParseFor(int line) {
    if (!ExpectToken('(', kMsgExpectingLeftParen))
        return nullptr;
    VarsPtr vars;
    ExprPtr init;
    if (Peek() == kTokVar) {
        Next();
        vars = ParseVariableList(true);
        if (!vars)
            return nullptr;
    } else if (Peek() != ';') {
        init = RequireExpression();
        if (!init)
            return nullptr;
    }
    StmtPtr result;
    if (Peek() == ';') {
        Next();
        ExprPtr cond, update;
        if (Peek() != ';') {
            cond = RequireExpression();
            if (!cond)
                return nullptr;
        }
        if (!ExpectToken(';', kMsgExpectingSemicolon))
            return nullptr;
        if (Peek() != ')') {
            update = RequireExpression();
            if (!update)
                return nullptr;
        }
        if (!ExpectToken(')', kMsgExpectingRightParen))
            return nullptr;
        StmtPtr body = RequireStatement();
        if (!body)
            return nullptr;
        return std::make_unique<AsForStatement>(line, std::move(vars), std::move(init), std::move(cond),
                                                std::move(update), std::move(body));
    }
    if (Peek() == kTokIn) {
        Next();
        if (init && !init->IsIdentifier()) {
            Error(kMsgExpectingVariableExpression);
            return nullptr;
        }
        if (vars && vars->GetCount() != 1) {
            Error(kMsgExpectingSingleVariable);
            return nullptr;
        }
        ExprPtr object = RequireExpression();
        if (!object)
            return nullptr;
        if (!ExpectToken(')', kMsgExpectingRightParen))
            return nullptr;
        StmtPtr body = RequireStatement();
        if (!body)
            return nullptr;
        return std::make_unique<AsForInStatement>(line, std::move(vars), std::move(init), std::move(object),
                                                  std::move(body));
    }
    Error(kMsgUnexpectedWord);
    return nullptr;
}

StmtPtr AsParser::ParseSwitch(int line) {
    if (!ExpectToken('(', kMsgExpectingLeftParen))
        return nullptr;
    ExprPtr disc = RequireExpression();
    if (!disc)
        return nullptr;
    if (!ExpectToken(')', kMsgExpectingRightParen))
        return nullptr;
    if (!ExpectToken('{', kMsgExpectingLeftBrace))
        return nullptr;
    auto clauses = std::make_unique<AsClauseList>();
    for (;;) {
        int tok = Next();
        if (tok == '}')
            break;
        if (tok != kTokCase && tok != kTokDefault) {
            Error(kMsgSwitchProblem);
            return nullptr;
        }
        ExprPtr label;
        if (tok == kTokCase) {
            label = ParsePrimary();
            if (!label) {
                if (!Failed())
                    Error(kMsgExpectingExpression);
                return nullptr;
            }
        }
        if (Peek() != ':') {
            Error(kMsgExpectingColon);
            return nullptr;
        }
        int colonLine;
        Next(nullptr, &colonLine);
        auto clause = std::make_unique<AsStatementList>(colonLine);
        clause->m_nEndLine = colonLine;
        clause->m_pCase = std::move(label);
        while (Peek() != '}' && Peek() != kTokCase && Peek() != kTokDefault) {
            StmtPtr s = RequireStatement();
            if (!s)
                return nullptr;
            clause->Add(std::move(s));
        }
        clauses->m_Items.push_back(std::move(clause));
    }
    return std::make_unique<AsSwitchStatement>(line, std::move(disc), std::move(clauses));
}

StmtPtr AsParser::ParseTry(int line) {
    StmtPtr tryPart = ParseStatement();
    if (!tryPart) {
        if (!Failed())
            Error(kMsgExpectingStatements);
        return nullptr;
    }
    ListPtr catches;
    while (Peek() == kTokCatch) {
        int catchLine;
        Next(nullptr, &catchLine);
        if (!ExpectToken('(', kMsgExpectingLeftParen))
            return nullptr;
        if (Peek() != kTokIdentifier) {
            Error(kMsgExpectingVariableName);
            return nullptr;
        }
        TokenValue name;
        Next(&name);
        ExprPtr cond;
        if (Peek() == kTokIf) {
            Next();
            cond = RequireExpression();
            if (!cond)
                return nullptr;
        }
        if (!ExpectToken(')', kMsgExpectingRightParen))
            return nullptr;
        StmtPtr body = RequireStatement();
        if (!body)
            return nullptr;
        if (!catches)
            catches = std::make_unique<AsStatementList>(catchLine);
        catches->Add(std::make_unique<AsCatchClause>(catchLine, name.m_strText, std::move(cond), std::move(body)));
    }
    StmtPtr finallyPart;
    if (Peek() == kTokFinally) {
        Next();
        finallyPart = RequireStatement();
        if (!finallyPart)
            return nullptr;
    }
    if (!catches && !finallyPart) {
        Error(kMsgExpectingAssignment);
        return nullptr;
    }
    return std::make_unique<AsTryStatement>(line, std::move(tryPart), std::move(catches), std::move(finallyPart));
}

} // namespace glim::script
