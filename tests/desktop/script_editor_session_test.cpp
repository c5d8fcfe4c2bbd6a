// The Action Script Editor on a virtual display, tried as a user would: a document whose first
// frame holds a script action on a red stage, F8 for the frame's actions, a double click on the
// action (the stage still drawn below the editor), a line typed in the editor (its keyword, string
// and comment each in its colour on screen), Undo, Redo, OK, the document saved; the saved movie, exported, traces the
// typed line's text in the player. And in the same editor: lines pasted from another program's clipboard, Ctrl+F, F3
// and Ctrl+H's Replace All, each seen in the saved script.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actions/action.h"
#include "desktop_session.h"
#include "document/doc_fixture.h"
#include "support/clip_shapes.h"
#include "support/player.h"
#include "support/temp_folder.h"

namespace glim::test {
namespace {

// The editor's colours drawn with smoothed edges: a pixel belongs to a colour's family by its hue.
bool Neutral(int a, int b) { return a - b < 16 && b - a < 16; }
bool StringRed(std::uint32_t c) {
    const int r = static_cast<int>(c >> 16), g = static_cast<int>((c >> 8) & 0xFF), b = static_cast<int>(c & 0xFF);
    return r >= 0xF0 && r - std::max(g, b) >= 0x40 && Neutral(g, b);
}
bool NumberRed(std::uint32_t c) {
    const int r = static_cast<int>(c >> 16), g = static_cast<int>((c >> 8) & 0xFF), b = static_cast<int>(c & 0xFF);
    return r < 0xE0 && r - std::max(g, b) >= 0x30 && Neutral(g, b);
}

// The pixels of a family inside the text area.
PixelBox InText(const Grab& g, bool (*family)(std::uint32_t)) {
    const PixelBox area = TextArea(g);
    PixelBox found;
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x)
            if (family(g.At(x, y))) {
                const bool first = found.Empty();
                found.left = first ? x : std::min(found.left, x);
                found.right = std::max(found.right, x);
                found.top = first ? y : std::min(found.top, y);
                found.bottom = std::max(found.bottom, y);
            }
    return found;
}

// The darkest grey drawn in a rectangle (0x100 when it holds only white and colours).
int DarkestGrey(const Grab& g, int left, int top, int right, int bottom) {
    int darkest = 0x100;
    for (int y = std::max(top, 0); y <= std::min(bottom, g.height - 1); ++y)
        for (int x = std::max(left, 0); x <= std::min(right, g.width - 1); ++x) {
            const std::uint32_t c = g.At(x, y);
            const int r = static_cast<int>(c >> 16), gr = static_cast<int>((c >> 8) & 0xFF),
                      b = static_cast<int>(c & 0xFF);
            if (c != 0xFFFFFFu && Neutral(r, gr) && Neutral(gr, b)) darkest = std::min(darkest, gr);
        }
    return darkest;
}

// A document whose first frame holds the script "n = 1;", opened in the editor on a virtual
// display, and that script's Action Script Editor opened as a user opens it.
class ScriptEditorSessionTest : public DocTest {
protected:
    void OpenScriptEditor() {
        path = Path("script.fun");
        {
            auto doc = NewDoc();
            auto script = MakeAction(ActionClass::ActionScripting);
            script->SetText("n = 1;");
            doc->GetKeyFrame(0)->AddAction(std::move(script));
            // A stage filled with red.
            CFunMovie& movie = *doc->GetMainMovie();
            const PointI o = doc->GetStageOffset();
            AddRectangleState(*doc, movie, AddRectangleParent(movie, "stage"), 0, static_cast<float>(o.x),
                              static_cast<float>(o.y), 550, 400, MakeRgb(255, 0, 0), 0, MakeRgb(255, 0, 0));
            ASSERT_TRUE(doc->OnSave(path));
        }
        session = std::make_unique<DesktopSession>(fs::path(Path("home")));
        ASSERT_TRUE(session->Ok()) << session->Error();
        ASSERT_TRUE(session->StartEditor({path}, "script")) << session->Error();
        // A first start asks whether to configure the program for a task, then whether to get help
        // in getting started: not now.
        ASSERT_TRUE(session->DeclineFirstStartQuestions());

        // F8: the frame's actions, the first one selected; a double click on it edits it. The
        // list's white runs from the window's middle up to the selected row.
        ASSERT_TRUE(session->Keys({"F8"}));
        actions = session->FindWindow("Frame Actions and Sound");
        ASSERT_FALSE(actions.empty()) << "no Frame Actions and Sound window";
        const auto listShown = [](const Grab& g) { return g.At(g.width / 2, g.height / 2) == 0xFFFFFFu; };
        const Grab list = session->GrabUntil(actions, listShown);
        ASSERT_TRUE(listShown(list)) << "no action list";
        const int rowX = list.width / 2;
        int rowY = list.height / 2;
        while (rowY > 0 && list.At(rowX, rowY - 1) == 0xFFFFFFu) --rowY;
        ASSERT_TRUE(session->XDo({"mousemove", "--window", actions, std::to_string(rowX), std::to_string(rowY - 7),
                                  "click", "--repeat", "2", "1"}));
        editor = session->FindWindow("Action Script Editor");
        ASSERT_FALSE(editor.empty()) << "the editor did not open";
        // The stage, red from edge to edge, goes on showing below the editor while it is open.
        const auto stageShows = [](const Grab& g) { return !FindPixels(g, IsRed).Empty(); };
        EXPECT_TRUE(stageShows(session->GrabOnScreenUntil(session->Window(), stageShows)))
            << "the stage is not drawn while the editor is open";
    }

