// The movie clip dialogs opened by the window's commands on a selected clip: the actions list
// changing the clip at once, the parameters kept on OK and put back on Cancel, the documentation
// taken on Enter, the parameter list's name column placed once for the list's width, Rename refusing an unsuitable
// instance name, and the scene's name asked for.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

#include "actions/action.h"
#include "editor/commands/scene_commands.h"
#include "editor/context/editor_context.h"
#include "editor/structure/tree_ctrl.h"
#include "editor/table/command_ids.h"
#include "kinds/clip/clip.h"
#include "model/effect/parameter_edit.h"
#include "model/movie/scene.h"
#include "script_editor_find_probe.h"
#include "ui/dialogs/clip_dialogs.h"
#include "ui/widgets/inplace_popups.h"
#include "ui/widgets/parameter_list_view.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

// Drives the movie clip dialogs in a running editor and checks what each leaves in the document.
// The fixture adds one selected clip named "ball" to the current key frame, and the tests reach it
// through a shared raw pointer. For a modal dialog, a test first registers a callback with
// AnswerNextModal, then runs the command that opens it. The callback plays the user and must close
// the dialog, after which the test reads the clip or scene. The column placement test instead
// builds its model and dialog directly and shows it without a modal run.
class ClipDialogsWindow : public EditorWindowTest {
protected:
    void SetUp() override {
        EditorWindowTest::SetUp();
        StartEditor(Store(), {}, 900, 700);
        CFunDoc& doc = *Context().Document();
        auto owned = std::make_unique<CShapeSprite>("ball");
        owned->CreateNestedMovie(&doc);
        // Taken before the move two lines down, which leaves the unique_ptr empty.
        clip = owned.get();
        doc.GetCurrentMovie()->AddShapeParent(std::move(owned));
        std::unique_ptr<ShapeByFrame> state = std::make_unique<CSpriteByFrame>(clip);
        // The commands under test act on the selection, so the state is selected before it goes
        // into the key frame.
        state->Select();
        ASSERT_NE(Context().CurrentKeyFrame(), nullptr);
        Context().CurrentKeyFrame()->AddShapeNoUndo(state, &doc);
    }

    // Not owned: the shape is handed to the document's movie in SetUp, so the pointer is good only
    // while that movie keeps it.
    CShapeSprite* clip = nullptr;
};

TEST_F(ClipDialogsWindow, ActionsListChangesTheClipAtOnce) {
    // The order matters: the stop lands in row 0, where Edit is off, and the script in row 1,
    // where Edit is on.
    clip->AddAction(MakeAction(ActionClass::StopMovie));
    auto script = MakeAction(ActionClass::SpriteActionScripting);
    script->SetText("play();");
    clip->AddAction(std::move(script));
    int answered = 0;
    AnswerNextModal<ui::MovieClipActionsDialog>(
        [&](ui::MovieClipActionsDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Movie Clip Actions");
            ASSERT_EQ(d.list->count(), 2);
            EXPECT_EQ(d.list->currentRow(), 0);
            ASSERT_EQ(d.addMenu->actions().size(), 1);
            EXPECT_EQ(d.addMenu->actions()[0]->text(), "Action Script...");
            // The stop has nothing to edit.
            EXPECT_FALSE(d.edit->isEnabled());
            EXPECT_TRUE(d.down->isEnabled());
            EXPECT_FALSE(d.up->isEnabled());
            d.list->setCurrentRow(1);
            EXPECT_TRUE(d.edit->isEnabled());
            // The selection has to travel with the moved script. Up takes it from row 1 to row 0,
            // so the Remove that follows deletes the script; a selection left on row 1 would
            // delete the stop instead, and the class check at the end would fail.
            QTest::mouseClick(d.up, Qt::LeftButton);
            EXPECT_EQ(d.list->currentRow(), 0);
            QTest::mouseClick(d.remove, Qt::LeftButton);
            EXPECT_EQ(d.list->count(), 1);
            EXPECT_FALSE(d.remove->isEnabled());
            // Closed by rejecting on purpose: the removal must still be there afterwards, because
            // this dialog edits the clip directly and has no Cancel that restores it.
            d.reject();
        },
        answered);
    Context().ExecuteCommand(editor::cmd::ID_CLIP_ACTIONS);
    // Without this count a dialog that never opened would pass unnoticed, since the expectations
    // inside the callback would simply not run.
    EXPECT_EQ(answered, 1);
    ASSERT_EQ(clip->GetActionCount(), 1);
    EXPECT_EQ(AsAction(clip->GetActionAt(0))->Class(), ActionClass::StopMovie);
}

