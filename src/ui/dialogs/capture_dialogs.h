#pragma once
// The dialogs of "As Frame Captures...": "Screen Capture Methods" (through the page, or the frames
// the editor draws) and "Capture Options" (interval, number of captures and picture format of the
// capture through the page).

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

#include "editor/commands/preview_commands.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace glim::ui {

inline constexpr const char* kCaptureOptionsHelpTopic = "Context Help\\swfcaptureoptions.htm";

class CaptureMethodDialog : public QDialog {
    Q_OBJECT
public:
    explicit CaptureMethodDialog(QWidget* parent = nullptr);
    editor::CaptureMethod Method() const;

    QRadioButton* browser = nullptr;
    QRadioButton* internalPlayer = nullptr;
};

class CaptureOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // `seconds`: the movie's duration, shown and used for the proposed number of captures.
    explicit CaptureOptionsDialog(float seconds, QWidget* parent = nullptr);

    editor::BrowserCaptureChoice Choice() const;
    std::function<void(const std::string& topic)> onHelp;

    QComboBox* interval = nullptr;
    QLineEdit* duration = nullptr;
    QLineEdit* count = nullptr;
    QRadioButton* formats[3] = {};
    QPushButton* help = nullptr;
    QPushButton* ok = nullptr;

    void accept() override;

private:
    float m_fSeconds;
};

// Runs the dialog; the choice, or nothing on Cancel.
std::optional<editor::BrowserCaptureChoice> RunCaptureOptions(float seconds,
                                                              const std::function<void(const std::string&)>& onHelp,
                                                              QWidget* parent);

// "Screen Capture Options": the picture format and which frames the editor's capture writes.
class ScreenCaptureOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScreenCaptureOptionsDialog(QWidget* parent = nullptr);
    editor::EditorCaptureChoice Choice() const;

    QRadioButton* formats[3] = {};
    QRadioButton* scopes[3] = {};
};

// The client size of a full-screen window on the widget's screen.
std::pair<int, int> FullScreenSizeOf(const QWidget* widget);
// The save prompt of a capture's first file in the format (0 BMP, 1 JPG, 2 PNG); nothing on Cancel.
std::optional<std::string> PromptCaptureFile(const std::string& initialName, int format);

// What the editor's capture asks of the program's windows.
class DialogEditorCaptureHost : public editor::EditorCaptureHost {
public:
    explicit DialogEditorCaptureHost(QWidget* parent) : m_pParent(parent) {}
    std::pair<int, int> FullScreenClientSize() override { return FullScreenSizeOf(m_pParent); }
    std::optional<editor::EditorCaptureChoice> RunScreenCaptureOptions() override;
    std::optional<std::string> ChooseCaptureFile(const std::string& initialName, int format) override {
        return PromptCaptureFile(initialName, format);
    }
    int CurrentKeyFrame() override { return currentKeyFrame ? currentKeyFrame() : 0; }
    int CurrentTween() override { return currentTween ? currentTween() : 0; }

    std::function<int()> currentKeyFrame;
    std::function<int()> currentTween;

private:
    QWidget* m_pParent;
};

}  // namespace glim::ui