    // OK (84 x 26, left of Cancel at the lower right): the script compiles and the editor closes;
    // Escape closes the frame's actions; Ctrl+S saves. The script the saved document holds.
    std::string OkAndSave(const std::string& want) {
        const Grab shown = session->GrabWindow(editor);
        if (shown.Empty()) return "<no editor window>";
        session->Click(editor, shown.width - 140, shown.height - 21);
        if (!session->WaitForWindowGone("Action Script Editor")) return "<OK did not close the editor>";
        session->XDo({"windowfocus", "--sync", actions});
        session->XDo({"key", "--clearmodifiers", "Escape"});
        if (!session->WaitForWindowGone("Frame Actions and Sound")) return "<Escape did not close the frame's actions>";
        session->Keys({"ctrl+s"});
        std::string text;
        // The editor goes on saving meanwhile.
        WaitUntil([&] {
            auto saved = NewDoc();
            if (!saved->OnOpenDocument(path) || saved->GetKeyFrame(0)->GetActionCount() != 1) return false;
            text = static_cast<const Action*>(saved->GetKeyFrame(0)->GetAction(0))->GetText();
            return text == want;
        });
        return text;
    }

    // Keys sent to a window of the editor, focused first once it has painted.
    bool KeysTo(const std::string& window, const std::vector<std::string>& keys) {
        if (session->GrabUntil(window, [](const Grab& g) { return !g.Empty(); }).Empty()) return false;
        if (!session->XDo({"windowfocus", "--sync", window})) return false;
        for (const std::string& key : keys)
            if (!session->XDo({"key", "--clearmodifiers", key})) return false;
        return true;
    }

