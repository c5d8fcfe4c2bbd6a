/*
 * Moves formatted text between the RTF reader's runs and a Qt edit box, and applies a host's
 * format choices to a remembered selection. Runs enter through InsertRuns, which pasted RTF also
 * uses, and leave through Runs, which walks the document paragraph by paragraph. The edit box
 * tells its page when it loses the focus, and the page stores the selected range; the bold,
 * italic, font, face and colour setters each build a partial format that Apply merges into that
 * range.
 */
#include "ui/widgets/rich_text_page.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

namespace glim::ui {

namespace {

// The character set a run was formatted with travels in its format.
constexpr int kCharSetProperty = QTextFormat::UserProperty + 1;

const char* const kRtfTypes[] = {"text/rtf", "application/rtf"};

// Red sits in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
QColor FromColourRef(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

std::uint32_t ToColourRef(const QColor& c) {
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}

// A run of the format; what the format leaves unset comes from the document's font.
formats::rtf::TextRun RunOf(const QTextCharFormat& f, const QFont& documentFont) {
    formats::rtf::TextRun run;
    const QStringList families = f.fontFamilies().toStringList();
    run.fontName = (families.isEmpty() ? documentFont.family() : families.front()).toStdString();
    const double points = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : documentFont.pointSizeF();
    // Run sizes count half points, so 10.5 pt becomes 21; InsertRuns halves them again.
    run.size = static_cast<int>(std::lround(points * 2));
    run.bold = f.fontWeight() > QFont::Normal ? 1 : 0;
    run.italic = f.fontItalic() ? 1 : 0;
    // A format without a foreground has no brush, and its run gets colour 0, black.
    run.colour = f.foreground().style() == Qt::NoBrush ? 0 : ToColourRef(f.foreground().color());
    run.charSet = static_cast<std::uint8_t>(f.intProperty(kCharSetProperty));
    return run;
}

}  // namespace

// At 96 dpi a pixel is 1440 / 96 = 15 twips, so a height of -16 gives 240 twips, which is 12
// points.
int LogicalHeightToTwips(int height, double twipsPerPixel) {
    if (height < 0) return static_cast<int>(-height * twipsPerPixel);
    return height * 10;
}

CRichTextEdit::CRichTextEdit(QWidget* parent) : QTextEdit(parent) {}

void CRichTextEdit::InsertRuns(const std::vector<formats::rtf::TextRun>& runs) {
    QTextCursor cursor = textCursor();
    // The edit block makes the whole insertion a single undo step.
    cursor.beginEditBlock();
    for (const formats::rtf::TextRun& run : runs) {
        QTextCharFormat f;
        f.setFontFamilies({QString::fromStdString(run.fontName)});
        if (run.size > 0) f.setFontPointSize(run.size / 2.0);
        f.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(run.italic != 0);
        f.setForeground(FromColourRef(run.colour));
        f.setProperty(kCharSetProperty, static_cast<int>(run.charSet));
        // A run ending in CR LF splits into its text and an empty last part, so the next run
        // starts in the new paragraph.
        const QStringList paragraphs = QString::fromStdString(run.text).split("\r\n");
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            if (i > 0) cursor.insertBlock();
            cursor.insertText(paragraphs[i], f);
        }
    }
    cursor.endEditBlock();
    // textCursor() returned a copy; the box's own cursor moves only when it is set back.
    setTextCursor(cursor);
}

void CRichTextEdit::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    if (owner) owner->RememberSelection();
}

bool CRichTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    for (const char* type : kRtfTypes)
        if (source->hasFormat(type)) return true;
    return QTextEdit::canInsertFromMimeData(source);
}

void CRichTextEdit::insertFromMimeData(const QMimeData* source) {
    for (const char* type : kRtfTypes) {
        if (!source->hasFormat(type)) continue;
        formats::rtf::RtfReader reader;
        // Held in a variable because the view given to Parse points into these bytes.
        const QByteArray rtf = source->data(type);
        reader.Parse(std::string_view(rtf.constData(), static_cast<size_t>(rtf.size())));
        if (reader.GetRunCount() == 0) break;  // not a document: the plain text, if any
        InsertRuns(reader.Runs());
        return;
    }
    QTextEdit::insertFromMimeData(source);
}

CRichTextPage::CRichTextPage(QWidget* parent) : DialogBase(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    editor = new CRichTextEdit(this);
    editor->setObjectName("1776");
    editor->setAcceptRichText(true);
    layout->addWidget(editor);
    editor->owner = this;
}

