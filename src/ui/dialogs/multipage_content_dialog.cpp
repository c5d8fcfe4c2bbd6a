/*
 * Puts a list of pages and its buttons over a model that does the editing. The dialog is itself
 * the `ListEditButtons`, so the set made by the helper is assigned to that base part. Buttons and
 * list are both given `Refill`, which shows the model's lines again.
 */
#include "ui/dialogs/multipage_content_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/list_edit_buttons.h"

namespace glim::ui {

MultipageContentDialog::MultipageContentDialog(editor::MultipageContentModel& model, QWidget* parent)
    : QDialog(parent), m_Model(model) {
    setWindowTitle(editor::kMultipageContentCaption);
    onChooseColour = ChooseOpaqueColourWithDialog;
    auto* layout = new QHBoxLayout(this);
    pages = new QListWidget(this);
    layout->addWidget(pages, 1);
    auto* buttons = new QVBoxLayout;
    static_cast<ListEditButtons&>(*this) =
        MakeListEditButtons(this, buttons, {"Add", "Edit", "Del", "Up", "Down"}, editor::kPageListButtonTips, m_Model,
                            [this] { Refill(); });
    options = new QPushButton("Options...", this);
    options->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(options);
    layout->addLayout(buttons);

    // The same `m_bFilling` goes to the list's handlers here and to `ShowEditedList` in `Refill`,
    // so both work with one flag.
    ConnectEditedList(this, pages, m_Model, m_bFilling, [this] { Refill(); });
    // `onChooseColour` is read at the click, so a chooser set after construction is used.
    connect(options, &QPushButton::clicked, this, [this] { m_Model.Options(onChooseColour); });
    Refill();
}

void MultipageContentDialog::Refill() { ShowEditedList(pages, m_Model.Lines(), m_Model, *this, m_bFilling); }

}  // namespace glim::ui
