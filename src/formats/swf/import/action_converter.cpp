#include "formats/swf/import/action_converter.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "base/text/numbers.h"
#include "script/avm1/action_codes.h"

namespace glim::swf::import {

namespace {

// Nested bodies (with, function) converted one inside the other at most; the
// bodies of deeper ones are left out.
constexpr int kMaxBodyDepth = 64;
// Blocks open at once at most.
constexpr size_t kMaxOpenBlocks = 1000;
// Lines are indented by at most this many spaces, however deep the blocks nest.
constexpr int kMaxIndent = 3 * 64;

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

// The text of a Push float: only the high half of the value is looked at.
const char* FloatText(uint32_t bits) {
    switch (bits >> 16) {
        case 0x3F80:
            return "1";
        case 0x4000:
            return "2";
        case 0x4040:
            return "3";
        case 0x40C0:
            return "6";
        case 0x40E0:
            return "7";
        case 0x4120:
            return "10";
        case 0x4140:
            return "13";
        case 0x4180:
            return "16";
        case 0x4188:
            return "17";
        case 0x4190:
            return "18";
        default:
            return "0";
    }
}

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
        case 0x67:
            return " > ";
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

std::string ActionConverter::Operand(const std::string& text) { return text.empty() ? "undefined" : text; }

std::string ActionConverter::TakeScript() {
    std::string out = std::move(m_strScript);
    ClearScript();
    return out;
}

void ActionConverter::ClearScript() {
    m_strScript.clear();
    m_strLastLine.clear();
}

void ActionConverter::EmitLine(const std::string& text, bool semicolon) {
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

// ---------------------------------------------------------------- blocks

void ActionConverter::OpenBlock(long long end, long long textPos, bool isIf) {
    // Past this many open blocks a block is closed at once: the text stays balanced and the
    // work linear, whatever the data nests.
    if (m_Blocks.size() >= kMaxOpenBlocks) {
        m_nIndent -= 3;
        EmitLine("}", false);
        return;
    }
    m_Blocks.push_back(Block{end, textPos, isIf});
}

void ActionConverter::CloseBlock() {
    m_nIndent -= 3;
    EmitLine("}", false);
    m_Blocks.pop_back();
}

void ActionConverter::CloseEndedBlocks() {
    while (!m_Blocks.empty() && static_cast<long long>(m_In.Position()) >= m_Blocks.back().end) CloseBlock();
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
    size_t count = 0;
    while (ConvertNextAction()) ++count;
    // Offsets are of this list: a block it leaves open ends with it.
    while (!m_Blocks.empty()) CloseBlock();
    return count;
}

bool ActionConverter::ConvertNextAction() {
    CloseEndedBlocks();
    if (m_In.AtEnd() || m_In.Failed()) return false;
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
        bool pushes = true;
        switch (type) {
            case kPushString:
                text = Quoted(ReadString(in));
                break;
            case kPushFloat:
                text = FloatText(in.ReadU32());
                break;
            case kPushNull:
                text = "null";
                break;
            case kPushUndefined:
                text = "undefined";
                break;
            case kPushRegister:
                in.ReadU8();
                pushes = false;
                break;
            case kPushBoolean:
                text = in.ReadU8() ? "true" : "false";
                break;
            case kPushDouble: {
                const uint64_t high = in.ReadU32();
                const uint64_t low = in.ReadU32();
                text = platform::FormatFixed(std::bit_cast<double>(high << 32 | low), 8);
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
        if (pushes) PushText(std::move(text));
    }
}

void ActionConverter::ConvertAction(uint8_t code, SwfInput& payload) {
    if (const char* op = BinaryOperator(code)) {
        const std::string b = Pop(), a = Pop();
        PushText("(" + Operand(a) + op + Operand(b) + ")");
        m_nLastCode = code;
        return;
    }
    switch (code) {
        case kActionNextFrame:
            EmitLine("nextFrame()");
            break;
        case kActionPrevFrame:
            EmitLine("prevFrame()");
            break;
        case kActionPlay: {
            // A GotoFrame followed by Play is one gotoAndPlay: the goto line just written becomes it.
            const size_t at = m_nLastLinePos;
            if (m_strLastLine.rfind("gotoAndStop(", 0) == 0 && at <= m_strScript.size() &&
                m_strScript.compare(at, 12, "gotoAndStop(") == 0)
                m_strScript.replace(at + 7, 4, "Play");
            else
                EmitLine("play()");
            break;
        }
        case kActionStop:
            EmitLine("stop()");
            break;
        case kActionToggleQuality:
            EmitLine("toggleQuality()");
            break;
        case kActionStopSounds:
            EmitLine("stopSounds()");
            break;
        case kActionEndDrag:
            EmitLine("StopDragMovie()");
            break;
        case kActionGetTime:
            PushText("getTimer()");
            break;
        case kActionGotoFrame:
            EmitLine("gotoAndStop(" + platform::FormatInt(payload.ReadU16() + 1) + ")");
            break;
        case kActionGetUrl: {
            const std::string url = ReadString(payload);
            const std::string target = ReadString(payload);
            EmitLine("getUrl(" + Quoted(url) + "," + Quoted(target) + ")");
            break;
        }
        case 0x8A: {  // WaitForFrame
            const int frame = payload.ReadU16();
            const int skip = payload.ReadU8();
            EmitLine("waitForFrame(" + platform::FormatInt(frame) + ", " + platform::FormatInt(skip) + ")");
            break;
        }
        case kActionSetTarget:
            EmitLine("setTarget(" + ReadString(payload) + ")");
            break;
        case kActionStoreRegister:
            break;  // the value stays on the stack
        case kActionConstantPool: {
            const size_t count = payload.ReadU16();
            m_Pool.clear();
            for (size_t i = 0; i < count && !payload.Failed(); ++i) {
                std::string s = ReadString(payload);
                if (!payload.Failed()) m_Pool.push_back(std::move(s));
            }
            break;
        }
        case kActionPush:
            Push(payload);
            break;
        case kActionStringAdd: {
            const std::string b = Pop(), a = Pop();
            PushText(a + b);
            break;
        }
        case kActionNot: {
            const std::string b = Pop();
            PushText(b.empty() ? "!" : "!(" + Unparen(b) + ")");
            break;
        }
        case 0x18:
            PushText("Int(" + Pop() + ")");
            break;  // ToInteger
        case kActionTypeOf:
            PushText("typeof " + Pop());
            break;
        case kActionIncrement:
            PushText(Pop() + "++");
            break;
        case kActionDecrement:
            PushText(Pop() + "--");
            break;
        case kActionGetVariable: {
            const std::string b = Pop();
            if (b.empty())
                PushText(b);
            else if (b.front() == '"' && b.back() == '"')
                PushText(Unquote(b));
            else
                PushText("eval(" + Unparen(b) + ")");
            break;
        }
        case kActionDelete:
        case kActionDelete2:
            PushText("delete " + Unquote(Pop()));
            break;
        case kActionGetProperty: {
            const std::string index = Unquote(Pop());
            const std::string target = Unquote(Pop());
            const std::string name = PropertyName(PropertyIndex(index));
            PushText(target.empty() ? name : target + "." + name);
            break;
        }
        case kActionSetProperty: {
            const std::string value = Unparen(Pop());
            const std::string index = Unquote(Pop());
            const std::string target = Unquote(Pop());
            const std::string name = PropertyName(PropertyIndex(index));
            EmitLine((target.empty() ? name : target + "." + name) + " = " + value);
            break;
        }
        case kActionGetMember: {
            std::string name = Pop();
            std::string object = Pop();
            PushText(MemberAccess(std::move(object), std::move(name)));
            break;
        }
        case kActionSetMember: {
            const std::string value = Unparen(Pop());
            std::string name = Pop();
            std::string object = Pop();
            EmitLine(MemberAccess(std::move(object), std::move(name)) + " = " + value);
            break;
        }
        case kActionCallFunction: {
            const std::string name = Unquote(Pop());
            const std::string args = PopArguments(Pop());
            PushText(name + args);
            break;
        }
        case kActionCallMethod: {
            const std::string method = Unquote(Pop());
            const std::string object = Unquote(Pop());
            const std::string args = PopArguments(Pop());
            PushText(method.empty() ? object + args : object + "." + method + args);
            break;
        }
        case kActionNewMethod: {
            // The method, its object and the arguments, as CallMethod with "new".
            const std::string method = Unquote(Pop());
            const std::string object = Unquote(Pop());
            const std::string args = PopArguments(Pop());
            PushText("new " + (method.empty() ? object : object + "." + method) + args);
            break;
        }
        case kActionNewObject: {
            const std::string name = Unquote(Pop());
            const std::string args = PopArguments(Pop());
            PushText("new " + name + args);
            break;
        }
        case kActionInitArray:
            PushText("new Array" + PopArguments(Pop()));
            break;
        case kActionInitObject:
            PushText("new Object" + PopArguments(Pop()));
            break;
        case kActionPop:
            EmitLine(Pop());
            break;
        case kActionSetVariable: {
            std::string value = Pop();
            const std::string name = Unquote(Pop());
            if (m_nLastCode == kActionStoreRegister) {
                // A chained assignment: the value stays for the next SetVariable.
                PushText(std::move(value));
                break;
            }
            if (name.empty()) {
                // Nothing to assign to (the name was left in a register): the value alone.
                if (!value.empty()) EmitLine(value);
            } else if (value == name + "++" || value == "++" + name || value == name + "--" || value == "--" + name)
                EmitLine(value);
            else
                EmitLine(name + " = " + Unparen(value));
            break;
        }
        case 0x20:
            EmitLine("SetTargetExpression(" + Unparen(Pop()) + ")");
            break;    // SetTarget2
        case 0x24: {  // CloneSprite
            const std::string depth = Pop(), target = Pop(), source = Pop();
            EmitLine("Duplicate(" + source + ", " + target + ", " + depth + ")");
            break;
        }
        case 0x25:
            EmitLine("RemoveClip(" + Pop() + ")");
            break;  // RemoveSprite
        case 0x26:
            EmitLine("Trace(" + Pop() + ")");
            break;  // Trace
        case kActionStartDrag: {
            const std::string target = Pop(), lock = Pop(), constrain = Pop();
            std::string text = "startDragMovie(" + target + ", " + lock + ", " + constrain;
            if (platform::LeadingInt(constrain) > 0)
                for (int i = 0; i < 4; ++i) text += ", " + Pop();
            EmitLine(text + ")");
            break;
        }
        case kActionDefineLocal: {
            const std::string value = Pop();
            const std::string name = Unquote(Pop());
            if (!name.empty())
                EmitLine("var " + name + " = " + value);
            else if (!value.empty())
                EmitLine(value);  // no name to declare (it was left in a register)
            break;
        }
        case kActionDefineLocal2: {
            const std::string name = Unquote(Pop());
            if (!name.empty()) EmitLine("var " + name);
            break;
        }
        case kActionReturn:
            EmitLine(m_Stack.empty() ? std::string("return") : "return " + Pop());
            break;
        case kActionGotoFrame2: {
            const uint8_t flags = payload.ReadU8();
            if (flags > 1) payload.ReadU16();  // scene bias
            const bool play = flags == 1 || flags == 3;
            EmitLine(std::string(play ? "gotoAndPlay(" : "gotoAndStop(") + Unparen(Pop()) + ")");
            break;
        }
        case kActionGetUrl2: {
            const uint8_t method = payload.ReadU8();
            const std::string target = Pop(), url = Pop();
            std::string text = "getUrl(" + url + "," + target;
            if (method & kGetUrl2SendPost)
                text += "," + Quoted("POST");
            else if (method & kGetUrl2SendGet)
                text += "," + Quoted("GET");
            EmitLine(text + ")");
            break;
        }
        case 0x45:  // TargetPath
        case kActionEnumerate:
        case kActionEnumerate2:
            Pop();
            break;
        case kActionIf: {
            const long long offset = static_cast<int16_t>(payload.ReadU16());
            std::string condition = Pop();
            // An if statement compiles to Not and a branch over its body.
            if (!condition.empty() && condition.front() == '!') condition.erase(0, 1);
            condition = Operand(Unparen(std::move(condition)));
            const long long textPos = static_cast<long long>(m_strScript.size()) +
                                      std::clamp(m_nIndent, 0, kMaxIndent) + (m_strScript.empty() ? 0 : 2);
            EmitLine("if (" + condition + ") {", false);
            m_nIndent += 3;
            if (offset != 0) {
                OpenBlock(static_cast<long long>(m_In.Position()) + offset, textPos, true);
            } else {
                EmitLine("continue");
                m_nIndent -= 3;
                EmitLine("}", false);
            }
            break;
        }
        case kActionJump: {
            const long long offset = static_cast<int16_t>(payload.ReadU16());
            const long long at = static_cast<long long>(m_In.Position());
            // Only the last record of the innermost block shapes the text.
            if (m_Blocks.empty() || offset == 0 || at != m_Blocks.back().end) break;
            if (offset > 0) {
                // An else follows an if only (a second else would not compile).
                if (!m_Blocks.back().isIf) break;
                const long long outerEnd = m_Blocks.size() >= 2 ? m_Blocks[m_Blocks.size() - 2].end : 0;
                if (at + offset == outerEnd) {
                    EmitLine("break");
                } else {
                    CloseBlock();
                    EmitLine("else {", false);
                    m_nIndent += 3;
                    OpenBlock(at + offset, 0);
                }
            } else {
                // A branch back to an if makes it a loop.
                const long long pos = FindBlockTextPos(at);
                if (pos >= 0 && pos + 1 < static_cast<long long>(m_strScript.size())) {
                    const size_t p = static_cast<size_t>(pos);
                    const char i = m_strScript[p], f = m_strScript[p + 1];
                    if ((i == 'i' || i == 'I') && (f == 'f' || f == 'F')) m_strScript.replace(p, 2, "while");
                }
            }
            break;
        }
        case kActionWith: {
            const size_t size = payload.ReadU16();
            EmitLine("with (" + Operand(Unparen(Pop())) + ") {", false);
            m_nIndent += 3;
            OpenBlock(static_cast<long long>(m_In.Position() + size), 0);
            m_nLastCode = code;
            ConvertBody(size);
            return;
        }
        case kActionDefineFunction: {
            const std::string name = ReadString(payload);
            const size_t count = payload.ReadU16();
            std::string head = "function " + name + "(";
            for (size_t i = 0; i < count && !payload.Failed(); ++i) {
                if (i > 0) head += ", ";
                head += Unparen(ReadString(payload));
            }
            head += ") {";
            const size_t size = payload.ReadU16();
            // The body goes to a text of its own, its lines at their full indentation.
            std::string outer = TakeScript();
            m_nIndent += 3;
            m_nLastCode = code;
            ConvertBody(size);
            CloseEndedBlocks();
            head += "\r\n" + m_strScript;
            m_nIndent -= 3;
            head += "\r\n" + std::string(static_cast<size_t>(std::clamp(m_nIndent, 0, kMaxIndent)), ' ') + "}";
            m_strScript = std::move(outer);
            if (m_Stack.empty())
                EmitLine(head, false);  // a function statement
            else
                PushText(head);  // a function expression for the SetVariable or SetMember that follows
            return;
        }
        default:
            EmitLine("// action " + HexCode(code) + " not converted", false);
            break;
    }
    m_nLastCode = code;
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
                   {0x80, "keyup"},       {0x100, "data"}};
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
    for (const ClipActionRecord& r : actions.records)
        lists.emplace_back("onClipEvent (" + ClipEventNames(r.events, r.keyCode) + ") {", r.actions);
    return ConvertHandlers(converter, lists);
}

std::string ConvertButtonActions(ActionConverter& converter, const DefineButtonTag& button) {
    std::string outer = converter.TakeScript();
    converter.ConvertActions(button.actions);
    std::string text = converter.TakeScript();
    converter.SetScript(std::move(outer));
    return text;
}

std::string ConvertButtonConditions(ActionConverter& converter, const DefineButton2Tag& button) {
    std::vector<std::pair<std::string, std::span<const uint8_t>>> lists;
    for (const ButtonCondition& c : button.conditions)
        lists.emplace_back("on (" + ButtonConditionNames(c.flags) + ") {", c.actions);
    return ConvertHandlers(converter, lists);
}

}  // namespace glim::swf::import
