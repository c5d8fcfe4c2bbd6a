/*
 * Lets the user pick the first and last key frame to play, with a scene list before each when the
 * model works by scene. Choices are written into the model as they are made, and choosing a scene
 * refills the key frame list beside it from the model. OK asks the model for the resulting pair,
 * and the dialog closes only if it gets one.
 */
#include "ui/dialogs/play_portion_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace glim::ui {

PlayPortionDialog::PlayPortionDialog(editor::PlayPortionModel& model, QWidget* parent)
    : QDialog(parent), m_Model(model) {
    setWindowTitle(editor::kPlayPortionCaption);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    start = new QComboBox(this);
    end = new QComboBox(this);
    viewStart = new QPushButton("...", this);
    viewStart->setToolTip(editor::kViewStartTip);
    viewEnd = new QPushButton("...", this);
    viewEnd->setToolTip(editor::kViewEndTip);
    grid->addWidget(new QLabel("Start at", this), 0, 0);
    grid->addWidget(new QLabel("End at", this), 1, 0);
    // Without scenes the key frame lists sit in column 1 and their view buttons in column 2; scene
    // lists take column 1 and push these to 2 and 3.
    int column = 1;
    if (m_Model.ByScene()) {
        startScene = new QComboBox(this);
        endScene = new QComboBox(this);
        for (const std::string& name : m_Model.SceneNames()) {
            startScene->addItem(QString::fromStdString(name));
            endScene->addItem(QString::fromStdString(name));
        }
        startScene->setCurrentIndex(m_Model.startScene);
        endScene->setCurrentIndex(m_Model.endScene);
        grid->addWidget(startScene, 0, 1);
        grid->addWidget(endScene, 1, 1);
        column = 2;
        connect(startScene, &QComboBox::activated, this, [this](int scene) {
            // The model must know the scene before FillStart asks it for the lines and the
            // selected one.
            m_Model.ChooseStartScene(scene);
            FillStart();
        });
        connect(endScene, &QComboBox::activated, this, [this](int scene) {
            m_Model.ChooseEndScene(scene);
            FillEnd();
        });
    }
    grid->addWidget(start, 0, column);
    grid->addWidget(viewStart, 0, column + 1);
    grid->addWidget(end, 1, column);
    grid->addWidget(viewEnd, 1, column + 1);
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &PlayPortionDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // currentIndexChanged also fires when code changes the list, so m_bFilling tells a refill from
    // a user's choice.
    connect(start, &QComboBox::currentIndexChanged, this, [this](int line) {
        if (!m_bFilling) m_Model.startLine = line;
    });
    connect(end, &QComboBox::currentIndexChanged, this, [this](int line) {
        if (!m_bFilling) m_Model.endLine = line;
    });
    connect(viewStart, &QPushButton::clicked, this, [this] {
        // Nothing happens when the model has no key frame for the line or no callback is set.
        if (const auto kf = m_Model.StartKeyFrame(); kf && onShowKeyFrame)
            onShowKeyFrame(*kf, start->currentText(), viewStart);
    });
    connect(viewEnd, &QPushButton::clicked, this, [this] {
        if (const auto kf = m_Model.EndKeyFrame(); kf && onShowKeyFrame)
            onShowKeyFrame(*kf, end->currentText(), viewEnd);
    });
    FillStart();
    FillEnd();
}

// With startLine at 3, clear would report index -1 and the first addItem index 0, and both would
// be stored over the 3 before setCurrentIndex could use it. The flag keeps the model's line intact
// until the list is complete.
void PlayPortionDialog::FillStart() {
    m_bFilling = true;
    start->clear();
    for (const editor::PortionLine& line : m_Model.StartLines()) start->addItem(QString::fromStdString(line.label));
    start->setCurrentIndex(m_Model.startLine);
    m_bFilling = false;
}

void PlayPortionDialog::FillEnd() {
    m_bFilling = true;
    end->clear();
    for (const editor::PortionLine& line : m_Model.EndLines()) end->addItem(QString::fromStdString(line.label));
    end->setCurrentIndex(m_Model.endLine);
    m_bFilling = false;
}

// When the model gives no result the dialog stays open for another choice. Result therefore holds
// a pair only after an accepted OK.
void PlayPortionDialog::accept() {
    m_Result = m_Model.Ok();
    if (m_Result) QDialog::accept();
}

}  // namespace glim::ui
