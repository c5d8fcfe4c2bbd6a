// Compiled scripts played in Ruffle: the values the player computes are traced
// and compared with what the scripts mean.

#include "support/player.h"
#include "script_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace glim::script::test {
namespace {

// A one-frame SWF around a DoAction body, framed by hand (no writer needed).
Bytes MakeMovie(const Bytes& actions, int version) {
    Bytes body;
    // RECT 0..11000 x 0..8000 twips with 15-bit fields.
    uint64_t bits = 0;
    int count = 0;
    Bytes rect;
    // Packs the low n bits of v, highest first, and carries an unfinished byte over to the next
    // call, since RECT fields do not start on byte boundaries.
    auto put = [&](uint32_t v, int n) {
        for (int i = n - 1; i >= 0; --i) {
            bits = (bits << 1) | ((v >> i) & 1);
            if (++count == 8) {
                rect.push_back(static_cast<uint8_t>(bits));
                bits = 0;
                count = 0;
            }
        }
    };
    // The first field gives the width of the four that follow, in the order Xmin, Xmax, Ymin,
    // Ymax. At 20 twips to a pixel the stage is 550 x 400.
    put(15, 5);
    put(0, 15);
    put(11000, 15);
    put(0, 15);
    put(8000, 15);
    // The fields take 5 + 4 * 15 = 65 bits, so one bit is left after eight bytes. It moves to the
    // top of a ninth, because the frame rate must start on a whole byte.
    if (count) rect.push_back(static_cast<uint8_t>(bits << (8 - count)));
    body = rect;
    body.insert(body.end(), {0x00, 0x0C, 0x01, 0x00});  // 12 fps, one frame
    // Writes the long tag form, where 0x3F in the low six bits says that a 32-bit length follows.
    // Code 12 gives the bytes 0x3F 0x03. Short bodies may use it too, so the script's size needs
    // no case of its own.
    auto tagHeader = [&](int code, size_t length) {
        body.push_back(0x3F | static_cast<uint8_t>((code << 6) & 0xC0));
        body.push_back(static_cast<uint8_t>(code >> 2));
        for (int i = 0; i < 4; ++i) body.push_back(static_cast<uint8_t>(length >> (8 * i)));
    };
    tagHeader(9, 3);  // SetBackgroundColor
    body.insert(body.end(), {0xFF, 0xFF, 0xFF});
    // The extra byte counted here is the end action pushed after the actions; callers pass them
    // without it.
    tagHeader(12, actions.size() + 1);  // DoAction
    body.insert(body.end(), actions.begin(), actions.end());
    body.push_back(0x00);
    body.insert(body.end(), {0x40, 0x00, 0x00, 0x00});  // ShowFrame, End
    Bytes swf{'F', 'W', 'S', static_cast<uint8_t>(version)};
    uint32_t length = static_cast<uint32_t>(body.size() + 8);
    for (int i = 0; i < 4; ++i) swf.push_back(static_cast<uint8_t>(length >> (8 * i)));
    swf.insert(swf.end(), body.begin(), body.end());
    return swf;
}

// Compiles the script, traces "name=value" for each name, plays it and
// compares the traces; the test machine must agree where it can.
void PlayAndCompare(const char* script, const std::vector<std::string>& names, const std::vector<std::string>& expected,
                    int version, const std::string& fileName) {
    TestDocument doc;
    AsScriptCompiler unit(&doc);
    swf::ActionBuilder out(version);
    ASSERT_TRUE(unit.Compile(script, out)) << (doc.messages.empty() ? "" : doc.messages[0]);
    swf::ActionBuilder report(version);
    for (const auto& name : names) {
        // The label lies under the value on the stack, so Add2 joins them as text, label first,
        // even when the value is a number.
        report.PushLiteral(name + "=");
        report.PushLiteral(name);
        report.Action(swf::kActionGetVariable);
        report.Action(swf::kActionAdd2);
        report.Action(0x26);  // Trace
    }
    report.PushLiteral("DONE");
    report.Action(0x26);
    report.Action(swf::kActionStop);
    Bytes actions = out.Bytes();
    // Both run as one action list, so the report sees the script's variables. An end action
    // between them would stop the list before the first trace.
    actions.insert(actions.end(), report.Bytes().begin(), report.Bytes().end());

    // Functions the script defines refer to its bytes, so these stay for the life of the program.
    // Growing the outer vector moves the inner ones but leaves their contents in place.
    static std::vector<Bytes> keep;
    keep.push_back(out.Bytes());
    avm1test::Vm vm(version);
    ASSERT_TRUE(vm.Run(keep.back())) << vm.Error();
    // A leftover value shows in no variable, for example when break leaves a for-in loop with
    // enumerated names still on the stack.
    EXPECT_EQ(vm.StackSize(), 0u);

    const auto dir = std::filesystem::path(std::getenv("HOME") ? std::getenv("HOME") : "/tmp") / "script_player";
    std::filesystem::create_directories(dir);
    const auto file = dir / fileName;
    Bytes swf = MakeMovie(actions, version);
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // player opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(swf.data()), static_cast<std::streamsize>(swf.size()));
    glim::testing::PlayOptions options;
    options.untilTrace = "DONE";
    options.waitMs = 100;
    auto played = glim::testing::PlaySwf(file, options);
    ASSERT_TRUE(played.ran) << played.runError;
    ASSERT_TRUE(played.loaded);
    EXPECT_TRUE(played.errors.empty()) << played.errors.front();
    std::vector<std::string> want = expected;
    want.push_back("DONE");
    EXPECT_EQ(played.traces, want) << "SWF " << version;
    // One index reads both lists, so expected must run parallel to names. A variable fed from a
    // clip property needs a name that starts with "clip" to be left out here.
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].rfind("clip", 0) == 0) continue;  // the machine keeps no real clip
        EXPECT_EQ(names[i] + "=" + vm.Text(names[i]), expected[i]) << "test machine, SWF " << version;
    }
}

