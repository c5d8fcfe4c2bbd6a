// The action edit dialogs, driven offscreen: the fields show the action's values and OK hands
// back what the user left in them.

#include "ui_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "actions/action.h"
#include "actions/action_edit.h"
#include "base/host/scripted_host.h"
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
    g.stop->setChecked(false);
    ASSERT_TRUE(ApplyEdit(*go, g.Values(), false));
    EXPECT_TRUE(go->IsNextFrame());
    EXPECT_EQ(go->GetGoToKeyFrameFlag(), 0);
    EXPECT_EQ(go->GetStopFlag(), 0);
}

TEST(ActionDialog, AScriptWithErrorsStaysOpenOrClosesMarkedBad) {
    App();
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    auto script = MakeAction(ActionClass::ActionScripting);
    ui::ActionEditDialog d(*script, DialogOf(*script), EditValuesOf(*script));
    d.text->setPlainText("stop(");
    host.QueueAnswer(platform::IDOK);   // the compiler's message
    host.QueueAnswer(platform::IDYES);  // keep editing
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Rejected);  // still open
    host.QueueAnswer(platform::IDOK);
    host.QueueAnswer(platform::IDNO);
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Values().badScript, 1);
    EXPECT_EQ(d.Values().text, "stop(");
}

}  // namespace
}  // namespace glim::test
