#pragma once
// "Syntax": the read-only tree of ActionScript call templates, grouped by object
// and topic; it inserts nothing.

#include "ui/dialogs/resizable_dialog.h"

class QLineEdit;
class QTreeWidget;

namespace glim::ui {

class SyntaxDialog : public ResizableDialog {
    Q_OBJECT
public:
    static constexpr unsigned kTemplate = 4335;

    explicit SyntaxDialog(platform::AppProfile* profile, QWidget* parent = nullptr);

    QLineEdit* edit = nullptr;    // 1482: only laid out
    QTreeWidget* tree = nullptr;  // 1481

private:
    void FillTree();
};

}  // namespace glim::ui
