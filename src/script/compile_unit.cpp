#include "script/compile_unit.h"

#include "script/codegen.h"
#include "script/evaluate.h"
#include "script/lexer.h"
#include "script/parser.h"

#include <array>
#include <chrono>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace glim::script {

const char* AsMessageText(int id) {
    switch (id) {
        case kMsgNoErrors:
            return "No errors.";
        case kMsgExpectingMouseEvent:
            return "expecting a mouse event statement";
        case kMsgExpectingVariableName:
            return "expecting a variable name";
        case kMsgExpectingLeftParen:
            return "expecting a left parenthesis";
        case kMsgExpectingRightParen:
            return "expecting a right parenthesis";
        case kMsgMissingStatements:
            return "missing statements";
        case kMsgExpectingStatement:
            return "expecting a statement";
        case kMsgExpectingExpression:
            return "expecting an expression";
        case kMsgExpectingLeftBrace:
            return "expecting a left brace";
        case kMsgExpectingColon:
            return "expecting a colon";
        case kMsgSwitchProblem:
            return "problem with switch statement";
        case kMsgExpectingStatements:
            return "expecting one or more statements";
        case kMsgExpectingAssignment:
            return "expecting an assignment expression";
        case kMsgExpectingVariables:
            return "expecting one or more variables";
        case kMsgExpectingButtonEvent:
            return "expecting press, release, releaseoutside, rollover, rollout, dragover, or dragout";
        case kMsgExpectingTargetString:
            return "expecting a target as a string";
        case kMsgExpectingWhile:
            return "expecting a 'while'";
        case kMsgExpectingSemicolon:
            return "expecting a ';'";
        case kMsgExpectingVariableExpression:
            return "expecting a variable expression";
        case kMsgExpectingSingleVariable:
            return "expecting a single variable";
        case kMsgUnexpectedWord:
            return "unexpected word";
        case kMsgExpectingLogicalAnd:
            return "expecting a 'logical and' expression";
        case kMsgExpectingBitwiseOr:
            return "expecting a 'bitwise or' expression";
        case kMsgExpectingBitwiseXor:
            return "expecting a 'bitwise xor' expression";
        case kMsgExpectingBitwiseAnd:
            return "expecting a 'bitwise and' expression";
        case kMsgExpectingArguments:
            return "expecting one or more arguments";
        case kMsgUnknownFunction:
            return "miss-spelled or unknown function or incorrect number of arguments";
        case kMsgExpectingBracket:
            return "expecting a ]";
        case kMsgExpectingPropertyTarget:
            return "expecting a varible for the property target";
        case kMsgExpectingCommaOrBracket:
            return "expecting a comma or ]";
        case kMsgExpectingPairName:
            return "expecting a variable, a string, or an integer";
        case kMsgExpectingBrace:
            return "expecting a '}'";
        case kMsgExpectingExpressionOrParen:
            return "expecting an expression or )";
        case kMsgExpectingCommaOrParen:
            return "expecting a , or )";
        case kMsgExpectingClipEvent:
            return "expecting a clip event statement";
        case kMsgExpectingClipEventName:
            return "expecting enterFrame, load, unload, data, mouseDown, mouseUp, mouseMove, keyDown, or keyUp\n";
        case kMsgExpectingString:
            return "expecting a string";
        case kMsgExpectingEndInitClip:
            return "Expecting #endinitclip.";
        case kMsgOneInitClip:
            return "There can only be 1 initclip block.";
        case kMsgExpectingFunctionArgument:
            return "expecting an argument to the function";
        default:
            return "";
    }
}

namespace {
AsScriptDocument& DefaultDocument(std::unique_ptr<AsScriptDocument>& own, AsScriptDocument* given) {
    if (given) return *given;
    own = std::make_unique<AsScriptDocument>();
    return *own;
}
}  // namespace

