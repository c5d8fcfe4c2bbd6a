#pragma once
// The add, edit, delete, up and down buttons of the dialogs that edit a list
// in place, and the list itself. The model answers Add, Edit, Delete, MoveUp
// and MoveDown with whether the list changed (then the dialog refills it),
// CanEdit, CanDelete, CanMoveUp and CanMoveDown for the buttons' enabling, and
// Selected, Select and EditAt for the list's rows.

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace glim::ui {

struct ListEditButtons {
    QPushButton* add = nullptr;
    QPushButton* edit = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;

    template <class Model>
    void Enable(const Model& model) const {
        edit->setEnabled(model.CanEdit());
        remove->setEnabled(model.CanDelete());
        up->setEnabled(model.CanMoveUp());
        down->setEnabled(model.CanMoveDown());
    }
};

// The five buttons, in that order, added to `layout`; each click runs its
// operation and `refill` when the list changed.
template <class Model>
ListEditButtons MakeListEditButtons(QWidget* owner, QBoxLayout* layout, const std::array<const char*, 5>& labels,
                                    const char* const* tips, Model& model, std::function<void()> refill) {
    ListEditButtons b;
    QPushButton** made[] = {&b.add, &b.edit, &b.remove, &b.up, &b.down};
    bool (Model::*operations[])() = {&Model::Add, &Model::Edit, &Model::Delete, &Model::MoveUp, &Model::MoveDown};
    for (size_t i = 0; i < 5; ++i) {
        auto* button = new QPushButton(labels[i], owner);
        button->setToolTip(tips[i]);
        button->setAutoDefault(false);
        layout->addWidget(button);
        *made[i] = button;
        QObject::connect(button, &QPushButton::clicked, owner, [&model, op = operations[i], refill] {
            if ((model.*op)()) refill();
        });
    }
    return b;
}

// A row picked in the list becomes the model's selection, and a double click edits its row; each
// is followed by `refill`. The list's own signals while `filling` is set are passed over.
template <class Model>
void ConnectEditedList(QWidget* owner, QListWidget* list, Model& model, const bool& filling,
                       std::function<void()> refill) {
    QObject::connect(list, &QListWidget::currentRowChanged, owner, [&model, &filling, refill](int row) {
        if (filling) return;
        model.Select(row);
        refill();
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, owner, [list, &model, refill](QListWidgetItem* item) {
        if (model.EditAt(list->row(item))) refill();
    });
}

// Shows `lines` in the list with the model's selection, and the buttons to match.
template <class Model>
void ShowEditedList(QListWidget* list, const std::vector<std::string>& lines, const Model& model,
                    const ListEditButtons& buttons, bool& filling) {
    filling = true;
    list->clear();
    for (const std::string& line : lines) list->addItem(QString::fromStdString(line));
    list->setCurrentRow(model.Selected());
    filling = false;
    buttons.Enable(model);
}

}  // namespace glim::ui
