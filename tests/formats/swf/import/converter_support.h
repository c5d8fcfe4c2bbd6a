#pragma once
// Helpers of the converter's tests: action records assembled by hand, their
// conversion, and a check that converted text does what its bytes did.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "formats/swf/import/action_converter.h"
#include "script/script_test_support.h"

namespace glim::swf::import::test {

using script::test::Cat;
using script::test::PushInt;
using script::test::PushStr;

// One action record: the code, and for codes from 0x80 the length and payload.
inline std::vector<uint8_t> A(uint8_t code, const std::vector<uint8_t>& payload = {}) {
    return script::test::ActionRecord(code, payload);
}

inline std::vector<uint8_t> S16(int v) { return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}; }

// A Push of a double: the high half first, each half little-endian.
inline std::vector<uint8_t> PushDouble(double v) {
    const auto bits = std::bit_cast<uint64_t>(v);
    std::vector<uint8_t> b{0x06};
    for (int half : {1, 0})
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(bits >> (32 * half + 8 * i)));
    return A(0x96, b);
}

inline const std::vector<uint8_t> kGetVar{0x1C}, kSetVar{0x1D}, kPop{0x17}, kNot{0x12}, kStop{0x07}, kEnd{0x00};

// The value of a variable, and an assignment of a string to one.
inline std::vector<uint8_t> Get(const std::string& name) { return Cat({PushStr(name), kGetVar}); }
inline std::vector<uint8_t> SetText(const std::string& name, const std::string& value) {
    return Cat({PushStr(name), PushStr(value), kSetVar});
}

// A branch (If, 0x9D, or Jump, 0x99) over `part` to the record after it, and the part.
inline std::vector<uint8_t> Over(uint8_t code, const std::vector<uint8_t>& part) {
    return Cat({A(code, S16(static_cast<int>(part.size()))), part});
}

inline std::string Convert(const std::vector<uint8_t>& actions, int version = 6) {
    ActionConverter c(version);
    c.ConvertActions(actions);
    return c.Script();
}

// The bytes and the text they convert to, each run after the script `inputs` in a machine of its
// own: every one of `names` ends with the same value.
inline void ExpectSameResults(const std::vector<uint8_t>& actions, const std::string& text, const std::string& inputs,
                              std::initializer_list<const char*> names, int version = 7) {
    SCOPED_TRACE("inputs: " + inputs + "\nconverted:\n" + text);
    const std::vector<uint8_t> set = script::test::CompileDirect(inputs, version);
    ASSERT_NE(set, (std::vector<uint8_t>{0xEE, 0xEE}));
    const std::vector<uint8_t> code = Cat({set, actions});
    avm1test::Vm original(version);
    ASSERT_TRUE(original.Run(code)) << original.Error();
    const auto again = script::test::CompileAndRun(inputs + "\r\n" + text, version);
    ASSERT_TRUE(again->ok) << again->error;
    for (const char* name : names) EXPECT_EQ(again->vm.Text(name), original.Text(name)) << name;
}

}  // namespace glim::swf::import::test
