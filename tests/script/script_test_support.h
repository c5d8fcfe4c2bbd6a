#pragma once
// Helpers shared by the script compiler tests.

#include "script/avm1_vm.h"
#include "script/compile_unit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace glim::script::test {

// A document that records its messages and marks, with optional frames.
class TestDocument : public AsScriptDocument {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void ShowInformation(const std::string& text) override { messages.push_back(text); }
    int GetSwfVersionSetting() const override { return versionSetting; }
    int GetKeyFrameCount() const override { return static_cast<int>(frames.size()); }
    int GetKeyFrameFrames(int i) const override { return frames[static_cast<size_t>(i)].first; }
    std::string GetKeyFrameLabel(int i) const override { return frames[static_cast<size_t>(i)].second; }
    int GetSceneCount() const override { return static_cast<int>(scenes.size()); }
    std::string GetSceneName(int i) const override { return scenes[static_cast<size_t>(i)].first; }
    int GetSceneStart(int i) const override { return scenes[static_cast<size_t>(i)].second; }
    std::string GetFolder() const override { return folder; }

    std::vector<std::string> messages;
    int versionSetting = -2;
    std::vector<std::pair<int, std::string>> frames;  // frame count, label
    std::vector<std::pair<std::string, int>> scenes;  // name, first key frame
    std::string folder;
};

using Bytes = std::vector<uint8_t>;

// Frame script compiled without a constant pool (direct actions).
inline Bytes CompileDirect(const std::string& text, int version = 6, TestDocument* doc = nullptr) {
    TestDocument local;
    AsScriptCompiler unit(doc ? doc : &local);
    swf::ActionBuilder out(version);
    out.SetDirectActions(true);
    if (!unit.Compile(text, out)) return {0xEE, 0xEE};  // a marker no valid script produces
    return out.Bytes();
}

// Frame script compiled with the constant pool.
inline Bytes CompilePooled(const std::string& text, int version = 6, TestDocument* doc = nullptr) {
    TestDocument local;
    AsScriptCompiler unit(doc ? doc : &local);
    swf::ActionBuilder out(version);
    if (!unit.Compile(text, out)) return {0xEE, 0xEE};
    return out.Bytes();
}

// The first error message of compiling the text ("" when it compiles).
inline std::string FirstError(const std::string& text, int version = 6) {
    TestDocument doc;
    AsScriptCompiler unit(&doc);
    swf::ActionBuilder out(version);
    unit.Compile(text, out);
    return doc.messages.empty() ? "" : doc.messages.front();
}

// Compiles with the pool, runs the actions and checks the stack is left empty.
struct RunResult {
    bool ok = false;
    std::string error;
    avm1test::Vm vm;
    explicit RunResult(int version) : vm(version) {}
};

inline std::unique_ptr<RunResult> CompileAndRun(const std::string& text, int version = 6) {
    auto r = std::make_unique<RunResult>(version);
    TestDocument doc;
    AsScriptCompiler unit(&doc);
    swf::ActionBuilder out(version);
    if (!unit.Compile(text, out)) {
        r->error = doc.messages.empty() ? "compile failed" : doc.messages.front();
        return r;
    }
    static std::vector<Bytes> keep;  // functions refer to the code while the VM lives
    keep.push_back(out.Bytes());
    r->ok = r->vm.Run(keep.back());
    if (!r->ok)
        r->error = r->vm.Error();
    else if (r->vm.StackSize() != 0) {
        r->ok = false;
        r->error = "stack holds " + std::to_string(r->vm.StackSize()) + " values";
    }
    return r;
}

// Bytes helpers for expected values.
inline Bytes PushStr(const std::string& s) {
    Bytes b{0x96, static_cast<uint8_t>(s.size() + 2), static_cast<uint8_t>((s.size() + 2) >> 8), 0x00};
    b.insert(b.end(), s.begin(), s.end());
    b.push_back(0);
    return b;
}
inline Bytes PushInt(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    return {0x96,
            0x05,
            0x00,
            0x07,
            static_cast<uint8_t>(u),
            static_cast<uint8_t>(u >> 8),
            static_cast<uint8_t>(u >> 16),
            static_cast<uint8_t>(u >> 24)};
}
inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// One action record: the code, and for codes from 0x80 its length and payload.
inline Bytes ActionRecord(uint8_t code, const Bytes& payload = {}) {
    Bytes b{code};
    if (code >= 0x80) {
        b.push_back(static_cast<uint8_t>(payload.size()));
        b.push_back(static_cast<uint8_t>(payload.size() >> 8));
        b.insert(b.end(), payload.begin(), payload.end());
    }
    return b;
}

}  // namespace glim::script::test