// The script editor opened from the clip's actions takes its Find values from the settings.
TEST_F(ClipDialogsWindow, ScriptEditorOfTheClipsActionsFindsWithTheStoredText) {
    auto script = MakeAction(ActionClass::SpriteActionScripting);
    script->SetText("play();");
    clip->AddAction(std::move(script));
    // Written to the same store the editor was started on in SetUp, and before the command runs,
    // so the script editor can find the value when it opens.
    platform::AppProfile(app::kProfileKey, app::kAppTitle, Store())
        .WriteProfileString("CrystalEdit\\Find", "FindWhat", "gotoAndPlay");
    int answered = 0;
    std::string shown;
    AnswerNextModal<ui::MovieClipActionsDialog>(
        [&](ui::MovieClipActionsDialog& d) {
            d.list->setCurrentRow(0);
            // The click is passed as a callable, which leaves the probe to decide when the script
            // editor opens.
            shown = FindTextOfOpenedScriptEditor([&] { d.edit->click(); });
            d.reject();
        },
        answered);
    Context().ExecuteCommand(editor::cmd::ID_CLIP_ACTIONS);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(shown, "gotoAndPlay");
}

TEST_F(ClipDialogsWindow, ParametersAreKeptOnOkAndPutBackOnCancel) {
    auto speed = MakeParameter(ParamKind::Numeric);
    speed->m_Name = "speed";
    speed->m_Help = "Pixels per frame";
    clip->GetParameters().AddParameter(std::move(speed));
    // Cancel goes first because both rounds share one clip. After the OK round the value is "42"
    // and the parameters are locked, so a later Cancel round could not find "0" and unlocked.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        int answered = 0;
        AnswerNextModal<ui::MovieClipParametersDialog>(
            [&](ui::MovieClipParametersDialog& d) {
                EXPECT_EQ(d.windowTitle(), "Movie Clip Parameters");
                EXPECT_EQ(d.description->toPlainText(), "Pixels per frame");
                if (!ok) {
                    QTest::mouseClick(d.remove, Qt::LeftButton);
                    // The removal reaches the clip while the dialog is still open, so the count of
                    // 1 checked after the command shows that Cancel put the parameter back.
                    EXPECT_EQ(clip->GetParameterCount(), 0);
                    EXPECT_TRUE(d.description->toPlainText().isEmpty());
                    QTest::mouseClick(d.cancel, Qt::LeftButton);
                    return;
                }
                // Locked, only the value stays open to change; typed and confirmed by OK.
                QTest::mouseClick(d.lock, Qt::LeftButton);
                EXPECT_FALSE(d.add->isEnabled() || d.edit->isEnabled() || d.remove->isEnabled());
                auto* popup = qobject_cast<ui::InplaceEditDlg*>(d.list->Editor());
                ASSERT_NE(popup, nullptr);
                QLineEdit* value = popup->Edit();
                // Selecting the old text makes the typed digits replace it rather than join it.
                value->selectAll();
                QTest::keyClicks(value, "42");
                // No Enter is sent to the popup, so OK itself has to take over the value still
                // being typed.
                QTest::mouseClick(d.ok, Qt::LeftButton);
            },
            answered);
        Context().ExecuteCommand(editor::cmd::ID_CLIP_PARAMETERS);
        EXPECT_EQ(answered, 1);
        ASSERT_EQ(clip->GetParameterCount(), 1);
        EXPECT_EQ(clip->GetParameter(0)->m_Name, "speed");
        EXPECT_EQ(clip->GetParameter(0)->GetValue(), ok ? "42" : "0");
        EXPECT_EQ(clip->GetParametersLocked(), ok ? 1 : 0);
    }
}