void CRichTextPage::RememberSelection() {
    const QTextCursor c = editor->textCursor();
    selectionStart = c.selectionStart();
    selectionEnd = c.selectionEnd();
}

// Paragraphs "ab", an empty one and "cd" give "ab\r\n", "\r\n" and "cd". The last paragraph gets
// no CR LF, and an empty document gives no runs.
std::vector<formats::rtf::TextRun> CRichTextPage::Runs() const {
    std::vector<formats::rtf::TextRun> runs;
    const QTextDocument* doc = editor->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            formats::rtf::TextRun run = RunOf(fragment.charFormat(), doc->defaultFont());
            run.text = fragment.text().toStdString();
            runs.push_back(std::move(run));
        }
        if (block.next().isValid()) {
            // A paragraph ends with CR LF on its last run (an empty one gets a run of its own).
            if (block.begin().atEnd()) {
                // Without its own run, the line break would go to the previous paragraph's run, or
                // to back() of an empty vector when the document starts with an empty paragraph.
                runs.push_back(RunOf(block.charFormat(), doc->defaultFont()));
                runs.back().text.clear();
            }
            runs.back().text += "\r\n";
        }
    }
    return runs;
}

std::string CRichTextPage::PlainText() const { return editor->toPlainText().replace("\n", "\r\n").toStdString(); }

std::optional<std::string> CRichTextPage::Check() const {
    // A paragraph break counts as one character here, though PlainText writes it as two. Exactly
    // kMaxCharacters still passes.
    if (editor->toPlainText().size() <= kMaxCharacters) return std::nullopt;
    return "Please enter no more than " + std::to_string(kMaxCharacters) + " characters.";
}

void CRichTextPage::Apply(const QTextCharFormat& format) {
    // The stored range dates from the last focus loss, so it is refreshed while the user is still
    // in the box.
    if (editor->hasFocus()) RememberSelection();
    QTextCursor c = editor->textCursor();
    c.setPosition(static_cast<int>(selectionStart));
    c.setPosition(static_cast<int>(selectionEnd), QTextCursor::KeepAnchor);
    // Merging changes only the properties the format holds, which is why the setters fill in just
    // what they change.
    if (c.hasSelection())
        c.mergeCharFormat(format);
    else
        editor->mergeCurrentCharFormat(format);
    editor->setFocus();
    editor->setTextCursor(c);
}

// Works on the editor directly, not through Apply, so it does not take the focus. The document
// font set here is also what RunOf falls back on for a missing face or size.
void CRichTextPage::SetDefaultFormat() {
    QFont font("Times New Roman");
    font.setPointSize(10);
    editor->document()->setDefaultFont(font);
    QTextCharFormat f;
    f.setFont(font);
    f.setFontWeight(QFont::Normal);
    f.setFontItalic(false);
    f.setFontUnderline(false);
    f.setProperty(kCharSetProperty, 0);
    editor->setCurrentCharFormat(f);
    RememberSelection();
}

void CRichTextPage::SetBold(bool on) {
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    Apply(f);
}

void CRichTextPage::SetItalic(bool on) {
    QTextCharFormat f;
    f.setFontItalic(on);
    Apply(f);
}

void CRichTextPage::ApplyFont(const LogicalFont& font, std::uint32_t colour) {
    twipsPerPixel = 1440.0 / editor->logicalDpiY();
    QTextCharFormat f;
    f.setFontPointSize(LogicalHeightToTwips(font.height, twipsPerPixel) / 20.0);
    f.setForeground(FromColourRef(colour));
    f.setFontFamilies({QString::fromStdString(font.faceName)});
    f.setProperty(kCharSetProperty, static_cast<int>(font.charSet));
    // Bold and italic are only ever switched on here: a regular font leaves them as the selected
    // text has them.
    if (font.weight > 400) f.setFontWeight(QFont::Bold);
    if (font.italic) f.setFontItalic(true);
    Apply(f);
}

// The character set is stored with the face so that Runs reports the two together; size, weight
// and colour stay untouched.
void CRichTextPage::ApplyFaceName(const std::string& faceName, std::uint8_t charSet) {
    QTextCharFormat f;
    f.setFontFamilies({QString::fromStdString(faceName)});
    f.setProperty(kCharSetProperty, static_cast<int>(charSet));
    Apply(f);
}

void CRichTextPage::ApplyColour(std::uint32_t colour) {
    QTextCharFormat f;
    f.setForeground(FromColourRef(colour));
    Apply(f);
}

}  // namespace glim::ui