AsCompileUnit::AsCompileUnit(AsScriptDocument* document)
    : m_pDocument(&DefaultDocument(m_pOwnDocument, document)),
      m_nRandomSeed(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

AsCompileUnit::~AsCompileUnit() { Reset(); }

void AsCompileUnit::Reset() {
    m_Functions.clear();
    m_InitClipFunctions.clear();
    m_Statements.clear();
    m_InitClipStatements.clear();
    m_Arena.Release();
    m_Names.Clear();
    m_bHasIncludes = false;
    m_bTreeReleased = false;
    m_nFunctionsWritten = 0;
}

AsExpression* AsCompileUnit::CreateBuiltinCallNode(int, AsExpression*, const AsArgumentList*) { return nullptr; }

int AsCompileUnit::SwfVersion() const { return m_nSwfVersion > 0 ? m_nSwfVersion : m_pDocument->GetWriterSwfVersion(); }

void AsCompileUnit::ReportError(int line, AsMessageId messageId) { ReportErrorText(line, AsMessageText(messageId)); }

void AsCompileUnit::ReportErrorText(int line, const std::string& text) {
    if (m_bError) return;
    m_bError = true;
    m_nErrorLine = line;
    m_strErrorText = text;
    if (!m_bQuiet) m_pDocument->ShowMessage("Line " + std::to_string(line) + ": " + text);
}

bool AsCompileUnit::KeepsIdentifierCase() const {
    return m_pDocument->GetSwfVersionSetting() >= 7 || SwfVersion() >= 7;
}

void AsCompileUnit::ParsePart(std::string_view part, int firstLine) {
    AsSourceReader reader(part);
    AsLexer lexer(*this, reader, KeepsIdentifierCase(), firstLine);
    AsParser parser(*this, lexer);
    parser.ParseProgram();
}

void AsCompileUnit::Parse(const std::string& text, bool showNoErrors) {
    Reset();
    m_bError = false;
    m_nErrorLine = 0;
    m_strErrorText.clear();
    ParsePart(text, 1);
    if (showNoErrors && !m_bError) m_pDocument->ShowInformation(AsMessageText(kMsgNoErrors));
}

bool AsCompileUnit::TookCodeGenFailure(const AsCodeGen& gen, const swf::ActionBuilder& out) {
    if (!gen.Failed()) return false;
    // A message already shown (an error inside an included file) is not shown twice.
    if (!gen.Reported())
        ReportErrorText(gen.ErrorLine(), out.ErrorText());
    else
        m_bError = true;
    return true;
}

void AsCompileUnit::EmitTopLevel(AsCodeGen& gen, const std::vector<AsStatement*>& statements,
                                 const swf::ActionBuilder& out, Walk walk) {
    for (AsStatement* s : statements) {
        s->m_bTopLevel = true;
        gen.EmitStatement(*s);
        // The nodes made before this statement's own (it is made after its parts) belong to the
        // functions and the statements written already; their chunks go to the store for the next parse.
        if (walk == Walk::Last || (walk == Walk::LastOncePoolUsed && out.Pool().IsUsed())) {
            m_Arena.ReleaseChunksBefore(s);
            m_bTreeReleased = true;
        }
    }
}

bool AsCompileUnit::EmitFrameScript(swf::ActionBuilder& out, bool initClip, Walk walk) {
    AsCodeGen gen(*this, out);
    for (auto& fn : initClip ? m_InitClipFunctions : m_Functions) gen.EmitFunction(fn->m_Fn, fn->Line());
    EmitTopLevel(gen, initClip ? m_InitClipStatements : m_Statements, out, walk);
    return !TookCodeGenFailure(gen, out);
}

AsCompileUnit::OnePass AsCompileUnit::FinishInOnePass(AsCodeGen& gen, swf::ActionBuilder& out, size_t start) {
    // An included file shows its own errors as its code is generated: it keeps the two passes, so
    // that nothing is shown twice.
    if (!m_bHasIncludes) {
        for (size_t i = m_nFunctionsWritten; i < m_Functions.size(); ++i)
            gen.EmitFunction(m_Functions[i]->m_Fn, m_Functions[i]->Line());
        // Once a string has been pushed twice the pool will be written, and this walk is the last
        // unless the code fails (and then the script is parsed again).
        EmitTopLevel(gen, m_Statements, out, Walk::LastOncePoolUsed);
    }
    const bool failed = m_bHasIncludes || gen.Failed();
    const bool poolUsed = out.Pool().IsUsed();
    if (!failed && poolUsed) out.InsertConstantPool(start);
    if (!failed && poolUsed && !out.Failed()) return OnePass::Written;
    // A failure is found and reported by the two passes. Without a repeated string the pool is not
    // written and every string is pushed as it is; the code then is written again in that form.
    out.Truncate(start);
    out.ClearFailure();
    out.Pool().Clear();
    return failed || poolUsed ? OnePass::Refused : OnePass::PoolUnused;
}

void AsCompileUnit::TakeFunction(AsFunctionStatement* fn, const TreeMark& before) {
    if (m_Stream == Stream::Statements) {
        // A function the look did not find (those it found are passed over, see WrittenFunctionAt).
        m_bStreamMismatch = true;
        Rewind(before);
        m_bTreeReleased = true;
        return;
    }
    if (m_Stream == Stream::Functions) ++m_nFunctionsMet;
    // Functions come first in a frame script's code, in the order they are declared: while the
    // compile parses, each is written as soon as it is parsed. Its nodes go at once when no other
    // walk can need them: without a constant pool, or once the pool is sure to be written.
    const bool write =
        m_pEarlyCode && !m_bHasIncludes && !m_pEarlyCode->Failed() && m_nFunctionsWritten == m_Functions.size();
    if (write) {
        m_pEarlyCode->EmitFunction(fn->m_Fn, fn->Line());
        const swf::ActionBuilder& out = m_pEarlyCode->Output();
        if (!m_pEarlyCode->Failed() &&
            (out.GetPoolMode() == swf::ActionBuilder::PoolMode::None || out.Pool().IsUsed())) {
            Rewind(before);
            m_bTreeReleased = true;
            return;
        }
    }
    m_Functions.push_back(fn);
    if (write) ++m_nFunctionsWritten;
}

bool AsCompileUnit::WrittenFunctionAt(const char* start, const char*& end, int& endLine) {
    if (m_Stream != Stream::Statements || m_bStreamMismatch || m_nFunctionsMet >= m_FunctionSpans.size() ||
        m_pStreamText + m_FunctionSpans[m_nFunctionsMet].start != start)
        return false;
    const FunctionSpan& fn = m_FunctionSpans[m_nFunctionsMet++];
    end = m_pStreamText + fn.end;
    endLine = fn.endLine;
    return true;
}

void AsCompileUnit::TakeStatement(AsStatement* s, const TreeMark& before) {
    switch (m_Stream) {
        case Stream::Off:
            m_Statements.push_back(s);
            return;
        case Stream::Functions:
            // A part the look took for a function holds more than one.
            m_bStreamMismatch = true;
            break;
        case Stream::Statements:
            // After a failure or a mismatch the script takes the ordinary way: nothing more is
            // written.
            if (!m_bStreamMismatch && !m_pEarlyCode->Failed()) {
                s->m_bTopLevel = true;
                m_pEarlyCode->EmitStatement(*s);
            }
            break;
    }
    Rewind(before);
    m_bTreeReleased = true;
}

namespace {

// What the quick look below makes of a byte.
enum ByteKind : uint8_t { kOther, kWordByte, kLineEnd, kSlash, kQuote, kHash, kOpen, kClose };

constexpr std::array<uint8_t, 256> kByteKinds = [] {
    std::array<uint8_t, 256> kinds{};
    for (int c = 0; c < 256; ++c)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
            c >= 0x80)
            kinds[static_cast<size_t>(c)] = kWordByte;
    kinds['\n'] = kLineEnd;
    kinds['/'] = kSlash;
    kinds['"'] = kinds['\''] = kQuote;
    kinds['#'] = kHash;
    kinds['('] = kinds['['] = kinds['{'] = kOpen;
    kinds[')'] = kinds[']'] = kinds['}'] = kClose;
    return kinds;
}();

ByteKind KindOf(char c) { return static_cast<ByteKind>(kByteKinds[static_cast<unsigned char>(c)]); }

// The bytes the look below stops at: the line ends, comments, strings, directives and brackets,
// and the first letter of `function`. Any other byte, a word beginning with another letter
// included, changes nothing, and those are most of a script.
inline bool StopsTheLook(char c) {
    const auto u = static_cast<unsigned char>(c);
    return c == '\n' || c == '/' || c == '"' || c == '\'' || c == '#' || (u | 1) == ')' || (u | 0x20) == '{' ||
           (u | 0x20) == '}' || (u | 0x20) == 'f';
}

// The places where the look stops, in order: the bytes are classed sixteen at a time, and the
// stops of a block are handed out one by one before the next block is read.
class LookStops {
public:
    LookStops(const char* text, size_t n) : m_pText(text), m_nSize(n) {}
    // The place of the first stop at or after i, or the end of the text.
    size_t From(size_t i) {
#if defined(__SSE2__)
        if (i >= m_nBlock && i - m_nBlock < 16) {
            if (const uint32_t bits = m_nBits & (~uint32_t{0} << (i - m_nBlock)))
                return m_nBlock + static_cast<size_t>(__builtin_ctz(bits));
            i = m_nBlock + 16;
        }
        for (; i + 16 <= m_nSize; i += 16)
            if (const uint32_t bits = BlockStops(m_pText + i)) {
                m_nBlock = i;
                m_nBits = bits;
                return i + static_cast<size_t>(__builtin_ctz(bits));
            }
#endif
        while (i < m_nSize && !StopsTheLook(m_pText[i])) ++i;
        return i;
    }

private:
#if defined(__SSE2__)
    // One bit for each of the sixteen bytes at p that stops the look.
    static uint32_t BlockStops(const char* p) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i folded = _mm_or_si128(v, _mm_set1_epi8(0x20));  // [ and { alike, ] and }, F and f
        auto is = [](__m128i x, char c) { return _mm_cmpeq_epi8(x, _mm_set1_epi8(c)); };
        __m128i m = _mm_or_si128(is(v, '\n'), is(v, '/'));
        m = _mm_or_si128(m, _mm_or_si128(is(v, '"'), is(v, '\'')));
        m = _mm_or_si128(m, _mm_or_si128(is(v, '#'), is(_mm_or_si128(v, _mm_set1_epi8(1)), ')')));
        m = _mm_or_si128(m, _mm_or_si128(is(folded, '{'), is(folded, '}')));
        m = _mm_or_si128(m, is(folded, 'f'));
        return static_cast<uint32_t>(_mm_movemask_epi8(m));
    }
#endif

    const char* m_pText;
    size_t m_nSize;
    size_t m_nBlock = SIZE_MAX;  // the block whose stops m_nBits holds
    uint32_t m_nBits = 0;
};

