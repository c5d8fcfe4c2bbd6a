#pragma once
// "Import": which kind of file to import, before any file is chosen. The kind picked decides the
// import command the window runs next; nothing is picked at first. While a movie clip or button
// is edited only an image can be imported.

#include <QDialog>

#include <functional>
#include <string>

class QButtonGroup;
class QPushButton;
class QRadioButton;

namespace glim::ui {

inline constexpr const char* kImportChoiceHelpTopic = "Context Help\\imports.htm";

class ImportChoiceDialog : public QDialog {
    Q_OBJECT
public:
    ImportChoiceDialog(bool symbolState, QWidget* parent = nullptr);
    // 0 SWF, 1 FLV, 2 image, 3 vector graphic; -1 while none is checked.
    int Chosen() const;
    QRadioButton* Choice(int kind) const { return kind >= 0 && kind < 4 ? m_pChoices[kind] : nullptr; }
    QPushButton* help = nullptr;
    std::function<void(const std::string& topic)> onHelp;

private:
    QButtonGroup* m_pGroup = nullptr;
    QRadioButton* m_pChoices[4] = {};
};

}  // namespace glim::ui
