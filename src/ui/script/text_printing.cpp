/*
 * Runs two print jobs and the margin dialog. One job paginates separate lines inside the stored
 * margins, with an optional footer; the other breaks one whole text at the paper's width and
 * ignores the margins. Both measure through QtPrintMeasure in the font they draw with, in printer
 * pixels, so rows break where the drawn text really ends. The margins the dialog writes to the
 * profile are the ones the first job reads on its next run.
 */
#include "ui/script/text_printing.h"

#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>

#include "editor/text/text_print.h"
#include "editor/text/text_view.h"
#include "ui/script/text_view_widget.h"

namespace glim::ui {

namespace {

QString Q8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Measures in a font on the printer.
class QtPrintMeasure : public editor::PrintMeasure {
public:
    // Passing the device gives metrics at the printer's resolution; screen metrics would break
    // rows at the wrong width.
    QtPrintMeasure(const QFont& font, QPaintDevice* device) : m_metrics(font, device) {}
    int TextWidth(std::string_view utf8) const override { return m_metrics.horizontalAdvance(Q8(utf8)); }
    int LineHeight() const override { return m_metrics.height(); }
    // QPainter places text by its baseline, so the jobs add this to the top of a row.
    int Ascent() const { return m_metrics.ascent(); }

private:
    QFontMetrics m_metrics;
};

// The page-setup dialog's paper and orientation controls.
constexpr const char* kPageSetupPaperAndOrientation[] = {"pageSizeCombo",   "pageWidth",       "pageHeight",
                                                         "paperSource",     "portrait",        "landscape",
                                                         "reversePortrait", "reverseLandscape"};

// The printer's paper from its corner: the jobs place their own margins.
QRect PaperRect(QPrinter& printer) {
    // Full-page mode puts the painter's origin at the paper's corner instead of the printable
    // area's, so this rectangle and the drawing coordinates agree.
    printer.setFullPage(true);
    return printer.pageLayout().fullRectPixels(printer.resolution());
}

}  // namespace

int PrintTextView(QPrinter& printer, const std::vector<std::string>& lines, const QFont& screenFont, int screenDpiY,
                  const platform::AppProfile* profile, bool footer, int tabSize) {
    // Half the physical size of the screen font.
    QFont font = screenFont;
    const int printerDpi = printer.resolution();
    // A 16 pixel font on a 96 dpi screen is 1/6 inch high; at 1200 dpi this gives 16 * 1200 / (2 *
    // 96) = 100 pixels, or 1/12 inch. A point size is already physical and is just halved.
    if (screenFont.pixelSize() > 0 && screenDpiY > 0)
        font.setPixelSize(std::max(1, screenFont.pixelSize() * printerDpi / (2 * screenDpiY)));
    else if (screenFont.pointSizeF() > 0)
        font.setPointSizeF(screenFont.pointSizeF() / 2);
    const QRect paper = PaperRect(printer);
    // The profile holds hundredths of a millimetre, so the margins must be turned into printer
    // pixels before they meet the paper rectangle.
    const editor::PageMargins stored = editor::ReadPageMargins(profile);
    const editor::PageMargins margins{
        editor::MetricToDevice(stored.left, printerDpi), editor::MetricToDevice(stored.right, printerDpi),
        editor::MetricToDevice(stored.top, printerDpi), editor::MetricToDevice(stored.bottom, printerDpi)};
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    painter.setFont(font);
    const QtPrintMeasure measure(font, &printer);
    // QRect's right and bottom are the last pixels inside it, while the layout takes edges just
    // past the end, hence the + 1.
    editor::TextPrintLayout layout({paper.left(), paper.top(), paper.right() + 1, paper.bottom() + 1}, margins, footer,
                                   tabSize, measure);
    layout.Paginate(lines);
    const RectI& text = layout.TextRect();
    const int lineCount = static_cast<int>(lines.size());
    for (int page = 1; page <= layout.PageCount(); ++page) {
        // Starting the painter has already opened the first page.
        if (page > 1) printer.newPage();
        if (layout.FooterOn()) {
            const RectI band = layout.FooterRect();
            painter.drawText(QRect(band.left, band.top, band.Width(), band.Height()),
                             Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, Q8(layout.FooterText(page)));
        }
        int y = text.top;
        for (int line = layout.PageFirstLine(page); line < layout.PageEndLine(page, lineCount); ++line) {
            const std::string& source = lines[static_cast<size_t>(line)];
            if (source.empty()) {
                y += layout.LineHeight();
                continue;
            }
            // One source line may wrap into several rows, so y moves on by the row, not by the
            // line.
            for (const std::string& row : layout.PrintRows(source)) {
                painter.drawText(QPoint(text.left, y + measure.Ascent()), Q8(row));
                y += layout.LineHeight();
            }
        }
    }
    painter.end();
    return layout.PageCount();
}

int PrintTextView(QPrinter& printer, editor::CCrystalTextView& view, int screenDpiY,
                  const platform::AppProfile* profile) {
    std::vector<std::string> lines;
    const int count = view.GetLineTotal();
    lines.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        // A line without data still adds an empty string, so the printed lines keep the view's
        // numbering.
        const char* data = view.GetLineData(i);
        lines.emplace_back(data ? std::string(data, static_cast<size_t>(view.GetLineLen(i))) : std::string());
    }
    return PrintTextView(printer, lines, TextViewQtFont(view.Layout().GetFontFor(false, false)), screenDpiY, profile,
                         true, view.Layout().GetTabWidth());
}