// The top-level function declarations of a script as a quick look at its bytes finds them: the
// word `function` (in any case) followed by a name, outside comments, strings and brackets, up to
// the brace that closes its body. Only a guess, which the parse checks; false for a text the look
// cannot follow (a directive, an unclosed comment, string or bracket).
template <class Span, class Spans>
bool FindTopLevelFunctions(std::string_view text, Spans& out) {
    const size_t n = text.size();
    if (n > UINT32_MAX) return false;  // the spans hold 32-bit places
    size_t i = 0;
    int depth = 0, line = 1;
    bool inFunction = false, inBody = false;
    Span current{0, 0, 0, 0};
    LookStops stops(text.data(), n);
    while (i < n) {
        i = stops.From(i);
        if (i == n) break;
        const char c = text[i];
        switch (KindOf(c)) {
            case kOther:
                ++i;
                break;
            case kLineEnd:
                ++line;
                ++i;
                break;
            case kWordByte: {
                // An f inside a word (the look passes over words that begin with another byte).
                const bool inWord = i > 0 && KindOf(text[i - 1]) == kWordByte;
                size_t j = i + 1;
                while (j < n && KindOf(text[j]) == kWordByte) ++j;
                if (!inWord && !inFunction && depth == 0 && j - i == 8) {
                    static constexpr char kWord[] = "function";
                    bool same = true;
                    for (size_t k = 0; k < 8 && same; ++k) same = (text[i + k] | 0x20) == kWord[k];
                    size_t k = j;
                    while (k < n && (text[k] == ' ' || text[k] == '\t' || text[k] == '\r' || text[k] == '\n')) ++k;
                    if (same && k < n && KindOf(text[k]) == kWordByte && !(text[k] >= '0' && text[k] <= '9')) {
                        inFunction = true;
                        current = {static_cast<uint32_t>(i), 0, line, 0};
                    }
                }
                i = j;
                break;
            }
            case kSlash:
                if (i + 1 < n && text[i + 1] == '/') {
                    while (i < n && text[i] != '\n') ++i;
                } else if (i + 1 < n && text[i + 1] == '*') {
                    const size_t close = text.find("*/", i + 2);
                    if (close == std::string_view::npos) return false;
                    for (; i < close + 2; ++i)
                        if (text[i] == '\n') ++line;
                } else {
                    ++i;
                }
                break;
            case kQuote:
                for (++i; i < n && text[i] != c; ++i) {
                    if (text[i] == '\\' && i + 1 < n) ++i;
                    if (text[i] == '\n') ++line;
                }
                if (i >= n) return false;
                ++i;
                break;
            case kHash:
                return false;
            case kOpen:
                if (c == '{' && inFunction && depth == 0) inBody = true;
                ++depth;
                ++i;
                break;
            case kClose:
                if (depth == 0) return false;
                --depth;
                ++i;
                if (c == '}' && depth == 0 && inBody) {
                    current.end = static_cast<uint32_t>(i);
                    current.endLine = line;
                    out.push_back(current);
                    inFunction = inBody = false;
                }
                break;
        }
    }
    return depth == 0 && !inFunction;
}

}  // namespace

