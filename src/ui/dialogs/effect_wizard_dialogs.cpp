/*
 * Builds two dialogs on EffectPreviewDialog, each supplying its own model and adding fields above
 * the script list. The base constructor creates the model, so each constructor body can already
 * use it through Wizard() or Images(). In the text dialog, handlers send changes to the model and
 * ShowFields copies the model's state back, with m_bShowing marking the writes that do not come
 * from the user. The image dialog sends a chosen file and a transparency to its model and rereads
 * only the file box.
 */
#include "ui/dialogs/effect_wizard_dialogs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include "editor/context/editor_context.h"
#include "render/text/installed_fonts.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/widgets/file_filter.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

constexpr unsigned kTextEffectsWizardTemplate = 4662;
constexpr unsigned kImageEffectsTemplate = 4664;

QString WizardText(const std::string& text) { return QString::fromStdString(text); }

// Makes a narrow field that takes digits only and may be empty; a null `tip` leaves it without a
// tooltip. The field owns its validator.
QLineEdit* WizardDigitsField(int maxLength, const char* tip, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
    field->setMaxLength(maxLength);
    field->setFixedWidth(48);
    if (tip) field->setToolTip(tip);
    return field;
}

}  // namespace

// ---- Text Effects Wizard

TextEffectsWizardDialog::TextEffectsWizardDialog(editor::EditorContext& frame, const editor::TextWizardStart& start,
                                                 editor::EffectPreviewHost host, platform::PageServer* server,
                                                 platform::AppProfile* profile, QWidget* parent)
    : EffectPreviewDialog(
          kTextEffectsWizardTemplate, editor::kTextEffectsWizardCaption,
          [&](editor::EffectPreviewHost completed) {
              // The maker runs inside the base constructor, before any field of this dialog
              // exists, so it works from the constructor's arguments alone.
              return std::make_unique<editor::TextEffectsWizardModel>(frame, start, InstalledFonts(), FontStylesOf,
                                                                      std::move(completed));
          },
          std::move(host), server, profile, parent) {
    editor::TextEffectsWizardModel& m = Wizard();
    auto* row = new QHBoxLayout;
    fontList = new QComboBox(this);
    fontList->setObjectName("fontList");
    fontList->setEditable(true);
    // A typed name must not become a new list item, because SelectFont receives the list position
    // and the items have to match Fonts() one for one.
    fontList->setInsertPolicy(QComboBox::NoInsert);
    for (const CFontListEntry* entry : m.Fonts()) fontList->addItem(WizardText(entry->GetName()));
    scriptList = new QComboBox(this);
    scriptList->setObjectName("scriptList");
    sizeField = WizardDigitsField(3, nullptr, this);
    sizeField->setObjectName("size");
    unitList = new QComboBox(this);
    unitList->setObjectName("unit");
    // The position is what SelectUnit receives and Unit() returns: "px" is 0 and "pt" is 1.
    unitList->addItems({"px", "pt"});
    bold = new QToolButton(this);
    bold->setObjectName("bold");
    bold->setText("B");
    bold->setCheckable(true);
    bold->setToolTip(editor::kBoldTextTip);
    italic = new QToolButton(this);
    italic->setObjectName("italic");
    italic->setText("I");
    italic->setCheckable(true);
    italic->setToolTip(editor::kItalicTextTip);
    spacingField = new QLineEdit(this);
    spacingField->setObjectName("spacing");
    spacingField->setFixedWidth(48);
    colour = new ColourSwatch({m.TextColour(), 0}, this);
    colour->setObjectName("canvas");
    colour->setToolTip(editor::kTextColourTip);
    // Adapts the plain colour chooser to the swatch's type. An empty result is passed on as empty,
    // and a chosen colour gets 0 as its second value, like the starting one.
    colour->m_Chooser = [](const ChosenColour& current) -> std::optional<ChosenColour> {
        const std::optional<ColorRef> chosen = ChooseOpaqueColourWithDialog(current.colour);
        return chosen ? std::optional<ChosenColour>(ChosenColour{*chosen, 0}) : std::nullopt;
    };
    row->addWidget(fontList, 1);
    row->addWidget(scriptList);
    row->addWidget(sizeField);
    row->addWidget(unitList);
    row->addWidget(bold);
    row->addWidget(italic);
    row->addWidget(new QLabel("Spacing", this));
    row->addWidget(spacingField);
    row->addWidget(colour);
    FieldsLayout()->addLayout(row);
    textField = new QPlainTextEdit(this);
    textField->setObjectName("text");
    textField->setMaximumHeight(60);
    FieldsLayout()->addWidget(textField);

    // The fields are shown again because a new font can change the available scripts and whether
    // bold and italic are enabled.
    connect(fontList, &QComboBox::activated, this, [this](int index) {
        if (m_bShowing) return;
        Wizard().SelectFont(index);
        ShowFields();
    });
    // Unlike activated, this signal also fires when ShowFields changes the font box, so the
    // m_bShowing test is essential here. Picking an item from the list changes the edit text too,
    // so this handler can run in addition to the one above.
    connect(fontList, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (m_bShowing) return;
        Wizard().TypeFontName(S(text));
        ShowFields();
    });
    connect(scriptList, &QComboBox::activated, this, [this](int index) {
        if (m_bShowing) return;
        Wizard().SelectScript(index);
        ShowFields();
    });
    connect(unitList, &QComboBox::activated, this, [this](int index) {
        if (m_bShowing) return;
        Wizard().SelectUnit(index);
    });
    // textEdited is emitted for the user's edits but not for setText, so the size and spacing
    // handlers need no m_bShowing test.
    connect(sizeField, &QLineEdit::textEdited, this, [this](const QString& text) { Wizard().TypeSize(S(text)); });
    connect(spacingField, &QLineEdit::textEdited, this, [this](const QString& text) { Wizard().TypeSpacing(S(text)); });
    // QPlainTextEdit reports setPlainText through the same signal as typing, hence the test.
    connect(textField, &QPlainTextEdit::textChanged, this, [this] {
        if (m_bShowing) return;
        Wizard().TypeText(S(textField->toPlainText()));
    });
    connect(bold, &QToolButton::clicked, this, [this] {
        Wizard().ToggleBold();
        ShowFields();
    });
    connect(italic, &QToolButton::clicked, this, [this] {
        Wizard().ToggleItalic();
        ShowFields();
    });
    // The swatch runs its chooser first; a new colour goes to the text.
    connect(colour, &QPushButton::clicked, this, [this] {
        // A click that leaves the colour as it was sends nothing to the model.
        if (colour->Value().colour != Wizard().TextColour()) Wizard().SetTextColour(colour->Value().colour);
    });
    ShowFields();
}

