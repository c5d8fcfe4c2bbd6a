// A button's actions and sounds without a window: the action list of the Button Actions dialog
// and its Actions page twin (add through the edit dialogs, edit, delete, the moves, the add menu by
// skill level), the Actions and Sounds dialog's close step, the sound slot editor of the Button
// Sound dialog and the sound pages, and the commands that open them through their hooks.

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "actions/action.h"
#include "actions/action_edit.h"
#include "base/host/host.h"
#include "base/settings/program_settings.h"
#include "editor/commands/action_commands.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/symbol_editing.h"
#include "editor/controller/score_fixture.h"
#include "editor/controller/selected_square.h"
#include "editor/dialogs/button_actions.h"
#include "editor/dialogs/button_sound.h"
#include "editor/dialogs/sound_dialog.h"
#include "editor/table/command_ids.h"
#include "editor/tools/shape_view_commands.h"
#include "kinds/clip/clip.h"
#include "kinds/group/group.h"
#include "kinds/media/media_sound.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"
#include "support/fake_action_windows.h"
#include "support/fake_window_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;
namespace bac = button_actions_cmd;
using score::ButtonSoundModel;
using score::ButtonSoundSlot;

// The edit dialogs as the user answers them: each run takes the next answer (nothing: Cancel;
// else OK after `change` edited the values) and records the dialog's caption.
class ScriptedActionEditor : public ActionEditor {
public:
    struct Answer {
        bool ok = true;
        std::function<void(ActionEditValues&)> change;
    };
    std::optional<ActionEditValues> Run(const Action&, const ActionDialogInfo& dialog,
                                        const ActionEditValues& values) override {
        captions.push_back(dialog.caption);
        offered = values.textObjects;
        Answer answer = answers.empty() ? Answer{} : answers.front();
        if (!answers.empty()) answers.pop_front();
        if (!answer.ok) return std::nullopt;
        ActionEditValues v = values;
        if (answer.change) answer.change(v);
        return v;
    }
    std::deque<Answer> answers;
    std::vector<std::string> captions;
    std::vector<TextObjectChoice> offered;
};

class ButtonActionsTest : public ScoreDocTest {
protected:
    void SetUp() override {
        ScoreDocTest::SetUp();
        m_host.ClearRecords();  // what the new document said
    }
    // A button of the current movie placed, selected, in key frame 0, with actions of `classes`.
    CShapeButton* AddButton(std::initializer_list<ActionClass> classes = {}, const char* name = "Go") {
        auto owned = std::make_unique<CShapeButton>(name);
        CShapeButton* b = owned.get();
        doc->GetCurrentMovie()->AddShapeParent(std::move(owned));
        AddSelectedSquare(*doc, 0, b, 10, 10, 20);
        for (ActionClass c : classes) b->AddAction(MakeAction(c));
        return b;
    }
    void Wire(ButtonActionList& list) {
        list.editAction = [this](Action& a, bool isNew, const std::vector<TextObjectChoice>& objects) {
            return EditAction(a, isNew, editor, false, objects);
        };
    }
    static std::vector<std::string> ClassesOf(const CShapeParent& b) {
        std::vector<std::string> out;
        for (int i = 0; i < b.GetActionCount(); ++i) out.emplace_back(AsAction(b.GetAction(i))->GetClassName());
        return out;
    }
    // The states of edit, delete, up and down, as "1010".
    static std::string States(const ButtonActionList& list) {
        std::string out;
        for (int c : {bac::kEdit, bac::kDelete, bac::kUp, bac::kDown}) out += list.IsEnabled(c) ? '1' : '0';
        return out;
    }
    void Unmodify() {
        doc->SetModifiedFlag(false);
        m_host.ClearRecords();
    }
    bool ScoreRefreshed() const { return (m_host.RefreshedPanes() & platform::REFRESH_SCORE) != 0; }

    ScriptedActionEditor editor;
};

