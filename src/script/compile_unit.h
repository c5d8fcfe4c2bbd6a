#pragma once
// The compile unit: the one entry for parsing, compiling, checking and
// evaluating an ActionScript text.
//
//   AsScriptCompiler unit(&document);
//   swf::ActionBuilder out(6);
//   if (!unit.Compile(text, out)) ...   // the first error was shown as "Line N: ..."
//
// Front ends fix the kind of script: AsScriptCompiler (frame and generated
// scripts), AsButtonScriptCompiler (top level of `on` handlers) and
// AsClipScriptCompiler (top level of `onClipEvent` / `on` handlers).
// A unit keeps the syntax tree of its last parse, in its node arena, until the
// next parse or its destruction; a frame script's Compile gives the tree up as
// its code is written (the top-level functions as soon as they are parsed),
// and leaves none; a long one's whole tree is never held (CompileStreamed).
// Errors are reported once per parse through the document's ShowMessage; the
// text and line stay readable (ErrorText, ErrorLine).

#include "script/ast.h"
#include "script/avm1/action_builder.h"
#include "script/node_arena.h"
#include "script/script_document.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace glim::script {

class AsCodeGen;

// Messages of the parser, by their string-table ids.
enum AsMessageId : int {
    kMsgNoErrors = 2068,
    kMsgExpectingMouseEvent = 2184,
    kMsgExpectingVariableName = 2185,
    kMsgExpectingLeftParen = 2186,
    kMsgExpectingRightParen = 2187,
    kMsgMissingStatements = 2188,
    kMsgExpectingStatement = 2189,
    kMsgExpectingExpression = 2190,
    kMsgExpectingLeftBrace = 2191,
    kMsgExpectingColon = 2192,
    kMsgSwitchProblem = 2193,
    kMsgExpectingStatements = 2194,
    kMsgExpectingAssignment = 2196,
    kMsgExpectingVariables = 2197,
    kMsgExpectingButtonEvent = 2198,
    kMsgExpectingTargetString = 2199,
    kMsgExpectingWhile = 2200,
    kMsgExpectingSemicolon = 2201,
    kMsgExpectingVariableExpression = 2202,
    kMsgExpectingSingleVariable = 2203,
    kMsgUnexpectedWord = 2204,
    kMsgExpectingLogicalAnd = 2206,
    kMsgExpectingBitwiseOr = 2207,
    kMsgExpectingBitwiseXor = 2208,
    kMsgExpectingBitwiseAnd = 2209,
    kMsgExpectingArguments = 2210,
    kMsgUnknownFunction = 2211,
    kMsgExpectingBracket = 2212,
    kMsgExpectingPropertyTarget = 2213,
    kMsgExpectingCommaOrBracket = 2214,
    kMsgExpectingPairName = 2215,
    kMsgExpectingBrace = 2216,
    kMsgExpectingExpressionOrParen = 2217,
    kMsgExpectingCommaOrParen = 2218,
    kMsgExpectingClipEvent = 2513,
    kMsgExpectingClipEventName = 2684,
    kMsgExpectingString = 2752,
    kMsgExpectingEndInitClip = 3339,
    kMsgOneInitClip = 3340,
    kMsgExpectingFunctionArgument = 3383,
};

// Text of a message id ("" for an unknown id).
const char* AsMessageText(int id);

// The parser's stacks of the lists it has not finished, kept with the unit: a long script's
// functions are parsed one by one, and each parse would make them anew.
struct AsParserStacks {
    std::vector<AsStatement*> statements;
    std::vector<AsExpression*> expressions;
    std::vector<AsVariableDeclarator> declarators;
    std::vector<const std::string*> names;
    std::vector<AsStatementList*> clauses;
};

class AsCompileUnit {
public:
    explicit AsCompileUnit(AsScriptDocument* document);
    virtual ~AsCompileUnit();
    AsCompileUnit(const AsCompileUnit&) = delete;
    AsCompileUnit& operator=(const AsCompileUnit&) = delete;

