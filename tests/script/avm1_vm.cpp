/*
 * Runs AVM1 action bytecode on a small stack machine, and notes timeline and movie actions as text
 * in a log instead of performing them. Run starts Exec on a whole buffer; Exec decodes record by
 * record and re-enters itself for with and try bodies and, through Call, for script functions. The
 * value stack, constant pool, globals and log belong to the Vm and are shared by those nested
 * runs, while locals, registers and with scopes live in a Frame. Failure reports bytecode that
 * breaks a rule and ends in Run; Thrown carries a script's own throw, which an enclosing try
 * record may take first. Functions point into the buffer they came from, so it must outlive every
 * later call to them.
 */
#include "script/avm1_vm.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace avm1test {

namespace {

// Folds ASCII letters only. Bytes of UTF-8 sequences pass through unchanged, so names that differ
// only in the case of an accented letter stay distinct.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Wraps modulo 2^32 before the casts, because converting a double outside the target's range is
// undefined in C++. 4294967298 gives 2, 3000000000 gives -1294967296, and -1 becomes 4294967295
// and then -1 again. NaN and the infinities give 0.
int32_t ToInt32(double d) {
    if (!std::isfinite(d)) return 0;
    double m = std::fmod(std::trunc(d), 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<int32_t>(static_cast<uint32_t>(m));
}

}  // namespace

// The size 22 must agree with the property range checked by actions 0x22 and 0x23, which index
// this vector directly.
Vm::Vm(int swfVersion) : m_nVersion(swfVersion), m_Globals(std::make_shared<Object>()), m_ClipProps(22) {
    for (int i = 0; i < 22; ++i) m_ClipProps[static_cast<size_t>(i)] = Value::Num(0);
    // Methods of the root clip only leave a note in the log.
    for (const char* name : {"startDrag", "unloadMovie", "duplicateMovieClip", "gotoAndPlay"}) {
        auto fn = std::make_shared<Function>();
        std::string n = name;
        // Returns undefined after logging, so a script can use the call as an expression. A call
        // with the arguments 5 and "a" to gotoAndPlay leaves "method gotoAndPlay(5,a)".
        fn->native = [n](Vm& vm, const ObjPtr&, std::vector<Value>& args) {
            std::string entry = "method " + n + "(";
            for (size_t i = 0; i < args.size(); ++i) entry += (i ? "," : "") + vm.ToString(args[i]);
            vm.m_Log.push_back(entry + ")");
            return Value{};
        };
        auto o = std::make_shared<Object>();
        o->fn = fn;
        // Written straight into props, not through SetMember, so the name never enters the order
        // list and enumerating the root does not show these methods.
        m_Globals->props[Key(name)] = Value::Of(o);
    }
}

// Names are case-insensitive below version 7: "myVar" is stored as "myvar". Code that touches
// props or locals directly has to pass the name through here first, or it will miss entries.
// Enumeration therefore hands back lower-case names in those versions.
std::string Vm::Key(const std::string& name) const { return m_nVersion >= 7 ? name : Lower(name); }

double Vm::ToNumber(const Value& v) const {
    switch (v.type) {
        case Value::Undefined:
            return m_nVersion >= 7 ? NAN : 0.0;
        case Value::Null:
            return m_nVersion >= 7 ? NAN : 0.0;
        case Value::Bool:
            return v.b ? 1 : 0;
        case Value::Number:
            return v.num;
        case Value::String: {
            // Tested apart because strtod on an empty text consumes nothing and leaves end on the
            // terminator, which would pass the check below as a valid 0.
            if (v.str.empty()) return m_nVersion >= 5 ? NAN : 0;
            char* end = nullptr;
            double d = std::strtod(v.str.c_str(), &end);
            // The whole text has to be a number: "12" gives 12, "12px" stops at 'p' and gives NaN.
            return (end && *end == 0) ? d : NAN;
        }
        case Value::Obj:
            return NAN;
    }
    return NAN;
}

std::string Vm::ToString(const Value& v) const {
    switch (v.type) {
        case Value::Undefined:
            return m_nVersion >= 7 ? "undefined" : "";
        case Value::Null:
            return "null";
        case Value::Bool:
            return v.b ? "true" : "false";
        case Value::Number: {
            if (std::isnan(v.num)) return "NaN";
            // Whole numbers print without exponent or decimals, so 3.0 becomes "3". Below 1e15 the
            // digits and sign fit the buffer easily. Other values go through 15 significant
            // digits, which hides binary rounding: 0.1 + 0.2 prints as "0.3".
            if (v.num == std::trunc(v.num) && std::fabs(v.num) < 1e15) {
                char buf[32];
                std::snprintf(buf, sizeof buf, "%.0f", v.num);
                return buf;
            }
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.15g", v.num);
            return buf;
        }
        case Value::String:
            return v.str;
        case Value::Obj:
            // Elements are converted recursively and joined by commas with no brackets, so
            // [1,[2,3]] reads "1,2,3", the same as a flat array.
            if (v.obj->isArray) {
                std::string s;
                for (size_t i = 0; i < v.obj->elements.size(); ++i) s += (i ? "," : "") + ToString(v.obj->elements[i]);
                return s;
            }
            return v.obj->fn ? "[type Function]" : "[object Object]";
    }
    return "";
}

// Strings change meaning with the version: from 7 on, any non-empty text is true, "0" included.
// Before that the text is read as a number first, so "abc" becomes NaN and is false while "1" is
// true.
bool Vm::ToBool(const Value& v) const {
    switch (v.type) {
        case Value::Bool:
            return v.b;
        case Value::Number:
            return v.num != 0 && !std::isnan(v.num);
        case Value::String:
            if (m_nVersion >= 7) return !v.str.empty();
            return ToBool(Value::Num(ToNumber(v)));
        case Value::Obj:
            return true;
        default:
            return false;
    }
}

// Undefined and null equal each other and nothing else, so null == 0 is false. Objects compare by
// identity without being converted. Two strings compare by text, and the remaining mixes compare
// as numbers: "5" equals 5, and NaN does not equal itself.
bool Vm::Equals(const Value& a, const Value& b) const {
    bool aNil = a.type == Value::Undefined || a.type == Value::Null;
    bool bNil = b.type == Value::Undefined || b.type == Value::Null;
    if (aNil || bNil) return aNil && bNil;
    if (a.type == Value::Obj || b.type == Value::Obj) return a.type == b.type && a.obj == b.obj;
    if (a.type == Value::String && b.type == Value::String) return a.str == b.str;
    return ToNumber(a) == ToNumber(b);
}

Value Vm::Pop() {
    if (m_Stack.empty()) throw Failure{"stack underflow"};
    Value v = std::move(m_Stack.back());
    m_Stack.pop_back();
    return v;
}

// Expects the count on top of the stack and the first argument right below it, so args comes out
// in call order. With "b", "a", 2 pushed in that order, the result is {"a", "b"}.
std::vector<Value> Vm::PopArgs() {
    double n = ToNumber(Pop());
    // The negated comparison also rejects NaN, which n < 0 would let through to the integer cast
    // below.
    if (!(n >= 0) || n > 1000) throw Failure{"bad argument count"};
    std::vector<Value> args;
    for (int i = 0; i < static_cast<int>(n); ++i) args.push_back(Pop());
    return args;
}

Value Vm::Global(const std::string& name) const {
    auto it = m_Globals->props.find(Key(name));
    return it == m_Globals->props.end() ? Value{} : it->second;
}

// Walks a dotted path: the first part is looked up as a variable of the frame, the following ones
// as members of the value before. An empty path means the root. The result is null when the last
// part is not an object, so callers have to test it.
ObjPtr Vm::ResolvePath(Frame& f, const std::string& path) {
    if (path.empty()) return m_Globals;
    Value cur;
    size_t start = 0;
    bool first = true;
    for (;;) {
        size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // For "a.b.c" the parts are "a" through GetVar, then "b" and "c" through GetMember. A part
        // holds no dot, so GetVar does not come back here with the same text.
        cur = first ? GetVar(f, part) : GetMember(cur, part);
        first = false;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return cur.type == Value::Obj ? cur.obj : nullptr;
}

// Looks a name up in a fixed order: "target:name" form, dotted path, the two reserved names, with
// scopes, locals, globals. An unknown name gives undefined and is no Failure.
Value Vm::GetVar(Frame& f, const std::string& name) {
    // The last colon splits the name, so "a.b:c" reads c from the object at a.b, and ":c" has an
    // empty path and reads c from the root.
    size_t colon = name.rfind(':');
    if (colon != std::string::npos) {
        ObjPtr target = ResolvePath(f, name.substr(0, colon));
        return target ? GetMember(Value::Of(target), name.substr(colon + 1)) : Value{};
    }
    if (name.find('.') != std::string::npos) {
        ObjPtr o = ResolvePath(f, name);
        return o ? Value::Of(o) : Value{};
    }
    std::string key = Key(name);
    if (key == "this") return Value::Of(f.self ? f.self : m_Globals);
    if (key == "_root") return Value::Of(m_Globals);
    // Innermost with scope first. Presence decides, not the value: a property that holds undefined
    // still hides a local or global of the same name.
    for (auto it = f.withScopes.rbegin(); it != f.withScopes.rend(); ++it)
        if ((*it)->props.count(key)) return (*it)->props[key];
    if (f.locals.count(key)) return f.locals[key];
    auto it = m_Globals->props.find(key);
    return it == m_Globals->props.end() ? Value{} : it->second;
}

// Assigns where the name already exists, searching with scopes and then locals, and otherwise
// creates it on the root. A function that assigns a name it has not declared therefore makes a
// global; actions 0x3C and 0x41 are what put a name into the locals.
void Vm::SetVar(Frame& f, const std::string& name, Value v) {
    size_t colon = name.rfind(':');
    if (colon != std::string::npos) {
        ObjPtr target = ResolvePath(f, name.substr(0, colon));
        if (target) SetMember(Value::Of(target), name.substr(colon + 1), std::move(v));
        return;
    }
    std::string key = Key(name);
    for (auto it = f.withScopes.rbegin(); it != f.withScopes.rend(); ++it)
        if ((*it)->props.count(key)) {
            (*it)->props[key] = std::move(v);
            return;
        }
    if (f.locals.count(key)) {
        f.locals[key] = std::move(v);
        return;
    }
    SetMember(Value::Of(m_Globals), name, std::move(v));
}

Value Vm::GetMember(const Value& obj, const std::string& name) {
    if (obj.type == Value::String) {
        // Counts bytes, not characters, so a two-byte UTF-8 letter adds 2.
        if (name == "length") return Value::Num(static_cast<double>(obj.str.size()));
        return {};
    }
    if (obj.type != Value::Obj) return {};
    Object& o = *obj.obj;
    if (o.isArray) {
        if (name == "length") return Value::Num(static_cast<double>(o.elements.size()));
        char* end = nullptr;
        long i = std::strtol(name.c_str(), &end, 10);
        // A name that is entirely a number is treated as an index and ends here: outside the array
        // it yields undefined without a look at the named properties. "1x" is not an index and
        // falls through to props.
        if (!name.empty() && end && *end == 0)
            return i >= 0 && static_cast<size_t>(i) < o.elements.size() ? o.elements[static_cast<size_t>(i)] : Value{};
    }
    auto it = o.props.find(Key(name));
    return it == o.props.end() ? Value{} : it->second;
}

// Assignment to something that is not an object is dropped silently.
void Vm::SetMember(const Value& obj, const std::string& name, Value v) {
    if (obj.type != Value::Obj) return;
    Object& o = *obj.obj;
    if (o.isArray) {
        char* end = nullptr;
        long i = std::strtol(name.c_str(), &end, 10);
        if (!name.empty() && end && *end == 0 && i >= 0 && i < 100000) {
            // Writing past the end grows the array and fills the gap with undefined: index 5 on a
            // two-element array makes its length 6. The bound of 100000 above limits how much one
            // assignment can allocate.
            if (static_cast<size_t>(i) >= o.elements.size()) o.elements.resize(static_cast<size_t>(i) + 1);
            o.elements[static_cast<size_t>(i)] = std::move(v);
            return;
        }
    }
    std::string key = Key(name);
    // order keeps the sequence of first insertion for enumeration. Overwriting an existing
    // property does not move it, so the test has to come before the write below creates the key.
    if (!o.props.count(key)) o.order.push_back(key);
    o.props[key] = std::move(v);
}

// Calling something that is not a function gives undefined, as a script would see it, and is no
// Failure. Native functions get the arguments as they are; script functions get a new Frame, so
// they do not see the caller's locals, registers or with scopes.
Value Vm::Call(const Value& fnValue, const ObjPtr& self, std::vector<Value>& args) {
    if (fnValue.type != Value::Obj || !fnValue.obj->fn) return {};
    Function& fn = *fnValue.obj->fn;
    if (fn.native) return fn.native(*this, self, args);
    if (++m_nDepth > 200) throw Failure{"call depth"};
    Frame frame;
    frame.isFunction = true;
    frame.self = self;
    // Missing arguments become undefined locals and surplus ones are dropped. Every parameter gets
    // an entry, so assigning to it in the body stays local.
    for (size_t i = 0; i < fn.params.size(); ++i) frame.locals[Key(fn.params[i])] = i < args.size() ? args[i] : Value{};
    Value result;
    // The return value travels in result and not on the stack, so a correct body leaves the height
    // as it found it. This catches generated code that forgets a pop, for example a return from
    // inside an enumeration whose remaining names were not drained. The signed difference in the
    // message is negative when the body took values of its caller.
    size_t stackBefore = m_Stack.size();
    Exec(*fn.code, fn.begin, fn.end, frame, result);
    if (m_Stack.size() != stackBefore)
        throw Failure{"function left " +
                      std::to_string(static_cast<long>(m_Stack.size()) - static_cast<long>(stackBefore)) +
                      " values on the stack"};
    --m_nDepth;
    return result;
}

// An object returned by the function replaces the new one; any other return value is ignored. If
// the value is not a function, Call does nothing and the result is a plain empty object.
Value Vm::Construct(const Value& fnValue, std::vector<Value>& args) {
    auto o = std::make_shared<Object>();
    Value r = Call(fnValue, o, args);
    if (r.type == Value::Obj) return r;
    return Value::Of(o);
}

// Leaves pos just behind the terminating NUL, so consecutive strings can be read by calling again
// with the same pos. The end passed by Exec is that of the record, which keeps a missing NUL from
// running into the next action.
std::string Vm::ReadString(const std::vector<uint8_t>& code, size_t& pos, size_t end) {
    std::string s;
    while (pos < end && code[pos] != 0) s.push_back(static_cast<char>(code[pos++]));
    if (pos >= end) throw Failure{"unterminated string"};
    ++pos;
    return s;
}

// Starts with a new top-level Frame but does not reset the globals, log, stack or step count, so a
// second Run on the same Vm continues from what the first one left. On false, m_Error tells a
// broken rule from a script's uncaught throw by its text.
bool Vm::Run(const std::vector<uint8_t>& code) {
    Frame top;
    Value result;
    m_Error.clear();
    try {
        Exec(code, 0, code.size(), top, result);
    } catch (const Failure& f) {
        m_Error = f.text;
        return false;
    } catch (const Thrown& t) {
        m_Error = "uncaught throw: " + ToString(t.value);
        return false;
    }
    return true;
}

// Executes the bytes in [begin, end). Exit::Return means a return action ran and result is set;
// callers running a nested block have to pass it on. Normal comes from reaching end or action
// 0x00, which finishes only the current block.
Vm::Exit Vm::Exec(const std::vector<uint8_t>& code, size_t begin, size_t end, Frame& f, Value& result) {
    size_t pc = begin;
    auto u16 = [&](size_t p) { return static_cast<uint32_t>(code[p] | (code[p + 1] << 8)); };
    while (pc < end) {
        // The counter belongs to the Vm, so nested blocks and called functions draw on the same
        // budget and an endless loop ends in a Failure instead of hanging the test.
        if (++m_nSteps > 2000000) throw Failure{"too many steps"};
        uint8_t op = code[pc++];
        size_t len = 0;
        size_t body = pc;
        // Actions from 0x80 up carry a two-byte length and a body; lower ones are a single byte.
        // From here on body is the start of the payload and pc already its end, which is also the
        // next action. The cases rely on that for string limits and for jumps.
        if (op >= 0x80) {
            if (pc + 2 > end) throw Failure{"truncated record"};
            len = u16(pc);
            body = pc + 2;
            pc = body + len;
            if (pc > end) throw Failure{"record runs past its block"};
        }
        // Offsets are signed and count from the end of the jump record. In 17 99 02 00 FA FF the
        // record ends at 6 and the offset is -6, so the target is 0. Landing exactly on end is
        // allowed and finishes the block; going outside is a Failure, since with, try and function
        // bodies are run separately.
        auto branch = [&](size_t offsetPos) {
            int16_t off = static_cast<int16_t>(u16(offsetPos));
            long target = static_cast<long>(pc) + off;
            if (target < static_cast<long>(begin) || target > static_cast<long>(end))
                throw Failure{"jump leaves its block"};
            pc = static_cast<size_t>(target);
        };
        switch (op) {
            case 0x00:
                return Exit::Normal;
            case 0x04:
                m_Log.push_back("NextFrame");
                break;
            case 0x05:
                m_Log.push_back("PrevFrame");
                break;
            case 0x06:
                m_Log.push_back("Play");
                break;
            case 0x07:
                m_Log.push_back("Stop");
                break;
            case 0x08:
                m_Log.push_back("ToggleQuality");
                break;
            case 0x09:
                m_Log.push_back("StopSounds");
                break;
            case 0x28:
                m_Log.push_back("EndDrag");
                break;
            case 0x0A:
            case 0x0B:
            case 0x0C:
            case 0x0D:
            case 0x3F: {
                // Declarators are evaluated left to right, so b takes the top of the stack and a
                // the value below, pushed first. Writing both pops inside one expression would
                // leave their order open. The other two-operand cases use the same form.
                double b = ToNumber(Pop()), a = ToNumber(Pop());
                double r = op == 0x0B   ? a - b
                           : op == 0x0C ? a * b
                           : op == 0x0D ? a / b
                           : op == 0x0A ? a + b
                                        : std::fmod(a, b);
                Push(Value::Num(r));
                break;
            }
            case 0x47: {
                Value b = Pop(), a = Pop();
                // One string operand is enough to concatenate: "1" and 2 give "12". Without a
                // string both sides are added as numbers, unlike action 0x0A, which adds
                // numerically even for strings.
                if (a.type == Value::String || b.type == Value::String)
                    Push(Value::Str(ToString(a) + ToString(b)));
                else
                    Push(Value::Num(ToNumber(a) + ToNumber(b)));
                break;
            }
            case 0x10:
            case 0x11: {
                // Both operands are popped before the logic is applied, so no short circuit can
                // leave one of them on the stack.
                bool b = ToBool(Pop()), a = ToBool(Pop());
                Push(Value::Boolean(op == 0x10 ? (a && b) : (a || b)));
                break;
            }
            case 0x12:
                Push(Value::Boolean(!ToBool(Pop())));
                break;
            case 0x17:
                Pop();
                break;
            case 0x1C: {
                std::string name = ToString(Pop());
                Push(GetVar(f, name));
                break;
            }
            case 0x1D: {
                Value v = Pop();
                std::string name = ToString(Pop());
                SetVar(f, name, std::move(v));
                break;
            }
            case 0x21: {
                std::string b = ToString(Pop()), a = ToString(Pop());
                Push(Value::Str(a + b));
                break;
            }
            case 0x22: {
                double n = ToNumber(Pop());
                std::string target = ToString(Pop());
                if (!target.empty()) throw Failure{"GetProperty of another clip"};
                // Written so that NaN fails as well; it would otherwise reach the index cast.
                if (!(n >= 0 && n < 22)) throw Failure{"bad property number"};
                Push(m_ClipProps[static_cast<size_t>(n)]);
                break;
            }
            case 0x23: {
                Value v = Pop();
                double n = ToNumber(Pop());
                std::string target = ToString(Pop());
                if (!(n >= 0 && n < 22)) throw Failure{"bad property number"};
                // An empty target is the clip itself and changes the stored property. Another
                // target is only logged, as no other clips exist here; reading from one, in action
                // 0x22, is a Failure.
                if (target.empty())
                    m_ClipProps[static_cast<size_t>(n)] = v;
                else
                    m_Log.push_back("SetProperty " + target + " " + std::to_string(static_cast<int>(n)) + " " +
                                    ToString(v));
                break;
            }
            case 0x27: {
                std::string target = ToString(Pop());
                bool lock = ToBool(Pop());
                bool constrain = ToBool(Pop());
                std::string entry = "StartDrag " + target + " lock=" + (lock ? "1" : "0");
                // The four bounds are on the stack only when constrain is true, so they must not
                // be popped otherwise. They come off in the reverse of the logged order: x1, y1,
                // x2, y2.
                if (constrain) {
                    double y2 = ToNumber(Pop()), x2 = ToNumber(Pop()), y1 = ToNumber(Pop()), x1 = ToNumber(Pop());
                    entry += " " + ToString(Value::Num(x1)) + "," + ToString(Value::Num(y1)) + "," +
                             ToString(Value::Num(x2)) + "," + ToString(Value::Num(y2));
                }
                m_Log.push_back(entry);
                break;
            }
            case 0x2A:
                throw Thrown{Pop()};
            case 0x34:
                Push(Value::Num(1234));
                break;
            case 0x3A: {
                std::string name = ToString(Pop());
                Value o = Pop();
                // Erases from props only. The name may remain in the order list, which is why
                // enumeration checks props again.
                bool had = o.type == Value::Obj && o.obj->props.erase(Key(name)) > 0;
                Push(Value::Boolean(had));
                break;
            }
            case 0x3B: {
                std::string key = Key(ToString(Pop()));
                // The short circuit matters: when a local is removed, a global of the same name
                // stays.
                bool had = f.locals.erase(key) > 0 || m_Globals->props.erase(key) > 0;
                Push(Value::Boolean(had));
                break;
            }
            case 0x3C: {
                Value v = Pop();
                std::string name = ToString(Pop());
                // Inside a function the definition goes to the locals even if a with object or
                // global has the name. At the top level it goes through SetMember, so the name is
                // enumerable.
                if (f.isFunction)
                    f.locals[Key(name)] = v;
                else
                    SetMember(Value::Of(m_Globals), name, v);
                break;
            }
            case 0x41: {
                std::string name = ToString(Pop());
                if (f.isFunction) {
                    // A declaration without a value keeps an existing local, so redeclaring a
                    // parameter does not wipe its argument.
                    if (!f.locals.count(Key(name))) f.locals[Key(name)] = Value{};
                }
                break;
            }
            case 0x3D: {
                std::string name = ToString(Pop());
                std::vector<Value> args = PopArgs();
                // With no self object, "this" in the called function resolves to the root.
                Push(Call(GetVar(f, name), nullptr, args));
                break;
            }
            case 0x52: {
                Value method = Pop();
                Value obj = Pop();
                std::vector<Value> args = PopArgs();
                std::string name = ToString(method);
                // Without a method name the object itself is the function to call, as for a
                // function expression that is invoked at once.
                if (method.type == Value::Undefined || name.empty()) {
                    Push(Call(obj, nullptr, args));
                    break;
                }
                // These built-ins are tried before the property lookup, so a property named push
                // on an array is not called. The names are compared as written, in every version.
                if (obj.type == Value::Obj && obj.obj->isArray && name == "push") {
                    for (auto& a : args) obj.obj->elements.push_back(a);
                    Push(Value::Num(static_cast<double>(obj.obj->elements.size())));
                    break;
                }
                if (obj.type == Value::String && name == "toUpperCase") {
                    std::string u = obj.str;
                    for (char& ch : u)
                        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
                    Push(Value::Str(u));
                    break;
                }
                if (obj.type == Value::Obj && obj.obj->isArray && name == "join") {
                    std::string sep = args.empty() ? "," : ToString(args[0]);
                    std::string s;
                    for (size_t i = 0; i < obj.obj->elements.size(); ++i)
                        s += (i ? sep : "") + ToString(obj.obj->elements[i]);
                    Push(Value::Str(s));
                    break;
                }
                // The object is passed as self, so "this" in a method is its receiver. A receiver
                // that is not an object gives null, and "this" is then the root.
                Push(Call(GetMember(obj, name), obj.type == Value::Obj ? obj.obj : nullptr, args));
                break;
            }
            case 0x40: {
                std::string name = ToString(Pop());
                std::vector<Value> args = PopArgs();
                std::string key = Key(name);
                // Both sides go through Key, so "array" also matches below version 7. These two
                // names are settled before any variable lookup, and a script variable called
                // Object or Array is not used as a constructor.
                if (key == Key("Object")) {
                    Push(Value::Of(std::make_shared<Object>()));
                } else if (key == Key("Array")) {
                    auto a = std::make_shared<Object>();
                    a->isArray = true;
                    if (args.size() == 1 && args[0].type == Value::Number)
                        a->elements.resize(static_cast<size_t>(args[0].num));
                    else
                        a->elements = args;
                    Push(Value::Of(a));
                } else {
                    Push(Construct(GetVar(f, name), args));
                }
                break;
            }
            case 0x53: {
                Value method = Pop();
                Value obj = Pop();
                std::vector<Value> args = PopArgs();
                Value ctor = method.type == Value::Undefined ? obj : GetMember(obj, ToString(method));
                Push(Construct(ctor, args));
                break;
            }
            case 0x42: {
                // Takes the elements as arguments are taken: count on top, first element directly
                // below, so the array needs no reversal.
                std::vector<Value> els = PopArgs();
                auto a = std::make_shared<Object>();
                a->isArray = true;
                a->elements = els;
                Push(Value::Of(a));
                break;
            }
            case 0x43: {
                double n = ToNumber(Pop());
                auto o = std::make_shared<Object>();
                for (int i = 0; i < static_cast<int>(n); ++i) {
                    // Each pair has its value above its name. Pairs arrive last first: pushing
                    // "a", 1, "b", 2 and the count 2 inserts b before a, and that is the sequence
                    // order records.
                    Value v = Pop();
                    std::string k = ToString(Pop());
                    SetMember(Value::Of(o), k, v);
                }
                Push(Value::Of(o));
                break;
            }
            case 0x44: {
                Value v = Pop();
                const char* t = "undefined";
                switch (v.type) {
                    case Value::Null:
                        t = "null";
                        break;
                    case Value::Bool:
                        t = "boolean";
                        break;
                    case Value::Number:
                        t = "number";
                        break;
                    case Value::String:
                        t = "string";
                        break;
                    case Value::Obj:
                        t = v.obj->fn ? "function" : "object";
                        break;
                    default:
                        break;
                }
                Push(Value::Str(t));
                break;
            }
            case 0x46:
            case 0x55: {
                Value target = op == 0x46 ? GetVar(f, ToString(Pop())) : Pop();
                // The null goes in first and so comes out last, marking the end for a loop that
                // pops names until it meets null. Names are strings, so none can be taken for it.
                // For an object whose order is a, b the loop sees "b", "a", null; an array's named
                // properties come before its indices, which run downwards.
                Push(Value::NullValue());
                if (target.type == Value::Obj) {
                    if (target.obj->isArray)
                        for (size_t i = 0; i < target.obj->elements.size(); ++i) Push(Value::Str(std::to_string(i)));
                    for (const auto& k : target.obj->order)
                        if (target.obj->props.count(k)) Push(Value::Str(k));
                }
                break;
            }
            case 0x48: {
                Value b = Pop(), a = Pop();
                // Two strings compare byte by byte, so "10" is less than "9". Any other pair
                // compares as numbers, and a NaN on either side gives undefined, not false.
                if (a.type == Value::String && b.type == Value::String) {
                    Push(Value::Boolean(a.str < b.str));
                } else {
                    double x = ToNumber(a), y = ToNumber(b);
                    if (std::isnan(x) || std::isnan(y))
                        Push(Value{});
                    else
                        Push(Value::Boolean(x < y));
                }
                break;
            }
            case 0x67: {
                Value b = Pop(), a = Pop();
                double x = ToNumber(a), y = ToNumber(b);
                Push(std::isnan(x) || std::isnan(y) ? Value{} : Value::Boolean(x > y));
                break;
            }
            case 0x49: {
                Value b = Pop(), a = Pop();
                Push(Value::Boolean(Equals(a, b)));
                break;
            }
            case 0x66: {
                Value b = Pop(), a = Pop();
                // Strict equality needs the same type first, so undefined and null differ here
                // although action 0x49 calls them equal.
                bool same = a.type == b.type && Equals(a, b);
                Push(Value::Boolean(same));
                break;
            }
            case 0x4C: {
                if (m_Stack.empty()) throw Failure{"stack underflow"};
                Push(m_Stack.back());
                break;
            }
            case 0x4D: {
                Value b = Pop(), a = Pop();
                Push(b);
                Push(a);
                break;
            }
            case 0x4E: {
                std::string name = ToString(Pop());
                Value o = Pop();
                Push(GetMember(o, name));
                break;
            }
            case 0x4F: {
                Value v = Pop();
                std::string name = ToString(Pop());
                Value o = Pop();
                SetMember(o, name, v);
                break;
            }
            case 0x50:
                Push(Value::Num(ToNumber(Pop()) + 1));
                break;
            case 0x51:
                Push(Value::Num(ToNumber(Pop()) - 1));
                break;
            case 0x60:
            case 0x61:
            case 0x62:
            case 0x63:
            case 0x64:
            case 0x65: {
                int32_t b = ToInt32(ToNumber(Pop())), a = ToInt32(ToNumber(Pop()));
                double r = 0;
                switch (op) {
                    case 0x60:
                        r = a & b;
                        break;
                    case 0x61:
                        r = a | b;
                        break;
                    case 0x62:
                        r = a ^ b;
                        break;
                    case 0x63:
                        // Shifting the unsigned form keeps bits moving into the sign position well
                        // defined: 1 << 31 gives -2147483648. The count is masked to 0..31, so
                        // shifting by 33 shifts by 1.
                        r = static_cast<int32_t>(static_cast<uint32_t>(a) << (b & 31));
                        break;
                    case 0x64:
                        r = a >> (b & 31);
                        break;
                    default:
                        // The unsigned shift fills with zeros and its result stays unsigned: -1
                        // shifted by 28 gives 15, and by 0 gives 4294967295, which a double holds
                        // exactly.
                        r = static_cast<uint32_t>(a) >> (b & 31);
                        break;
                }
                Push(Value::Num(r));
                break;
            }
            case 0x81:
                m_Log.push_back("GotoFrame " + std::to_string(u16(body)));
                break;
            case 0x9F: {
                Value frame = Pop();
                m_Log.push_back(std::string("GotoFrame2 ") + ToString(frame) + (code[body] & 1 ? " play" : " stop"));
                break;
            }
            case 0x8C: {
                size_t p = body;
                m_Log.push_back("GotoLabel " + ReadString(code, p, pc));
                break;
            }
            case 0x83: {
                size_t p = body;
                std::string url = ReadString(code, p, pc);
                std::string target = ReadString(code, p, pc);
                m_Log.push_back("GetURL " + url + " " + target);
                break;
            }
            case 0x9A: {
                std::string target = ToString(Pop());
                std::string url = ToString(Pop());
                m_Log.push_back("GetURL2 " + url + " " + target + " " + std::to_string(code[body]));
                // The method byte is logged in decimal, so 0x42 appears as 66.
                break;
            }
            case 0x8B: {
                size_t p = body;
                m_Log.push_back("SetTarget " + ReadString(code, p, pc));
                break;
            }
            case 0x87: {
                if (m_Stack.empty()) throw Failure{"stack underflow"};
                uint8_t r = code[body];
                if (r > 3) throw Failure{"register above 3"};
                // Copies the top value and leaves it on the stack; code that only wants to store
                // it has to pop it afterwards. Registers belong to the frame, so a called function
                // cannot change its caller's.
                f.registers[r] = m_Stack.back();
                break;
            }
            case 0x88: {
                size_t p = body + 2;
                size_t count = u16(body);
                // A new pool replaces the old one entirely. The pool belongs to the Vm, so a
                // function called later reads its constants from whichever pool was loaded last,
                // not from the one in force when it was defined.
                m_Pool.clear();
                for (size_t i = 0; i < count; ++i) m_Pool.push_back(ReadString(code, p, pc));
                break;
            }
            case 0x96: {
                size_t p = body;
                // One push record may hold several values, each with its own type byte, and they
                // are pushed in the order written.
                while (p < pc) {
                    uint8_t type = code[p++];
                    switch (type) {
                        case 0:
                            Push(Value::Str(ReadString(code, p, pc)));
                            break;
                        case 1: {
                            // Little-endian, so 00 00 00 41 is 0x41000000, which is 8.0. The last
                            // byte is widened to unsigned before the shift, because shifting an
                            // int by 24 could reach its sign bit.
                            uint32_t bits = code[p] | (code[p + 1] << 8) | (code[p + 2] << 16) |
                                            (static_cast<uint32_t>(code[p + 3]) << 24);
                            float fl;
                            std::memcpy(&fl, &bits, 4);
                            Push(Value::Num(fl));
                            p += 4;
                            break;
                        }
                        case 2:
                            Push(Value::NullValue());
                            break;
                        case 3:
                            Push(Value{});
                            break;
                        case 4: {
                            uint8_t r = code[p++];
                            if (r > 3) throw Failure{"register above 3"};
                            Push(f.registers[r]);
                            break;
                        }
                        case 5:
                            Push(Value::Boolean(code[p++] != 0));
                            break;
                        case 6: {
                            // The two halves are stored high word first, each half little-endian.
                            // 00 00 F0 3F 00 00 00 00 gives hi 0x3FF00000 and lo 0, which is 1.0.
                            // Reading all eight bytes as one little-endian number would swap the
                            // halves.
                            uint64_t hi = 0, lo = 0;
                            for (int i = 0; i < 4; ++i) hi |= static_cast<uint64_t>(code[p + i]) << (8 * i);
                            for (int i = 0; i < 4; ++i) lo |= static_cast<uint64_t>(code[p + 4 + i]) << (8 * i);
                            uint64_t bits = (hi << 32) | lo;
                            double d;
                            std::memcpy(&d, &bits, 8);
                            Push(Value::Num(d));
                            p += 8;
                            break;
                        }
                        case 7: {
                            uint32_t bits = code[p] | (code[p + 1] << 8) | (code[p + 2] << 16) |
                                            (static_cast<uint32_t>(code[p + 3]) << 24);
                            // The signed cast restores negative values: FE FF FF FF is -2.
                            Push(Value::Num(static_cast<int32_t>(bits)));
                            p += 4;
                            break;
                        }
                        case 8: {
                            uint8_t i = code[p++];
                            if (i >= m_Pool.size()) throw Failure{"constant index out of range"};
                            Push(Value::Str(m_Pool[i]));
                            break;
                        }
                        default:
                            throw Failure{"bad push type"};
                    }
                }
                break;
            }
            case 0x99:
                branch(body);
                break;
            case 0x9D:
                // The condition is popped whether or not the jump is taken, so both paths continue
                // with the same stack height.
                if (ToBool(Pop())) branch(body);
                break;
            case 0x3E:
                result = Pop();
                return Exit::Return;
            case 0x9B: {
                size_t p = body;
                std::string name = ReadString(code, p, pc);
                size_t n = u16(p);
                p += 2;
                auto fn = std::make_shared<Function>();
                for (size_t i = 0; i < n; ++i) fn->params.push_back(ReadString(code, p, pc));
                size_t size = u16(p);
                // Keeps a pointer, not a copy, together with the body's range in the same buffer.
                fn->code = &code;
                fn->begin = pc;
                fn->end = pc + size;
                if (fn->end > end) throw Failure{"function runs past its block"};
                // The body follows the record and is not counted in its length, so it has to be
                // skipped here; it runs only through Call.
                pc = fn->end;
                auto o = std::make_shared<Object>();
                o->fn = fn;
                // An unnamed function is an expression and leaves its value on the stack. A named
                // one pushes nothing and is stored under its name, in the locals inside a function
                // and on the root elsewhere.
                if (name.empty())
                    Push(Value::Of(o));
                else if (f.isFunction)
                    f.locals[Key(name)] = Value::Of(o);
                else
                    SetMember(Value::Of(m_Globals), name, Value::Of(o));
                break;
            }
            case 0x94: {
                // The body runs as a block of its own but on the same frame, so locals and
                // registers are shared with the code around it. If the value is not an object the
                // body still runs, without an added scope.
                Value o = Pop();
                size_t size = u16(body);
                size_t blockEnd = pc + size;
                if (blockEnd > end) throw Failure{"with block runs past its block"};
                if (o.type == Value::Obj) f.withScopes.push_back(o.obj);
                Exit ex = Exec(code, pc, blockEnd, f, result);
                if (o.type == Value::Obj) f.withScopes.pop_back();
                if (ex == Exit::Return) return ex;
                pc = blockEnd;
                break;
            }
            case 0x8F: {
                uint8_t flags = code[body];
                size_t trySize = u16(body + 1), catchSize = u16(body + 3), finallySize = u16(body + 5);
                size_t p = body + 7;
                std::string catchName = ReadString(code, p, pc);
                // The three bodies follow the record back to back. With pc at 20 and sizes 10, 6
                // and 4, catch starts at 30, finally at 36, and execution resumes at 40.
                size_t tryBegin = pc, catchBegin = tryBegin + trySize, finallyBegin = catchBegin + catchSize,
                       after = finallyBegin + finallySize;
                if (after > end) throw Failure{"try runs past its block"};
                size_t stackBefore = m_Stack.size();
                Exit ex = Exit::Normal;
                bool pending = false;
                Value thrown;
                try {
                    ex = Exec(code, tryBegin, catchBegin, f, result);
                } catch (const Thrown& t) {
                    // The throw may have left the middle of an expression on the stack; cutting
                    // back to the height at entry lets the catch body start from a known state.
                    m_Stack.resize(stackBefore);
                    if (flags & 1) {
                        // The caught value is assigned as an ordinary variable, so it becomes a
                        // global unless a with scope or local already has the name.
                        SetVar(f, catchName, t.value);
                        try {
                            ex = Exec(code, catchBegin, finallyBegin, f, result);
                        } catch (const Thrown& t2) {
                            // A throw out of the catch body, like one with no catch body to take
                            // it, is held back until the finally body has run, and rethrown after
                            // it. A Failure is not caught here and skips the finally body.
                            pending = true;
                            thrown = t2.value;
                        }
                    } else {
                        pending = true;
                        thrown = t.value;
                    }
                }
                if (flags & 2) {
                    // Kept apart from result so that a finally body that ends normally does not
                    // disturb the value of a return made in the try or catch body. If it does
                    // return, its value wins and a pending throw is dropped.
                    Value ignored;
                    Exit fx = Exec(code, finallyBegin, after, f, ignored);
                    if (fx == Exit::Return) {
                        result = ignored;
                        return fx;
                    }
                }
                if (pending) throw Thrown{thrown};
                if (ex == Exit::Return) return ex;
                pc = after;
                break;
            }
            default: {
                char buf[48];
                std::snprintf(buf, sizeof buf, "unknown action 0x%02X", op);
                // An action the machine does not know stops the run and does not pass as a no-op,
                // so a test notices when generated code uses it.
                throw Failure{buf};
            }
        }
    }
    return Exit::Normal;
}

}  // namespace avm1test
