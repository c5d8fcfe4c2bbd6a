#pragma once
// The rich-text page: one rich edit box in which the user types and formats text. Its host's
// bold, italic, font and colour controls format the text last selected in the box (the
// selection is remembered when the box loses the focus to them); the host reads the result as
// text runs. Pasted rich text ("text/rtf", "application/rtf") is read with the RTF reader.

#include <QTextEdit>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/rtf/rtf_reader.h"
#include "ui/widgets/dialog_base.h"

class QMimeData;

namespace glim::ui {

class CRichTextPage;

// A logical font: height in pixels (negative: the character height) or tenths of a point
// (positive), weight 100..900, italic flag, character set and face name.
struct LogicalFont {
    int height = 0;
    int weight = 400;
    int italic = 0;
    std::uint8_t charSet = 0;
    std::string faceName;
};

// A logical height in twips: -height x twips per pixel cut toward zero for a character height,
// height x 10 otherwise.
int LogicalHeightToTwips(int height, double twipsPerPixel);

class CRichTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit CRichTextEdit(QWidget* parent = nullptr);
    CRichTextPage* owner = nullptr;  // set by the page's initialisation

    // Inserts runs at the cursor, each with its face, size, bold, italic and colour; CR LF
    // starts a new paragraph.
    void InsertRuns(const std::vector<formats::rtf::TextRun>& runs);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

class CRichTextPage : public DialogBase {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 4582;
    static constexpr int kMaxCharacters = 40000;

    explicit CRichTextPage(QWidget* parent = nullptr);

    CRichTextEdit* editor = nullptr;
    long selectionStart = 0;
    long selectionEnd = 0;
    double twipsPerPixel = 12.0;

    void RememberSelection();
    // The box's text as runs: one per stretch of equal format, paragraphs ending in CR LF.
    std::vector<formats::rtf::TextRun> Runs() const;
    // The text with CR LF line breaks.
    std::string PlainText() const;
    // The message refusing a text over kMaxCharacters characters, nothing otherwise.
    std::optional<std::string> Check() const;

    void SetDefaultFormat();
    void SetBold(bool on);
    void SetItalic(bool on);
    void ApplyFont(const LogicalFont& font, std::uint32_t colour);
    void ApplyFaceName(const std::string& faceName, std::uint8_t charSet);
    void ApplyColour(std::uint32_t colour);

private:
    // Merges the format into the remembered selection, gives the box the focus and selects
    // that range again.
    void Apply(const class QTextCharFormat& format);
};

}  // namespace glim::ui
