#include "formats/swf/import/action_converter.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <utility>

#include "base/text/numbers.h"
#include "base/text/string_helpers.h"
#include "script/avm1/action_builder.h"
#include "script/avm1/action_codes.h"
#include "script/compile_unit.h"
#include "script/script_document.h"

namespace glim::swf::import {

namespace {

// Nested bodies (with, function) converted one inside the other at most; the
// bodies of deeper ones are left out.
constexpr int kMaxBodyDepth = 64;
// Blocks open at once at most.
constexpr size_t kMaxOpenBlocks = 1000;
// Lines are indented by at most this many spaces, however deep the blocks nest.
constexpr int kMaxIndent = 3 * 64;
// The longest value text a conversion writes twice (a duplicate on the stack, a target path's
// test and result): a chain of such actions would double the script with each one.
constexpr size_t kMaxRepeatedText = 4096;
// The longest text an action builds around its operands: each action of a chain (a thousand Nots)
// would otherwise copy the whole text again, and the conversion take time in the square of the
// chain's length. A value past it is left out and the action reported.
constexpr size_t kMaxExpressionText = 16384;

// The texts of a for-in loop while it is recognised: what Enumerate leaves on
// the stack, what a register holds of it, and where the loop's variable goes
// in its head. None can occur in a script's own text.
const std::string kEnumerated = "\x01";
const std::string kEnumeratedKey = "\x02";
const std::string kForInVariable = "\x03";

bool IsIdentifier(std::string_view s) {
    if (s.empty()) return false;
    const auto start = [](unsigned char c) { return std::isalpha(c) || c == '_' || c == '$' || c >= 0x80; };
    if (!start(static_cast<unsigned char>(s[0]))) return false;
    return std::all_of(s.begin() + 1, s.end(), [&](char c) {
        return start(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c));
    });
}

// The property a GetProperty or SetProperty index names, by the player's numbering.
const char* PropertyName(int index) {
    static const char* const kNames[] = {
        "_x",          "_y",     "_xscale",      "_yscale",    "_currentframe", "_totalframes",  "_alpha",
        "_visible",    "_width", "_height",      "_rotation",  "_target",       "_framesloaded", "_name",
        "_droptarget", "_url",   "_highquality", "_focusrect", "_soundbuftime", "_quality",      "_xmouse",
        "_ymouse"};
    return index >= 0 && index < static_cast<int>(std::size(kNames)) ? kNames[index] : "";
}

// The index a pushed text names: a whole number 0 to 21, written as the
// compiler pushes it (an integer, or a double such as 0.00000000).
int PropertyIndex(const std::string& text) {
    const auto value = platform::ParseDouble(text);
    // Asked so that NaN fails too: it is no number to convert.
    if (!value || !(*value >= 0 && *value <= 21) || *value != static_cast<int>(*value)) return -1;
    return static_cast<int>(*value);
}

// A double as a literal that reads back as the same value: eight decimals would lose digits
// (0.1 + 0.2, 1e-10) and make large values long.
std::string DoubleText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "(-Infinity)" : "Infinity";
    // The shortest text that reads back as the value; negative zero keeps its sign through 0 * -1.
    if (value == 0 && std::signbit(value)) return "(-0)";
    std::string text = platform::FormatDouble(value);
    if (text.front() == '-') text = "(" + text + ")";
    return text;
}

// The untyped operators of older players convert their operands first: Add, Equals and Less
// compare numbers, the string actions strings. The script's own operators decide by the
// operands' types, so the conversion is written out.
bool IsNumericOperator(uint8_t code) { return code == 0x0A || code == 0x0E || code == 0x0F; }
bool IsStringOperator(uint8_t code) { return code == 0x13 || code == 0x29 || code == 0x68; }

const char* BinaryOperator(uint8_t code) {
    switch (code) {
        case 0x0A:
            return " + ";
        case 0x0B:
            return " - ";
        case 0x0C:
            return " * ";
        case 0x0D:
            return " / ";
        case 0x0E:
            return " == ";
        case 0x0F:
            return " < ";
        case 0x10:
            return " && ";
        case 0x11:
            return " || ";
        case 0x13:
            return " == ";
        case 0x3F:
            return " % ";
        case 0x47:
            return " + ";
        case 0x48:
            return " < ";
        case 0x49:
            return " == ";
        case 0x60:
            return " & ";
        case 0x61:
            return " | ";
        case 0x62:
            return " ^ ";
        case 0x63:
            return " << ";
        case 0x64:
            return " >> ";
        case 0x65:
            return " >>> ";
        case 0x66:  // StrictEquals
            return " === ";
        case 0x67:
        case 0x68:  // StringGreater
            return " > ";
        case 0x29:  // StringLess
            return " < ";
        default:
            return nullptr;
    }
}

// A key press of a handler, as the script names it: keyPress "<Left>", keyPress "a".
std::string KeyPressText(int code) {
    static const struct {
        int code;
        const char* name;
    } kKeys[] = {{1, "<Left>"},    {2, "<Right>"},     {3, "<Home>"},   {4, "<End>"},     {5, "<Insert>"},
                 {6, "<Delete>"},  {8, "<Backspace>"}, {13, "<Enter>"}, {14, "<Up>"},     {15, "<Down>"},
                 {16, "<PageUp>"}, {17, "<PageDown>"}, {18, "<Tab>"},   {19, "<Escape>"}, {32, "<Space>"}};
    for (const auto& k : kKeys)
        if (k.code == code) return std::string("keyPress \"") + k.name + "\"";
    if (code > 32 && code < 127) {
        std::string key(1, static_cast<char>(code));
        if (code == '"' || code == '\\') key.insert(key.begin(), '\\');
        return "keyPress \"" + key + "\"";
    }
    return {};
}

void AppendName(std::string& list, const std::string& name) {
    if (name.empty()) return;
    if (!list.empty()) list += ", ";
    list += name;
}

std::string HexCode(uint8_t code) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", code);
    return text;
}

}  // namespace

// ---------------------------------------------------------------- text

std::string ActionConverter::Unquote(std::string t) {
    if (!t.empty() && t.front() == '"' && t.back() == '"')
        return t.size() == 1 ? std::string() : t.substr(1, t.size() - 2);
    return t;
}

std::string ActionConverter::Unparen(std::string t) {
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') return t.substr(1, t.size() - 2);
    return t;
}

std::string ActionConverter::Quoted(std::string_view s) { return "\"" + app::EscapeForScript(s) + "\""; }

std::string ActionConverter::VariablePath(const std::string& name) {
    // Slash paths ("/:score", "../clip:x") name the same variables as dotted ones.
    std::string dotted;
    if (name.find_first_of("/:") != std::string::npos) {
        size_t from = 0;
        for (;;) {
            const size_t to = name.find_first_of("/:", from);
            std::string part = name.substr(from, to == std::string::npos ? std::string::npos : to - from);
            if (part.empty() && from == 0 && to != std::string::npos && name[to] == '/') part = "_root";
            if (part == "..") part = "_parent";
            if (!part.empty()) dotted += (dotted.empty() ? "" : ".") + part;
            if (to == std::string::npos) break;
            from = to + 1;
        }
    } else {
        dotted = name;
    }
    size_t from = 0;
    for (;;) {
        const size_t to = dotted.find('.', from);
        if (!IsIdentifier(
                std::string_view(dotted).substr(from, to == std::string::npos ? std::string::npos : to - from)))
            return {};
        if (to == std::string::npos) return dotted;
        from = to + 1;
    }
}

std::string ActionConverter::Operand(const std::string& text) { return text.empty() ? "undefined" : text; }

std::string ActionConverter::FallThroughCondition(const std::string& value) {
    // An If branches when its value is true, so what follows it runs when the value is false. A
    // Not in front of the branch (the usual if) is taken off; without one the value is negated.
    if (!value.empty() && value.front() == '!') return Operand(Unparen(value.substr(1)));
    const std::string text = Unparen(Operand(value));
    if (text == "true") return "false";
    if (text == "false") return "true";
    return "!(" + text + ")";
}

std::string ActionConverter::ScriptDepth(const std::string& depth) {
    // CloneSprite takes the depth the copy gets; duplicateMovieClip adds the offset of script
    // depths to the one it is given.
    constexpr int kScriptDepths = 16384;
    const std::string text = Unparen(Operand(depth));
    const bool literal =
        !text.empty() &&
        (std::isdigit(static_cast<unsigned char>(text.front())) ||
         (text.front() == '-' && text.size() > 1 && std::isdigit(static_cast<unsigned char>(text[1]))));
    if (const auto value = platform::ParseDouble(text); literal && value) return DoubleText(*value - kScriptDepths);
    // n + 16384, as compilers write a script depth.
    for (const std::string_view added : {" + 16384", " + Number(16384)"})
        if (text.size() > added.size() && text.ends_with(added)) return text.substr(0, text.size() - added.size());
    const std::string offset = " - " + platform::FormatInt(kScriptDepths);
    return VariablePath(text) == text ? text + offset : "(" + text + ")" + offset;
}

std::vector<std::string> ActionConverter::TakeLosses() { return std::exchange(m_Losses, {}); }

