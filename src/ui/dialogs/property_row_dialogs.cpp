/*
 * Builds four small modal dialogs and binds them to the editor commands that open them.
 * InstallPropertyRowDialogs creates two window objects whose overrides the commands call; each
 * override puts a dialog on the stack, runs it and turns Cancel into false or an empty optional.
 * Two of the dialogs are read back through a getter after exec, while the leading and text
 * settings dialogs write into an object the caller passed by reference, which therefore has to
 * outlive them.
 */
#include "ui/dialogs/property_row_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/commands/command_groups.h"
#include "editor/commands/morph_source_command.h"
#include "editor/commands/property_dialog_commands.h"
#include "editor/context/editor_context.h"
#include "editor/state/morph_source_dialogs.h"
#include "render/text/installed_fonts.h"
#include "ui/dialogs/bound_windows.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/dialogs/text_font_dialog.h"

namespace glim::ui {

namespace {

// Called last in a constructor, because the button row is appended below whatever the layout
// already holds. An empty okText keeps Qt's own label for OK. The signals go to accept and reject,
// which are virtual, so a dialog that overrides accept gets to store or refuse its values before
// it closes.
QDialogButtonBox* AddRowDialogButtons(QDialog& dialog, QVBoxLayout& layout, const QString& okText = {}) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    if (!okText.isEmpty()) buttons->button(QDialogButtonBox::Ok)->setText(okText);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
    return buttons;
}

}  // namespace

// The caller's choice is held by reference and only read here, to preset the box.
LeadingDialog::LeadingDialog(editor::LeadingChoice& choice, QWidget* parent) : QDialog(parent), m_Choice(choice) {
    setWindowTitle(editor::kLeadingCaption);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    leading = new QComboBox(this);
    for (const std::string& row : editor::LeadingChoice::Rows()) leading->addItem(Q(row));
    // The rows are added first, since an index can only become current once its item exists.
    // choice.row is a position in Rows(), counted from 0.
    leading->setCurrentIndex(choice.row);
    form->addRow("Leading", leading);
    AddRowDialogButtons(*this, *layout);
}

// The one place the caller's choice is written, so Cancel leaves its row as it was.
void LeadingDialog::accept() {
    m_Choice.row = leading->currentIndex();
    QDialog::accept();
}

MorphingHintsDialog::MorphingHintsDialog(bool notPureRotation, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Morphing Hints");
    auto* layout = new QVBoxLayout(this);
    notRotation = new QCheckBox("Motion is not pure rotation", this);
    notRotation->setChecked(notPureRotation);
    layout->addWidget(notRotation);
    AddRowDialogButtons(*this, *layout);
}

// Reads the check box itself, so it must be called before the dialog is destroyed. It answers the
// same way after Cancel, which is why the caller looks at the result of exec first.
bool MorphingHintsDialog::NotPureRotation() const { return notRotation->isChecked(); }

SelectMorphSourceDialog::SelectMorphSourceDialog(const std::vector<std::string>& lines, int preselected,
                                                 QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("Select Morph Source");
    auto* layout = new QVBoxLayout(this);
    list = new QListWidget(this);
    for (const std::string& line : lines) list->addItem(Q(line));
    // preselected is an index into lines; with no lines there is no row to make current.
    if (!lines.empty()) list->setCurrentRow(preselected);
    layout->addWidget(list);
    AddRowDialogButtons(*this, *layout, "Select");
}

// Qt reports -1 when no row is current, and this turns it into 0, while a current row 3 stays 3.
// The caller can't tell an empty list from the first line by this number.
int SelectMorphSourceDialog::Chosen() const { return std::max(list->currentRow(), 0); }

// Shows the model's values and keeps it up to date while the user works: colours, font, style,
// script and size reach it at once, the two check boxes only in accept. The handlers reach the
// model through m_Model, so it has to live as long as the dialog. Show comes last because the
// style and script boxes are created empty.
TextHtmlSettingsDialog::TextHtmlSettingsDialog(editor::TextHtmlSettingsModel& model, QWidget* parent)
    : QDialog(parent), m_Model(model) {
    editor::TextFontDialogModel& m = model.Font();
    setWindowTitle(Q(m.Caption()));
    auto* layout = new QVBoxLayout(this);

    auto* display = new QGroupBox("Display Options", this);
    auto* displayRows = new QVBoxLayout(display);
    wordWrap = new QCheckBox("Word wrap", display);
    wordWrap->setChecked(model.wordWrap != 0);
    ignoreCR = new QCheckBox("Ignore carriage returns", display);
    ignoreCR->setChecked(model.ignoreCR != 0);
    displayRows->addWidget(wordWrap);
    displayRows->addWidget(ignoreCR);
    layout->addWidget(display);

    auto* colours = new QGroupBox("Text Colors", this);
    auto* colourRows = new QFormLayout(colours);
    textColour = new ColourSwatch({model.textColour, 0}, colours);
    background = new ColourSwatch({model.background, 0}, colours);
    // The model asks the colour dialog; a Cancel there leaves the button's colour.
    textColour->m_Chooser = [this](const ChosenColour&) -> std::optional<ChosenColour> {
        m_Model.ChooseTextColour();
        return ChosenColour{m_Model.textColour, 0};
    };
    // The argument is ignored, as the model holds the current colour. It is read back after the
    // call, so the swatch and the model agree whatever the chooser did.
    background->m_Chooser = [this](const ChosenColour&) -> std::optional<ChosenColour> {
        m_Model.ChooseBackground();
        return ChosenColour{m_Model.background, 0};
    };
    colourRows->addRow("Text", textColour);
    colourRows->addRow("Background", background);
    layout->addWidget(colours);

    auto* details = new QGroupBox("Font Details", this);
    auto* detailRows = new QFormLayout(details);
    size = new QLineEdit(Q(m.sizeText), details);
    // The validator stops letters while typing, but an empty field still gets through to the
    // model, as Qt counts it as unfinished input and not as wrong.
    size->setValidator(new QIntValidator(0, 9999, size));
    font = new QComboBox(details);
    for (const auto& row : m.Fonts()) font->addItem(Q(row.label));
    style = new QComboBox(details);
    script = new QComboBox(details);
    detailRows->addRow("Type size", size);
    detailRows->addRow("Font", font);
    detailRows->addRow("Style", style);
    detailRows->addRow("Script", script);
    layout->addWidget(details);
    AddRowDialogButtons(*this, *layout);

    // textEdited and activated fire for the user's own actions only. Show can therefore refresh
    // the boxes from code without running these handlers again.
    connect(size, &QLineEdit::textEdited, this, [this](const QString& text) { m_Model.Font().sizeText = S(text); });
    // A new font can change which styles and scripts there are to show, so the rows are shown
    // again from the model.
    connect(font, &QComboBox::activated, this, [this](int row) {
        m_Model.Font().SelectFont(row);
        Show();
    });
    connect(style, &QComboBox::activated, this, [this](int row) {
        m_Model.Font().SelectStyle(row);
        Show();
    });
    connect(script, &QComboBox::activated, this, [this](int row) { m_Model.Font().SelectScript(row); });
    Show();
}

