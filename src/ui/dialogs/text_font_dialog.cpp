/*
 * Shows a TextFontDialogModel and feeds the user's changes back to it. Read copies the boxes into
 * the model and Show copies the model's font state to the widgets, so a handler for a typed or
 * chosen value calls Read before Show when the model needs the boxes' current contents. HasToggles
 * picks between two layouts: bold and italic buttons with an optional rich-text page, or a style
 * list. Widgets of the layout not chosen stay null, which the other methods test for. On OK the
 * rich text is checked first, then everything is read and the model has the last word.
 */
#include "ui/dialogs/text_font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/host/host.h"
#include "render/text/installed_fonts.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/widgets/rich_text_page.h"

namespace glim::ui {

namespace {

// Counted in QString units with one "\n" for a line break. A full text with 100 breaks grows to
// 10100 units when Read puts in the "\r" characters.
constexpr int kTextLimit = 10000;

}  // namespace

TextFontDialog::TextFontDialog(std::unique_ptr<editor::TextFontDialogModel> model,
                               std::function<void(const std::string&)> help, QWidget* parent)
    : QDialog(parent), m_pModel(std::move(model)) {
    // The parameter has been moved from by now, so the body reaches the model through the member.
    editor::TextFontDialogModel& m = *m_pModel;
    setWindowTitle(Q(m.Caption()));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    font = new QComboBox(this);
    for (const auto& row : m.Fonts()) font->addItem(Q(row.label));
    form->addRow("Font", font);

    auto* sizeRow = new QHBoxLayout;
    size = new QLineEdit(this);
    size->setValidator(new QIntValidator(0, 9999, size));
    sizeRow->addWidget(size);
    unit = new QComboBox(this);
    unit->addItems({"px", "pt"});
    // Hidden rather than left out, because Read and the code below use the unit box without a null
    // test.
    unit->setVisible(m.HasUnitAndSpacing());
    sizeRow->addWidget(unit);
    if (m.HasToggles()) {
        bold = new QToolButton(this);
        bold->setText("B");
        bold->setToolTip("Bold");
        bold->setCheckable(true);
        italic = new QToolButton(this);
        italic->setText("I");
        italic->setToolTip("Italic");
        italic->setCheckable(true);
        sizeRow->addWidget(bold);
        sizeRow->addWidget(italic);
        connect(bold, &QToolButton::clicked, this, [this] {
            // The click has already flipped the button. Show sets it back to what the model
            // decided, and that same value then formats the rich text.
            m_pModel->ToggleBold();
            Show();
            if (richText->isChecked()) richPage->SetBold(m_pModel->Bold());
        });
        connect(italic, &QToolButton::clicked, this, [this] {
            m_pModel->ToggleItalic();
            Show();
            if (richText->isChecked()) richPage->SetItalic(m_pModel->Italic());
        });
    }
    form->addRow(m.HasUnitAndSpacing() ? "Size" : "Size (pt)", sizeRow);
    if (!m.HasToggles()) {
        style = new QComboBox(this);
        form->addRow("Style", style);
        // activated fires for the user's choice but not for setCurrentIndex, so the refill in Show
        // does not come back here.
        connect(style, &QComboBox::activated, this, [this](int row) {
            m_pModel->SelectStyle(row);
            Show();
        });
    }
    script = new QComboBox(this);
    form->addRow("Script", script);
    if (m.HasUnitAndSpacing()) {
        spacing = new QLineEdit(this);
        form->addRow("Letter spacing", spacing);
    }
    text = new QPlainTextEdit(this);
    text->setReadOnly(m.TextReadOnly());
    if (!m.HasToggles())
        form->addRow(Q(m.TextLabel()), text);
    else
        layout->addWidget(text);
    if (m.HasToggles()) {
        richText = new QCheckBox("Enable rich text", this);
        // The form is item 0 and the text box item 1. The check box goes in at 1 and pushes the
        // text box to 2, so looking its index up again puts the rich page at 3, right below it.
        layout->insertWidget(layout->indexOf(text), richText);
        richPage = new CRichTextPage(this);
        richPage->SetDefaultFormat();
        richPage->setVisible(false);
        layout->insertWidget(layout->indexOf(text) + 1, richPage);
        connect(richText, &QCheckBox::toggled, this, &TextFontDialog::ShowRichText);
    }
    if (!m.HasToggles())
        layout->addWidget(new QLabel(
            "Note: For some European character sets, only Arial, Courier New, and Times New Roman will display "
            "characters correctly in the Flash player.",
            this));
    // Typing stops at the text box's limit.
    connect(text, &QPlainTextEdit::textChanged, this, [this] {
        // Setting the shortened text emits textChanged again, and this test ends the nested call.
        // Pasting 3 characters into 9999 gives 10002; the first 10000 are kept and the second pass
        // returns here. The cut takes the end of the text, wherever the paste went, and
        // setPlainText resets the cursor, hence the move to the end.
        if (text->toPlainText().size() <= kTextLimit) return;
        QString kept = text->toPlainText().left(kTextLimit);
        text->setPlainText(kept);
        text->moveCursor(QTextCursor::End);
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    const std::string topic = m.HelpTopic();
    // The button needs both a topic from the model and a handler to open it. The handler keeps
    // copies of both, since the locals end with the constructor.
    if (!topic.empty() && help) {
        QPushButton* helpButton = buttons->addButton("Help", QDialogButtonBox::HelpRole);
        connect(helpButton, &QPushButton::clicked, this, [help, topic] { help(topic); });
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &TextFontDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TextFontDialog::reject);
    layout->addWidget(buttons);

    // Neither setText nor setCurrentIndex raises the signals used here for size and unit, so
    // loading these values does not write them back.
    size->setText(Q(m.sizeText));
    if (spacing) spacing->setText(Q(m.spacingText));
    unit->setCurrentIndex(m.unit);
    text->setPlainText(Q(m.text).replace("\r\n", "\n"));
    // With rich text on, a font or script chosen formats the page's selection.
    auto formatRichText = [this] {
        const editor::TextFontDialogModel& m = *m_pModel;
        if (!richText || !richText->isChecked() || m.Fonts().empty()) return;
        // A script row outside the list, such as -1 for no selection, gives character set 0. With
        // three scripts, rows 0 to 2 use their own code.
        const auto& scripts = m.Scripts();
        const std::uint8_t charSet =
            m.ScriptRow() >= 0 && m.ScriptRow() < static_cast<int>(scripts.size()) ? scripts[m.ScriptRow()].second : 0;
        richPage->ApplyFaceName(m.Fonts()[m.FontRowIndex()].face, charSet);
    };
    connect(font, &QComboBox::activated, this, [this, formatRichText](int row) {
        // The typed size and text are stored before the font changes, so SelectFont works on what
        // the user sees. Formatting comes last because it takes its face and script from the
        // updated model.
        Read();
        m_pModel->SelectFont(row);
        Show();
        formatRichText();
    });
    connect(script, &QComboBox::activated, this, [this, formatRichText](int row) {
        m_pModel->SelectScript(row);
        formatRichText();
    });
    connect(unit, &QComboBox::activated, this, [this](int row) {
        m_pModel->unit = row;
        Show();
    });
    connect(size, &QLineEdit::textEdited, this, [this] {
        Read();
        Show();
    });
    // Comes after the boxes are filled, because the preview font takes its size from the size box.
    Show();
}

TextFontDialog::~TextFontDialog() = default;

void TextFontDialog::Show() {
    // Guards against re-entry: a widget signal raised by the updates below that led back here
    // would find the dialog half refreshed.
    if (m_bShowing) return;
    m_bShowing = true;
    editor::TextFontDialogModel& m = *m_pModel;
    if (bold) {
        bold->setEnabled(m.BoldEnabled());
        bold->setChecked(m.Bold());
        italic->setEnabled(m.ItalicEnabled());
        italic->setChecked(m.Italic());
    }
    ShowFontRows(m, font, style, script);
    // The text box shows the font chosen.
    if (!m.Fonts().empty()) {
        QFont preview(Q(m.Fonts()[m.FontRowIndex()].face));
        preview.setBold(m.Bold());
        preview.setItalic(m.Italic());
        // An empty size box converts to 0. The preview then keeps its default size, as Qt rejects
        // a pixel size of 0.
        const int points = size->text().toInt();
        // Tiny sizes are drawn at 6 pixels so that the text stays readable: 4 previews as 6, while
        // 20 stays 20. The size kept in the model is not changed.
        if (points > 0) preview.setPixelSize(std::max(points, 6));
        text->setFont(preview);
    }
    m_bShowing = false;
}

void TextFontDialog::Read() {
    editor::TextFontDialogModel& m = *m_pModel;
    m.sizeText = S(size->text());
    if (spacing) m.spacingText = S(spacing->text());
    m.unit = unit->currentIndex();
    m.richText = richText && richText->isChecked();
    // The rich page supplies both the text and its runs. In plain mode m.runs keeps its earlier
    // value, and m.richText tells which form was read.
    if (m.richText) {
        m.text = richPage->PlainText();
        m.runs = richPage->Runs();
        return;
    }
    // The texts keep Windows line breaks.
    m.text = S(text->toPlainText().replace("\n", "\r\n"));
}

void TextFontDialog::ShowRichText(bool on) {
    // The rich text starts as the plain text typed so far.
    if (on && richPage->editor->document()->isEmpty()) richPage->editor->setPlainText(text->toPlainText());
    text->setVisible(!on);
    richPage->setVisible(on);
    (on ? static_cast<QWidget*>(richPage->editor) : text)->setFocus();
}

void TextFontDialog::showEvent(QShowEvent* event) {
    // A zero timer runs once the event loop is reached again, after Qt has given its own initial
    // focus. With the text box as context, the call is dropped if the box has gone.
    QDialog::showEvent(event);
    // The keyboard goes to the text once the dialog is up, not to its first list.
    QTimer::singleShot(0, text, [this] { text->setFocus(); });
}

void TextFontDialog::accept() {
    // Check runs before Read, so text it refuses never reaches the model and the dialog stays open
    // for correction.
    if (richText && richText->isChecked()) {
        if (const std::optional<std::string> refusal = richPage->Check()) {
            platform::GetHost().Message(*refusal, platform::MB_OK);
            return;
        }
    }
    Read();
    // A refusal by the model also leaves the dialog open, with the values just read kept in it.
    if (!m_pModel->Accept()) return;
    QDialog::accept();
}

void ShowFontRows(const editor::TextFontDialogModel& m, QComboBox* font, QComboBox* style, QComboBox* script) {
    // The font list must already hold the model's rows in the same order; it is not refilled here,
    // whereas styles and scripts vary with the font.
    font->setCurrentIndex(m.FontRowIndex());
    if (style) {
        style->clear();
        for (std::uint32_t code : m.Styles()) style->addItem(FontStyleName(code));
        style->setCurrentIndex(m.StyleRow());
    }
    script->clear();
    for (const auto& s : m.Scripts()) script->addItem(Q(s.first));
    script->setCurrentIndex(m.ScriptRow());
}

bool RunTextFontDialog(editor::TextFontChoice& choice, std::uint8_t appCharSet,
                       std::function<void(const std::string&)> help, QWidget* parent) {
    // The dialog owns the model, so both are gone when this returns. Leaving by Cancel, Escape or
    // the close button gives false.
    auto model = std::make_unique<editor::TextFontDialogModel>(choice, InstalledFonts(), appCharSet, FontStylesOf,
                                                               StandInFaceFor);
    TextFontDialog dialog(std::move(model), std::move(help), parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace glim::ui
