// "Import": nothing is chosen at first, only an image while a symbol is edited, and Help opens
// the import topic; from File/Import... the kind chosen runs its own import.

#include "ui/dialogs/import_choice_dialog.h"
#include "base/host/scripted_host.h"
#include "editor/table/command_ids.h"
#include "ui/app/editor_shell.h"
#include "ui/app/qt_host.h"
#include "ui/mainframe/main_frame.h"
#include "ui_fixture.h"

#include <QPushButton>
#include <QRadioButton>

namespace glim::test {
namespace {

TEST(ImportChoiceDialogTest, NothingIsChosenAtFirstAndASymbolTakesImagesOnly) {
    App();
    for (bool symbolState : {false, true}) {
        ui::ImportChoiceDialog dialog(symbolState);
        EXPECT_EQ(dialog.windowTitle(), "Import");
        EXPECT_EQ(dialog.Chosen(), -1);
        for (int kind = 0; kind < 4; ++kind)
            EXPECT_EQ(dialog.Choice(kind)->isEnabled(), !symbolState || kind == 2) << symbolState << " " << kind;
        dialog.Choice(2)->click();
        EXPECT_EQ(dialog.Chosen(), 2);
        if (!symbolState) {
            dialog.Choice(1)->click();
            EXPECT_EQ(dialog.Chosen(), 1);
        }
    }
    ui::ImportChoiceDialog dialog(false);
    std::string topic;
    dialog.onHelp = [&](const std::string& t) { topic = t; };
    dialog.help->click();
    EXPECT_EQ(topic, "Context Help\\imports.htm");
}

// File/Import... opens the window on the main window; OK runs the import of the kind chosen, and
// OK without a choice or Cancel runs none.
class ImportCommandShellTest : public ShellTest {};

TEST_F(ImportCommandShellTest, TheKindChosenInTheWindowRunsItsImport) {
    ASSERT_TRUE(WriteSquaresDocument(Path("squares.fun")));
    platform::ScriptedHost answers;
    platform::HostGuard guard(answers);
    ui::QtHost host;
    ui::EditorShell shell(host, Store());
    ASSERT_TRUE(shell.Start({Path("squares.fun")}));
    struct Case {
        int kind;  // -1: none checked
        bool ok;
        std::vector<int> posted;
    };
    for (const Case& c : {Case{2, true, {editor::cmd::ID_IMPORT_IMAGE}}, Case{0, true, {editor::cmd::ID_IMPORT_SWF}},
                          Case{3, true, {editor::cmd::ID_IMPORT_VECTOR}}, Case{1, true, {editor::cmd::ID_IMPORT_FLV}},
                          Case{2, false, {}}, Case{-1, true, {}}}) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.ok ? " OK" : " Cancel"));
        answers.ClearRecords();
        int answered = 0;
        AnswerNextModal<ui::ImportChoiceDialog>(
            [&c](ui::ImportChoiceDialog& d) {
                EXPECT_EQ(d.windowTitle(), "Import");
                if (c.kind >= 0) d.Choice(c.kind)->click();
                if (c.ok)
                    d.accept();
                else
                    d.reject();
            },
            answered);
        shell.MainFrame()->OnCommand(editor::cmd::ID_IMPORT_CHOOSER);
        EXPECT_EQ(answered, 1);
        EXPECT_EQ(answers.PostedCommands(), c.posted);
    }
}

}  // namespace
}  // namespace glim::test
