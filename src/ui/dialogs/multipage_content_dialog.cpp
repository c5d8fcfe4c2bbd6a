#include "ui/dialogs/multipage_content_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/colour_swatch.h"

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
    const char* labels[] = {"Add", "Edit", "Del", "Up", "Down"};
    QPushButton** made[] = {&add, &edit, &remove, &up, &down};
    for (int i = 0; i < 5; ++i) {
        *made[i] = new QPushButton(labels[i], this);
        (*made[i])->setToolTip(editor::kMultipageButtonTips[i]);
        (*made[i])->setAutoDefault(false);
        buttons->addWidget(*made[i]);
    }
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
    connect(add, &QPushButton::clicked, this, [this] {
        if (m_Model.Add()) Refill();
    });
    connect(edit, &QPushButton::clicked, this, [this] {
        if (m_Model.Edit()) Refill();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        if (m_Model.Delete()) Refill();
    });
    connect(up, &QPushButton::clicked, this, [this] {
        if (m_Model.MoveUp()) Refill();
    });
    connect(down, &QPushButton::clicked, this, [this] {
        if (m_Model.MoveDown()) Refill();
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
    edit->setEnabled(m_Model.CanEdit());
    remove->setEnabled(m_Model.CanDelete());
    up->setEnabled(m_Model.CanMoveUp());
    down->setEnabled(m_Model.CanMoveDown());
}

}  // namespace glim::ui
