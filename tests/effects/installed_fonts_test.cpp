// The installed-font list: one entry per face with the character sets it supports, a fixed-pitch
// list, faces left out by the exclusion file, the sorted copy and the name of a face's character
// set for a code page.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/files/folders.h"
#include "effects/preloader/preloaders.h"
#include "model/effect/param_holder.h"
#include "render/text/installed_fonts.h"

namespace glim {
namespace {

std::vector<std::string> Charsets(const CFontListEntry& e) {
    std::vector<std::string> out;
    std::string name;
    std::uint8_t code = 0;
    for (int i = 0; e.GetCharset(i, &code, name); ++i) out.push_back(name + " " + std::to_string(code));
    return out;
}

std::vector<std::string> Names(const std::vector<CFontListEntry>& list) {
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(e.GetName());
    return out;
}

TEST(InstalledFonts, AnEntryListsItsCharacterSetsInTableOrder) {
    CFontListEntry e("Face", 204);
    e.SetCharset(0);
    e.SetCharset(77);  // no such set: "Other"
    e.SetCharset(129);
    EXPECT_EQ(Charsets(e), (std::vector<std::string>{"Western 0", "Taiwanese 129", "Cyrillic 204", "Other 1"}));
    EXPECT_EQ(e.GetCharsetCount(), 4);
    EXPECT_EQ(e.GetCharsetIndex(204), 2);
    EXPECT_EQ(e.GetCharsetIndex(136), -1);  // not supported
    EXPECT_EQ(e.GetCharsetIndex(77), -1);   // no set has it
    std::string untouched = "kept";
    std::uint8_t code = 9;
    EXPECT_FALSE(e.GetCharset(4, &code, untouched));
    EXPECT_FALSE(e.GetCharset(-1, &code, untouched));
    EXPECT_EQ(untouched, "kept");
    EXPECT_EQ(code, 9);
    const CFontListEntry copy = e.Clone();
    EXPECT_EQ(copy.m_strDisplayName, "Face");
    EXPECT_EQ(Charsets(copy), Charsets(e));
}

TEST(InstalledFonts, TheListMergesFacesLeavesOutExcludedOnesAndSortsWithoutCase) {
    const std::vector<FoundFont> found = {
        {"mono", 186, true, true}, {"Zeta", 0, true, false},  {"mono", 0, true, true},    {"Bitmap", 0, false, false},
        {"alpha", 0, true, false}, {"Alpha", 0, true, false}, {"Greek", 161, true, true}, {"Zeta", 204, true, false},
    };
    InstalledFontList list;
    list.Build(found);
    EXPECT_EQ(Names(list.Fonts()), (std::vector<std::string>{"mono", "Zeta", "alpha", "Alpha", "Greek"}));
    EXPECT_EQ(Charsets(*list.Find("mono")), (std::vector<std::string>{"Western 0", "Baltic 186"}));
    // Fixed pitch: the Western faces only.
    EXPECT_EQ(Names(list.Fixed()), (std::vector<std::string>{"mono"}));

    const auto file = platform::PrivateTempFolder() / "excludefonts-test.txt";
    std::ofstream(file) << "mono\r\nnone of these\n";
    list.Exclude(file);
    list.Exclude(file.string() + ".missing");  // no file: nothing changes
    EXPECT_EQ(Names(list.Fonts()), (std::vector<std::string>{"Zeta", "alpha", "Alpha", "Greek"}));
    EXPECT_TRUE(list.Fixed().empty());

    list.BuildSorted();
    EXPECT_EQ(Names(list.Sorted()), (std::vector<std::string>{"alpha", "Alpha", "Greek", "Zeta"}));
    // The unsorted list stays in the order found.
    EXPECT_EQ(list.Fonts().front().GetName(), "Zeta");

    struct Case {
        const char* face;
        int codePage;
        const char* name;
    };
    for (const Case& c : {Case{"Zeta", 1251, "Cyrillic"}, Case{"Zeta", 1252, "Western"}, Case{"Zeta", 1253, ""},
                          Case{"Zeta", 437, ""}, Case{"zeta", 1252, ""}})
        EXPECT_EQ(list.GetFontNameForCodePage(c.face, c.codePage), c.name) << c.face << " " << c.codePage;
    EXPECT_EQ(list.GetFontNameForCharSet("Greek", 161), "Greek");
}

TEST(InstalledFonts, TheMachinesFontsIncludeTheTestFont) {
    const InstalledFontList& fonts = InstalledFonts();
    const CFontListEntry* dejavu = fonts.Find("DejaVu Sans");
    ASSERT_NE(dejavu, nullptr);
    EXPECT_GE(dejavu->GetCharsetIndex(0), 0);
    EXPECT_EQ(fonts.Sorted().size(), fonts.Fonts().size());
}

// A face given by name is drawn with the installed family the font configuration gives for it:
// an installed face is itself, a missing one its metric-compatible alias from the set-up's fonts.
TEST(InstalledFonts, AFaceIsMatchedToAnInstalledFamilyAliasesFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"DejaVu Sans", "DejaVu Sans"},          {"Liberation Serif", "Liberation Serif"}, {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
    };
    for (const auto& [face, installed] : cases) EXPECT_EQ(InstalledFaceFor(face), installed) << face;
    // A face with no alias still gives an installed family, one the font list names.
    const std::string other = InstalledFaceFor("No Such Face 12345");
    EXPECT_NE(InstalledFonts().Find(other), nullptr) << other;