void ActionConverter::AddLoss(const std::string& line) {
    if (std::find(m_Losses.begin(), m_Losses.end(), line) == m_Losses.end()) m_Losses.push_back(line);
}

void ActionConverter::Lost(uint8_t code) { AddLoss("Missing script action " + HexCode(code)); }

std::string ActionConverter::TakeScript() {
    std::string out = std::move(m_strScript);
    ClearScript();
    return out;
}

void ActionConverter::ClearScript() {
    m_strScript.clear();
    m_strLastLine.clear();
    m_strChainTarget.clear();
}

void ActionConverter::PushBuilt(uint8_t code, std::string text) {
    if (text.size() > kMaxExpressionText)
        PushLost(code);
    else
        PushText(std::move(text));
}

void ActionConverter::PushLost(uint8_t code) {
    Lost(code);
    PushText("undefined");
    m_nLostDepth = m_Stack.size();
}

bool ActionConverter::TopIsLost() const {
    return m_nLostDepth != 0 && m_nLostDepth == m_Stack.size() && m_Stack.back() == "undefined";
}

void ActionConverter::EmitLine(const std::string& text, bool semicolon) {
    // An assignment a register kept and nothing read happened before this line.
    FlushRegisters();
    if (m_nIndent < 0) m_nIndent = 0;
    if (!m_strScript.empty()) m_strScript += "\r\n";
    m_strScript.append(static_cast<size_t>(std::min(m_nIndent, kMaxIndent)), ' ');
    m_nLastLinePos = m_strScript.size();
    m_strScript += text;
    if (semicolon) m_strScript += ';';
    m_strLastLine = text;
}

std::string ActionConverter::Pop() {
    if (m_Stack.empty()) return {};
    std::string t = std::move(m_Stack.back());
    m_Stack.pop_back();
    return t;
}

std::string ActionConverter::PopArguments(const std::string& countText) {
    long long count = 0;
    if (countText.find('.') == std::string::npos) count = platform::LeadingInt(countText);
    // More arguments than the stack holds would only be empty texts.
    count = std::clamp<long long>(count, 0, static_cast<long long>(m_Stack.size()));
    std::string list;
    for (long long i = 0; i < count; ++i) {
        if (i > 0) list += ", ";
        list += Unparen(Pop());
    }
    return "(" + list + ")";
}

std::string ActionConverter::ObjectLiteral(const std::string& countText) {
    // Each pair is a value above its name; the last pair written is on top.
    long long count = countText.find('.') == std::string::npos ? platform::LeadingInt(countText) : 0;
    count = std::clamp<long long>(count, 0, static_cast<long long>(m_Stack.size() / 2));
    std::vector<std::string> pairs;
    for (long long i = 0; i < count; ++i) {
        const std::string value = Operand(Unparen(Pop()));
        const std::string key = Pop();
        const std::string name = Unquote(key);
        // A name that is no identifier stays a string, which the literal takes too.
        pairs.push_back((IsIdentifier(name)                  ? name
                         : key.empty() || key.front() != '"' ? Quoted(key)
                                                             : key) +
                        ": " + value);
    }
    // In the order written, which is the order the player makes the members in.
    std::string text;
    for (auto p = pairs.rbegin(); p != pairs.rend(); ++p) text += (text.empty() ? "" : ", ") + *p;
    return "{" + text + "}";
}

std::string ActionConverter::ClipText(const std::string& target) {
    // A path names its clip as a variable does; any other value is looked up.
    const std::string path = VariablePath(Unquote(target));
    if (!path.empty() && target.front() == '"') return path;
    return "eval(" + Operand(Unparen(target)) + ")";
}

