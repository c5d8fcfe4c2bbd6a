// The interface levels on a virtual display, tried as a new user would: Preferences' View page
// turns the window to Advanced; there File > Import... takes a SWF movie in and shows its report,
// the frame's actions open the Action Script Editor (typed text in colour, Ctrl+F finding a word),
// the full Tools palette's fly-out bar and freehand button draw a star, a polygon and a freehand
// shape, and the Undo History list takes the three back at once; a restart finds the window at
// Advanced still, and the lists bar's switch goes back to Basic and to Wizards.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "desktop_session.h"
#include "document/doc_fixture.h"
#include "kinds/nsided/nsided.h"
#include "support/temp_folder.h"

namespace glim::test {
namespace {

using namespace std::chrono_literals;

// The lists bar's level switch: its lit and unlit faces. Wizards fills x 10 to 66 of the switch,
// Basic 85 to 160, and the Advanced frame's tag 165 to 178, all from the same top row.
bool IsSwitchLit(std::uint32_t c) { return c == 0x3A7BD5u; }
bool IsSwitchUnlit(std::uint32_t c) { return c == 0xE8E8E8u; }
struct LevelSwitch {
    int origin = -1;  // its left edge in the main window
    int y = 0;        // a row of its faces above their text
    int lit = 0;      // the level it shows: 779, 33095 or 33096
};
// The switch found by a row of its lit face in the bars above the drawing (above the face's text),
// the other faces unlit beside it on that row (the toolbar pictures use the same blue, in other
// shapes).
LevelSwitch FindLevelSwitch(const Grab& g) {
    struct Face {
        int minRun, maxRun, left, level;
    };
    constexpr Face kFaces[] = {{12, 16, 165, 33096}, {73, 78, 85, 33095}, {54, 59, 10, 779}};
    for (int y = 0; y < std::min(g.height, 160); ++y)
        for (int x = 1; x < g.width; ++x) {
            if (!IsSwitchLit(g.At(x, y)) || IsSwitchLit(g.At(x - 1, y))) continue;
            int run = 0;
            while (x + run < g.width && IsSwitchLit(g.At(x + run, y))) ++run;
            for (const Face& f : kFaces) {
                if (run < f.minRun || run > f.maxRun) continue;
                const int origin = x - f.left;
                const bool wizardsUnlit =
                    origin + 30 < g.width && origin + 30 >= 0 && IsSwitchUnlit(g.At(origin + 30, y));
                const bool basicUnlit =
                    origin + 100 < g.width && origin + 100 >= 0 && IsSwitchUnlit(g.At(origin + 100, y));
                if ((f.level == 779 || wizardsUnlit) && (f.level == 33095 || basicUnlit)) return {origin, y, f.level};
            }
        }
    return {};
}

class LevelSessionTest : public DocTest {
protected:
    // Started as a user starts it, from the work folder, on the document there.
    void Start(DesktopSession& session, bool firstStart) {
        ASSERT_TRUE(session.Ok()) << session.Error();
        ASSERT_TRUE(session.StartAsUser({"levels.fun"}, "levels", work)) << session.Error();
        if (firstStart)
            ASSERT_TRUE(session.DeclineFirstStartQuestions());
        else
            EXPECT_TRUE(session.AnswerQuestion("Tip of the Day", "Escape")) << "no Tip of the Day at the restart";
    }

    // A drag on the main window through the points, the editor following each move.
    static bool Drag(DesktopSession& session, const std::vector<PointI>& points) {
        const std::string window = session.Window();
        if (!session.XDo({"mousemove", "--window", window, std::to_string(points[0].x), std::to_string(points[0].y),
                          "mousedown", "1"}))
            return false;
        for (std::size_t i = 1; i < points.size(); ++i) {
            session.Settle();
            if (!session.XDo(
                    {"mousemove", "--window", window, std::to_string(points[i].x), std::to_string(points[i].y)}))
                return false;
        }
        session.Settle();
        return session.XDo({"mouseup", "1"});
    }

