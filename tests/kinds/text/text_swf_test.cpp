// Fonts and static texts as the SWF export writes them: glyphs in file-code order (UCS-2 from
// version 6, the Windows code page before), the choice of DefineFont2, and the DefineText2 records
// of a text: one per line, empty lines skipped, justified lines cut into words, missing and
// control characters left out.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/text/codepage.h"
#include "export/swf/own_character.h"
#include "export/swf/shape_export.h"
#include "formats/swf/written.h"
#include "kinds/text/text_swf.h"
#include "model/registry/kind_registry.h"

#include "box_font.h"

using namespace glim;
using namespace glim::test;

namespace {

std::vector<uint16_t> Codes(const swf::FontData& f) {
    std::vector<uint16_t> out;
    for (const auto& g : f.glyphs) out.push_back(g.code);
    return out;
}

TEST(FontExport, GlyphsInFileCodeOrderByVersion) {
    // The model's codes are code points while the program's text is UTF-8.
    struct CodePage {
        int before = platform::ActiveCodePage();
        CodePage() { platform::SetActiveCodePage(platform::CP_UTF8); }
        ~CodePage() { platform::SetActiveCodePage(before); }
    } utf8;
    BoxFont f;
    f.Add(*f.font, 'A', 30, 35);  // a second glyph of a code is left out
    auto euro = std::make_unique<CCharGlyph>(nullptr, 0x20AC, 0, 1, 0, 1);
    euro->m_fWidth = 20;
    f.font->AddGlyph(std::move(euro));
    const swf::FontData v8 = FontDataOf(*f.font, 8);
    EXPECT_EQ(Codes(v8), (std::vector<uint16_t>{' ', '-', 'A', 'B', 0x20AC}));
    EXPECT_EQ(v8.name, "Boxes");
    EXPECT_TRUE(v8.glyphs[0].outline.empty());
    EXPECT_FALSE(v8.glyphs[2].outline.empty());
    EXPECT_FLOAT_EQ(v8.glyphs[2].advance, 35);
    // Before version 6 the euro sign is byte 0x80 of the Windows code page, and sorts so.
    const swf::FontData v5 = FontDataOf(*f.font, 5);
    EXPECT_EQ(Codes(v5), (std::vector<uint16_t>{' ', '-', 'A', 'B', 0x80}));
}

TEST(FontExport, DefineFontWithInfoUnlessTheFontAsksForDefineFont2) {
    BoxFont f;
    auto tags = [&](int version) {
        f.font->m_nSwfId = -1;
        const auto b = swf::test::Written([&](swf::SwfWriter& w) { EXPECT_TRUE(WriteFontDefinition(w, *f.font, 4)); },
                                          nullptr, version);
        std::vector<int> codes;
        for (size_t at = 0; at + 2 <= b.size();) {
            const int header = b[at] | (b[at + 1] << 8);
            size_t length = header & 0x3F, start = at + 2;
            if (length == 0x3F) {
                length = b[at + 2] | (b[at + 3] << 8) | (b[at + 4] << 16);
                start = at + 6;
            }
            codes.push_back(header >> 6);
            at = start + length;
        }
        return codes;
    };
    EXPECT_EQ(tags(5), (std::vector<int>{10, 13}));
    EXPECT_EQ(tags(8), (std::vector<int>{10, 62}));
    EXPECT_EQ(f.font->m_nSwfId, 4);
    f.font->SetFont2(1);
    EXPECT_EQ(tags(8), (std::vector<int>{48}));
}

// Glyph order of the box font: space 0, '-' 1, A 2, B 3 (two bits).
TEST(TextExport, OneLineIsOneRecordWithFontColourAndHeight) {
    BoxFont f;
    auto t = f.Text("A\tB\xE2\x82\xAC");  // the tab and the euro sign (no glyph) are left out
    TextExportValues v;
    v.id = 9;
    v.fontId = 4;
    v.color = MakeRgb(10, 20, 30);
    v.transparency = 55;
    swf::TextDefinition d;
    ASSERT_TRUE(TextDefinitionOf(*t, v, d));
    EXPECT_EQ(d.id, 9);
    EXPECT_EQ(d.glyphBits, 2);
    ASSERT_EQ(d.records.size(), 1u);
    const swf::TextRecord& r = d.records[0];
    EXPECT_EQ(r.fontId, 4);
    EXPECT_EQ(r.height, 1020);
    EXPECT_EQ(r.color, (swf::Rgba{10, 20, 30, 200}));
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.glyphs, (std::vector<swf::GlyphEntry>{{2, 700}, {3, 500}}));
    // Letter spacing and size scale every advance: (35 + 5) × 10 × 20 / 51 rounded.
    auto spaced = f.Text("A", 10, 5);
    ASSERT_TRUE(TextDefinitionOf(*spaced, v, d));
    EXPECT_EQ(d.records.at(0).glyphs.at(0).advance, 157);
    EXPECT_EQ(d.records.at(0).height, 200);
}

