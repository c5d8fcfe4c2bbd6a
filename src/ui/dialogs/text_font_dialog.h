#pragma once
// "Text and Font", "Dynamic Text Type" and the component text dialogs: the text in a box drawn in
// the chosen font, the font list, the size with its unit, bold and italic (a style list for the
// components), the script and the letter spacing. The rules live in the Qt-free model; this
// shows it, tells it each change and asks it on OK.

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

#include "editor/dialogs/text_font_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace glim::ui {

class CRichTextPage;

class TextFontDialog : public QDialog {
    Q_OBJECT
public:
    // `help` opens a help topic (the help button shows where the dialog has one).
    TextFontDialog(std::unique_ptr<editor::TextFontDialogModel> model, std::function<void(const std::string&)> help,
                   QWidget* parent = nullptr);
    ~TextFontDialog() override;
    editor::TextFontDialogModel& Model() { return *m_pModel; }
    void accept() override;

    QPlainTextEdit* text = nullptr;
    QComboBox* font = nullptr;
    QLineEdit* size = nullptr;
    QComboBox* unit = nullptr;
    QToolButton* bold = nullptr;
    QToolButton* italic = nullptr;
    QComboBox* style = nullptr;
    QComboBox* script = nullptr;
    QLineEdit* spacing = nullptr;
    // "Enable rich text" (the text dialogs with bold and italic toggles): the text box gives
    // way to the rich-text page, whose selection the toggles and the font list format.
    QCheckBox* richText = nullptr;
    CRichTextPage* richPage = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Show();
    void Read();
    void ShowRichText(bool on);
    std::unique_ptr<editor::TextFontDialogModel> m_pModel;
    bool m_bShowing = false;
};

// Shows the model's current font row and refills the style list (when there is one) and the
// script list with the current rows chosen.
void ShowFontRows(const editor::TextFontDialogModel& m, QComboBox* font, QComboBox* style, QComboBox* script);

// Runs the dialog on a text command's choice with the installed fonts and the keyboard's
// character set; true on OK.
bool RunTextFontDialog(editor::TextFontChoice& choice, std::uint8_t appCharSet,
                       std::function<void(const std::string&)> help, QWidget* parent);

}  // namespace glim::ui