// Adding through the edit dialogs: Cancel drops the new action, OK appends it selected even when
// nothing was changed; getURL(clickTAG) has no dialog, so its line cannot be edited, yet a double
// click on it counts as an accepted edit.
TEST_F(ButtonActionsTest, NewActionsAreAddedOnOkAndTheClickTagOneWithoutADialog) {
    CShapeButton* button = AddButton();
    ButtonActionList list(controller, *button, ButtonActionList::Host::Dialog);
    Wire(list);
    EXPECT_TRUE(list.Lines().empty());
    EXPECT_EQ(list.Selection(), -1);
    EXPECT_EQ(States(list), "0000");
    EXPECT_TRUE(list.IsEnabled(bac::kAdd));

    int menus = 0;
    list.showAddMenu = [&] { ++menus; };
    EXPECT_FALSE(list.Run(bac::kAdd));
    EXPECT_EQ(menus, 1);
    std::vector<std::string> topics;
    FakeHelpWindows help(controller);
    help.helpTopic = [&](const std::string& topic) { topics.push_back(topic); };
    EXPECT_FALSE(list.Run(bac::kHelp));
    ButtonSoundModel(controller, *button, ButtonSoundSlot::Over).ShowHelp();
    EXPECT_EQ(topics, (std::vector<std::string>{"Context Help\\btnactions.htm", "Context Help\\addbtnsound.htm"}));

    editor.answers = {{false, nullptr}};
    Unmodify();
    EXPECT_FALSE(list.Run(bac::kStopMovie));
    EXPECT_EQ(editor.captions, std::vector<std::string>{"Stop Movie"}) << "the action's name as caption";
    EXPECT_EQ(button->GetActionCount(), 0);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(ScoreRefreshed());

    editor.answers = {{true, nullptr}};
    EXPECT_TRUE(list.Run(bac::kStopMovie));
    EXPECT_EQ(list.Lines(), std::vector<std::string>{AsAction(button->GetAction(0))->Describe()});
    EXPECT_EQ(list.Selection(), 0);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(ScoreRefreshed());
    EXPECT_EQ(States(list), "1100");

    editor.captions.clear();
    EXPECT_TRUE(list.Run(bac::kClickTag));
    EXPECT_TRUE(editor.captions.empty());
    EXPECT_EQ(ClassesOf(*button), (std::vector<std::string>{"CBtnStopMovie", "CClickTagAction"}));
    EXPECT_EQ(list.Selection(), 1);
    EXPECT_EQ(States(list), "0110");
    Unmodify();
    EXPECT_FALSE(list.Run(bac::kEdit));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(list.DoubleClick(1));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(ScoreRefreshed());

    // Editing an existing action counts only a real change.
    list.Select(0);
    const int pressOn = 1;
    editor.answers = {{true, nullptr}, {true, [&](ActionEditValues& v) { v.events[kPress] = pressOn; }}};
    Unmodify();
    EXPECT_FALSE(list.Run(bac::kEdit));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(list.Run(bac::kEdit));
    EXPECT_EQ(AsAction(button->GetAction(0))->GetEvent(kPress), 1);
    EXPECT_EQ(list.Lines()[0], AsAction(button->GetAction(0))->Describe());
    EXPECT_EQ(list.Selection(), 0);
    EXPECT_TRUE(doc->IsModified());
}

