// The choosers of the drawing tools and the text commands under the offscreen platform: each
// shows its choice and, on OK, writes what its lists and boxes hold back; Cancel leaves the
// choice alone; the text dialog refuses a wrong field and stays open.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

#include "base/host/scripted_host.h"
#include "editor/tools/text/text_tool_base.h"
#include "render/text/installed_fonts.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/drawing_option_dialogs.h"
#include "ui/dialogs/property_row_dialogs.h"
#include "ui/dialogs/text_font_dialog.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using DrawingDialogs = ShellTest;

// Each dialog edits the choice it was built on. The first block changes the row and cancels, the
// second makes the same change and accepts, so only the way of closing can explain the different
// results.
TEST_F(DrawingDialogs, CountAndLineStyleChoosersWriteTheirRowsBackOnOkOnly) {
    editor::ShapeCountChoice star = editor::StarShapeChoice(5);
    {
        ui::ShapeCountDialog dialog(star);
        EXPECT_EQ(dialog.windowTitle(), "Star Shape");
        EXPECT_EQ(dialog.count->count(), 16);
        EXPECT_EQ(dialog.count->currentText(), "5");
        dialog.count->setCurrentIndex(2);
        // Row 2 is already picked when the dialog is cancelled, so a dialog that wrote on each
        // change of row would leave 7 here instead of 5.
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
    // Style 0 has no use for a width, so its list starts disabled. Changing the style row by code
    // is enough to enable it, with no activated() needed.
    EXPECT_FALSE(dialog.width->isEnabled());
    dialog.style->setCurrentIndex(2);  // "Tapered end 1"
    EXPECT_TRUE(dialog.width->isEnabled());
    dialog.width->setCurrentIndex(3);
    dialog.accept();
    // The dialog is still alive here, so the write-back has to happen in accept() and not in the
    // destructor.
    EXPECT_EQ(style.style, 2);
    EXPECT_EQ(style.WidestWidth(), 5);
}

TEST_F(DrawingDialogs, TextAndFontTakesTheTypedTextAndRefusesAWrongSpacing) {
    // The scripted host records the message a refused field raises, so no real box waits for an
    // answer. It is declared before its guard and so outlives it.
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    InstalledFontList fonts;
    fonts.Build({{"Alpha", 0}, {"Beta", 0}});
    // A style is a weight with the italic flag or'ed in. Alpha offers 400 and 400 italic, Beta 400
    // and 700, so each face enables just one of the two buttons.
    auto styles = [](const std::string& face) {
        return face == "Beta" ? std::vector<std::uint32_t>{400, 700}
                              : std::vector<std::uint32_t>{400, 400 | kItalicStyle};
    };
    editor::TextFontChoice choice;
    choice.templateId = editor::kTextAndFontDialog;
    choice.faceName = "Alpha";
    choice.size = 12;
    choice.heightMode = 1;
    choice.text = "Old";
    // The dialog owns its model, but the accepted values land in the test's own choice, which
    // therefore has to outlive the dialog.
    ui::TextFontDialog dialog(std::make_unique<editor::TextFontDialogModel>(choice, fonts, 0, styles, NoStandIns),
                              nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Text and Font");
    EXPECT_EQ(dialog.text->toPlainText(), "Old");
    EXPECT_EQ(dialog.unit->currentText(), "pt");
    EXPECT_FALSE(dialog.bold->isEnabled());
    EXPECT_TRUE(dialog.italic->isEnabled());

    // Beta has a bold face and no italic one.
    dialog.font->setCurrentIndex(1);
    // Qt sends activated() for a user's pick and not for setCurrentIndex(), so the test emits it
    // to have Beta's styles take effect.
    emit dialog.font->activated(1);
    EXPECT_TRUE(dialog.bold->isEnabled());
    EXPECT_FALSE(dialog.italic->isEnabled());
    dialog.bold->click();
    EXPECT_TRUE(dialog.bold->isChecked());

    dialog.text->setPlainText("Line one\nLine two");
    // The 3 is not typed again before the second accept(), which succeeds and stores 6: a size
    // this small is adjusted, while the spacing of 51 is refused.
    dialog.size->setText("3");
    dialog.spacing->setText("51");
    dialog.accept();
    // result() is 0 until a dialog finishes, so this shows that accept() returned before closing
    // it.
    EXPECT_EQ(dialog.result(), 0) << "a wrong field keeps the dialog open";
    ASSERT_EQ(host.Messages().size(), 1u);
    dialog.spacing->setText("-2");
    dialog.accept();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    // The edit box separates lines with "\n"; the choice holds "\r\n", so the text is converted on
    // the way out.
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
    // For this template text2 carries the font name the list opens on. faceName is left unset, so
    // the "Arial" checked at the end is filled in by the dialog.
    choice.text2 = "_sans";
    choice.size = 10;
    ui::TextFontDialog dialog(std::make_unique<editor::TextFontDialogModel>(
                                  choice, fonts, 0,
                                  [](const std::string&) {
                                      return std::vector<std::uint32_t>{400, 700};
                                  },
                                  NoStandIns),
                              nullptr);
    EXPECT_EQ(dialog.windowTitle(), "List Box Text");
    // Controls this template lacks are null pointers, not hidden widgets, so code shared between
    // the templates must test them before use.
    EXPECT_EQ(dialog.bold, nullptr);
    ASSERT_NE(dialog.style, nullptr);
    EXPECT_EQ(dialog.style->count(), 2);
    EXPECT_EQ(dialog.spacing, nullptr);
    EXPECT_TRUE(dialog.text->isReadOnly());
    EXPECT_EQ(dialog.font->currentText(), "_sans");
    dialog.style->setCurrentIndex(1);
    // Row 1 of the styles {400, 700} is what gives the weight 700 below.
    emit dialog.style->activated(1);
    dialog.accept();
    EXPECT_EQ(choice.text2, "_sans");
    EXPECT_EQ(choice.faceName, "Arial");
    EXPECT_EQ(choice.weight, 700);
}

// The property rows' small dialogs: the leading list, the morphing hint box and the morph source
// list show what they were opened on and answer what is chosen.
TEST_F(DrawingDialogs, LeadingHintAndMorphSourceShowTheirValueAndAnswerTheChoice) {
    // A leading of 7 opens on the row "6" and adds no row for itself; the last of the six rows
    // stands for 10.
    editor::LeadingChoice leading = editor::LeadingChoice::For(7);
    {
        ui::LeadingDialog dialog(leading);
        EXPECT_EQ(dialog.windowTitle(), "Dynamic Text Leading");
        EXPECT_EQ(dialog.leading->count(), 6);
        EXPECT_EQ(dialog.leading->currentText(), "6");
        dialog.leading->setCurrentIndex(5);
        dialog.accept();
    }
    EXPECT_EQ(leading.Value(), 10);

    ui::MorphingHintsDialog hints(true);
    EXPECT_EQ(hints.windowTitle(), "Morphing Hints");
    // The answer follows the check box at once; neither accept() nor reject() is called in
    // between.
    EXPECT_TRUE(hints.NotPureRotation());
    hints.notRotation->setChecked(false);
    EXPECT_FALSE(hints.NotPureRotation());

    ui::SelectMorphSourceDialog source({"None", "a", "S 3"}, 2);
    EXPECT_EQ(source.list->count(), 3);
    EXPECT_EQ(source.Chosen(), 2);
    source.list->setCurrentRow(0);
    EXPECT_EQ(source.Chosen(), 0);
    // An empty QListWidget has the current row -1, but Chosen() answers 0, so a 0 does not prove
    // that there is a row to use.
    ui::SelectMorphSourceDialog empty({}, 0);
    EXPECT_EQ(empty.list->count(), 0);
    EXPECT_EQ(empty.Chosen(), 0);
}

// "Text/Html Settings" refuses a type size outside 6 to 100 and stays open; OK answers the boxes,
// the colour buttons and the font chosen.
TEST_F(DrawingDialogs, TextHtmlSettingsRefusesAWrongSizeAndAnswersTheRest) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    InstalledFontList fonts;
    fonts.Build({{"Arial", 0}, {"Courier New", 0}});
    editor::TextHtmlValues start;
    // The two names start equal and part later: stored keeps the name picked, "_typewriter", and
    // face the installed font used for it, "Courier New".
    start.face = start.stored = "Arial";
    start.background = 0x202020;
    editor::TextHtmlSettingsModel model(
        start, fonts, 0,
        [](const std::string&) {
            return std::vector<std::uint32_t>{400, 700};
        },
        NoStandIns);
    // This stands in for the colour chooser, so the click on the colour button below gets its
    // answer without opening a modal window.
    model.chooseColour = [](ColorRef) { return std::optional<ColorRef>(0x0000FF); };
    ui::TextHtmlSettingsDialog dialog(model);
    EXPECT_EQ(dialog.windowTitle(), "Text/Html Settings");
    // The start values set no size, so 12 is the default.
    EXPECT_EQ(dialog.size->text(), "12");
    EXPECT_EQ(dialog.font->currentText(), "Arial");
    EXPECT_EQ(dialog.style->count(), 2);
    EXPECT_EQ(dialog.background->Value().colour, 0x202020u);
    // 101 is the first whole size above the range.
    dialog.size->setText("101");
    dialog.accept();
    EXPECT_EQ(host.Messages().size(), 1u);
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    dialog.textColour->click();
    EXPECT_EQ(dialog.textColour->Value().colour, 0x0000FFu);
    // The row is looked up by its text, so the test does not depend on where the list puts the
    // generic names among the installed ones.
    dialog.font->setCurrentIndex(dialog.font->findText("_typewriter"));
    emit dialog.font->activated(dialog.font->currentIndex());
    dialog.style->setCurrentIndex(1);
    emit dialog.style->activated(1);
    dialog.ignoreCR->setChecked(false);
    dialog.size->setText("30");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Unlike the text dialog's choice, the result is read from the model, which the test owns and
    // the dialog only refers to.
    const editor::TextHtmlValues& v = model.Values();
    EXPECT_EQ(v.size, 30);
    EXPECT_EQ(v.textColour, 0x0000FFu);
    // Nothing touched the background, so it must come through OK unchanged, as must wordWrap,
    // whose default is 1.
    EXPECT_EQ(v.background, 0x202020u);
    EXPECT_EQ(v.stored, "_typewriter");
    EXPECT_EQ(v.face, "Courier New");
    EXPECT_EQ(v.weight, 700);
    EXPECT_EQ(v.ignoreCR, 0);
    EXPECT_EQ(v.wordWrap, 1);
}

}  // namespace
}  // namespace glim::test
