// The clip a letter-by-letter effect stands in for its shape with: the tree of clips each engine
// kind gets, and that tree as nested sprites whose frame scripts reach the clips' own frames.

#include "effects/letter/effect_clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "effects/letter/effect_clip_swf.h"
#include "effects/letter/float_to_center.h"
#include "support/square_movie.h"
#include "support/swf/swf_reader.h"
#include "support/temp_folder.h"

using namespace glim;

namespace {

using swf::TagCode;

// An engine folder holding one engine file of the given name.
struct ClipEngineFolder {
    explicit ClipEngineFolder(const CByCharAS& effect, const char* file, const std::string& text = "engine = 1;") {
        std::filesystem::create_directories(folder.Path() / effect.EngineFolder());
        test::WriteFile(folder.Path() / effect.EngineFolder() / file, text);
    }
    EngineFolders Folders() const { return {folder.Path(), folder.Path() / "elsewhere"}; }
    test::TempFolder folder;
};

// A text of 12-pixel letters 10 pixels apart, every line 20 pixels high, without drawings.
EffectClipSource ClipText(const std::string& text) {
    EffectClipSource s;
    s.isText = true;
    s.lineBreaks = text.find('\n') != std::string::npos;
    s.text.text = text;
    s.text.fontSize = 51;
    s.text.lineHeight = 20;
    s.text.right = 40;
    s.text.bottom = 12;
    s.text.glyphAdvance = [](char32_t) { return 10.0f; };
    s.makeGlyph = [](const PlacedLetter&) {
        EffectGlyph g;
        g.box = {0, 0, 8, 12};
        return g;
    };
    return s;
}

std::vector<std::string> ChildNames(const EffectClipNode& clip) {
    std::vector<std::string> names;
    for (const auto& c : clip.children) names.push_back(c->name);
    return names;
}

TEST(EffectClip, MillisecondEngineGetsSevenFramesAndALetterClipEach) {
    CSpinAS spin;
    ClipEngineFolder engine(spin, "effect.txt");
    std::vector<std::string> messages;
    auto clip = GenerateEffectClip(spin, ClipText("A B"), engine.Folders(), [&](auto& m) { messages.push_back(m); });
    ASSERT_TRUE(clip);
    EXPECT_TRUE(messages.empty());
    const EffectClipNode& outer = *clip->outer;
    ASSERT_EQ(outer.FrameCount(), 7);
    EXPECT_EQ(outer.labels[6], "end");
    EXPECT_EQ(outer.scripts[0].rfind("numChar = 2\r\nspeed = ", 0), 0u);
    EXPECT_NE(outer.scripts[0].find("\r\nengine = 1;"), std::string::npos);
    EXPECT_TRUE(outer.scripts[3].empty() && outer.scripts[5].empty());
    EXPECT_EQ(ChildNames(outer), (std::vector<std::string>{"letter0", "letter1"}));
    for (const auto& letter : outer.children) {
        ASSERT_EQ(letter->FrameCount(), 6);
        EXPECT_EQ(letter->labels[5], "end");
        EXPECT_EQ(letter->scripts[1], "stop();\r\n");
        EXPECT_EQ(ChildNames(*letter), (std::vector<std::string>{"letter"}));
        // The glyph's centre (4, 6) is the inner clip's origin.
        EXPECT_EQ(letter->children[0]->contentX, -4);
        EXPECT_EQ(letter->children[0]->contentY, -6);
    }
    // Letters at 0 and 20 (the space advances 10), moved by their centres less half the box.
    EXPECT_FLOAT_EQ(outer.children[0]->x, 0 + 4 - 20);
    EXPECT_FLOAT_EQ(outer.children[1]->x, 20 + 4 - 20);
    EXPECT_FLOAT_EQ(outer.children[1]->y, 6 - 6);
}

TEST(EffectClip, FrameEngineNumbersItsSubClipsAndKeepsLineBreaks) {
    CFloatToCenterAS effect;
    ClipEngineFolder engine(effect, "effect2.txt");
    auto spaced = GenerateEffectClip(effect, ClipText("A B"), engine.Folders(), nullptr);
    ASSERT_TRUE(spaced);
    ASSERT_EQ(spaced->outer->FrameCount(), 1);
    ASSERT_EQ(ChildNames(*spaced->outer), (std::vector<std::string>{"main"}));
    EXPECT_EQ(ChildNames(*spaced->outer->children[0]), (std::vector<std::string>{"sub1", "sub3"}));
    EXPECT_TRUE(effect.m_LineBreaks.empty());
    EXPECT_TRUE(effect.m_VSpacing.empty());
    const std::string& script = spaced->outer->scripts[0];
    EXPECT_EQ(script.rfind("initial_wait = 0\r\n$padding = 4;\r\n", 0), 0u);
    EXPECT_NE(script.find("main_effect($mmc, frame);"), std::string::npos);

    auto lines = GenerateEffectClip(effect, ClipText("AB\nC"), engine.Folders(), nullptr);
    ASSERT_TRUE(lines);
    EXPECT_EQ(effect.m_LineBreaks, "2");
    EXPECT_EQ(effect.m_VSpacing, "20");
    EXPECT_NE(lines->outer->scripts[0].find("$padding = 8;"), std::string::npos);
    // The second line's letter lies one line lower; the vertical centre is half the box's top and bottom.
    const EffectClipNode& c = *lines->outer->children[0]->children[2];
    EXPECT_EQ(c.name, "sub3");
    EXPECT_FLOAT_EQ(c.y, 20 + 6 - 6);
}

TEST(EffectClip, AMissingEngineGivesOneMessageAndNoClip) {
    CSpinAS spin;
    test::TempFolder empty;
    std::vector<std::string> messages;
    auto sink = [&](const std::string& m) { messages.push_back(m); };
    EXPECT_FALSE(GenerateEffectClip(spin, ClipText("AB"), {empty.Path(), empty.Path()}, sink));
    EXPECT_EQ(messages, std::vector<std::string>{kUndefinedEngineMessage});
    EXPECT_EQ(spin.EngineKind(), 0);
}

// The square as the one letter of a Spin clip, written as sprites and read back.
TEST(EffectClip, ClipsBecomeSpritesInnerFirstWithTheirOwnFrameTargets) {
    test::SquareMovie square(20, 30, 40, MakeRgb(255, 0, 0));
    const ShapeByFrame* state = square.movie.m_KeyFrames[0]->GetShape(0);
    CSpinAS spin;
    ClipEngineFolder engine(spin, "effect.txt");
    EffectClipSource source;
    source.shape = state;
    source.shapeBox = state->BoundsF();
    auto clip = GenerateEffectClip(spin, source, engine.Folders(), nullptr);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->outer->scripts[0].rfind("numChar = 1\r\n", 0), 0u);
    const EffectClipNode& inner = *clip->outer->children[0]->children[0];
    EXPECT_EQ(inner.content, state);
    EXPECT_FLOAT_EQ(inner.contentX, -std::trunc((source.shapeBox.left + source.shapeBox.right) * 0.5f + 0.5f));

