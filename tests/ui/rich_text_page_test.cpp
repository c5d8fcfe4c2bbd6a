// The rich-text page under the offscreen platform: pasted rich text becomes formatted text whose
// runs the page reads back from the document; the formatting operations apply to the selection
// remembered when the box lost the focus; "Text and Font" hosts the page behind its
// "Enable rich text" option and answers the runs on OK.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/host/scripted_host.h"
#include "render/text/installed_fonts.h"
#include "ui/dialogs/text_font_dialog.h"
#include "ui/widgets/rich_text_page.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using RichTextPageTest = ShellTest;
using formats::rtf::TextRun;

// Offers the same clipboard content in two forms and pastes it through the page's own editor.
// "plain fallback" matches no expected run, so a page that took the plain text instead of the rich
// text fails the run checks. The clipboard takes ownership of the QMimeData.
void PasteRichText(ui::CRichTextPage& page, const char* type, const QByteArray& rtf) {
    auto* data = new QMimeData;
    data->setData(type, rtf);
    data->setText("plain fallback");
    QApplication::clipboard()->setMimeData(data);
    page.editor->paste();
}

// Sizes are in half-points, so 20 is 10 points. Colours hold red in the lowest byte: 0x0000FF is
// pure red. The trace names the run's text when one of the fields differs.
void ExpectRun(const TextRun& run, const std::string& text, const std::string& font, int size, int bold, int italic,
               std::uint32_t colour, std::uint8_t charSet) {
    SCOPED_TRACE(text);
    EXPECT_EQ(run.text, text);
    EXPECT_EQ(run.fontName, font);
    EXPECT_EQ(run.size, size);
    EXPECT_EQ(run.bold, bold);
    EXPECT_EQ(run.italic, italic);
    EXPECT_EQ(run.colour, colour);
    EXPECT_EQ(run.charSet, charSet);
}

TEST_F(RichTextPageTest, PastedRichTextKeepsFacesSizesAndColours) {
    // The three escaped bytes stand under \f1, whose character set 204 makes them Cyrillic letters
    // although the document's code page is 1252. Colour indexes count from 1 here, as the table
    // opens with an empty entry for the default colour.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset204 Times New "
        "Roman;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue255;}\r\n"
        "\\viewkind4\\uc1\\pard\\f0\\fs20 plain \\b bold\\b0\\par\r\n\\f1\\fs28\\i\\cf1 \\'cf\\'f0\\'e8 \\cf2\\i0 "
        "blue\\par\r\n}\r\n";
    for (const char* type : {"text/rtf", "application/rtf"}) {
        SCOPED_TRACE(type);
        ui::CRichTextPage page;
        page.SetDefaultFormat();
        PasteRichText(page, type, rtf);
        const std::vector<TextRun> runs = page.Runs();
        // A run ends where the format changes, and a paragraph break stays as "\r\n" in the run
        // before it. So "bold" carries its break even though \b0 comes ahead of \par.
        ASSERT_EQ(runs.size(), 4u) << page.PlainText();
        ExpectRun(runs[0], "plain ", "Arial", 20, 0, 0, 0, 0);
        ExpectRun(runs[1], "bold\r\n", "Arial", 20, 1, 0, 0, 0);
        ExpectRun(runs[2], "При ", "Times New Roman", 28, 0, 1, 0x0000FF, 204);
        // Only \i0 and \cf2 came in between, so face, size and character set carry on from the run
        // before. Red 0, green 128, blue 255 gives 0xFF8000.
        ExpectRun(runs[3], "blue\r\n", "Times New Roman", 28, 0, 0, 0xFF8000, 204);
    }
    // Plain text pastes as plain text in the format at the cursor.
    ui::CRichTextPage page;
    page.SetDefaultFormat();
    auto* data = new QMimeData;
    data->setText("just text");
    QApplication::clipboard()->setMimeData(data);
    page.editor->paste();
    ASSERT_EQ(page.Runs().size(), 1u);
    ExpectRun(page.Runs()[0], "just text", "Times New Roman", 20, 0, 0, 0, 0);
}