// Deleting asks nothing and selects the line above (none after the first); the moves swap with the
// neighbour and follow the action, and do nothing at the ends.
TEST_F(ButtonActionsTest, DeleteSelectsTheLineAboveAndMovesFollowTheAction) {
    using C = ActionClass;
    struct DeleteCase {
        int count;
        int selected;
        int remaining;
        int selection;
    };
    for (const DeleteCase& c :
         {DeleteCase{1, 0, 0, -1}, DeleteCase{3, 0, 2, -1}, DeleteCase{3, 2, 2, 1}, DeleteCase{3, -1, 3, -1}}) {
        SCOPED_TRACE(std::to_string(c.count) + " lines, deleting " + std::to_string(c.selected));
        Reset();
        CShapeButton* button = AddButton();
        for (int i = 0; i < c.count; ++i) button->AddAction(MakeAction(C::BtnPlayMovie));
        ButtonActionList list(controller, *button, ButtonActionList::Host::Dialog);
        list.Select(c.selected);
        Unmodify();
        EXPECT_EQ(list.Run(bac::kDelete), c.remaining < c.count);
        EXPECT_EQ(button->GetActionCount(), c.remaining);
        EXPECT_EQ(list.Lines().size(), static_cast<std::size_t>(c.remaining));
        EXPECT_EQ(list.Selection(), c.selection);
        EXPECT_EQ(doc->IsModified(), c.remaining < c.count);
        EXPECT_EQ(ScoreRefreshed(), c.remaining < c.count);
    }

    Reset();
    CShapeButton* button = AddButton({C::BtnPlayMovie, C::BtnStopMovie, C::BtnStopSounds});
    ButtonActionList list(controller, *button, ButtonActionList::Host::Dialog);
    EXPECT_EQ(States(list), "1101");
    Unmodify();
    EXPECT_FALSE(list.Run(bac::kUp)) << "the first line";
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(list.Run(bac::kDown));
    EXPECT_EQ(ClassesOf(*button), (std::vector<std::string>{"CBtnStopMovie", "CBtnPlayMovie", "CBtnStopSounds"}));
    EXPECT_EQ(list.Selection(), 1);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(ScoreRefreshed()) << "a move does not refresh the score";
    EXPECT_TRUE(list.Run(bac::kDown));
    EXPECT_EQ(States(list), "1110");
    EXPECT_FALSE(list.Run(bac::kDown)) << "the last line";
    EXPECT_TRUE(list.Run(bac::kUp));
    EXPECT_EQ(ClassesOf(*button), (std::vector<std::string>{"CBtnStopMovie", "CBtnPlayMovie", "CBtnStopSounds"}));
    EXPECT_EQ(list.Selection(), 1);

    // A group made a button keeps its actions the same way.
    auto group = std::make_unique<CShapeGroupParent>("g");
    group->AddAction(MakeAction(C::BtnPlayMovie).release());
    group->AddAction(MakeAction(C::BtnStopMovie).release());
    ButtonActionList groupList(controller, *group, ButtonActionList::Host::Dialog);
    EXPECT_TRUE(groupList.Run(bac::kDown));
    EXPECT_EQ(ClassesOf(*group), (std::vector<std::string>{"CBtnStopMovie", "CBtnPlayMovie"}));
    EXPECT_TRUE(groupList.Run(bac::kDelete));
    EXPECT_EQ(ClassesOf(*group), std::vector<std::string>{"CBtnStopMovie"});
}

// The Actions page changes the button as the dialog does, but notes each change (moves too) for
// its host instead of refreshing the score.
TEST_F(ButtonActionsTest, ThePageNotesEveryChangeAndNeverRefreshesTheScore) {
    using C = ActionClass;
    CShapeButton* button = AddButton({C::BtnPlayMovie, C::BtnStopMovie});
    struct Step {
        const char* what;
        int command;
    };
    for (const Step& s : {Step{"move", bac::kDown}, Step{"add", bac::kStopMovie}, Step{"edit", bac::kEdit},
                          Step{"delete", bac::kDelete}}) {
        SCOPED_TRACE(s.what);
        ButtonActionList page(controller, *button, ButtonActionList::Host::Page);
        Wire(page);
        editor.answers = {{true, [](ActionEditValues& v) { v.events[kRollOver] = !v.events[kRollOver]; }}};
        Unmodify();
        EXPECT_FALSE(page.Changed());
        EXPECT_TRUE(page.Run(s.command));
        EXPECT_TRUE(page.Changed());
        EXPECT_TRUE(doc->IsModified());
        EXPECT_FALSE(ScoreRefreshed());
    }
}

