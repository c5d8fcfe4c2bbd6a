#pragma once
// Turns SWF action records back into ActionScript text in one pass, without a
// syntax tree: every value the player's stack machine would compute is kept as
// the text of an expression on a stack, every action with an effect writes one
// indented line, and if, else, while, with and function bodies are rebuilt
// from the branch offsets with a stack of open blocks. Nothing is evaluated;
// the text is a readable approximation that the script compiler compiles
// again.
//
// The converter keeps its expression stack, constant pool and indentation for
// its whole life (an import converts many lists with one converter); callers
// seed and take the script text around each list. Every read stays inside the
// action data and inside the record's stated length; a code the converter does
// not render becomes a comment line and a loss the import reports.
//
// Registers: outside the bodies of DefineFunction2 a register holds the text
// last stored in it. An assignment whose value goes on through a register is
// written as a statement where the register is first read, and every read
// gives the name it assigned; an assignment of that name written right after
// joins it again (y = x = 5). Inside such a body every register is a variable:
// the parameter or preloaded name it is given, or a local named "reg" and its
// number.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/swf/import/swf_input.h"
#include "formats/swf/import/swf_records.h"

namespace glim::swf::import {

class ActionConverter {
public:
    // The SWF version decides how strings are read (SwfInput::DecodeSwfString).
    explicit ActionConverter(int version = 6) : m_nVersion(version) {}

    // Converts one action list: records up to the action code 0 or the end of
    // the data. Blocks still open at its end are closed there. Returns the
    // number of records converted.
    size_t ConvertActions(std::span<const uint8_t> actions);

    // The lines written so far, joined by "\r\n" (no line end after the last).
    const std::string& Script() const { return m_strScript; }
    // The script text, which is emptied with the last line.
    std::string TakeScript();
    void ClearScript();
    void SetScript(std::string text) { m_strScript = std::move(text); }
    // Appends text as it stands (the event headers of clip and button scripts).
    void AppendText(std::string_view text) { m_strScript += text; }
    // The last line written, without indentation and semicolon.
    const std::string& LastLine() const { return m_strLastLine; }

    int Indentation() const { return m_nIndent; }
    void Indent(int delta) { m_nIndent += delta; }
    int LastActionCode() const { return m_nLastCode; }
    size_t StackDepth() const { return m_Stack.size(); }
    const std::vector<std::string>& ConstantPool() const { return m_Pool; }

    // What the lists converted since the last call lost, one report line each
    // ("Missing script action 0x8F"), each once; the list is emptied.
    std::vector<std::string> TakeLosses();
    // Adds a loss of the caller's (a handler the script cannot name), once.
    void AddLoss(const std::string& line);

private:
    struct Block {
        long long end = 0;      // read position at which the block ends
        long long textPos = 0;  // offset of an if block's "if" in the script text; 0 for else and with
        bool isIf = false;
        bool isForIn = false;
        bool isTellTarget = false;  // closed by the next SetTarget
        // Where the loop's jump back goes, when the block's last record is one; else -1.
        long long loopTop = -1;
        // A switch: its case and default labels, by the position of the record they stand
        // before, in the order written.
        bool isSwitch = false;
        std::vector<std::pair<long long, std::string>> labels;
    };
    // A register outside DefineFunction2 bodies: the text stored in it, and an
    // assignment made through it that is still to be written as a statement.
    struct Register {
        std::string text;
        std::string target;  // what holds the value once the assignment is written
        std::string lhs;     // the assignment is lhs = value; a step (x++, ++x) has none and is its value
        std::string value;
        bool pending = false;
        // x++ whose old value the register kept: the first read is the step itself, as a value.
        bool step = false;
    };

