// "Import": nothing is chosen at first, only an image while a symbol is edited, and Help opens
// the import topic.

#include "ui/dialogs/import_choice_dialog.h"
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

}  // namespace
}  // namespace glim::test
