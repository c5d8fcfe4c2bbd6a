#pragma once
// "Multipage Content": the pages of a content pane's multipage content in a list, with add, edit,
// delete, up and down buttons, and "Options..." for the page-number colour. Every change is made
// at once; the close box ends the dialog.

#include <QDialog>

#include "editor/dialogs/multipage_content.h"
#include "ui/dialogs/list_edit_buttons.h"

class QListWidget;
class QPushButton;

namespace glim::ui {

// Its add, edit, delete, up and down buttons are the ListEditButtons it is.
class MultipageContentDialog : public QDialog, public ListEditButtons {
    Q_OBJECT
public:
    MultipageContentDialog(editor::MultipageContentModel& model, QWidget* parent = nullptr);

    // The "Options" dialog's colour chooser (the toolkit's by default).
    std::function<std::optional<ColorRef>(ColorRef)> onChooseColour;

    QListWidget* pages = nullptr;
    QPushButton* options = nullptr;

    void Refill();

private:
    editor::MultipageContentModel& m_Model;
    bool m_bFilling = false;
};

}  // namespace glim::ui