// The add menu by skill level, and the dynamic text items enabled only with a text field in the
// movie, whose Set Dynamic Text dialog then offers the fields sorted by name.
TEST_F(ButtonActionsTest, TheAddMenuFollowsTheSkillLevelAndTheMoviesTextFields) {
    auto texts = [](int level) {
        std::vector<std::string> out;
        for (const ButtonActionMenuItem& i : ButtonActionAddMenu(level))
            out.push_back(i.id == 0 ? "|" : (i.subMenu ? std::string(i.subMenu) + ">" : "") + i.text);
        return out;
    };
    const std::vector<std::string> basic = {"Go to URL (URL Link)...",
                                            "Go to Key Frame...",
                                            "|",
                                            "Play Movie...",
                                            "Stop Movie...",
                                            "Stop Sounds...",
                                            "|",
                                            "getURL(clickTAG)",
                                            "|",
                                            "Mouse Effect Only..."};
    EXPECT_EQ(texts(app::kSkillBasic), basic);
    EXPECT_EQ(texts(app::kSkillWizards), basic);
    const std::vector<std::string> full = {"Action Script...",
                                           "|",
                                           "Go to URL (URL Link)...",
                                           "Go to Key Frame...",
                                           "|",
                                           "Load Movie...",
                                           "Unload Movie...",
                                           "|",
                                           "Play Movie...",
                                           "Stop Movie...",
                                           "Stop Sounds...",
                                           "|",
                                           "Set Dynamic Text...",
                                           "Load Dynamic Text...",
                                           "Send Form Data...",
                                           "|",
                                           "getURL(clickTAG)",
                                           "|",
                                           "Print...",
                                           "Print as Bitmap...",
                                           "|",
                                           "FS Command...",
                                           "Javascript...",
                                           "|",
                                           "Tell Target>Play Movie...",
                                           "Tell Target>Stop Movie...",
                                           "Tell Target>Stop Sounds...",
                                           "Mouse Effect Only..."};
    EXPECT_EQ(texts(app::kSkillAdvanced), full);
    EXPECT_EQ(texts(app::kSkillOther), full);

    // Every item makes a button action of its own class.
    std::vector<std::string> classes;
    for (const ButtonActionMenuItem& i : ButtonActionAddMenu(app::kSkillAdvanced))
        if (i.id) classes.emplace_back(MakeButtonAction(i.id)->GetClassName());
    EXPECT_EQ(classes, (std::vector<std::string>{"CBtnActionScripting",
                                                 "CBtnGetURL",
                                                 "CBtnGoToFrame",
                                                 "CBtnLoadMovie",
                                                 "CBtnUnloadMovie",
                                                 "CBtnPlayMovie",
                                                 "CBtnStopMovie",
                                                 "CBtnStopSounds",
                                                 "CBtnSetDynamicText",
                                                 "CBtnLoadVariables",
                                                 "CBtnSendVariables",
                                                 "CClickTagAction",
                                                 "CBtnPrint",
                                                 "CBtnPrintAsBmp",
                                                 "CBtnFSCommand",
                                                 "CBtnJavascript",
                                                 "CBtnPlayMovieTellTarget",
                                                 "CBtnStopMovieTellTarget",
                                                 "CBtnStopSoundsTellTarget",
                                                 "CBtnMouseEvent"}));
    EXPECT_EQ(MakeButtonAction(bac::kEdit), nullptr);

    CShapeButton* button = AddButton();
    ButtonActionList list(controller, *button, ButtonActionList::Host::Dialog);
    Wire(list);
    for (int c : {bac::kSetDynamicText, bac::kLoadDynamicText, bac::kSendFormData}) EXPECT_FALSE(list.IsEnabled(c));
    EXPECT_TRUE(list.IsEnabled(bac::kStopMovie));
    EXPECT_FALSE(list.Run(bac::kSetDynamicText)) << "greyed items do nothing";
    EXPECT_TRUE(editor.captions.empty());

    for (const auto& [name, variable] : {std::pair{"b", "bFirst"}, std::pair{"a", "aVar"}, std::pair{"b", "bLast"}}) {
        CTextField* field = AddTextField(*doc, 0, false);
        field->SetName(name);
        field->m_strVariableName = variable;
    }
    for (int c : {bac::kSetDynamicText, bac::kLoadDynamicText, bac::kSendFormData}) EXPECT_TRUE(list.IsEnabled(c));
    editor.answers = {{true, [](ActionEditValues& v) { v.objectName = "a"; }}};
    EXPECT_TRUE(list.Run(bac::kSetDynamicText));
    ASSERT_EQ(editor.offered.size(), 2u);
    EXPECT_EQ(editor.offered[0].objectName, "a");
    EXPECT_EQ(editor.offered[1].objectName, "b");
    EXPECT_EQ(editor.offered[1].variableName, "bLast") << "the last field of a name";
    EXPECT_EQ(AsAction(button->GetAction(0))->GetObjectName(), "a");
}

