#pragma once
// The import dialogs and the SVG export's scope: each shows a Qt-free choice
// (document/vector_import_choices.h, editor/commands/import_commands.h) and hands back what was
// chosen on OK. Browse buttons ask the host, so a scripted host drives them in tests.
// InstallImportDialogs gives the import commands their dialogs.

#include <QDialog>
#include <QFileDialog>

#include <functional>
#include <string>

#include "document/vector_import_choices.h"
#include "editor/commands/import_commands.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QCheckBox;

namespace glim {
class CFunDoc;
}

namespace glim::ui {

using ShowHelp = std::function<void(const std::string& topic)>;

// "SVG Export": which shapes of the current frame are written.
class SvgExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit SvgExportDialog(QWidget* parent = nullptr);
    // 0 the selected shapes (the first button, chosen at first), 1 all shapes.
    int Scope() const;

    QRadioButton* selected = nullptr;
    QRadioButton* all = nullptr;
};

// "Reduction in Points": the point reduction of a metafile import.
class ReductionInPointsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReductionInPointsDialog(QWidget* parent = nullptr);
    int Reduction() const;

    QButtonGroup* rows = nullptr;
};

// Where the pictures (and sounds) taken out of an imported file are written.
class ImportFolderDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { SwfMedia, MetafileImages };
    ImportFolderDialog(Kind kind, const std::string& initialFolder, QWidget* parent = nullptr);
    std::string Folder() const;
    // "...": the folder browser, starting at the typed folder; a chosen folder replaces the text.
    void Browse();

    QLineEdit* folder = nullptr;
    QPushButton* browse = nullptr;
};

// "Custom Size": width and height, each 2..5000.
class CustomSizeDialog : public QDialog {
    Q_OBJECT
public:
    CustomSizeDialog(int width, int height, QWidget* parent = nullptr);

    QSpinBox* width = nullptr;
    QSpinBox* height = nullptr;
};

// "Import FLV as an Object".
class ImportFlvDialog : public QDialog {
    Q_OBJECT
public:
    ImportFlvDialog(const ShowHelp& help, QWidget* parent = nullptr);
    editor::FlvImportChoice Choice() const;

    // "..." of the file: an open-file prompt for FLV files, starting in the document's folder of
    // video files; the chosen file's folder becomes that folder.
    void BrowseFile();
    // The document's folder of video files; none when unset.
    std::string* videoFolder = nullptr;
    // "..." of the size: "Custom Size" (the runner shows it modally; false on Cancel).
    void BrowseSize();
    std::function<bool(CustomSizeDialog&)> runCustomSize;

    QLineEdit* file = nullptr;
    QPushButton* browseFile = nullptr;
    QButtonGroup* sizes = nullptr;
    QLineEdit* other = nullptr;
    QPushButton* browseSize = nullptr;
    QPushButton* help = nullptr;

private:
    void ShowSize();

    FlvFileChoice m_File;
    FlvSizeChoice m_Size;
};

// "SWF Object Options": the three options of a SWF imported as an object.
class SwfObjectOptionsDialog : public QDialog {
    Q_OBJECT
public:
    SwfObjectOptionsDialog(const editor::SwfImportOptions& start, QWidget* parent = nullptr);
    void TakeInto(editor::SwfImportOptions& options) const;

    QCheckBox* keyFrames = nullptr;
    QCheckBox* overrideLabels = nullptr;
    QComboBox* mapping = nullptr;
};

// "Options for Import SWF as an Editable Movie".
class SwfShapesOptionsDialog : public QDialog {
    Q_OBJECT
public:
    SwfShapesOptionsDialog(bool useSize, QWidget* parent = nullptr);
    QCheckBox* useSize = nullptr;
};

// "Import SWF Flash Movie": the mode and its options.
class ImportSwfDialog : public QDialog {
    Q_OBJECT
public:
    ImportSwfDialog(const editor::SwfImportOptions& start, const ShowHelp& help, QWidget* parent = nullptr);
    const editor::SwfImportOptions& Options() const { return m_Options; }

    // The two "Options..." buttons; the runner shows the option dialog modally (false on Cancel).
    void ObjectOptions();
    void ShapesOptions();
    std::function<bool(QDialog&)> runOptions;

    QRadioButton* asObject = nullptr;
    QRadioButton* asShapes = nullptr;
    QPushButton* objectOptions = nullptr;
    QPushButton* shapesOptions = nullptr;
    QPushButton* help = nullptr;

private:
    void UpdateControls();

    editor::SwfImportOptions m_Options;
};

// "Background Image".
class BackgroundImageDialog : public QDialog {
    Q_OBJECT
public:
    BackgroundImageDialog(BackgroundImageChoice& choice, const CFunDoc& doc, QWidget* parent = nullptr);
    void accept() override;

    // "...": the image file prompt; a picture that loads is centred, one that does not clears.
    void Browse();
    // "Clear".
    void Clear();
    bool HasPreview() const;

    QLineEdit* path = nullptr;
    QPushButton* browse = nullptr;
    QSpinBox* left = nullptr;
    QSpinBox* top = nullptr;
    QComboBox* quality = nullptr;
    QPushButton* clear = nullptr;
    QLabel* preview = nullptr;

private:
    bool LoadPreview(const std::string& kept, int* width = nullptr, int* height = nullptr);
    void ShowChoice();

    BackgroundImageChoice& m_Choice;
    BackgroundImageChoice m_Shown;
    const CFunDoc& m_Doc;
};

// An open-file dialog with a "Preview" of the selected picture below its lists.
class ImagePreviewFileDialog : public QFileDialog {
    Q_OBJECT
public:
    ImagePreviewFileDialog(const QString& caption, const QString& filter, QWidget* parent = nullptr);
    // The selection moved to file: a picture file is shown, anything else clears the preview.
    void ShowPreviewOf(const QString& file);
    bool HasPreview() const;

    QLabel* preview = nullptr;
};

// The dialogs of the import commands (File/Import...'s kind among them) and of "As SVG" and
// "Background Image...", modal over parent, for as long as parent lives; Uninstall takes them away.
void InstallImportDialogs(editor::ImportCommands& imports, const std::function<CFunDoc*()>& document,
                          const ShowHelp& help, QWidget* parent);
void UninstallImportDialogs(editor::ImportCommands& imports);

}  // namespace glim::ui
