#pragma once
// The controls of a sound editor, shared by the key frame's "Sound" dialog and the button's sound
// slots: the file name with its "..." button, the information line, the Loops box, and Remove,
// Play, Edit (with the editors menu) and an optional help button. The model (SoundDialogModel or
// ButtonSoundModel) answers SelectSound, RemoveSound, Play, SetLoopsText, EditorMenu,
// RunEditorCommand and ShowHelp.

#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <string>
#include <vector>

#include "editor/dialogs/sound_dialog.h"

namespace glim::ui {

struct SoundSlotControls {
    QGridLayout* grid = nullptr;  // row 2 has room after the Loops box (columns 2 and 3)
    QLineEdit* fileName = nullptr;
    QLineEdit* info = nullptr;
    QLineEdit* loops = nullptr;
    QPushButton* select = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* play = nullptr;
    QPushButton* edit = nullptr;
    QPushButton* help = nullptr;  // null without a help button
};

// Builds the controls into `layout`.
SoundSlotControls BuildSoundSlotControls(QWidget* owner, QVBoxLayout* layout, bool helpButton);

// The Edit button's menu of the configured editors; `run` gets the chosen editor's command.
void ShowSoundEditorsMenu(QWidget* owner, QPushButton* edit, const std::vector<std::string>& names,
                          const std::function<void(int command)>& run);

// Connects the controls to the model; `show` shows the model's fields again, and while `filling`
// is set the Loops box's changes are the window's own.
template <class Model>
void ConnectSoundSlotControls(QWidget* owner, const SoundSlotControls& c, Model& model, std::function<void()> show,
                              const bool& filling) {
    QObject::connect(c.select, &QPushButton::clicked, owner, [&model, show] {
        model.SelectSound();
        show();
    });
    QObject::connect(c.remove, &QPushButton::clicked, owner, [&model, show] {
        model.RemoveSound();
        show();
    });
    QObject::connect(c.play, &QPushButton::clicked, owner, [&model] { model.Play(); });
    QObject::connect(c.edit, &QPushButton::clicked, owner, [owner, edit = c.edit, &model, show] {
        ShowSoundEditorsMenu(owner, edit, model.EditorMenu(),
                             [&model](int command) { model.RunEditorCommand(command); });
        show();
    });
    if (c.help) QObject::connect(c.help, &QPushButton::clicked, owner, [&model] { model.ShowHelp(); });
    QObject::connect(c.loops, &QLineEdit::textEdited, owner, [&model, &filling](const QString& text) {
        if (!filling) model.SetLoopsText(text.toStdString());
    });
}

}  // namespace glim::ui
