#include "ui/dialogs/sound_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "editor/commands/help_commands.h"

namespace glim::ui {

using editor::score::kSoundTips;

SoundDialog::SoundDialog(editor::FrameController& frame, QWidget* parent, CKeyFrame* target)
    : QDialog(parent), m_Model(frame, target) {
    setWindowTitle("Sound");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);

    fileName = new QLineEdit(this);
    fileName->setObjectName("FileName");
    fileName->setReadOnly(true);
    select = new QPushButton("...", this);
    select->setObjectName("Select");
    select->setToolTip(kSoundTips[0]);
    grid->addWidget(fileName, 0, 0, 1, 3);
    grid->addWidget(select, 0, 3);

    info = new QLineEdit(this);
    info->setObjectName("Info");
    info->setReadOnly(true);
    grid->addWidget(info, 1, 0, 1, 4);

    grid->addWidget(new QLabel("Loops", this), 2, 0);
    loops = new QLineEdit(this);
    loops->setObjectName("Loops");
    loops->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), loops));
    grid->addWidget(loops, 2, 1);
    stream = new QCheckBox("Stream", this);
    stream->setObjectName("Stream");
    grid->addWidget(stream, 2, 2, 1, 2);

    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    remove = new QPushButton("Remove", this);
    remove->setObjectName("Remove");
    remove->setToolTip(kSoundTips[1]);
    play = new QPushButton("Play", this);
    play->setObjectName("Play");
    play->setToolTip(kSoundTips[2]);
    edit = new QPushButton("Edit", this);
    edit->setObjectName("Edit");
    edit->setToolTip(kSoundTips[3]);
    help = new QPushButton("?", this);
    help->setObjectName("Help");
    help->setToolTip(kSoundTips[4]);
    for (QPushButton* b : {remove, play, edit, help}) row->addWidget(b);

    // The one closing button ends the dialog without any check: every change is made at once.
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("OK", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    m_Model.playSound = [](CSwfSound&, const std::string& fullPath) { editor::OpenUrl(fullPath); };
    m_Model.fieldsChanged = [this] { ShowFields(); };
    connect(select, &QPushButton::clicked, this, [this] {
        m_Model.SelectSound();
        ShowFields();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        m_Model.RemoveSound();
        ShowFields();
    });
    connect(play, &QPushButton::clicked, this, [this] { m_Model.Play(); });
    connect(edit, &QPushButton::clicked, this, &SoundDialog::ShowEditorsMenu);
    connect(help, &QPushButton::clicked, this, [this] { m_Model.ShowHelp(); });
    connect(loops, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!m_bFilling) m_Model.SetLoopsText(text.toStdString());
    });
    connect(stream, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_bFilling) m_Model.SetStream(on);
    });
    ShowFields();
}

void SoundDialog::ShowFields() {
    m_bFilling = true;
    const auto& f = m_Model.Fields();
    fileName->setText(QString::fromStdString(f.fileName));
    info->setText(QString::fromStdString(f.info));
    loops->setText(QString::fromStdString(f.loops));
    loops->setEnabled(f.hasSound);
    remove->setEnabled(f.hasSound);
    play->setEnabled(f.hasSound);
    stream->setEnabled(f.streamEnabled);
    stream->setChecked(f.streamChecked);
    m_bFilling = false;
}

void SoundDialog::ShowEditorsMenu() {
    const std::vector<std::string> names = m_Model.EditorMenu();
    if (names.empty()) return;
    QMenu menu(this);
    for (std::size_t k = 0; k < names.size(); ++k) {
        QAction* item = menu.addAction(QString::fromStdString(names[k]));
        const int command = editor::score::kFirstSoundEditorCommand + static_cast<int>(k);
        connect(item, &QAction::triggered, this, [this, command] { m_Model.RunEditorCommand(command); });
    }
    menu.exec(edit->mapToGlobal(edit->rect().bottomLeft()));
    ShowFields();
}

}  // namespace glim::ui
