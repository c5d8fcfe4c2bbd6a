// Built-in functions and methods: the call factory of the script compilers
// and the code of each built-in.

#include "script/codegen.h"
#include "script/compile_unit.h"
#include "script/word_table.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace glim::script {

using namespace glim::swf;

namespace {

// Method names that turn obj.name(...) into a ValueMethod node. The member is lower-cased before
// the look-up, so entries are spelled in lower case. This list is asked before kVoidMethods, so a
// name put in both would count as a ValueMethod.
const std::initializer_list<const char*> kValueMethods = {
    "charat",
    "charcodeat",
    "concat",
    "fromcharcode",
    "getascii",
    "getbounds",
    "getbytesloaded",
    "getbytestotal",
    "getcode",
    "getdate",
    "getday",
    "getfullyear",
    "gethours",
    "getmilliseconds",
    "getminutes",
    "getmonth",
    "getpan",
    "getrgb",
    "getseconds",
    "gettime",
    "gettimezoneoffset",
    "gettransform",
    "getutcdate",
    "getutcday",
    "getutcfullyear",
    "getutchours",
    "getutcmilliseconds",
    "getutcminutes",
    "getutcmonth",
    "getutcseconds",
    "getvolume",
    "getyear",
    "hittest",
    "indexof",
    "isdown",
    "istoggled",
    "join",
    "lastindexof",
    "length",
    "pop",
    "shift",
    "slice",
    "split",
    "substr",
    "substring",
    "tolowercase",
    "tostring",
    "touppercase",
    "unshift",
    "valueof",
    "haschildnodes",
    "clonenode",
    "createelement",
    "getdepth",
    "getlocal",
    "flush",
    "getsize",
    "setinterval",
    "addproperty",
    "attachmovie",
    "duplicatemovieclip",
    "createemptymovieclip",
};

// Method names that give a VoidMethod node. A member in neither list is no error: it becomes a
// Generic call, which EmitGenericCall writes with the same sequence of actions. What the id
// changes there is which names get their first argument emitted in lower-case mode.
const std::initializer_list<const char*> kVoidMethods = {
    "attachsound",
    "geturl",
    "globaltolocal",
    "gotoandplay",
    "gotoandstop",
    "loadmovie",
    "localtoglobal",
    "loadvariables",
    "nextframe",
    "play",
    "prevframe",
    "push",
    "removemovieclip",
    "reverse",
    "setdate",
    "setfullyear",
    "sethours",
    "setmilliseconds",
    "setminutes",
    "setmonth",
    "setpan",
    "setrgb",
    "setseconds",
    "settime",
    "settransform",
    "setutcdate",
    "setutcfullyear",
    "setutchours",
    "setutcmilliseconds",
    "setutcminutes",
    "setutcmonth",
    "setutcseconds",
    "setvolume",
    "setyear",
    "sort",
    "splice",
    "start",
    "startdrag",
    "stop",
    "stopdrag",
    "swapdepths",
    "unloadmovie",
    "clear",
    "beginfill",
    "begingradientfill",
    "endfill",
    "linestyle",
    "lineto",
    "curveto",
    "moveto",
    "setmask",
    "createtextfield",
    "sorton",
    "addlistener",
    "removelistener",
    "attachaudio",
    "load",
    "send",
    "sendandload",
    "appendchild",
    "createtextnode",
    "insertbefore",
    "parsexml",
    "removenode",
    "loadsound",
    "clearinterval",
    "registerclass",
    "unwatch",
    "watch",
    "getnewtextformat",
    "removetextfield",
    "setnewtextformat",
    "replacesel",
    "settextformat",
};

// A function called by its bare name, with the argument counts it accepts, both ends included. A
// count outside them gives no node at all, not a Generic call.
struct GlobalBuiltin {
    const char* name;
    int minArgs;
    int maxArgs;
    Builtin id;
};

// Any number of arguments; the built-in reads only those it knows.
constexpr int kAnyCount = INT_MAX;

// Names may share an id: loadmovie and loadmovienum are both LoadMovie, unloadmovie and
// unloadmovienum both UnloadMovie. The emitters then tell them apart by the name stored on the
// node, so that name matters as much as the id. Rows may be reordered, since GlobalNames takes its
// numbers from their places here.
const GlobalBuiltin kGlobals[] = {
    {"gotoandplay", 1, 2, Builtin::GotoAndPlay},
    {"gotoandstop", 1, 2, Builtin::GotoAndStop},
    {"duplicatemovieclip", 3, 3, Builtin::DuplicateMovieClip},
    {"geturl", 1, 3, Builtin::GetUrl},
    {"getproperty", 2, 2, Builtin::GetProperty},
    {"setproperty", 3, 3, Builtin::SetProperty},
    {"togglehighquality", 0, 0, Builtin::ToggleHighQuality},
    {"play", 0, 0, Builtin::Play},
    {"stop", 0, 0, Builtin::Stop},
    {"stopallsounds", 0, 0, Builtin::StopAllSounds},
    {"fscommand", 1, 2, Builtin::FsCommand},
    {"loadmovie", 1, 3, Builtin::LoadMovie},
    {"loadmovienum", 1, 3, Builtin::LoadMovie},
    {"unloadmovie", 0, kAnyCount, Builtin::UnloadMovie},  // only the first argument counts
    {"print", 1, 2, Builtin::Print},
    {"unloadmovienum", 0, kAnyCount, Builtin::UnloadMovie},
    {"loadvariables", 2, 3, Builtin::LoadVariables},
    {"loadvariablesnum", 2, 3, Builtin::LoadVariablesNum},
    // startDrag(): this clip; (target), (target, lock), (target, lock, l, t, r, b);
    // 1 or 5 arguments starting with a boolean: the clip method on this.
    {"startdrag", 0, 6, Builtin::StartDrag},
    {"stopdrag", 0, 0, Builtin::StopDrag},
    {"updateafterevent", 0, 0, Builtin::UpdateAfterEvent},
    {"nextframe", 0, 0, Builtin::NextFrame},
    {"prevframe", 0, 0, Builtin::PrevFrame},
    {"eval", 1, 1, Builtin::Eval},
    {"gettimer", 0, 0, Builtin::GetTimer},
};

// The count is exact, not a range: Math.max(a, b) gets a node, Math.max(a, b, c) gets none.
struct MathFunction {
    const char* name;
    int args;
};

const MathFunction kMath[] = {
    {"random", 0}, {"abs", 1},   {"acos", 1},  {"asin", 1}, {"atan", 1}, {"atan2", 2},
    {"ceil", 1},   {"exp", 1},   {"floor", 1}, {"log", 1},  {"max", 2},  {"min", 2},
    {"pow", 2},    {"round", 1}, {"sin", 1},   {"tan", 1},  {"cos", 1},  {"sqrt", 1},
};

// The names of a table above, numbered by their place in it.
template <class T, size_t N>
AsWordTable NamesOf(const T (&items)[N]) {
    // Keeps the order of the items, because the callers use the number that Find returns as an
    // index into the same array.
    std::vector<const char*> names;
    for (const T& item : items) names.push_back(item.name);
    return AsWordTable::Of(names.data(), names.data() + names.size());
}

// The lists and tables above as word tables.
const AsWordTable& ValueMethods() {
    // Built on the first call and then kept, so its set-up does not depend on the order in which
    // static objects of other source files are initialised.
    static const AsWordTable table = AsWordTable::Of(kValueMethods);
    return table;
}

const AsWordTable& VoidMethods() {
    static const AsWordTable table = AsWordTable::Of(kVoidMethods);
    return table;
}

const AsWordTable& GlobalNames() {
    static const AsWordTable table = NamesOf(kGlobals);
    return table;
}

const AsWordTable& MathNames() {
    static const AsWordTable table = NamesOf(kMath);
    return table;
}

// Settles what the range 0 to 6 in kGlobals cannot express. Three or four arguments would be an
// incomplete rectangle. Five are taken only as the method form, lock flag plus rectangle, as in
// startDrag(true, 0, 0, 100, 50), so the first must be typed as a boolean.
bool StartDragArgsAccepted(const AsArgumentList* args) {
    int n = args ? args->GetCount() : 0;
    if (n == 3 || n == 4) return false;
    if (n == 5) return args->GetAt(0)->m_nValueType == kValBoolean;
    return true;
}

}  // namespace

