/*
 * Builds a check box and an edit button for each row of a model and lets the model act as soon as
 * one is clicked. `spinRotate` selects one of two models with a common interface, so everything
 * after that choice is shared. The model decides the resulting state, and ShowChecks reads it back
 * after each toggle. Closing goes through accept or reject, which tell the model before the dialog
 * ends.
 */
#include "ui/dialogs/effect_switch_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/dialog_text.h"
#include "ui/dialogs/effect_option_dialog.h"

namespace glim::ui {

EffectSwitchDialog::EffectSwitchDialog(editor::EditorContext& frame, CShapeParent& shape, bool spinRotate,
                                       QWidget* parent)
    : QDialog(parent) {
    if (spinRotate)
        m_pModel = std::make_unique<editor::SpinRotateDialogModel>(frame, shape);
    else
        m_pModel = std::make_unique<editor::FadeSizeDialogModel>(frame, shape);
    m_HelpTopic = spinRotate ? editor::kSpinRotateHelpTopic : editor::kFadeSizeHelpTopic;
    setWindowTitle(spinRotate ? "Rotate and Spin Effects" : "Fade and Size Transitions");
    // The model opens option dialogs through this hook, placed over this window. Its `isNew`
    // becomes `showAddFrames`, so "Add frames if needed" is offered only for a new effect; a
    // cancelled dialog gives an empty optional.
    m_pModel->options = [this](CannedEffectKind kind, const std::string& caption, const CannedEffectValues& start,
                               bool isNew) { return EffectOptionsDialog::Run(kind, caption, start, isNew, this); };

    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(spinRotate ? "Effects" : "Transition Effects", this);
    auto* grid = new QGridLayout(group);
    // The row number is the common index of the model's rows, `boxes` and `edits`, so the three
    // must stay in the same order.
    for (int r = 0; r < m_pModel->RowCount(); ++r) {
        const editor::EffectSwitchDialogModel::Row& row = m_pModel->Rows()[static_cast<std::size_t>(r)];
        auto* box = new QCheckBox(row.text, group);
        box->setObjectName(QString::number(row.box));
        auto* edit = new QPushButton("edit", group);
        edit->setObjectName(QString::number(row.editButton));
        edit->setToolTip(editor::kEditEffectTip);
        grid->addWidget(box, r, 0);
        grid->addWidget(edit, r, 1);
        boxes.push_back(box);
        edits.push_back(edit);
        // ShowChecks uses setChecked, which does not emit clicked, so the refresh cannot toggle
        // the row again.
        connect(box, &QCheckBox::clicked, this, [this, r] {
            m_pModel->Toggle(r);
            ShowChecks();
        });
        connect(edit, &QPushButton::clicked, this, [this, r] { m_pModel->Edit(r); });
    }
    layout->addWidget(group);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    help = buttons->addButton("?", QDialogButtonBox::HelpRole);
    help->setObjectName("1674");
    help->setToolTip(editor::kHelpTip);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        // Tested at the click, so the caller can set `showHelp` after construction; without it the
        // button does nothing.
        if (showHelp) showHelp(m_HelpTopic);
    });
    layout->addWidget(buttons);
    ShowChecks();
    setFixedSize(sizeHint());
}

void EffectSwitchDialog::ShowChecks() {
    for (int r = 0; r < m_pModel->RowCount(); ++r) {
        boxes[static_cast<std::size_t>(r)]->setChecked(m_pModel->Checked(r));
        edits[static_cast<std::size_t>(r)]->setEnabled(m_pModel->EditEnabled(r));
    }
}

void EffectSwitchDialog::accept() {
    m_pModel->Ok();
    QDialog::accept();
}

// Cancel, Escape and the close box all come here.
void EffectSwitchDialog::reject() {
    m_pModel->Cancel();
    QDialog::reject();
}

}  // namespace glim::ui
