// The choosers of the drawing tools and the text commands under the offscreen platform: each
// shows its choice and, on OK, writes what its lists and boxes hold back; Cancel leaves the
// choice alone; the text dialog refuses a wrong field and stays open.

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "base/host/scripted_host.h"
#include "render/text/installed_fonts.h"
#include "ui/dialogs/drawing_option_dialogs.h"
#include "ui/dialogs/text_font_dialog.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using DrawingDialogs = ShellTest;

TEST_F(DrawingDialogs, CountAndLineStyleChoosersWriteTheirRowsBackOnOkOnly) {
    editor::ShapeCountChoice star = editor::StarShapeChoice(5);
    {
        ui::ShapeCountDialog dialog(star);
        EXPECT_EQ(dialog.windowTitle(), "Star Shape");
        EXPECT_EQ(dialog.count->count(), 16);
        EXPECT_EQ(dialog.count->currentText(), "5");
        dialog.count->setCurrentIndex(2);
        dialog.reject();
    }
    EXPECT_EQ(star.Value(), 5);
    {
        ui::ShapeCountDialog dialog(star);
        dialog.count->setCurrentIndex(2);
        dialog.accept();
    }
    EXPECT_EQ(star.Value(), 7);

    editor::LineStyleChoice style = editor::LineStyleChoice::For(0, 4);
    ui::LineStyleDialog dialog(style);
    EXPECT_FALSE(dialog.width->isEnabled());
    dialog.style->setCurrentIndex(2);  // "Tapered end 1"
    EXPECT_TRUE(dialog.width->isEnabled());
    dialog.width->setCurrentIndex(3);
    dialog.accept();
    EXPECT_EQ(style.style, 2);
    EXPECT_EQ(style.WidestWidth(), 5);
}

TEST_F(DrawingDialogs, TextAndFontTakesTheTypedTextAndRefusesAWrongSpacing) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    InstalledFontList fonts;
    fonts.Build({{"Alpha", 0}, {"Beta", 0}});
    auto styles = [](const std::string& face) {
        return face == "Beta" ? std::vector<std::uint32_t>{400, 700} : std::vector<std::uint32_t>{400, 400 | kItalicStyle};
    };
    editor::TextFontChoice choice;
    choice.templateId = editor::kTextAndFontDialog;
    choice.faceName = "Alpha";
    choice.size = 12;
    choice.heightMode = 1;
    choice.text = "Old";
    ui::TextFontDialog dialog(std::make_unique<editor::TextFontDialogModel>(choice, fonts, 0, styles), nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Text and Font");
    EXPECT_EQ(dialog.text->toPlainText(), "Old");
    EXPECT_EQ(dialog.unit->currentText(), "pt");
    EXPECT_FALSE(dialog.bold->isEnabled());
    EXPECT_TRUE(dialog.italic->isEnabled());

    // Beta has a bold face and no italic one.
    dialog.font->setCurrentIndex(1);
    emit dialog.font->activated(1);
    EXPECT_TRUE(dialog.bold->isEnabled());
    EXPECT_FALSE(dialog.italic->isEnabled());
    dialog.bold->click();
    EXPECT_TRUE(dialog.bold->isChecked());

    dialog.text->setPlainText("Line one\nLine two");
    dialog.size->setText("3");
    dialog.spacing->setText("51");
    dialog.accept();
    EXPECT_EQ(dialog.result(), 0) << "a wrong field keeps the dialog open";
    ASSERT_EQ(host.Messages().size(), 1u);
    dialog.spacing->setText("-2");
    dialog.accept();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(choice.text, "Line one\r\nLine two");
    EXPECT_EQ(choice.faceName, "Beta");
    EXPECT_EQ(choice.weight, 700);
    EXPECT_EQ(choice.size, 6);
    EXPECT_EQ(choice.letterSpacing, -2);
}

TEST_F(DrawingDialogs, ComponentTextDialogsListStylesAndShowNoUnitOrSpacing) {
    InstalledFontList fonts;
    fonts.Build({{"Arial", 0}});
    editor::TextFontChoice choice;
    choice.templateId = editor::kListTextDialog;
    choice.text = editor::kFirstListItem;
    choice.text2 = "_sans";
    choice.size = 10;
    ui::TextFontDialog dialog(std::make_unique<editor::TextFontDialogModel>(
                                  choice, fonts, 0, [](const std::string&) { return std::vector<std::uint32_t>{400, 700}; }),
                              nullptr);
    EXPECT_EQ(dialog.windowTitle(), "List Box Text");
    EXPECT_EQ(dialog.bold, nullptr);
    ASSERT_NE(dialog.style, nullptr);
    EXPECT_EQ(dialog.style->count(), 2);
    EXPECT_EQ(dialog.spacing, nullptr);
    EXPECT_TRUE(dialog.text->isReadOnly());
    EXPECT_EQ(dialog.font->currentText(), "_sans");
    dialog.style->setCurrentIndex(1);
    emit dialog.style->activated(1);
    dialog.accept();
    EXPECT_EQ(choice.text2, "_sans");
    EXPECT_EQ(choice.faceName, "Arial");
    EXPECT_EQ(choice.weight, 700);
}

}  // namespace
}  // namespace glim::test