    fs::path work;
};

TEST_F(LevelSessionTest, AdvancedFromPreferencesImportsScriptsDrawsUndoesAndIsKeptUntilSwitchedBack) {
    work = m_dir / "work";
    fs::create_directories(work);
    // An empty document to work in, and a small movie to import: one red square.
    {
        auto doc = NewDoc();
        ASSERT_TRUE(doc->OnSave((work / "levels.fun").string()));
        auto movie = NewDoc();
        auto parent = std::make_unique<NSidedShape>("square", 1);
        NSidedShape* square = parent.get();
        movie->GetMainMovie()->AddShapeParent(std::move(parent));
        auto s = std::make_unique<NSidedByFrame>(square, MakeRgb(255, 0, 0), 0, MakeRgb(255, 0, 0), 1);
        const PointI o = movie->GetStageOffset();
        for (auto [dx, dy] : {std::pair{0, 0}, {60, 0}, {60, 60}, {0, 60}})
            s->AddLineVertexAt(static_cast<float>(o.x + 40 + dx), static_cast<float>(o.y + 40 + dy), 0);
        std::unique_ptr<ShapeByFrame> owned(s.release());
        movie->GetKeyFrame(0)->AddShapeNoUndo(owned, movie.get());
        movie->m_Settings.m_bCompress = false;
        const fs::path swf = work / "square.swf";
        ASSERT_TRUE(movie->ExportSwfMovie(swf.string(), true, true));
        // A Free Character tag (3, two bytes) before the closing End tag: the import has no use
        // for it and says so in its report.
        std::string bytes = ReadBytes(swf);
        ASSERT_EQ(bytes.substr(0, 3), "FWS");
        ASSERT_EQ(bytes.substr(bytes.size() - 2), std::string(2, '\0'));
        bytes.insert(bytes.size() - 2, std::string{'\xC2', '\x00', '\x01', '\x00'});
        for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>((bytes.size() >> (8 * i)) & 0xFF);
        WriteFile(swf, bytes);
    }
    const fs::path home = m_dir / "home";
    auto session = std::make_unique<DesktopSession>(home);
    ASSERT_NO_FATAL_FAILURE(Start(*session, true));
    // A first start is at Basic: its palette has no title.
    ASSERT_FALSE(session->FindNarrowWindow(200).empty()) << "no Tools palette at Basic";
    EXPECT_FALSE(session->Shows("Tools"));
    KeepGrab(session->Settle(), "level_basic");

    // File > Preferences... (above the recent-file list, greyed while it is empty, and Exit), page
    // View: the style list's Standard is checked; a click on "Advanced", the third, below it, and
    // Return for OK.
    ASSERT_TRUE(session->Keys({"alt+f", "Up", "Up", "Up", "Return"}));
    const std::string preferences = session->FindWindow("Preferences");
    ASSERT_FALSE(preferences.empty()) << "no Preferences dialog";
    KeepGrab(session->Settle(preferences), "level_preferences");
    ASSERT_TRUE(session->Click(preferences, 80, 136));
    KeepGrab(session->Settle(preferences), "level_preferences_advanced");
    ASSERT_TRUE(session->KeysTo(preferences, {"Return"}));
    ASSERT_TRUE(session->WaitForWindowGone("Preferences"));
    // Advanced: the full Tools palette, titled "Tools", and the switch's "A" tag lit.
    const std::string palette = session->FindWindow("Tools");
    ASSERT_FALSE(palette.empty()) << "the Advanced level's Tools palette did not open";
    const auto showsLevel = [](int level) {
        return [level](const Grab& g) { return FindLevelSwitch(g).lit == level; };
    };
    const Grab advanced = session->GrabUntil(showsLevel(33096));
    KeepGrab(advanced, "level_advanced");
    EXPECT_EQ(FindLevelSwitch(advanced).lit, 33096) << "the level switch does not show Advanced";

    // File > Import... (after New, Open, Save and Save As): SWF, editable movie, the file, the
    // media folder as offered; the report window shows.
    ASSERT_TRUE(session->Keys({"alt+f", "Down", "Down", "Down", "Down", "Return"}));
    const std::string choice = session->FindWindow("Import");
    ASSERT_FALSE(choice.empty()) << "File > Import... opened no Import dialog";
    // Its first choice, "SWF (Flash Movie)", then OK at the lower right.
    const Grab choices = session->Settle(choice);
    KeepGrab(choices, "level_import_choice");
    ASSERT_TRUE(session->Click(choice, 70, 50));
    ASSERT_TRUE(session->Click(choice, choices.width - 145, choices.height - 23));
    const std::string mode = session->FindWindow("Import SWF Flash Movie");
    ASSERT_FALSE(mode.empty()) << "no SWF import dialog";
    KeepGrab(session->Settle(mode), "level_import_mode");
    ASSERT_TRUE(session->KeysTo(mode, {"Down", "Return"}));
    const std::string file = session->FindWindow("Import SWF as an Editable Movie");
    ASSERT_FALSE(file.empty()) << "no file dialog for the SWF";
    ASSERT_TRUE(session->GrabUntil(file, [](const Grab& g) { return !g.Empty(); }).width > 0);
    ASSERT_TRUE(session->XDo({"windowfocus", "--sync", file}));
    ASSERT_TRUE(session->XDo({"type", (work / "square.swf").string()}));
    ASSERT_TRUE(session->KeysTo(file, {"Return"}));
    const std::string folder = session->FindWindow("Folder for Imported Images and Sounds");
    ASSERT_FALSE(folder.empty()) << "no media folder dialog";
    ASSERT_TRUE(session->KeysTo(folder, {"Return"}));
    session->Settle();
    KeepGrab(session->GrabWindow("root"), "level_after_import");
    const std::string report = session->FindWindow("SWF Import Report");
    ASSERT_FALSE(report.empty()) << "the import showed no report";
    KeepGrab(session->Settle(report), "level_swf_report");
    // The imported square shows on the stage.
    const Grab imported = session->GrabUntil([](const Grab& g) { return !FindPixels(g, IsRed).Empty(); });
    KeepGrab(imported, "level_imported");
    EXPECT_FALSE(FindPixels(imported, IsRed).Empty()) << "the imported square does not show";
    ASSERT_TRUE(session->KeysTo(report, {"Escape"}));
    session->WaitForWindowGone("SWF Import Report", 5s);

    // F8, the frame's actions; "add" (Tab from the tabs), its first item "Action Script...".
    ASSERT_TRUE(session->Keys({"F8"}));
    const std::string actions = session->FindWindow("Frame Actions and Sound");
    ASSERT_FALSE(actions.empty()) << "no Frame Actions and Sound window";
    ASSERT_TRUE(session->KeysTo(actions, {"Tab"}));
    const int shown = session->ShownWindows();
    ASSERT_TRUE(session->XDo({"key", "--clearmodifiers", "space"}));
    session->WaitForMoreWindows(shown);
    KeepGrab(session->GrabWindow("root"), "level_add_menu");
    ASSERT_TRUE(session->XDo({"key", "--clearmodifiers", "Down"}));
    ASSERT_TRUE(session->XDo({"key", "--clearmodifiers", "Return"}));
    const std::string editor = session->FindWindow("Action Script Editor");
    ASSERT_FALSE(editor.empty()) << "the Action Script Editor did not open";
    // The editor takes the keyboard a moment after it shows; a click in its text takes it at once,
    // so that no typed key goes to the dialog's other controls on a slow machine.
    const Grab opened = session->GrabUntil(editor, [](const Grab& g) { return !TextArea(g).Empty(); });
    const PixelBox text = TextArea(opened);
    ASSERT_FALSE(text.Empty()) << "the editor shows no text area";
    ASSERT_TRUE(session->Click(editor, (text.left + text.right) / 2, (text.top + text.bottom) / 2));
    ASSERT_TRUE(session->KeysTo(editor, {"ctrl+Home"}));
    ASSERT_TRUE(session->XDo({"type", "stop(); // here"}));
    const Grab typed = session->GrabUntil(editor, [](const Grab& g) { return !FindPixels(g, KeywordBlue).Empty(); });
    KeepGrab(typed, "level_script");
    const PixelBox keyword = FindPixels(typed, KeywordBlue);
    ASSERT_FALSE(keyword.Empty()) << "the keyword is not coloured";
    // Ctrl+F for "here" from the start: found and selected (the last four of the line's fifteen
    // characters), and the dialog closes; the rest of the line stays as it was.
    // The word found ends the line, where the caret stood after typing: the start is taken once
    // the caret's place has left the line's end, not from a grab the key may not have reached.
    const auto caretPlaceChanged = [](const Grab& now, const Grab& before) {
        return ChangedPixels(now, before, 0, now.height - 40, 140, now.height) > 0;
    };
    const Grab atEnd = session->Settle(editor);
    ASSERT_TRUE(session->KeysTo(editor, {"ctrl+Home"}));
    const Grab atStart = session->GrabUntil(editor, [&](const Grab& g) { return caretPlaceChanged(g, atEnd); });
    ASSERT_TRUE(caretPlaceChanged(atStart, atEnd)) << "Ctrl+Home did not move the caret to the line's start";
    // Ctrl+F, the word, Return. The word is searched for once it shows in the dialog: keys typed
    // before its box took the focus are lost on a busy machine, and are typed again, as a user
    // types again. When the caret has not moved once the dialog is gone, the user searches again.
    // The caret's place, in the field at the lower left, moves from the line's start to the end
    // of the word found; the text stays as it was.
    const auto caretMoved = [&](const Grab& g) { return caretPlaceChanged(g, atStart); };
    Grab found = atStart;
    for (int search = 0; search < 3 && !caretMoved(found); ++search) {
        if (search > 0) std::cerr << "the caret did not move after Find Next; searching again\n";
        ASSERT_TRUE(session->KeysTo(editor, {"ctrl+f"}));
        const std::string find = session->FindWindow("Find");
        ASSERT_FALSE(find.empty()) << "Ctrl+F opened no Find dialog";
        const Grab findEmpty = session->Settle(find);
        bool typedWord = false;
        for (int attempt = 0; attempt < 3 && !typedWord; ++attempt) {
            ASSERT_TRUE(session->KeysTo(find, {"alt+n", "ctrl+a"}));
            ASSERT_TRUE(session->XDo({"type", "here"}));
            const Grab word = session->GrabUntil(find, [&](const Grab& g) { return g.rgb != findEmpty.rgb; });
            typedWord = word.rgb != findEmpty.rgb;
        }
        ASSERT_TRUE(typedWord) << "the word never showed in the Find dialog";
        ASSERT_TRUE(session->KeysTo(find, {"Return"}));
        EXPECT_TRUE(session->WaitForWindowGone("Find")) << "Find Next did not close the Find dialog";
        found = session->GrabUntil(editor, caretMoved, std::chrono::seconds(20));
    }
    KeepGrab(found, "level_script_found");
    EXPECT_TRUE(caretMoved(found)) << "Find Next did not move to the word";
    EXPECT_EQ(ChangedPixels(found, atStart, keyword.left + 3, keyword.top - 3, keyword.right + 40, keyword.bottom + 3),
              0);
    // Cancel, at the lower right.
    ASSERT_TRUE(session->Click(editor, found.width - 50, found.height - 22));
    EXPECT_TRUE(session->WaitForWindowGone("Action Script Editor")) << "Cancel did not close the editor";
    ASSERT_TRUE(session->KeysTo(actions, {"Escape"}));
    ASSERT_TRUE(session->WaitForWindowGone("Frame Actions and Sound"));

    // The palette: two columns of 34 x 30 buttons, 2 px apart. Standard shapes is row 4's right
    // button, its fly-out in the lower right corner square; the freehand button row 5's right one.
    const Grab tools = session->Settle(palette);
    ASSERT_FALSE(tools.Empty());
    KeepGrab(tools, "level_palette");
    const int column = (tools.width - 6) / 2;
    const auto buttonLeft = [&](int c) { return 2 + c * (column + 2); };
    const auto buttonTop = [](int row) { return 2 + row * 32; };
    const Grab empty = session->Settle();
    const int cx = empty.width / 2, cy = empty.height / 2 + 60;
    const auto drawWithFlyout = [&](int index, int dx) {
        ASSERT_TRUE(session->Click(palette, buttonLeft(1) + column - 3, buttonTop(4) + 27));
        const std::string flyout = session->FindWindowSized([](int w, int h) { return h > 0 && h < 40 && w > 100; });
        ASSERT_FALSE(flyout.empty()) << "the shapes fly-out did not open";
        const Grab bar = session->Settle(flyout);
        KeepGrab(bar, "level_flyout");
        const int button = (bar.width - 2 - 6) / 7;
        ASSERT_TRUE(session->Click(flyout, 1 + index * (button + 1) + button / 2, bar.height / 2));
        // The number of points or sides is asked first: as offered.
        const std::string count =
            session->FindWindowSized([](int w, int h) { return w > 150 && w < 500 && h > 40 && h < 200; }, 10s);
        ASSERT_FALSE(count.empty()) << "no question for the number of points or sides";
        KeepGrab(session->Settle(count), "level_shape_count");
        ASSERT_TRUE(session->KeysTo(count, {"Return"}));
        ASSERT_TRUE(Drag(*session, {{cx + dx - 30, cy - 30}, {cx + dx, cy}, {cx + dx + 30, cy + 30}}));
    };
    ASSERT_NO_FATAL_FAILURE(drawWithFlyout(5, -200));  // Star
    const auto drawnAt = [&](int dx) {
        return [&, dx](const Grab& g) {
            return ChangedPixels(g, empty, cx + dx - 32, cy - 32, cx + dx + 32, cy + 32) > 50;
        };
    };
    EXPECT_TRUE(drawnAt(-200)(session->GrabUntil(drawnAt(-200)))) << "no star";
    ASSERT_NO_FATAL_FAILURE(drawWithFlyout(6, -60));  // Polygon
    EXPECT_TRUE(drawnAt(-60)(session->GrabUntil(drawnAt(-60)))) << "no polygon";
    ASSERT_TRUE(session->Click(palette, buttonLeft(1) + column / 2, buttonTop(5) + 15));  // Freehand
    ASSERT_TRUE(Drag(
        *session, {{cx + 60, cy - 20}, {cx + 100, cy - 30}, {cx + 110, cy + 10}, {cx + 80, cy + 30}, {cx + 60, cy}}));
    const Grab drawn = session->GrabUntil(drawnAt(80));
    KeepGrab(drawn, "level_drawn");
    EXPECT_TRUE(drawnAt(80)(drawn)) << "no freehand shape";

    // Edit > Undo History... (below Undo, and Redo when the style lets a disabled item be lit):
    // the third row takes the three shapes back.
    std::string history;
    for (int downs = 1; downs <= 2 && history.empty(); ++downs) {
        if (downs > 1) {
            ASSERT_TRUE(session->Keys({"Escape", "Escape"}));  // whatever the first try left open
        }
        // The rows are chosen once the menu shows: a busy machine can take seconds to open it.
        const int shown = session->ShownWindows();
        ASSERT_TRUE(session->Keys({"alt+e"}));
        session->WaitForMoreWindows(shown);
        std::vector<std::string> keys(static_cast<std::size_t>(downs), "Down");
        keys.push_back("Return");
        for (const std::string& key : keys) ASSERT_TRUE(session->XDo({"key", key}));
        history = session->FindWindowSized([](int w, int h) { return w == 220 && h == 160; }, downs == 1 ? 30s : 20s);
    }
    ASSERT_FALSE(history.empty()) << "Edit > Undo History... opened no list";
    KeepGrab(session->Settle(history), "level_history");
    ASSERT_TRUE(session->KeysTo(history, {"Down", "Down", "Return"}));
    const auto undone = [&](const Grab& g) {
        return ChangedPixels(g, empty, cx - 240, cy - 40, cx + 120, cy + 40) == 0;
    };
    const Grab back = session->GrabUntil(undone);
    KeepGrab(back, "level_undone");
    EXPECT_TRUE(undone(back)) << "the three shapes are not all undone";

    // Saved and closed; started again, the window is at Advanced still.
    ASSERT_TRUE(session->Keys({"ctrl+s"}));
    session->Settle();
    ASSERT_TRUE(session->Keys({"alt+f", "x"}));
    EXPECT_EQ(session->WaitForExit(60), 0);
    session.reset();
    session = std::make_unique<DesktopSession>(home);
    ASSERT_NO_FATAL_FAILURE(Start(*session, false));
    EXPECT_FALSE(session->FindWindow("Tools").empty()) << "the restart is not at Advanced";
    const Grab again = session->GrabUntil(showsLevel(33096));
    KeepGrab(again, "level_restarted");
    const LevelSwitch kept = FindLevelSwitch(again);
    ASSERT_EQ(kept.lit, 33096) << "the restart does not show the Advanced tag";

    // The switch's Basic zone (84 to 161), then, on the Basic lists bar, its Wizards zone (9 to 67).
    ASSERT_TRUE(session->Click(kept.origin + 120, kept.y + 6));
    const Grab basic = session->GrabUntil(showsLevel(33095));
    KeepGrab(basic, "level_basic_again");
    const LevelSwitch basicSwitch = FindLevelSwitch(basic);
    ASSERT_EQ(basicSwitch.lit, 33095) << "Basic is not lit";
    EXPECT_TRUE(session->WaitForWindowGone("Tools", 10s)) << "the Advanced palette stayed";
    ASSERT_TRUE(session->Click(basicSwitch.origin + 38, basicSwitch.y + 6));
    // The Wizards level offers its suggestions in a window of their own, over the bars: closed.
    const std::string suggestions =
        session->FindWindowSized([](int w, int h) { return w > 300 && w < 500 && h > 80 && h < 200; }, 10s);
    if (!suggestions.empty()) {
        EXPECT_TRUE(session->KeysTo(suggestions, {"Escape"}));
    }
    const Grab wizards = session->GrabUntil(showsLevel(779));
    KeepGrab(wizards, "level_wizards");
    EXPECT_EQ(FindLevelSwitch(wizards).lit, 779) << "Wizards is not lit";
    ASSERT_TRUE(session->Keys({"alt+f", "x"}));
    EXPECT_EQ(session->WaitForExit(60), 0);
}

}  // namespace
}  // namespace glim::test
