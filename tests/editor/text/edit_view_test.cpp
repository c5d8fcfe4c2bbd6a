// The editing view: typing and its undo groups, Enter with automatic indentation,
// Delete and Backspace over UTF-8, Tab and Shift+Tab, Cut and Paste, Replace's
// saved range, and dropping text.

#include "editor/text/edit_view.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/host/scripted_host.h"
#include "base/settings/profile.h"
#include "editor/text/script_editor.h"

#include "text_view_fixture.h"

namespace glim::editor::evtest {

using tvtest::RecordingHost;
namespace fs = std::filesystem;

// A window whose drag ends by dropping on the view at `dropAt`.
class DropHost : public RecordingHost {
public:
    CCrystalEditView* view = nullptr;
    PointI dropAt;
    int DoDragDrop(const std::string& text, int effects) override {
        draggedText = text;
        dragEffects = effects;
        if (view->OnDragEnter(true, dropAt, false) == kDropEffectNone) return kDropEffectNone;
        return view->OnDrop(true, text, dropAt) ? kDropEffectMove : kDropEffectNone;
    }
};

template <class View = CCrystalEditView>
struct EditOn : tvtest::ViewOnText<View> {
    DropHost win;

    // The text with no history, in a window that drops.
    explicit EditOn(const std::vector<std::string>& lines) : tvtest::ViewOnText<View>(lines) {
        this->buffer.DiscardUndo();
        win.view = &this->view;
        this->view.SetHost(&win);
        this->view.Events().OnSetFocus();
    }
    // The view leaves the buffer while its window still exists.
    ~EditOn() { this->view.DetachBuffer(); }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < this->buffer.GetLineTotal(); ++i) lines.emplace_back(this->buffer.GetLineView(i));
        return lines;
    }
    void Caret(TextPos p) {
        this->view.Selection().SetSelectionRange(p, p);
        this->view.Selection().SetAnchorPos(p);
        this->view.SetCaretTextPos(p);
    }
    void Select(TextPos from, TextPos to) {
        this->view.Selection().SetAnchorPos(from);
        this->view.Selection().SetSelectionRange(from, to);
        this->view.SetCaretTextPos(to);
    }
    void Type(std::u32string_view text) {
        for (char32_t c : text) this->view.OnChar(c);
    }
    int UndoSteps() {
        int n = 0;
        while (this->buffer.CanUndoStep()) {
            this->view.OnUndoEdit();
            ++n;
        }
        return n;
    }
};

using Lines = std::vector<std::string>;

TEST(EditView, TypingUndoesInRunsBrokenAtEachSpace) {
    EditOn<> t({""});
    EXPECT_EQ(t.view.GetRedoMenuText(), "&Redo\tCtrl+Y");
    EXPECT_EQ(t.view.GetUndoMenuText(), "&Undo\tCtrl+Z");
    t.Type(U"abc def");
    EXPECT_EQ(t.Lines(), Lines{"abc def"});
    EXPECT_EQ(t.view.GetUndoMenuText(), "&Undo Typing\tCtrl+Z");
    t.view.OnUndoEdit();
    EXPECT_EQ(t.Lines(), Lines{"abc"});
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{3, 0}));
    EXPECT_EQ(t.view.GetRedoMenuText(), "&Redo Typing\tCtrl+Y");
    t.view.OnUndoEdit();
    EXPECT_EQ(t.Lines(), Lines{""});
    t.view.OnRedoEdit();
    t.view.OnRedoEdit();
    EXPECT_EQ(t.Lines(), Lines{"abc def"});
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{7, 0}));

    // A code point goes in as its UTF-8 bytes; typed over, a whole sequence goes.
    t.Caret({0, 0});
    t.Type(U"\u00e9");
    EXPECT_EQ(t.Lines(), Lines{"\xc3\xa9"
                               "abc def"});
    t.Caret({0, 0});
    t.view.OnCommand(text_cmd::kSwitchOvrMode);
    t.Type(U"\u20ac");
    EXPECT_EQ(t.Lines(), Lines{"\xe2\x82\xac"
                               "abc def"});
    t.Type(U"x\x01");
    EXPECT_EQ(t.Lines(), Lines{"\xe2\x82\xac"
                               "xbc def"});
}