// Picks the built-in id from the form of the callee and its lower-cased name. A null result means
// that the call is refused: no callee, an empty name, a callee that is neither an access nor an
// identifier, or a known function with the wrong arguments. The emitters index arguments without
// checking the count, so they rely on the limits enforced here.
AsExpression* AsScriptCompiler::CreateBuiltinCallNode(int line, AsExpression* callee, const AsArgumentList* args) {
    if (!callee) return nullptr;
    int count = args ? args->GetCount() : 0;
    // The names passed in can be views of strings local to this call, so the node is given the
    // interned text. The callee keeps the spelling of the source, and that spelling is what the
    // emitters write into the output.
    auto make = [&](Builtin id, std::string_view name) {
        return Arena().New<AsCallExpression>(line, callee, args, id, Intern(name));
    };
    // For a[b](x) the method is known only at run time, so the node has an empty name and meets
    // none of the name tests in EmitGenericCall.
    if (callee->IsIndexAccess()) return make(Builtin::Generic, "");
    if (callee->IsMemberAccess()) {
        auto& a = static_cast<AsAccessExpression&>(*callee);
        std::string member = AsLower(a.m_pMember->GetText());
        if (member.empty()) return nullptr;
        // Only a bare Math or Mouse gets the special treatment; in a.Math.abs(1) the object is
        // itself an access, so the call passes on to the lists below and ends as Generic.
        if (a.m_pObject->IsIdentifier()) {
            std::string target = AsLower(a.m_pObject->GetText());
            if (target == "math") {
                // Math is a closed set: a member missing from kMath gives null here and does not
                // fall through to a Generic call.
                const int m = MathNames().Find(member);
                if (m < 0) return nullptr;
                return count == kMath[m].args ? make(Builtin::MathMethod, member) : nullptr;
            }
            // Only hide and show are decided here. Mouse.addListener goes on and is found among
            // the void methods.
            if (target == "mouse" && (member == "hide" || member == "show"))
                return count == 0 ? make(Builtin::MouseMethod, member) : nullptr;
        }
        if (ValueMethods().Contains(member)) return make(Builtin::ValueMethod, member);
        if (VoidMethods().Contains(member)) return make(Builtin::VoidMethod, member);
        return make(Builtin::Generic, member);
    }
    if (!callee->IsIdentifier()) return nullptr;
    std::string name = AsLower(callee->GetText());
    if (name.empty()) return nullptr;
    // A name in the table must fit its row, while a name not in it is taken for a function of the
    // script and becomes Generic, with no limit on the arguments.
    if (const int i = GlobalNames().Find(name); i >= 0) {
        const GlobalBuiltin& g = kGlobals[i];
        if (count < g.minArgs || count > g.maxArgs) return nullptr;
        if (g.id == Builtin::StartDrag && !StartDragArgsAccepted(args)) return nullptr;
        return make(g.id, name);
    }
    return make(Builtin::Generic, name);
}

