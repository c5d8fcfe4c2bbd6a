// The action edit dialogs, driven offscreen: the fields show the action's values and OK hands
// back what the user left in them.

#include "ui_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "actions/action.h"
#include "actions/action_edit.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "kinds/text/text_field.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "ui/dialogs/action_edit_dialog.h"

namespace glim::test {
namespace {

TEST(ActionDialog, FieldsShowTheValuesAndGiveBackTheEdits) {
    App();
    auto url = MakeAction(ActionClass::BtnGetURL);
    url->SetText("a.html");
    {
        ui::ActionEditDialog d(*url, DialogOf(*url), EditValuesOf(*url));
        ASSERT_NE(d.url, nullptr);
        ASSERT_NE(d.window, nullptr);
        EXPECT_EQ(d.url->text(), "a.html");
        EXPECT_EQ(d.windowTitle(), "Get URL");
        d.url->setText("b.html");
        d.window->setEditText("_blank");
        d.events[kPress]->setChecked(true);
        EXPECT_TRUE(ApplyEdit(*url, d.Values(), false));
    }
    EXPECT_EQ(url->GetText(), "b.html");
    EXPECT_EQ(url->GetText2(), "_blank");
    EXPECT_EQ(url->GetEvent(kPress), 1);

    auto text = MakeAction(ActionClass::SetDynamicText);
    text->SetDynamicText("one\r\ntwo");
    ui::ActionEditDialog d(*text, DialogOf(*text), [&] {
        ActionEditValues v = EditValuesOf(*text);
        v.textObjects = {{"txt1", "txt1var"}, {"txt2", "score"}};
        return v;
    }());
    EXPECT_EQ(d.text->toPlainText(), "one\ntwo");
    d.object->setCurrentIndex(1);
    const ActionEditValues v = d.Values();
    EXPECT_EQ(v.text, "one\r\ntwo");
    EXPECT_EQ(v.objectName, "txt2");
    EXPECT_EQ(v.variableName, "score");

    auto go = MakeAction(ActionClass::GoToFrame);
    ui::ActionEditDialog g(*go, DialogOf(*go), EditValuesOf(*go));
    g.next->setChecked(true);
    g.play->setCurrentIndex(1);
    ASSERT_TRUE(ApplyEdit(*go, g.Values(), false));
    EXPECT_TRUE(go->IsNextFrame());
    EXPECT_EQ(go->GetGoToKeyFrameFlag(), 0);
    EXPECT_EQ(go->GetStopFlag(), 0);
}

// Set Dynamic Text, frame or button form, offers the movie's text fields sorted and starts on the
// first when the action names none; an object no field bears any longer shows in no row and is
// kept, and then has no variable.
TEST(ActionDialog, SetDynamicTextStartsOnTheFirstFieldWhenNoneIsNamed) {
    App();
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    for (const char* name : {"b", "a"}) {
        auto field = std::make_unique<CTextField>();
        field->SetName(name);
        field->MakeDefaultVariableName();
        doc.GetCurrentMovie()->AddShapeParent(std::move(field));
    }
    const struct {
        ActionClass id;
        const char* named;
        int row;
        const char* object;
        const char* variable;
    } cases[] = {
        {ActionClass::SetDynamicText, "", 0, "a", "avar"},
        {ActionClass::BtnSetDynamicText, "", 0, "a", "avar"},
        {ActionClass::SetDynamicText, "b", 1, "b", "bvar"},
        {ActionClass::BtnSetDynamicText, "gone", -1, "gone", ""},
    };
    for (const auto& c : cases) {
        auto action = MakeAction(c.id);
        action->SetDynamicTextObject(c.named, "old");
        SCOPED_TRACE(std::string(action->GetClassName()) + " " + c.named);
        ui::QtActionEditor editor(nullptr, &doc);
        int answered = 0;
        AnswerNextModal<ui::ActionEditDialog>(
            [&](ui::ActionEditDialog& dialog) {
                ASSERT_NE(dialog.object, nullptr);
                QStringList rows;
                for (int i = 0; i < dialog.object->count(); ++i) rows << dialog.object->itemText(i);
                EXPECT_EQ(rows, (QStringList{"a", "b"}));
                EXPECT_EQ(dialog.object->currentIndex(), c.row);
                dialog.accept();
            },
            answered);
        EXPECT_EQ(EditAction(*action, false, editor), c.named != std::string(c.object));
        EXPECT_EQ(answered, 1);
        EXPECT_EQ(action->GetObjectName(), c.object);
        EXPECT_EQ(action->GetVariableName(), c.variable);
    }
}

// The button's Go To Frame dialog, with or without scenes, opens 60 pixels left of where it was
// put; the frame action's and the other dialogs stay where they were put.
TEST(ActionDialog, TheButtonsGoToFrameDialogOpensSixtyPixelsLeft) {
    App();
    const struct {
        ActionClass id;
        bool scenes;
        bool moved;
    } cases[] = {
        {ActionClass::BtnGoToFrame, false, true},
        {ActionClass::BtnGoToFrame, true, true},
        {ActionClass::GoToFrame, false, false},
        {ActionClass::BtnGetURL, false, false},
    };
    for (const auto& c : cases) {
        auto action = MakeAction(c.id);
        const ActionDialogInfo info = DialogOf(*action, c.scenes);
        SCOPED_TRACE(info.templateId);
        ui::ActionEditDialog d(*action, info, EditValuesOf(*action));
        d.move(300, 200);
        d.show();
        QApplication::processEvents();
        // The client area began inside the window's frame, put at (300, 200).
        const QPoint frame = d.geometry().topLeft() - d.pos();
        const QPoint expected = c.moved ? QPoint(300, 200) + frame - QPoint(60, 0) : QPoint(300, 200);
        EXPECT_EQ(d.pos(), expected);
        // Showing it again does not move it further.
        d.hide();
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(d.pos(), expected);
        d.reject();
    }
}

// Each mouse-event box explains its event in its tool tip.
TEST(ActionDialog, MouseEventBoxesCarryTheirToolTips) {
    App();
    const struct {
        ActionEvent event;
        const char* label;
        const char* tip;
    } cases[] = {
        {kPress, "Press", "Button is clicked on"},
        {kRelease, "Release", "Mouse is released after button is clicked on"},
        {kReleaseOutside, "Release outside", "Mouse is released after clicking outside a button"},
        {kRollOver, "Roll over", "Mouse pointer moves over button"},
        {kRollOut, "Roll out", "Mouse pointer moves outside button"},
        {kDragOver, "Drag over", "Mouse pointer dragged over button after clicking outside the button"},
        {kDragOut, "Drag out", "Mouse pointer dragged outside button after button was clicked on"},
    };
    auto url = MakeAction(ActionClass::BtnGetURL);
    ui::ActionEditDialog d(*url, DialogOf(*url), EditValuesOf(*url));
    for (const auto& c : cases) {
        QCheckBox* box = d.events[static_cast<std::size_t>(c.event)];
        ASSERT_NE(box, nullptr) << c.label;
        EXPECT_EQ(box->text().toStdString(), c.label);
        EXPECT_EQ(box->toolTip().toStdString(), c.tip);
    }
}

// FS Command and Javascript show wrapped lines held to their limits; Enter is OK, and what is
// stored is one line.
TEST(ActionDialog, FsCommandAndJavascriptFieldsWrapAndTakeEnterAsOk) {
    App();
    auto fs = MakeAction(ActionClass::FSCommand);
    {
        ui::ActionEditDialog d(*fs, DialogOf(*fs), EditValuesOf(*fs));
        ASSERT_NE(d.commandLines, nullptr);
        ASSERT_NE(d.argumentLines, nullptr);
        EXPECT_EQ(d.url, nullptr);
        d.commandLines->setPlainText("FScommand:quit");
        d.argumentLines->setPlainText(QString(1500, 'a'));
        EXPECT_EQ(d.argumentLines->toPlainText().size(), 1023) << "held to its limit";
        d.argumentLines->setPlainText("one\ntwo");
        d.show();
        d.argumentLines->setFocus();
        QTest::keyClick(d.argumentLines, Qt::Key_Return);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.argumentLines->toPlainText(), "one\ntwo") << "Enter adds no line";
        EXPECT_TRUE(ApplyEdit(*fs, d.Values(), false));
    }
    EXPECT_EQ(fs->GetText(), "FScommand:quit");
    EXPECT_EQ(fs->GetText2(), "onetwo");