TEST(EditView, PastedTextGetsCrLfAndJoinsTheNextTypedCharacter) {
    EditOn<> t({"ab"});
    t.win.clipboard = "x\ny\rz\r\n";
    t.Caret({1, 0});
    t.view.OnCommand(cmd::ID_PASTE_SHAPES);
    EXPECT_EQ(t.Lines(), (Lines{"ax", "y", "z", "b"}));
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{0, 3}));
    t.Type(U"q");
    EXPECT_EQ(t.view.GetUndoMenuText(), "&Undo Paste\tCtrl+Z");
    t.view.OnUndoEdit();
    EXPECT_EQ(t.Lines(), Lines{"ab"});
    // Over a selection the group starts with removing it.
    t.Select({0, 0}, {1, 0});
    t.view.OnPasteText();
    EXPECT_EQ(t.Lines(), (Lines{"x", "y", "z", "b"}));
    EXPECT_EQ(t.view.GetUndoMenuText(), "&Undo Delete Selection\tCtrl+Z");
    t.view.OnUndoEdit();
    EXPECT_EQ(t.Lines(), Lines{"ab"});
}

TEST(EditView, EnterAfterTwoTabsUndoesInTwoSteps) {
    for (const char* line : {"\t\t", "\t\tab"}) {
        SCOPED_TRACE(line);
        EditOn<> t({line});
        const int end = static_cast<int>(std::string(line).size());
        t.Caret({end, 0});
        t.view.OnChar(13);
        EXPECT_EQ(t.Lines(), (Lines{line, "\t\t"}));
        EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{2, 1}));
        EXPECT_EQ(t.view.GetUndoMenuText(), "&Undo Auto Indent\tCtrl+Z");
        t.view.OnUndoEdit();
        EXPECT_EQ(t.Lines(), (Lines{line, ""}));
        EXPECT_EQ(t.view.GetUndoMenuText(), "&Undo Typing\tCtrl+Z");
        t.view.OnUndoEdit();
        EXPECT_EQ(t.Lines(), Lines{line});
        EXPECT_FALSE(t.buffer.CanUndoStep());
    }
}

TEST(EditView, EnterInTypeOverModeMovesDownExceptOnTheLastLine) {
    EditOn<> t({"  one", "  two"});
    t.view.OnToggleTypeOver();
    t.Caret({3, 0});
    t.view.OnChar(13);
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{0, 1}));
    EXPECT_FALSE(t.buffer.CanUndoStep());
    t.Caret({5, 1});
    t.view.OnChar(13);
    EXPECT_EQ(t.Lines(), (Lines{"  one", "  two", ""}));
}

TEST(EditView, DeleteAndBackspaceStepOverWholeCharacters) {
    // "a", e acute (2 bytes), the euro sign (3 bytes), "b".
    EditOn<> t(
        {"a\xc3\xa9\xe2\x82\xac"
         "b",
         "cd"});
    t.Caret({1, 0});
    t.view.OnDeleteForward();
    EXPECT_EQ(t.Lines()[0],
              "a\xe2\x82\xac"
              "b");
    t.Caret({4, 0});
    t.view.OnDeleteBackward();
    EXPECT_EQ(t.Lines()[0], "ab");
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{1, 0}));
    EXPECT_EQ(t.view.GetUndoMenuText(), "&Undo Backspace\tCtrl+Z");
    // At a line's end Delete joins the next line; at the text's end it does nothing.
    t.Caret({2, 0});
    t.view.OnDeleteForward();
    EXPECT_EQ(t.Lines(), Lines{"abcd"});
    const int records = t.buffer.GetUndoRecordCount();
    t.Caret({4, 0});
    t.view.OnDeleteForward();
    t.Caret({0, 0});
    t.view.OnDeleteBackward();
    EXPECT_EQ(t.Lines(), Lines{"abcd"});
    EXPECT_EQ(t.buffer.GetUndoRecordCount(), records);
    // Backspace with a selection deletes it.
    t.Select({1, 0}, {3, 0});
    t.view.OnDeleteBackward();
    EXPECT_EQ(t.Lines(), Lines{"ad"});
    EXPECT_EQ(t.view.GetUndoMenuText(), "&Undo Delete\tCtrl+Z");
}

