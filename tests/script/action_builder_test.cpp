#include "script/avm1/action_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using glim::swf::ActionBuilder;
using Bytes = std::vector<uint8_t>;

namespace {

struct PushCase {
    const char* name;
    std::function<void(ActionBuilder&)> write;
    Bytes expected;
};

TEST(ActionBuilder, PushEncodingsAndFixedRecords) {
    const PushCase cases[] = {
        {"literal x", [](ActionBuilder& b) { b.PushLiteral("x"); }, {0x96, 0x03, 0x00, 0x00, 'x', 0x00}},
        {"integer -2", [](ActionBuilder& b) { b.PushInteger(-2); }, {0x96, 0x05, 0x00, 0x07, 0xFE, 0xFF, 0xFF, 0xFF}},
        {"boolean low byte", [](ActionBuilder& b) { b.PushBoolean(0x100); }, {0x96, 0x02, 0x00, 0x05, 0x00}},
        {"boolean true", [](ActionBuilder& b) { b.PushBoolean(7); }, {0x96, 0x02, 0x00, 0x05, 0x01}},
        {"double 1.0",
         [](ActionBuilder& b) { b.PushDouble(1.0); },
         {0x96, 0x09, 0x00, 0x06, 0x00, 0x00, 0xF0, 0x3F, 0x00, 0x00, 0x00, 0x00}},
        // 0.1 keeps its double precision: 0x3FB999999999999A
        {"double 0.1",
         [](ActionBuilder& b) { b.PushDouble(0.1); },
         {0x96, 0x09, 0x00, 0x06, 0x99, 0x99, 0xB9, 0x3F, 0x9A, 0x99, 0x99, 0x99}},
        {"number zero", [](ActionBuilder& b) { b.PushNumberZero(); }, {0x96, 0x09, 0x00, 0x06, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"float hi", [](ActionBuilder& b) { b.PushFloatHi(0x4100); }, {0x96, 0x05, 0x00, 0x01, 0x00, 0x00, 0x00, 0x41}},
        {"float 8", [](ActionBuilder& b) { b.PushFloat(8.0f); }, {0x96, 0x05, 0x00, 0x01, 0x00, 0x00, 0x00, 0x41}},
        {"null", [](ActionBuilder& b) { b.PushNull(); }, {0x96, 0x01, 0x00, 0x02}},
        {"undefined", [](ActionBuilder& b) { b.PushUndefined(); }, {0x96, 0x01, 0x00, 0x03}},
        {"register", [](ActionBuilder& b) { b.PushRegister(2); }, {0x96, 0x02, 0x00, 0x04, 0x02}},
        {"store register", [](ActionBuilder& b) { b.StoreRegister(0); }, {0x87, 0x01, 0x00, 0x00}},
        {"set target", [](ActionBuilder& b) { b.SetTarget("mc"); }, {0x8B, 0x03, 0x00, 'm', 'c', 0x00}},
        {"get url2 post", [](ActionBuilder& b) { b.GetUrl2(0x42); }, {0x9A, 0x01, 0x00, 0x42}},
        {"get url",
         [](ActionBuilder& b) { b.GetUrl("", "_level1"); },
         {0x83, 0x09, 0x00, 0x00, '_', 'l', 'e', 'v', 'e', 'l', '1', 0x00}},
        {"goto frame", [](ActionBuilder& b) { b.GotoFrame(258); }, {0x81, 0x02, 0x00, 0x02, 0x01}},
        {"goto frame2 play", [](ActionBuilder& b) { b.GotoFrame2(true); }, {0x9F, 0x01, 0x00, 0x01}},
        // The format cannot hold a NUL inside a string: the text ends there.
        {"embedded nul",
         [](ActionBuilder& b) { b.PushLiteral(std::string("a\0b", 3)); },
         {0x96, 0x03, 0x00, 0x00, 'a', 0x00}},
    };
    for (const auto& c : cases) {
        ActionBuilder b(6);
        c.write(b);
        EXPECT_EQ(b.Bytes(), c.expected) << c.name;
        EXPECT_FALSE(b.Failed()) << c.name;
    }
}

TEST(ActionBuilder, StringLengthsFollowTheVersion) {
    const std::string text = "\xC3\xA9t\xE2\x82\xAC\xD0\xB6";  // é t € ж
    ActionBuilder v6(6), v5(5);
    EXPECT_EQ(v6.StringLength(text), 8u);
    v6.PushLiteral(text);
    EXPECT_EQ(v6.Bytes()[1], 10);  // UTF-8 bytes + type + NUL
    // SWF 5 writes the Windows code page, as the writer's strings: é is 0xE9, € is 0x80, and a
    // character the code page lacks becomes '?'.
    EXPECT_EQ(v5.EncodeText(text), std::string("\xE9t\x80?"));
    v5.PushLiteral(text);
    EXPECT_EQ(v5.Bytes(), (Bytes{0x96, 0x06, 0x00, 0x00, 0xE9, 't', 0x80, '?', 0x00}));
}

TEST(ActionBuilder, ConstantPool) {
    // Collect pass over "x" once: no pool record, literal push.
    {
        ActionBuilder b(6);
        b.SetPoolMode(ActionBuilder::PoolMode::Collect);
        b.PushString("x");
        ActionBuilder out(6);
        out.Pool() = b.Pool();
        out.WriteConstantPool();
        out.SetPoolMode(ActionBuilder::PoolMode::Use);
        out.PushString("x");
        EXPECT_EQ(out.Bytes(), (Bytes{0x96, 0x03, 0x00, 0x00, 'x', 0x00}));
    }
    // "x" twice: pool record first, then constant-8 pushes.
    {
        ActionBuilder out(6);
        out.SetPoolMode(ActionBuilder::PoolMode::Collect);
        out.PushString("x");
        out.PushString("x");
        out.Truncate(0);
        out.WriteConstantPool();
        out.SetPoolMode(ActionBuilder::PoolMode::Use);
        out.PushString("x");
        out.PushString("x");
        EXPECT_EQ(out.Bytes(), (Bytes{0x88, 0x04, 0x00, 0x01, 0x00, 'x', 0x00, 0x96, 0x02, 0x00, 0x08, 0x00, 0x96, 0x02,
                                      0x00, 0x08, 0x00}));
    }
    // 300 distinct strings, one repeated: all pooled, those past 255 pushed literally.
    {
        ActionBuilder out(6);
        out.SetPoolMode(ActionBuilder::PoolMode::Collect);
        for (int i = 0; i < 300; ++i) out.PushString("s" + std::to_string(i));
        out.PushString("s0");
        EXPECT_TRUE(out.Pool().IsUsed());
        EXPECT_EQ(out.Pool().Strings().size(), 300u);
        out.Truncate(0);
        out.SetPoolMode(ActionBuilder::PoolMode::Use);
        out.PushString("s255");
        out.PushString("s256");
        EXPECT_EQ(out.Bytes(), (Bytes{0x96, 0x02, 0x00, 0x08, 0xFF, 0x96, 0x06, 0x00, 0x00, 's', '2', '5', '6', 0x00}));
    }
}

// The one-pass form (strings gathered as the code is written, the pool put in front afterwards)
// gives the bytes of the collecting pass followed by the using pass: pool indices in order of first
// use, strings past index 255 pushed literally, branches intact, and whatever the builder held
// before the script left in place.
TEST(ActionBuilder, OnePassPoolMatchesTwoPasses) {
    const auto script = [](ActionBuilder& b) {
        const size_t skip = b.BranchForward(glim::swf::kActionJump);
        for (int i = 0; i < 300; ++i) {
            b.PushString("s" + std::to_string(i % 7 == 3 ? i / 2 : i));
            if (i % 5 == 0) b.PushInteger(i);
            if (i % 11 == 0) b.Action(glim::swf::kActionPop);
        }
        b.PatchBranch(skip, b.Position());
        b.PushString("s256");
        b.PushString("s0");
    };
    ActionBuilder twoPasses(6);
    twoPasses.Action(glim::swf::kActionPop);  // what came before the script
    twoPasses.SetPoolMode(ActionBuilder::PoolMode::Collect);
    script(twoPasses);
    twoPasses.Truncate(1);
    twoPasses.WriteConstantPool();
    twoPasses.SetPoolMode(ActionBuilder::PoolMode::Use);
    script(twoPasses);

    ActionBuilder onePass(6);
    onePass.Action(glim::swf::kActionPop);
    onePass.SetPoolMode(ActionBuilder::PoolMode::Gather);
    script(onePass);
    onePass.InsertConstantPool(1);
    ASSERT_FALSE(onePass.Failed());
    EXPECT_EQ(onePass.Bytes(), twoPasses.Bytes());
}

// The pool tries the index it last gave the same string object first: a string whose text has
// changed since (a name table reuses the place of a dropped name) must still get its own text's
// index, and a copy of a text the same index.
TEST(ActionBuilder, ThePoolGoesByTheTextNotTheString) {
    glim::swf::ActionConstantPool pool;
    std::string name = "alpha";
    const std::string copy = "alpha";
    EXPECT_EQ(pool.Note(name), 0);
    EXPECT_FALSE(pool.IsUsed());
    name = "beta";
    EXPECT_EQ(pool.Note(name), 1);
    EXPECT_FALSE(pool.IsUsed());  // a new text, not a repeat
    EXPECT_EQ(pool.Find(name), 1);
    EXPECT_EQ(pool.Note(copy), 0);
    EXPECT_TRUE(pool.IsUsed());
    name = "alpha";
    EXPECT_EQ(pool.Find(name), 0);
    name = "alphA";
    EXPECT_EQ(pool.Find(name), -1);
    name.resize(4);  // "alph": a shorter text in the same string
    EXPECT_EQ(pool.Find(name), -1);
    pool.Clear();
    name = "beta";
    EXPECT_EQ(pool.Find(name), -1);  // nothing is remembered across a clear
    EXPECT_EQ(pool.Note(name), 0);
    EXPECT_EQ((pool.Strings()), (std::vector<std::string>{"beta"}));
}

TEST(ActionBuilder, OverflowsFailInsteadOfWrappingFields) {
    {
        ActionBuilder b(6);
        b.PushLiteral(std::string(70000, 'a'));
        EXPECT_TRUE(b.Failed());
        EXPECT_EQ(b.ErrorText(), glim::swf::kErrorPushTooLong);
    }
    {
        ActionBuilder b(6);
        b.SetPoolMode(ActionBuilder::PoolMode::Collect);
        for (int i = 0; i < 3000; ++i) b.PushString(std::string(30, 'a') + std::to_string(i));
        b.PushString("a");
        b.PushString("a");
        ActionBuilder out(6);
        out.Pool() = b.Pool();
        out.WriteConstantPool();
        EXPECT_TRUE(out.Failed());
        EXPECT_EQ(out.ErrorText(), glim::swf::kErrorPoolTooLarge);
        EXPECT_TRUE(out.Bytes().empty());
    }
    {
        ActionBuilder b(6);
        size_t field = b.BranchForward(glim::swf::kActionJump);
        for (int i = 0; i < 33000; ++i) b.Action(glim::swf::kActionPop);
        b.PatchBranch(field, b.Position());
        EXPECT_TRUE(b.Failed());
        EXPECT_EQ(b.ErrorText(), glim::swf::kErrorJumpTooFar);
    }
    {
        ActionBuilder b(6);
        size_t field = b.BeginRecord(glim::swf::kActionWith);
        for (int i = 0; i < 70000; ++i) b.Action(glim::swf::kActionPop);
        b.EndRecord(field);
        EXPECT_TRUE(b.Failed());
        EXPECT_EQ(b.ErrorText(), glim::swf::kErrorBlockTooLong);
    }
    {
        // Branches within range, backwards and forwards.
        ActionBuilder b(6);
        b.Action(glim::swf::kActionPop);
        b.BranchTo(glim::swf::kActionJump, 0);
        EXPECT_EQ(b.Bytes(), (Bytes{0x17, 0x99, 0x02, 0x00, 0xFA, 0xFF}));
        EXPECT_FALSE(b.Failed());
    }
}

// The bytes read back are those written, whenever they are read: between writes, across the
// builder's growth, after a cut and after room was reserved.
TEST(ActionBuilder, BytesReadBetweenWritesAreThoseWritten) {
    for (const size_t reserved : {size_t(0), size_t(100), size_t(3) << 20}) {
        ActionBuilder b(6);
        b.Reserve(reserved);
        Bytes expected;
        for (int i = 0; i < 60000; ++i) {
            const std::string text(static_cast<size_t>(i % 40), static_cast<char>('a' + i % 26));
            b.PushLiteral(text);
            expected.insert(expected.end(), {0x96, static_cast<uint8_t>(text.size() + 2), 0x00, 0x00});
            expected.insert(expected.end(), text.begin(), text.end());
            expected.push_back(0);
            b.PushInteger(i);
            expected.insert(expected.end(), {0x96, 0x05, 0x00, 0x07});
            for (int k = 0; k < 4; ++k) expected.push_back(static_cast<uint8_t>(i >> (8 * k)));
            if (i % 997 == 0) {
                ASSERT_EQ(b.Bytes(), expected) << reserved << " " << i;
                // A cut, then the same bytes again.
                b.Truncate(expected.size() - 8);
                EXPECT_EQ(b.Position(), expected.size() - 8);
                b.PushInteger(i);
            }
        }
        EXPECT_EQ(b.Position(), expected.size());
        EXPECT_EQ(b.Bytes(), expected) << reserved;
    }
}

}  // namespace