std::string ActionConverter::MemberAccess(std::string object, std::string name) const {
    const bool wasQuoted = !name.empty() && name.front() == '"' && name.back() == '"';
    name = Unquote(std::move(name));
    name.erase(0, name.find_first_not_of(" \t\r\n"));
    const bool numeric =
        std::all_of(name.begin(), name.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    if (numeric && name.find('.') != std::string::npos) name = "0";
    object = Unquote(std::move(object));
    if (name.empty()) return object + "[\"\"]";
    if (!numeric && wasQuoted) return object.empty() ? name : object + "." + name;
    return object + "[" + name + "]";
}

std::string ActionConverter::ReadString(SwfInput& in) const {
    return SwfInput::DecodeSwfString(in.ReadRawString(), m_nVersion);
}

// ---------------------------------------------------------------- registers

std::string ActionConverter::RegisterText(uint8_t r) {
    Register& reg = m_Registers[r];
    if (reg.text == kEnumeratedKey) return reg.text;
    if (!m_RegisterNames.empty()) return m_RegisterNames.back()[r];
    if (reg.pending && reg.step) {
        // y = x++: the step is the value read; later reads see the variable.
        reg.pending = false;
        --m_nPendingRegisters;
        reg.text = reg.target;
        return reg.lhs.empty() ? reg.value : "(" + reg.lhs + " = " + reg.value + ")";
    }
    // An assignment is a statement of its own, written before the read: inside an expression
    // ((a = f).prototype) it would not compile, and a second read would assign again.
    if (reg.pending) WriteRegisterAssignment(reg);
    return reg.text.empty() ? "undefined" : reg.text;
}

void ActionConverter::StoreRegister(uint8_t r) {
    FlushRegisters();
    const std::string top = m_Stack.empty() ? std::string() : m_Stack.back();
    m_nStoredRegister = -1;
    if (top == kEnumerated) {
        m_Registers[r].text = kEnumeratedKey;
    } else if (!m_RegisterNames.empty()) {
        // A register of a function body is a variable: storing is assigning.
        m_Registers[r].text.clear();
        const std::string& name = m_RegisterNames.back()[r];
        PushText("(" + name + " = " + Unparen(Operand(Pop())) + ")");
    } else {
        // The value stays on the stack; the register keeps its text.
        m_Registers[r].text = top;
        m_nStoredRegister = r;
    }
}

bool ActionConverter::AssignThroughRegister(const std::string& value, const std::string& target, const std::string& lhs,
                                            const std::string& assigned) {
    if (m_nStoredRegister < 0) return false;
    Register& reg = m_Registers[static_cast<size_t>(m_nStoredRegister)];
    const bool chained = m_nLastCode == kActionStoreRegister && reg.text == value;
    // x++ whose old value was kept: the register stored x before the step.
    const bool postfix = (m_nLastCode == kActionIncrement || m_nLastCode == kActionDecrement) &&
                         m_nPrevCode == kActionStoreRegister && reg.text == target;
    if (!chained && !postfix) return false;
    reg.lhs = lhs;
    reg.value = assigned;
    reg.target = target;
    reg.step = postfix;
    if (!reg.pending) ++m_nPendingRegisters;
    reg.pending = true;
    m_nStoredRegister = -1;
    return true;
}

void ActionConverter::WriteRegisterAssignment(Register& reg) {
    reg.pending = false;
    --m_nPendingRegisters;
    reg.text = reg.target;
    if (!reg.lhs.empty()) {
        EmitAssignment(reg.lhs, reg.value, !reg.step);
        return;
    }
    EmitLine(Unparen(reg.value));
    // ++x written alone: y = x right after is y = ++x.
    if (!reg.step) {
        m_strChainTarget = reg.target;
        m_nChainEnd = m_strScript.size();
    }
}

void ActionConverter::FlushRegisters() {
    for (Register& reg : m_Registers) {
        if (m_nPendingRegisters == 0) return;
        if (reg.pending) WriteRegisterAssignment(reg);
    }
}

void ActionConverter::EmitAssignment(const std::string& lhs, const std::string& value, bool chained) {
    const bool joins = !m_strChainTarget.empty() && value == m_strChainTarget && m_nPendingRegisters == 0 &&
                       m_nChainEnd == m_strScript.size() && m_nLastLinePos <= m_strScript.size() &&
                       m_strScript.compare(m_nLastLinePos, std::string::npos, m_strLastLine + ";") == 0;
    if (joins) {
        m_strScript.resize(m_nLastLinePos);
        m_strLastLine = lhs + " = " + m_strLastLine;
        m_strScript += m_strLastLine + ";";
    } else {
        EmitLine(lhs + " = " + value);
    }
    m_strChainTarget = chained ? lhs : std::string();
    m_nChainEnd = m_strScript.size();
}

// ---------------------------------------------------------------- compound actions

bool ActionConverter::ConvertLogical() {
    if (m_Stack.empty() || m_nDepth >= kMaxBodyDepth) return false;
    // Duplicate, [Not,] If over the rest, Pop, the right operand: the left value decides when
    // the branch is taken.
    SwfInput peek = m_In;
    uint8_t code = peek.ReadU8();
    const bool isAnd = code == kActionNot;
    if (isAnd) code = peek.ReadU8();
    if (code != kActionIf || peek.ReadU16() != 2) return false;
    const auto offset = static_cast<int16_t>(peek.ReadU16());
    const size_t end = peek.Position() + static_cast<size_t>(std::max<int16_t>(offset, 0));
    if (peek.Failed() || offset <= 1 || peek.ReadU8() != kActionPop || end > peek.Size()) return false;

    const std::string left = Pop();
    const size_t depth = m_Stack.size();
    const size_t scriptSize = m_strScript.size();
    m_In = peek;
    ++m_nDepth;
    while (m_In.Position() < end && ConvertNextAction()) {
    }
    --m_nDepth;
    if (m_Stack.size() == depth + 1 && m_strScript.size() == scriptSize && m_In.Position() == end) {
        const std::string right = Pop();
        PushText("(" + Operand(left) + (isAnd ? " && " : " || ") + Operand(right) + ")");
    } else if (m_Stack.size() == depth) {
        PushText(left);
    }
    return true;
}

bool ActionConverter::SwitchTestsAhead() {
    if (m_Stack.empty() || m_nDepth >= kMaxBodyDepth || m_bReadingCases || m_nSwitchBudget == 0) return false;
    // A look at the records alone: the case value ends in an equality test and a branch.
    SwfInput scan = m_In;
    uint8_t code = 0;
    while (!scan.AtEnd()) {
        code = scan.ReadU8();
        if (code == kActionStrictEquals || code == kActionEquals2 || code == 0 || code == kActionIf ||
            code == kActionJump)
            break;
        if (code >= 0x80) scan.Skip(std::min<size_t>(scan.ReadU16(), scan.Remaining()));
    }
    const size_t scanned = scan.Position() - m_In.Position();
    m_nSwitchBudget -= std::min(m_nSwitchBudget, scanned);
    if (scan.Failed() || (code != kActionStrictEquals && code != kActionEquals2) || scan.Remaining() < 3 ||
        scan.ReadU8() != kActionIf || scan.ReadU16() != 2)
        return false;
    // The attempt copies the converter and reads the cases: both are spent.
    size_t copied = m_strScript.size();
    for (const std::string& t : m_Stack) copied += t.size();
    if (copied >= m_nSwitchBudget) {
        m_nSwitchBudget = 0;
        return false;
    }
    m_nSwitchBudget -= copied;
    return true;
}

long long ActionConverter::ReadBranchTarget(uint8_t code) {
    if (m_In.Remaining() < 5 || m_In.ReadU8() != code || m_In.ReadU16() != 2) return -1;
    const long long offset = static_cast<int16_t>(m_In.ReadU16());
    // A stub's jump to the clause right after it goes nowhere: offset 0.
    return offset >= 0 ? static_cast<long long>(m_In.Position()) + offset : -1;
}

bool ActionConverter::ReadCaseTest(size_t depth, size_t scriptSize, std::string& operand,
                                   std::vector<std::pair<std::string, long long>>& cases) {
    ++m_nDepth;
    while (!m_In.AtEnd()) {
        const uint8_t code = m_In.Data()[m_In.Position()];
        if (code == kActionStrictEquals || code == kActionEquals2 || code == 0 || code == kActionIf ||
            code == kActionJump || !ConvertNextAction())
            break;
    }
    --m_nDepth;
    if (m_In.AtEnd() || m_Stack.size() != depth + 1 || m_strScript.size() != scriptSize) return false;
    const uint8_t test = m_In.ReadU8();
    if (test != kActionStrictEquals && test != kActionEquals2) return false;
    const std::string value = Operand(Unparen(Pop()));
    operand = m_Stack.back();
    const long long target = ReadBranchTarget(kActionIf);
    if (target < 0) return false;
    cases.emplace_back(value, target);
    return true;
}

bool ActionConverter::AttemptSwitch(const std::function<bool()>& attempt) {
    if (!SwitchTestsAhead()) return false;
    const size_t start = m_In.Position();
    ActionConverter before = *this;
    if (attempt()) return true;
    // Not a switch: all is as it was, but what the attempt read is spent.
    const size_t read = m_In.Position() > start ? m_In.Position() - start : 0;
    before.m_nSwitchBudget -= std::min(before.m_nSwitchBudget, read);
    *this = std::move(before);
    return false;
}

bool ActionConverter::ConvertSwitch() {
    // switch compiles as: the value; for each case Duplicate, the case's value, an equality test
    // and a branch to a stub; Pop and a jump to the default clause or the end; the stubs, each
    // Pop and a jump to its clause; then the clauses, a break being a jump to the end.
    return AttemptSwitch([this] {
        const size_t depth = m_Stack.size();  // the value tested is on top
        const size_t scriptSize = m_strScript.size();
        std::vector<std::pair<std::string, long long>> cases;  // value, its stub
        m_bReadingCases = true;
        for (;;) {
            // The value stays on the stack: each test compares a duplicate of it.
            std::string operand;
            if (!ReadCaseTest(depth, scriptSize, operand, cases) || m_In.AtEnd()) return false;
            const uint8_t next = m_In.ReadU8();
            if (next == kActionPop) break;
            if (next != kActionPushDuplicate) return false;
        }
        m_bReadingCases = false;
        const long long noMatch = ReadBranchTarget(kActionJump);
        if (noMatch < 0) return false;
        for (auto& c : cases) {
            if (static_cast<long long>(m_In.Position()) != c.second || m_In.AtEnd() || m_In.ReadU8() != kActionPop)
                return false;
            c.second = ReadBranchTarget(kActionJump);  // the stub's clause
            if (c.second < 0) return false;
        }
        return OpenSwitch(Operand(Unparen(Pop())), cases, noMatch);
    });
}

bool ActionConverter::ConvertRegisterSwitch(uint8_t r) {
    // switch compiled with its value in a register: the value stored; for each case the case's
    // value, an equality test and a branch to the clause, the next case reading the register;
    // a jump to the default clause or the end; then the clauses.
    return AttemptSwitch([this, r] {
        const std::string value = m_Stack.back();
        // What reading the register gives: the value, or the variable it is in a function's body.
        const std::string stored = m_RegisterNames.empty() ? m_Registers[r].text : m_RegisterNames.back()[r];
        const size_t depth = m_Stack.size();
        const size_t scriptSize = m_strScript.size();
        std::vector<std::pair<std::string, long long>> cases;  // value, its clause
        m_bReadingCases = true;
        for (;;) {
            std::string operand;
            if (!ReadCaseTest(depth, scriptSize, operand, cases) || operand != (cases.size() == 1 ? value : stored))
                return false;
            // The test took the value; the next one reads the register.
            Pop();
            if (m_In.AtEnd()) return false;
            if (m_In.Data()[m_In.Position()] == kActionJump) break;
        }
        m_bReadingCases = false;
        const long long noMatch = ReadBranchTarget(kActionJump);
        return noMatch >= 0 && m_Stack.size() + 1 == depth && OpenSwitch(Operand(Unparen(value)), cases, noMatch);
    });
}

bool ActionConverter::OpenSwitch(const std::string& value, const std::vector<std::pair<std::string, long long>>& cases,
                                 long long noMatch) {
    // The end: past every entry and every jump forward out of the clauses (a break), within the
    // block around and short of the loop around's own jumps.
    const auto first = static_cast<long long>(m_In.Position());
    const long long limit = m_Blocks.empty() ? static_cast<long long>(m_In.Size()) : m_Blocks.back().end;
    const Block* loop = InnermostLoop();
    long long end = noMatch;
    for (const auto& c : cases) end = std::max(end, c.second);
    if (end > limit || noMatch < first ||
        std::any_of(cases.begin(), cases.end(), [&](const auto& c) { return c.second < first; }))
        return false;
    SwfInput scan = m_In;
    while (static_cast<long long>(scan.Position()) < end && !scan.AtEnd()) {
        const uint8_t code = scan.ReadU8();
        if (code == 0) break;
        const size_t length = code >= 0x80 ? scan.ReadU16() : 0;
        if (code == kActionJump && length == 2) {
            const long long offset = static_cast<int16_t>(scan.ReadU16());
            const long long target = static_cast<long long>(scan.Position()) + offset;
            const bool loopJump = loop && (target == loop->loopTop || target >= loop->end - 5);
            if (offset > 0 && target > end && target <= limit && !loopJump) end = target;
        } else if (!scan.Skip(length)) {
            break;
        }
    }
    FlushRegisters();
    EmitLine("switch (" + value + ") {", false);
    m_nIndent += 6;
    OpenBlock(end, 0);
    if (m_Blocks.empty() || m_Blocks.back().end != end) return true;
    Block& block = m_Blocks.back();
    block.isSwitch = true;
    block.loopTop = -1;
    for (const auto& c : cases) block.labels.emplace_back(c.second, "case " + c.first + ":");
    if (noMatch < end) block.labels.emplace_back(noMatch, "default:");
    std::stable_sort(block.labels.begin(), block.labels.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    SetLastCode(kActionJump);
    return true;
}

void ActionConverter::EmitLabels(long long position) {
    if (m_Blocks.empty() || !m_Blocks.back().isSwitch) return;
    auto& labels = m_Blocks.back().labels;
    size_t n = 0;
    m_nIndent -= 3;
    for (; n < labels.size() && labels[n].first <= position; ++n) EmitLine(labels[n].second, false);
    m_nIndent += 3;
    labels.erase(labels.begin(), labels.begin() + static_cast<long long>(n));
}

bool ActionConverter::ConvertConditional(const std::string& condition, long long offset) {
    // c ? a : b compiles as an if whose part ends with a jump over the else part, each part
    // leaving one value and writing nothing; an if statement of that layout writes lines.
    if (offset <= 5 || m_nDepth >= kMaxBodyDepth || offset - 5 > static_cast<long long>(m_In.Remaining())) return false;
    const size_t jumpAt = m_In.Position() + static_cast<size_t>(offset) - 5;
    SwfInput peek = m_In;
    peek.Skip(static_cast<size_t>(offset) - 5);
    if (peek.ReadU8() != kActionJump || peek.ReadU16() != 2) return false;
    const auto elseSize = static_cast<int16_t>(peek.ReadU16());
    if (peek.Failed() || elseSize <= 0 || static_cast<size_t>(elseSize) > peek.Remaining()) return false;
    const size_t end = peek.Position() + static_cast<size_t>(elseSize);

    ActionConverter before = *this;
    const size_t depth = m_Stack.size();
    const size_t scriptSize = m_strScript.size();
    const auto part = [&](size_t to) {
        ++m_nDepth;
        while (m_In.Position() < to && ConvertNextAction()) {
        }
        --m_nDepth;
        return m_In.Position() == to && m_Stack.size() == depth + 1 && m_strScript.size() == scriptSize;
    };
    if (part(jumpAt)) {
        const std::string then = Operand(Pop());
        m_In.Skip(5);
        if (part(end)) {
            const std::string otherwise = Operand(Pop());
            PushText("(" + condition + " ? " + then + " : " + otherwise + ")");
            return true;
        }
    }
    // Not a value: the if is converted as a statement.
    *this = std::move(before);
    return false;
}

bool ActionConverter::ConvertDoWhile(long long offset) {
    // A branch back, taken while the value is true, to a record that started at this block's
    // depth: the records from there are the body of a do-while loop.
    const long long target = static_cast<long long>(m_In.Position()) + offset;
    const auto start = std::find_if(m_RecordStarts.begin(), m_RecordStarts.end(),
                                    [&](const RecordStart& r) { return static_cast<long long>(r.position) == target; });
    if (start == m_RecordStarts.end() || start->blocks != m_Blocks.size() || start->textSize > m_strScript.size())
        return false;
    const std::string condition = Operand(Unparen(Pop()));
    FlushRegisters();
    const std::string indent(static_cast<size_t>(std::clamp(m_nIndent, 0, kMaxIndent)), ' ');
    std::string body = m_strScript.substr(start->textSize);
    m_strScript.resize(start->textSize);
    // The body's lines go one step deeper.
    if (!body.empty() && body.compare(0, 2, "\r\n") != 0) body.insert(0, "\r\n");
    for (size_t at = body.find("\r\n"); at != std::string::npos; at = body.find("\r\n", at + 5))
        body.insert(at + 2, "   ");
    m_strScript += (m_strScript.empty() ? "" : "\r\n") + indent + "do {" + body;
    EmitLine("} while (" + condition + ")");
    return true;
}

void ActionConverter::DefineFunction(SwfInput& payload, bool withRegisters) {
    const uint8_t code = withRegisters ? 0x8E : kActionDefineFunction;
    const std::string name = ReadString(payload);
    const size_t count = payload.ReadU16();
    std::array<std::string, 256> registers;
    if (withRegisters) {
        payload.ReadU8();  // the number of registers
        const uint16_t flags = payload.ReadU16();
        // Preloaded values take the registers from 1 in this order.
        static const struct {
            uint16_t flag;
            const char* name;
        } kPreloaded[] = {{0x0001, "this"},  {0x0004, "arguments"}, {0x0010, "super"},
                          {0x0040, "_root"}, {0x0080, "_parent"},   {0x0100, "_global"}};
        size_t r = 1;
        for (const auto& p : kPreloaded)
            if (flags & p.flag) registers[r++] = p.name;
    }
    std::string parameters;
    for (size_t i = 0; i < count && !payload.Failed(); ++i) {
        const uint8_t r = withRegisters ? payload.ReadU8() : 0;
        std::string parameter = Unparen(ReadString(payload));
        if (i > 0) parameters += ", ";
        parameters += parameter;
        if (r != 0) registers[r] = std::move(parameter);
    }
    if (withRegisters)
        for (size_t r = 0; r < registers.size(); ++r)
            if (registers[r].empty()) registers[r] = "reg" + std::to_string(r);
    const size_t size = payload.ReadU16();
    // The body goes to a text of its own, its lines at their full indentation.
    FlushRegisters();
    std::string outer = TakeScript();
    m_nIndent += 3;
    SetLastCode(code);
    if (withRegisters) m_RegisterNames.push_back(std::move(registers));
    const std::vector<Block> outerBlocks = std::exchange(m_Blocks, {});
    // The body's records start in the body's own text.
    const std::vector<RecordStart> outerStarts = std::exchange(m_RecordStarts, {});
    ConvertBody(size);
    CloseEndedBlocks();
    FlushRegisters();
    // Blocks the body left open end with it.
    while (!m_Blocks.empty()) CloseBlock();
    m_Blocks = outerBlocks;
    m_RecordStarts = outerStarts;
    if (withRegisters) m_RegisterNames.pop_back();
    // A function without a name is a value (an argument, say, pushed before the others), and
    // one with a name on a stack that holds values is a function expression; the script's
    // syntax names statements only.
    const std::string statementName = m_Stack.empty() ? VariablePath(name) : std::string();
    std::string head = "function " + statementName + "(" + parameters + ") {";
    head += "\r\n" + m_strScript;
    m_nIndent -= 3;
    head += "\r\n" + std::string(static_cast<size_t>(std::clamp(m_nIndent, 0, kMaxIndent)), ' ') + "}";
    m_strScript = std::move(outer);
    if (!statementName.empty())
        EmitLine(head, false);  // a function statement
    else
        PushText(head);  // a function expression for the SetVariable or SetMember that follows
}

void ActionConverter::SetTarget(const std::string& name) {
    if (!m_Blocks.empty() && m_Blocks.back().isTellTarget) CloseBlock();
    if (name.empty()) return;
    EmitLine("tellTarget (" + Quoted(name) + ") {", false);
    m_nIndent += 3;
    OpenBlock(std::numeric_limits<long long>::max(), 0);
    if (!m_Blocks.empty()) m_Blocks.back().isTellTarget = true;
}

void ActionConverter::NameForInVariable(const std::string& variable) {
    for (auto b = m_Blocks.rbegin(); b != m_Blocks.rend(); ++b) {
        if (!b->isForIn) continue;
        const size_t at = m_strScript.find(kForInVariable, static_cast<size_t>(b->textPos));
        if (at != std::string::npos) m_strScript.replace(at, kForInVariable.size(), variable.empty() ? "_" : variable);
        return;
    }
}

// ---------------------------------------------------------------- blocks

void ActionConverter::OpenBlock(long long end, long long textPos, bool isIf) {
    // Past this many open blocks a block is closed at once: the text stays balanced and the
    // work linear, whatever the data nests.
    if (m_Blocks.size() >= kMaxOpenBlocks) {
        m_nIndent -= 3;
        EmitLine("}", false);
        return;
    }
    Block block;
    block.end = end;
    block.textPos = textPos;
    block.isIf = isIf;
    m_Blocks.push_back(std::move(block));
    // A jump back to the top of a loop around is that loop's continue, not a loop of its own.
    const long long top = LoopTopBefore(end);
    const bool outerTop =
        std::any_of(m_Blocks.begin(), m_Blocks.end() - 1, [&](const Block& b) { return b.loopTop == top; });
    m_Blocks.back().loopTop = outerTop ? -1 : top;
}

long long ActionConverter::LoopTopBefore(long long end) const {
    const auto data = m_In.Data();
    if (end < 5 || end > static_cast<long long>(data.size())) return -1;
    const auto at = static_cast<size_t>(end - 5);
    if (data[at] != kActionJump || data[at + 1] != 2 || data[at + 2] != 0) return -1;
    const long long offset = static_cast<int16_t>(data[at + 3] | data[at + 4] << 8);
    return offset < 0 && end + offset >= 0 ? end + offset : -1;
}

const ActionConverter::Block* ActionConverter::InnermostLoop() const {
    for (auto b = m_Blocks.rbegin(); b != m_Blocks.rend(); ++b)
        if (b->loopTop >= 0) return &*b;
    return nullptr;
}

bool ActionConverter::ConvertContinue(long long at, long long target) {
    const Block* loop = InnermostLoop();
    if (!loop || at == loop->end) return false;
    const long long back = loop->end - 5;  // the loop's jump back
    if (target == loop->loopTop || target == back) {
        EmitLine("continue");
        return true;
    }
    // A jump forward to the loop's step (a for loop's update): the converted loop is a while,
    // whose continue would pass the step over, so the step's lines go first.
    if (target < at || target > back || m_nDepth >= kMaxBodyDepth) return false;
    ActionConverter step = *this;
    step.ClearScript();
    step.m_Blocks.clear();
    step.m_RecordStarts.clear();
    step.m_In.Seek(static_cast<size_t>(target));
    ++step.m_nDepth;
    while (step.m_In.Position() < static_cast<size_t>(back) && step.ConvertNextAction()) {
    }
    step.FlushRegisters();
    while (!step.m_Blocks.empty()) step.CloseBlock();
    FlushRegisters();
    if (!step.m_strScript.empty()) m_strScript += (m_strScript.empty() ? "" : "\r\n") + step.m_strScript;
    EmitLine("continue");
    return true;
}

void ActionConverter::CloseBlock() {
    if (m_Blocks.back().isSwitch) {
        // Labels of empty clauses at the end still stand in the switch.
        EmitLabels(std::numeric_limits<long long>::max());
        m_nIndent -= 3;
    }
    m_nIndent -= 3;
    EmitLine("}", false);
    m_Blocks.pop_back();
}

void ActionConverter::CloseEndedBlocks() {
    // A tellTarget block has no end of its own: it closes with the block around it.
    const auto pos = static_cast<long long>(m_In.Position());
    const auto ended = std::find_if(m_Blocks.begin(), m_Blocks.end(), [&](const Block& b) { return pos >= b.end; });
    for (auto n = m_Blocks.end() - ended; n > 0; --n) CloseBlock();
}

long long ActionConverter::FindBlockTextPos(long long position) const {
    for (const Block& b : m_Blocks)
        if (b.end == position) return b.textPos;
    return -1;
}

// ---------------------------------------------------------------- lists

size_t ActionConverter::ConvertActions(std::span<const uint8_t> actions) {
    m_In = SwfInput(actions, m_nVersion);
    m_Blocks.clear();
    m_RecordStarts.clear();
    size_t count = 0;
    // Enough for the switches of any list a compiler writes, several times over.
    m_nSwitchBudget = 64 * actions.size() + (1u << 20);
    while (ConvertNextAction()) ++count;
    FlushRegisters();
    // Offsets are of this list: a block it leaves open ends with it.
    while (!m_Blocks.empty()) CloseBlock();
    return count;
}

bool ActionConverter::ConvertNextAction() {
    CloseEndedBlocks();
    EmitLabels(static_cast<long long>(m_In.Position()));
    if (m_In.AtEnd() || m_In.Failed()) return false;
    m_RecordStarts.push_back({m_In.Position(), m_strScript.size(), m_Blocks.size()});
    const uint8_t code = m_In.ReadU8();
    if (code == 0) return false;
    const size_t length = code >= 0x80 ? m_In.ReadU16() : 0;
    // The record's payload, cut to the data; the next record starts after the
    // stated length whatever the action reads of it.
    SwfInput payload = m_In.Sub(std::min(length, m_In.Remaining()));
    ConvertAction(code, payload);
    return true;
}

void ActionConverter::ConvertBody(size_t size) {
    if (m_nDepth >= kMaxBodyDepth) {
        m_In.Skip(std::min(size, m_In.Remaining()));
        return;
    }
    ++m_nDepth;
    const size_t end = m_In.Position() + size;
    while (m_In.Position() < end && ConvertNextAction()) {
    }
    --m_nDepth;
}

void ActionConverter::Push(SwfInput& in) {
    while (!in.AtEnd() && !in.Failed()) {
        const uint8_t type = in.ReadU8();
        std::string text;
        switch (type) {
            case kPushString:
                text = Quoted(ReadString(in));
                break;
            case kPushFloat:
                text = DoubleText(std::bit_cast<float>(in.ReadU32()));
                break;
            case kPushNull:
                text = "null";
                break;
            case kPushUndefined:
                text = "undefined";
                break;
            case kPushRegister:
                text = RegisterText(in.ReadU8());
                break;
            case kPushBoolean:
                text = in.ReadU8() ? "true" : "false";
                break;
            case kPushDouble: {
                const uint64_t high = in.ReadU32();
                const uint64_t low = in.ReadU32();
                text = DoubleText(std::bit_cast<double>(high << 32 | low));
                break;
            }
            case kPushInteger:
                text = platform::FormatInt(static_cast<int32_t>(in.ReadU32()));
                break;
            case kPushConstant8:
            case kPushConstant16: {
                const size_t i = type == kPushConstant8 ? in.ReadU8() : in.ReadU16();
                text = i < m_Pool.size() ? Quoted(m_Pool[i]) : "undefined";
                break;
            }
            default:
                return;  // a type without a known size: the rest of the record is passed over
        }
        if (in.Failed()) return;
        PushText(std::move(text));
    }
}

void ActionConverter::ConvertAction(uint8_t code, SwfInput& payload) {
    // Each family of actions answers for its own codes.
    Converted done = ConvertOperator(code);
    if (done == Converted::NotMine) done = ConvertTimelineAction(code, payload);
    if (done == Converted::NotMine) done = ConvertStackAction(code, payload);
    if (done == Converted::NotMine) done = ConvertValueAction(code);
    if (done == Converted::NotMine) done = ConvertAssignment(code);
    if (done == Converted::NotMine) done = ConvertFlowAction(code, payload);
    if (done == Converted::NotMine) {
        // Left as a comment; what it did to the stack is not followed, so the
        // lines after it may lose a value too.
        EmitLine("// action " + HexCode(code) + " not converted", false);
        Lost(code);
    }
    if (done != Converted::CodeSettled) SetLastCode(code);
}

// The binary operators: arithmetic, comparisons, logic, bits and the string operators.
ActionConverter::Converted ActionConverter::ConvertOperator(uint8_t code) {
    const char* op = BinaryOperator(code);
    if (!op) return Converted::NotMine;
    const std::string b = Pop(), a = Pop();
    if (a.size() + b.size() > kMaxExpressionText)
        PushLost(code);
    else if (code == kActionAnd || code == kActionOr)
        // And and Or give a boolean, where the script's && and || give the deciding operand.
        PushBuilt(code, "(!!" + Operand(a) + op + "!!" + Operand(b) + ")");
    else if (IsNumericOperator(code)) {
        const std::string na = "Number(" + Operand(Unparen(a)) + ")", nb = "Number(" + Operand(Unparen(b)) + ")";
        // The player takes NaN as equal to NaN, and a comparison with NaN as undefined; the
        // untyped actions give false for both.
        if (code == 0x0E)
            PushBuilt(code, "((" + na + " - " + nb + ") == 0)");
        else if (code == 0x0F)
            PushBuilt(code, "((" + na + " < " + nb + ") == true)");
        else
            PushBuilt(code, "(" + na + op + nb + ")");
    } else if (IsStringOperator(code))
        PushBuilt(code, "(String(" + Operand(Unparen(a)) + ")" + op + "String(" + Operand(Unparen(b)) + "))");
    else
        PushBuilt(code, "(" + Operand(a) + op + Operand(b) + ")");
    return Converted::Yes;
}

// The timeline, the movie and its clips: frames, play and stop, URLs, targets, drags, trace.
ActionConverter::Converted ActionConverter::ConvertTimelineAction(uint8_t code, SwfInput& payload) {
    switch (code) {
        case kActionNextFrame:
            EmitLine("nextFrame()");
            return Converted::Yes;
        case kActionPrevFrame:
            EmitLine("prevFrame()");
            return Converted::Yes;
        case kActionPlay: {
            // A GotoFrame followed by Play is one gotoAndPlay: the goto line just written becomes it.
            const size_t at = m_nLastLinePos;
            if (m_strLastLine.rfind("gotoAndStop(", 0) == 0 && at <= m_strScript.size() &&
                m_strScript.compare(at, 12, "gotoAndStop(") == 0)
                m_strScript.replace(at + 7, 4, "Play");
            else
                EmitLine("play()");
            return Converted::Yes;
        }
        case kActionStop:
            EmitLine("stop()");
            return Converted::Yes;
        case kActionToggleQuality:
            EmitLine("toggleQuality()");
            return Converted::Yes;
        case kActionStopSounds:
            EmitLine("stopSounds()");
            return Converted::Yes;
        case kActionEndDrag:
            EmitLine("stopDrag()");
            return Converted::Yes;
        case kActionGetTime:
            PushText("getTimer()");
            return Converted::Yes;
        case kActionGotoFrame:
            EmitLine("gotoAndStop(" + platform::FormatInt(payload.ReadU16() + 1) + ")");
            return Converted::Yes;
        case kActionGetUrl: {
            const std::string url = ReadString(payload);
            const std::string target = ReadString(payload);
            EmitLine("getUrl(" + Quoted(url) + "," + Quoted(target) + ")");
            return Converted::Yes;
        }
        case 0x8A: {  // WaitForFrame
            const int frame = payload.ReadU16();
            const int skip = payload.ReadU8();
            EmitLine("waitForFrame(" + platform::FormatInt(frame) + ", " + platform::FormatInt(skip) + ")");
            return Converted::Yes;
        }
        case kActionSetTarget: {
            // The actions up to the next SetTarget act on the target: a tellTarget block, which
            // the next SetTarget closes (an empty name goes back to the movie itself).
            SetTarget(ReadString(payload));
            return Converted::Yes;
        }
        case 0x8C:  // GotoLabel: a Play after it makes it a gotoAndPlay, as after GotoFrame
            EmitLine("gotoAndStop(" + Quoted(ReadString(payload)) + ")");
            return Converted::Yes;
        case kActionGotoFrame2: {
            const uint8_t flags = payload.ReadU8();
            if (flags > 1) payload.ReadU16();  // scene bias
            const bool play = flags == 1 || flags == 3;
            EmitLine(std::string(play ? "gotoAndPlay(" : "gotoAndStop(") + Unparen(Pop()) + ")");
            return Converted::Yes;
        }
        case kActionGetUrl2: {
            const uint8_t method = payload.ReadU8();
            const std::string target = Pop(), url = Pop();
            std::string sent;
            if (method & kGetUrl2SendPost)
                sent = Quoted("POST");
            else if (method & kGetUrl2SendGet)
                sent = Quoted("GET");
            // A load into a clip or a level, of a movie or of variables, is no page opened in a
            // window of that name.
            const std::string loaded = Operand(url) + ", " + Operand(target) + (sent.empty() ? "" : ", " + sent) + ")";
            if (method & kGetUrl2LoadVariables)
                EmitLine("loadVariables(" + loaded);
            else if ((method & kGetUrl2LoadTarget) && url == "\"\"" && sent.empty())
                EmitLine("unloadMovie(" + Operand(target) + ")");
            else if (method & kGetUrl2LoadTarget)
                EmitLine("loadMovie(" + loaded);
            else
                EmitLine("getUrl(" + url + "," + target + (sent.empty() ? "" : "," + sent) + ")");
            return Converted::Yes;
        }
        case 0x8D: {  // WaitForFrame2: the frame comes from the stack
            const int skip = payload.ReadU8();
            EmitLine("waitForFrame(" + Operand(Unparen(Pop())) + ", " + platform::FormatInt(skip) + ")");
            return Converted::Yes;
        }
        case 0x20: {  // SetTarget2
            // A named target acts as SetTarget's; the script has no target taken from a value.
            const std::string target = Pop();
            if (!target.empty() && target.front() == '"' && target.back() == '"' && target.size() >= 2)
                SetTarget(Unquote(target));
            else
                EmitLine("SetTargetExpression(" + Unparen(target) + ")");
            return Converted::Yes;
        }
        case 0x24: {  // CloneSprite
            const std::string depth = Pop(), target = Pop(), source = Pop();
            EmitLine("duplicateMovieClip(" + Operand(Unparen(source)) + ", " + Operand(Unparen(target)) + ", " +
                     ScriptDepth(depth) + ")");
            return Converted::Yes;
        }
        case 0x25:
            EmitLine(ClipText(Pop()) + ".removeMovieClip()");
            return Converted::Yes;  // RemoveSprite
        case 0x26:
            EmitLine("trace(" + Unparen(Pop()) + ")");
            return Converted::Yes;  // Trace
        case kActionStartDrag: {
            // The bounds, when constrained, are the last four arguments, left first.
            const std::string target = Pop(), lock = Pop(), constrain = Pop();
            std::string text = "startDrag(" + Operand(Unparen(target)) + ", " + Operand(Unparen(lock));
            if (platform::LeadingInt(constrain) > 0) {
                std::string bounds[4];
                for (int i = 3; i >= 0; --i) bounds[i] = Operand(Unparen(Pop()));
                for (const std::string& b : bounds) text += ", " + b;
            }
            EmitLine(text + ")");
            return Converted::Yes;
        }
        default:
            return Converted::NotMine;
    }
}

// The stack, the constant pool and the registers.
ActionConverter::Converted ActionConverter::ConvertStackAction(uint8_t code, SwfInput& payload) {
    switch (code) {
        case kActionStoreRegister: {
            const uint8_t r = payload.ReadU8();
            StoreRegister(r);
            SetLastCode(code);
            ConvertRegisterSwitch(r);
            return Converted::CodeSettled;
        }
        case kActionConstantPool: {
            const size_t count = payload.ReadU16();
            m_Pool.clear();
            for (size_t i = 0; i < count && !payload.Failed(); ++i) {
                std::string s = ReadString(payload);
                if (!payload.Failed()) m_Pool.push_back(std::move(s));
            }
            return Converted::Yes;
        }
        case kActionPush:
            Push(payload);
            return Converted::Yes;
        case kActionPop: {
            const std::string b = Pop();
            // A for-in's leftover marker writes nothing, nor does a name kept in a register: the
            // register's reads read it.
            if (b == kEnumerated || (m_nLastCode == kActionStoreRegister && !b.empty() && VariablePath(b) == b))
                return Converted::Yes;
            EmitLine(b);
            return Converted::Yes;
        }
        case kActionPushDuplicate:
            if (ConvertSwitch()) return Converted::CodeSettled;
            if (ConvertLogical()) return Converted::Yes;
            if (!m_Stack.empty() && m_Stack.back().size() > kMaxRepeatedText) {
                Lost(code);
                PushText("undefined");
                return Converted::Yes;
            }
            PushText(m_Stack.empty() ? std::string() : m_Stack.back());
            return Converted::Yes;
        case kActionStackSwap: {
            std::string b = Pop(), a = Pop();
            PushText(std::move(b));
            PushText(std::move(a));
            return Converted::Yes;
        }
        default:
            return Converted::NotMine;
    }
}

// The actions that leave a value on the stack: strings, steps, variables, members, properties,
// calls, new objects and literals, enumerations.
ActionConverter::Converted ActionConverter::ConvertValueAction(uint8_t code) {
    switch (code) {
        case kActionStringAdd: {
            // Two strings make one; any other operands are joined as strings.
            const std::string b = Pop(), a = Pop();
            const auto literal = [](const std::string& t) {
                return t.size() >= 2 && t.front() == '"' && t.back() == '"';
            };
            if (a.size() + b.size() > kMaxExpressionText)
                PushLost(code);
            else if (literal(a) && literal(b))
                PushBuilt(code, a.substr(0, a.size() - 1) + b.substr(1));
            else
                PushBuilt(code, "(\"\" + " + Operand(a) + " + " + Operand(b) + ")");
            return Converted::Yes;
        }
        // The unary actions: a value already left out stays left out, without text built around it.
        case kActionNot: {
            if (TopIsLost()) return Converted::Yes;
            const std::string b = Pop();
            PushBuilt(code, b.empty() ? "!" : "!(" + Unparen(b) + ")");
            return Converted::Yes;
        }
        case 0x18:  // ToInteger: the script has no int(); a bit operation truncates the same way
            if (TopIsLost()) return Converted::Yes;
            PushBuilt(code, "(" + Operand(Pop()) + " | 0)");
            return Converted::Yes;
        case kActionTypeOf:
            if (TopIsLost()) return Converted::Yes;
            PushBuilt(code, "typeof " + Pop());
            return Converted::Yes;
        case kActionIncrement:
            if (TopIsLost()) return Converted::Yes;
            PushBuilt(code, Pop() + "++");
            return Converted::Yes;
        case kActionDecrement:
            if (TopIsLost()) return Converted::Yes;
            PushBuilt(code, Pop() + "--");
            return Converted::Yes;
        case kActionGetVariable: {
            if (TopIsLost()) return Converted::Yes;
            const std::string b = Pop();
            if (b.empty())
                PushText(b);
            else if (b.front() == '"' && b.back() == '"') {
                const std::string path = VariablePath(Unquote(b));
                PushBuilt(code, path.empty() ? "eval(" + b + ")" : path);
            } else
                PushBuilt(code, "eval(" + Unparen(b) + ")");
            return Converted::Yes;
        }
        case kActionDelete: {
            // The member's name above its object.
            std::string name = Pop();
            PushBuilt(code, "delete " + MemberAccess(Pop(), std::move(name)));
            return Converted::Yes;
        }
        case kActionDelete2:
            if (TopIsLost()) return Converted::Yes;
            PushBuilt(code, "delete " + Unquote(Pop()));
            return Converted::Yes;
        case kActionGetProperty: {
            const std::string index = Unquote(Pop());
            const std::string target = Unquote(Pop());
            const std::string name = PropertyName(PropertyIndex(index));
            PushBuilt(code, target.empty() ? name : target + "." + name);
            return Converted::Yes;
        }
        case kActionGetMember: {
            std::string name = Pop();
            std::string object = Pop();
            PushBuilt(code, MemberAccess(std::move(object), std::move(name)));
            return Converted::Yes;
        }
        case kActionCallFunction: {
            const std::string name = Unquote(Pop());
            const std::string args = PopArguments(Pop());
            PushBuilt(code, name + args);
            return Converted::Yes;
        }
        case kActionCallMethod: {
            const std::string method = Unquote(Pop());
            const std::string object = Unquote(Pop());
            const std::string args = PopArguments(Pop());
            PushBuilt(code, method.empty() ? object + args : object + "." + method + args);
            return Converted::Yes;
        }
        case kActionNewMethod: {
            // The method, its object and the arguments, as CallMethod with "new".
            const std::string method = Unquote(Pop());
            const std::string object = Unquote(Pop());
            const std::string args = PopArguments(Pop());
            PushBuilt(code, "new " + (method.empty() ? object : object + "." + method) + args);
            return Converted::Yes;
        }
        case kActionNewObject: {
            const std::string name = Unquote(Pop());
            const std::string args = PopArguments(Pop());
            PushBuilt(code, "new " + name + args);
            return Converted::Yes;
        }
        case kActionInitArray: {
            // A literal: new Array(3) would make three empty elements, not the one element 3.
            const std::string list = PopArguments(Pop());
            PushBuilt(code, "[" + list.substr(1, list.size() - 2) + "]");
            return Converted::Yes;
        }
        case kActionInitObject:
            PushBuilt(code, ObjectLiteral(Pop()));
            return Converted::Yes;
        case 0x45: {  // TargetPath: a clip's dotted path, which its text is; anything else has none
            const std::string value = Operand(Unparen(Pop()));
            if (value.size() > kMaxRepeatedText) {
                Lost(code);
                PushText("undefined");
                return Converted::Yes;
            }
            PushText("(typeof (" + value + ") == \"movieclip\" ? String(" + value + ") : undefined)");
            return Converted::Yes;
        }
        case kActionEnumerate:
        case kActionEnumerate2: {
            // The names come back one by one through a loop that a for-in head stands for.
            std::string object = Unquote(Pop());
            m_strEnumObject = code == kActionEnumerate ? VariablePath(object) : Operand(Unparen(object));
            if (m_strEnumObject.empty()) m_strEnumObject = "undefined";
            PushText(kEnumerated);
            return Converted::Yes;
        }
        default:
            return Converted::NotMine;
    }
}

// Assignments and declarations: properties, members, variables, locals.
ActionConverter::Converted ActionConverter::ConvertAssignment(uint8_t code) {
    switch (code) {
        case kActionSetProperty: {
            const std::string value = Unparen(Pop());
            const std::string index = Unquote(Pop());
            const std::string target = Unquote(Pop());
            const std::string name = PropertyName(PropertyIndex(index));
            EmitLine((target.empty() ? name : target + "." + name) + " = " + value);
            return Converted::Yes;
        }
        case kActionSetMember: {
            const std::string raw = Pop();
            const std::string value = Operand(Unparen(raw));
            std::string name = Pop();
            std::string object = Pop();
            const std::string access = MemberAccess(std::move(object), std::move(name));
            if (raw == access + "++" || raw == access + "--") {
                const std::string prefix =
                    m_nLastCode == kActionStoreRegister ? raw.substr(raw.size() - 2) + access : raw;
                if (!AssignThroughRegister(raw, access, "", prefix)) EmitLine(raw);
            } else if (!AssignThroughRegister(raw, access, access, value)) {
                EmitAssignment(access, value);
            }
            return Converted::Yes;
        }
        case kActionSetVariable: {
            std::string value = Pop();
            const std::string quotedName = Pop();
            const std::string name = Unquote(quotedName);
            if (value == kEnumeratedKey) {
                NameForInVariable(VariablePath(name));
                return Converted::Yes;
            }
            if (name.empty()) {
                // Nothing to assign to: the value alone.
                if (!value.empty()) EmitLine(value);
                return Converted::Yes;
            }
            const std::string path = quotedName.front() == '"' ? VariablePath(name) : std::string();
            if (path.empty()) {
                // A name that is no variable of the script's (computed, or with other characters).
                EmitLine("set(" + quotedName + ", " + Operand(Unparen(value)) + ")");
                return Converted::Yes;
            }
            if (value == path + "++" || value == "++" + path || value == path + "--" || value == "--" + path) {
                // Prefix steps come before the register keeps the value.
                const std::string prefix =
                    m_nLastCode == kActionStoreRegister ? value.substr(value.size() - 2) + path : value;
                if (!AssignThroughRegister(value, path, "", prefix)) EmitLine(value);
            } else if (!AssignThroughRegister(value, path, path, Unparen(Operand(value)))) {
                EmitAssignment(path, Unparen(Operand(value)));
            }
            return Converted::Yes;
        }
        case kActionDefineLocal: {
            const std::string value = Pop();
            const std::string name = VariablePath(Unquote(Pop()));
            if (value == kEnumeratedKey)
                NameForInVariable(name.empty() ? name : "var " + name);
            else if (!name.empty())
                EmitLine("var " + name + " = " + Operand(Unparen(value)));
            else if (!value.empty())
                EmitLine(value);  // no name to declare
            return Converted::Yes;
        }
        case kActionDefineLocal2: {
            const std::string name = VariablePath(Unquote(Pop()));
            if (!name.empty()) EmitLine("var " + name);
            return Converted::Yes;
        }
        default:
            return Converted::NotMine;
    }
}

// The flow of control: branches and jumps (blocks, loops, else, break, continue), with,
// functions, return and throw.
ActionConverter::Converted ActionConverter::ConvertFlowAction(uint8_t code, SwfInput& payload) {
    switch (code) {
        case kActionThrow:
            EmitLine("throw " + Operand(Unparen(Pop())));
            return Converted::Yes;
        case kActionReturn:
            EmitLine(m_Stack.empty() ? std::string("return") : "return " + Pop());
            return Converted::Yes;
        case kActionIf: {
            const long long offset = static_cast<int16_t>(payload.ReadU16());
            if (offset < 0 && ConvertDoWhile(offset)) return Converted::Yes;
            const std::string value = Pop();
            FlushRegisters();
            if (offset == 0) {
                // A branch to the next record: only the value was worked out.
                if (!value.empty()) EmitLine(Unparen(value));
                return Converted::Yes;
            }
            const long long textPos = static_cast<long long>(m_strScript.size()) +
                                      std::clamp(m_nIndent, 0, kMaxIndent) + (m_strScript.empty() ? 0 : 2);
            if (Unparen(value) == kEnumerated + " == null" && offset > 0) {
                // The end test of an enumeration: the loop is a for-in, whose variable
                // the first assignment of the name names.
                EmitLine("for (" + kForInVariable + " in " + m_strEnumObject + ") {", false);
                m_nIndent += 3;
                OpenBlock(static_cast<long long>(m_In.Position()) + offset, textPos);
                if (!m_Blocks.empty()) m_Blocks.back().isForIn = true;
                return Converted::Yes;
            }
            const std::string condition = FallThroughCondition(value);
            if (ConvertConditional(condition, offset)) return Converted::Yes;
            EmitLine("if (" + condition + ") {", false);
            m_nIndent += 3;
            OpenBlock(static_cast<long long>(m_In.Position()) + offset, textPos, true);
            return Converted::Yes;
        }
        case kActionJump: {
            const long long offset = static_cast<int16_t>(payload.ReadU16());
            const long long at = static_cast<long long>(m_In.Position());
            // Only the last record of the innermost block shapes the text.
            if (m_Blocks.empty() || offset == 0) return Converted::Yes;
            // A jump to the end of the innermost loop or switch leaves it.
            const auto breakable = std::find_if(m_Blocks.rbegin(), m_Blocks.rend(),
                                                [](const Block& b) { return b.isSwitch || b.loopTop >= 0; });
            if (offset > 0 && breakable != m_Blocks.rend() && at + offset == breakable->end) {
                EmitLine("break");
                return Converted::Yes;
            }
            const Block& inner = m_Blocks.back();
            // The jump that ends an if over its else: the else follows when its end nests in the
            // block around the if. An if whose part is only this jump is a continue.
            const long long outer = m_Blocks.size() >= 2 ? m_Blocks[m_Blocks.size() - 2].end : 0;
            const bool endsIf = at == inner.end && inner.isIf && inner.loopTop < 0;
            const bool onlyJump = endsIf && static_cast<long long>(m_nLastLinePos) == inner.textPos &&
                                  m_strScript.size() == m_nLastLinePos + m_strLastLine.size();
            const bool elseNests = endsIf && offset > 0 && (outer == 0 || at + offset <= outer);
            if (at + offset != outer && (onlyJump || !elseNests) && ConvertContinue(at, at + offset))
                return Converted::Yes;
            if (at != inner.end) return Converted::Yes;
            if (offset > 0) {
                // An else follows an if only (a second else would not compile). A jump to the end
                // of a loop or switch around is a break, found above; one to the end of any other
                // block around passes over an else that ends with it.
                if (!m_Blocks.back().isIf) return Converted::Yes;
                CloseBlock();
                EmitLine("else {", false);
                m_nIndent += 3;
                OpenBlock(at + offset, 0);
            } else {
                // A branch back to an if makes it a loop.
                const long long pos = inner.loopTop == at + offset ? inner.textPos : FindBlockTextPos(at);
                if (pos >= 0 && pos + 1 < static_cast<long long>(m_strScript.size())) {
                    const size_t p = static_cast<size_t>(pos);
                    const char i = m_strScript[p], f = m_strScript[p + 1];
                    if ((i == 'i' || i == 'I') && (f == 'f' || f == 'F')) m_strScript.replace(p, 2, "while");
                }
            }
            return Converted::Yes;
        }
        case kActionWith: {
            const size_t size = payload.ReadU16();
            EmitLine("with (" + Operand(Unparen(Pop())) + ") {", false);
            m_nIndent += 3;
            OpenBlock(static_cast<long long>(m_In.Position() + size), 0);
            SetLastCode(code);
            ConvertBody(size);
            return Converted::CodeSettled;
        }
        case kActionDefineFunction:
        case 0x8E:  // DefineFunction2
            DefineFunction(payload, code == 0x8E);
            return Converted::CodeSettled;
        default:
            return Converted::NotMine;
    }
}

// ---------------------------------------------------------------- handlers

std::string ClipEventNames(uint32_t flags, uint8_t keyCode) {
    static const struct {
        uint32_t flag;
        const char* name;
    } kEvents[] = {{0x10000, "dragout"},  {0x8000, "dragover"}, {0x1000, "releaseoutside"}, {0x800, "release"},
                   {0x400, "press"},      {0x4000, "rollout"},  {0x2000, "rollover"},       {0x200, "initialize"},
                   {0x20000, "keypress"}, {0x1, "load"},        {0x2, "enterframe"},        {0x4, "unload"},
                   {0x8, "mousemove"},    {0x10, "mousedown"},  {0x20, "mouseup"},          {0x40, "keydown"},
                   {0x80, "keyup"},       {0x100, "data"},      {0x40000, "construct"}};
    std::string names;
    for (const auto& e : kEvents) {
        if (!(flags & e.flag)) continue;
        // A key press names its key, or the script would not compile again.
        AppendName(names, e.flag == 0x20000 ? KeyPressText(keyCode) : e.name);
    }
    return names;
}

std::string ButtonConditionNames(uint16_t flags) {
    static const struct {
        uint16_t mask;
        const char* name;
    } kEvents[] = {{0x0110, "dragout"}, {0x00A0, "dragover"}, {0x0040, "releaseoutside"}, {0x0008, "release"},
                   {0x0004, "press"},   {0x0002, "rollout"},  {0x0001, "rollover"}};
    std::string names;
    // The key-press code (bits 9 to 15) adds nothing: button scripts name mouse events only.
    for (const auto& e : kEvents)
        if (flags & e.mask) AppendName(names, e.name);
    return names;
}

namespace {

// Builds one handler block per list in a text apart from the converter's
// script text, which is put back afterwards.
template <typename Lists>
std::string ConvertHandlers(ActionConverter& converter, const Lists& lists) {
    std::string outer = converter.TakeScript();
    for (const auto& [header, actions] : lists) {
        if (!converter.Script().empty()) converter.AppendText("\r\n");
        converter.AppendText(header);
        converter.Indent(3);
        converter.ConvertActions(actions);
        converter.Indent(-3);
        converter.AppendText("\r\n}");
    }
    std::string text = converter.TakeScript();
    converter.SetScript(std::move(outer));
    return text;
}

}  // namespace

std::string ConvertClipActions(ActionConverter& converter, const ClipActions& actions) {
    std::vector<std::pair<std::string, std::span<const uint8_t>>> lists;
    for (const ClipActionRecord& r : actions.records) {
        // Events the script has no name for (bits no event has, a key it cannot name) are lost,
        // and a handler of none but them is left out: "onClipEvent ()" would not compile.
        uint32_t unnamed = r.events & ~0x7FFFFu;
        if ((r.events & 0x20000) && KeyPressText(r.keyCode).empty()) unnamed |= 0x20000;
        if (unnamed) {
            char text[16];
            std::snprintf(text, sizeof text, "0x%08X", unnamed);
            converter.AddLoss(std::string("Missing clip event ") + text);
        }
        const std::string names = ClipEventNames(r.events, r.keyCode);
        if (!names.empty()) lists.emplace_back("onClipEvent (" + names + ") {", r.actions);
    }
    return ConvertHandlers(converter, lists);
}

std::string ConvertButtonActions(ActionConverter& converter, const DefineButtonTag& button) {
    // The list runs when the button is released, and a button's script holds handlers only.
    if (button.actions.empty() || button.actions.front() == 0) return {};
    const std::pair<std::string, std::span<const uint8_t>> list[] = {{"on (release) {", button.actions}};
    return ConvertHandlers(converter, list);
}

std::string ConvertButtonConditions(ActionConverter& converter, const DefineButton2Tag& button) {
    std::vector<std::pair<std::string, std::span<const uint8_t>>> lists;
    for (const ButtonCondition& c : button.conditions) {
        // A button's script names mouse events only: its key presses are lost, and a condition
        // of a key alone is left out ("on ()" would not compile).
        if (c.flags >> 9) converter.AddLoss("Missing button key press");
        const std::string names = ButtonConditionNames(c.flags);
        if (!names.empty()) lists.emplace_back("on (" + names + ") {", c.actions);
    }
    return ConvertHandlers(converter, lists);
}

}  // namespace glim::swf::import

namespace glim::swf::import {

namespace {

// Compiles without showing anything: only whether and where the text fails matters.
class QuietScriptDocument : public script::AsScriptDocument {
public:
    void ShowMessage(const std::string&) override {}
};

// Lines made comments one by one before the rest of a script goes as a whole.
constexpr int kMaxCommentRounds = 64;

// 0 when the text compiles as that kind of script, else the line of its first error (1 when the
// compiler names none).
int FirstErrorLine(const std::string& text, ConvertedScriptKind kind, int version) {
    QuietScriptDocument doc;
    swf::ActionBuilder out(version);
    bool ok = false;
    int line = 0;
    switch (kind) {
        case ConvertedScriptKind::Frame: {
            script::AsScriptCompiler unit(&doc);
            ok = unit.Compile(text, out);
            line = unit.ErrorLine();
            break;
        }
        case ConvertedScriptKind::ClipEvents: {
            script::AsClipScriptCompiler unit(&doc);
            ok = unit.CompileClipActions(text, out);
            line = unit.ErrorLine();
            break;
        }
        case ConvertedScriptKind::Button: {
            script::AsButtonScriptCompiler unit(&doc);
            ok = unit.CompileButtonActions(text, out);
            line = unit.ErrorLine();
            break;
        }
    }
    return ok ? 0 : std::max(line, 1);
}

bool IsCommentLine(const std::string& line) {
    const size_t at = line.find_first_not_of(' ');
    return at == std::string::npos || line.compare(at, 2, "//") == 0;
}

// The braces a line opens minus those it closes, strings and comments left out.
int BraceBalance(const std::string& line) {
    int balance = 0;
    char quote = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote) {
            if (c == '\\')
                ++i;
            else if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
            break;
        } else if (c == '{') {
            ++balance;
        } else if (c == '}') {
            --balance;
        }
    }
    return balance;
}

// A line that goes on with the statement of the lines above it: a closing brace, an else.
bool ContinuesStatement(const std::string& line) {
    const size_t at = line.find_first_not_of(' ');
    return at != std::string::npos && line[at] == '}';
}

// The last line of the statement that starts at line `first`: where the braces it opens are
// closed again (the line itself when it opens none); the last line when they never are.
size_t StatementEnd(const std::vector<std::string>& lines, size_t first) {
    int depth = 0;
    for (size_t i = first; i < lines.size(); ++i) {
        if (IsCommentLine(lines[i])) continue;
        depth += BraceBalance(lines[i]);
        if (depth <= 0) return i;
    }
    return lines.size() - 1;
}

// The first and last line of the smallest statement that holds line `line`: the nearest
// statement start at or above it whose braces close at or below it.
std::pair<size_t, size_t> EnclosingStatement(const std::vector<std::string>& lines, size_t line) {
    for (size_t s = line + 1; s-- > 0;) {
        if (IsCommentLine(lines[s]) || ContinuesStatement(lines[s])) continue;
        const size_t end = StatementEnd(lines, s);
        if (end >= line) return {s, end};
    }
    return {line, line};
}

}  // namespace