int PrintScriptText(QPrinter& printer, std::string_view text, int scriptFontSize) {
    QFont font("Arial");
    // Qt refuses point sizes of zero or less, so the size is held at 1 or more.
    font.setPointSize(std::max(1, scriptFontSize + 2));
    const QRect paper = PaperRect(printer);
    const QtPrintMeasure measure(font, &printer);
    // At least 1, because the page height is divided by it.
    const int lineHeight = std::max(1, measure.LineHeight());
    const int rowsPerPage = paper.height() / lineHeight;
    const std::vector<std::string> rows = editor::BreakPrintLines(text, paper.width(), measure);
    const int pages = editor::PrintPageCount(static_cast<int>(rows.size()), rowsPerPage);
    // Leaving before the painter starts means that no job is opened on the printer for an empty
    // text.
    if (pages == 0) return 0;
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    painter.setFont(font);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1 && !printer.newPage()) break;
        // With 66 rows a page, page 3 starts at row 132; the last page ends where the rows do.
        const size_t first = static_cast<size_t>((page - 1) * rowsPerPage);
        for (size_t i = first; i < rows.size() && i < first + static_cast<size_t>(rowsPerPage); ++i) {
            const int y = paper.top() + static_cast<int>(i - first) * lineHeight;
            painter.drawText(QPoint(paper.left(), y + measure.Ascent()), Q8(rows[i]));
        }
    }
    painter.end();
    return pages;
}

void RunTextPageSetup(platform::AppProfile* profile, QWidget* parent) {
    QPrinter printer;
    const editor::PageMargins m = editor::ReadPageMargins(profile);
    // QMarginsF takes left, top, right, bottom, but PageMargins is filled below as left, right,
    // top, bottom.
    printer.setPageMargins(QMarginsF(m.left / 100.0, m.top / 100.0, m.right / 100.0, m.bottom / 100.0),
                           QPageLayout::Millimeter);
    // The controls to be disabled are found by their object names inside Qt's dialog; a name that
    // is not found is passed over.
    QPageSetupDialog dialog(&printer, parent);
    // Only the margins are the text's to set: paper and orientation stay the printer's.
    for (const char* name : kPageSetupPaperAndOrientation)
        if (auto* control = dialog.findChild<QWidget*>(QLatin1String(name))) control->setEnabled(false);
    if (dialog.exec() != QDialog::Accepted || !profile) return;
    const QMarginsF chosen = printer.pageLayout().margins(QPageLayout::Millimeter);
    // Adding 0.5 before the cut rounds to the nearest hundredth, so 12.7 mm is stored as 1270 even
    // if the product comes out slightly below it.
    editor::WritePageMargins(
        *profile, {static_cast<int>(chosen.left() * 100 + 0.5), static_cast<int>(chosen.right() * 100 + 0.5),
                   static_cast<int>(chosen.top() * 100 + 0.5), static_cast<int>(chosen.bottom() * 100 + 0.5)});
}

}  // namespace glim::ui
