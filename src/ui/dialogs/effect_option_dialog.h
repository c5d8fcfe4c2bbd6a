#pragma once
// The option dialog of a canned effect: "Fade In" (fades, grow, shrink), "Zoom", "Spin" or
// "Rotation Effect", laid out by the kind's form. The fields go to EffectOptionsModel, which
// corrects the typed counts and checks the values on OK.

#include <QDialog>

#include <optional>

#include "editor/dialogs/effect_option_dialogs.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace glim::ui {

class EffectOptionsDialog : public QDialog {
    Q_OBJECT
public:
    EffectOptionsDialog(CannedEffectKind kind, const std::string& caption, const CannedEffectValues& start,
                        bool showAddFrames, QWidget* parent = nullptr);

    editor::EffectOptionsModel& Model() { return m_Model; }
    // Runs the dialog: the values chosen, nothing on Cancel.
    static std::optional<CannedEffectValues> Run(CannedEffectKind kind, const std::string& caption,
                                                 const CannedEffectValues& start, bool showAddFrames, QWidget* parent);

    void accept() override;

    // The controls the form shows (null for the others).
    QLineEdit* frames = nullptr;        // 1385
    QComboBox* zoom = nullptr;          // 1504
    QLineEdit* degrees = nullptr;       // 1529
    QLineEdit* initialCount = nullptr;  // 1552
    QLineEdit* finalCount = nullptr;    // 1554
    QRadioButton* first = nullptr;      // 1528
    QRadioButton* second = nullptr;     // 1527
    QCheckBox* initialBox = nullptr;    // 1549
    QCheckBox* finalBox = nullptr;      // 1550
    QCheckBox* allBox = nullptr;        // 1551
    QCheckBox* addFrames = nullptr;     // 1387

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An edit with its two arrows; the arrows step the number shown.
    QLineEdit* CountEdit(QWidget* parent, const std::string& text, const char* name, QLayout* into);
    void Typed(QLineEdit* edit);
    void ShowChoices();

    editor::EffectOptionsModel m_Model;
    bool m_bWriting = false;
};

}  // namespace glim::ui
