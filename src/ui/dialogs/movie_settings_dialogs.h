#pragma once
// "Movie Size", "Movie Speed" and "Select Directory for Playing the Animation": the dialogs of the
// commands that change the size, the rate and the play folder of the whole movie. Numbers out of
// range keep the dialog open; Enter does not close it.

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

#include "editor/commands/preview_movie_settings.h"
#include "editor/dialogs/movie_defaults.h"
#include "editor/dialogs/tween_settings.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QToolButton;
class QLineEdit;
class QPushButton;

namespace glim::ui {

class ColourSwatch;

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
    MovieSpeedDialog(int current, QWidget* parent = nullptr);
    int Rate() const;

    QLineEdit* rate = nullptr;
    QPushButton* ok = nullptr;

    void accept() override;
};

class PlayDirectoryDialog : public QDialog {
    Q_OBJECT
public:
    PlayDirectoryDialog(const std::string& start, QWidget* parent = nullptr);
    std::string Folder() const;

    QLineEdit* folder = nullptr;
    QPushButton* browse = nullptr;
    // The "..." button's folder chooser ("Select Directory"): a folder, or nothing on Cancel.
    std::function<std::optional<std::string>(const std::string& start)> onChooseFolder;
};

// "Default Tweens": the default number of tweens per key frame, 0 to 10000.
class DefaultTweensDialog : public QDialog {
    Q_OBJECT
public:
    DefaultTweensDialog(int count, QWidget* parent = nullptr);
    int Tweens() const;

    QLineEdit* tweens = nullptr;
    QPushButton* ok = nullptr;

    void accept() override;
};

// "Movie Settings": a standard banner size or a size of the user's, and the background colour.
class MovieSettingsDialog : public QDialog {
    Q_OBJECT
public:
    MovieSettingsDialog(int width, int height, ColorRef background, QWidget* parent = nullptr);
    const editor::MovieSettingsValues& Values() const { return m_Values; }

    QRadioButton* standard = nullptr;
    QRadioButton* userDefined = nullptr;
    QComboBox* banner = nullptr;
    QLineEdit* width = nullptr;
    QLineEdit* height = nullptr;
    ColourSwatch* canvas = nullptr;
    QPushButton* ok = nullptr;

    void accept() override;

private:
    void SetMode(int mode);
    editor::MovieSettingsValues m_Values;
};

// "Between This Key Frame and Next" and its twin "Default Settings": the tween count typed or
// picked in tweens or seconds; the model undoes what it refuses and reformats durations.
class TweenSettingsDialog : public QDialog {
    Q_OBJECT
public:
    TweenSettingsDialog(editor::TweenSettingsModel& model, QWidget* parent = nullptr);

    QComboBox* value = nullptr;
    QComboBox* units = nullptr;
    // Only in the key frame's dialog.
    QToolButton* help = nullptr;
    QPushButton* defaults = nullptr;
    QPushButton* ok = nullptr;

private:
    void FillValues();
    void ShowText();

    editor::TweenSettingsModel& m_Model;
};

}  // namespace glim::ui
