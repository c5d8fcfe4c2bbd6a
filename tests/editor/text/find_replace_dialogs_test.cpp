// The Find and Replace dialogs' buttons over a small view of lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/host/scripted_host.h"
#include "base/settings/profile.h"
#include "editor/text/find_replace_dialogs.h"
#include "support/temp_folder.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// Lines with a selection and a caret; replacing works within one line.
class LinesSearchView : public TextSearchView {
public:
    explicit LinesSearchView(std::vector<std::string> lines) : text(std::move(lines)) {}

    FindLines Source() {
        return {static_cast<int>(text.size()),
                [this](int y) { return std::string_view(text[static_cast<size_t>(y)]); }};
    }
    bool FindTextFrom(std::string_view what, TextPos start, unsigned flags, bool wrap, TextPos& found) override {
        const TextPos end{static_cast<int>(text.back().size()), static_cast<int>(text.size()) - 1};
        return FindTextInRange(what, start, {0, 0}, end, flags, wrap, found);
    }
    bool FindTextInRange(std::string_view what, TextPos start, TextPos begin, TextPos end, unsigned flags, bool wrap,
                         TextPos& found) override {
        ++searches;
        return searches < kSearchLimit &&
               editor::FindTextInRange(Source(), what, start, begin, end, flags, wrap, found);
    }
    void SelectFoundText(TextPos pos, int length) override {
        selFrom = pos;
        caret = selTo = {pos.x + length, pos.y};
    }
    bool ReplaceSelectedText(std::string_view with) override {
        if (readOnly || selFrom == selTo) return false;
        std::string& line = text[static_cast<size_t>(selFrom.y)];
        line.replace(static_cast<size_t>(selFrom.x), static_cast<size_t>(selTo.x - selFrom.x), with);
        caret = selTo = {selFrom.x + static_cast<int>(with.size()), selFrom.y};
        ++replacements;
        return true;
    }
    TextPos CaretPos() const override { return caret; }

    // A loop that never ends stops here and fails the test instead of hanging it.
    static constexpr int kSearchLimit = 1000;
    std::vector<std::string> text;
    TextPos selFrom, selTo, caret;
    bool readOnly = false;
    int searches = 0;
    int replacements = 0;
};

// The dialogs tell through the host: its messages are recorded.
class FindReplaceDialogs : public testing::Test {
protected:
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
};

// A Replace dialog over the whole file of the view, as it opens.
CTextReplaceDlg WholeFileReplace(LinesSearchView& view, const char* what, const char* with) {
    CTextReplaceDlg dlg(&view);
    dlg.m_nScope = 1;
    dlg.m_bEnableScopeSelection = false;
    dlg.m_strText = what;
    dlg.m_sNewText = with;
    dlg.OnInitDialog();
    return dlg;
}

TEST_F(FindReplaceDialogs, FindNextSelectsOrTellsAndRestarts) {
    LinesSearchView view({"stop(); play();", "stop();"});
    CTextFindDlg dlg(&view);
    EXPECT_FALSE(dlg.CanFindNext());
    EXPECT_EQ(dlg.OnFindNext(), CTextFindDlg::kStayOpen);  // nothing to find: nothing searched
    EXPECT_EQ(view.searches, 0);

    dlg.m_strText = "stop";
    dlg.m_ptSearchPos = {1, 0};
    ASSERT_TRUE(dlg.CanFindNext());
    EXPECT_EQ(dlg.OnFindNext(), CTextFindDlg::kCloseOk);
    EXPECT_EQ(view.selFrom, (TextPos{0, 1}));
    EXPECT_EQ(view.selTo, (TextPos{4, 1}));

    dlg.m_nDirection = 0;  // up from the end of line 1: the match before it on that line
    dlg.m_ptSearchPos = {7, 1};
    EXPECT_EQ(dlg.OnFindNext(), CTextFindDlg::kCloseOk);
    EXPECT_EQ(view.selFrom, (TextPos{0, 1}));

    dlg.m_strText = "STOP";
    dlg.m_bMatchCase = true;
    dlg.m_ptSearchPos = {3, 1};
    EXPECT_EQ(dlg.OnFindNext(), CTextFindDlg::kStayOpen);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Cannot find string\"STOP\"");
    EXPECT_EQ(dlg.m_ptSearchPos, (TextPos{0, 0}));
}

TEST_F(FindReplaceDialogs, EmptyFindTextDisablesEveryButton) {
    LinesSearchView view({"abc"});
    CTextReplaceDlg dlg = WholeFileReplace(view, "", "");
    EXPECT_FALSE(dlg.CanFindNext());
    EXPECT_FALSE(dlg.CanReplace());
    EXPECT_FALSE(dlg.CanReplaceAll());
    dlg.m_sNewText = "x";
    dlg.OnReplaceAll();
    dlg.OnReplace();
    EXPECT_EQ(view.searches, 0);
    EXPECT_EQ(view.text[0], "abc");
    EXPECT_TRUE(host.Messages().empty());
    dlg.m_strText = "b";
    EXPECT_TRUE(dlg.CanFindNext() && dlg.CanReplace() && dlg.CanReplaceAll());
}

