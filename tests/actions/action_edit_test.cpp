/*
 * Tests how actions describe themselves and what their edit dialogs accept, alter or refuse,
 * without opening a window. EditAction passes the dialog and its starting values to a
 * ScriptedEditor, which records them and returns the values a test wants; the test then looks at
 * the action and at the record. Refusals are asked of RefusalOf directly, with values made by
 * EditValuesOf. Tests that can raise message boxes install a ScriptedHost through a HostGuard
 * first, queue the answers before the call and read the messages afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "actions/action.h"
#include "actions/action_edit.h"
#include "base/host/scripted_host.h"
#include "script/compile_unit.h"
#include "script/syntax_display.h"

namespace glim::test {
namespace {

// Answers every dialog with OK and the values a test gives, or with Cancel.
class ScriptedEditor : public ActionEditor {
public:
    // Dialog and values are recorded before the answer is looked at, so a test can inspect them
    // after a Cancel as well. The result starts as a copy of the offered values, so an answer
    // changes only the fields it names.
    std::optional<ActionEditValues> Run(const Action&, const ActionDialogInfo& dialog,
                                        const ActionEditValues& values) override {
        shown = dialog;
        offered = values;
        if (!answer) return std::nullopt;
        ActionEditValues out = values;
        (*answer)(out);
        return out;
    }
    // Without a function the editor cancels, which is also how it starts out. A function that does
    // nothing is OK with unchanged values.
    std::optional<std::function<void(ActionEditValues&)>> answer;
    // Both records keep the last dialog until the next one runs, so a test that expects no dialog
    // must clear them first.
    ActionDialogInfo shown;
    ActionEditValues offered;
};

TEST(ActionDescriptions, TextsOfTheClasses) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    // Builds an action and lets the given function set it up, so that each row of the table below
    // stands on its own.
    auto make = [](ActionClass id, auto set) {
        auto a = MakeAction(id);
        set(*a);
        return a;
    };
    // Leaves the action as MakeAction built it; the button classes tried this way describe
    // themselves with a release event.
    auto none = [](Action&) {};
    // The flags at places 1 and 3 are set, and the description names release and roll over in that
    // order.
    const Action::Events releaseAndRollOver{0, 1, 0, 1, 0, 0, 0};
    const Action::Events noEvents{};
    // The double space before "on release" in some rows belongs to the expected text. Key frames
    // are counted from 0 in the action but from 1 in the description, so index 2 reads "Key frame
    // 3".
    struct Case {
        std::unique_ptr<Action> action;
        const char* description;
        const char* typeName;
    } cases[] = {
        {make(ActionClass::BtnPlayMovie, [&](Action& a) { a.SetEvents(releaseAndRollOver); }),
         "Play movie on release, roll over", "play"},
        {make(ActionClass::BtnPlayMovie, [&](Action& a) { a.SetEvents(noEvents); }), "Play movie", "play"},
        {make(ActionClass::BtnFSCommand, none), "FS Command  on release", "FS Command"},
        {make(ActionClass::BtnPrint, none), "Print  on release", "print"},
        {make(ActionClass::BtnMouseEvent, [&](Action& a) { a.SetEvents(noEvents); }), "", "mouse event"},
        {make(ActionClass::BtnMouseEvent, none), "On release", "mouse event"},
        {make(ActionClass::LoadMovie,
              [](Action& a) {
                  a.SetText("m.swf");
                  a.SetLevel(2);
              }),
         "Load m.swf at level 2", ""},
        {make(ActionClass::GetURL, [](Action& a) { a.SetText("x.html"); }), "Get x.html", ""},
        {make(ActionClass::BtnGetURL,
              [](Action& a) {
                  a.SetText("x.html");
                  a.SetText2("_top");
              }),
         "Get x.html (_top) on release", "get url"},
        {make(ActionClass::BtnStopSoundsTellTarget, [](Action& a) { a.SetTarget("t"); }), "Stop sounds in t on release",
         "stop sounds"},
        {make(ActionClass::UnloadMovie, [](Action& a) { a.SetLevel(4); }), "Unload movie at level 4", ""},
        {make(ActionClass::SetDynamicText, [](Action& a) { a.SetDynamicTextObject("txt1", "txt1var"); }),
         "Set txt1 [txt1var]", ""},
        {make(ActionClass::DefineMovie, none), "QuickTime movie", ""},
        {make(ActionClass::BtnJavascript, none), "Javascript Command  on release", "javascript"},
        {make(ActionClass::ClickTagAction, none), "getURL(clickTAG)", "getURL(clickTAG)"},
        {make(ActionClass::ActionScripting, none), "Action Script", ""},
        {make(ActionClass::SpriteActionScripting, none), "Action Script", "action script"},
        {make(ActionClass::GoToFrame, [](Action& a) { a.SetGoTo(1, 0, 1, 0, 0); }), "Go to previous frame", ""},
        {make(ActionClass::BtnGoToFrame, [](Action& a) { a.SetGoTo(1, 0, 0, 1, 0); }), "Go to next frame  on release",
         "next frame"},
        {make(ActionClass::BtnGoToFrame, [](Action& a) { a.SetGoTo(0, 1, 0, 0, 2); }),
         "Go to Key frame 3 and play  on release", "go to frame"},
    };
    for (const Case& c : cases) {
        // Both checks print the class name, as the rows have no names of their own to tell a
        // failure by.
        EXPECT_EQ(c.action->Describe(), c.description) << c.action->GetClassName();
        EXPECT_EQ(c.action->GetTypeName(), c.typeName) << c.action->GetClassName();
    }
    // The stop-sounds tell-target class keeps the plain description.
    EXPECT_EQ(MakeAction(ActionClass::BtnStopSoundsTellTarget)->GetDescription(), "Stop Sounds");
}

TEST(ActionDescriptions, OverviewItemsAreTheDescriptionOrTheScriptsLines) {
    using Labels = std::vector<std::string>;
    auto script = MakeAction(ActionClass::ActionScripting);
    EXPECT_EQ(script->OverviewLabels(nullptr, nullptr), Labels{""});
    script->SetText("a();\r\n\r\nb();\r\n");
    // Three line breaks make four labels: the blank line keeps its place, and the break at the end
    // opens one more.
    EXPECT_EQ(script->OverviewLabels(nullptr, nullptr), (Labels{"a();", "", "b();", ""}));
    EXPECT_EQ(MakeAction(ActionClass::StopMovie)->OverviewLabels(nullptr, nullptr), Labels{"Stop movie"});
}

TEST(ActionEditing, OkAppliesTheDialogsValuesAndTellsWhetherOneChanged) {
    ScriptedEditor editor;
    auto url = MakeAction(ActionClass::BtnGetURL);
    // Unchanged values: no change unless the action is new.
    editor.answer = [](ActionEditValues&) {};
    // The second argument says whether the action is new. A new action counts as changed even when
    // OK brings back the values it was offered, hence the two different results.
    EXPECT_FALSE(EditAction(*url, false, editor));
    EXPECT_TRUE(EditAction(*url, true, editor));
    EXPECT_EQ(editor.shown.templateId, 361);
    EXPECT_TRUE(editor.shown.events);
    // The get-URL dialog keeps a line break; the event flags count as a change.
    editor.answer = [](ActionEditValues& v) { v.url = "a\r\nb"; };
    EXPECT_TRUE(EditAction(*url, false, editor));
    EXPECT_EQ(url->GetText(), "a\r\nb");
    // Only the event is set here; the URL from the step before comes back through the offered
    // values and is still there at the end.
    editor.answer = [](ActionEditValues& v) { v.events[kPress] = 1; };
    EXPECT_TRUE(EditAction(*url, false, editor));
    EXPECT_EQ(url->GetEvent(kPress), 1);
    // Cancel changes nothing.
    editor.answer.reset();
    // Cancel wins over the flag for a new action: the result is false, and the text of the earlier
    // edit stays.
    EXPECT_FALSE(EditAction(*url, true, editor));
    EXPECT_EQ(url->GetText(), "a\r\nb");
    // Nothing to edit: true at once, no dialog.
    editor.shown = {};
    // The editor is still set to cancel, so an opened dialog would give false. The cleared record
    // confirms that none was shown.
    EXPECT_TRUE(EditAction(*MakeAction(ActionClass::PlayMovie), false, editor));
    EXPECT_EQ(editor.shown.kind, ActionDialog::None);
}

TEST(ActionEditing, DialogsCleanWhatTheyTakeOver) {
    ScriptedEditor editor;
    // The two values together hold all three kinds of line break, so one answer tries them all.
    editor.answer = [](ActionEditValues& v) {
        v.url = "x\r\ny\nz";
        v.window = "a\rb";
    };
    // Every cleaned field loses its line breaks, CR LF, CR and LF alike, and nothing takes their place.
    for (ActionClass id : {ActionClass::LoadVariables, ActionClass::BtnLoadVariables, ActionClass::FSCommand,
                           ActionClass::BtnFSCommand, ActionClass::Javascript, ActionClass::BtnJavascript,
                           ActionClass::SendVariables, ActionClass::BtnSendVariables}) {
        // Each class starts from a fresh action, so the text found is the work of this one edit.
        auto a = MakeAction(id);
        EXPECT_TRUE(EditAction(*a, false, editor));
        EXPECT_EQ(a->GetText(), "xyz") << a->GetClassName();
    }
    auto fs = MakeAction(ActionClass::BtnFSCommand);
    EXPECT_TRUE(EditAction(*fs, false, editor));
    EXPECT_EQ(fs->GetText2(), "ab");
    // Empty commands start with their prefix.
    editor.answer.reset();
    // The editor cancels here, which is enough: only the values offered to the dialog matter, and
    // they are recorded first.
    EditAction(*MakeAction(ActionClass::FSCommand), false, editor);
    EXPECT_EQ(editor.offered.url, "FScommand:");
    EditAction(*MakeAction(ActionClass::BtnJavascript), false, editor);
    EXPECT_EQ(editor.offered.url, "Javascript:");
    // JavaScript keeps at most 10000 characters; a layer other than 0 or 1 is 0.
    editor.answer = [](ActionEditValues& v) { v.url = std::string(12000, 'j'); };
    auto js = MakeAction(ActionClass::Javascript);
    EditAction(*js, false, editor);
    EXPECT_EQ(js->GetText().size(), kMaxJavascriptLength);
    // Another letter than before, so the text left by the previous edit cannot pass for the new
    // one.
    editor.answer = [](ActionEditValues& v) { v.url = std::string(kMaxJavascriptLength, 'k'); };
    EditAction(*js, false, editor);
    EXPECT_EQ(js->GetText(), std::string(kMaxJavascriptLength, 'k')) << "exactly the longest code stays whole";
    // An FS command and its arguments keep their first 1023 characters, then lose their line breaks.
    editor.answer = [](ActionEditValues& v) {
        v.url = std::string(1100, 'c');
        v.window = "a\r\n" + std::string(1100, 'g');
    };
    for (ActionClass id : {ActionClass::FSCommand, ActionClass::BtnFSCommand}) {
        auto command = MakeAction(id);
        EXPECT_TRUE(EditAction(*command, false, editor));
        EXPECT_EQ(command->GetText(), std::string(1023, 'c')) << command->GetClassName();
        // The order of the two steps shows in the length. The first 1023 characters are the a, CR,
        // LF and 1020 times g; without the breaks 1021 remain. Removing the breaks first would
        // leave 1022 times g.
        EXPECT_EQ(command->GetText2(), "a" + std::string(1020, 'g')) << command->GetClassName();
    }
    editor.answer = [](ActionEditValues& v) { v.layer = 5; };
    auto movie = MakeAction(ActionClass::DefineMovie);
    EXPECT_TRUE(EditAction(*movie, false, editor));
    // The action holds the corrected layer, not the 5 that the dialog returned.
    EXPECT_EQ(movie->GetLayer(), 0);
    // Define Movie keeps the first 512 characters of its URL.
    editor.answer = [](ActionEditValues& v) { v.url = std::string(600, 'd'); };
    EXPECT_TRUE(EditAction(*movie, false, editor));
    // The limit cuts the end off: of the 600 characters typed, the first ones are kept.
    EXPECT_EQ(movie->GetText(), std::string(kMaxDefineMovieUrlLength, 'd'));
}

// The return value does not tell whether the action was written to: a new variable name is stored
// although the result is false. A new object name does give true.
TEST(ActionEditing, TheVariableNameAloneIsNoChange) {
    ScriptedEditor editor;
    auto a = MakeAction(ActionClass::SetDynamicText);
    editor.answer = [](ActionEditValues& v) { v.variableName = "other"; };
    // The last argument lists the text objects the dialog can offer; the check below finds that
    // one entry in the offered values.
    EXPECT_FALSE(EditAction(*a, false, editor, false, {{"txt1", "other"}}));
    EXPECT_EQ(a->GetVariableName(), "other");
    EXPECT_EQ(editor.offered.textObjects.size(), 1u);
    editor.answer = [](ActionEditValues& v) { v.objectName = "txt1"; };
    EXPECT_TRUE(EditAction(*a, false, editor));
    EXPECT_EQ(a->GetObjectName(), "txt1");
}

TEST(ActionEditing, GoToAndScriptValues) {
    ScriptedEditor editor;
    auto go = MakeAction(ActionClass::BtnGoToFrame);
    editor.answer = [](ActionEditValues& v) { v.keyFrame = 4; };
    // The fourth argument asks for the dialog with scenes, and the template id checked below
    // depends on it. The key frame is stored as given, without a shift between dialog and action.
    EXPECT_TRUE(EditAction(*go, false, editor, true));
    EXPECT_EQ(go->GetKeyFrameIndex(), 4);
    EXPECT_EQ(editor.shown.templateId, 4612);
    // The result is not needed: the call is made for the template shown when the scenes argument
    // is left out.
    EditAction(*MakeAction(ActionClass::GoToFrame), false, editor);
    EXPECT_EQ(editor.shown.templateId, 370);

    auto script = MakeAction(ActionClass::ActionScripting);
    // The text and its error flag arrive together, as from a script closed with errors. The
    // changed text is what makes the result true.
    editor.answer = [](ActionEditValues& v) {
        v.text = "stop(";
        v.badScript = 1;
    };
    EXPECT_TRUE(EditAction(*script, false, editor));
    EXPECT_EQ(script->GetScriptOption(), 1);
    // The error flag alone is no change.
    editor.answer = [](ActionEditValues& v) { v.badScript = 0; };
    // As with the variable name, the flag is stored although the result is false.
    EXPECT_FALSE(EditAction(*script, false, editor));
    EXPECT_EQ(script->GetScriptOption(), 0);
}

TEST(ActionEditing, TheScriptEditorAsksAboutErrorsBeforeItCloses) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    auto frame = MakeAction(ActionClass::ActionScripting);
    EXPECT_EQ(ConfirmEditedScript(*frame, "stop();"), ScriptEditEnd::Close);
    EXPECT_TRUE(host.Messages().empty());
    // The compiler's message of the error comes first, then the question.
    auto answer = [&](int result) {
        host.QueueAnswer(platform::IDOK);
        host.QueueAnswer(result);
    };
    answer(platform::IDYES);
    // Yes to the question keeps the editor open; No, tried next, closes it with the errors left
    // in.
    EXPECT_EQ(ConfirmEditedScript(*frame, "stop("), ScriptEditEnd::StayOpen);
    answer(platform::IDNO);
    EXPECT_EQ(ConfirmEditedScript(*frame, "stop("), ScriptEditEnd::CloseWithErrors);
    // Stops the test before back() is called on an empty list. The messages add up over the calls,
    // so the last one is the latest question.
    ASSERT_GE(host.Messages().size(), 2u);
    EXPECT_EQ(host.Messages().back().text, kScriptErrorsQuestion);
    // A button script is read as handlers: a plain statement is an error there.
    auto button = MakeAction(ActionClass::BtnActionScripting);
    answer(platform::IDNO);
    EXPECT_EQ(ConfirmEditedScript(*button, "stop();"), ScriptEditEnd::CloseWithErrors);
    // No answers are queued for this call, as a script that parses asks nothing.
    EXPECT_EQ(ConfirmEditedScript(*button, "on (release) { stop(); }"), ScriptEditEnd::Close);
}

// Check Syntax reads the script as the place it runs in does and always tells what it found.
TEST(ActionEditing, CheckSyntaxReportsTheFirstErrorOrNone) {
    struct Case {
        ActionClass cls;
        const char* script;
        const char* shown;  // the start of the one message
    };
    const Case cases[] = {
        {ActionClass::ActionScripting, "stop();\r\nplay();", "No errors."},
        {ActionClass::ActionScripting, "stop();\r\nplay();\r\nstop(", "Line 3: "},
        {ActionClass::BtnActionScripting, "on (release) {\r\n  stop();\r\n}", "No errors."},
        {ActionClass::BtnActionScripting, "stop();", "Line 1: "},
        {ActionClass::SpriteActionScripting, "onClipEvent (load) {\r\n  stop();\r\n}", "No errors."},
        {ActionClass::SpriteActionScripting, "stop();", "Line 1: "},
    };
    for (const Case& c : cases) {
        // A new host for each case starts with an empty message list, so exactly one message can
        // be expected and read at index 0.
        platform::ScriptedHost host;
        platform::HostGuard guard(host);
        auto action = MakeAction(c.cls);
        const bool clean = CheckScriptSyntax(*action, c.script);
        ASSERT_EQ(host.Messages().size(), 1u) << c.script;
        const std::string& shown = host.Messages()[0].text;
        // rfind with position 0 can match only at the start, so this is a test for a prefix; the
        // compiler's own wording after it is left open.
        EXPECT_EQ(shown.rfind(c.shown, 0), 0u) << c.script << " -> " << shown;
        EXPECT_EQ(clean, std::string(c.shown) == "No errors.") << c.script;
        // The mask takes the icon out of the flags, so the buttons of the message box do not
        // matter here.
        EXPECT_EQ(host.Messages()[0].flags & platform::MB_ICONMASK,
                  clean ? platform::MB_ICONINFORMATION : platform::MB_ICONWARNING)
            << c.script;
        // After the line number there must be some text that says what is wrong.
        if (!clean) {
            EXPECT_GT(shown.size(), std::string(c.shown).size());
        }
    }
}

TEST(ActionEditing, GetUrlKeepsItsLengthsAndRefusesALongTarget) {
    ScriptedEditor editor;
    auto url = MakeAction(ActionClass::GetURL);
    const ActionDialogInfo dialog = DialogOf(*url);
    struct Case {
        std::size_t targetLength;
        bool refused;
    };
    // The lengths stand on both sides of the limit: a target of exactly the longest length passes,
    // and one character more is refused.
    for (const Case& c :
         {Case{0, false}, Case{kMaxGetUrlTargetLength, false}, Case{kMaxGetUrlTargetLength + 1, true}}) {
        ActionEditValues v = EditValuesOf(*url);
        v.window.assign(c.targetLength, 't');
        EXPECT_EQ(RefusalOf(dialog, v).empty(), !c.refused) << c.targetLength;
    }
    ActionEditValues tooLong = EditValuesOf(*url);
    // The number is written out to go with the 500 in the expected message, so a changed limit has
    // to be changed here as well.
    tooLong.window.assign(501, 't');
    EXPECT_EQ(RefusalOf(dialog, tooLong), "Please enter no more than 500 characters.");
    // The same long target passes in the FS command dialog: the refusal belongs to the dialog and
    // not to the value.
    EXPECT_TRUE(RefusalOf(DialogOf(*MakeAction(ActionClass::FSCommand)), tooLong).empty());
    // Send Variables' target has the same limit.
    EXPECT_EQ(RefusalOf(DialogOf(*MakeAction(ActionClass::SendVariables)), tooLong),
              "Please enter no more than 500 characters.");

    // The URL keeps 511 characters; the chosen target is stored as it stands.
    editor.answer = [](ActionEditValues& v) {
        v.url = std::string(600, 'u');
        v.window = "_blank";
    };
    EXPECT_TRUE(EditAction(*url, false, editor));
    // The URL is treated differently from the target: one that is too long is cut without a
    // refusal, so the edit still succeeds.
    EXPECT_EQ(url->GetText().size(), kMaxGetUrlLength);
    EXPECT_EQ(url->GetText2(), "_blank");
}

TEST(ActionEditing, DialogsWithAHelpButtonOpenTheirTopic) {
    // The frame and button forms alike; the other dialogs have no help button.
    const struct {
        ActionClass id;
        bool scenes;
        const char* topic;
    } topics[] = {
        {ActionClass::GetURL, false, "Context Help/geturl.htm"},
        {ActionClass::BtnGetURL, false, "Context Help/geturl.htm"},
        {ActionClass::GoToFrame, true, "Context Help/gotoframe.htm"},
        {ActionClass::GoToFrame, false, "Context Help/gotoframe.htm"},
        {ActionClass::BtnGoToFrame, true, "Context Help/gotoframe.htm"},
        {ActionClass::BtnGoToFrame, false, "Context Help/gotoframe.htm"},
        {ActionClass::LoadMovie, false, "Context Help/loadmovie.htm"},
        {ActionClass::BtnLoadMovie, false, "Context Help/loadmovie.htm"},
        {ActionClass::BtnLoadVariables, false, "Context Help/loaddynamictext.htm"},
        {ActionClass::UnloadMovie, false, nullptr},
        {ActionClass::BtnUnloadMovie, false, nullptr},
        {ActionClass::BtnSendVariables, false, nullptr},
        {ActionClass::BtnStopMovie, false, nullptr},
    };
    for (const auto& t : topics) {
        const ActionDialogInfo info = DialogOf(*MakeAction(t.id), t.scenes);
        // Adds the template id to a failure's output, as the checks below do not say which row
        // they belong to.
        SCOPED_TRACE(info.templateId);
        if (t.topic)
            EXPECT_STREQ(HelpTopicOf(info), t.topic);
        else
            EXPECT_EQ(HelpTopicOf(info), nullptr);
    }
}

TEST(ActionEditing, TheLevelFieldTakesAnIntegerFromZeroToOneHundred) {
    const char* const range = "Please enter an integer between 0 and 100.";
    struct Case {
        const char* typed;
        const char* refusal;
    };
    // The number of twenty digits is too large for a 64-bit integer, yet it must be refused for
    // its range and not as something other than a number. The same goes for -1, while 1a must not
    // be read as 1.
    const Case cases[] = {{"0", ""},
                          {"100", ""},
                          {"7", ""},
                          {"101", range},
                          {"99999999999999999999", range},
                          {"-1", range},
                          {"", kNotAnInteger},
                          {"1a", kNotAnInteger},
                          {"x", kNotAnInteger}};
    for (ActionClass id : {ActionClass::LoadMovie, ActionClass::UnloadMovie}) {
        auto action = MakeAction(id);
        const ActionDialogInfo dialog = DialogOf(*action);
        for (const Case& c : cases) {
            ActionEditValues v = EditValuesOf(*action);
            // The typed text is a field of its own beside the level, and it is what gets checked
            // here.
            v.levelText = c.typed;
            EXPECT_EQ(RefusalOf(dialog, v), c.refusal) << action->GetClassName() << " '" << c.typed << "'";
        }
        // Without a typed text (a scripted editor) the level is taken as it is.
        EXPECT_TRUE(RefusalOf(dialog, EditValuesOf(*action)).empty());
    }
    // Only the level dialogs check it.
    ActionEditValues v = EditValuesOf(*MakeAction(ActionClass::GetURL));
    v.levelText = "101";
    // The level dialogs refuse this very text, as the table above shows.
    EXPECT_TRUE(RefusalOf(DialogOf(*MakeAction(ActionClass::GetURL)), v).empty());
}

TEST(ActionEditing, TheDebugTreesShowAParsedScriptOrNothingAfterAnError) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    auto frame = MakeAction(ActionClass::ActionScripting);
    struct Case {
        const char* script;
        std::size_t statements;
        std::size_t functions;
    };
    // In the last script the call inside f belongs to the function, so the global statements are
    // the two calls after it and the functions are one.
    for (const Case& c :
         {Case{"", 0, 0}, Case{"stop();", 1, 0}, Case{"function f() { play(); }\nstop();\nplay();", 2, 1}}) {
        const auto trees = ScriptDebugTrees(*frame, c.script);
        // The trees are read through the optional below, so a failed parse has to end the test
        // here.
        ASSERT_TRUE(trees.has_value()) << c.script;
        EXPECT_EQ((*trees)[0].text, "Global Statements");
        EXPECT_EQ((*trees)[1].text, "Functions");
        EXPECT_TRUE((*trees)[0].expanded && (*trees)[1].expanded);
        EXPECT_EQ((*trees)[0].children.size(), c.statements) << c.script;
        EXPECT_EQ((*trees)[1].children.size(), c.functions) << c.script;
    }
    EXPECT_TRUE(host.Messages().empty()) << "a clean parse says nothing";
    // An error: the compiler's one message, no trees; a button script is read as handlers.
    host.QueueAnswer(platform::IDOK);
    EXPECT_FALSE(ScriptDebugTrees(*frame, "stop(").has_value());
    // The host is shared by the whole test; the count is 1 only because the scripts before raised
    // no message.
    EXPECT_EQ(host.Messages().size(), 1u);
    auto button = MakeAction(ActionClass::BtnActionScripting);
    // The statement is inside a handler, as a button's script requires, so trees come back and no
    // further answer has to be queued.
    EXPECT_TRUE(ScriptDebugTrees(*button, "on (release) { stop(); }").has_value());
}

}  // namespace
}  // namespace glim::test
