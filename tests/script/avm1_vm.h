#pragma once
// A small AVM1 stack machine for the tests: it runs the actions the script
// compiler writes, so that tests check what compiled scripts do (variable
// values, stack balance) rather than how their bytes look. It is written from
// the SWF action format alone and knows only what the tests need.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace avm1test {

struct Object;
using ObjPtr = std::shared_ptr<Object>;

struct Value {
    enum Type { Undefined, Null, Bool, Number, String, Obj } type = Undefined;
    double num = 0;
    bool b = false;
    std::string str;
    ObjPtr obj;

    static Value Num(double d) {
        Value v;
        v.type = Number;
        v.num = d;
        return v;
    }
    static Value Str(std::string s) {
        Value v;
        v.type = String;
        v.str = std::move(s);
        return v;
    }
    static Value Boolean(bool x) {
        Value v;
        v.type = Bool;
        v.b = x;
        return v;
    }
    static Value Of(ObjPtr o) {
        Value v;
        v.type = Obj;
        v.obj = std::move(o);
        return v;
    }
    static Value NullValue() {
        Value v;
        v.type = Null;
        return v;
    }
};

class Vm;
using NativeFn = std::function<Value(Vm&, const ObjPtr& self, std::vector<Value>& args)>;

struct Function {
    std::vector<std::string> params;
    const std::vector<uint8_t>* code = nullptr;
    size_t begin = 0, end = 0;
    NativeFn native;
};

struct Object {
    std::map<std::string, Value> props;
    std::vector<std::string> order;
    bool isArray = false;
    std::vector<Value> elements;  // arrays
    std::shared_ptr<Function> fn;
};

class Vm {
public:
    explicit Vm(int swfVersion = 6);

    // Runs a DoAction body (without the end byte; an end byte stops it).
    // False when the code misbehaves: bad record, stack underflow, jump out of
    // its block, an uncaught throw, too many steps; Error() says which.
    bool Run(const std::vector<uint8_t>& code);
    const std::string& Error() const { return m_Error; }

    Value Global(const std::string& name) const;
    double Number(const std::string& name) const { return ToNumber(Global(name)); }
    std::string Text(const std::string& name) const { return ToString(Global(name)); }
    size_t StackSize() const { return m_Stack.size(); }
    // Actions that reach the player (frames, URLs, drags, method calls on the clip).
    const std::vector<std::string>& Log() const { return m_Log; }
    // Properties of the root clip by SWF property number.
    Value ClipProperty(int n) const { return m_ClipProps[static_cast<size_t>(n)]; }

    double ToNumber(const Value& v) const;
    std::string ToString(const Value& v) const;
    bool ToBool(const Value& v) const;

private:
    struct Frame {
        std::map<std::string, Value> locals;
        bool isFunction = false;
        std::vector<ObjPtr> withScopes;
        ObjPtr self;
        Value registers[4];
    };
    struct Thrown {
        Value value;
    };
    struct Failure {
        std::string text;
    };
    enum class Exit { Normal, Return };

    Exit Exec(const std::vector<uint8_t>& code, size_t begin, size_t end, Frame& frame, Value& result);
    Value Pop();
    void Push(Value v) { m_Stack.push_back(std::move(v)); }
    std::string Key(const std::string& name) const;
    Value GetVar(Frame& f, const std::string& name);
    void SetVar(Frame& f, const std::string& name, Value v);
    Value GetMember(const Value& obj, const std::string& name);
    void SetMember(const Value& obj, const std::string& name, Value v);
    Value Call(const Value& fnValue, const ObjPtr& self, std::vector<Value>& args);
    Value Construct(const Value& fnValue, std::vector<Value>& args);
    ObjPtr ResolvePath(Frame& f, const std::string& path);
    bool Equals(const Value& a, const Value& b) const;
    std::vector<Value> PopArgs();
    std::string ReadString(const std::vector<uint8_t>& code, size_t& pos, size_t end);

    int m_nVersion;
    std::vector<Value> m_Stack;
    ObjPtr m_Globals;
    std::vector<std::string> m_Pool;
    std::vector<std::string> m_Log;
    std::vector<Value> m_ClipProps;
    std::string m_Error;
    long m_nSteps = 0;
    int m_nDepth = 0;
};

}  // namespace avm1test
