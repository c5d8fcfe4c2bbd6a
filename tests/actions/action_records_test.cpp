/*
 * Takes action records through their text form and back, and checks the rules that the readers and
 * the action model keep. Sample fills an action, Written turns it into record text, and a
 * FunReader over that text feeds Read on a fresh action. Read starts after the tag line, because
 * the tag has already been consumed to pick the class. A refused record leaves its message in the
 * test document. ActionBodies works one step higher and runs the handlers registered by tag, which
 * choose the owner of the new action. The last tests use the model alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/action.h"
#include "actions/register_actions.h"
#include "base/host/scripted_host.h"
#include "formats/fun/body_parser.h"
#include "formats/fun/fun_file.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_parent.h"
#include "support/shape_fixture.h"

namespace glim::test {
namespace {

// A shape that keeps the actions given to it, as buttons and clips do.
class ActionHolder : public CShapeParent {
public:
    int GetActionCount() const override { return static_cast<int>(actions.size()); }
    // The index is not checked, so i must lie between 0 and GetActionCount() - 1.
    CAction* GetAction(int i) const override { return actions[static_cast<std::size_t>(i)].get(); }
    // Takes ownership of the raw pointer: the unique_ptr built in place deletes the action
    // together with the holder.
    void AddAction(CAction* action) override { actions.emplace_back(action); }
    std::vector<std::unique_ptr<CAction>> actions;
};

// A test document that knows the action tags. The version decides which lines the readers expect,
// so a test passes an older number to read an older record. Registration is checked with EXPECT
// because the ASSERT macros return from the function, which a constructor does not allow.
class ActionDoc : public TestDoc {
public:
    explicit ActionDoc(int version = kProgramVersion) : TestDoc(version) { EXPECT_TRUE(RegisterActions(Kinds())); }
};

// Every action class with values that differ from its defaults, where it has any.
std::unique_ptr<Action> Sample(ActionClass id) {
    auto a = MakeAction(id);
    // The flags stand in the order of their lines in a record: $pr$, $rl$, $ro$, $rv$, $ru$, $dv$,
    // $du$. This set turns release off, which is the one flag on by default.
    a->SetEvents({1, 0, 1, 0, 0, 1, 0});
    a->SetTarget("_root.clip");
    a->SetText("http://example.com/a b.html");
    a->SetText2("_blank");
    a->SetLevel(3);
    // The empty line in the middle makes this a text of several lines, so it has to be written as
    // a block.
    a->SetDynamicText("first\r\n\r\nthird");
    if (a->IsSetDynamicText()) {
        platform::ScriptedHost host;  // the object name's notice
        platform::HostGuard guard(host);
        a->SetObjectName("txt1");
    }
    a->SetVariableName("score");
    a->SetSendMethod(1);
    a->SetLayer(0);
    a->SetBadScript(1);
    // Replaces the URL set above for the script classes. The script begins with blank lines, holds
    // two lines that look like its own end tag, one with a trailing space, and ends with a line
    // break.
    if (a->IsScripting()) a->SetText("\r\n\r\ntrace(\"a\");\r\n$cde$\r\n$cde$ \r\n");
    // The arguments are stop, go to a key frame, previous, next and the key frame index.
    a->SetGoTo(0, 1, 0, 1, 7);
    return a;
}

// Returns the whole record, tag line first. A failed Write is reported but does not stop the
// caller, which then gets whatever text was produced so far.
std::string Written(const Action& a, FunDocContext& doc) {
    FunWriter out(doc);
    EXPECT_TRUE(a.Write(out, doc));
    return out.TakeText();
}

TEST(ActionRecords, EveryClassReadsBackWhatItWrote) {
    ActionDoc doc;
    for (int i = 0; i < kActionClassCount; ++i) {
        const auto id = static_cast<ActionClass>(i);
        SCOPED_TRACE(std::string(InfoOf(id).className));
        auto sample = Sample(id);
        const std::string text = Written(*sample, doc);
        FunReader in(text, doc);
        std::string_view tag;
        // Read expects the tag to be gone already, so it is taken off here and compared with the
        // class table.
        ASSERT_TRUE(in.NextLine(tag));
        EXPECT_EQ(tag, InfoOf(id).tag);
        auto read = MakeAction(id);
        ASSERT_TRUE(read->Read(in));
        // The reader must consume its own lines and no more, since the next record of a document
        // begins right there.
        EXPECT_TRUE(in.AtEnd());
        // Comparing the second text with the first covers every value the record holds. A value
        // that a class does not write plays no part in it.
        EXPECT_EQ(Written(*read, doc), text);
        // Only the button forms keep the event flags; the rest read the defaults.
        const Action::Events defaults{0, 1, 0, 0, 0, 0, 0};
        EXPECT_EQ(read->GetEvents(), sample->IsButtonForm() ? sample->GetEvents() : defaults);
    }
    EXPECT_TRUE(doc.messages.empty());
}

TEST(ActionRecords, AButtonGetUrlWritesItsValuesThenItsFlags) {
    ActionDoc doc;
    auto a = MakeAction(ActionClass::BtnGetURL);
    a->SetText("page.html");
    a->SetText2("_blank");
    // The events were not set, so the single 1 under $rl$ is the default release flag.
    EXPECT_EQ(Written(*a, doc),
              "$bgur$\r\n$url$\r\npage.html\r\n$win$\r\n_blank\r\n$pr$\r\n0\r\n$rl$\r\n1\r\n$ro$\r\n0\r\n$rv$\r\n0\r\n"
              "$ru$\r\n0\r\n$dv$\r\n0\r\n$du$\r\n0\r\n");
}

TEST(ActionRecords, TextBlocksKeepBlankLinesAndEndTagLines) {
    ActionDoc doc;
    struct Case {
        const char* text;
        const char* read;
    } cases[] = {
        {"a\r\nb", "a\r\nb"},
        {"\r\n\r\nlead", "\r\n\r\nlead"},
        {"trail\r\n", "trail\r\n"},
        {"$txe$\r\n$txe$", "$txe$\r\n$txe$"},
        {"$txe$ \r\nx", "$txe$ \r\nx"},
        // A lone CR breaks the line as well; it reads back as CR LF.
        {"a\rb", "a\r\nb"},
    };
    // The $txe$ cases put the block's own end tag into the text. The reader must take such lines
    // as content, with or without a trailing space, or the text would end early.
    for (const Case& c : cases) {
        auto a = MakeAction(ActionClass::SetDynamicText);
        a->SetDynamicText(c.text);
        const std::string text = Written(*a, doc);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Each text of the table has a line break and therefore gets $txm$ instead of $tx$.
        EXPECT_EQ(text.rfind("$dyt$\r\n$txm$\r\n", 0), 0u) << c.text;
        FunReader in(text, doc);
        ASSERT_TRUE(in.Expect("$dyt$", "test"));
        auto read = MakeAction(ActionClass::SetDynamicText);
        ASSERT_TRUE(read->Read(in)) << c.text;
        EXPECT_EQ(read->GetDynamicText(), c.read);
    }
    // A text of one line is written as one line.
    auto a = MakeAction(ActionClass::SetDynamicText);
    a->SetDynamicText("one");
    EXPECT_EQ(Written(*a, doc).rfind("$dyt$\r\n$tx$\r\none\r\n", 0), 0u);
}

TEST(ActionRecords, EmptyScriptsAndLooseValuesRead) {
    ActionDoc doc;
    auto script = MakeAction(ActionClass::ActionScripting);
    // The reader accepts bare LF line ends here, although the writer produces CR LF.
    FunReader in("$bad$\n0\n$cdm$\n$cde$\n", doc);
    ASSERT_TRUE(script->Read(in));
    // With no line between $cdm$ and $cde$ the script is an empty text, not one empty line.
    EXPECT_EQ(script->GetText(), "");
    // A script block without its end runs to the end of the text.
    FunReader open("$bad$\n0\n$cdm$\nstop();\n", doc);
    // The same action is read a second time: the new script replaces the old one.
    ASSERT_TRUE(script->Read(open));
    EXPECT_EQ(script->GetText(), "stop();");
    // A flag line without digits reads as 0.
    auto play = MakeAction(ActionClass::BtnPlayMovie);
    FunReader loose("$pr$\nyes\n$rl$\n1\n$ro$\n0\n$rv$\n0\n$ru$\n0\n$dv$\n0\n$du$\n0\n", doc);
    // The word under $pr$ neither fails the read nor leaves a message. A number out of range is
    // different: 2 is refused for a flag.
    ASSERT_TRUE(play->Read(loose));
    EXPECT_EQ(play->GetEvent(kPress), 0);
    EXPECT_TRUE(doc.messages.empty());
}

TEST(ActionRecords, OlderVersionsReadTheirMissingLinesAsDefaults) {
    ActionDoc v52(52);
    auto dyn = MakeAction(ActionClass::SetDynamicText);
    FunReader in52("$tx$\nhello\n$obj$\ntxt1\n", v52);
    ASSERT_TRUE(dyn->Read(in52));
    // Version 52 records have no variable name line. The name is then made from the object name by
    // adding "var", so txt1 gives txt1var.
    EXPECT_EQ(dyn->GetVariableName(), "txt1var");

    ActionDoc v24(24);
    auto send = MakeAction(ActionClass::SendVariables);
    FunReader in24("$url$\nform.php\n$su$\n1\n", v24);
    ASSERT_TRUE(send->Read(in24));
    // Version 24 goes straight from the URL to $su$, so the window falls back to "_blank".
    EXPECT_EQ(send->GetText2(), "_blank");
    EXPECT_EQ(send->GetSendMethod(), 1);
    // From version 25 on the window line must be there.
    ActionDoc v25(25);
    FunReader in25("$url$\nform.php\n$su$\n1\n", v25);
    EXPECT_FALSE(MakeAction(ActionClass::SendVariables)->Read(in25));
    EXPECT_EQ(v25.LastMessage(), "expected $win$ in CSendVariables");
}

TEST(ActionRecords, EachBrokenRecordGivesItsMessage) {
    // A complete and valid set of flag lines. It takes a button record past its events, so that
    // the failure comes from the line behind them.
    const std::string flags = "$pr$\n0\n$rl$\n1\n$ro$\n0\n$rv$\n0\n$ru$\n0\n$dv$\n0\n$du$\n0\n";
    // Each text stops at its broken line. The class in the message is the one whose part of the
    // record was being read, not always the class of the record: BtnSetDynamicText reports
    // CBtnSetDynamicText for its object name but CSetDynamicText for its variable name, and
    // BtnPlayMovie reports CAction for its flags.
    struct Case {
        ActionClass id;
        std::string text;
        const char* message;
    } cases[] = {
        {ActionClass::BtnPlayMovie, "$pr$\n0\n$rl$\n2\n", "bad value for $rl$ in CAction"},
        {ActionClass::BtnStopMovie, "$pr$\n0\n$xx$\n", "expected $rl$ in CAction"},
        {ActionClass::BtnPlayMovieTellTarget, flags + "$t$\n", "expected $tt$ in CBtnPlayMovieTellTarget"},
        {ActionClass::BtnStopSoundsTellTarget, flags + "x\n", "expected $tt$ in CBtnStopSoundsTellTarget"},
        {ActionClass::BtnLoadMovie, "$url$\na\n$lv$\n", "expected $lev$ in CLoadMovie"},
        {ActionClass::UnloadMovie, "$url$\n", "expected $lev$ in CUnloadMovie"},
        {ActionClass::SetDynamicText, "$txt$\n", "expected $tx$ or $txm$ in CSetDynamicText"},
        {ActionClass::BtnSetDynamicText, "$tx$\na\n$ob$\n", "expected $obj$ in CBtnSetDynamicText"},
        {ActionClass::BtnSetDynamicText, "$tx$\na\n$obj$\nb\n$v$\n", "expected $vn$ in CSetDynamicText"},
        {ActionClass::BtnSendVariables, "$url$\na\n$win$\nb\n$s$\n", "expected $su$ in CSendVariables"},
        {ActionClass::BtnLoadVariables, "$u$\n", "expected $url$ in CLoadVariables"},
        {ActionClass::Javascript, "$url$\na\n$wn$\n", "expected $win$ in CGetURL"},
        {ActionClass::BtnPrint, "$wn$\n", "expected $url$ in CBtnGetURL"},
        {ActionClass::DefineMovie, "$url$\na\n$la$\n2\n", "bad value for $la$ in CDefineMovie"},
        {ActionClass::SpriteActionScripting, "$bad$\n0\n$cd$\n", "expected $cdm$ in CActionScripting"},
        {ActionClass::GoToFrame, "$bf$\n1\n$st$\n3\n", "bad value for $st$ in CGoToFrame"},
        {ActionClass::BtnGoToFrame, "$bf$\n1\n$st$\n1\n$bp$\n0\n$bn$\n0\n$k$\n", "expected $kf$ in CGoToFrame"},
    };
    for (const Case& c : cases) {
        // A new document for each case keeps the messages apart, so that exactly one can be
        // demanded.
        ActionDoc doc;
        auto a = MakeAction(c.id);
        FunReader in(c.text, doc);
        EXPECT_FALSE(a->Read(in)) << c.message;
        ASSERT_EQ(doc.messages.size(), 1u) << c.message;
        EXPECT_EQ(doc.messages[0], c.message);
    }
}

// The registry's readers file each action with its owner before it reads.
class ActionBodies : public ::testing::Test {
protected:
    // Runs the handler registered for the tag on the lines that follow it. Both a shape and a key
    // frame are offered as owners, so the test sees which one the handler picks.
    bool Run(const std::string& tag, const std::string& rest) {
        FunReader in(rest, doc);
        BodyParse p(in, reader);
        p.cur.shapeParent = &holder;
        p.cur.keyFrame = &frame;
        const FunTagHandler* read = doc.Kinds().FindFunTag(tag);
        EXPECT_NE(read, nullptr) << tag;
        // EXPECT_NE lets the function go on, so the pointer is tested again before the call.
        const bool ok = read && (*read)(p);
        // The parse state ends with this function, so the key frame it was left with is kept for
        // the test.
        lastKeyFrame = p.cur.keyFrame;
        return ok;
    }

    // The document must be declared before the reader, which is constructed from it: members are
    // built in this order and destroyed in reverse.
    ActionDoc doc;
    FrameCollector reader{doc};
    ActionHolder holder;
    CKeyFrame frame;
    CKeyFrame* lastKeyFrame = nullptr;
};

TEST_F(ActionBodies, OldOnReleaseRecordsBecomeButtonFormsAndWriteAsThem) {
    // These records carry no flag lines. The handler itself turns release on and creates the
    // button form of the action.
    ASSERT_TRUE(Run("$plr$", ""));
    ASSERT_TRUE(Run("$str$", ""));
    ASSERT_TRUE(Run("$gor$", "$url$\nhttp://x\n$win$\n_top\n"));
    ASSERT_EQ(holder.actions.size(), 3u);
    const Action* play = AsAction(holder.actions[0].get());
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->Class(), ActionClass::BtnPlayMovie);
    EXPECT_EQ(play->GetEvent(kRelease), 1);
    EXPECT_EQ(AsAction(holder.actions[1].get())->Class(), ActionClass::BtnStopMovie);
    const Action* url = AsAction(holder.actions[2].get());
    EXPECT_EQ(url->Class(), ActionClass::BtnGetURL);
    EXPECT_EQ(url->GetText(), "http://x");
    EXPECT_EQ(url->GetText2(), "_top");
    FunWriter out(doc);
    ASSERT_TRUE(play->Write(out, doc));
    EXPECT_EQ(out.Text().rfind("$bplm$\r\n$pr$\r\n0\r\n$rl$\r\n1\r\n", 0), 0u);

    // The message still names the class of the old record, although a successful read gives a
    // BtnGetURL.
    EXPECT_FALSE(Run("$gor$", "$url$\nhttp://x\n$wn$\n"));
    EXPECT_EQ(doc.LastMessage(), "expected $win$ in CGoToUrlOnRelease");
}

TEST_F(ActionBodies, FrameActionsJoinTheKeyFrameAndButtonActionsTheShape) {
    ASSERT_TRUE(Run("$plm$", ""));
    EXPECT_EQ(frame.GetActionCount(), 1);
    EXPECT_EQ(lastKeyFrame, &frame);  // further records still land in this key frame
    ASSERT_TRUE(Run("$bas$", "$bad$\n0\n$cdm$\non (press) { play(); }\n$cde$\n"));
    ASSERT_EQ(holder.actions.size(), 1u);
    EXPECT_EQ(frame.GetActionCount(), 1);
    // An action filed with the shape clears the current key frame, unlike the frame action before
    // it.
    EXPECT_EQ(lastKeyFrame, nullptr);
    // A shape that keeps no actions lets the record be read and dropped.
    CShapeParent plain;
    FunReader in(
        "$url$\na\n$win$\nb\n"
        "$pr$\n0\n$rl$\n1\n$ro$\n0\n$rv$\n0\n$ru$\n0\n$dv$\n0\n$du$\n0\n",
        doc);
    // Built by hand instead of through Run, because Run always offers the holder and hides the
    // reader, whose end position is checked below.
    BodyParse p(in, reader);
    p.cur.shapeParent = &plain;
    ASSERT_TRUE((*doc.Kinds().FindFunTag("$bgur$"))(p));
    EXPECT_TRUE(in.AtEnd());
}

TEST(ActionModel, ClonesKeepEveryValueAndTheClassTexts) {
    for (int i = 0; i < kActionClassCount; ++i) {
        const auto id = static_cast<ActionClass>(i);
        auto sample = Sample(id);
        auto copy = sample->CloneAction();
        ActionDoc doc;
        // Equal text shows that the written values were cloned. The description and kind code are
        // not in the text and are compared with the class table instead.
        EXPECT_EQ(Written(*copy, doc), Written(*sample, doc)) << InfoOf(id).className;
        EXPECT_EQ(copy->GetDescription(), InfoOf(id).description);
        EXPECT_EQ(copy->GetKindCode(), InfoOf(id).kindCode);
    }
    // CopyValues: the events, and the target of the tell-target classes.
    auto from = Sample(ActionClass::BtnStopMovieTellTarget);
    auto to = MakeAction(ActionClass::BtnStopMovieTellTarget);
    // The copy goes from the object to the argument.
    from->CopyValues(*to);
    EXPECT_EQ(to->GetEvents(), from->GetEvents());
    EXPECT_EQ(to->GetTarget(), "_root.clip");
    // Other classes copy the events alone.
    auto url = Sample(ActionClass::BtnGetURL);
    auto plain = MakeAction(ActionClass::BtnGetURL);
    url->CopyValues(*plain);
    EXPECT_EQ(plain->GetEvents(), url->GetEvents());
    EXPECT_EQ(plain->GetTarget(), "");
}

TEST(ActionModel, GoToTargetsFollowInsertedAndDeletedKeyFrames) {
    struct Case {
        int index;
        bool insert;
        int position;
        int expected;
    } cases[] = {
        {2, true, 1, 3},   // inserted before: moves on
        {2, true, 2, 3},   // inserted at it: moves on
        {2, true, 3, 2},   // inserted after: stays
        {4, true, 0, 4},   // never past the limit
        {2, false, 1, 1},  // deleted before: moves back
        {2, false, 2, 1},  // deleted at it: the key frame before
        {0, false, 0, 0},  // never below 0
        {2, false, 3, 2},
    };
    for (const Case& c : cases) {
        auto a = MakeAction(ActionClass::GoToFrame);
        a->SetGoTo(1, 1, 0, 0, c.index);
        if (c.insert) {
            // The second argument is the highest index the target may reach. An insertion at or
            // before the target adds 1: index 2 with an insertion at 1 gives 3, while index 4 with
            // limit 4 stays at 4.
            a->OnFramesInserted(c.position, 4);
        } else {
            // A deletion at or before the target takes 1 off, but index 0 stays at 0.
            a->OnFramesDeleted(c.position);
        }
        EXPECT_EQ(a->GetKeyFrameIndex(), c.expected) << c.index << " " << c.insert << " " << c.position;
    }
    // Without the go-to-key-frame mode the index stays.
    auto next = MakeAction(ActionClass::BtnGoToFrame);
    next->SetGoTo(1, 0, 0, 1, 2);
    next->OnFramesInserted(0, 9);
    next->OnFramesDeleted(0);
    EXPECT_EQ(next->GetKeyFrameIndex(), 2);
}

TEST(ActionModel, InitClipIsFoundInAnyCase) {
    auto a = MakeAction(ActionClass::ActionScripting);
    a->SetText("#INITCLIP 3\r\nx = 1;\r\n#endinitclip");
    EXPECT_TRUE(a->HasInitClip());
    a->SetText("x = 1;");
    EXPECT_FALSE(a->HasInitClip());
    // A class without a script answers false instead of failing.
    EXPECT_FALSE(MakeAction(ActionClass::GetURL)->HasInitClip());
}

}  // namespace
}  // namespace glim::test