TEST_F(RichTextPageTest, FormattingAppliesToTheSelectionRememberedAtFocusLoss) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* page = new ui::CRichTextPage(&window);
    auto* button = new QPushButton("Bold", &window);
    layout->addWidget(page);
    layout->addWidget(button);
    window.show();
    window.activateWindow();
    // Focus changes reach the widgets only in an active window; without this wait the editor would
    // have no focus to lose below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    page->SetDefaultFormat();
    page->editor->setPlainText("Hello world");
    page->editor->setFocus();
    QTextCursor c = page->editor->textCursor();
    c.setPosition(0);
    c.setPosition(5, QTextCursor::KeepAnchor);
    page->editor->setTextCursor(c);
    button->setFocus();  // the box loses the focus with "Hello" selected
    EXPECT_EQ(page->selectionStart, 0);
    EXPECT_EQ(page->selectionEnd, 5);
    // Collapses the live selection at the end of the text, so that the bold below can reach
    // "Hello" only through the remembered range 0 to 5.
    page->editor->moveCursor(QTextCursor::End);

    page->SetBold(true);
    std::vector<TextRun> runs = page->Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "Hello");
    EXPECT_EQ(runs[0].bold, 1);
    EXPECT_EQ(runs[1].bold, 0);
    // The operation also selects the remembered range again in the editor.
    EXPECT_EQ(page->editor->textCursor().selectionStart(), 0);
    EXPECT_EQ(page->editor->textCursor().selectionEnd(), 5);

    // Three more operations in a row use the same range without remembering it anew, and the text
    // still splits into just two runs.
    page->SetItalic(true);
    page->ApplyColour(0x00FF00);
    page->ApplyFaceName("Courier New", 238);
    runs = page->Runs();
    ASSERT_EQ(runs.size(), 2u);
    ExpectRun(runs[0], "Hello", "Courier New", 20, 1, 1, 0x00FF00, 238);
    ExpectRun(runs[1], " world", "Times New Roman", 20, 0, 0, 0, 0);

    // A logical font: its height in twips, its colour, face and set; a weight above 400 and
    // the italic flag add bold and italic, a normal weight leaves them.
    page->SetBold(false);
    // Bold and italic are cleared first because ApplyFont only adds them; otherwise the check
    // could not tell that weight 700 and the italic flag had set them.
    page->SetItalic(false);
    page->ApplyFont({-13, 700, 1, 204, "Arial"}, 0x0000FF);
    // The result depends on the screen's resolution. At 96 dots per inch a pixel is 15 twips, so
    // -13 gives 195 twips; a half-point is 10 twips, and 19.5 rounds to size 20.
    const int twips = ui::LogicalHeightToTwips(-13, 1440.0 / page->editor->logicalDpiY());
    EXPECT_DOUBLE_EQ(page->twipsPerPixel, 1440.0 / page->editor->logicalDpiY());
    runs = page->Runs();
    ExpectRun(runs[0], "Hello", "Arial", static_cast<int>(std::lround(twips / 10.0)), 1, 1, 0x0000FF, 204);
    page->ApplyFont({12, 400, 0, 0, "Arial"}, 0);  // 120 twips, 6 points
    // Bold and italic are still 1 from the font before, while size, colour and character set are
    // replaced.
    ExpectRun(page->Runs()[0], "Hello", "Arial", 12, 1, 1, 0, 0);
}