TEST(TextExport, TheTemplateRecordTellsTheFormatAndTheLettersBox) {
    BoxFont f;
    auto t = f.Text("AB\r\nB");
    t->SetAlignment(kAlignCentre);
    const swf::TextFormatData d = TextFormatOf(*t, 4, MakeRgb(10, 20, 30), 55);
    EXPECT_EQ(d.fontId, 4);
    EXPECT_FALSE(d.bold) << "weight 400";
    EXPECT_FALSE(d.italic);
    EXPECT_EQ(d.sizeTwips, 1020);
    EXPECT_EQ(d.colour, (swf::Rgba{10, 20, 30, 200}));
    EXPECT_EQ(d.align, 2) << "in the players' order";
    EXPECT_EQ(d.text, "AB\r\nB");
    // The wider line's advances, (35 + 25) x 20; down to the second line's letters, as the text
    // itself is measured.
    TextExportBounds b;
    swf::TextDefinition def;
    ASSERT_TRUE(TextDefinitionOf(*t, {}, def, &b));
    EXPECT_EQ(d.bounds.xMin.value, 0);
    EXPECT_EQ(d.bounds.xMax.value, 1200);
    EXPECT_EQ(d.bounds.yMin.value, b.yMin);
    EXPECT_EQ(d.bounds.yMax.value, b.yMax);
    EXPECT_GT(d.bounds.yMax.value, 1000) << "the second line counts";
}

TEST(TextExport, AFontOfOneGlyphNeedsNoIndexBits) {
    BoxFont f;
    auto one = std::make_unique<CShapeFont>("One", 400, 0, 0, 1);
    f.Add(*one, 'A', 30, 35);
    {
        CShapeText t("t", "AA", one.get(), 51, 0);
        swf::TextDefinition d;
        ASSERT_TRUE(TextDefinitionOf(t, {}, d));
        EXPECT_EQ(d.glyphBits, 0);
        EXPECT_EQ(d.records.at(0).glyphs, (std::vector<swf::GlyphEntry>{{0, 700}, {0, 700}}));
    }
}

TEST(TextExport, LinesGoDownByTheLineHeightAndEmptyLinesLeaveNoRecord) {
    BoxFont f;
    auto t = f.Text("AB\r\n\r\nB\r\n");
    TextExportValues v;
    v.offsetX = 2;  // glyph units: 40 twips at size 51
    v.offsetY = 1;
    swf::TextDefinition d;
    TextExportBounds b;
    ASSERT_TRUE(TextDefinitionOf(*t, v, d, &b));
    ASSERT_EQ(d.records.size(), 2u);
    EXPECT_EQ(d.records[0].y, -20);
    EXPECT_EQ(d.records[0].x, -40);
    EXPECT_TRUE(d.records[0].fontId.has_value());
    EXPECT_EQ(d.records[1].y, 2 * 60 * 20 - 20);
    EXPECT_FALSE(d.records[1].fontId.has_value());
    EXPECT_EQ(d.records[1].glyphs.size(), 1u);
    // A text of several lines gets the wider margin of 80 twips around its box.
    EXPECT_EQ(d.bounds.xMin.value, b.xMin - 80);
    EXPECT_EQ(d.bounds.yMax.value, b.yMax + 80);
}

