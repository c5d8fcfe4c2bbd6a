/*
 * Checks INI handling at three levels: IniDocument edits text in memory, the PrivateProfile
 * functions read and write a file by path, and IniStore adds typed values, arrays, data blocks and
 * section operations on one file. Section and key names match without regard to case throughout.
 * Many checks write through one call and then read the raw text back, so they fix the stored form
 * as well as the round trip.
 */
#include "base/settings/ini.h"
#include "base/settings/ini_store.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace glim::platform {
namespace {

using glim::test::ReadFile;
using glim::test::TempFolder;
using glim::test::WriteFile;

TEST(IniDocument, KeepsCommentsLineEndingsAndOrderWhileEditing) {
    IniDocument doc;
    doc.Parse(
        "; brantelle switches\r\n[Settings]\r\n; trace the exporter\r\nTraceExport = 1\r\n\r\n[Other]\r\nx=\"quoted "
        "value\"\r\n");
    EXPECT_TRUE(doc.UsesCrLf());
    EXPECT_EQ(doc.Get("settings", "TRACEEXPORT").value_or("?"), "1");
    EXPECT_EQ(doc.Get("Other", "x").value_or("?"), "quoted value");
    // The end of the section is its last key line, not the blank line after it: TraceScore must
    // land before that blank line in the text below.
    EXPECT_TRUE(doc.Set("SETTINGS", "TraceScore", "0"));   // new key goes at the end of its section
    EXPECT_TRUE(doc.Set("settings", "traceexport", "0"));  // existing key keeps its spelling
    EXPECT_TRUE(doc.Set("New", "k", "v"));
    // Only edited lines change their layout. TraceExport loses the spaces around its equals sign,
    // while the untouched x keeps the quotes that Get strips. A new section is appended without a
    // blank line before it, and added lines take the document's CRLF.
    EXPECT_EQ(doc.Serialize(),
              "; brantelle switches\r\n[Settings]\r\n; trace the exporter\r\nTraceExport=0\r\nTraceScore=0\r\n\r\n"
              "[Other]\r\nx=\"quoted value\"\r\n[New]\r\nk=v\r\n");
    EXPECT_EQ(doc.SectionNames(), (std::vector<std::string>{"Settings", "Other", "New"}));
    EXPECT_EQ(doc.KeyNames("settings"), (std::vector<std::string>{"TraceExport", "TraceScore"}));
}

TEST(IniDocument, RefusesTextsThatWouldBreakTheFile) {
    IniDocument doc;
    doc.Parse("[A]\nk=1\n");
    const std::string before = doc.Serialize();
    // Each refused text would read back as something else. A line break would split the value over
    // two lines, and key "k=x" with value 1 would become k with value "x=1". The comparison at the
    // end shows that a refusal leaves the document untouched.
    EXPECT_FALSE(doc.Set("A", "k", "two\nlines"));
    EXPECT_FALSE(doc.Set("A", "k=x", "1"));
    EXPECT_FALSE(doc.Set("A]", "k", "1"));
    EXPECT_FALSE(doc.Set("", "k", "1"));
    EXPECT_FALSE(doc.Set("A", "", "1"));
    EXPECT_FALSE(doc.SetSectionLines("A", {"[B]"}));
    EXPECT_EQ(doc.Serialize(), before);
}

TEST(PrivateProfile, ReadWriteDeleteOnAFile) {
    TempFolder dir;
    std::filesystem::path ini = dir / "brantelle.ini";
    EXPECT_EQ(GetPrivateProfileString("Settings", "a", "dflt", ini), "dflt");  // no file yet
    EXPECT_EQ(GetPrivateProfileInt("Settings", "n", 7, ini), 7);
    ASSERT_TRUE(WritePrivateProfileString("Settings", "n", "-42abc", ini));
    ASSERT_TRUE(WritePrivateProfileString("Settings", "word", "abc", ini));
    // The leading number counts and the rest is ignored, so "-42abc" gives -42. A present value
    // without a leading number gives 0; the default 7 is for a missing key.
    EXPECT_EQ(GetPrivateProfileInt("settings", "N", 7, ini), -42);
    EXPECT_EQ(GetPrivateProfileInt("Settings", "word", 7, ini), 0);
    EXPECT_EQ(ReadFile(ini), "[Settings]\nn=-42abc\nword=abc\n");
    EXPECT_TRUE(DeletePrivateProfileKey("Settings", "n", ini));
    EXPECT_FALSE(DeletePrivateProfileKey("Settings", "n", ini));
    EXPECT_TRUE(DeletePrivateProfileSection("SETTINGS", ini));
    EXPECT_TRUE(GetPrivateProfileSectionNames(ini).empty());
}

// Gives each test a store on a file in its own temporary folder. The folder must be declared
// before the store: members are initialised in that order, and the store's path is built from it.
class IniStoreTest : public ::testing::Test {
protected:
    TempFolder dir;
    IniStore ini{dir / "store.ini"};
    // A failed ASSERT here leaves only this helper; the calling test is marked as failed but runs
    // on.
    void Put(const std::string& key, const std::string& value) { ASSERT_TRUE(ini.WriteString("S", key, value)); }
};

TEST_F(IniStoreTest, BooleansAndDefaults) {
    struct Case {
        const char* value;
        bool expected;
    };
    const Case cases[] = {{"YES", true}, {"True", true}, {"2", true},   {"-1", true},
                          {"no", false}, {"0", false},   {"abc", false}};
    for (const Case& c : cases) {
        Put("b", c.value);
        // The default passed is the opposite of the expected result, so a GetBool that merely
        // returned its default would fail. That matters for "abc", which is false and not the
        // default.
        EXPECT_EQ(ini.GetBool("S", "b", !c.expected), c.expected) << c.value;
    }
    Put("empty", "");
    EXPECT_TRUE(ini.GetBool("S", "empty", true));
    EXPECT_TRUE(ini.GetBool("S", "missing", true));
    EXPECT_FALSE(ini.GetBool("S", "missing", false));
    // A missing key counts as false, so inverting it stores "1".
    EXPECT_TRUE(ini.InvertBool("S", "missing"));
    EXPECT_EQ(ini.GetString("S", "missing"), "1");
}

TEST_F(IniStoreTest, IntegersInSeveralBases) {
    Put("hex", "ff");
    EXPECT_EQ(ini.GetInt("S", "hex", 0, 16), 255);
    Put("dec", "17");
    EXPECT_EQ(ini.GetInt("S", "dec", 0, 7), 17);  // any other base is 10
    EXPECT_EQ(ini.GetInt("S", "absent", -5), -5);

    struct Case {
        int32_t value;
        int base;
        const char* text;
    };
    // Bases other than 10 write the 32-bit pattern without a sign: -1 becomes FFFFFFFF or 32
    // binary ones, and must read back as -1. Base 10 keeps the minus sign.
    const Case cases[] = {{-1, 16, "FFFFFFFF"},
                          {255, 16, "FF"},
                          {5, 2, "101"},
                          {0, 2, "0"},
                          {8, 8, "10"},
                          {-12, 10, "-12"},
                          {-1, 2, "11111111111111111111111111111111"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(ini.WriteInt("S", "w", c.value, c.base));
        EXPECT_EQ(ini.GetString("S", "w"), c.text);
        EXPECT_EQ(ini.GetInt("S", "w", 0, c.base), c.value) << "round trip of " << c.text;
    }
    ASSERT_TRUE(ini.WriteUInt("S", "u", 4000000000u));
    EXPECT_EQ(ini.GetUInt("S", "u", 0), 4000000000u);
    // A missing count starts from 0, so the steps are 0 + 3 = 3 and 3 + 10 = 13, stored in base 16
    // as "D".
    EXPECT_TRUE(ini.IncreaseInt("S", "count", 3, 16));
    EXPECT_TRUE(ini.IncreaseInt("S", "count", 10, 16));
    EXPECT_EQ(ini.GetString("S", "count"), "D");
}

TEST_F(IniStoreTest, DoublesUseThePointWithGivenPrecision) {
    ASSERT_TRUE(ini.WriteDouble("S", "d", 2.5));
    EXPECT_EQ(ini.GetString("S", "d"), "2.500000");
    ASSERT_TRUE(ini.WriteDouble("S", "d", 1.0 / 3.0, 2));
    EXPECT_EQ(ini.GetString("S", "d"), "0.33");
    EXPECT_DOUBLE_EQ(ini.GetDouble("S", "d", 9), 0.33);
    EXPECT_DOUBLE_EQ(ini.GetDouble("S", "none", 9), 9);
    // The sum starts from the stored text, not from 1/3: 0.33 + 0.5 = 0.83, written with one
    // decimal as 0.8.
    ASSERT_TRUE(ini.IncreaseDouble("S", "d", 0.5, 1));
    EXPECT_EQ(ini.GetString("S", "d"), "0.8");
}

TEST_F(IniStoreTest, ArraysAndLongStrings) {
    Put("list", "a, ,b");
    // Elements are trimmed and blank ones dropped, so three pieces give two elements.
    EXPECT_EQ(ini.GetArray("S", "list"), (std::vector<std::string>{"a", "b"}));
    Put("list", "x;;y; z");
    // The delimiter is matched as a whole, so the single semicolon in "y; z" does not split. An
    // empty delimiter leaves the text in one piece when reading.
    EXPECT_EQ(ini.GetArray("S", "list", ";;"), (std::vector<std::string>{"x", "y; z"}));
    EXPECT_EQ(ini.GetArray("S", "list", ""), (std::vector<std::string>{"x;;y; z"}));
    // The 2 limits how many elements are written, and an empty delimiter falls back to the comma
    // here.
    ASSERT_TRUE(ini.WriteArray("S", "out", {"1", "2", "3"}, 2, ""));
    EXPECT_EQ(ini.GetString("S", "out"), "1,2");
    const std::string longValue(3000, 'q');
    Put("long", longValue);
    EXPECT_EQ(ini.GetString("S", "long"), longValue);
    ASSERT_TRUE(ini.AppendString("S", "long", "!"));
    EXPECT_EQ(ini.GetString("S", "long").size(), 3001u);
}

TEST_F(IniStoreTest, DataBlocksPointsAndRects) {
    Put("bad", "0A1Z");
    // One character that is not a hex digit spoils the whole block, even though "0A" before it is
    // valid.
    EXPECT_EQ(ini.GetDataBlock("S", "bad", nullptr, 0), 0u);
    Put("blk", "0A1B");
    uint8_t b[4] = {};
    // The last argument is an offset in bytes, not digits: skipping one byte of "0A1B" leaves 1B.
    // An offset of 2 reaches the end and yields nothing.
    EXPECT_EQ(ini.GetDataBlock("S", "blk", b, sizeof b, 1), 1u);
    EXPECT_EQ(b[0], 0x1B);
    EXPECT_EQ(ini.GetDataBlock("S", "blk", nullptr, 0, 2), 0u);
    const uint8_t bytes[] = {0x00, 0xAB, 0xFF};
    ASSERT_TRUE(ini.WriteDataBlock("S", "w", bytes, 3));
    ASSERT_TRUE(ini.AppendDataBlock("S", "w", bytes, 1));
    EXPECT_EQ(ini.GetString("S", "w"), "00ABFF00");
    EXPECT_EQ(ini.GetDataBlock("S", "w"), (std::vector<uint8_t>{0x00, 0xAB, 0xFF, 0x00}));

    const IniRect r{-10, 20, 1930, 1100};
    ASSERT_TRUE(ini.WriteRect("S", "rect", r));
    EXPECT_EQ(ini.GetRect("S", "rect", {}), r);
    ASSERT_TRUE(ini.WritePoint("S", "pt", {-1, 7}));
    EXPECT_EQ(ini.GetPoint("S", "pt", {}), (IniPoint{-1, 7}));
    const IniRect fallback{1, 2, 3, 4};
    // A rectangle needs four coordinates, twice what a point stores, and a block of the wrong size
    // gives the whole fallback instead of a half-filled rectangle.
    EXPECT_EQ(ini.GetRect("S", "pt", fallback), fallback);  // only 8 bytes stored
}

TEST_F(IniStoreTest, KeysAndSections) {
    Put("empty", "");
    EXPECT_TRUE(ini.KeyExists("S", "empty"));
    EXPECT_TRUE(ini.KeyExists("s", "EMPTY"));
    EXPECT_FALSE(ini.KeyExists("S", "nothing"));
    Put("{63788286-AE30-4D6B-95DF-3B451C1C79F9}", "{63788286-AE30-4D6B-95DF-3B451C1C79F9}");
    EXPECT_TRUE(ini.KeyExists("S", "{63788286-AE30-4D6B-95DF-3B451C1C79F9}"));
    EXPECT_EQ(ini.GetString("", "empty", "dflt"), "dflt");
    EXPECT_FALSE(ini.WriteString("S", "", "x"));

    const std::string before = ReadFile(dir / "store.ini");
    // Names differing only in case are the same section, so this copy is refused and the file must
    // stay byte for byte as it was.
    EXPECT_FALSE(ini.CopySection("S", "s", false));  // onto itself
    EXPECT_FALSE(ini.CopySection("Missing", "T", false));
    EXPECT_EQ(ReadFile(dir / "store.ini"), before);

    ASSERT_TRUE(ini.WriteString("T", "old", "gone after copy"));
    // With true as the last argument an existing target is left alone. With false it is replaced,
    // not merged, which is why "old" disappears.
    EXPECT_FALSE(ini.CopySection("S", "T", true));
    EXPECT_TRUE(ini.CopySection("S", "T", false));
    EXPECT_FALSE(ini.KeyExists("T", "old"));
    EXPECT_EQ(ini.GetKeyLines("T"), ini.GetKeyLines("S"));

    EXPECT_FALSE(ini.CopyKey("S", "empty", "s", "EMPTY", false));
    Put("k", "v");
    EXPECT_TRUE(ini.MoveKey("S", "k", "U", "k2", false));
    EXPECT_FALSE(ini.KeyExists("S", "k"));
    EXPECT_EQ(ini.GetString("U", "k2"), "v");
    EXPECT_TRUE(ini.MoveSection("U", "V", false));
    EXPECT_EQ(ini.GetSectionNames(), (std::vector<std::string>{"S", "T", "V"}));
    EXPECT_TRUE(ini.SectionExists("v"));
    EXPECT_FALSE(ini.SectionExists("U"));
}

}  // namespace
}  // namespace glim::platform