class ButtonSoundTest : public ButtonActionsTest {
protected:
    CSwfSound* MovieSound(const std::string& path) { return doc->GetCurrentMovie()->FindSoundByName(path); }
    std::size_t SoundListSize() { return doc->GetCurrentMovie()->m_Sounds.size(); }
};

// Choosing files: a WAV in any letter case is measured and added once; a file another slot uses
// is shared; another extension or an unreadable file leaves the slot as it was.
TEST_F(ButtonSoundTest, AChosenFileIsSharedBetweenSlotsAndBadFilesLeaveTheSlot) {
    CShapeButton* button = AddButton();
    const std::string wav = Wav("click.WAV");
    ButtonSoundModel up(controller, *button, ButtonSoundSlot::Up);
    EXPECT_FALSE(up.Fields().hasSound);
    m_host.QueueFileAnswer(wav);
    up.SelectSound();
    ASSERT_NE(up.Sound(), nullptr);
    EXPECT_NE(dynamic_cast<CWavSound*>(up.Sound()), nullptr) << "the extension test ignores case";
    EXPECT_EQ(up.Fields().fileName, wav);
    EXPECT_EQ(up.Fields().info, "  0.0 s, 11.0 kHz");
    EXPECT_TRUE(up.Fields().hasSound);
    EXPECT_TRUE(up.Changed());
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(button->GetSound1(), nullptr) << "the button gets the sound only when stored";
    ASSERT_EQ(m_host.FilePrompts().size(), 1u);
    EXPECT_EQ(m_host.FilePrompts()[0].prompt.filter, score::kSoundFilter);

    const std::size_t sounds = SoundListSize();
    ButtonSoundModel over(controller, *button, ButtonSoundSlot::Over);
    over.ChooseFile(wav);
    EXPECT_EQ(over.Sound(), up.Sound()) << "one sound object for one file";
    EXPECT_EQ(SoundListSize(), sounds);

    std::ofstream(Path("notes.txt")) << "text";
    std::ofstream(Path("broken.wav")) << "not a wave";
    struct Case {
        const char* what;
        std::optional<std::string> answer;
    };
    for (const Case& c : {Case{"cancelled", std::nullopt}, Case{"another extension", Path("notes.txt")},
                          Case{"not a sound", Path("broken.wav")}}) {
        SCOPED_TRACE(c.what);
        ButtonSoundModel down(controller, *button, ButtonSoundSlot::Down);
        doc->SetModifiedFlag(false);
        m_host.QueueFileAnswer(c.answer);
        down.SelectSound();
        EXPECT_EQ(down.Sound(), nullptr);
        EXPECT_FALSE(down.Changed());
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(SoundListSize(), sounds);
    }
}