// Aligned lines start by their advances, the box being the widest line's advances: a line that
// ends in a letter without an outline (advance 12) is 12 narrower by its outline than by its
// advances, and starts where its advances put it.
TEST(TextExport, AlignedLinesStartByTheirAdvances) {
    BoxFont f;
    struct Case {
        int alignment;
        int recordsOfFirstLine;
    } cases[] = {{kAlignLeft, 1}, {kAlignCentre, 1}, {kAlignRight, 1}, {kAlignJustify, 3}};
    for (const Case& c : cases) {
        auto t = f.Text("A B A\r\nAAAAAAAAAA");
        t->SetAlignment(c.alignment);
        const auto starts = t->LineStartsByAdvances(t->LaidOutText());
        swf::TextDefinition d;
        ASSERT_TRUE(TextDefinitionOf(*t, {}, d));
        ASSERT_EQ(d.records.size(), static_cast<size_t>(c.recordsOfFirstLine + 1)) << c.alignment;
        EXPECT_EQ(d.records[0].x, static_cast<int>(starts[0].startX * 20)) << c.alignment;
        EXPECT_EQ(d.records.back().x, static_cast<int>(starts[1].startX * 20)) << c.alignment;
        if (c.alignment == kAlignJustify) {
            // Each word starts after the last one's advances and its spaces' extra.
            const int extra = static_cast<int>(starts[0].spaceExtra * 20);
            EXPECT_GT(extra, 0);
            EXPECT_EQ(d.records[1].x, 700 + 200 + extra);
            EXPECT_EQ(d.records[2].x, 700 + 200 + 500 + 200 + 2 * extra);
            EXPECT_EQ(d.records[1].y, 0);
        }
    }
    // Advances: "AB-" 35 + 25 + 12, "AAAA" 4 x 35; the outlines end 12 and 5 earlier.
    for (const auto& [alignment, first] : {std::pair{kAlignRight, (140 - 72) * 20}, std::pair{kAlignCentre, 68 * 10}}) {
        auto t = f.Text("AB-\r\nAAAA");
        t->SetAlignment(alignment);
        swf::TextDefinition d;
        ASSERT_TRUE(TextDefinitionOf(*t, {}, d));
        ASSERT_EQ(d.records.size(), 2u);
        EXPECT_EQ(d.records[0].x, first) << alignment;
        EXPECT_EQ(d.records[1].x, 0) << alignment;
    }
}

// Past a line's first glyph the walk takes printable ASCII in a quicker loop: the characters the
// font lacks, the control characters and the letters' extents go as they go elsewhere.
TEST(TextExport, ALineOfPrintableTextLeavesOutWhatTheFontLacksAndTakesEveryExtent) {
    BoxFont f;
    CCharGlyph* a = FindCharGlyph(*f.font, 'A');
    a->m_fMinY = -10;  // reaching below the line and above it
    a->m_fMaxY = 40;
    auto t = f.Text("-AZ\aB\xE2\x82\xAC A");  // no Z, no euro sign; the bell is left out
    swf::TextDefinition d;
    TextExportBounds box, letter;
    ASSERT_TRUE(TextDefinitionOf(*t, {}, d, &box));
    ASSERT_EQ(d.records.size(), 1u);
    EXPECT_EQ(d.records[0].glyphs, (std::vector<swf::GlyphEntry>{{1, 240}, {2, 700}, {3, 500}, {0, 200}, {2, 700}}));
    // The dash has no outline: the box's height is the letters', which came after it.
    swf::TextDefinition alone;
    ASSERT_TRUE(TextDefinitionOf(*f.Text("A"), {}, alone, &letter));
    EXPECT_EQ(box.yMin, letter.yMin);
    EXPECT_EQ(box.yMax, letter.yMax);
    EXPECT_NE(letter.yMin, letter.yMax);
    EXPECT_EQ(box.xMax, 240 + 700 + 500 + 200 + 700);
}

