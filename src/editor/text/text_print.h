#pragma once
// Printing the editor's text without a printer: the text is measured through
// PrintMeasure (the user interface measures in the printer's font), broken into
// printed rows and cut into pages here, so that the user interface only draws
// the rows it is given.
//
// Two layouts:
//  - the text view's: each text line tab-expanded and word-wrapped inside the
//    text rectangle (the page less the margins and the footer band), pages
//    filled by height, a "Page n/m" footer (TextPrintLayout);
//  - the script editor's: the whole text broken into rows no wider than the
//    page, a fixed number of rows per page (BreakPrintLines, PrintPageCount).

#include <string>
#include <string_view>
#include <vector>

#include "geom/rect.h"

namespace glim::platform {
class AppProfile;
}

namespace glim::editor {

// Measures text in the printing font, in printer pixels.
class PrintMeasure {
public:
    virtual ~PrintMeasure() = default;
    // The advance of the text drawn on one line.
    virtual int TextWidth(std::string_view utf8) const = 0;
    // The height of one printed row.
    virtual int LineHeight() const = 0;
};

// The page margins in hundredths of a millimetre, as the page-setup dialog edits them.
struct PageMargins {
    int left = 1000, right = 1000, top = 1000, bottom = 1000;
};
inline constexpr const char* kPageSetupSection = "CrystalEdit\\PageSetup";
// The stored margins (default 10 mm each); the defaults without a profile.
PageMargins ReadPageMargins(const platform::AppProfile* profile);
void WritePageMargins(platform::AppProfile& profile, const PageMargins& margins);

// Hundredths of a millimetre in device pixels at `dpi`, rounded to the nearest.
int MetricToDevice(int hundredthsOfMm, int dpi);

// The length of a UTF-8 sequence that starts with `lead` (1 for a stray byte).
int Utf8SequenceLength(unsigned char lead);

// Tabs widened with spaces to the next multiple of `tabSize` columns (a column
// is one character).
std::string ExpandTabs(std::string_view line, int tabSize);

// The rows of one tab-expanded line wrapped at words into `width`: a row breaks
// after its last space that fits; a word wider than the row is cut between
// characters; every row takes at least one character. No rows for an empty line.
std::vector<std::string> WrapPrintLine(std::string_view expanded, int width, const PrintMeasure& measure);

// The text view's print layout of one job: the text rectangle, the first line
// of every page, and each line's rows.
class TextPrintLayout {
public:
    // `page`: the printable area; margins already in printer pixels.
    TextPrintLayout(const RectI& page, const PageMargins& marginPixels, bool footer, int tabSize,
                    const PrintMeasure& measure);

    // Cuts the lines into pages: page 1 starts at line 0; a line that would
    // end below the text rectangle starts the next page. A line taller than
    // the text rectangle is not split (it runs past the bottom).
    void Paginate(const std::vector<std::string>& lines);

    // The height a line needs: the line height for an empty line, its rows' otherwise.
    int MeasurePrintLine(std::string_view line) const;
    // The rows a line prints as (none for an empty line).
    std::vector<std::string> PrintRows(std::string_view line) const;

    int PageCount() const { return static_cast<int>(m_pageFirstLines.size()); }
    // The lines of a page (1-based): [first, end).
    int PageFirstLine(int page) const;
    int PageEndLine(int page, int lineCount) const;
    const RectI& TextRect() const { return m_rcPrintText; }
    const RectI& PageRect() const { return m_rcPrintPage; }
    int LineHeight() const { return m_nPrinterLineHeight; }
    bool FooterOn() const { return m_bFooterOn; }
    // The footer band under the text rectangle: one and a half line heights.
    RectI FooterRect() const;
    std::string FooterText(int page) const;

private:
    RectI m_rcPrintPage;
    RectI m_rcPrintText;
    int m_nPrinterLineHeight;
    bool m_bFooterOn;
    int m_nTabSize;
    const PrintMeasure& m_measure;
    std::vector<int> m_pageFirstLines;
};

// "Page %d/%d".
std::string PageFooterText(int page, int pageCount);

// The script editor's printed rows of a whole text (CR LF, a lone CR and a lone
// LF each end a row): a row ends once it is at least as wide as the page; a row
// so ended whose last character is not a space ends after its last space (the
// next row starts after that space), or without a space gives its last
// character to the next row. A single character at least as wide as the page
// still makes a row of its own.
std::vector<std::string> BreakPrintLines(std::string_view text, int pageWidth, const PrintMeasure& measure);
// Pages for `rows` printed rows at `rowsPerPage` a page (rounded up; 0 for no rows).
int PrintPageCount(int rows, int rowsPerPage);

}  // namespace glim::editor