// ----------------------------------------------------------------- emission

void AsCodeGen::NoValue(bool want) {
    // For actions that leave nothing on the stack: an expression that uses the result still needs
    // one value there, so undefined stands in for it.
    if (want) m_Out.PushUndefined();
}

// Writes the arguments last to first and then their count, the order the call actions pop them in.
// For f(1, 2) the pushes are 2, 1 and the count 2. The object and name, or the function name, must
// be pushed after this.
void AsCodeGen::EmitArgumentBlock(const AsCallExpression& e, bool lowerCaseFirst) {
    int count = e.ArgCount();
    for (int i = count - 1; i >= 0; --i) {
        bool lower = m_bLowerCaseStrings;
        // The mode holds for the first argument alone. It is put back after each one, so an outer
        // call that already had it on finds it unchanged.
        if (i == 0 && lowerCaseFirst) m_bLowerCaseStrings = true;
        EmitValue(*e.Arg(i));
        m_bLowerCaseStrings = lower;
    }
    // A call without an argument list writes its count as the double 0, while an existing list
    // writes an integer; the two differ in bytes, not in meaning.
    if (e.m_pArgs)
        m_Out.PushInteger(count);
    else
        m_Out.PushNumberZero();
}

// Writes calls made by name or by value, the math, mouse and listed methods included. The
// arguments and count go first, then the callee, because CallMethod pops name, object, count and
// arguments in that order, and CallFunction pops name, count and arguments.
void AsCodeGen::EmitGenericCall(const AsCallExpression& e, bool want) {
    const std::string& name = e.Name();
    const AsExpression& callee = *e.m_pCallee;
    bool lowerFirst = false;
    if (e.m_Builtin == Builtin::ValueMethod)
        lowerFirst = name == "getlocal" || name == "createemptymovieclip";
    else if (e.m_Builtin == Builtin::VoidMethod)
        lowerFirst = name == "watch" || name == "unwatch";
    else
        lowerFirst = name == "createtextfield" || name == "createemptymovieclip";
    EmitArgumentBlock(e, lowerFirst);
    if (callee.IsMemberAccess() || callee.IsIndexAccess()) {
        auto& a = static_cast<const AsAccessExpression&>(callee);
        if (callee.IsMemberAccess()) MemberChecks(a);
        EmitValue(*a.m_pObject);
        if (callee.IsMemberAccess())
            PushName(a.m_pMember->GetText());
        else
            EmitValue(*a.m_pMember);
        m_Out.Action(kActionCallMethod);
    } else if (callee.IsIdentifier()) {
        PushName(callee.GetText());
        m_Out.Action(kActionCallFunction);
    } else {
        // f(a)(b): call the value of the callee.
        EmitValue(callee);
        // With an undefined method name, CallMethod calls the object itself, here the function
        // value that the inner call returned.
        m_Out.PushUndefined();
        m_Out.Action(kActionCallMethod);
    }
    // Calls that mark the document as using Flash 6 script. The test is by lower-cased name only,
    // so a function of the script that happens to be called clear sets the mark too. It is only
    // ever set here, not taken back.
    static const AsWordTable kFlash6Calls = AsWordTable::Of({
        "clear",
        "beginfill",
        "begingradientfill",
        "endfill",
        "linestyle",
        "lineto",
        "curveto",
        "moveto",
        "setmask",
        "createtextfield",
        "createemptymovieclip",
        "load",
        "send",
        "sendandload",
        "sorton",
        "addlistener",
        "removelistener",
        "attachaudio",
        "globaltolocal",
        "localtoglobal",
        "getdepth",
        "getlocal",
        "registerclass",
        "watch",
        "unwatch",
        "loadsound",
        "clearinterval",
        "getnewtextformat",
        "removetextfield",
        "setnewtextformat",
        "replacesel",
        "settextformat",
    });
    if (kFlash6Calls.Contains(name)) m_Unit.Document().SetUsesFlash6Script(true);
    EndValue(want);
}