TEST(EditView, TabOverSeveralLinesIndentsEachAsOneStep) {
    struct Case {
        TextPos from, to;
        int first, last;
    } cases[] = {{{3, 2}, {0, 5}, 2, 4}, {{3, 2}, {1, 5}, 2, 5}, {{0, 5}, {1, 6}, 5, 6}};
    const Lines text = {"line0", "line1", "line2", "line3", "line4", "line5", "line6"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        EditOn<> t(text);
        t.Select(c.from, c.to);
        t.view.OnTabKey();
        const Lines now = t.Lines();
        for (int i = 0; i < 7; ++i) EXPECT_EQ(now[i], (i >= c.first && i <= c.last ? "\t" : "") + text[i]) << i;
        TextPos from, to;
        t.view.Selection().GetSelectionRange(from, to);
        EXPECT_EQ(from, (TextPos{0, c.first}));
        EXPECT_EQ(t.UndoSteps(), 1);
        EXPECT_EQ(t.Lines(), text);
    }
}

TEST(EditView, ShiftTabOverSeveralLinesRemovesOneIndentEach) {
    const Lines text = {"   \tx", "      y", "\t\tz", "  a", "b", "", "    \tc"};
    EditOn<> t(text);
    t.Select({0, 0}, {2, 6});
    t.view.OnBackTabKey();
    EXPECT_EQ(t.Lines(), (Lines{"x", "  y", "\tz", "a", "b", "", "\tc"}));
    EXPECT_EQ(t.view.GetUndoMenuText(), "&Undo Indent\tCtrl+Z");
    EXPECT_EQ(t.UndoSteps(), 1);
    EXPECT_EQ(t.Lines(), text);
}

TEST(EditView, TabAndShiftTabOnOneLine) {
    EditOn<> t({"          ", "abcdefgh", "a\tbc"});
    // Shift+Tab moves the caret back to the previous stop without editing.
    const std::pair<int, int> moves[] = {{8, 4}, {6, 4}, {4, 0}, {0, 0}};
    for (const auto& [from, to] : moves) {
        t.Caret({from, 0});
        t.view.OnBackTabKey();
        EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{to, 0})) << from;
    }
    EXPECT_FALSE(t.buffer.CanUndoStep());
    // Type-over Tab moves to the next stop, stopping after a tab it steps over.
    t.view.OnToggleTypeOver();
    t.Caret({1, 1});
    t.view.OnTabKey();
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{4, 1}));
    t.Caret({0, 2});
    t.view.OnTabKey();
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{2, 2}));
    EXPECT_FALSE(t.buffer.CanUndoStep());
    // Otherwise a tab replaces the selection.
    t.view.OnToggleTypeOver();
    t.Select({1, 1}, {3, 1});
    t.view.OnTabKey();
    EXPECT_EQ(t.Lines()[1], "a\tdefgh");
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{2, 1}));
}

TEST(EditView, CutRemovesTheTextOnlyWhenTheClipboardTookIt) {
    EditOn<> t({"keep this", "line"});
    t.win.clipboardAccepts = false;
    t.Select({5, 0}, {2, 1});
    t.view.OnCutText();
    EXPECT_EQ(t.Lines(), (Lines{"keep this", "line"}));
    EXPECT_TRUE(t.view.Selection().HasSelection());
    EXPECT_FALSE(t.buffer.CanUndoStep());
    t.win.clipboardAccepts = true;
    t.view.OnCommand(cmd::ID_CUT_SHAPES);
    EXPECT_EQ(t.win.clipboard, "this\r\nli");
    EXPECT_EQ(t.Lines(), Lines{"keep ne"});
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{5, 0}));
    EXPECT_EQ(t.view.GetUndoMenuText(), "&Undo Cut\tCtrl+Z");
}

TEST(EditView, ADragWithinTheViewMovesTextAsOneUndoStep) {
    EditOn<> t({"  hello world", "  second", "x"});
    // The last edit was Enter under an unindented line: a refused drop below an
    // indented line must not indent.
    t.Caret({1, 2});
    t.view.OnChar(13);
    const Lines before = t.Lines();
    ASSERT_EQ(before, (Lines{"  hello world", "  second", "x", ""}));

    // Onto its own selection: nothing moves, the caret goes there.
    t.Select({2, 1}, {8, 1});
    t.win.dropAt = t.Cell(4, 1);
    t.view.Mouse().OnLButtonDown(t.Cell(3, 1), 0);
    t.view.Mouse().OnMouseMove(t.Cell(4, 1));
    EXPECT_EQ(t.win.dragEffects, kDropEffectCopy | kDropEffectMove);
    EXPECT_EQ(t.Lines(), before);
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{4, 1}));
    EXPECT_FALSE(t.view.IsDropCaretShown());
    const int records = t.buffer.GetUndoRecordCount();

    // Elsewhere: the text moves, selected at its new place, and one Undo puts it back.
    t.Select({2, 0}, {7, 0});
    t.win.dropAt = t.Cell(13, 0);
    t.view.Mouse().OnLButtonDown(t.Cell(3, 0), 0);
    t.view.Mouse().OnMouseMove(t.Cell(4, 0));
    EXPECT_EQ(t.Lines(), (Lines{"   worldhello", "  second", "x", ""}));
    TextPos from, to;
    t.view.Selection().GetSelectionRange(from, to);
    EXPECT_EQ(from, (TextPos{8, 0}));
    EXPECT_EQ(to, (TextPos{13, 0}));
    EXPECT_EQ(t.buffer.GetUndoRecordCount(), records + 2);
    EXPECT_EQ(t.view.GetUndoMenuText(), "&Undo Drag And Drop\tCtrl+Z");
    t.view.OnUndoEdit();
    EXPECT_EQ(t.Lines(), before);
}