// The loop count counts only with a sound; removing asks, keeps the sound in the movie and the
// loop count for a later sound; storing writes both into the slot (the button holding a use).
TEST_F(ButtonSoundTest, LoopsRemovalAndStoringIntoTheSlot) {
    CShapeButton* button = AddButton();
    ButtonSoundModel model(controller, *button, ButtonSoundSlot::Over);
    model.SetLoopsText("4");
    EXPECT_EQ(model.Loops(), 0) << "no sound: the box counts nothing";
    EXPECT_FALSE(model.Changed());
    model.RemoveSound();
    EXPECT_TRUE(m_host.Messages().empty()) << "nothing to remove: no question";

    const std::string wav = Wav("a.wav");
    model.ChooseFile(wav);
    struct Step {
        const char* text;
        int loops;
    };
    for (const Step& s : {Step{"3", 3}, Step{"12", 12}, Step{"", 0}, Step{"7", 7}}) {
        model.SetLoopsText(s.text);
        EXPECT_EQ(model.Loops(), s.loops) << s.text;
        EXPECT_EQ(model.Fields().loops, std::to_string(s.loops)) << s.text;
    }

    m_host.QueueAnswer(platform::IDNO);
    model.RemoveSound();
    EXPECT_NE(model.Sound(), nullptr);
    m_host.QueueAnswer(platform::IDYES);
    model.RemoveSound();
    EXPECT_EQ(model.Sound(), nullptr);
    EXPECT_EQ(model.Fields().fileName, "");
    EXPECT_EQ(model.Fields().info, "");
    EXPECT_EQ(model.Fields().loops, "0");
    EXPECT_FALSE(model.Fields().hasSound);
    EXPECT_NE(MovieSound(wav), nullptr) << "the sound stays in the movie's list";
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{score::kRemoveSoundAsk, score::kRemoveSoundAsk}));
    model.ChooseFile(wav);
    EXPECT_EQ(model.Fields().loops, "7") << "the loop count stored before";

    model.StoreInto(*button, ButtonSoundSlot::Over);
    EXPECT_EQ(button->GetOverSound(), MovieSound(wav));
    EXPECT_EQ(button->GetOverSoundLoops(), 7);
    EXPECT_EQ(button->GetSound1(), nullptr);
    EXPECT_EQ(button->GetDownSoundLoops(), 0);
    EXPECT_EQ(MovieSound(wav)->GetUseCount(), 1);
    // A group made a button has the same slots.
    CShapeGroupParent group("g");
    model.StoreInto(group, ButtonSoundSlot::Down);
    EXPECT_EQ(group.GetDownSound(), MovieSound(wav));
    EXPECT_EQ(group.GetDownLoops(), 7);
    group.SetSound3(nullptr);
}