namespace {

// The action of a built-in that is one action without arguments or value.
uint8_t SingleActionOf(Builtin builtin) {
    // Must have a row for each built-in that EmitCall sends here; one without a row would be
    // written as action 0, which ends the action list.
    static const struct {
        Builtin builtin;
        uint8_t action;
    } kActions[] = {
        {Builtin::Play, kActionPlay},
        {Builtin::Stop, kActionStop},
        {Builtin::NextFrame, kActionNextFrame},
        {Builtin::PrevFrame, kActionPrevFrame},
        {Builtin::ToggleHighQuality, kActionToggleQuality},
        {Builtin::StopAllSounds, kActionStopSounds},
        {Builtin::StopDrag, kActionEndDrag},
    };
    for (const auto& a : kActions)
        if (a.builtin == builtin) return a.action;
    return 0;
}

}  // namespace

// Writes one call; want tells whether the surrounding expression uses its value. Branches whose
// actions leave a result finish with EndValue, those that leave nothing with NoValue. Choosing the
// wrong one would put the stack out of step for whatever code follows.
void AsCodeGen::EmitCall(const AsCallExpression& e, bool want) {
    switch (e.m_Builtin) {
        case Builtin::None:
        case Builtin::Generic:
        case Builtin::ValueMethod:
        case Builtin::VoidMethod:
        case Builtin::MathMethod:
        case Builtin::MouseMethod:
            EmitGenericCall(e, want);
            return;
        case Builtin::Play:
        case Builtin::Stop:
        case Builtin::NextFrame:
        case Builtin::PrevFrame:
        case Builtin::ToggleHighQuality:
        case Builtin::StopAllSounds:
        case Builtin::StopDrag:
            m_Out.Action(SingleActionOf(e.m_Builtin));
            NoValue(want);
            return;
        case Builtin::GetTimer:
            m_Out.Action(kActionGetTime);
            EndValue(want);
            return;
        case Builtin::Eval:
            EmitValue(*e.Arg(0));
            m_Out.Action(kActionGetVariable);
            EndValue(want);
            return;
        case Builtin::UpdateAfterEvent:
            // The count of a call without arguments, followed by the name as the source spells it.
            m_Out.PushNumberZero();
            PushName(e.m_pCallee->GetText());
            m_Out.Action(kActionCallFunction);
            EndValue(want);
            return;
        case Builtin::DuplicateMovieClip: {
            // Rewritten as a method call on the target. duplicateMovieClip("a", "b", 5) pushes 5,
            // "b" and the count 2, then "a", which GetVariable turns into the clip, then the
            // method name.
            EmitValue(*e.Arg(2));
            EmitValue(*e.Arg(1));
            m_Out.PushInteger(2);
            const AsExpression& target = *e.Arg(0);
            EmitValue(target);
            if (target.IsStringLiteral()) m_Out.Action(kActionGetVariable);  // a path names the clip
            PushText("duplicateMovieClip");
            m_Out.Action(kActionCallMethod);
            EndValue(want);
            return;
        }
        case Builtin::GetUrl:
        case Builtin::LoadMovie:
        case Builtin::LoadVariables:
        case Builtin::LoadVariablesNum:
            EmitGetUrlFamily(e);
            NoValue(want);
            return;
        case Builtin::Print: {
            // Sent as a URL with the clip as its target: print(mc, "bmovie") gives the URL
            // "print:#bmovie".
            std::string text = "print:";
            if (e.ArgCount() == 2 && e.Arg(1)->IsStringLiteral()) {
                text += '#';
                text += AsLower(e.Arg(1)->GetText());
            }
            PushText(text);
            EmitValue(*e.Arg(0));
            m_Out.GetUrl2(0);
            NoValue(want);
            return;
        }
        case Builtin::FsCommand: {
            const AsExpression& cmd = *e.Arg(0);
            // A literal command is joined to the prefix at compile time, so fscommand("quit")
            // pushes "FSCommand:quit" as one string. A computed one has to be joined by the player
            // with StringAdd. The parameters travel as the target of the GetUrl2 record.
            if (cmd.IsStringLiteral()) {
                PushText("FSCommand:" + cmd.GetText());
            } else {
                PushText("FSCommand:");
                EmitValue(cmd);
                m_Out.Action(kActionStringAdd);
            }
            // fscommand("quit") sends the command with no parameters.
            if (e.ArgCount() > 1)
                EmitValue(*e.Arg(1));
            else
                PushText("");
            m_Out.GetUrl2(0);
            NoValue(want);
            return;
        }
        case Builtin::UnloadMovie: {
            bool num = e.Name() == "unloadmovienum";
            // Without an argument the call becomes this.unloadMovie(). Its result is popped at
            // once, since NoValue below pushes one when it is wanted.
            if (e.ArgCount() == 0) {
                m_Out.PushNumberZero();
                PushText("this");
                m_Out.Action(kActionGetVariable);
                PushText("unloadMovie");
                m_Out.Action(kActionCallMethod);
                m_Out.Action(kActionPop);
            } else {
                const AsExpression& t = *e.Arg(0);
                // Unloading means loading an empty URL into the target. With a target known at
                // compile time the fixed GetUrl record holds both strings: unloadMovie("mc")
                // targets "mc" and unloadMovieNum(3) targets "_level3". The num test keeps a
                // quoted level, as in unloadMovieNum("3"), from being taken for a clip path.
                if (t.IsStringLiteral() && !num) {
                    m_Out.GetUrl("", t.GetText());
                } else if (t.IsIntegerLiteral()) {
                    m_Out.GetUrl("", "_level" + std::to_string(IntegerLiteralValue(t.GetText())));
                } else if (num) {
                    PushText("");
                    // The level is known only at run time: the empty URL lies below, and "_level"
                    // and the value are joined into the target on top of it.
                    PushText("_level");
                    EmitValue(t);
                    m_Out.Action(kActionStringAdd);
                    m_Out.GetUrl2(0);
                } else {
                    PushText("");
                    EmitValue(t);
                    m_Out.GetUrl2(kGetUrl2LoadTarget);
                }
            }
            NoValue(want);
            return;
        }
        case Builtin::GetProperty:
        case Builtin::SetProperty:
            EmitProperty(e, e.m_Builtin == Builtin::SetProperty, want);
            return;
        case Builtin::StartDrag:
            EmitStartDrag(e, want);
            return;
        case Builtin::GotoAndPlay:
        case Builtin::GotoAndStop:
            EmitGoto(e, e.m_Builtin == Builtin::GotoAndPlay);
            NoValue(want);
            return;
    }
}