TEST_F(RichTextPageTest, LogicalHeightsInTwips) {
    struct Case {
        int height;
        double twipsPerPixel;
        int twips;
    };
    // A negative height is a count of pixels times the factor: 13 * 12 = 156 at 120 pixels per
    // inch. A positive one is 10 twips a unit whatever the factor, and zero stays zero.
    const Case cases[] = {
        {-13, 1440.0 / 96, 195},  // a character height at 96 pixels per inch
        {12, 1440.0 / 96, 120},   // tenths of a point
        {-13, 1440.0 / 120, 156}, {-1, 1440.0 / 144, 10}, {-7, 1440.0 / 72, 140}, {0, 12.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(ui::LogicalHeightToTwips(c.height, c.twipsPerPixel), c.twips);
    }
}

TEST_F(RichTextPageTest, TextAndFontHostsThePageAndAnswersItsRuns) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    InstalledFontList fonts;
    fonts.Build({{"Alpha", 0}, {"Beta", 0}});
    auto styles = [](const std::string&) { return std::vector<std::uint32_t>{400, 700, 400 | kItalicStyle}; };
    // The dialog writes its answer back into this object on OK, so it is declared ahead of both
    // dialogs and outlives them.
    editor::TextFontChoice choice;
    choice.templateId = editor::kTextAndFontDialog;
    choice.faceName = "Alpha";
    choice.size = 12;
    choice.heightMode = 1;
    choice.text = "Some text";
    ui::TextFontDialog dialog(std::make_unique<editor::TextFontDialogModel>(choice, fonts, 0, styles, NoStandIns),
                              nullptr);
    // The visibility checks need a shown dialog, since a child of a hidden window is never
    // visible.
    dialog.show();
    ASSERT_NE(dialog.richText, nullptr);
    EXPECT_EQ(dialog.richText->text(), "Enable rich text");
    EXPECT_FALSE(dialog.richPage->isVisible());
    dialog.richText->setChecked(true);
    EXPECT_TRUE(dialog.richPage->isVisible());
    EXPECT_FALSE(dialog.text->isVisible());
    EXPECT_EQ(dialog.richPage->PlainText(), "Some text");

    QTextCursor c = dialog.richPage->editor->textCursor();
    c.setPosition(5);
    c.setPosition(9, QTextCursor::KeepAnchor);
    dialog.richPage->editor->setTextCursor(c);
    // Remembers "text", positions 5 to 9, directly instead of through a focus loss; the bold
    // button and the font list below both act on it.
    dialog.richPage->RememberSelection();
    dialog.bold->click();
    dialog.font->setCurrentIndex(1);
    // Setting the index from code does not emit activated, which Qt keeps for a user's pick, so
    // the test emits it.
    emit dialog.font->activated(1);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(choice.richText);
    EXPECT_EQ(choice.text, "Some text");
    ASSERT_EQ(choice.runs.size(), 2u);
    EXPECT_EQ(choice.runs[0].text, "Some ");
    EXPECT_EQ(choice.runs[0].bold, 0);
    EXPECT_EQ(choice.runs[1].text, "text");
    EXPECT_EQ(choice.runs[1].bold, 1);
    EXPECT_EQ(choice.runs[1].fontName, "Beta");

    // Over 40000 characters the page's text is refused and the dialog stays open.
    ui::TextFontDialog again(std::make_unique<editor::TextFontDialogModel>(choice, fonts, 0, styles, NoStandIns),
                             nullptr);
    // This dialog starts from the choice the first one answered, with rich text on and two runs.
    again.show();
    again.richText->setChecked(true);
    again.richPage->editor->setPlainText(QString(ui::CRichTextPage::kMaxCharacters + 1, 'x'));
    again.accept();
    EXPECT_NE(again.result(), QDialog::Accepted);
    ASSERT_FALSE(host.Messages().empty());
    EXPECT_EQ(host.Messages().back().text, "Please enter no more than 40000 characters.");
    // The limit itself is allowed: exactly 40000 characters pass, and Check answers nullopt when
    // there is nothing to refuse.
    again.richPage->editor->setPlainText(QString(ui::CRichTextPage::kMaxCharacters, 'x'));
    EXPECT_EQ(again.richPage->Check(), std::nullopt);
}

}  // namespace
}  // namespace glim::test
