/*
 * Drives the editor's text buffer through edits, undo, line flags, loading and saving, and
 * compares lines, view broadcasts and file bytes with what is expected. Most tests start from
 * BufferOn, which fills a buffer, drops the history and attaches a noting view, so the steps and
 * broadcasts they see come from their own edits. LinesOf and AllText read the text back as
 * separate lines or joined, and TempFolder with ReadBytes does the same job for files. The
 * buffer's calls take the line before the column, while TextPos holds the column first, so one
 * place is written in opposite orders.
 */
#include "editor/text/text_buffer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/files/folders.h"
#include "editor/text/text_view.h"

namespace glim::editor::tbtest {

namespace fs = std::filesystem;

struct Broadcast {
    std::uint32_t flags;
    int line;
    bool hasHint;
};

// A view that notes every broadcast it gets.
class NotingView : public CCrystalTextView {
public:
    std::vector<Broadcast> seen;
    void OnBufferChanged(CCrystalTextView* pSource, CTextChangeHint* pHint, std::uint32_t dwFlags, int nLine) override {
        seen.push_back({dwFlags, nLine, pHint != nullptr});
        // The base class still gets the broadcast, so the view follows the buffer as an ordinary
        // view would.
        CCrystalTextView::OnBufferChanged(pSource, pHint, dwFlags, nLine);
    }
};

std::vector<std::string> LinesOf(const CCrystalTextBuffer& b) {
    std::vector<std::string> lines;
    for (int i = 0; i < b.GetLineTotal(); ++i) lines.emplace_back(b.GetLineView(i));
    return lines;
}

// The end is the last column of the last line, so the buffer must hold at least one line;
// CreateEmpty gives it that. Lines are joined with CR LF, the separator CopyRange uses when none
// is passed.
std::string AllText(const CCrystalTextBuffer& b) {
    std::string text;
    b.CopyRange(0, 0, b.GetLineTotal() - 1, b.GetLineLen(b.GetLineTotal() - 1), text);
    return text;
}

// A buffer holding `text` with no history, and a noting view on it.
struct BufferOn {
    CCrystalTextBuffer buffer;
    NotingView view;
    // The order matters: the history is dropped after the text went in, so undo cannot take the
    // starting text away, and the notes are cleared after attaching, so a test counts from zero.
    explicit BufferOn(const std::string& text) {
        buffer.CreateEmpty(LINE_END_DOS);
        int endLine = 0, endChar = 0;
        buffer.InsertTextAt(nullptr, 0, 0, text.c_str(), endLine, endChar, EDIT_ACT_UNKNOWN);
        buffer.DiscardUndo();
        view.AttachBuffer(&buffer);
        view.seen.clear();
    }
    // Detaches while both members are still alive, before the view and then the buffer are
    // destroyed.
    ~BufferOn() { view.DetachBuffer(); }
    // The result of the insertion is not looked at, so a test that expects a refusal must call
    // InsertTextAt itself.
    void Insert(TextPos at, const char* text, int action = EDIT_ACT_TYPING) {
        int endLine = 0, endChar = 0;
        buffer.InsertTextAt(nullptr, at.y, at.x, text, endLine, endChar, action);
    }
};

// The folder is named after the process and emptied on creation, so files left by an earlier run
// do not count. Two of these alive in one process would share the folder, and the second would
// delete the files of the first.
struct TempFolder {
    fs::path path;
    TempFolder() {
        path = fs::temp_directory_path() / ("glim_text_buffer_" + std::to_string(::getpid()));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
    fs::path Write(const std::string& name, const std::string& bytes) const {
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before the path is returned. Binary mode keeps the line ends as given.
        std::ofstream(path / name, std::ios::binary) << bytes;
        return path / name;
    }
};

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(TextBuffer, CreateEmptyGivesOneEmptyLineAndAnEmptyRange) {
    CCrystalTextBuffer b;
    ASSERT_TRUE(b.CreateEmpty(LINE_END_DOS));
    EXPECT_EQ(LinesOf(b), std::vector<std::string>{""});
    // The text starts non-empty to show that copying an empty range clears it.
    std::string text = "x";
    b.CopyRange(0, 0, 0, 0, text);
    EXPECT_EQ(text, "");
    EXPECT_FALSE(b.IsModified());
    EXPECT_FALSE(b.CanUndoStep());
}

TEST(TextBuffer, InsertSplitsAtCrAndKeepsALoneLf) {
    struct Case {
        const char* line;
        TextPos at;
        const char* text;
        std::vector<std::string> lines;
        TextPos end;
        std::uint32_t flags;
    } cases[] = {
        {"xyz", {1, 0}, "a\r\nb", {"xa", "byz"}, {1, 1}, 0x0003},
        {"xyz", {1, 0}, "a\nb", {"xa\nbyz"}, {4, 0}, 0x0101},
        {"xyz", {3, 0}, "\r", {"xyz", ""}, {0, 1}, 0x0003},
        {"xyz", {0, 0}, "p\rq\r\n\r\ns", {"p", "q", "", "sxyz"}, {1, 3}, 0x0003},
        {"", {0, 0}, "", {""}, {0, 0}, 0x0101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        BufferOn t(c.line);
        int endLine = -1, endChar = -1;
        ASSERT_TRUE(t.buffer.InsertTextAt(nullptr, c.at.y, c.at.x, c.text, endLine, endChar, EDIT_ACT_TYPING));
        EXPECT_EQ(LinesOf(t.buffer), c.lines);
        EXPECT_EQ((TextPos{endChar, endLine}), c.end);
        ASSERT_EQ(t.view.seen.size(), 1u);
        EXPECT_EQ(t.view.seen[0].flags, c.flags);
        EXPECT_EQ(t.view.seen[0].line, c.at.y);
        EXPECT_TRUE(t.buffer.IsModified());
    }
}

TEST(TextBuffer, DeleteJoinsLinesAndCopyRangeJoinsWithTheSeparator) {
    BufferOn t("abcd\r\nefg\r\nhij");
    std::string text;
    t.buffer.CopyRange(0, 2, 2, 1, text);
    EXPECT_EQ(text, "cd\r\nefg\r\nh");
    t.buffer.CopyRange(0, 2, 2, 1, text, "|");
    EXPECT_EQ(text, "cd|efg|h");
    ASSERT_TRUE(t.buffer.RemoveTextRange(nullptr, 0, 2, 2, 1, EDIT_ACT_DELETE));
    EXPECT_EQ(LinesOf(t.buffer), std::vector<std::string>{"abij"});
    EXPECT_EQ(t.view.seen.back().flags, 0x0003u);
    ASSERT_TRUE(t.buffer.RemoveTextRange(nullptr, 0, 1, 0, 3, EDIT_ACT_DELETE));
    EXPECT_EQ(LinesOf(t.buffer), std::vector<std::string>{"aj"});
    EXPECT_EQ(t.view.seen.back().flags, 0x0101u);

    TextPos caret;
    t.buffer.UndoStep(caret);
    EXPECT_EQ(caret, (TextPos{3, 0}));
    t.buffer.UndoStep(caret);
    EXPECT_EQ(AllText(t.buffer), "abcd\r\nefg\r\nhij");
    EXPECT_EQ(caret, (TextPos{1, 2}));
}

// A point before the change or exactly at its start stays. Behind an insertion on the same line,
// (4, 1) keeps its distance of 2 and becomes (5, 2); points on later lines only change line. For
// the removal, points inside it fall to its start, and (6, 2), three past its end, becomes (5, 1).
TEST(TextBuffer, HintsMovePointsAsTheTextMoves) {
    const CInsertHint insert({2, 1}, {3, 2});  // "a\r\nbcd" inserted at (2, 1)
    const CRemoveHint remove({2, 1}, {3, 2});
    struct Case {
        const CTextChangeHint* hint;
        TextPos before, after;
    } cases[] = {
        {&insert, {5, 0}, {5, 0}}, {&insert, {2, 1}, {2, 1}}, {&insert, {4, 1}, {5, 2}}, {&insert, {0, 3}, {0, 4}},
        {&remove, {5, 0}, {5, 0}}, {&remove, {1, 1}, {1, 1}}, {&remove, {2, 1}, {2, 1}}, {&remove, {7, 1}, {2, 1}},
        {&remove, {1, 2}, {2, 1}}, {&remove, {3, 2}, {2, 1}}, {&remove, {6, 2}, {5, 1}}, {&remove, {4, 5}, {4, 4}},
    };
    for (const Case& c : cases) {
        TextPos p = c.before;
        c.hint->AdjustPoint(p);
        EXPECT_EQ(p, c.after) << (c.hint == &insert ? "insert " : "remove ") << c.before.x << "," << c.before.y;
    }
}

TEST(TextBuffer, MergedTypingUndoesAsOneGroupAndANewEditDropsTheRedoTail) {
    BufferOn t("");
    for (int i = 0; i < 3; ++i) {
        // Passing true joins the group to the one before it, so three typed letters become a
        // single step.
        t.buffer.OpenUndoGroup(true);
        const char typed[] = {"abc"[i], 0};
        t.Insert({i, 0}, typed);
        t.buffer.CloseUndoGroup(nullptr);
    }
    EXPECT_EQ(LinesOf(t.buffer), std::vector<std::string>{"abc"});
    std::string label;
    t.buffer.GetUndoLabel(label);
    EXPECT_EQ(label, "Typing");
    // The position starts outside the text, so the caret checked below must have been set by the
    // undo.
    TextPos caret{9, 9};
    ASSERT_TRUE(t.buffer.CanUndoStep());
    t.buffer.UndoStep(caret);
    EXPECT_EQ(LinesOf(t.buffer), std::vector<std::string>{""});
    EXPECT_EQ(caret, (TextPos{0, 0}));
    EXPECT_FALSE(t.buffer.CanUndoStep());
    t.buffer.GetRedoLabel(label);
    EXPECT_EQ(label, "Typing");
    t.buffer.RedoStep(caret);
    EXPECT_EQ(LinesOf(t.buffer), std::vector<std::string>{"abc"});
    EXPECT_EQ(caret, (TextPos{3, 0}));
    t.buffer.UndoStep(caret);
    // The undone typing is still waiting to be redone here; the paste drops it, which empties the
    // redo label.
    t.Insert({0, 0}, "z", EDIT_ACT_PASTE);
    EXPECT_FALSE(t.buffer.CanRedoStep());
    t.buffer.GetRedoLabel(label);
    EXPECT_EQ(label, "");
    t.buffer.GetUndoLabel(label);
    EXPECT_EQ(label, "Paste");
    EXPECT_TRUE(t.buffer.IsLastUndoRangeValid());
}

TEST(TextBuffer, TheRecordLimitDropsTheOldestWholeGroup) {
    BufferOn t("");
    // The oldest group holds two records.
    t.buffer.OpenUndoGroup(false);
    t.Insert({0, 0}, "A");
    t.Insert({1, 0}, "B");
    t.buffer.CloseUndoGroup(nullptr);
    // 2 + 1022 records fill the history to exactly 1024 without dropping one. The next record
    // makes 1025, and the oldest group goes with both of its records, which leaves 1023. Dropping
    // just one would leave half a group that undo could not take back as a step.
    for (int i = 0; i < 1022; ++i) t.Insert({2, 0}, "x");
    ASSERT_EQ(t.buffer.GetUndoRecordCount(), 1024);
    t.Insert({2, 0}, "y");  // record 1,025
    EXPECT_EQ(t.buffer.GetUndoRecordCount(), 1023);
    EXPECT_TRUE(t.buffer.GetUndoRecord(0).kind & CCrystalTextBuffer::kUndoGroupStart);
    TextPos caret;
    while (t.buffer.CanUndoStep()) t.buffer.UndoStep(caret);
    // Both records of the dropped group stay done; everything after it is undone.
    EXPECT_EQ(LinesOf(t.buffer), std::vector<std::string>{"AB"});
    while (t.buffer.CanRedoStep()) t.buffer.RedoStep(caret);
    // From 1023 records, the first insertion reaches 1024 and each of the other two drops a group
    // of one record, so the count stays there.
    for (int i = 0; i < 3; ++i) t.Insert({0, 0}, "z");
    EXPECT_EQ(t.buffer.GetUndoRecordCount(), 1024);
}

// The modified flag must say whether the text differs from the saved one at
// every step back, also after the oldest groups were dropped at the limit.
TEST(TextBuffer, TheSavedMarkMovesWithDroppedGroups) {
    TempFolder dir;
    const std::string path = (dir.path / "s.as").string();
    struct Case {
        int savedAfter, editsAfter;
        bool reachable;
    } cases[] = {{10, 1024, true}, {10, 1020, true}, {0, 1030, false}};
    // With 10 + 1024 edits the 10 before the save are dropped, and the last undo ends exactly at
    // the saved text. With 10 + 1020 just 6 are dropped, so undo passes the saved text and goes
    // on. With 0 + 1030 the first 6 edits after the save are gone, and the saved text is out of
    // reach.
    for (const auto& [savedAfter, editsAfter, reachable] : cases) {
        SCOPED_TRACE(editsAfter);
        BufferOn t("");
        for (int i = 0; i < savedAfter; ++i) t.Insert({i, 0}, "s");
        ASSERT_TRUE(t.buffer.SaveText(path.c_str()));
        EXPECT_FALSE(t.buffer.IsModified());
        const std::string saved = AllText(t.buffer);
        for (int i = 0; i < editsAfter; ++i) t.Insert({0, 0}, "n");
        TextPos caret;
        while (t.buffer.CanUndoStep()) {
            t.buffer.UndoStep(caret);
            // The flag is compared with the real text at every step, so a mark that is off by even
            // one record fails here.
            ASSERT_EQ(t.buffer.IsModified(), AllText(t.buffer) != saved) << t.buffer.GetUndoCursor();
        }
        // Where the saved state was dropped with the oldest records, no undo reaches it.
        EXPECT_EQ(AllText(t.buffer) == saved, reachable && editsAfter + savedAfter == 1034);
        t.buffer.RedoStep(caret);
        EXPECT_TRUE(t.buffer.IsModified());
    }
}

// The save is made after two edits. Undoing both and making two others brings the history back to
// the same length with "xy" in place of "ab", so a saved mark kept as a mere position would
// wrongly report an unmodified text.
TEST(TextBuffer, ASavedStateInADiscardedRedoTailIsNotReachedAgain) {
    TempFolder dir;
    const std::string path = (dir.path / "s.as").string();
    BufferOn t("");
    t.Insert({0, 0}, "a");
    t.Insert({1, 0}, "b");
    ASSERT_TRUE(t.buffer.SaveText(path.c_str()));
    TextPos caret;
    t.buffer.UndoStep(caret);
    t.buffer.UndoStep(caret);
    EXPECT_TRUE(t.buffer.IsModified());
    t.Insert({0, 0}, "x");
    t.Insert({1, 0}, "y");
    EXPECT_EQ(AllText(t.buffer), "xy");
    EXPECT_TRUE(t.buffer.IsModified());
    t.buffer.UndoStep(caret);
    t.buffer.RedoStep(caret);
    EXPECT_TRUE(t.buffer.IsModified());
}

TEST(TextBuffer, AGroupLargerThanTheLimitStaysOneStepThatRestoresTheText) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += (i ? "\r\nline " : "line ") + std::to_string(i);
    BufferOn t("");
    t.Insert({0, 0}, text.c_str(), EDIT_ACT_PASTE);
    t.buffer.OpenUndoGroup(false);
    for (int i = 0; i < 2000; ++i) t.Insert({0, i}, "\t", EDIT_ACT_INDENT);
    t.buffer.CloseUndoGroup(nullptr);
    // The paste before the group was dropped at the limit, but the group itself is kept whole
    // although it is larger than 1024. Undo therefore stops at the pasted text.
    EXPECT_EQ(t.buffer.GetUndoRecordCount(), 2000);
    EXPECT_TRUE(t.buffer.IsLastUndoRangeValid());
    TextPos caret;
    ASSERT_TRUE(t.buffer.CanUndoStep());
    t.buffer.UndoStep(caret);
    EXPECT_EQ(AllText(t.buffer), text);
    EXPECT_EQ(caret, (TextPos{0, 0}));
    t.buffer.RedoStep(caret);
    EXPECT_EQ(t.buffer.GetLineView(1999), "\tline 1999");
    EXPECT_EQ(t.buffer.GetUndoCursor(), 2000);
    // The next edit drops the big group as a whole.
    t.Insert({0, 0}, "x");
    EXPECT_EQ(t.buffer.GetUndoRecordCount(), 1);
}

// A text of a few thousand lines lives in many chunks: edits that add and take away lines across
// their boundaries keep every line in place, and undoing them all gives the text back.
TEST(TextBuffer, LongTextsKeepTheirLinesThroughEditsAcrossManyChunks) {
    std::vector<std::string> model;
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        model.push_back("line " + std::to_string(i));
        text += (i ? "\r\n" : "") + model.back();
    }
    BufferOn b(text);
    struct Edit {
        bool insert;
        int line, endLine;  // the lines removed (insert: where)
        int copies;         // the lines inserted
    };
    const std::vector<Edit> edits = {
        {true, 383, 0, 3}, {true, 511, 0, 700}, {false, 380, 1300, 0},  {true, 0, 0, 1},
        {false, 0, 2, 0},  {true, 2000, 0, 40}, {false, 1500, 2450, 0}, {true, 10, 0, 1200},
    };
    for (const Edit& e : edits) {
        if (e.insert) {
            std::string added;
            std::vector<std::string> lines;
            for (int k = 0; k < e.copies; ++k) {
                lines.push_back("new " + std::to_string(e.line) + "." + std::to_string(k));
                // Each added line carries its own CR LF and goes in at column 0, so the line that
                // was there moves down unchanged, as in the model.
                added += lines.back() + "\r\n";
            }
            int endLine = 0, endChar = 0;
            ASSERT_TRUE(b.buffer.InsertTextAt(nullptr, e.line, 0, added.c_str(), endLine, endChar, EDIT_ACT_PASTE));
            model.insert(model.begin() + e.line, lines.begin(), lines.end());
        } else {
            // From the start of e.line to the start of e.endLine.
            ASSERT_TRUE(b.buffer.RemoveTextRange(nullptr, e.line, 0, e.endLine, 0, EDIT_ACT_DELETE));
            model.erase(model.begin() + e.line, model.begin() + e.endLine);
        }
        ASSERT_EQ(LinesOf(b.buffer), model);
    }
    TextPos caret;
    while (b.buffer.CanUndoStep()) b.buffer.UndoStep(caret);
    // The eight edits stay far below the record limit, so undo can reach the starting text.
    EXPECT_EQ(AllText(b.buffer), text);
}

TEST(TextBuffer, BookmarksMoveBetweenLinesAndMarksWrap) {
    BufferOn t("0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8");
    const std::uint32_t mark3 = LINEFLAG_NUMBERED_MARK0 << 3;
    t.buffer.ChangeLineFlag(2, mark3, true);
    t.view.seen.clear();
    t.buffer.ChangeLineFlag(7, mark3, true);
    ASSERT_EQ(t.view.seen.size(), 2u);
    EXPECT_EQ(t.view.seen[0].line, 2);
    EXPECT_EQ(t.view.seen[1].line, 7);
    EXPECT_EQ(t.view.seen[0].flags, 0x0300u);
    EXPECT_FALSE(t.view.seen[0].hasHint);
    EXPECT_EQ(t.buffer.GetLineFlagWord(2), 0u);
    EXPECT_EQ(t.buffer.FindSingleFlagLine(mark3), 7);
    t.view.seen.clear();
    t.buffer.ChangeLineFlag(4, mark3 | 1u, true);  // two bits: nothing
    t.buffer.ChangeLineFlag(7, mark3, true);       // no change: nothing
    EXPECT_TRUE(t.view.seen.empty());
    // Line -1 with false clears the mark wherever it is.
    t.buffer.ChangeLineFlag(-1, mark3, false);
    EXPECT_EQ(t.buffer.FindFlaggedLine(mark3), -1);

    t.buffer.ChangeLineFlag(5, LINEFLAG_MARK, true, false);
    EXPECT_EQ(t.buffer.FindNextMarkedLine(5), 5);
    EXPECT_EQ(t.buffer.FindPrevMarkedLine(5), 5);
    t.buffer.ChangeLineFlag(1, LINEFLAG_MARK, true, false);
    EXPECT_EQ(t.buffer.FindNextMarkedLine(5), 1);
    EXPECT_EQ(t.buffer.FindNextMarkedLine(2), 5);
    EXPECT_EQ(t.buffer.FindPrevMarkedLine(1), 5);
    EXPECT_EQ(t.buffer.FindPrevMarkedLine(3), 1);
    EXPECT_EQ(SingleBitIndex(0x80000), 19);
    EXPECT_EQ(SingleBitIndex(0), -1);
    EXPECT_EQ(SingleBitIndex(6), -1);
}

// A refusal must leave no trace: no changed text, no undo record and no broadcast.
TEST(TextBuffer, AWriteLockedBufferRefusesEveryEdit) {
    BufferOn t("ab");
    t.buffer.SetWriteLocked(true);
    int endLine = 0, endChar = 0;
    EXPECT_FALSE(t.buffer.InsertTextAt(nullptr, 0, 0, "x", endLine, endChar, EDIT_ACT_TYPING));
    EXPECT_FALSE(t.buffer.RemoveTextRange(nullptr, 0, 0, 0, 1, EDIT_ACT_DELETE));
    EXPECT_EQ(LinesOf(t.buffer), std::vector<std::string>{"ab"});
    EXPECT_FALSE(t.buffer.CanUndoStep());
    EXPECT_TRUE(t.view.seen.empty());
}

// The first line end sets the style for the whole file: CR LF, LF CR or a lone LF, and DOS when
// none is found. Other line ends are then kept as text, as in "b\r". A NUL cuts off the rest of
// its line; the explicit length 7 keeps the bytes behind it in the test string.
TEST(TextBuffer, LoadingDetectsTheLineEndStyle) {
    TempFolder dir;
    struct Case {
        std::string bytes;
        int style;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb", LINE_END_DOS, {"a", "b"}},
        {"a\n\rb\n\r", LINE_END_UNIX, {"a", "b", ""}},
        {"a\nb\r\nc", LINE_END_MAC, {"a", "b\r", "c"}},
        {"a\rb", LINE_END_DOS, {"a\rb"}},
        {"a\r\r\nb\r\nc", LINE_END_DOS, {"a\r\r\nb", "c"}},
        {"", LINE_END_DOS, {""}},
        {std::string("ab\0c\r\nd", 7), LINE_END_DOS, {"ab", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        CCrystalTextBuffer b;
        NotingView view;
        view.AttachBuffer(&b);
        view.seen.clear();
        ASSERT_TRUE(b.LoadText(dir.Write("f.as", c.bytes).string().c_str()));
        EXPECT_EQ(b.GetLineEndStyle(), c.style);
        EXPECT_EQ(LinesOf(b), c.lines);
        EXPECT_FALSE(b.IsModified());
        ASSERT_FALSE(view.seen.empty());
        EXPECT_EQ(view.seen.back().flags, TEXTCHG_RESET);
        EXPECT_EQ(view.seen.back().line, -1);
        view.DetachBuffer();
    }
    CCrystalTextBuffer missing;
    EXPECT_FALSE(missing.LoadText((dir.path / "none.as").string().c_str()));
}

TEST(TextBuffer, LoadingReadsLongLinesAndWholeBlocks) {
    TempFolder dir;
    const std::string longLine(100000, 'q');
    // 32,766 letters and CR LF make a file of exactly 32,768 bytes that ends with its line end,
    // which must still give an empty last line.
    std::string exact(32768 - 2, 'w');
    exact += "\r\n";
    for (const std::string& bytes : {longLine + "\r\nend", exact}) {
        CCrystalTextBuffer b;
        ASSERT_TRUE(b.LoadText(dir.Write("f.as", bytes).string().c_str()));
        EXPECT_EQ(AllText(b), bytes);
        EXPECT_EQ(b.GetLineTotal(), 2);
    }
}

TEST(TextBuffer, SavingWritesTheStyleLineEndsAndLoadsBackTheSame) {
    TempFolder dir;
    const fs::path path = dir.path / "out.as";
    BufferOn t("a\r\nb\r\n");
    ASSERT_TRUE(t.buffer.SaveText(path.string().c_str()));
    EXPECT_EQ(ReadBytes(path), "a\r\nb\r\n");
    // The style passed applies to this save. Line ends stand between lines, and the final one here
    // comes from the empty third line.
    ASSERT_TRUE(t.buffer.SaveText(path.string().c_str(), LINE_END_UNIX));
    EXPECT_EQ(ReadBytes(path), "a\n\rb\n\r");
    ASSERT_TRUE(t.buffer.SaveText(path.string().c_str(), LINE_END_MAC));
    EXPECT_EQ(ReadBytes(path), "a\nb\n");
    CCrystalTextBuffer back;
    ASSERT_TRUE(back.LoadText(path.string().c_str()));
    EXPECT_EQ(LinesOf(back), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

// A non-zero error number makes the step fail. Just the rename gets one, so the temporary file is
// already written in full when the save breaks off.
class FailingRename : public platform::WriteStepProbe {
public:
    int Before(platform::WriteStep step, const fs::path&) override {
        return step == platform::WriteStep::Rename ? EACCES : 0;
    }
};

TEST(TextBuffer, AFailedRenameKeepsTheTargetAndTheTemporaryFile) {
    TempFolder dir;
    const fs::path path = dir.Write("keep.as", "old text");
    BufferOn t("new\r\ntext");
    // The edit marks the text as modified, so the check below shows that a failed save leaves the
    // mark alone.
    t.Insert({0, 0}, "+");
    FailingRename probe;
    t.buffer.SetWriteProbe(&probe);
    EXPECT_FALSE(t.buffer.SaveText(path.string().c_str()));
    EXPECT_EQ(ReadBytes(path), "old text");
    EXPECT_TRUE(t.buffer.IsModified());
    // The new text survives in the temporary file beside the target, and the buffer remembers its
    // name until a later save succeeds.
    const std::string kept = t.buffer.GetKeptTempFile();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(fs::path(kept).parent_path(), dir.path);
    EXPECT_EQ(ReadBytes(kept), "+new\r\ntext");
    t.buffer.SetWriteProbe(nullptr);
    EXPECT_TRUE(t.buffer.SaveText(path.string().c_str()));
    EXPECT_TRUE(t.buffer.GetKeptTempFile().empty());
    EXPECT_EQ(ReadBytes(path), "+new\r\ntext");
}

// CR LF counts as one line end, and a lone CR or LF as one each. "\n\r\n\r" is thus read as LF, CR
// LF, CR and gives three, although loading takes LF CR as one.
TEST(TextBuffer, LineEndsBecomeCrLf) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\nb", "a\r\nb"}, {"a\r\nb", "a\r\nb"}, {"a\rb\n", "a\r\nb\r\n"}, {"\n\r\n\r", "\r\n\r\n\r\n"}, {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(ToCrLfLineEnds(in), out) << in;
}

TEST(TextBuffer, ActionNames) {
    CCrystalTextBuffer b;
    std::string name;
    EXPECT_TRUE(b.GetActionName(EDIT_ACT_DELETE, name));
    EXPECT_EQ(name, "Delete");
    EXPECT_TRUE(b.GetActionName(EDIT_ACT_AUTO_INDENT, name));
    EXPECT_EQ(name, "Auto Indent");
    // Numbers outside the known actions return false, at both ends of the range.
    EXPECT_FALSE(b.GetActionName(11, name));
    EXPECT_FALSE(b.GetActionName(-1, name));
}

}  // namespace glim::editor::tbtest