    // What a family's converter made of an action: not one of its codes; converted, the code to be
    // the last one; or converted with the last code settled already (a record that converts the
    // records inside it, or looks ahead after noting its code).
    enum class Converted : unsigned char { NotMine, Yes, CodeSettled };
    void ConvertAction(uint8_t code, SwfInput& payload);
    Converted ConvertOperator(uint8_t code);
    Converted ConvertTimelineAction(uint8_t code, SwfInput& payload);
    Converted ConvertStackAction(uint8_t code, SwfInput& payload);
    Converted ConvertValueAction(uint8_t code);
    Converted ConvertAssignment(uint8_t code);
    Converted ConvertFlowAction(uint8_t code, SwfInput& payload);
    bool ConvertNextAction();
    void ConvertBody(size_t size);
    void Push(SwfInput& in);
    std::string RegisterText(uint8_t r);
    void StoreRegister(uint8_t r);
    // An assignment of a value just stored in a register: the register takes
    // the assignment lhs = assigned (a step when lhs is empty), written when the
    // register is read or before the next line. False when the value did not go
    // through a register.
    bool AssignThroughRegister(const std::string& value, const std::string& target, const std::string& lhs,
                               const std::string& assigned);
    // Writes the assignment a register holds; reads of it give its target from then on.
    void WriteRegisterAssignment(Register& reg);
    // Writes the assignments left in registers that nothing read.
    void FlushRegisters();
    // The line lhs = value. A value that names what the line just written assigned through a
    // register joins that line (y = x = 5); `chained` lets the next assignment join this one.
    void EmitAssignment(const std::string& lhs, const std::string& value, bool chained = false);
    // At a PushDuplicate: a && b or a || b compiled with a value, converted as one
    // expression; false when the records that follow are not one.
    bool ConvertLogical();
    // At a PushDuplicate: the case tests of a switch statement, its entries and its clauses'
    // labels; false (nothing changed) when the records that follow are not one.
    bool ConvertSwitch();
    // After a StoreRegister: the same for a switch whose value the register keeps.
    bool ConvertRegisterSwitch(uint8_t r);
    // Runs `attempt` at a switch whose tests are ahead; when it answers false, the converter is put
    // back as it was, less what the attempt read of the switch budget.
    bool AttemptSwitch(const std::function<bool()>& attempt);
    // Whether the records ahead begin with a case test (an equality test and a branch), within
    // what the switch attempts of the list may still spend.
    bool SwitchTestsAhead();
    // Reads a branch record of `code`: its target, or -1 when the record is not one that goes ahead.
    long long ReadBranchTarget(uint8_t code);
    // Converts one case's value up to its equality test and reads the test and its branch: the
    // case (value, target) joins `cases` and `operand` is the text the value was compared with.
    // False when the records are not one, or write lines.
    bool ReadCaseTest(size_t depth, size_t scriptSize, std::string& operand,
                      std::vector<std::pair<std::string, long long>>& cases);
    // Writes the switch head over the clauses at the read position and opens its block with the
    // cases' labels at their targets and a default at noMatch; false (nothing written) when the
    // targets do not lie ahead within the block around.
    bool OpenSwitch(const std::string& value, const std::vector<std::pair<std::string, long long>>& cases,
                    long long noMatch);
    // The labels of the innermost switch that stand at or before `position`.
    void EmitLabels(long long position);
    // At an If: c ? a : b converted as one expression; false (nothing changed) when the records
    // that follow are not one.
    bool ConvertConditional(const std::string& condition, long long offset);
    // The actions up to the next SetTarget act on the clip named: a tellTarget block, closed by
    // the next one (an empty name goes back to the movie itself).
    void SetTarget(const std::string& name);
    // The for-in loop being converted gets its variable.
    void NameForInVariable(const std::string& variable);
    void SetLastCode(int code) {
        m_nPrevCode = m_nLastCode;
        m_nLastCode = code;
    }
    // At an If that branches back: the records from its target are a do-while loop's body, which
    // the text gets round it; false (nothing changed) when the target is no record of this block.
    bool ConvertDoWhile(long long offset);
    void DefineFunction(SwfInput& payload, bool withRegisters);
    void Lost(uint8_t code);

    // Text rules.
    static std::string Unquote(std::string t);
    static std::string Unparen(std::string t);
    // A string literal: quotes, backslashes and line ends escaped.
    static std::string Quoted(std::string_view s);
    // A name as the script writes a variable: itself when it is an identifier
    // or a dotted path of them (slash paths made dotted), else empty.
    static std::string VariablePath(const std::string& name);
    // An operand that a pop from the empty stack left empty stands as undefined.
    static std::string Operand(const std::string& text);
    // The condition under which the records after an If run, from the value it tests.
    static std::string FallThroughCondition(const std::string& value);
    // A CloneSprite's depth as duplicateMovieClip takes it.
    static std::string ScriptDepth(const std::string& depth);

