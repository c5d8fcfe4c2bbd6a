#pragma once
// "Multipage Content": the pages of a content pane's multipage content in a list, with add, edit,
// delete, up and down buttons, and "Options..." for the page-number colour. Every change is made
// at once; the close box ends the dialog.

#include <QDialog>

#include "editor/commands/multipage_content.h"

class QListWidget;
class QPushButton;

namespace glim::ui {

class MultipageContentDialog : public QDialog {
    Q_OBJECT
public:
    MultipageContentDialog(editor::MultipageContentModel& model, QWidget* parent = nullptr);

    // The "Options" dialog's colour chooser (the toolkit's by default).
    std::function<std::optional<ColorRef>(ColorRef)> onChooseColour;

    QListWidget* pages = nullptr;
    QPushButton* add = nullptr;
    QPushButton* edit = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;
    QPushButton* options = nullptr;

    void Refill();

private:
    editor::MultipageContentModel& m_Model;
    bool m_bFilling = false;
};

}  // namespace glim::ui