std::optional<bool> AsCompileUnit::CompileStreamed(const std::string& text, swf::ActionBuilder& out, size_t start) {
    std::deque<FunctionSpan>& spans = m_FunctionSpans;
    spans.clear();
    if (!FindTopLevelFunctions<FunctionSpan>(text, spans)) {
        spans.clear();
        return std::nullopt;
    }
    m_pStreamText = text.data();
    const bool flash6 = m_pDocument->UsesFlash6Script(), flash7 = m_pDocument->UsesFlash7Script();
    auto restoreDocument = [&] {
        if (m_pDocument->UsesFlash6Script() != flash6) m_pDocument->SetUsesFlash6Script(flash6);
        if (m_pDocument->UsesFlash7Script() != flash7) m_pDocument->SetUsesFlash7Script(flash7);
    };
    auto endStream = [&] {
        m_Stream = Stream::Off;
        m_pEarlyCode = nullptr;
        m_bQuiet = false;
        m_FunctionSpans.clear();
        m_pStreamText = nullptr;
    };
    auto decline = [&]() -> std::optional<bool> {
        endStream();
        Reset();
        m_bError = false;
        m_nErrorLine = 0;
        m_strErrorText.clear();
        out.Truncate(start);
        out.ClearFailure();
        out.Pool().Clear();
        restoreDocument();
        return std::nullopt;
    };
    AsCodeGen gen(*this, out);
    m_nSwfVersion = out.SwfVersion();
    // The functions, each parsed alone and written as the ordinary parse writes them (TakeFunction).
    // Their errors are not shown: a script whose functions do not parse takes the ordinary way,
    // which shows its first error.
    Reset();
    m_bError = false;
    m_bQuiet = true;
    m_bStreamMismatch = false;
    m_nFunctionsMet = 0;
    m_Stream = Stream::Functions;
    m_pEarlyCode = &gen;
    for (const FunctionSpan& span : spans) {
        const size_t met = m_nFunctionsMet;
        ParsePart(std::string_view(text).substr(span.start, span.end - span.start), span.line);
        if (m_bError || m_bStreamMismatch || m_nFunctionsMet != met + 1) return decline();
    }
    if (gen.Failed() || m_nFunctionsWritten != m_Functions.size()) return decline();
    // The whole text, the statements written as they come.
    m_bQuiet = false;
    m_nFunctionsMet = 0;
    m_Stream = Stream::Statements;
    Parse(text, false);
    const bool mismatch = m_bStreamMismatch || m_nFunctionsMet != spans.size();
    endStream();
    m_bTreeReleased = true;
    if (m_bError) {
        // The script's first error, shown as the ordinary parse shows it.
        restoreDocument();
        return false;
    }
    // A failure, a look that went wrong, or a script that repeats no string: the ordinary way.
    if (mismatch || gen.Failed() || !out.Pool().IsUsed()) return decline();
    out.InsertConstantPool(start);
    if (out.Failed()) return decline();
    return true;
}