TEST_F(ClipDialogsWindow, ParameterListHandsItsKeysToTheMainWindowsKeyMap) {
    for (const char* name : {"speed", "angle"}) {
        auto p = MakeParameter(ParamKind::Numeric);
        p->m_Name = name;
        clip->GetParameters().AddParameter(std::move(p));
    }
    // Press and release are sent separately because the command is expected on release. sendEvent
    // delivers at once and takes no ownership, so events on the stack will do.
    const auto pressAndRelease = [](QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(target, &release);
    };
    int answered = 0;
    std::vector<int> posted;
    int rowAfterDown = -1;
    AnswerNextModal<ui::MovieClipParametersDialog>(
        [&](ui::MovieClipParametersDialog& d) {
            // Drops whatever was posted while the dialog opened; the list is read again before
            // reject, so it holds just what the keys caused.
            answers.ClearRecords();
            d.list->setFocus();
            // Ctrl+Alt+R let go posts Rotate; a plain letter nothing; Down moves to the next row
            // and, let go, changes no depth.
            pressAndRelease(d.list, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
            pressAndRelease(d.list, Qt::Key_R, Qt::NoModifier);
            pressAndRelease(d.list, Qt::Key_Down, Qt::NoModifier);
            rowAfterDown = d.list->currentIndex().row();
            posted = answers.PostedCommands();
            d.reject();
        },
        answered);
    Context().ExecuteCommand(editor::cmd::ID_CLIP_PARAMETERS);
    EXPECT_EQ(answered, 1);
    // Comparing the whole list also proves that the plain letter and Down posted nothing.
    EXPECT_EQ(posted, (std::vector<int>{4148}));
    EXPECT_EQ(rowAfterDown, 1);
}

// Stands in for the parameter dialogs, which placing the columns never asks for.
struct NoParameterDialogs : ParameterEditor {
    // An empty result hands no values back to the model.
    std::optional<ParameterDialogValues> Run(ParameterDialog, const ParameterDialogValues&) override {
        return std::nullopt;
    }
};

TEST_F(ClipDialogsWindow, ParameterNamesEndHalfwayLessFortyThreeAndStayThereWhenTheDialogGrows) {
    auto speed = MakeParameter(ParamKind::Numeric);
    speed->m_Name = "speed";
    clip->GetParameters().AddParameter(std::move(speed));
    NoParameterDialogs dialogs;
    for (int width : {560, 700}) {
        SCOPED_TRACE(width);
        // A new model and dialog for each width, so the column is placed afresh and not carried
        // over from the previous round.
        editor::ClipParametersModel model(*clip, dialogs, nullptr);
        ui::MovieClipParametersDialog d(model, {});
        d.resize(width, 330);
        d.show();
        const int listWidth = d.list->width();
        // Half the list's width less 43. A list 502 wide gives (502 - 102) / 2 + 8 = 208, which is
        // 251 - 43; with an odd width the division rounds down, so 503 gives 208 too.
        const int edge = (listWidth - 102) / 2 + 8;
        EXPECT_EQ(d.list->columnWidth(0), edge);
        // A shown window's new size comes back from the window system as an event.
        d.resize(width + 200, 330);
        QApplication::processEvents();
        // Guards the next check: had the list not grown, an unchanged column would prove nothing.
        EXPECT_GT(d.list->width(), listWidth);
        EXPECT_EQ(d.list->columnWidth(0), edge);
    }
}

TEST_F(ClipDialogsWindow, DocumentationTakesEnterAndRenameRefusesASpace) {
    clip->SetDocumentation("Bounces\r\nhigh.");
    app::CFunApp& app = Context().App();
    app.m_strMessageFontName = "Serif Test Face";
    app.m_nScriptFontSize = 14;
    app.m_nScriptFontWeight = 700;
    int answered = 0;
    AnswerNextModal<ui::DocumentationDialog>(
        [&](ui::DocumentationDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Documentation");
            // The message font's face at the script editor's size and weight.
            EXPECT_EQ(d.text->font().family(), "Serif Test Face");
            EXPECT_EQ(d.text->font().pointSize(), 14);
            EXPECT_EQ(d.text->font().weight(), QFont::Bold);
            EXPECT_EQ(d.text->toPlainText(), "Bounces\nhigh.");
            // Typing must start after "high.": Ctrl+Enter breaks the line there, "Twice" follows,
            // and plain Enter closes the dialog and keeps the text.
            d.text->moveCursor(QTextCursor::End);
            QTest::keyClick(d.text, Qt::Key_Return, Qt::ControlModifier);
            QTest::keyClicks(d.text, "Twice");
            QTest::keyClick(d.text, Qt::Key_Return);
        },
        answered);
    Context().ExecuteCommand(editor::cmd::ID_BUTTON_DOCUMENTATION);
    EXPECT_EQ(answered, 1);
    // The stored text uses CR LF although the edit box shows bare line feeds, so the break typed
    // in the dialog must come back as CR LF as well.
    EXPECT_EQ(clip->GetDocumentation(), "Bounces\r\nhigh.\r\nTwice");

    // The refused name goes first. It leaves the clip called "ball", which the second round
    // expects to find in the field before renaming it to "ball2".
    for (const char* entered : {"bad name", "ball2"}) {
        SCOPED_TRACE(entered);
        // Clears the messages of the earlier round, so the count below belongs to this name alone.
        answers.ClearRecords();
        AnswerNextModal<ui::RenameShapeDialog>(
            [&](ui::RenameShapeDialog& d) {
                EXPECT_EQ(d.windowTitle(), "Rename");
                EXPECT_EQ(d.name->text(), "ball");
                d.name->setText(entered);
                d.accept();
            },
            answered);
        Context().ExecuteCommand(editor::cmd::ID_RENAME_SHAPE);
        const bool refused = std::string(entered).find(' ') != std::string::npos;
        ASSERT_EQ(answers.Messages().size(), refused ? 1u : 0u);
        if (refused) {
            EXPECT_EQ(answers.Messages()[0].text, editor::structure::kNameMalformed);
        }
    }
    // The counter is never reset in this test: one documentation dialog and two renames make 3,
    // and the scene dialog below brings it to 4.
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(clip->GetName(), "ball2");

    // Rename Scene asks for the scene's new name in the same kind of window.
    CFunDoc& doc = *Context().Document();
    ASSERT_GT(doc.GetSceneCount(), 0);
    // Read before the command, since the dialog must open with this name and then replaces it.
    const std::string before = doc.GetScene(doc.GetScenes()->GetCurrentScene())->GetName();
    AnswerNextModal<ui::NameDialog>(
        [&](ui::NameDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Rename Scene");
            EXPECT_EQ(d.Text(), before);
            d.name->setText("Intro");
            d.accept();
        },
        answered);
    Context().ExecuteCommand(editor::cmd::ID_RENAME_SCENE);
    EXPECT_EQ(answered, 4);
    EXPECT_EQ(doc.GetScene(doc.GetScenes()->GetCurrentScene())->GetName(), "Intro");
}

}  // namespace
}  // namespace glim::test