    auto js = MakeAction(ActionClass::Javascript);
    ui::ActionEditDialog d(*js, DialogOf(*js), EditValuesOf(*js));
    ASSERT_NE(d.commandLines, nullptr);
    EXPECT_EQ(d.argumentLines, nullptr);
    d.commandLines->setPlainText("alert(1);\nalert(2);");
    EXPECT_TRUE(ApplyEdit(*js, d.Values(), false));
    EXPECT_EQ(js->GetText(), "alert(1);alert(2);");
}

// Send Variables takes its URL over several lines and stores it as one; Define Movie's URL holds
// 512 characters and "Bottom" is layer 1.
TEST(ActionDialog, SendVariablesJoinsItsUrlAndDefineMovieTakesItsLayer) {
    App();
    auto send = MakeAction(ActionClass::SendVariables);
    {
        ui::ActionEditDialog d(*send, DialogOf(*send), EditValuesOf(*send));
        EXPECT_EQ(d.windowTitle(), "Send Variables");
        ASSERT_NE(d.commandLines, nullptr);
        ASSERT_NE(d.method, nullptr);
        d.commandLines->setPlainText("http://example.org/\nscores.php");
        d.method->setCurrentIndex(1);
        EXPECT_TRUE(ApplyEdit(*send, d.Values(), false));
    }
    EXPECT_EQ(send->GetText(), "http://example.org/scores.php");
    EXPECT_EQ(send->GetSendMethod(), 1);

    auto movie = MakeAction(ActionClass::DefineMovie);
    ui::ActionEditDialog d(*movie, DialogOf(*movie), EditValuesOf(*movie));
    ASSERT_NE(d.url, nullptr);
    d.url->setText(QString(600, 'm'));
    EXPECT_EQ(d.url->text().size(), 512);
    d.bottom->setChecked(true);
    EXPECT_TRUE(ApplyEdit(*movie, d.Values(), false));
    EXPECT_EQ(movie->GetText(), std::string(512, 'm'));
    EXPECT_EQ(movie->GetLayer(), 1);
}

// The go-to dialog over a document of two scenes: the scene and key-frame choices, the controls
// that follow the radio buttons, and what OK gives back.
TEST(ActionDialog, GoToFrameChoosesASceneAndAKeyFrame) {
    App();
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    while (doc.GetKeyFrameCount() < 5) doc.AppendNewKeyFrame();
    doc.GetKeyFrame(3)->SetText("Ending");
    doc.GetScene(0)->SetFrameCount(3);
    auto outro = std::make_unique<CScene>("Outro");
    outro->SetFrameCount(2);
    doc.AddScene(std::move(outro));

    auto go = MakeAction(ActionClass::GoToFrame);
    go->SetGoTo(1, 1, 0, 0, 4);
    ui::ActionEditDialog d(*go, DialogOf(*go, true), EditValuesOf(*go), nullptr, &doc);
    EXPECT_EQ(d.windowTitle(), "Go to Frame");
    EXPECT_EQ(d.previous->text(), "Previous frame");
    EXPECT_TRUE(d.toKeyFrame->isChecked());
    EXPECT_FALSE(d.scenes->isHidden());
    EXPECT_EQ(d.scenes->currentText(), "Outro");
    ASSERT_EQ(d.keyFrames->count(), 2);
    EXPECT_EQ(d.keyFrames->itemText(0), "Ending");
    EXPECT_EQ(d.keyFrames->currentText(), "Key Frame  2");
    EXPECT_EQ(d.play->currentText(), "and stop");
    EXPECT_EQ(d.showFrame->toolTip(), "Display selected key frame");
    // The first scene, its first key frame, and play.
    d.scenes->setCurrentIndex(0);
    EXPECT_EQ(d.keyFrames->count(), 3);
    EXPECT_EQ(d.keyFrames->currentIndex(), 1) << "the item keeps its place";
    // The third key frame, then back to the scene of two: its last.
    d.keyFrames->setCurrentIndex(2);
    d.scenes->setCurrentIndex(1);
    EXPECT_EQ(d.keyFrames->currentIndex(), 1);
    EXPECT_EQ(d.Values().keyFrame, 4);
    d.scenes->setCurrentIndex(0);
    d.keyFrames->setCurrentIndex(0);
    d.play->setCurrentIndex(1);
    ActionEditValues v = d.Values();
    EXPECT_EQ(v.keyFrame, 0);
    EXPECT_EQ(v.stop, 0);
    EXPECT_EQ(v.toKeyFrame, 1);
    // Previous frame: the key-frame controls are off, the play choice still counts.
    d.previous->setChecked(true);
    EXPECT_FALSE(d.keyFrames->isEnabled());
    EXPECT_FALSE(d.play->isEnabled());
    EXPECT_FALSE(d.showFrame->isEnabled());
    v = d.Values();
    EXPECT_EQ(v.previous, 1);
    EXPECT_EQ(v.next, 0);
    EXPECT_EQ(v.toKeyFrame, 0);
    EXPECT_EQ(v.stop, 0);

    // Without scenes: the tween-frame texts, no scene choice, a previous-frame action opens so.
    auto back = MakeAction(ActionClass::GoToFrame);
    back->SetGoTo(1, 0, 1, 0, 0);
    ui::ActionEditDialog plain(*back, DialogOf(*back), EditValuesOf(*back), nullptr, &doc);
    EXPECT_EQ(plain.previous->text(), "Previous tween frame");
    EXPECT_TRUE(plain.previous->isChecked());
    EXPECT_FALSE(plain.keyFrames->isEnabled());
    EXPECT_TRUE(plain.scenes->isHidden());
    EXPECT_EQ(plain.keyFrames->count(), 5) << "every key frame";
}

TEST(ActionDialog, OkRefusesALongUrlTargetOrALevelPastOneHundredAndHelpOpens) {
    App();
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    // The frame's and the button's Get URL list their targets sorted and hold the URL to 511
    // characters; Send Variables lists the same targets unsorted.
    const struct {
        ActionClass id;
        QStringList targets;
    } lists[] = {
        {ActionClass::GetURL, {"", "_blank", "_parent", "_self", "_top"}},
        {ActionClass::BtnGetURL, {"", "_blank", "_parent", "_self", "_top"}},
        {ActionClass::BtnSendVariables, {"", "_self", "_blank", "_parent", "_top"}},
    };
    for (const auto& c : lists) {
        auto action = MakeAction(c.id);
        ui::ActionEditDialog shown(*action, DialogOf(*action), EditValuesOf(*action));
        SCOPED_TRACE(action->GetClassName());
        QStringList targets;
        for (int i = 0; i < shown.window->count(); ++i) targets << shown.window->itemText(i);
        EXPECT_EQ(targets, c.targets);
        if (!shown.url) continue;
        shown.url->setText(QString(600, 'u'));
        EXPECT_TRUE(ApplyEdit(*action, shown.Values(), false));
        EXPECT_EQ(action->GetText(), std::string(kMaxGetUrlLength, 'u'));
    }
    auto url = MakeAction(ActionClass::GetURL);
    ui::ActionEditDialog d(*url, DialogOf(*url), EditValuesOf(*url));
    std::string opened;
    d.onHelp = [&](const std::string& topic) { opened = topic; };
    ASSERT_NE(d.help, nullptr);
    d.help->click();
    EXPECT_EQ(opened, "Context Help/geturl.htm");

    d.window->setEditText(QString(501, 't'));
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Rejected) << "still open";
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Please enter no more than 500 characters.");
    d.window->setEditText("frame2");
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Values().window, "frame2");

    // Load Movie's Level takes digits only; OK refuses an empty field and a level past 100 with
    // their messages (only the range one warns) and keeps the dialog open.
    auto load = MakeAction(ActionClass::LoadMovie);
    ui::ActionEditDialog l(*load, DialogOf(*load), EditValuesOf(*load));
    ASSERT_NE(l.level, nullptr);
    l.level->clear();
    QTest::keyClicks(l.level, "1a0-1");
    EXPECT_EQ(l.level->text(), "101") << "digits only";
    struct Case {
        const char* typed;
        const char* message;
        bool warns;
    };
    for (const Case& c : {Case{"101", "Please enter an integer between 0 and 100.", true},
                          Case{"", "Please enter an integer.", false}}) {
        host.ClearRecords();
        l.level->setText(c.typed);
        l.accept();
        EXPECT_EQ(l.result(), QDialog::Rejected) << "still open";
        ASSERT_EQ(host.Messages().size(), 1u) << c.typed;
        EXPECT_EQ(host.Messages()[0].text, c.message);
        EXPECT_EQ((host.Messages()[0].flags & platform::MB_ICONWARNING) != 0, c.warns) << c.typed;
    }
    l.level->setText("100");
    l.accept();
    EXPECT_EQ(l.result(), QDialog::Accepted);
    EXPECT_TRUE(ApplyEdit(*load, l.Values(), false));
    EXPECT_EQ(load->GetLevel(), 100);
}

}  // namespace
}  // namespace glim::test
