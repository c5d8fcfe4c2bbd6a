// The button's action and sound dialogs as the main window opens them from its commands on a
// selected button: Button Actions adding an action on the edit dialog's OK and nothing on its
// Cancel, Button Actions and Sounds keeping an Over sound and a deleted action when closed, and
// Button Sound storing the Up sound and loop count.

#include "actions/action.h"
#include "base/app/fun_app.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/button_sound.h"
#include "editor/table/command_ids.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "script_editor_find_probe.h"
#include "ui/dialogs/action_edit_dialog.h"
#include "ui/dialogs/button_actions_dialog.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace glim;

namespace {

using editor::score::ButtonSoundSlot;

// Drives modal dialogs from inside their own event loops. A test first posts its checks, by a zero
// timer or AnswerNextModal, and then sends the command, which blocks until the posted code closes
// the dialog; posted afterwards, the checks would come too late. SetUp opens a saved document and
// leaves the placed button in a field shared by the tests, which read the stored actions and
// sounds from it once the command returns. A flag or counter set by the posted code proves that it
// really ran.
class ButtonDialogsTest : public test::EditorWindowTest {
protected:
    // The document file has to exist before StartEditor is given its path. A fatal failure here
    // keeps the test body from running, so no test goes on with a null button.
    void SetUp() override {
        test::EditorWindowTest::SetUp();
        ASSERT_TRUE(test::WriteSquaresDocument(Path("squares.fun")));
        StartEditor(Store(), {Path("squares.fun")}, 800, 600);
        // A new button, left selected in the first key frame.
        ASSERT_TRUE(Context().ExecuteCommand(editor::cmd::ID_ADD_BUTTON));
        // Leaves the editing of the button's states, so that the current key frame is the one that
        // holds the placed button.
        ASSERT_TRUE(Context().ExecuteCommand(editor::cmd::ID_EXIT_BUTTON_STATES));
        QApplication::processEvents();
        const ShapeByFrame* placed = Context().CurrentKeyFrame()->GetTopmostSelectedShape();
        ASSERT_NE(placed, nullptr);
        button = placed->GetShapeParent();
    }
    // A PCM WAV file of 11,025 16-bit mono samples at 11,025 Hz: one second.
    std::string Wav(const std::string& name) {
        // The bytes are put together by hand, so the tests need no sound file beside them.
        std::string b = "RIFF";
        // Writes the low byte first, as RIFF wants its numbers: 11025 (0x2B11) in 4 bytes becomes
        // 11 2B 00 00.
        auto put = [&b](uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
        };
        // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk, 8
        // for the data header and 22050 of samples make 22086.
        put(36 + 22050, 4);
        b += "WAVEfmt ";
        // In order: chunk size 16, PCM, one channel, sample rate, byte rate 11025 * 2 = 22050, 2
        // bytes a sample frame, 16 bits. A change to one of the rates or widths has to be carried
        // into the others and into both sizes.
        put(16, 4), put(1, 2), put(1, 2), put(11025, 4), put(22050, 4), put(2, 2), put(16, 2);
        b += "data";
        put(22050, 4);
        b.append(22050, '\0');
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a caller gets the path.
        std::ofstream(Path(name), std::ios::binary) << b;
        return Path(name);
    }
    // Compares the whole text, trailing dots included, and looks only at the menu's own items, not
    // into submenus. Null means no match, so callers check before triggering.
    static QAction* MenuItem(QMenu* menu, const QString& text) {
        for (QAction* a : menu->actions())
            if (a->text() == text) return a;
        return nullptr;
    }