    // The built-in call factory: a call node for callee(args) (args null for
    // none), or null to reject the call. A bare compile unit rejects every call.
    virtual AsExpression* CreateBuiltinCallNode(int line, AsExpression* callee, const AsArgumentList* args);

    // Parses the text; with showNoErrors, a clean parse shows "No errors.".
    void Parse(const std::string& text, bool showNoErrors);
    void ParseSilently(const std::string& text) { Parse(text, false); }
    // Frame script: constant pool (unless the builder writes direct actions),
    // functions, statements. In init-clip mode only the #initclip part.
    // False after an error; the builder is then left as it was.
    bool Compile(const std::string& text, swf::ActionBuilder& out);
    // One button condition record per `on` handler; the size fields of all but
    // the last are filled; lastSizeField receives the position (in out) of
    // the last record's size field, left 0 for the caller to patch; it is not
    // touched when the script holds no handler.
    bool CompileButtonActions(const std::string& text, swf::ActionBuilder& out, size_t* lastSizeField = nullptr);
    // One clip action record per handler; allFlags receives the OR of their event flags.
    bool CompileClipActions(const std::string& text, swf::ActionBuilder& out, uint32_t* allFlags = nullptr);
    // Runs the last parse in the environment (the 3D effects' interpreter).
    bool Evaluate(AsEnvironment& env);
    // Math.random of the interpreter draws from a generator seeded when the unit is made; an
    // export seeds it from its own generator, so that the same export gives the same movie.
    void SeedRandom(std::uint32_t seed) {
        m_nRandomSeed = seed;
        m_Random.reset();
    }
    // Leaves out every statement that is only a call of `trace`, with its arguments: the letter
    // engines trace their steps for the tests, and a published movie carries no test output.
    void SetOmitTraces(bool omit) { m_bOmitTraces = omit; }
    bool OmitTraces() const { return m_bOmitTraces; }
    // Parses silently and stores the #initclip order (-1 without number);
    // leaves *order alone when the script has no #initclip block.
    bool GetInitClipOrder(const std::string& text, int* order);

    // The tree of the last parse.
    int GetFunctionCount() const { return static_cast<int>(m_Functions.size()); }
    int GetStatementCount() const { return static_cast<int>(m_Statements.size()); }
    int GetInitClipFunctionCount() const { return static_cast<int>(m_InitClipFunctions.size()); }
    int GetInitClipStatementCount() const { return static_cast<int>(m_InitClipStatements.size()); }
    AsFunctionStatement* GetFunction(int i) const { return m_Functions[static_cast<size_t>(i)]; }
    AsStatement* GetStatement(int i) const { return m_Statements[static_cast<size_t>(i)]; }
    AsFunctionStatement* GetInitClipFunction(int i) const { return m_InitClipFunctions[static_cast<size_t>(i)]; }
    AsStatement* GetInitClipStatement(int i) const { return m_InitClipStatements[static_cast<size_t>(i)]; }

    // First error of the last parse or compilation.
    bool HasError() const { return m_bError; }
    // The last parse met an #include (the parser notes it).
    bool HasIncludes() const { return m_bHasIncludes; }
    void NoteInclude() { m_bHasIncludes = true; }
    int ErrorLine() const { return m_nErrorLine; }
    const std::string& ErrorText() const { return m_strErrorText; }

    // Reports the first error: shows "Line N: text" and sets the error flag.
    void ReportError(int line, AsMessageId messageId);
    void ReportErrorText(int line, const std::string& text);
    // Warnings are accepted and dropped.
    void Warning(int, const std::string&) {}

    AsScriptDocument& Document() const { return *m_pDocument; }
    bool ButtonMode() const { return m_bButtonHandlers; }
    bool ClipMode() const { return m_bClipEvents; }
    // SWF version the identifiers are read for (identifiers keep their case
    // from 7 on); by default the document's writer version.
    void SetSwfVersion(int version) { m_nSwfVersion = version; }
    int SwfVersion() const;