// Past a line's first letter the quick walk takes the line's highest top, lowest bottom and widest
// advance from every letter: through ranks of the font's letters where they have few different
// extents, from the extents themselves where they have more than the ranks hold.
TEST(TextExport, TheQuickWalkFindsALinesExtremesHoweverManyExtentsTheLettersHave) {
    for (const int different : {3, 40}) {
        SCOPED_TRACE(different);
        BoxFont f;
        // Forty letters from 'C' on: letter i reaches from -(i % different) up to
        // 10 + 2 (i % different), with an advance of 1 + i (twenty times as many twips at size 51).
        struct Letter {
            int top, bottom, advance;
        };
        std::vector<Letter> letters;
        for (int i = 0; i < 40; ++i) {
            const char c = static_cast<char>('C' + i);
            f.Add(*f.font, c, 10, static_cast<float>(1 + i));
            CCharGlyph* g = FindCharGlyph(*f.font, static_cast<unsigned char>(c));
            g->m_fMinY = -static_cast<float>(i % different);
            g->m_fMaxY = 10.0f + 2.0f * static_cast<float>(i % different);
            // Scaled as every extent is: + 0.5, toward zero.
            letters.push_back(
                {20 * (10 + 2 * (i % different)), static_cast<int>(-20.0 * (i % different) + 0.5), 20 * (1 + i)});
        }
        for (const char* text : {"CDE", "EDC", "jCD", "CjD", "DCHIJKLMNOPQ", "EjjE", "Cj"}) {
            SCOPED_TRACE(text);
            int top = INT_MIN, bottom = INT_MAX, widest = 0, x = 0;
            for (const char* c = text; *c; ++c) {
                const Letter& l = letters[static_cast<size_t>(*c - 'C')];
                top = std::max(top, l.top);
                bottom = std::min(bottom, l.bottom);
                widest = std::max(widest, l.advance);
                x += l.advance;
            }
            swf::TextFontLayouts layouts;
            TextExportValues v;
            v.layouts = &layouts;
            swf::TextDefinition d;
            TextExportBounds box;
            ASSERT_TRUE(TextDefinitionOf(*f.Text(text), v, d, &box));
            EXPECT_EQ(box.yMin, -top);
            EXPECT_EQ(box.yMax, -bottom);
            EXPECT_EQ(box.xMax, x);
            EXPECT_EQ(d.advanceBits, std::bit_width(static_cast<unsigned>(widest)) + 1);
        }
    }
}

// An export keeps one layout per font for all its texts, and each character's scaled metrics in
// it by size and spacing: texts of other sizes and spacings in between change nothing.
// An export fills one definition after another: each as a new one would be, whatever the last
// left in it.
TEST(TextExport, TextsSharingTheFontsLayoutsOrADefinitionGetWhatEachGetsAlone) {
    BoxFont f;
    struct Case {
        const char* text;
        int size, spacing;
    } cases[] = {{"AB", 51, 0}, {"AB", 10, 5},   {"A B\r\nB", 51, 0}, {"BA-", 10, 0},
                 {"AB", 10, 5}, {"B A", 51, 20}, {"AB", 51, 0},       {"-A", 200, -3}};
    swf::TextFontLayouts shared;
    swf::TextDefinition again;
    for (const Case& c : cases) {
        auto t = f.Text(c.text, c.size, c.spacing);
        TextExportValues alone;
        TextExportValues together;
        together.layouts = &shared;
        swf::TextDefinition a, b;
        TextExportBounds boxA, boxB;
        ASSERT_TRUE(TextDefinitionOf(*t, alone, a, &boxA));
        ASSERT_TRUE(TextDefinitionOf(*t, together, b, &boxB));
        SCOPED_TRACE(::testing::Message() << c.text << " at " << c.size << ", spacing " << c.spacing);
        EXPECT_EQ(a, b);
        EXPECT_EQ(std::tie(boxA.xMin, boxA.xMax, boxA.yMin, boxA.yMax),
                  std::tie(boxB.xMin, boxB.xMax, boxB.yMin, boxB.yMax));
        ASSERT_TRUE(TextDefinitionOf(*t, together, again));
        EXPECT_EQ(again, a);
    }
    EXPECT_EQ(shared.fonts.size(), 1u);
}