editor::TextEffectsWizardModel& TextEffectsWizardDialog::Wizard() {
    // The cast is unchecked and holds because this dialog's maker creates a
    // TextEffectsWizardModel; a maker returning another type would break it.
    return static_cast<editor::TextEffectsWizardModel&>(Model());
}

void TextEffectsWizardDialog::ShowModel() {
    EffectPreviewDialog::ShowModel();
    // The fields are written only once the constructor has made them.
    if (fontList) ShowFields();
}

// Brings the fields in line with the model. Most texts are written only when they differ, since
// rewriting the field being typed in would move its cursor. m_bShowing stays set throughout, so
// the signals caused here do not go back to the model.
void TextEffectsWizardDialog::ShowFields() {
    editor::TextEffectsWizardModel& m = Wizard();
    m_bShowing = true;
    // A negative index selects no list item; the next line still shows the model's font name as
    // text.
    if (m.FontIndex() >= 0 && fontList->currentIndex() != m.FontIndex()) fontList->setCurrentIndex(m.FontIndex());
    if (fontList->currentText() != WizardText(m.FontName())) fontList->setEditText(WizardText(m.FontName()));
    // The scripts are rebuilt each time, so the index can be set only after the new items are in.
    scriptList->clear();
    for (const auto& script : m.Scripts()) scriptList->addItem(WizardText(script.first));
    scriptList->setCurrentIndex(m.ScriptIndex());
    if (sizeField->text() != WizardText(m.SizeText())) sizeField->setText(WizardText(m.SizeText()));
    unitList->setCurrentIndex(m.Unit());
    // Written only into an empty field, so a spacing the user has typed stays exactly as typed.
    if (spacingField->text().isEmpty()) spacingField->setText(WizardText(m.SpacingText()));
    bold->setChecked(m.BoldPressed());
    bold->setEnabled(m.BoldEnabled());
    italic->setChecked(m.ItalicPressed());
    italic->setEnabled(m.ItalicEnabled());
    // setPlainText would also clear the undo history, another reason to skip it when the text is
    // the same.
    if (textField->toPlainText() != WizardText(m.Text())) textField->setPlainText(WizardText(m.Text()));
    m_bShowing = false;
}