    // Only an alias stands in for a face: an installed face needs none, and the family any
    // unknown name is drawn with is no stand-in.
    const std::pair<const char*, const char*> standIns[] = {{"Arial", "Liberation Sans"},
                                                            {"Courier New", "Liberation Mono"},
                                                            {"DejaVu Sans", ""},
                                                            {"No Such Face 12345", ""}};
    for (const auto& [face, standIn] : standIns) EXPECT_EQ(StandInFaceFor(face), standIn) << face;
}

// The text message's rows: its font among the installed ones, the styles that font offers and its
// character sets; an edit of the rows comes back into the fields.
TEST(InstalledFonts, TheTextPreloaderChoosesItsFontStyleAndCharacterSet) {
    CTextPreloader p;
    p.m_FontName = "DejaVu Sans";
    p.m_FontWeight = 700;
    p.BuildParameterList();
    ParameterRows rows(p.Parameters());
    std::vector<int> labels;
    for (const auto& r : rows.Rows()) labels.push_back(r.labelId);
    ASSERT_GE(labels.size(), 6u);
    EXPECT_EQ(std::vector<int>(labels.begin(), labels.begin() + 6),
              (std::vector<int>{3478, 3479, 3480, 3481, 3484, 3483}));
    std::string text;
    rows.GetParamText(3479, &text);
    EXPECT_EQ(text, "DejaVu Sans");
    rows.GetParamText(3484, &text);
    EXPECT_EQ(text, "Bold");
    rows.GetParamText(3483, &text);
    EXPECT_EQ(text, "Western");

    ASSERT_TRUE(rows.SetIndex(3484, 1));  // the styles come in order: Regular, Italic, ...
    p.ReadValuesFromHolder(rows);
    EXPECT_EQ(p.m_FontName, "DejaVu Sans");
    EXPECT_EQ(p.m_FontWeight, 400);
    EXPECT_EQ(p.m_Italic, 1);
    EXPECT_EQ(p.m_Charset, 0);

    // A font that is not installed: one character set, "Western", which reads back as 0.
    CTextPreloader missing;
    missing.m_FontName = "No Such Face Here";
    missing.m_Charset = 204;
    missing.BuildParameterList();
    ParameterRows missingRows(missing.Parameters());
    const auto* charsets = missingRows.Find(3483);
    ASSERT_NE(charsets, nullptr);
    ASSERT_EQ(charsets->choices.size(), 1u);
    EXPECT_EQ(charsets->choices[0].text, "Western");
    missingRows.SetIndex(3479, -1);
    missing.ReadValuesFromHolder(missingRows);
    EXPECT_EQ(missing.m_Charset, 0);
}

}  // namespace
}  // namespace glim