TEST(EditView, DroppedTextFromElsewhereGetsCrLfAndARefusedDropChangesNothing) {
    EditOn<> t({"ab"});
    EXPECT_EQ(t.view.OnDragEnter(true, t.Cell(1, 0), true), kDropEffectCopy);
    EXPECT_TRUE(t.view.IsDropCaretShown());
    EXPECT_EQ(t.view.GetDragOverPos(), (TextPos{1, 0}));
    EXPECT_TRUE(t.view.OnDrop(true, "1\n2", t.Cell(1, 0)));
    EXPECT_EQ(t.Lines(), (Lines{"a1", "2b"}));
    EXPECT_FALSE(t.view.IsDropCaretShown());
    EXPECT_FALSE(t.view.OnDrop(false, "", t.Cell(0, 0)));
    t.view.Clipboard().DisableDragDrop(true);
    EXPECT_EQ(t.view.OnDragOver(true, t.Cell(0, 0), false), kDropEffectNone);
    EXPECT_FALSE(t.view.OnDrop(true, "z", t.Cell(0, 0)));
    EXPECT_EQ(t.Lines(), (Lines{"a1", "2b"}));
    // Hovering in the middle band scrolls nothing.
    t.view.ScrollForDrop(t.Cell(3, 3));
    EXPECT_EQ(t.view.GetFirstVisibleLine(), 0);
}

// The script editor's tool buttons follow what the editor can do now: undo only while the newest
// change lies inside the text, paste only into a text that may change.
TEST(EditView, ScriptEditorButtonsFollowWhatTheEditorCanDoNow) {
    namespace cmd = script_editor_cmd;
    EditOn<> t({"abcdef"});
    const auto enabled = [&] {
        std::string on;
        for (int id : {cmd::kCut, cmd::kCopy, cmd::kPaste, cmd::kUndo, cmd::kRedo, cmd::kAgain, cmd::kFind,
                       cmd::kReplace, cmd::kTest})
            on += ScriptEditorButtonEnabled(id, t.view) ? '1' : '0';
        return on;
    };
    // Cut Copy Paste Undo Redo Again Find Replace Test.
    EXPECT_EQ(enabled(), "000000111");
    t.win.clipboard = "zz";
    EXPECT_EQ(enabled(), "001000111");
    t.Select({1, 0}, {3, 0});
    EXPECT_EQ(enabled(), "111000111");
    // The tail deleted: the change can be undone, but its range now lies past the line's end.
    t.Select({3, 0}, {6, 0});
    t.view.OnCommand(text_cmd::kDelete);
    ASSERT_EQ(t.Lines(), Lines{"abc"});
    ASSERT_TRUE(t.buffer.CanUndoStep());
    EXPECT_EQ(enabled(), "001000111");
    t.Type(U"xy");
    EXPECT_EQ(enabled(), "001100111");
    t.view.OnUndoEdit();
    EXPECT_EQ(enabled(), "001010111") << "the typing undone; the deletion before it lies outside the text";
    t.buffer.SetWriteLocked(true);
    EXPECT_EQ(enabled(), "000010111");
}