TEST(ReplaceDialog, ReplaceAllMovesPastEachReplacement) {
    struct Case {
        const char* line;
        const char* what;
        const char* with;
        const char* result;
        int replacements;
    };
    const Case cases[] = {
        {"aaa", "a", "aa", "aaaaaa", 3},  // the replacement holds the text found
        {"aaa", "a", "", "", 3},
        {"x.y.z", ".", "..", "x..y..z", 2},
        {"abab", "AB", "ab", "abab", 2},  // found without regard to case, replaced by the same text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + std::string(" / ") + c.what);
        platform::ScriptedHost host;
        platform::HostGuard guard(host);
        LinesSearchView view({c.line});
        CTextReplaceDlg dlg = WholeFileReplace(view, c.what, c.with);
        dlg.OnReplaceAll();
        EXPECT_EQ(view.text[0], c.result);
        EXPECT_EQ(view.replacements, c.replacements);
        EXPECT_LT(view.searches, LinesSearchView::kSearchLimit);
        // Replace All always ends with the search that finds nothing.
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text, "Cannot find string\"" + std::string(c.what) + "\"");
    }
}

TEST_F(FindReplaceDialogs, ViewThatWillNotReplaceEndsTheLoop) {
    LinesSearchView view({"aaa"});
    view.readOnly = true;
    CTextReplaceDlg dlg = WholeFileReplace(view, "a", "");
    dlg.OnReplaceAll();
    EXPECT_EQ(view.text[0], "aaa");
    EXPECT_LT(view.searches, 5);
    EXPECT_FALSE(dlg.m_bFound);
}

TEST_F(FindReplaceDialogs, ReplaceAllInSelectionKeepsTheRangeOverTheReplacements) {
    LinesSearchView view({"a a a; a", "a"});
    CTextReplaceDlg dlg(&view);
    // The selection "a a a" of line 0, as the Replace command gives it.
    dlg.m_nScope = 0;
    dlg.m_bEnableScopeSelection = true;
    dlg.m_ptSearchPos = dlg.m_ptBlockBegin = {0, 0};
    dlg.m_ptBlockEnd = {5, 0};
    dlg.m_strText = "a";
    dlg.m_sNewText = "bb";
    dlg.OnInitDialog();
    dlg.OnReplaceAll();
    EXPECT_EQ(view.text[0], "bb bb bb; a");
    EXPECT_EQ(view.text[1], "a");
    EXPECT_EQ(dlg.m_ptBlockBegin, (TextPos{0, 0}));
    EXPECT_EQ(dlg.m_ptBlockEnd, (TextPos{8, 0}));
    ASSERT_EQ(host.Messages().size(), 1u);
    // After the failed search, Find Next starts again at the range start.
    EXPECT_EQ(dlg.m_ptSearchPos, (TextPos{0, 0}));
    dlg.m_strText = "bb";
    dlg.OnFindNext();
    EXPECT_TRUE(dlg.m_bFound);
    EXPECT_EQ(view.selFrom, (TextPos{0, 0}));
}

TEST_F(FindReplaceDialogs, ReplaceFindsFirstThenReplacesAndMovesOn) {
    LinesSearchView view({"x = ab + ab;"});
    CTextReplaceDlg dlg = WholeFileReplace(view, "ab", "c");
    dlg.OnReplace();  // finds only
    EXPECT_EQ(view.text[0], "x = ab + ab;");
    EXPECT_EQ(view.selFrom, (TextPos{4, 0}));
    dlg.OnReplace();  // replaces and selects the next
    EXPECT_EQ(view.text[0], "x = c + ab;");
    EXPECT_EQ(view.selFrom, (TextPos{8, 0}));
    dlg.OnFindNext();  // from one past the match: no more; tells and restarts at (0, 0)
    EXPECT_FALSE(dlg.m_bFound);
    EXPECT_EQ(host.Messages().size(), 1u);
    dlg.OnFindNext();
    EXPECT_EQ(view.selFrom, (TextPos{8, 0}));
}

TEST(ReplaceDialog, ValuesKeptInTheProfile) {
    TempFolder temp;
    platform::AppProfile profile("Glim", "Test", platform::RegistryStore(temp / "store.txt"));
    ReplaceDialogValues values = LoadReplaceDialogValues(profile);
    EXPECT_FALSE(values.matchCase || values.wholeWord);
    EXPECT_EQ(values.text, "");
    EXPECT_EQ(values.replacement, "");
    StoreReplaceDialogValues(profile, {true, false, "old", "new"});
    EXPECT_EQ(profile.GetProfileInt("CrystalEdit\\Replace", "MatchCase", 0), 1);
    EXPECT_EQ(profile.GetProfileString("CrystalEdit\\Replace", "ReplaceWith"), "new");
    values = LoadReplaceDialogValues(profile);
    EXPECT_TRUE(values.matchCase);
    EXPECT_FALSE(values.wholeWord);
    EXPECT_EQ(values.text, "old");
    EXPECT_EQ(values.replacement, "new");
}

}  // namespace
}  // namespace glim::test