// The body hands the text kind the character of a text gone from the display, cleared, to fill
// for the next: what the kind writes and gives back is what it gives for a new one.
TEST(TextExport, ACharacterClearedAfterAnotherTextGetsWhatANewOneGets) {
    BoxFont f;
    KindEntry entry;
    AddTextSwf(entry);
    auto write = [&](CShapeText& text, swf::OwnCharacter& c) {
        CTextByFrame state(&text, 0, 0, 1);
        state.SetPosition({100, 200});
        f.font->m_nSwfId = -1;
        return swf::test::Written([&](swf::SwfWriter& w) {
            EXPECT_TRUE(entry.writeSwfCharacter(w, state, swf::ShapeStateExport{}, true, c));
        });
    };
    auto before = f.Text("A B\r\nBA", 10, 5);
    auto after = f.Text("B");
    swf::OwnCharacter reused;
    write(*before, reused);
    ASSERT_EQ(reused.definition.records.size(), 2u);
    // What other kinds fill in too.
    reused.shadowId = 3;
    reused.shadowMatrix = swf::Matrix::Translate(swf::Twips(5), swf::Twips(6));
    reused.name = "clip";
    reused.loadName = "movie.swf";
    reused.scrollBarId = 7;
    reused.scrollBarAt = swf::TwipsPoint{swf::Twips(8), swf::Twips(9)};
    reused.kept = true;
    auto expectSame = [](const swf::OwnCharacter& a, const swf::OwnCharacter& b) {
        EXPECT_EQ(a.id, b.id);
        EXPECT_EQ(a.shadowId, b.shadowId);
        EXPECT_EQ(a.matrix, b.matrix);
        EXPECT_EQ(a.shadowMatrix, b.shadowMatrix);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.loadName, b.loadName);
        EXPECT_EQ(a.scrollBarId, b.scrollBarId);
        EXPECT_TRUE(a.scrollBarAt == b.scrollBarAt);
        EXPECT_EQ(a.kept, b.kept);
        EXPECT_EQ(a.definition, b.definition);
    };
    reused.Clear();
    expectSame(reused, swf::OwnCharacter{});
    const auto bytes = write(*after, reused);
    swf::OwnCharacter fresh;
    EXPECT_EQ(bytes, write(*after, fresh));
    expectSame(reused, fresh);
}

// A run writes a text whose every input matches one it wrote before from the bytes it wrote then:
// each text, whatever the run wrote before it, gets the tag and the records a run that keeps
// nothing gives it. Each case differs from the first in one input; each is written three times
// (its first, second and later definitions are kept differently), then moved (its character kept)
// and recoloured (defined anew) as a tween's next state.
TEST(TextExport, TextsWrittenAgainInARunGetWhatARunKeepingNothingGives) {
    BoxFont f, other;
    struct Case {
        std::string text;
        CShapeFont* font;
        int size, spacing, lineSpacing, alignment;
        ColorRef colour;
        int transparency;
        bool shadow;
    };
    const Case base{"A B\nBA", f.font, 51, 0, 100, kAlignLeft, MakeRgb(1, 2, 3), 0, false};
    std::vector<Case> cases(11, base);
    cases[1].text = "A B\nAB";
    cases[2].font = other.font;
    cases[3].size = 10;
    cases[4].spacing = 5;
    cases[5].lineSpacing = 150;
    cases[6].alignment = kAlignCentre;
    cases[7].colour = MakeRgb(1, 2, 4);
    cases[8].transparency = 40;
    cases[9].shadow = true;
    cases[10].text = std::string(70, 'A');  // a body of 63 bytes or more: the long header
    std::vector<std::unique_ptr<CShapeText>> texts;
    for (const Case& c : cases) {
        auto t = std::make_unique<CShapeText>("t", c.text, c.font, c.size, c.spacing);
        t->SetLineSpacing(c.lineSpacing);
        t->SetAlignment(c.alignment);
        t->SetShadow(c.shadow);
        t->SetShadowColor(MakeRgb(9, 9, 9));
        texts.push_back(std::move(t));
    }
    KindEntry entry;
    AddTextSwf(entry);
    auto run = [&](swf::TextFontLayouts* kept) {
        f.font->m_nSwfId = other.font->m_nSwfId = -1;
        return swf::test::Written([&](swf::SwfWriter& w) {
            swf::ShapeStateExport how;
            how.textFonts = kept;
            for (int round = 0; round < 3; ++round)
                for (size_t i = 0; i < cases.size(); ++i) {
                    CTextByFrame state(texts[i].get(), cases[i].colour, 0, 1);
                    state.SetBodyTrans(static_cast<std::uint32_t>(cases[i].transparency));
                    state.SetPosition({100, 200});
                    swf::OwnCharacter c;
                    EXPECT_TRUE(entry.writeSwfCharacter(w, state, how, true, c));
                    state.SetPosition({150, 250});
                    EXPECT_TRUE(entry.writeSwfCharacter(w, state, how, true, c));
                    EXPECT_TRUE(c.kept) << i;
                    state.SetBodyColor(MakeRgb(200, 0, 0));
                    EXPECT_TRUE(entry.writeSwfCharacter(w, state, how, true, c));
                    EXPECT_FALSE(c.kept) << i;
                }
        });
    };
    swf::TextFontLayouts kept;
    const auto keptBytes = run(&kept);
    EXPECT_EQ(keptBytes, run(nullptr));
    EXPECT_FALSE(kept.texts.kept.empty());  // texts were written from what the run kept
}

}  // namespace

