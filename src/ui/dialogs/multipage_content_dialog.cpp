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
    onChooseColour = [](ColorRef current) -> std::optional<ColorRef> {
        const std::optional<ChosenColour> chosen = ChooseColourWithToolkit({current, 0});
        return chosen ? std::optional<ColorRef>(chosen->colour) : std::nullopt;
    };
    auto* layout = new QHBoxLayout(this);
    pages = new QListWidget(this);
    layout->addWidget(pages, 1);
    auto* buttons = new QVBoxLayout;
    const ListEditButtons made = MakeListEditButtons(this, buttons, {"Add", "Edit", "Del", "Up", "Down"},
                                                     editor::kMultipageButtonTips, m_Model, [this] { Refill(); });
    add = made.add;
    edit = made.edit;
    remove = made.remove;
    up = made.up;
    down = made.down;
    options = new QPushButton("Options...", this);
    options->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(options);
    layout->addLayout(buttons);

    connect(pages, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_bFilling) return;
        m_Model.Select(row);
        Refill();
    });
    connect(pages, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (m_Model.EditAt(pages->row(item))) Refill();
    });
    connect(options, &QPushButton::clicked, this, [this] { m_Model.Options(onChooseColour); });
    Refill();
}

void MultipageContentDialog::Refill() {
    m_bFilling = true;
    pages->clear();
    for (const std::string& line : m_Model.Lines()) pages->addItem(QString::fromStdString(line));
    pages->setCurrentRow(m_Model.Selected());
    m_bFilling = false;
    ListEditButtons{add, edit, remove, up, down}.Enable(m_Model);
}

}  // namespace glim::ui