// Pushes the URL, then the target, then writes GetUrl2, which pops them in reverse. Leaves no
// value; EmitCall adds undefined where one is wanted.
void AsCodeGen::EmitGetUrlFamily(const AsCallExpression& e) {
    int n = e.ArgCount();
    Builtin id = e.m_Builtin;
    EmitValue(*e.Arg(0));
    if (n == 1) {
        PushText("");
    } else {
        const AsExpression& t = *e.Arg(1);
        // These ids read an integer literal as a level, so loadMovie("a.swf", 2) targets
        // "_level2". A computed number is treated that way only when the name ends in num, which
        // is what separates loadMovieNum from loadMovie under their shared id.
        bool levelTarget = id == Builtin::LoadVariablesNum ||
                           (id == Builtin::LoadMovie && e.Name() == "loadmovienum") || id == Builtin::LoadMovie;
        if (levelTarget && t.IsIntegerLiteral())
            PushText("_level" + std::to_string(IntegerLiteralValue(t.GetText())));
        else if (levelTarget && e.Name().size() > 3 && e.Name().compare(e.Name().size() - 3, 3, "num") == 0) {
            // A computed level number.
            PushText("_level");
            EmitValue(t);
            m_Out.Action(kActionStringAdd);
        } else {
            EmitValue(t);
        }
    }
    uint8_t method = 0;
    // Evaluated with its value unwanted, so that the URL and the target stay on top of the stack
    // for GetUrl2.
    if (n == 3 && !e.Arg(2)->IsStringLiteral() && !e.Arg(2)->IsIdentifier())
        EmitExpr(*e.Arg(2), false);  // names no method, but may do something
    if (n == 3 && e.Arg(2)->IsStringLiteral()) {
        std::string m = AsLower(e.Arg(2)->GetText());
        if (m == "get")
            method = kGetUrl2SendGet;
        else if (m == "post")
            method = kGetUrl2SendPost;
    }
    uint8_t flags = method;
    // With a single argument the target is empty and this flag stays off. The variable loaders set
    // both of their flags whatever the count: with "get" the byte is 0x01 | 0x40 | 0x80 = 0xC1.
    if (id == Builtin::LoadMovie && n >= 2) flags |= kGetUrl2LoadTarget;
    if (id == Builtin::LoadVariables || id == Builtin::LoadVariablesNum)
        flags |= kGetUrl2LoadTarget | kGetUrl2LoadVariables;
    m_Out.GetUrl2(flags);
}