    // Files being included around this unit (outermost first), for #include.
    void SetIncludeChain(const std::vector<std::string>& chain) { m_IncludeChain = chain; }
    const std::vector<std::string>& IncludeChain() const { return m_IncludeChain; }

    // Where the nodes and texts of the last parse live (the parser and the
    // built-in call factory make them here).
    AsNodeArena& Arena() { return m_Arena; }
    AsParserStacks& ParserStacks() { return m_ParserStacks; }
    const std::string& Intern(std::string_view text) { return m_Names.Intern(text); }
    const std::string& Keep(std::string_view text) { return m_Names.Keep(text); }

    // Where the parse stands in the arena and the name table: what was made after it can be
    // dropped in one piece.
    struct TreeMark {
        AsNodeArena::Mark arena;
        size_t names;
        size_t kept;
    };
    TreeMark Position() const { return {m_Arena.Position(), m_Names.Count(), m_Names.KeptCount()}; }
    // A top-level function outside #initclip, just parsed (the position from before it); a compile
    // may write its code at once and drop its nodes and new names, and then it is not in m_Functions.
    void TakeFunction(AsFunctionStatement* fn, const TreeMark& before);
    // A top-level statement outside #initclip, just parsed (the position from before it): kept in
    // m_Statements, or, while a long frame script compiles, written at once and dropped.
    void TakeStatement(AsStatement* s, const TreeMark& before);
    // While a long frame script's statements are written: true when the next function the parse
    // meets, which begins at `start`, was written before the parse (and where its text ends and on
    // which line), so that the parse passes over it.
    bool WrittenFunctionAt(const char* start, const char*& end, int& endLine);
    // Frame scripts of at least this many bytes are compiled without holding their whole tree (see
    // CompileStreamed); shorter ones are parsed whole first.
    static constexpr size_t kStreamedScriptBytes = 64 * 1024;
    void SetStreamedScriptBytes(size_t bytes) { m_nStreamedScriptBytes = bytes; }

    // Parser results (the parser fills them), in the arena.
    std::vector<AsFunctionStatement*> m_Functions;
    std::vector<AsStatement*> m_Statements;
    std::vector<AsFunctionStatement*> m_InitClipFunctions;
    std::vector<AsStatement*> m_InitClipStatements;

protected:
    bool m_bButtonHandlers = false;
    bool m_bClipEvents = false;

private:
    void Reset();
    // Drops the nodes made since the position, and the names made since then once the table
    // holds kKeptNames: a script's names mostly repeat and most are met early, so those stay
    // for the statements that follow; the numbers and strings of a long script do not pile up.
    static constexpr size_t kKeptNames = 4096;
    void Rewind(const TreeMark& before) {
        m_Arena.Rewind(before.arena);
        m_Names.Rewind(std::max(before.names, kKeptNames));
        m_Names.RewindKept(before.kept);
    }
    // Parses the text for the output's player version; false on an error or a failed output.
    bool ParseForOutput(const std::string& text, const swf::ActionBuilder& out);
    // How a walk over the top-level statements treats the tree: kept for another walk, or given
    // up as the walk passes it (Last), or so once the constant pool is sure to be written.
    enum class Walk { Again, Last, LastOncePoolUsed };
    bool CompileFrameScript(const std::string& text, swf::ActionBuilder& out);
    // A long frame script's code written without its whole tree: the top-level functions, which a
    // quick look at the text finds, are parsed and written first, then the whole text is parsed
    // and each statement written as it is parsed and dropped; the parse checks that its functions
    // are those the look found. The result; nothing when the script takes the ordinary way (the
    // output, the document and the unit then are as they were, and no message was shown).
    std::optional<bool> CompileStreamed(const std::string& text, swf::ActionBuilder& out, size_t start);
    // Parses a part of a longer text, which begins on `firstLine`, into the unit as it stands.
    void ParsePart(std::string_view part, int firstLine);
    bool KeepsIdentifierCase() const;
    bool EmitFrameScript(swf::ActionBuilder& out, bool initClip, Walk walk = Walk::Again);
    void EmitTopLevel(AsCodeGen& gen, const std::vector<AsStatement*>& statements, const swf::ActionBuilder& out,
                      Walk walk);
    // The frame script's code and its constant pool in one walk of the tree (see Compile); the
    // output is left as it was unless the code was written.
    enum class OnePass { Written, PoolUnused, Refused };
    // The rest of the frame script after the parse wrote what it could (see TakeFunction), from
    // `start` on.
    OnePass FinishInOnePass(AsCodeGen& gen, swf::ActionBuilder& out, size_t start);
    // Takes over the code generator's first failure as the unit's error; false when there was none.
    bool TookCodeGenFailure(const AsCodeGen& gen, const swf::ActionBuilder& out);