TEST(EditView, ADragNearTheBottomEdgeScrollsOneLine) {
    EditOn<> t(Lines(30, "line"));
    // As the window reports the drag: entering, then each move.
    EXPECT_EQ(t.view.OnDragOverText(t.Cell(1, 2), 0, true), kDropEffectMove);
    EXPECT_EQ(t.view.GetFirstVisibleLine(), 0) << "entering scrolls nothing";
    EXPECT_EQ(t.view.OnDragOverText({40, t.win.height - 2}, 0, false), kDropEffectMove);
    EXPECT_EQ(t.view.GetFirstVisibleLine(), 1);
    EXPECT_TRUE(t.view.IsDropCaretShown());
    EXPECT_EQ(t.view.OnDragOverText({40, 2}, kTextMouseCtrl, false), kDropEffectCopy);
    EXPECT_EQ(t.view.GetFirstVisibleLine(), 0);
    // A text that cannot change takes no drop, and a drag over it scrolls nothing.
    t.buffer.SetWriteLocked(true);
    EXPECT_EQ(t.view.OnDragOverText({40, t.win.height - 2}, 0, false), kDropEffectNone);
    EXPECT_EQ(t.view.GetFirstVisibleLine(), 0);
    t.view.OnDragLeaveText();
    EXPECT_FALSE(t.view.IsDropCaretShown());
}

// A Replace dialog whose user replaces all "aa" by "bbb" (or keeps what the
// profile gave when told nothing).
class ReplacingView : public CCrystalEditView {
public:
    int scope = -1;
    bool selectionEnabled = false;
    TextPos searchPos, blockEnd;
    std::string keptText;
    const char* what = "aa";

protected:
    void DoReplaceDialog(CTextReplaceDlg& dlg) override {
        scope = dlg.m_nScope;
        selectionEnabled = dlg.m_bEnableScopeSelection;
        searchPos = dlg.m_ptSearchPos;
        blockEnd = dlg.m_ptBlockEnd;
        keptText = dlg.m_strText;
        if (!what) return;
        dlg.m_strText = what;
        dlg.m_sNewText = "bbb";
        dlg.OnInitDialog();
        dlg.OnReplaceAll();
    }
};

TEST(EditView, ReplaceAllInASelectionLeavesItCoveringTheReplacements) {
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    const fs::path store = fs::temp_directory_path() / ("glim_edit_view_" + std::to_string(::getpid()) + ".txt");
    fs::remove(store);
    platform::AppProfile profile("Glim", "Test", platform::RegistryStore(store));
    EditOn<ReplacingView> t({"aa aa aa tail aa"});
    t.view.SetProfile(&profile);
    t.Select({0, 0}, {8, 0});
    t.view.OnReplaceText();
    EXPECT_EQ(t.view.scope, 0);
    EXPECT_TRUE(t.view.selectionEnabled);
    EXPECT_EQ(t.view.blockEnd, (TextPos{8, 0}));
    EXPECT_EQ(t.Lines(), Lines{"bbb bbb bbb tail aa"});
    TextPos from, to;
    t.view.Selection().GetSelectionRange(from, to);
    EXPECT_EQ(from, (TextPos{0, 0}));
    EXPECT_EQ(to, (TextPos{11, 0}));
    EXPECT_EQ(profile.GetProfileString("CrystalEdit\\Replace", "ReplaceWith"), "bbb");

    // Without a selection the whole file, from the caret; the values come back from the profile.
    t.Caret({2, 0});
    t.view.what = nullptr;
    t.view.OnCommand(text_cmd::kEditReplace);
    EXPECT_EQ(t.view.scope, 1);
    EXPECT_FALSE(t.view.selectionEnabled);
    EXPECT_EQ(t.view.searchPos, (TextPos{2, 0}));
    EXPECT_EQ(t.view.keptText, "aa");
    fs::remove(store);
    fs::remove(store.string() + ".lock");
}

TEST(EditView, AWriteLockedBufferLeavesEveryCommandSilent) {
    EditOn<> t({"\tab", "cd"});
    t.buffer.SetWriteLocked(true);
    t.win.clipboard = "zz";
    t.Select({0, 0}, {1, 1});
    for (int id : std::initializer_list<int>{text_cmd::kDelete, text_cmd::kBackspace, text_cmd::kTab, text_cmd::kUntab,
                                             cmd::ID_CUT_SHAPES, cmd::ID_PASTE_SHAPES})
        t.view.OnCommand(id);
    t.Type(U"x\r");
    EXPECT_EQ(t.Lines(), (Lines{"\tab", "cd"}));
    EXPECT_FALSE(t.view.CanPasteNow());
    bool enabled = false;
    EXPECT_TRUE(t.view.IsCommandEnabled(CCrystalEditView::kIndicatorReadOnly, enabled));
    EXPECT_TRUE(enabled);
    EXPECT_FALSE(t.view.CanUndoNow());
}

}  // namespace glim::editor::evtest
