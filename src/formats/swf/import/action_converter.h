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
// not render becomes a comment line.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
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

private:
    struct Block {
        long long end;      // read position at which the block ends
        long long textPos;  // offset of an if block's "if" in the script text; 0 for else and with
        bool isIf;
    };

    void ConvertAction(uint8_t code, SwfInput& payload);
    bool ConvertNextAction();
    void ConvertBody(size_t size);
    void Push(SwfInput& payload);

    // Text rules.
    static std::string Unquote(std::string t);
    static std::string Unparen(std::string t);
    static std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }
    // An operand that a pop from the empty stack left empty stands as undefined.
    static std::string Operand(const std::string& text);

    void EmitLine(const std::string& text, bool semicolon = true);
    std::string Pop();
    void PushText(std::string text) { m_Stack.push_back(std::move(text)); }
    std::string PopArguments(const std::string& countText);
    std::string MemberAccess(std::string object, std::string name) const;
    std::string ReadString(SwfInput& in) const;

    void OpenBlock(long long end, long long textPos, bool isIf = false);
    void CloseBlock();
    void CloseEndedBlocks();
    long long FindBlockTextPos(long long position) const;

    int m_nVersion;
    SwfInput m_In;
    std::string m_strScript;
    std::string m_strLastLine;
    int m_nIndent = 0;
    int m_nLastCode = 0;
    int m_nDepth = 0;           // nested bodies being converted
    size_t m_nLastLinePos = 0;  // where the last line's text starts in the script text
    std::vector<std::string> m_Stack;
    std::vector<std::string> m_Pool;
    std::vector<Block> m_Blocks;
};

// The names of the clip events set in flags, joined by ", " ("load, enterframe");
// a key press names its key.
std::string ClipEventNames(uint32_t flags, uint8_t keyCode = 0);
// The names of the mouse events of a button condition, joined by ", ".
std::string ButtonConditionNames(uint16_t flags);

// The scripts the import attaches: a placement's clip-event handlers, one
// "onClipEvent (...) {" block per record; a DefineButton's actions; a
// DefineButton2's conditions, one "on (...) {" block each. Each is built in a
// text of its own; the converter's script text is left as it was.
std::string ConvertClipActions(ActionConverter& converter, const ClipActions& actions);
std::string ConvertButtonActions(ActionConverter& converter, const DefineButtonTag& button);
std::string ConvertButtonConditions(ActionConverter& converter, const DefineButton2Tag& button);

}  // namespace glim::swf::import