    std::string path;
    std::unique_ptr<DesktopSession> session;
    std::string actions, editor;
};

TEST_F(ScriptEditorSessionTest, AScriptTypedInTheEditorShowsItsColoursUndoesRedoesAndTracesInThePlayer) {
    ASSERT_NO_FATAL_FAILURE(OpenScriptEditor());

    // The script shows: its number in its colour on the first line, nothing blue or bright red.
    const Grab opened = session->GrabUntil(editor, [](const Grab& g) { return !InText(g, NumberRed).Empty(); });
    const PixelBox number = InText(opened, NumberRed);
    ASSERT_FALSE(number.Empty()) << "the script did not show";
    EXPECT_TRUE(InText(opened, KeywordBlue).Empty());
    EXPECT_TRUE(InText(opened, StringRed).Empty());

    // A click in the text below the script, then Ctrl+Home, puts the caret before it; a line
    // typed there moves the number down a line once the last key is in.
    ASSERT_TRUE(session->XDo({"windowfocus", "--sync", editor}));
    const PixelBox area = TextArea(opened);
    ASSERT_TRUE(session->Click(editor, (area.left + area.right) / 2, (area.top + area.bottom) / 2));
    ASSERT_TRUE(session->XDo({"key", "--clearmodifiers", "ctrl+Home"}));
    ASSERT_TRUE(session->XDo({"type", "trace(\"hi\"); stop(); // note"}));
    ASSERT_TRUE(session->XDo({"key", "Return"}));
    const auto lineTwo = [&](const Grab& g) {
        const PixelBox b = InText(g, NumberRed);
        return !b.Empty() && b.top > number.bottom;
    };
    const Grab typed = session->GrabUntil(editor, lineTwo);
    ASSERT_TRUE(lineTwo(typed)) << "the typed line did not show";
    const int numberTop = InText(typed, NumberRed).top;
    // "stop" in blue, "hi" in red, both on the first line; "trace" in black at the line's start,
    // and the comment at its end in grey, never as dark as that.
    const PixelBox keyword = InText(typed, KeywordBlue), string = InText(typed, StringRed);
    ASSERT_FALSE(keyword.Empty()) << "no keyword colour";
    ASSERT_FALSE(string.Empty()) << "no string colour";
    EXPECT_LT(keyword.bottom, numberTop);
    EXPECT_LT(string.right, keyword.left);
    const int top = keyword.top - 2, bottom = keyword.bottom + 2, cell = (keyword.right - keyword.left + 1) / 4;
    int lineEnd = area.left;
    for (int y = top; y <= bottom; ++y)
        for (int x = area.left; x <= area.right; ++x)
            if (typed.At(x, y) != 0xFFFFFFu) lineEnd = std::max(lineEnd, x);
    ASSERT_GT(lineEnd, keyword.right + 4 * cell) << "no comment after the keyword";
    EXPECT_LT(DarkestGrey(typed, area.left, top, area.left + 2 * cell, bottom), 0x50);
    const int comment = DarkestGrey(typed, lineEnd - 3 * cell, top, lineEnd, bottom);
    EXPECT_GE(comment, 0x70);
    EXPECT_LT(comment, 0xE0);

    // Undo takes the typing back (the number leaves the second line); Redo brings it again.
    ASSERT_TRUE(session->XDo({"key", "--clearmodifiers", "ctrl+z"}));
    const auto undone = [&](const Grab& g) {
        const PixelBox b = InText(g, NumberRed);
        return b.Empty() || b.top <= number.bottom;
    };
    EXPECT_TRUE(undone(session->GrabUntil(editor, undone))) << "Undo did not take the typing back";
    ASSERT_TRUE(session->XDo({"key", "--clearmodifiers", "ctrl+y"}));
    const auto redone = [&](const Grab& g) {
        const PixelBox b = InText(g, NumberRed);
        return !b.Empty() && b.top == numberTop && !InText(g, KeywordBlue).Empty() && !InText(g, StringRed).Empty();
    };
    EXPECT_TRUE(redone(session->GrabUntil(editor, redone))) << "Redo did not bring the typing back";

    const std::string want = "trace(\"hi\"); stop(); // note\r\nn = 1;";
    ASSERT_EQ(OkAndSave(want), want);

    // The saved movie, exported, traces "hi" in the player.
    auto saved = NewDoc();
    ASSERT_TRUE(saved->OnOpenDocument(path));
    const std::string swf = Path("script.swf");
    ASSERT_TRUE(saved->ExportSwfMovie(swf, true, true));
    testing::PlayOptions options;
    options.untilTrace = "hi";
    const testing::PlayResult played = testing::PlaySwf(swf, options);
    ASSERT_TRUE(played.loaded) << played.runError;
    EXPECT_TRUE(played.Traced("hi"));
    EXPECT_TRUE(played.errors.empty());
}

TEST_F(ScriptEditorSessionTest, LinesPastedFromAnotherProgramAreFoundAgainAndReplacedEverywhere) {
    ASSERT_NO_FATAL_FAILURE(OpenScriptEditor());
    const fs::path lines = Path("lines.txt");
    WriteFile(lines, "k = 2;\nk = 3;\n");
    // Another program holds the clipboard (xclip serves it from the background).
    std::string out;
    ASSERT_EQ(RunCaptured({"sh", "-c", "xclip -selection clipboard -i '" + lines.string() + "' >/dev/null 2>&1"}, out),
              0);
    // xclip takes the clipboard from its background process: asked until it answers.
    WaitUntil([&] {
        RunCaptured({"xclip", "-selection", "clipboard", "-o"}, out);
        return out == "k = 2;\nk = 3;\n";
    });
    ASSERT_EQ(out, "k = 2;\nk = 3;\n") << "the clipboard was not taken";

    // A click in the text gives it the keys; Ctrl+V at the start: the two lines come in with
    // their line ends made CR LF.
    const Grab shown = session->GrabUntil(editor, [](const Grab& g) { return !TextArea(g).Empty(); });
    const PixelBox area = TextArea(shown);
    ASSERT_FALSE(area.Empty()) << "no text area";
    ASSERT_TRUE(session->Click(editor, (area.left + area.right) / 2, (area.top + area.bottom) / 2));
    ASSERT_TRUE(KeysTo(editor, {"ctrl+Home", "ctrl+v", "ctrl+Home"}));
    // Ctrl+F for "k" from the caret: the first line's "k" is selected and the dialog closes.
    ASSERT_TRUE(KeysTo(editor, {"ctrl+f"}));
    const std::string find = session->FindWindow("Find");
    ASSERT_FALSE(find.empty()) << "Ctrl+F opened no Find dialog";
    ASSERT_TRUE(KeysTo(find, {"alt+n"}));
    ASSERT_TRUE(session->XDo({"type", "k"}));
    ASSERT_TRUE(KeysTo(find, {"Return"}));
    ASSERT_TRUE(session->WaitForWindowGone("Find")) << "Find Next did not close the Find dialog";
    // F3 selects the next "k", on the second line; "m" typed over it replaces it.
    ASSERT_TRUE(KeysTo(editor, {"F3"}));
    ASSERT_TRUE(session->XDo({"type", "m"}));
    // Ctrl+H from the start: "= " replaced by "== " on every line; Replace All goes on until
    // nothing more is found, and says so.
    ASSERT_TRUE(KeysTo(editor, {"ctrl+Home", "ctrl+h"}));
    const std::string replace = session->FindWindow("Replace");
    ASSERT_FALSE(replace.empty()) << "Ctrl+H opened no Replace dialog";
    ASSERT_TRUE(KeysTo(replace, {"alt+n"}));
    ASSERT_TRUE(session->XDo({"type", "= "}));
    ASSERT_TRUE(KeysTo(replace, {"alt+p"}));
    ASSERT_TRUE(session->XDo({"type", "== "}));
    ASSERT_TRUE(KeysTo(replace, {"alt+a"}));
    const std::string notFound = session->FindWindow("Glimmerstride");
    ASSERT_FALSE(notFound.empty()) << "no message at the end of Replace All";
    ASSERT_TRUE(KeysTo(notFound, {"Return"}));
    ASSERT_TRUE(KeysTo(replace, {"Escape"}));
    ASSERT_TRUE(session->WaitForWindowGone("Replace")) << "Escape did not close the Replace dialog";

    const std::string want = "k == 2;\r\nm == 3;\r\nn == 1;";
    EXPECT_EQ(OkAndSave(want), want);
}

}  // namespace
}  // namespace glim::test