namespace {

// Restores the builder's pool mode and drops the output of a failed compile.
struct Emission {
    swf::ActionBuilder& out;
    size_t start;
    swf::ActionBuilder::PoolMode mode;
    bool wasFailed;
    explicit Emission(swf::ActionBuilder& o)
        : out(o), start(o.Position()), mode(o.GetPoolMode()), wasFailed(o.Failed()) {}
    bool End(bool ok) {
        out.Pool().Clear();
        out.SetPoolMode(mode);
        if (!ok) {
            out.Truncate(start);
            if (!wasFailed) out.ClearFailure();
        }
        return ok;
    }
};

}  // namespace

bool AsCompileUnit::ParseForOutput(const std::string& text, const swf::ActionBuilder& out) {
    m_nSwfVersion = out.SwfVersion();
    Parse(text, false);
    return !m_bError && !out.Failed();
}

bool AsCompileUnit::Compile(const std::string& text, swf::ActionBuilder& out) {
    const bool ok = CompileFrameScript(text, out);
    // The last walk gave up the tree as it went: what is left of it goes too.
    if (m_bTreeReleased) Reset();
    return ok;
}

bool AsCompileUnit::CompileFrameScript(const std::string& text, swf::ActionBuilder& out) {
    if (out.InitClipMode()) {
        if (!ParseForOutput(text, out)) return false;
        Emission em(out);
        out.Pool().Clear();
        out.SetPoolMode(swf::ActionBuilder::PoolMode::None);
        return em.End(EmitFrameScript(out, true));
    }
    Emission em(out);
    out.Pool().Clear();
    // About the size of the code: a long script's buffer then grows seldom, if at all, and each
    // growth would copy the code and touch fresh memory twice its size.
    out.Reserve(text.size() + text.size() / 4);
    // Most scripts repeat some string, and then the pool's strings can be gathered as the code
    // is written, in one walk of the tree; the pool goes before the code once it is complete.
    out.SetPoolMode(out.DirectActions() ? swf::ActionBuilder::PoolMode::None : swf::ActionBuilder::PoolMode::Gather);
    if (!em.wasFailed && !out.DirectActions() && text.size() >= m_nStreamedScriptBytes)
        if (const std::optional<bool> streamed = CompileStreamed(text, out, em.start)) return em.End(*streamed);
    OnePass pass;
    {
        AsCodeGen gen(*this, out);
        // The functions written while parsing may mark the document; a script that does not
        // parse leaves it as it was.
        const bool flash6 = m_pDocument->UsesFlash6Script(), flash7 = m_pDocument->UsesFlash7Script();
        m_pEarlyCode = em.wasFailed ? nullptr : &gen;
        // (A function written early may have failed the output: the passes below report it.)
        m_nSwfVersion = out.SwfVersion();
        Parse(text, false);
        const bool parsed = !m_bError;
        m_pEarlyCode = nullptr;
        if (!parsed || em.wasFailed) {
            if (m_pDocument->UsesFlash6Script() != flash6) m_pDocument->SetUsesFlash6Script(flash6);
            if (m_pDocument->UsesFlash7Script() != flash7) m_pDocument->SetUsesFlash7Script(flash7);
            return em.End(false);
        }
        if (out.DirectActions()) {
            for (size_t i = m_nFunctionsWritten; i < m_Functions.size(); ++i)
                gen.EmitFunction(m_Functions[i]->m_Fn, m_Functions[i]->Line());
            EmitTopLevel(gen, m_Statements, out, Walk::Last);
            return em.End(!TookCodeGenFailure(gen, out));
        }
        pass = FinishInOnePass(gen, out, em.start);
    }
    switch (pass) {
        case OnePass::Written:
            return em.End(true);
        case OnePass::PoolUnused:
            // Nothing was given up before the pool was used: the whole tree is there.
            out.SetPoolMode(swf::ActionBuilder::PoolMode::None);
            return em.End(EmitFrameScript(out, false, Walk::Last));
        case OnePass::Refused:
            break;
    }
    // The walk that failed had given up part of the tree; the text parsed cleanly, and parses so
    // again.
    if (m_bTreeReleased) {
        Parse(text, false);
        if (m_bError) return em.End(false);
    }
    // First pass: collect the strings into the pool. Its bytes are scratch, written where the
    // code will go, so the second pass reuses the memory they took.
    out.SetPoolMode(swf::ActionBuilder::PoolMode::Collect);
    if (!EmitFrameScript(out, false)) return em.End(false);
    out.Truncate(em.start);
    out.WriteConstantPool();
    if (out.Failed()) {
        ReportErrorText(1, out.ErrorText());
        return em.End(false);
    }
    out.SetPoolMode(swf::ActionBuilder::PoolMode::Use);
    return em.End(EmitFrameScript(out, false, Walk::Last));
}

