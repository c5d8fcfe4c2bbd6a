#include "ui/dialogs/sound_controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>

#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

QPushButton* SoundSlotButton(QWidget* owner, const char* text, const char* name, const char* tip,
                             StripPicture picture) {
    auto* b = new QPushButton(text, owner);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    SetStripPicture(b, picture);
    return b;
}

}  // namespace

SoundSlotControls BuildSoundSlotControls(QWidget* owner, QVBoxLayout* layout, bool helpButton) {
    using editor::score::kSoundTips;
    SoundSlotControls c;
    c.grid = new QGridLayout;
    layout->addLayout(c.grid);
    c.fileName = new QLineEdit(owner);
    c.fileName->setObjectName("FileName");
    c.fileName->setReadOnly(true);
    c.select = SoundSlotButton(owner, "...", "Select", kSoundTips[0], StripPicture::Browse);
    c.grid->addWidget(c.fileName, 0, 0, 1, 3);
    c.grid->addWidget(c.select, 0, 3);
    c.info = new QLineEdit(owner);
    c.info->setObjectName("Info");
    c.info->setReadOnly(true);
    c.grid->addWidget(c.info, 1, 0, 1, 4);
    c.grid->addWidget(new QLabel("Loops", owner), 2, 0);
    c.loops = new QLineEdit(owner);
    c.loops->setObjectName("Loops");
    c.loops->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), c.loops));
    c.grid->addWidget(c.loops, 2, 1);

    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    c.remove = SoundSlotButton(owner, "Remove", "Remove", kSoundTips[1], StripPicture::Delete);
    c.play = SoundSlotButton(owner, "Play", "Play", kSoundTips[2], StripPicture::Play);
    c.edit = SoundSlotButton(owner, "Edit", "Edit", kSoundTips[3], StripPicture::EditSound);
    for (QPushButton* b : {c.remove, c.play, c.edit}) row->addWidget(b);
    if (helpButton) {
        c.help = SoundSlotButton(owner, "help", "Help", kSoundTips[4], StripPicture::Help);
        row->addWidget(c.help);
    }
    return c;
}

void ShowSoundEditorsMenu(QWidget* owner, QPushButton* edit, const std::vector<std::string>& names,
                          const std::function<void(int command)>& run) {
    if (names.empty()) return;
    QMenu menu(owner);
    for (std::size_t k = 0; k < names.size(); ++k) {
        QAction* item = menu.addAction(QString::fromStdString(names[k]));
        const int command = editor::cmd::ID_FIRST_SOUND_EDITOR + static_cast<int>(k);
        QObject::connect(item, &QAction::triggered, owner, [run, command] { run(command); });
    }
    menu.exec(edit->mapToGlobal(edit->rect().bottomLeft()));
}

}  // namespace glim::ui