// The editors menu names the configured editors or tells the user to assign some; when an editor
// ends, a sound whose file grew shows its new length.
TEST_F(ButtonSoundTest, AnEndedEditorShowsTheSoundReadAgain) {
    CShapeButton* button = AddButton();
    ButtonSoundModel model(controller, *button, ButtonSoundSlot::Up);
    app.m_AudioEditors.clear();
    EXPECT_TRUE(model.EditorMenu().empty());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{score::kNoAudioEditors});
    app.m_AudioEditors = {{"Wave", "/usr/bin/wave"}};
    EXPECT_EQ(model.EditorMenu(), std::vector<std::string>{"Wave"});

    const std::string wav = Wav("a.wav");
    model.ChooseFile(wav);
    EXPECT_EQ(model.Fields().info, "  0.0 s, 11.0 kHz");
    // A mono 16-bit file of 11025 samples a second.
    auto writeWav = [&wav](uint32_t samples) {
        std::string b = "RIFF";
        auto put = [&b](uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
        };
        put(36 + 2 * samples, 4);
        b += "WAVEfmt ";
        put(16, 4), put(1, 2), put(1, 2), put(11025, 4), put(22050, 4), put(2, 2), put(16, 2);
        b += "data";
        put(2 * samples, 4);
        b.append(2 * samples, '\0');
        std::ofstream(wav, std::ios::binary | std::ios::trunc) << b;
    };
    // The editor saves a two-second version of the file.
    doc->m_SoundTime = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    writeWav(22050);
    int shown = 0;
    model.fieldsChanged = [&] { ++shown; };
    model.OnEditorEnded(0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(model.Fields().info, "  2.0 s, 11.0 kHz");

    // A file last written before the reload is not read again: a one-second file dated an hour
    // back leaves the sound as it was read.
    writeWav(11025);
    std::filesystem::last_write_time(wav, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    model.OnEditorEnded(0);
    EXPECT_EQ(model.Fields().info, "  2.0 s, 11.0 kHz");
}

// The host of the Actions page and the sound pages: the pages start from the button's Over and
// Down slots, sounds reach the button only on closing, and the result tells whether any page
// changed something.
TEST_F(ButtonSoundTest, TheActionsAndSoundsHostStoresTheSoundsOnClosingAndReportsChanges) {
    using C = ActionClass;
    CShapeButton* button = AddButton({C::BtnPlayMovie, C::BtnStopMovie});
    {
        ButtonEventsModel host(controller, *button);
        EXPECT_EQ(host.Actions().Lines().size(), 2u);
        EXPECT_EQ(host.Actions().Selection(), 0);
        EXPECT_FALSE(host.OverSound().Fields().hasSound);
        EXPECT_FALSE(host.DownSound().Fields().hasSound);
        EXPECT_FALSE(host.Close()) << "nothing changed";
    }
    {
        ButtonEventsModel host(controller, *button);
        EXPECT_TRUE(host.Actions().Run(bac::kDelete));
        EXPECT_TRUE(host.Close());
        EXPECT_EQ(button->GetActionCount(), 1);
    }
    const std::string wav = Wav("a.wav");
    {
        ButtonEventsModel host(controller, *button);
        host.OverSound().ChooseFile(wav);
        host.OverSound().SetLoopsText("2");
        EXPECT_EQ(button->GetOverSound(), nullptr) << "not before closing";
        EXPECT_TRUE(host.Close());
        EXPECT_EQ(button->GetOverSound(), MovieSound(wav));
        EXPECT_EQ(button->GetOverSoundLoops(), 2);
        EXPECT_EQ(button->GetDownSound(), nullptr);
    }
    {
        // Reopened, the page shows the stored sound; its removal reaches the button on closing.
        ButtonEventsModel host(controller, *button);
        EXPECT_EQ(host.OverSound().Fields().fileName, wav);
        EXPECT_EQ(host.OverSound().Fields().loops, "2");
        m_host.QueueAnswer(platform::IDYES);
        host.OverSound().RemoveSound();
        EXPECT_TRUE(host.Close());
        EXPECT_EQ(button->GetOverSound(), nullptr);
    }
}

// The commands reach their hooks with the selected button: 32944 the Button Actions dialog, 513
// the Button Sound dialog, 767 the Actions and Sounds dialog; inside button states 767 opens the
// edited button's.
TEST_F(ButtonActionsTest, TheCommandsOpenTheDialogsOfTheSelectedOrEditedButton) {
    FrameCommandGroups& groups = controller.Commands();
    std::vector<std::string> opened;
    FakeButtonWindows windows(controller);
    windows.buttonActions = [&](CShapeParent& b) { opened.push_back("actions " + b.GetName()); };
    FakeButtonSoundDialogs sound(controller);
    sound.buttonSound = [&](CShapeParent& b) { opened.push_back("sound " + b.GetName()); };
    windows.buttonActionsSounds = [&](CShapeParent& b) {
        opened.push_back("both " + b.GetName());
        return true;
    };
    EXPECT_EQ(groups.Levels().EditedButton(), nullptr) << "the main movie";

    // A new button is placed and its states entered: in its Over state it is the edited button.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_BUTTON));
    CShapeParent* button = doc->GetMainMovie()->GetKeyFrame(0)->GetTopmostSelectedShape()->GetShapeParent();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(groups.Levels().EditedButton(), button);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_BUTTON_STATE_OVER));
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_BUTTON_ACTIONS_SOUNDS));
    EXPECT_EQ(opened, std::vector<std::string>{"both " + button->GetName()});

    opened.clear();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EXIT_BUTTON_STATES));
    EXPECT_EQ(groups.Levels().EditedButton(), nullptr);
    ASSERT_TRUE(doc->GetKeyFrame(0)->GetTopmostSelectedShape());
    for (int id : {cmd::ID_BUTTON_ACTIONS, cmd::ID_BUTTON_SOUND, cmd::ID_BUTTON_ACTIONS_SOUNDS})
        EXPECT_TRUE(controller.ExecuteCommand(id)) << id;
    const std::string name = button->GetName();
    EXPECT_EQ(opened, (std::vector<std::string>{"actions " + name, "sound " + name, "both " + name}));
}

}  // namespace
}  // namespace glim::test
