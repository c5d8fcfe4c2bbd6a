/*
 * The constructor builds the whole window, and from then on a radio that becomes checked writes
 * its index into the caller's model at once, so nothing has to be read back afterwards. Cancelling
 * does not undo such a write, so a caller has to look at the dialog's result. The model is held by
 * reference and must outlive the window.
 */
#include "ui/dialogs/add_clip_art_dialog.h"

#include "editor/tools/add_clip_art.h"
#include "ui/widgets/strip_pictures.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace glim::ui {

AddClipArtDialog::AddClipArtDialog(editor::AddClipArtModel& model, std::function<void(const std::string&)> showHelp,
                                   QWidget* parent)
    : QDialog(parent), m_Model(model) {
    setWindowTitle(QString::fromStdString(model.Caption()));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_pHelp = new QPushButton("help", this);
    m_pHelp->setToolTip("Help");
    SetStripPicture(m_pHelp, StripPicture::Help);
    m_pHelp->setFixedSize(20, 20);
    m_pHelp->setAutoDefault(false);
    top->addWidget(m_pHelp);
    top->addStretch();
    layout->addLayout(top);
    connect(m_pHelp, &QPushButton::clicked, this, [showHelp = std::move(showHelp)] {
        if (showHelp) showHelp(editor::kAddClipArtHelpTopic);
    });

    auto* box = new QGroupBox("Add to", this);
    auto* radios = new QVBoxLayout(box);
    for (int c = 0; c < 5; ++c) {
        // The shared parent box is what makes Qt treat these radios as one exclusive set.
        auto* radio = new QRadioButton(editor::AddClipArtModel::Label(c), box);
        radios->addWidget(radio);
        m_Radios.push_back(radio);
        // The plain template holds the end-of-scene button hidden and disabled.
        if (c >= model.ChoiceCount()) {
            radio->setVisible(false);
            radio->setEnabled(false);
        }
        // toggled fires both for the radio that loses the mark and for the one that gains it; the
        // test lets just the gaining one reach Choose().
        connect(radio, &QRadioButton::toggled, this, [this, c](bool on) {
            if (on) m_Model.Choose(c);
        });
    }
    // Choice() must be 0 to 4, as the index is not checked here. The handlers are already
    // connected, so a starting choice of 2 calls Choose(2) with the value the model just gave.
    m_Radios[static_cast<std::size_t>(model.Choice())]->setChecked(true);
    layout->addWidget(box);

    m_pContinue = new QPushButton("Continue", this);
    m_pContinue->setDefault(true);
    connect(m_pContinue, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_pContinue);
    layout->addLayout(bottom);
}

// An index outside the list, such as -1 or 5, gives null; a hidden radio is still returned.
QRadioButton* AddClipArtDialog::Radio(int choice) const {
    return choice >= 0 && choice < static_cast<int>(m_Radios.size()) ? m_Radios[static_cast<std::size_t>(choice)]
                                                                     : nullptr;
}

}  // namespace glim::ui