#include "kinds/text/text_field.h"

namespace {

TEST(TextFieldExport, AlignmentInThePlayersOrderBoxAndScrollBarMargin) {
    CTextField field;
    field.SetFontSize(12);
    field.SetLeading(3);
    field.m_strVariableName = "score";
    field.SetRawText("a\r\nb");
    CTextFieldByFrame state(&field, MakeRgb(1, 2, 3), 0, 1);
    state.SetBodyColor(MakeRgb(1, 2, 3));
    state.m_fBoxWidth = 120.7f;
    state.m_fBoxHeight = 40;
    const std::pair<int, swf::EditTextAlign> cases[] = {{kAlignLeft, swf::EditTextAlign::Left},
                                                        {kAlignCentre, swf::EditTextAlign::Center},
                                                        {kAlignRight, swf::EditTextAlign::Right},
                                                        {kAlignJustify, swf::EditTextAlign::Justify}};
    for (auto [model, file] : cases) {
        field.SetAlignment(model);
        EXPECT_EQ(EditTextDataOf(state, 1, 2).align, file) << model;
    }
    swf::EditTextData d = EditTextDataOf(state, 7, 2);
    EXPECT_EQ(d.id, 7);
    EXPECT_EQ(d.fontId, 2);
    EXPECT_EQ(d.bounds, (swf::Rect{swf::Twips(0), swf::Twips(2400), swf::Twips(0), swf::Twips(800)}));
    EXPECT_EQ(d.height, 240);
    EXPECT_EQ(d.leading, 60);
    EXPECT_EQ(d.color, (swf::Rgba{1, 2, 3, 255}));
    EXPECT_EQ(d.variableName, "score");
    EXPECT_EQ(d.text, "a\r\nb");
    EXPECT_FALSE(d.useOutlines);
    EXPECT_EQ(d.rightMargin, 16);
    // A scroll bar takes the track's width (and a pixel) on the right once the field is taller
    // than two thumbs.
    field.m_bScrollBar = 1;
    field.m_ScrollBar.trackWidth = 14;
    EXPECT_EQ(EditTextDataOf(state, 7, 2).rightMargin, 14 * 20 + 20);
    state.m_fBoxHeight = 24;
    EXPECT_EQ(EditTextDataOf(state, 7, 2).rightMargin, 16);

    field.m_strFontName = "Arial";
    field.m_nCharSet = 204;
    field.m_nWeight = 700;
    const swf::DeviceFontData device = DeviceFontOf(field);
    EXPECT_EQ(device.name, "Arial");
    EXPECT_EQ(device.charSet, 204);
    EXPECT_EQ(device.weight, 700);
    // A device font chosen in the font dialog draws in its face here, and is named by its export name.
    field.m_strExportFontName = "_sans";
    EXPECT_EQ(DeviceFontOf(field).name, "_sans");
}

// The walk works out the advances' field width as it lays the glyphs out, so that the writer need
// not look at them again: the tag is the one the writer writes when left to work it out itself.
TEST(TextExport, TheWalksFieldWidthsWriteTheSameTagAsTheWritersOwn) {
    BoxFont f;
    struct Case {
        const char* text;
        int size, spacing;
    };
    // Among them: a line whose widest advance is its first glyph's (taken outside the quick
    // loop), negative advances, and a text without a glyph.
    const Case cases[] = {
        {"AB-A BA", 51, 0},         {"A\xE2\x82\xAC\tB\r\n-A", 51, 0}, {"BA- AB", 200, -60}, {"-A B", 10, 300},
        {"A\r\n\r\nB A", 120, -35}, {"\xE2\x82\xAC", 51, 0},           {"A-", 51, 0},        {"A-B", 51, -600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.text << " at " << c.size << ", spacing " << c.spacing);
        auto t = f.Text(c.text, c.size, c.spacing);
        swf::TextDefinition walked;
        ASSERT_TRUE(TextDefinitionOf(*t, {}, walked));
        swf::TextDefinition unknown = walked;
        unknown.advanceBits = 0;
        const auto bytes = [](const swf::TextDefinition& d) {
            return swf::test::Written([&](swf::SwfWriter& w) { swf::WriteDefineText2(w, d); });
        };
        EXPECT_EQ(bytes(walked), bytes(unknown));
    }
}

}  // namespace