    void EmitLine(const std::string& text, bool semicolon = true);
    std::string Pop();
    void PushText(std::string text) {
        m_Stack.push_back(std::move(text));
        m_nLostDepth = 0;
    }
    // Pushes the text an action built from its operands; one past the longest an expression may
    // grow to is left out (PushLost).
    void PushBuilt(uint8_t code, std::string text);
    // Pushes undefined for a value left out, and reports the action.
    void PushLost(uint8_t code);
    // Whether the top of the stack is the value the last PushLost left out.
    bool TopIsLost() const;
    std::string PopArguments(const std::string& countText);
    std::string MemberAccess(std::string object, std::string name) const;
    // The clip a target value names, as an object of a method call.
    static std::string ClipText(const std::string& target);
    // An InitObject's pairs as an object literal, in the order they were written.
    std::string ObjectLiteral(const std::string& countText);
    std::string ReadString(SwfInput& in) const;

    void OpenBlock(long long end, long long textPos, bool isIf = false);
    // The target of the jump back that ends at `end`, or -1 when the record there is none.
    long long LoopTopBefore(long long end) const;
    // The innermost open loop, or nullptr.
    const Block* InnermostLoop() const;
    // A jump from inside the innermost loop to its top or to its step: a continue, the step's
    // lines written before it when the loop is written as a while. False when it is none.
    bool ConvertContinue(long long at, long long target);
    void CloseBlock();
    void CloseEndedBlocks();
    long long FindBlockTextPos(long long position) const;

    int m_nVersion;
    SwfInput m_In;
    std::string m_strScript;
    std::string m_strLastLine;
    int m_nIndent = 0;
    int m_nLastCode = 0;
    int m_nDepth = 0;  // nested bodies being converted
    // Set while a switch's case values are read: a case value is an expression, which holds no
    // switch, and trying one at each of its duplicates would cost time doubling with each.
    bool m_bReadingCases = false;
    // What the switch attempts of one list may still read and copy, in bytes: a list of many
    // duplicates ahead of one equality test would otherwise have each of them read the rest
    // again. Spent, a duplicate is only a duplicate.
    size_t m_nSwitchBudget = 0;
    size_t m_nLastLinePos = 0;  // where the last line's text starts in the script text
    std::vector<std::string> m_Stack;
    size_t m_nLostDepth = 0;  // the stack's size when its top is a value left out, else 0
    std::vector<std::string> m_Pool;
    std::vector<Block> m_Blocks;
    // Where each record of the list being converted started, in the data and in the text.
    struct RecordStart {
        size_t position;
        size_t textSize;
        size_t blocks;  // blocks open there
    };
    std::vector<RecordStart> m_RecordStarts;
    std::array<Register, 256> m_Registers;
    // The name the last line assigned through a register, while that line is the last one written.
    std::string m_strChainTarget;
    size_t m_nChainEnd = 0;
    int m_nPendingRegisters = 0;
    int m_nStoredRegister = -1;  // the register the last StoreRegister wrote, while the value is on the stack
    int m_nPrevCode = 0;         // the code before the last one
    // The register names of the DefineFunction2 bodies being converted, innermost last.
    std::vector<std::array<std::string, 256>> m_RegisterNames;
    std::vector<std::string> m_Losses;
    std::string m_strEnumObject;  // what the last Enumerate enumerates
};

// What a converted script is compiled as.
enum class ConvertedScriptKind { Frame, ClipEvents, Button };

// The converted text as the script compiler accepts it: a line the compiler
// refuses is made a comment, one at a time, until the text compiles (after
// 64 such lines every line of code goes); each adds "Missing script line: "
// and the line to `losses`.
std::string CompilableScript(std::string text, ConvertedScriptKind kind, int version, std::vector<std::string>& losses);

// The names of the clip events set in flags, joined by ", " ("load, enterframe");
// a key press names its key.
std::string ClipEventNames(uint32_t flags, uint8_t keyCode = 0);
// The names of the mouse events of a button condition, joined by ", ".
std::string ButtonConditionNames(uint16_t flags);

// The scripts the import attaches: a placement's clip-event handlers, one
// "onClipEvent (...) {" block per record; a DefineButton's actions, as its
// release handler (none when the list is empty); a
// DefineButton2's conditions, one "on (...) {" block each. Each is built in a
// text of its own; the converter's script text is left as it was.
std::string ConvertClipActions(ActionConverter& converter, const ClipActions& actions);
std::string ConvertButtonActions(ActionConverter& converter, const DefineButtonTag& button);
std::string ConvertButtonConditions(ActionConverter& converter, const DefineButton2Tag& button);

}  // namespace glim::swf::import