// ---- Image Effects

ImageEffectsDialog::ImageEffectsDialog(editor::EditorContext& frame, editor::EffectPreviewHost host,
                                       platform::PageServer* server, platform::AppProfile* profile, QWidget* parent)
    : EffectPreviewDialog(
          kImageEffectsTemplate, editor::kImageEffectsCaption,
          [&](editor::EffectPreviewHost completed) {
              return std::make_unique<editor::ImageEffectsModel>(frame, std::move(completed));
          },
          std::move(host), server, profile, parent) {
    // Held in a member, so the file picker can be replaced. Cancelling the Qt dialog returns an
    // empty name, which becomes an empty optional.
    chooseFile = [this]() -> std::optional<std::string> {
        const QString file = QFileDialog::getOpenFileName(this, editor::kImportImageTitle, QString(),
                                                          ToQtFilter(editor::kImageFileFilter));
        if (file.isEmpty()) return std::nullopt;
        return S(file);
    };
    auto* row = new QHBoxLayout;
    imageBox = new QLineEdit(WizardText(Images().ImageBox()), this);
    imageBox->setObjectName("imageFile");
    // The box only displays the image; a new one comes in through the browse button.
    imageBox->setReadOnly(true);
    browse = new QPushButton("...", this);
    SetStripPicture(browse, StripPicture::Browse);
    browse->setObjectName("browse");
    browse->setToolTip(editor::kSelectImageTip);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a field could
    // then open the file picker.
    browse->setAutoDefault(false);
    // Three digits leave room for 100; the text goes to the model as typed.
    transparencyField = WizardDigitsField(3, editor::kTransparencyTip, this);
    transparencyField->setObjectName("transparency");
    transparencyField->setText(WizardText(Images().TransparencyText()));
    row->addWidget(imageBox, 1);
    row->addWidget(browse);
    row->addWidget(new QLabel("Transparency", this));
    row->addWidget(transparencyField);
    row->addWidget(new QLabel("%", this));
    FieldsLayout()->addLayout(row);
    connect(browse, &QPushButton::clicked, this, [this] {
        // With no picker set or no file chosen, the current image stays.
        const std::optional<std::string> file = chooseFile ? chooseFile() : std::nullopt;
        if (!file) return;
        Images().ChooseImage(*file);
        // The box shows the model's text for the image rather than the path just picked.
        imageBox->setText(WizardText(Images().ImageBox()));
    });
    connect(transparencyField, &QLineEdit::textEdited, this,
            [this](const QString& text) { Images().TypeTransparency(S(text)); });
}

// Unchecked like the cast in Wizard(), and valid because this dialog's maker creates an
// ImageEffectsModel.
editor::ImageEffectsModel& ImageEffectsDialog::Images() { return static_cast<editor::ImageEffectsModel&>(Model()); }

}  // namespace glim::ui
