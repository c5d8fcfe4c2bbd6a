#include "ui/dialogs/sound_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/commands/help_commands.h"
#include "ui/dialogs/sound_controls.h"

namespace glim::ui {

SoundDialog::SoundDialog(editor::EditorContext& frame, QWidget* parent, CKeyFrame* target)
    : QDialog(parent), m_Model(frame, target) {
    setWindowTitle("Sound");
    auto* layout = new QVBoxLayout(this);
    const SoundSlotControls c = BuildSoundSlotControls(this, layout, true);
    fileName = c.fileName;
    info = c.info;
    loops = c.loops;
    select = c.select;
    remove = c.remove;
    play = c.play;
    edit = c.edit;
    help = c.help;
    stream = new QCheckBox("Stream", this);
    stream->setObjectName("Stream");
    c.grid->addWidget(stream, 2, 2, 1, 2);

    // The one closing button ends the dialog without any check: every change is made at once.
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("OK", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    m_Model.playSound = [](CSwfSound&, const std::string& fullPath) { editor::OpenUrl(fullPath); };
    m_Model.fieldsChanged = [this] { ShowFields(); };
    ConnectSoundSlotControls(
        this, c, m_Model, [this] { ShowFields(); }, m_bFilling);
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

}  // namespace glim::ui