    std::unique_ptr<AsScriptDocument> m_pOwnDocument;  // before m_pDocument: the constructor fills it first
    AsScriptDocument* m_pDocument;
    bool m_bError = false;
    bool m_bHasIncludes = false;
    bool m_bOmitTraces = false;
    bool m_bTreeReleased = false;       // a walk gave up part of the tree: it is no more to be read
    AsCodeGen* m_pEarlyCode = nullptr;  // set while a compile parses (see TakeFunction)
    size_t m_nFunctionsWritten = 0;     // the first functions of m_Functions, written while parsing
    // A long frame script's compile (see CompileStreamed): what its parses do with the top-level
    // elements, where its functions begin, how many of them the parse has met, whether the parse
    // met what the look had not found, and whether errors are kept from the user.
    enum class Stream { Off, Functions, Statements };
    Stream m_Stream = Stream::Off;
    // A top-level function as the look found it: from the word `function` to past the body's
    // closing brace, as places in the text, and the lines of the two.
    struct FunctionSpan {
        uint32_t start, end;
        int line, endLine;
    };
    // The functions the look found (in blocks: a long script has thousands, and a growing vector
    // would copy them into fresh memory again and again), and the text they lie in.
    std::deque<FunctionSpan> m_FunctionSpans;
    const char* m_pStreamText = nullptr;
    size_t m_nFunctionsMet = 0;
    bool m_bStreamMismatch = false;
    bool m_bQuiet = false;
    size_t m_nStreamedScriptBytes = kStreamedScriptBytes;
    int m_nErrorLine = 0;
    std::string m_strErrorText;
    int m_nSwfVersion = -1;
    std::vector<std::string> m_IncludeChain;
    AsNameTable m_Names;
    AsNodeArena m_Arena;  // after m_Names: nodes refer to the names
    AsParserStacks m_ParserStacks;
    friend class AsEvaluator;
    // Math.random of the interpreter: made from the seed when first drawn from, as most units
    // never draw and making the generator is dear.
    std::mt19937& Random() {
        if (!m_Random) m_Random.emplace(m_nRandomSeed);
        return *m_Random;
    }
    std::uint32_t m_nRandomSeed;
    std::optional<std::mt19937> m_Random;
};

class AsScriptCompiler : public AsCompileUnit {
public:
    explicit AsScriptCompiler(AsScriptDocument* document) : AsCompileUnit(document) {}
    AsExpression* CreateBuiltinCallNode(int line, AsExpression* callee, const AsArgumentList* args) override;
};

class AsButtonScriptCompiler : public AsScriptCompiler {
public:
    explicit AsButtonScriptCompiler(AsScriptDocument* document) : AsScriptCompiler(document) {
        m_bButtonHandlers = true;
    }
};

class AsClipScriptCompiler : public AsScriptCompiler {
public:
    explicit AsClipScriptCompiler(AsScriptDocument* document) : AsScriptCompiler(document) { m_bClipEvents = true; }
};

// Limits that keep deeply nested input from exhausting the stack.
inline constexpr int kMaxNesting = 150;     // nested statements and parenthesised expressions
inline constexpr int kMaxTreeDepth = 1500;  // depth of an expression tree (long operator chains)
inline constexpr int kMaxIncludeDepth = 16;

}  // namespace glim::script
