#pragma once
// The export dialogs over their models (editor/dialogs/export_dialogs): "Export Settings" with
// its SWF and HTML pages and small dialogs, "Flash Version", "SWF File Statistics"; and the
// document's "Onion Skinning Properties" and "Number of Frames".

#include <QDialog>

#include "editor/commands/export_dialog_commands.h"
#include "editor/commands/web_page_commands.h"
#include "editor/dialogs/export_dialogs.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace glim::ui {

class ExportSettingsDialog : public QDialog {
    Q_OBJECT
public:
    ExportSettingsDialog(editor::ExportSettingsModel& model, QWidget* parent = nullptr);

    QTabWidget* tabs = nullptr;
    // "Flash Movie (SWF File)"
    QComboBox* jpegQuality = nullptr;
    QComboBox* wavCompression = nullptr;
    QPushButton* imageCompression = nullptr;
    QComboBox* placement = nullptr;
    QLineEdit* minimumVersion = nullptr;
    QPushButton* reason = nullptr;
    QComboBox* version = nullptr;
    QComboBox* security = nullptr;
    QLineEdit* metaData = nullptr;
    QPushButton* editMetaData = nullptr;
    QGroupBox* flash6Group = nullptr;
    QCheckBox* compress = nullptr;
    QCheckBox* textVariable = nullptr;
    QCheckBox* flash6Components = nullptr;
    QCheckBox* flash8Components = nullptr;
    QPushButton* moreOptions = nullptr;
    QPushButton* swfHelp = nullptr;
    // "HTML File"
    QCheckBox* loop = nullptr;
    QCheckBox* transparent = nullptr;
    QRadioButton* sameFolder = nullptr;
    QRadioButton* subfolder = nullptr;
    QLineEdit* subfolderText = nullptr;
    QGroupBox* flashVarsGroup = nullptr;
    QLineEdit* flashVars = nullptr;
    QPushButton* htmlHelp = nullptr;
    QPushButton* ok = nullptr;

private:
    QWidget* MakeSwfPage();
    QWidget* MakeHtmlPage();
    // Every control again from the model (the handlers may change more than their own control).
    void ShowModel();

    editor::ExportSettingsModel& m_Model;
};

class FlashVersionDialog : public QDialog {
    Q_OBJECT
public:
    FlashVersionDialog(editor::FlashVersionModel& model, QWidget* parent = nullptr);

    QComboBox* version = nullptr;
    QLineEdit* recommended = nullptr;
    QPushButton* ok = nullptr;
};

// No OK or Cancel: the dialog is closed with its close box, and Enter does nothing.
class SwfStatisticsDialog : public QDialog {
    Q_OBJECT
public:
    SwfStatisticsDialog(editor::SwfStatisticsModel& model, QWidget* parent = nullptr);

    QLineEdit* sound = nullptr;
    QLineEdit* jpeg = nullptr;
    QLineEdit* scripts = nullptr;
    QLineEdit* vectors = nullptr;
    QLineEdit* total = nullptr;
    QLineEdit* preloader = nullptr;
    QLineEdit* version = nullptr;
    QPushButton* changePreloader = nullptr;
    QPushButton* changeVersion = nullptr;

private:
    editor::SwfStatisticsModel& m_Model;
};

class MoreSwfOptionsDialog : public QDialog {
    Q_OBJECT
public:
    MoreSwfOptionsDialog(bool transitionsImage, QWidget* parent = nullptr);
    QCheckBox* transitions = nullptr;
};

class ImageCompressionDialog : public QDialog {
    Q_OBJECT
public:
    ImageCompressionDialog(const editor::ImageCompressionValues& values, QWidget* parent = nullptr);
    editor::ImageCompressionValues Values() const;
    QComboBox* skinQuality = nullptr;
    QComboBox* alphaCompression = nullptr;
};

class MetaDataDialog : public QDialog {
    Q_OBJECT
public:
    MetaDataDialog(const editor::MetaDataValues& values, QWidget* parent = nullptr);
    editor::MetaDataValues Values() const;
    QPlainTextEdit* title = nullptr;
    QPlainTextEdit* description = nullptr;
};

class OnionSkinningDialog : public QDialog {
    Q_OBJECT
public:
    OnionSkinningDialog(const editor::OnionSkinValues& values, QWidget* parent = nullptr);
    editor::OnionSkinValues Values() const;
    QCheckBox* onionSkin = nullptr;
    QSpinBox* before = nullptr;
    QSpinBox* after = nullptr;
};

class NumberOfFramesDialog : public QDialog {
    Q_OBJECT
public:
    explicit NumberOfFramesDialog(QWidget* parent = nullptr);
    QSpinBox* frames = nullptr;
};

// "Export as SWF and HTML": OK takes the paths and the folder as shown.
class ExportSwfHtmlDialog : public QDialog {
    Q_OBJECT
public:
    ExportSwfHtmlDialog(editor::SwfHtmlExportModel& model, QWidget* parent = nullptr);

    QLineEdit* movie = nullptr;
    QPushButton* browseMovie = nullptr;
    QLineEdit* page = nullptr;
    QPushButton* browsePage = nullptr;
    QRadioButton* sameFolder = nullptr;
    QRadioButton* subfolder = nullptr;
    QLineEdit* subfolderText = nullptr;
    QPushButton* help = nullptr;
    QPushButton* ok = nullptr;

    // Closes only once both paths are chosen.
    void accept() override;

private:
    void ShowModel();

    editor::SwfHtmlExportModel& m_Model;
};

// Gives the commands their window side, gone with `parent`: each dialog run modally over it
// (Select Scene's pop-up is the main window's own).
void ConnectExportDialogs(editor::ExportDialogCommands& commands, QWidget* parent);

}  // namespace glim::ui