// The property name is turned into its number at compile time, so the second argument is read as
// text and not evaluated at run time. An unknown name fails the compilation and writes nothing.
void AsCodeGen::EmitProperty(const AsCallExpression& e, bool set, bool want) {
    int number = PropertyNumberOf(AsLower(e.Arg(1)->GetText()));
    if (number < 0) {
        Fail(e.Line(),
             std::string(set ? "setProperty" : "getProperty") + ": unknown property '" + e.Arg(1)->GetText() + "'");
        return;
    }
    EmitValue(*e.Arg(0));
    if (set) {
        // SetProperty pops the value, the number and the target, hence the pushes in the opposite
        // order.
        m_Out.PushFloat(static_cast<float>(number));
        EmitValue(*e.Arg(2));
        m_Out.Action(kActionSetProperty);
        NoValue(want);
    } else {
        PushPropertyNumber(number);
        m_Out.Action(kActionGetProperty);
        EndValue(want);
    }
}

// Chooses between the method form, called on this, and the StartDrag action, which takes a target.
// After the first branch only 1, 2 or 6 arguments remain, because CreateBuiltinCallNode refuses 3
// and 4 and lets 5 through only with a leading boolean.
void AsCodeGen::EmitStartDrag(const AsCallExpression& e, bool want) {
    int n = e.ArgCount();
    if (n == 0 || ((n == 1 || n == 5) && e.Arg(0)->m_nValueType == kValBoolean)) {
        // The clip method on the current clip.
        EmitArgumentBlock(e, false);
        PushText("this");
        m_Out.Action(kActionGetVariable);
        PushText("startDrag");
        m_Out.Action(kActionCallMethod);
        m_Out.Action(kActionPop);
        NoValue(want);
        return;
    }
    // StartDrag pops the target, the lock flag, the constrain flag and, when
    // constrained, bottom, right, top and left.
    if (n == 6) {
        // The last pop comes first: startDrag(mc, true, 0, 0, 100, 50) pushes 0, 0, 100, 50, then
        // 1 for constrained, then the lock flag, then "mc".
        for (int i = 2; i < 6; ++i) EmitValue(*e.Arg(i));
        m_Out.PushInteger(1);
    } else {
        m_Out.PushInteger(0);
    }
    if (n >= 2)
        EmitValue(*e.Arg(1));
    else
        m_Out.PushInteger(0);
    const AsExpression& target = *e.Arg(0);
    if (target.IsIdentifier() || target.IsStringLiteral())
        PushText(target.GetText());  // startDrag(mc) and startDrag("mc") name the clip by path
    else
        EmitValue(target);
    m_Out.Action(kActionStartDrag);
    NoValue(want);
}

