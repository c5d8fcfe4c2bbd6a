#pragma once
// "Web Interfaces": the library's web interfaces in a list, the one selected playing in the
// browser control beside it, and "Add" handing it back (editor::WebInterfacesModel decides).

#include <QDialog>

#include <functional>
#include <string>

#include "editor/dialogs/preview_web_interfaces.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace glim::platform {
class PageServer;
}

namespace glim::ui {

class WebBrowserCtrl;

class WebInterfacesDialog : public QDialog {
    Q_OBJECT
public:
    // Writes the blank preview and fills the list at once (with the model's messages).
    WebInterfacesDialog(editor::WebInterfacesModel& model, platform::PageServer* server, QWidget* parent = nullptr);

    // A line chosen as the list's selection does.
    void SelectLine(int row);

    QListWidget* list = nullptr;
    WebBrowserCtrl* browser = nullptr;
    QPlainTextEdit* notice = nullptr;
    QPushButton* add = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* replay = nullptr;
    QPushButton* help = nullptr;
    std::function<void(const std::string& topic)> onHelp;

protected:
    // Enter neither adds nor closes.
    void keyPressEvent(QKeyEvent* event) override;

private:
    editor::WebInterfacesModel& m_Model;
};

}  // namespace glim::ui