std::string CompilableScript(std::string text, ConvertedScriptKind kind, int version,
                             std::vector<std::string>& losses) {
    if (text.empty()) return text;
    int errorLine = FirstErrorLine(text, kind, version);
    if (errorLine == 0) return text;
    std::vector<std::string> lines;
    for (size_t from = 0;;) {
        const size_t to = text.find("\r\n", from);
        lines.push_back(text.substr(from, to == std::string::npos ? std::string::npos : to - from));
        if (to == std::string::npos) break;
        from = to + 2;
    }
    // The lines of a statement become comments together; the loss names its first line, once.
    const auto comment = [&](size_t first, size_t last) {
        bool reported = false;
        for (size_t i = first; i <= last; ++i) {
            std::string& line = lines[i];
            if (IsCommentLine(line)) continue;
            const size_t at = line.find_first_not_of(' ');
            if (!reported) losses.push_back("Missing script line: " + line.substr(at));
            reported = true;
            line.insert(at, "// ");
        }
    };
    // Each round makes one more statement comments, so the rounds end; past a number of them the
    // text is taken as not convertible and all of it goes at once, which keeps the work bounded.
    for (int round = 0; errorLine != 0; ++round) {
        const auto i = static_cast<size_t>(errorLine - 1);
        if (i < lines.size() && !IsCommentLine(lines[i]) && round < kMaxCommentRounds) {
            const auto [first, last] = EnclosingStatement(lines, i);
            comment(first, last);
        } else {
            // An error the compiler places on no line of code: every statement goes.
            for (size_t k = 0; k < lines.size(); ++k)
                if (!IsCommentLine(lines[k])) {
                    const size_t last = ContinuesStatement(lines[k]) ? k : StatementEnd(lines, k);
                    comment(k, last);
                    k = last;
                }
        }
        text.clear();
        for (size_t k = 0; k < lines.size(); ++k) text += (k ? "\r\n" : "") + lines[k];
        if (std::all_of(lines.begin(), lines.end(), IsCommentLine)) break;
        errorLine = FirstErrorLine(text, kind, version);
    }
    return text;
}

}  // namespace glim::swf::import
