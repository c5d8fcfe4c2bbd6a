#pragma once
// The small dialogs that editing commands open for a few values: Scale/Translate, Get and Set
// Point Position, the name of a scene (and the other one-line names), the share-or-copy
// question of a pasted movie clip or button and the empty button state question. Each checks
// what is typed at OK and stays open with the standard message while it is refused.

#include <QDialog>

#include <functional>
#include <string>

#include "editor/commands/scale_translate_commands.h"
#include "editor/dialogs/small_dialogs.h"
#include "geom/geom_types.h"

class QButtonGroup;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace glim::editor {
class EditorContext;
}  // namespace glim::editor

namespace glim::ui {

class ScaleTranslateDialog : public QDialog {
    Q_OBJECT
public:
    ScaleTranslateDialog(const std::string& title, QWidget* parent = nullptr);
    editor::ScaleTranslateInput Input() const;
    void accept() override;

    QComboBox* percent = nullptr;
    QLineEdit* translateX = nullptr;
    QLineEdit* translateY = nullptr;
    QDialogButtonBox* buttons = nullptr;
};

// Shows the position only; "Close" ends it.
class GetPointDialog : public QDialog {
    Q_OBJECT
public:
    GetPointDialog(PointF shown, QWidget* parent = nullptr);
    QLineEdit* x = nullptr;
    QLineEdit* y = nullptr;
    QPushButton* close = nullptr;
};

// The current position read-only and the new one to type; Enter in a box does not close it.
class SetPointPositionDialog : public QDialog {
    Q_OBJECT
public:
    SetPointPositionDialog(PointF current, PointF proposed, QWidget* parent = nullptr);
    PointF Chosen() const { return m_Chosen; }
    void accept() override;

    QLineEdit* currentX = nullptr;
    QLineEdit* currentY = nullptr;
    QLineEdit* newX = nullptr;
    QLineEdit* newY = nullptr;
    QDialogButtonBox* buttons = nullptr;

private:
    PointF m_Chosen;
};

// "Copy Movie Clip" / "Copy Button": share the symbol's frames (0, chosen at the start) or make
// a complete copy of them (1); a question, when given, stands above the choices.
class CopySymbolDialog : public QDialog {
    Q_OBJECT
public:
    CopySymbolDialog(bool button, QWidget* parent = nullptr, const std::string& question = {});
    int Choice() const;
    QRadioButton* share = nullptr;
    QRadioButton* complete = nullptr;
    QPushButton* help = nullptr;
    QDialogButtonBox* buttons = nullptr;
    std::function<void(const std::string& topic)> onHelp;

private:
    QButtonGroup* m_pGroup = nullptr;
};

// The empty Over or Down state of a button: copy the Up state (chosen at the start), copy the
// other state when it may be, or draw it.
class EmptyButtonStateDialog : public QDialog {
    Q_OBJECT
public:
    EmptyButtonStateDialog(const editor::EmptyButtonStateQuestion& question, QWidget* parent = nullptr);
    editor::FillStateChoice Checked() const;
    QRadioButton* Choice(editor::FillStateChoice c) const { return m_pChoices[static_cast<int>(c)]; }
    QPushButton* help = nullptr;
    QDialogButtonBox* buttons = nullptr;
    std::function<void(const std::string& topic)> onHelp;

private:
    QButtonGroup* m_pGroup = nullptr;
    QRadioButton* m_pChoices[4] = {};
};

// Gives the controller these dialogs (and the shape choosers), opened over `parent` and gone
// with it; a null parent takes them away.
void InstallSmallValueDialogs(editor::EditorContext& controller, QWidget* parent);

}  // namespace glim::ui
