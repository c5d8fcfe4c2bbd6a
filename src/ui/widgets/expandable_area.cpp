/*
 * Installs a callback in the state that shows or hides the lower widget and resizes the dialog to
 * suit, and makes each click of the button run the caller's hook before the state toggles.
 */
#include "ui/widgets/expandable_area.h"

#include <memory>

#include <QDialog>
#include <QLayout>
#include <QPushButton>
#include <QSize>

#include "editor/dialogs/expandable_state.h"

namespace glim::ui {

void BindExpandableArea(QDialog* dialog, QPushButton* toggle, QWidget* lower, editor::ExpandableState& state,
                        std::function<void()> beforeToggle) {
    // The full size is taken at the first collapse and kept from then on.
    auto fullSize = std::make_shared<QSize>();
    // The lambda shares ownership of fullSize, which so outlives this call; the state and widgets
    // are held by plain address.
    state.layout = [dialog, toggle, lower, &state, fullSize](bool expanded) {
        lower->setEnabled(expanded);
        if (expanded) {
            lower->show();
            if (dialog->layout()) dialog->layout()->activate();
            dialog->resize(fullSize->isValid() ? fullSize->expandedTo(dialog->sizeHint()) : dialog->sizeHint());
        } else {
            // A default QSize is invalid, which marks the size as not yet taken. It must be read
            // before the lower part is hidden.
            if (!fullSize->isValid()) *fullSize = dialog->size().expandedTo(dialog->sizeHint());
            lower->hide();
            if (dialog->layout()) dialog->layout()->activate();
            // Only the height shrinks; the user's width stays.
            dialog->resize(dialog->width(), dialog->minimumSizeHint().height());
        }
        toggle->setText(QString::fromStdString(state.ToggleText()));
        toggle->setEnabled(state.ToggleEnabled());
    };
    QObject::connect(toggle, &QPushButton::clicked, dialog, [&state, beforeToggle = std::move(beforeToggle)] {
        if (beforeToggle) beforeToggle();
        state.Toggle();
    });
    // Built expanded; the window opens collapsed.
    lower->show();
    toggle->setText(QString::fromStdString(state.ToggleText()));
    state.Initialise();
}

}  // namespace glim::ui