    swf::SwfWriter w;
    w.SetCompress(false);
    ASSERT_TRUE(w.Open(8));
    w.WriteHeader(200, 200, swf::Fixed8::FromWhole(12));
    EffectClipWriting how;
    how.kinds = &square.doc.Kinds();
    const auto id = WriteEffectClip(w, *clip->outer, how);
    ASSERT_TRUE(id);
    w.WriteEnd();
    const auto bytes = w.FinishToBytes();
    ASSERT_TRUE(bytes);
    swf::test::ReadSwf read;
    std::string error;
    ASSERT_TRUE(swf::test::ReadSwfFile(*bytes, read, error)) << error;

    // The square, then the inner clip, the letter clip and the outer clip, each defined before use.
    std::vector<TagCode> codes;
    std::vector<const swf::test::ReadTag*> sprites;
    for (const auto& t : read.tags) {
        codes.push_back(t.code);
        if (t.code == TagCode::DefineSprite) sprites.push_back(&t);
    }
    using enum TagCode;
    EXPECT_EQ(codes, (std::vector{DefineShape3, DefineSprite, DefineSprite, DefineSprite, End}));
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0]->spriteFrameCount, 1);
    EXPECT_EQ(sprites[1]->spriteFrameCount, 6);
    EXPECT_EQ(sprites[2]->spriteFrameCount, 7);
    EXPECT_EQ(sprites[2]->body[0] | sprites[2]->body[1] << 8, *id);

    // The outer clip's third frame stops at its own frame "end" (index 6): GotoFrame 6.
    const std::vector<uint8_t> gotoEnd{0x81, 0x02, 0x00, 0x06, 0x00};
    int frame = 0;
    bool found = false;
    for (const auto& t : sprites[2]->children) {
        if (t.code == TagCode::ShowFrame) ++frame;
        if (t.code == TagCode::DoAction && frame == 2)
            found = std::search(t.body.begin(), t.body.end(), gotoEnd.begin(), gotoEnd.end()) != t.body.end();
    }
    EXPECT_TRUE(found);
}

// The text of every DoAction in the tags and the sprites they hold.
std::string ActionText(const std::vector<swf::test::ReadTag>& tags) {
    std::string text;
    for (const auto& t : tags) {
        if (t.code == TagCode::DoAction) text.append(t.body.begin(), t.body.end());
        text += ActionText(t.children);
    }
    return text;
}

// A frame engine that traces its steps, with the library that traces when the effect stops or
// loops: a published movie carries none of those lines, the test build's movie all of them.
TEST(EffectClip, PublishedClipsCarryNoTraces) {
    CFloatToCenterAS effect;
    ClipEngineFolder engine(effect, "effect2.txt",
                            "function main_effect(mc, fr) {\n"
                            "    mc._alpha = fr;\n"
                            "    if (fr == 1) trace('engine first ' + mc._name);\n"
                            "    trace('engine step ' + fr);\n"
                            "}\n");
    auto clip = GenerateEffectClip(effect, ClipText("AB"), engine.Folders(), nullptr);
    ASSERT_TRUE(clip);
    const auto written = [&](bool traces) {
        swf::SwfWriter w;
        w.SetCompress(false);
        EXPECT_TRUE(w.Open(8));
        w.WriteHeader(200, 200, swf::Fixed8::FromWhole(12));
        EffectClipWriting how;
        how.engineTraces = traces;
        EXPECT_TRUE(WriteEffectClip(w, *clip->outer, how));
        w.WriteEnd();
        const auto bytes = w.FinishToBytes();
        swf::test::ReadSwf read;
        std::string error;
        EXPECT_TRUE(bytes && swf::test::ReadSwfFile(*bytes, read, error)) << error;
        return ActionText(read.tags);
    };
    const std::string published = written(false), traced = written(true);
    for (const char* line : {"trace", "engine first ", "engine step ", "effect stopped", "effect looped"}) {
        EXPECT_EQ(published.find(line), std::string::npos) << line;
        EXPECT_NE(traced.find(line), std::string::npos) << line;
    }
    EXPECT_NE(published.find("_alpha"), std::string::npos);
}

}  // namespace
