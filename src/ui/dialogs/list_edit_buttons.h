#pragma once
// The add, edit, delete, up and down buttons of the dialogs that edit a list
// in place. The model answers Add, Edit, Delete, MoveUp and MoveDown with
// whether the list changed (then the dialog refills it) and CanEdit,
// CanDelete, CanMoveUp and CanMoveDown for the buttons' enabling.

#include <QBoxLayout>
#include <QPushButton>

#include <array>
#include <functional>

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

}  // namespace glim::ui