    // Not owned: it points to the shape parent of the placed button, which belongs to the open
    // document.
    CShapeParent* button = nullptr;
};

TEST_F(ButtonDialogsTest, ButtonActionsAddsOnTheEditDialogsOkAndNothingOnItsCancel) {
    bool shown = false;
    int edits = 0;
    // The timer fires once the dialog's loop runs. If another window or none is modal by then, the
    // lambda returns early and the flag stays false, which the check after the command reports.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::ButtonActionsDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), "Button Actions");
        ui::ButtonActionsPanel* panel = dialog->panel;
        EXPECT_EQ(panel->lines->count(), 0);
        EXPECT_TRUE(panel->add->isEnabled());
        // With no line selected there is nothing to edit, remove or move, so Add alone is enabled.
        for (QPushButton* b : {panel->edit, panel->remove, panel->up, panel->down}) EXPECT_FALSE(b->isEnabled());
        // The list takes the program's font size at medium weight.
        EXPECT_EQ(panel->lines->font().weight(), QFont::Medium);
        EXPECT_EQ(panel->lines->font().pointSize(), Context().App().m_nFontSize);
        // Image buttons: a picture each, found by their caption word.
        for (QPushButton* b : {panel->add, panel->edit, panel->remove, panel->up, panel->down, panel->help}) {
            EXPECT_FALSE(b->icon().isNull());
            EXPECT_FALSE(b->accessibleName().isEmpty());
        }

        // OK on the new Stop Movie's events dialog adds it; Cancel on a Play Movie adds nothing.
        for (const auto& [item, ok] : {std::pair{"Stop Movie...", true}, std::pair{"Play Movie...", false}}) {
            SCOPED_TRACE(item);
            // Has to be set up before trigger(), which opens the edit dialog modally and comes
            // back only after this answer has closed it.
            test::AnswerNextModal<ui::ActionEditDialog>(
                [ok](ui::ActionEditDialog& edit) {
                    EXPECT_NE(edit.events[0], nullptr) << "the mouse events";
                    if (ok)
                        edit.accept();
                    else
                        edit.reject();
                },
                edits);
            // The menu is built without being popped up, so no second blocking loop is needed; the
            // test owns it and deletes it after use.
            QMenu* menu = panel->BuildAddMenu();
            QAction* action = MenuItem(menu, item);
            ASSERT_NE(action, nullptr);
            action->trigger();
            delete menu;
        }
        // Both edit dialogs were answered, so the single line below comes from the Cancel adding
        // nothing and not from a dialog that failed to open.
        EXPECT_EQ(edits, 2);
        ASSERT_EQ(panel->lines->count(), 1);
        EXPECT_EQ(panel->lines->currentRow(), 0);
        EXPECT_TRUE(panel->remove->isEnabled());
        // Rejecting the outer dialog does not take the added action back: the button still has it
        // after the command returns.
        dialog->reject();
    });
    frame->OnCommand(editor::cmd::ID_BUTTON_ACTIONS);
    ASSERT_TRUE(shown);
    ASSERT_EQ(button->GetActionCount(), 1);
    EXPECT_EQ(button->GetAction(0)->GetKindCode(), 4) << "Stop Movie";
    EXPECT_TRUE(Context().Document()->IsModified());
}

// The script editor opened from the button's actions takes its Find values from the settings.
TEST_F(ButtonDialogsTest, ScriptEditorOfTheButtonsActionsFindsWithTheStoredText) {
    // release() gives up the unique_ptr's hold before the raw pointer goes to the button, so the
    // action is not freed at the end of the test.
    auto script = MakeAction(ActionClass::BtnActionScripting);
    script->SetText("play();");
    button->AddAction(script.release());
    // Written to the same store the editor was started with, and before the script editor opens,
    // since that is when the Find text is looked up.
    platform::AppProfile(app::kProfileKey, app::kAppTitle, Store())
        .WriteProfileString("CrystalEdit\\Find", "FindWhat", "gotoAndPlay");
    int answered = 0;
    std::string shown;
    test::AnswerNextModal<ui::ButtonActionsDialog>(
        [&](ui::ButtonActionsDialog& dialog) {
            // Edit works on the selected line, so the script's row is chosen before the click.
            dialog.panel->lines->setCurrentRow(0);
            shown = test::FindTextOfOpenedScriptEditor([&] { dialog.panel->edit->click(); });
            dialog.reject();
        },
        answered);
    frame->OnCommand(editor::cmd::ID_BUTTON_ACTIONS);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(shown, "gotoAndPlay");
}

