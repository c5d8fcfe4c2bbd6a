#pragma once
// "Movie Size", "Movie Speed" and "Select Directory for Playing the Animation": the dialogs of the
// commands that change the size, the rate and the play folder of the whole movie. Numbers out of
// range keep the dialog open; Enter does not close it.

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

#include "editor/commands/preview_movie_settings.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace glim::ui {

// A dialog whose OK is its own button only: Enter neither accepts nor closes.
class NoEnterDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class MovieSizeDialog : public NoEnterDialog {
    Q_OBJECT
public:
    MovieSizeDialog(const editor::MovieSizeChoice& current, QWidget* parent = nullptr);
    editor::MovieSizeChoice Choice() const;

    QLineEdit* width = nullptr;
    QLineEdit* height = nullptr;
    QCheckBox* addToRightAndBottom = nullptr;
    QPushButton* ok = nullptr;

    void accept() override;
};

class MovieSpeedDialog : public NoEnterDialog {
    Q_OBJECT
public:
    MovieSpeedDialog(int rate, QWidget* parent = nullptr);
    int Rate() const;

    QLineEdit* rate = nullptr;
    QPushButton* ok = nullptr;

    void accept() override;
};

class PlayDirectoryDialog : public QDialog {
    Q_OBJECT
public:
    PlayDirectoryDialog(const std::string& folder, QWidget* parent = nullptr);
    std::string Folder() const;

    QLineEdit* folder = nullptr;
    QPushButton* browse = nullptr;
    // The "..." button's folder chooser ("Select Directory"): a folder, or nothing on Cancel.
    std::function<std::optional<std::string>(const std::string& start)> onChooseFolder;
};

}  // namespace glim::ui