// Frames count from 1 in the script and from 0 in the record. A frame or label that can be found
// at compile time becomes a fixed GotoFrame; other values are left to GotoFrame2, which pops the
// frame from the stack.
void AsCodeGen::EmitGoto(const AsCallExpression& e, bool play) {
    AsScriptDocument& doc = m_Unit.Document();
    auto gotoFrame = [&](long long frame) {
        // gotoAndPlay(0) gives -1 after the subtraction and lands on the first frame. The upper
        // limit is that of the record's 16-bit field; without the test the cast below would wrap
        // 65,536 to frame 0.
        if (frame < 0) frame = 0;
        if (frame > 0xFFFF) {
            Fail(e.Line(), "frame number too large");
            return;
        }
        m_Out.GotoFrame(static_cast<uint16_t>(frame));
        // GotoFrame on its own leaves the clip stopped, so the play form needs a second action.
        // GotoFrame2 carries the choice in its own record instead.
        if (play) m_Out.Action(kActionPlay);
    };
    auto computed = [&](const AsExpression& frame) {
        EmitValue(frame);
        m_Out.GotoFrame2(play);
    };
    // Frame of the first key frame at or after `from` labelled `label`, or -1.
    auto findLabel = [&](const std::string& label, int from) -> long long {
        // Counts frames from the start of the movie even when the search starts later, because the
        // key frames before `from` still add their lengths. With key frames of 10, 5 and 1 frames,
        // a label on the third gives 15. The comparison is exact, unlike that of scene names.
        long long f = 0;
        int count = doc.GetKeyFrameCount();
        for (int i = 0; i < count; ++i) {
            if (i >= from && doc.GetKeyFrameLabel(i) == label) return f;
            f += doc.GetKeyFrameFrames(i);
        }
        return -1;
    };
    auto gotoLabel = [&](const std::string& label, int from) {
        long long f = findLabel(label, from);
        if (f >= 0) {
            gotoFrame(f);
            return;
        }
        // Not a label of this movie: let the player look it up.
        size_t field = m_Out.BeginRecord(0x8C);
        // The body is the label and its terminating NUL, so "end" gives a length of 4, which
        // EndRecord fills in.
        m_Out.WriteString(label);
        m_Out.EndRecord(field);
        if (play) m_Out.Action(kActionPlay);
    };
    const AsExpression& first = *e.Arg(0);
    if (e.ArgCount() == 1) {
        if (first.IsIntegerLiteral())
            gotoFrame(static_cast<long long>(IntegerLiteralValue(first.GetText())) - 1);
        else if (first.IsStringLiteral())
            gotoLabel(first.GetText(), 0);
        else
            computed(first);
        return;
    }
    const AsExpression& frame = *e.Arg(1);
    // The scene has to be known now, since its first frame is worked out from the document at
    // compile time.
    if (!first.IsStringLiteral()) {
        Fail(e.Line(), "the scene must be given as a name in quotes");
        return;
    }
    // Scene names are compared without regard to case, and the first match is used.
    std::string scene = AsLower(first.GetText());
    int sceneIndex = -1;
    for (int i = 0; i < doc.GetSceneCount(); ++i)
        if (AsLower(doc.GetSceneName(i)) == scene) {
            sceneIndex = i;
            break;
        }
    if (sceneIndex < 0) {
        Fail(e.Line(), "unknown scene '" + first.GetText() + "'");
        return;
    }
    int startKey = doc.GetSceneStart(sceneIndex);
    long long base = 0;
    // The frames before the scene: if it starts at key frame 2 and the two before it last 10 and 5
    // frames, base is 15. Frame 1 of the scene then becomes 15 + 1 - 1 = 15, counted from 0.
    for (int i = 0; i < startKey && i < doc.GetKeyFrameCount(); ++i) base += doc.GetKeyFrameFrames(i);
    if (frame.IsIntegerLiteral())
        gotoFrame(base + IntegerLiteralValue(frame.GetText()) - 1);
    else if (frame.IsStringLiteral())
        gotoLabel(frame.GetText(), startKey);
    else
        computed(frame);
}

}  // namespace glim::script
