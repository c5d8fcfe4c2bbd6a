// Printing the editor's text to PDF and reading the pages back with pdftotext: the view's pages
// carry their "Page n/m" footer; the script editor's rows run from the paper's corner.

#include "ui/ui_fixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <cstdio>
#include <string>
#include <vector>

#include "base/settings/profile.h"
#include "editor/text/text_buffer.h"
#include "editor/text/text_print.h"
#include "editor/text/text_view.h"
#include "support/temp_folder.h"
#include "ui/script/text_printing.h"
#include "ui/script/text_view_widget.h"

namespace glim::test {
namespace {

namespace fs = std::filesystem;

// The text of page `page` of a PDF file (pdftotext, layout kept).
std::string PdfPageText(const fs::path& pdf, int page) {
    const fs::path out = pdf.string() + ".txt";
    const std::string command = "pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                                pdf.string() + "' '" + out.string() + "'";
    if (std::system(command.c_str()) != 0) return "<pdftotext failed>";
    return ReadFile(out);
}

void PdfPrinter(QPrinter& printer, const fs::path& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file.string()));
    printer.setPageSize(QPageSize(QPageSize::A4));
}

TEST(ScriptPrinting, TheViewsFivePageJobHasItsPageNumbersInTheFooter) {
    App();
    TempFolder temp;
    platform::AppProfile profile("Glim", "Test", platform::RegistryStore(temp / "store.txt"));
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(26);
    auto lines = [](int count) {
        std::vector<std::string> text;
        for (int i = 1; i <= count; ++i) text.push_back("line " + std::to_string(i));
        return text;
    };
    auto print = [&](int count, const fs::path& file) {
        QPrinter printer;
        PdfPrinter(printer, file);
        return ui::PrintTextView(printer, lines(count), font, 96, &profile);
    };
    // The fewest lines that fill five pages.
    int low = 1, high = 1000;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (print(mid, temp / "probe.pdf") >= 5)
            high = mid;
        else
            low = mid + 1;
    }
    const fs::path pdf = temp / "view.pdf";
    ASSERT_EQ(print(low, pdf), 5);
    const std::string page1 = PdfPageText(pdf, 1);
    const std::string page2 = PdfPageText(pdf, 2);
    EXPECT_NE(page1.find("Page 1/5"), std::string::npos) << page1;
    EXPECT_NE(page1.find("line 1\n"), std::string::npos);
    EXPECT_NE(page2.find("Page 2/5"), std::string::npos) << page2;
    EXPECT_EQ(page2.find("line 1\n"), std::string::npos);
    const std::string page5 = PdfPageText(pdf, 5);
    EXPECT_NE(page5.find("line " + std::to_string(low)), std::string::npos);
    EXPECT_NE(page5.find("Page 5/5"), std::string::npos);

    // A view over a buffer of those lines prints the same pages.
    editor::CCrystalTextBuffer buffer;
    buffer.CreateEmpty(0);
    std::string joined;
    for (const std::string& line : lines(low)) joined += (joined.empty() ? "" : "\r\n") + line;
    int endLine = 0, endChar = 0;
    buffer.InsertTextAt(nullptr, 0, 0, joined.c_str(), endLine, endChar, 0);
    editor::CCrystalTextView view;
    view.AttachBuffer(&buffer);
    editor::TextViewFont viewFont;
    viewFont.height = 26;
    view.Layout().SetBaseFont(viewFont);
    QPrinter viewPrinter;
    PdfPrinter(viewPrinter, temp / "viewmodel.pdf");
    const int viewPages = ui::PrintTextView(viewPrinter, view, 96, &profile);
    EXPECT_GE(viewPages, 1);
    EXPECT_NE(PdfPageText(temp / "viewmodel.pdf", 1).find("Page 1/" + std::to_string(viewPages)), std::string::npos);
    view.DetachBuffer();

    // One empty line: one page with only its footer.
    QPrinter printer;
    PdfPrinter(printer, temp / "empty.pdf");
    EXPECT_EQ(ui::PrintTextView(printer, {""}, font, 96, &profile), 1);
    EXPECT_NE(PdfPageText(temp / "empty.pdf", 1).find("Page 1/1"), std::string::npos);
}

TEST(ScriptPrinting, TheScriptEditorPrintsRowsCutAtThePageWidth) {
    App();
    TempFolder temp;
    const fs::path pdf = temp / "script.pdf";
    QPrinter printer;
    PdfPrinter(printer, pdf);
    // A long line of words wraps after a space; a word wider than the page is cut.
    std::string words;
    for (int i = 0; i < 60; ++i) words += "word" + std::to_string(i) + " ";
    const std::string text = "stop();\r\n" + words + "\r\n" + std::string(400, 'm') + "\r\nplay();";
    ASSERT_EQ(ui::PrintScriptText(printer, text, 10), 1);
    const std::string page = PdfPageText(pdf, 1);
    EXPECT_NE(page.find("stop();"), std::string::npos) << page;
    EXPECT_NE(page.find("play();"), std::string::npos);
    EXPECT_NE(page.find("word0 word1"), std::string::npos);
    EXPECT_NE(page.find("word59"), std::string::npos);
    // An empty script prints no page.
    QPrinter none;
    PdfPrinter(none, temp / "none.pdf");
    EXPECT_EQ(ui::PrintScriptText(none, "", 10), 0);
}