TEST(Player, CompiledScriptsRunInRuffle) {
    // Several values depend on control flow: sum is 55 - 5 because continue still reaches i++, and
    // sw runs on from case 4 into case 5. boom is defined nowhere, so andv and orv come out right
    // only if the right side is skipped. keys adds up to 6 in whatever order for-in visits.
    const char* script = R"(
        var sum = 0;
        for (var i = 1; i <= 10; i++) { if (i == 5) continue; sum += i; }
        arith = (7 + 3) * 2 - 8 / 4 + 10 % 4;
        s2 = 'stride'; str = 'Glimmer' + s2.toUpperCase();
        function fib(n) { if (n < 2) return n; return fib(n - 1) + fib(n - 2); }
        fibs = fib(10);
        list = [3, 1, 2];
        pushed = list.push(9);
        joined = list.join('-');
        obj = {a: 1, b: 2, c: 3};
        keys = 0;
        for (var k in obj) { keys += obj[k]; }
        broke = 0;
        for (var k2 in obj) { broke++; break; }
        x = 3; old = x++; now = x;
        andv = 0 && boom(); orv = 'left' || boom();
        strict = (1 === '1') + '/' + (1 == '1');
        n = 0; do { n++; } while (n < 4);
        switch (n) { case 3: sw = 'three'; break; case 4: sw = 'four'; case 5: sw += '+five'; break; default: sw = 'other'; }
        try { throw 'oops'; caught = 'no'; } catch (e) { caught = 'caught ' + e; } finally { fin = 'done'; }
        _x = 12; clipx = _x;
        bits = (~5) + '/' + (6 & 3) + '/' + (1 << 4);
        comma = (z = 5, z + 1);
        flag = true; loops = 0; for (; flag;) { loops++; if (loops == 3) flag = false; }
    )";
    // Try and Throw are actions of SWF 7, so this script needs that version.
    PlayAndCompare(script,
                   {"sum", "arith",  "str", "fibs", "pushed", "joined", "keys",  "broke", "old",   "now",  "andv",
                    "orv", "strict", "n",   "sw",   "caught", "fin",    "clipx", "bits",  "comma", "loops"},
                   {"sum=50",
                    "arith=20",
                    "str=GlimmerSTRIDE",
                    "fibs=55",
                    "pushed=4",
                    "joined=3-1-2-9",
                    "keys=6",
                    "broke=1",
                    "old=3",
                    "now=4",
                    "andv=0",
                    "orv=left",
                    "strict=false/true",
                    "n=4",
                    "sw=four+five",
                    "caught=caught oops",
                    "fin=done",
                    "clipx=12",
                    "bits=-6/2/16",
                    "comma=6",
                    "loops=3"},
                   7, "compiled7.swf");
}

TEST(Player, OlderPlayersCaseInsensitiveNamesAndPool) {
    // SWF 6 and 5: names are lower-cased, strings are pooled, switch and for-in
    // use the forms those players know.
    const char* script = R"(
        Total = 0; o = new Object(); o.Alpha = 1; o.beta = 2;
        for (k in o) { total += o[k]; }
        function Twice(v) { return v * 2; }
        tw = twice(21);
        with (o) { alpha = 5; }
        wa = o.alpha;
        sel = 'b';
        switch (sel) { case 'a': picked = 'A'; break; case 'b': picked = 'B'; break; }
        cnt = 0; while (cnt < 10) { cnt += 3; }
        arr = new Array(); arr[2] = 'x'; len = arr.length;
        deleted = delete o.beta; left = typeof o.beta;
        _y = 7; clipy = _y; _y += 3; clipy2 = _y;
        cmp = (2 > 1) + ',' + (2 <= 1) + ',' + (1 >= 1);
    )";
    const std::vector<std::string> names{"total",   "tw",   "wa",    "picked", "cnt", "len",
                                         "deleted", "left", "clipy", "clipy2", "cmp"};
    // total is 1 + 2 only if Total and total are one variable. wa is 5 because with sends the
    // assignment to the object's Alpha. cnt goes 3, 6, 9, 12 and stops at the first value not
    // below 10.
    const std::vector<std::string> expected{
        "total=3",        "tw=42",   "wa=5",      "picked=B",           "cnt=12", "len=3", "deleted=true",
        "left=undefined", "clipy=7", "clipy2=10", "cmp=true,false,true"};
    PlayAndCompare(script, names, expected, 6, "compiled6.swf");
    // SWF 5 lacks Enumerate2, StrictEquals and Greater, which came with SWF 6, yet the results
    // must be the same. A separate file name keeps the movie of the run above.
    PlayAndCompare(script, names, expected, 5, "compiled5.swf");
}

}  // namespace
}  // namespace glim::script::test