TEST_F(ButtonDialogsTest, ActionsAndSoundsKeepsTheOverSoundAndTheDeletedActionOnClosing) {
    // Two actions, so that deleting the selected first one leaves a count of 1, which differs from
    // both the untouched and the emptied list.
    button->AddAction(MakeAction(ActionClass::BtnPlayMovie).release());
    button->AddAction(MakeAction(ActionClass::BtnStopMovie).release());
    const std::string wav = Wav("over.wav");
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::ButtonActionsSoundsDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), "Button Actions and Sounds");
        ASSERT_EQ(dialog->pages->count(), 3);
        EXPECT_EQ(dialog->pages->tabText(0), "Actions");
        EXPECT_EQ(dialog->pages->tabText(1), "Over Sound");
        EXPECT_EQ(dialog->pages->tabText(2), "Down Sound");
        EXPECT_EQ(dialog->actions->lines->count(), 2);
        EXPECT_EQ(dialog->actions->lines->currentRow(), 0);
        EXPECT_FALSE(dialog->overSound->controls.remove->isEnabled()) << "no sound yet";
        QTest::mouseClick(dialog->actions->remove, Qt::LeftButton);
        EXPECT_EQ(dialog->actions->lines->count(), 1);

        dialog->pages->setCurrentIndex(1);
        // Goes straight to the model, past any file chooser; the controls follow only when
        // ShowFields() copies the model into them.
        dialog->Model().OverSound().ChooseFile(wav);
        dialog->overSound->ShowFields();
        EXPECT_EQ(dialog->overSound->controls.fileName->text(), "over.wav") << "beside the document: its name alone";
        // 22050 bytes at 2 bytes a sample are 11025 samples, one second at 11025 Hz; the rate is
        // shown to one decimal, 11.0 kHz.
        EXPECT_EQ(dialog->overSound->controls.info->text(), "  1.0 s, 11.0 kHz");
        QTest::keyClicks(dialog->overSound->controls.loops, "2");
        // The page keeps the chosen sound to itself while open, and closing stores it, even by
        // Escape.
        EXPECT_EQ(button->GetSound2(), nullptr) << "not before closing";
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    frame->OnCommand(editor::cmd::ID_BUTTON_ACTIONS_SOUNDS);
    ASSERT_TRUE(shown);
    EXPECT_EQ(button->GetActionCount(), 1);
    ASSERT_NE(button->GetSound2(), nullptr);
    EXPECT_EQ(button->GetSound2()->GetFileName(), "over.wav");
    EXPECT_EQ(editor::score::ButtonSlotLoops(*button, ButtonSoundSlot::Over), 2);
    // The Down page was never touched, so closing must not give that slot a sound.
    EXPECT_EQ(button->GetSound3(), nullptr);
}

TEST_F(ButtonDialogsTest, ButtonSoundStoresTheUpSoundWhenClosed) {
    const std::string wav = Wav("up.wav");
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::ButtonSoundDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), "Button Sound");
        // A loop count means nothing without a sound, so the field opens only after a file is
        // chosen; Edit is enabled from the start.
        EXPECT_FALSE(dialog->panel->controls.loops->isEnabled());
        EXPECT_TRUE(dialog->panel->controls.edit->isEnabled());
        // The control set is shared with the tabbed dialog, so its help pointer can be null here
        // and needs a check before use.
        EXPECT_EQ(dialog->panel->controls.help, nullptr) << "only the pages have help";
        dialog->Model().ChooseFile(wav);
        dialog->panel->ShowFields();
        EXPECT_TRUE(dialog->panel->controls.loops->isEnabled());
        // Emptied first so that the typed 3 is the whole text and does not join digits already
        // there.
        dialog->panel->controls.loops->clear();
        QTest::keyClicks(dialog->panel->controls.loops, "3");
        dialog->close();
    });
    frame->OnCommand(editor::cmd::ID_BUTTON_SOUND);
    ASSERT_TRUE(shown);
    ASSERT_NE(button->GetSound1(), nullptr);
    EXPECT_EQ(button->GetSound1()->GetFileName(), "up.wav");
    EXPECT_EQ(editor::score::ButtonSlotLoops(*button, ButtonSoundSlot::Up), 3);
}

}  // namespace