void TextHtmlSettingsDialog::Show() { ShowFontRows(m_Model.Font(), font, style, script); }

// The size is copied once more because textEdited misses text set by code. When the model refuses
// the values the dialog stays open; the flags are then already in the model, and the next OK
// writes them again.
void TextHtmlSettingsDialog::accept() {
    m_Model.wordWrap = wordWrap->isChecked() ? 1 : 0;
    m_Model.ignoreCR = ignoreCR->isChecked() ? 1 : 0;
    m_Model.Font().sizeText = S(size->text());
    if (!m_Model.Accept()) return;
    QDialog::accept();
}

namespace {

// Lives as a child of the window it opens its chooser over; the command loses it with the window.
class MorphSourceWindow final : public BoundWindows<editor::MorphSourceDialogs> {
public:
    MorphSourceWindow(editor::MorphSourceCommand& morph, QWidget* parent)
        : BoundWindows(parent, {&morph.dialogs}), m_morph(morph), m_parent(parent) {}

    // Row 0 is a valid answer, so Cancel is told apart by nullopt and not by a number.
    std::optional<int> ChooseSource(const std::vector<std::string>& lines, int preselected) override {
        SelectMorphSourceDialog dialog(lines, preselected, m_parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Chosen();
    }

private:
    editor::MorphSourceCommand& m_morph;
    QWidget* m_parent;
};

// Lives as a child of the window it opens its dialogs over; the commands lose it with the window.
class PropertyRowDialogWindows final : public BoundWindows<editor::PropertyRowWindows> {
public:
    PropertyRowDialogWindows(editor::EditorContext& frame, QWidget* parent)
        : BoundWindows(parent, {&frame.Commands().PropertyDialogs().dialogs}), m_frame(frame), m_parent(parent) {}

    // The dialog edits choice directly, so the result only tells whether it did.
    bool Leading(editor::LeadingChoice& choice) override {
        LeadingDialog dialog(choice, m_parent);
        return dialog.exec() == QDialog::Accepted;
    }

    // The dialog works on a model local to this call. Colours and fonts picked before a Cancel go
    // away with it, and the caller sees new values only after an accepted OK.
    std::optional<editor::TextHtmlValues> TextHtmlSettings(const editor::TextHtmlValues& start) override {
        editor::TextHtmlSettingsModel model(start, InstalledFonts(), m_frame.App().m_nCharSet, FontStylesOf,
                                            StandInFaceFor);
        // Set before the dialog runs, since its swatches go through the model to ask for a colour.
        model.chooseColour = ChooseOpaqueColourWithDialog;
        TextHtmlSettingsDialog dialog(model, m_parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return model.Values();
    }

    // Three answers are possible: nullopt for Cancel, false for OK with the box clear and true for
    // OK with it ticked. Test the optional before its value.
    std::optional<bool> MorphingHints(bool notPureRotation) override {
        MorphingHintsDialog dialog(notPureRotation, m_parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.NotPureRotation();
    }

private:
    editor::EditorContext& m_frame;
    QWidget* m_parent;
};

}  // namespace

// With no parent both commands lose their windows and nothing is created. With one, the new
// objects are not kept here: they bind themselves through their base class and belong to the
// parent.
void InstallPropertyRowDialogs(editor::EditorContext& frame, QWidget* parent) {
    editor::MorphSourceCommand& morph = frame.Commands().MorphSource();
    if (!parent) {
        UnbindWindows<editor::PropertyRowWindows>({&frame.Commands().PropertyDialogs().dialogs});
        morph.dialogs = nullptr;
        return;
    }
    new PropertyRowDialogWindows(frame, parent);
    new MorphSourceWindow(morph, parent);
}

}  // namespace glim::ui