bool AsCompileUnit::CompileButtonActions(const std::string& text, swf::ActionBuilder& out, size_t* lastSizeField) {
    if (!ParseForOutput(text, out)) return false;
    Emission em(out);
    out.Pool().Clear();
    out.SetPoolMode(swf::ActionBuilder::PoolMode::None);
    AsCodeGen gen(*this, out);
    size_t n = m_Statements.size();
    size_t previous = 0;
    for (size_t i = 0; i < n; ++i) {
        size_t field = out.Position();
        if (i > 0) out.PatchU16(previous, static_cast<int64_t>(field - previous));
        previous = field;
        m_Statements[i]->m_bTopLevel = true;
        gen.EmitStatement(*m_Statements[i]);
    }
    if (TookCodeGenFailure(gen, out)) return em.End(false);
    if (lastSizeField && n > 0) *lastSizeField = previous;
    return em.End(true);
}

bool AsCompileUnit::CompileClipActions(const std::string& text, swf::ActionBuilder& out, uint32_t* allFlags) {
    if (!ParseForOutput(text, out)) return false;
    Emission em(out);
    out.Pool().Clear();
    out.SetPoolMode(swf::ActionBuilder::PoolMode::None);
    AsCodeGen gen(*this, out);
    uint32_t flags = 0;
    for (auto& s : m_Statements) {
        s->m_bTopLevel = true;
        if (s->Kind() == StmtKind::OnClipEvent) flags |= gen.ClipFlags(static_cast<AsHandlerStatement&>(*s));
        gen.EmitStatement(*s);
    }
    if (TookCodeGenFailure(gen, out)) return em.End(false);
    if (allFlags) *allFlags = flags;
    return em.End(true);
}

bool AsCompileUnit::Evaluate(AsEnvironment& env) {
    if (m_bError) return false;
    AsEvaluator eval(*this, env);
    for (auto& s : m_Statements) {
        s->m_bTopLevel = true;
        eval.Run(*s);
    }
    return true;
}

bool AsCompileUnit::GetInitClipOrder(const std::string& text, int* order) {
    Parse(text, false);
    if (m_bError) return false;
    for (auto& s : m_InitClipStatements)
        if (order) *order = static_cast<AsInitClipStatement&>(*s).GetInitClipOrder();
    return true;
}

}  // namespace glim::script