// The print commands sent to the text view's window: page setup keeps its margins in the
// profile, print and print direct print the view's pages, print preview shows them.
TEST(ScriptPrinting, TheViewsWindowRunsPageSetupPrintAndPreview) {
    App();
    TempFolder temp;
    platform::AppProfile profile("Glim", "Test", platform::RegistryStore(temp / "store.txt"));
    const editor::PageMargins stored{1234, 1500, 800, 2000};
    editor::WritePageMargins(profile, stored);
    const auto margins = [&] {
        const editor::PageMargins m = editor::ReadPageMargins(&profile);
        return std::vector<int>{m.left, m.right, m.top, m.bottom};
    };
    const std::vector<int> before = margins();

    editor::CCrystalTextBuffer buffer;
    buffer.CreateEmpty(0);
    int endLine = 0, endChar = 0;
    buffer.InsertTextAt(nullptr, 0, 0, "stop();\r\nplay();", endLine, endChar, 0);
    editor::CCrystalTextView view;
    view.AttachBuffer(&buffer);
    ui::TextViewWidget widget(&view);
    widget.SetProfile(&profile);
    widget.resize(300, 200);

    // Page setup: OK without a change keeps every margin as it was; Cancel after a change
    // stores nothing; OK after a change stores it, in hundredths of a millimetre.
    struct Case {
        const char* name;
        double topMm;  // < 0: no change
        bool accept;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"OK unchanged", -1, true, before},
        {"Cancel after a change", 25.0, false, before},
        {"OK after a change", 25.0, true, {1234, 1500, 2500, 2000}},
    };
    // Only the margins can be set there: the paper and orientation controls are off.
    const char* const paperAndOrientation[] = {"pageSizeCombo", "paperSource",     "portrait",
                                               "landscape",     "reversePortrait", "reverseLandscape"};
    for (const Case& c : cases) {
        int answered = 0;
        bool found = true;
        AnswerNextModal<QPageSetupDialog>(
            [&](QPageSetupDialog& dialog) {
                for (const char* name : paperAndOrientation) {
                    auto* control = dialog.findChild<QWidget*>(QLatin1String(name));
                    ASSERT_NE(control, nullptr) << name;
                    EXPECT_FALSE(control->isEnabled()) << name;
                }
                for (const char* name : {"topMargin", "bottomMargin", "leftMargin", "rightMargin"}) {
                    auto* control = dialog.findChild<QWidget*>(QLatin1String(name));
                    ASSERT_NE(control, nullptr) << name;
                    EXPECT_TRUE(control->isEnabled()) << name;
                }
                if (c.topMm >= 0) {
                    auto* units = dialog.findChild<QComboBox*>("unitCombo");
                    auto* top = dialog.findChild<QDoubleSpinBox*>("topMargin");
                    found = units && top;
                    if (found) {
                        units->setCurrentIndex(units->findData(QVariant::fromValue(QPageLayout::Millimeter)));
                        top->setValue(c.topMm);
                    }
                }
                c.accept ? dialog.accept() : dialog.reject();
            },
            answered);
        EXPECT_TRUE(widget.RunCommand(editor::text_cmd::kPageSetup)) << c.name;
        EXPECT_EQ(answered, 1) << c.name;
        ASSERT_TRUE(found) << c.name << ": the page-setup dialog has no margin fields";
        EXPECT_EQ(margins(), c.expected) << c.name;
    }

    // Print: the dialog's printer prints the view's page with its footer.
    const fs::path pdf = temp / "printed.pdf";
    int answered = 0;
    AnswerNextModal<QPrintDialog>(
        [&](QPrintDialog& dialog) {
            PdfPrinter(*dialog.printer(), pdf);
            dialog.done(QDialog::Accepted);
        },
        answered);
    EXPECT_TRUE(widget.RunCommand(editor::text_cmd::kFilePrint));
    EXPECT_EQ(answered, 1);
    const std::string page = PdfPageText(pdf, 1);
    EXPECT_NE(page.find("stop();"), std::string::npos) << page;
    EXPECT_NE(page.find("Page 1/1"), std::string::npos) << page;

    // Print direct: no dialog, the view's printer prints at once.
    const fs::path direct = temp / "direct.pdf";
    PdfPrinter(widget.Printer(), direct);
    EXPECT_TRUE(widget.RunCommand(editor::text_cmd::kFilePrintDirect));
    EXPECT_EQ(answered, 1);
    const std::string directPage = PdfPageText(direct, 1);
    EXPECT_NE(directPage.find("stop();"), std::string::npos) << directPage;
    EXPECT_NE(directPage.find("play();"), std::string::npos) << directPage;
    EXPECT_NE(directPage.find("Page 1/1"), std::string::npos) << directPage;

    // Print preview: the preview shows the view's one page.
    int pages = -1;
    AnswerNextModal<QPrintPreviewDialog>(
        [&](QPrintPreviewDialog& dialog) {
            if (auto* preview = dialog.findChild<QPrintPreviewWidget*>()) pages = preview->pageCount();
            dialog.reject();
        },
        answered);
    EXPECT_TRUE(widget.RunCommand(editor::text_cmd::kFilePrintPreview));
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(pages, 1);

    // Any other command goes to the view.
    view.Selection().SetSelectionRange({}, {});
    EXPECT_TRUE(widget.RunCommand(editor::text_cmd::kEditSelectAll));
    EXPECT_TRUE(view.Selection().HasSelection());
    widget.SetView(nullptr);
    view.DetachBuffer();
}

}  // namespace
}  // namespace glim::test
