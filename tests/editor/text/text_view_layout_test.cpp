// Tab expansion, columns and the conversions between pixels, columns and bytes.

#include <gtest/gtest.h>

#include "text_view_fixture.h"

namespace glim::editor {
namespace {

using tvtest::ViewOnText;

TEST(TextViewLayout, ExpandedLengthsAndColumns) {
    struct Case {
        const char* line;
        int expanded;
        int charIndex;
        int column;
    } cases[] = {
        {"\t", 4, 1, 4},
        {"a\tb", 5, 2, 4},  // the b starts at column 4
        {"abcd\tx", 9, 5, 8},
        {"abc\tx", 5, 4, 4},
        {"\xC3\xA9\tx", 5, 3, 4},                   // é is one column, two bytes
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", 2, 3, 1},  // € then an emoji
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        ViewOnText<> t({c.line});
        EXPECT_EQ(t.view.Layout().GetExpandedLength(0), c.expanded) << c.line;
        EXPECT_EQ(t.view.Layout().ColumnOfPos(0, c.charIndex), c.column) << c.line;
    }
}

TEST(TextViewLayout, PosOfColumnTakesTheNearerSideOfATab) {
    ViewOnText<> t({"\tx", "ab", "\xC3\xA9\xC3\xA9z"});
    struct Case {
        int line, column, index;
    } cases[] = {
        {0, 0, 0}, {0, 1, 0}, {0, 2, 0},                        // first half of the tab: before it
        {0, 3, 1}, {0, 4, 1},                                   // second half: after it
        {0, 5, 2}, {0, 9, 2},                                   // beyond the line: its length
        {1, 1, 1}, {1, 2, 2}, {2, 1, 2}, {2, 2, 4}, {2, 3, 5},  // whole UTF-8 sequences
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.view.Layout().PosOfColumn(c.line, c.column), c.index) << c.line << "," << c.column;
}

TEST(TextViewLayout, PointToTextPosAndBack) {
    ViewOnText<> t({"a\tbc", "xy"});
    // Column 2 lies in the tab: the tab's index.
    EXPECT_EQ(t.view.Layout().PointToTextPos(t.Cell(2, 0)), (TextPos{1, 0}));
    EXPECT_EQ(t.view.Layout().PointToTextPos(t.Cell(4, 0)), (TextPos{2, 0}));
    // Past the end of a line: its length; below the last line: the last line.
    EXPECT_EQ(t.view.Layout().PointToTextPos(t.Cell(9, 1)), (TextPos{2, 1}));
    EXPECT_EQ(t.view.Layout().PointToTextPos(t.Cell(0, 7)), (TextPos{0, 1}));
    EXPECT_EQ(t.view.Layout().PointToTextPos({0, -30}), (TextPos{0, 0}));
    const PointI p = t.view.Layout().TextPosToPoint({2, 0});
    EXPECT_EQ(p.x, 1 + 4 * 8);
    EXPECT_EQ(p.y, 0);
}

TEST(TextViewLayout, WithoutABufferTheViewShowsOneEmptyLine) {
    tvtest::RecordingHost host;
    CCrystalTextView view;
    view.SetHost(&host);
    view.AttachBuffer(nullptr);
    EXPECT_EQ(view.GetLineTotal(), 1);
    EXPECT_EQ(view.GetLineLen(0), 0);
    view.Moves().StepCharRight(false);
    view.Moves().StepLineDown(false);
    EXPECT_EQ(view.GetCaretTextPos(), (TextPos{0, 0}));
    view.OnCommand(text_cmd::kToggleMark);
    EXPECT_FALSE(view.Marks().HaveMarks());
}

TEST(TextViewLayout, StatusTextCountsATabAsOneColumn) {
    EXPECT_EQ(TextPositionStatus({0, 0}), "Ln 1, Col 1");
    ViewOnText<> t({"\tx"});
    EXPECT_EQ(TextPositionStatus(t.view.GetCaretTextPos()), "Ln 1, Col 1");
    t.view.Moves().StepCharRight(false);
    EXPECT_EQ(TextPositionStatus(t.view.GetCaretTextPos()), "Ln 1, Col 2");
    EXPECT_EQ(TextLineEndStatus(t.view.GetBuffer()), "DOS");
    EXPECT_EQ(TextLineEndStatus(nullptr), "");
}

TEST(TextViewLayout, KeyTableMapsKeysToCommands) {
    struct Case {
        int key;
        unsigned mods;
        int command;
    } cases[] = {
        {0x25, 0, 27100},
        {0x25, kTextKeyShift, 27101},
        {0x27, kTextKeyCtrl | kTextKeyShift, 27107},
        {0x24, kTextKeyCtrl, 27122},
        {0x71, kTextKeyCtrl, 27223},
        {0x71, kTextKeyCtrl | kTextKeyShift, 27226},
        {'3', kTextKeyCtrl, 27203},
        {'3', kTextKeyAlt, 27213},
        {0x72, kTextKeyShift, 27126},
        {0x2D, kTextKeyCtrl, 57634},
        {0x2E, kTextKeyShift, 57635},
        {0x08, kTextKeyAlt, 57643},
        {0x08, kTextKeyCtrl, 27002},
        {0x09, kTextKeyShift, 27004},
        {'Q', kTextKeyCtrl, 0},
    };
    CCrystalTextView view;
    for (const Case& c : cases) EXPECT_EQ(view.Keys().TranslateKey(c.key, c.mods), c.command) << c.key << "/" << c.mods;
}

// A view takes its keyboard map from the module it names: the application's gives the editor's
// keys; another module's table replaces them, and a module without the table leaves no keys.
TEST(TextViewLayout, KeysComeFromTheViewsResourceModule) {
    struct OwnKeys : TextResourceModule {
        std::vector<TextKeyBinding> table{{'Q', kTextKeyCtrl, text_cmd::kEditSelectAll}};
        const std::vector<TextKeyBinding>* FindKeyTable(int id) const override {
            return id == kTextKeyTableId ? &table : nullptr;
        }
    };
    struct NoKeys : TextResourceModule {
        const std::vector<TextKeyBinding>* FindKeyTable(int) const override { return nullptr; }
    };
    struct ModuleView : CCrystalTextView {
        const TextResourceModule* module = nullptr;
        const TextResourceModule& GetResourceModule() override {
            return module ? *module : CCrystalTextView::GetResourceModule();
        }
    };
    const OwnKeys own;
    const NoKeys none;
    struct Case {
        const char* name;
        const TextResourceModule* module;
        int key;
        unsigned mods;
        bool selectsAll;
    } cases[] = {
        {"application, Ctrl+A", nullptr, 'A', kTextKeyCtrl, true},
        {"application, Ctrl+Q", nullptr, 'Q', kTextKeyCtrl, false},
        {"own table, Ctrl+Q", &own, 'Q', kTextKeyCtrl, true},
        {"own table, Ctrl+A", &own, 'A', kTextKeyCtrl, false},
        {"no table, Ctrl+A", &none, 'A', kTextKeyCtrl, false},
    };
    for (const Case& c : cases) {
        ViewOnText<ModuleView> t({"abc", "de"});
        t.view.module = c.module;
        EXPECT_EQ(t.view.Keys().OnKey(c.key, c.mods), c.selectsAll) << c.name;
        EXPECT_EQ(t.view.Selection().HasSelection(), c.selectsAll) << c.name;
    }
    EXPECT_EQ(&CCrystalTextView().GetResourceModule(), &ApplicationTextResources());
}

// A string is as wide as its characters: a tab and a UTF-8 sequence count one cell each.
TEST(TextViewLayout, MeasureStringWidthSumsTheCharacterWidths) {
    ViewOnText<> t({""});
    struct Case {
        std::string text;
        int width;
    } cases[] = {{"", 0}, {"abc", 24}, {"a\tb", 24}, {"\xC3\xA9t\xC3\xA9", 24}, {"\xE2\x82\xAC!", 16}};
    for (const Case& c : cases) EXPECT_EQ(t.view.Layout().MeasureStringWidth(c.text), c.width) << c.text;
}

// The kept line lengths and the longest line follow lines added and removed anywhere, as a view
// that measures the text afresh sees them.
TEST(TextViewLayout, KeptLengthsFollowLinesAddedAndRemoved) {
    ViewOnText<> t({"ab", "a\tlongest line", "c", "dd", "e"});
    ASSERT_EQ(t.view.Layout().GetLongestLine(), 16);
    struct Edit {
        bool insert;
        int line, pos;
        const char* text;     // inserted
        int endLine, endPos;  // removed up to
    } edits[] = {
        {true, 0, 1, "x\r\ny\r\nz", 0, 0},                      // lines added above the longest
        {true, 5, 0, "a much longer line than any\r\n", 0, 0},  // a new longest below it
        {false, 1, 0, nullptr, 3, 0},                           // lines removed above it
        {false, 1, 2, nullptr, 3, 1},                           // the longest one taken apart
        {true, 2, 0, "\t\t\t\t\t\t\r\n\r\n", 0, 0},
        {false, 0, 0, nullptr, 2, 0},
    };
    for (const Edit& e : edits) {
        int endLine = 0, endChar = 0;
        if (e.insert)
            ASSERT_TRUE(t.buffer.InsertTextAt(nullptr, e.line, e.pos, e.text, endLine, endChar, 0));
        else
            ASSERT_TRUE(t.buffer.RemoveTextRange(nullptr, e.line, e.pos, e.endLine, e.endPos, 0));
        tvtest::RecordingHost host;
        CCrystalTextView fresh;
        fresh.SetHost(&host);
        fresh.AttachBuffer(&t.buffer);
        ASSERT_EQ(t.view.GetLineTotal(), fresh.GetLineTotal());
        for (int i = 0; i < fresh.GetLineTotal(); ++i)
            EXPECT_EQ(t.view.Layout().GetExpandedLength(i), fresh.Layout().GetExpandedLength(i)) << "line " << i;
        EXPECT_EQ(t.view.Layout().GetLongestLine(), fresh.Layout().GetLongestLine());
        fresh.DetachBuffer();
    }
}

}  // namespace
}  // namespace glim::editor
