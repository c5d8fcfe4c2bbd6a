#pragma once
// Printing the editor's text through Qt Print Support. The rows and pages come
// from the core (editor/text/text_print.h); here they are measured in the
// printer's font and drawn.
//
//   QPrinter printer;  // or a PDF file: printer.setOutputFileName("out.pdf")
//   PrintTextView(printer, lines, view.font(), screenDpiY, profile);

#include <string>
#include <string_view>
#include <vector>

class QFont;
class QPrinter;
class QWidget;

namespace glim::platform {
class AppProfile;
}
namespace glim::editor {
class CCrystalTextView;
}

namespace glim::ui {

// The text view's print job: the lines word-wrapped inside the page less the
// page-setup margins, in the view's font at half its physical size, with a
// centred "Page n/m" footer when `footer`. Returns the number of pages printed.
int PrintTextView(QPrinter& printer, const std::vector<std::string>& lines, const QFont& screenFont, int screenDpiY,
                  const platform::AppProfile* profile, bool footer = true, int tabSize = 4);

// The same for the lines of a view, in its normal font, with its tab stops.
int PrintTextView(QPrinter& printer, editor::CCrystalTextView& view, int screenDpiY,
                  const platform::AppProfile* profile);

// The script editor's print job: the whole text (CR LF between lines) in Arial
// at `scriptFontSize` + 2 points, rows cut at the page width, as many rows a
// page as fit, from the paper's top-left corner. Returns the number of pages;
// an empty script prints none.
int PrintScriptText(QPrinter& printer, std::string_view text, int scriptFontSize);

// The view's page-setup command: the page-setup dialog with the stored margins;
// OK stores the new ones.
void RunTextPageSetup(platform::AppProfile* profile, QWidget* parent);

}  // namespace glim::ui
