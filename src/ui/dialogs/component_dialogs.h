#pragma once
// The detail dialogs of the interface components: "Scroll Bar Details" of a
// text field, "Content File for Scroll Pane" (the Flash 6 scroll pane),
// "Content" (one content page), "Text Overlay" (a slide's caption box) and
// "Media Player Content" (one play-list entry). The values and their checks
// are plain members, so that a test drives the dialogs offscreen; files are
// chosen through the host's file prompt.

#include <QDialog>

#include <array>
#include <functional>
#include <string>

#include "kinds/component/component_edit.h"
#include "kinds/text/text_field.h"
#include "ui/dialogs/colour_swatch.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace glim {
class CFunDoc;
namespace editor {
class ComponentDialogCommands;
}
}  // namespace glim

namespace glim::ui {

// Opens the help page of a topic ("Context Help\\…").
using HelpOpener = std::function<void(const std::string& topic)>;

// ---- "Scroll Bar Details"

class ScrollBarDetailsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScrollBarDetailsDialog(const ScrollBarSpecs& values, QWidget* parent = nullptr);
    // OK: the numbers are checked first (widths 10 to 40, border thicknesses
    // 0 to 6); one out of range gives its message and keeps the dialog open.
    void accept() override;
    // The values: the flags and colours as last chosen, the numbers as typed.
    ScrollBarSpecs Values() const;
    // The message of the first number out of range; empty when all are in range.
    std::string CheckNumbers() const;

    QLineEdit* sliderWidth = nullptr;
    QLineEdit* sliderBorderThickness = nullptr;
    QComboBox* sliderFilled = nullptr;
    QLineEdit* trackWidth = nullptr;
    QLineEdit* trackBorderThickness = nullptr;
    QComboBox* trackFilled = nullptr;
    // Slider border, slider fill, track border, track fill.
    std::array<ColourSwatch*, 4> colours{};

private:
    ScrollBarSpecs m_Values;
};

// ---- "Content File for Scroll Pane"
class ContentFileDialog : public QDialog {
    Q_OBJECT
public:
    ContentFileDialog(const std::string& name, QWidget* parent = nullptr);
    // "...": the image file prompt; OK there gives the file's name without
    // its folder, and the folder becomes the last-used folder.
    void Browse();

    std::string m_strFile;
    std::string m_strLastFolder;  // set when a file was chosen
    QLineEdit* file = nullptr;
};

// ---- "Content"
class ContentDialog : public QDialog {
    Q_OBJECT
public:
    ContentDialog(const ContentDialogValues& values, const ContentLinkNames& names, QWidget* parent = nullptr);
    // OK: the content string is taken from the field of the source.
    void accept() override;
    // "...": a file of one of the content formats; a SWF file gives its stage size.
    void Browse();
    void SetSource(int source);
    // The values as the dialog holds them (the content string as of OK).
    const ContentDialogValues& Values() const { return m_Values; }

    std::string m_strLastFolder;  // set when a file was chosen
    HelpOpener m_ShowHelp;

    std::array<QRadioButton*, 3> sources{};
    QLineEdit* file = nullptr;
    QPushButton* browse = nullptr;
    QComboBox* linkName = nullptr;
    QPlainTextEdit* text = nullptr;
    QCheckBox* html = nullptr;
    QCheckBox* applyTransition = nullptr;
    QComboBox* transition = nullptr;
    QComboBox* duration = nullptr;
    QPushButton* help = nullptr;

private:
    void UpdateEnabling();
    ContentDialogValues m_Values;
    std::string m_strFile;
};

// ---- "Text Overlay"
class TextOverlayDialog : public QDialog {
    Q_OBJECT
public:
    explicit TextOverlayDialog(const OverlayDialogValues& values, QWidget* parent = nullptr);
    // OK: a box that is not a whole number or is out of range gives its message and keeps the dialog open.
    void accept() override;
    OverlayDialogValues Values() const;

    QPlainTextEdit* text = nullptr;
    QLineEdit* x = nullptr;
    QLineEdit* y = nullptr;
    QLineEdit* height = nullptr;
    QLineEdit* radius = nullptr;
    QRadioButton* fromTop = nullptr;
    QRadioButton* fromBottom = nullptr;
    QLineEdit* link = nullptr;
    ColourSwatch* fill = nullptr;
    ColourSwatch* border = nullptr;
};

// ---- "Media Player Content"
class MediaContentDialog : public QDialog {
    Q_OBJECT
public:
    // `docFolder`: the document's folder, empty for a document not yet saved.
    MediaContentDialog(const PlayerItemValues& values, const std::string& docFolder, QWidget* parent = nullptr);
    // "...": a media file; its name without the folder becomes the entry's
    // file, its folder the document's media folder.
    void Browse();
    PlayerItemValues Values() const;
    // Whether "Include frequency data" is offered now.
    bool FrequencyOffered() const;

    std::string m_strMediaFolder;  // set when a file was chosen
    HelpOpener m_ShowHelp;

    QLineEdit* file = nullptr;
    QLineEdit* label = nullptr;
    QCheckBox* frequency = nullptr;
    QPushButton* browse = nullptr;
    QPushButton* help = nullptr;

private:
    void Decide(const std::string& path, const std::string& folder);
    PlayerItemValues m_Values;
    bool m_bOffered = true;
};

// Runs the dialogs of the component items modally.
class QtComponentEditor : public ComponentEditor {
public:
    QtComponentEditor(QWidget* parent, std::string docFolder)
        : m_pParent(parent), m_strDocFolder(std::move(docFolder)) {}
    std::optional<ContentDialogValues> EditContent(const ContentDialogValues& values,
                                                   const ContentLinkNames& names) override;
    std::optional<OverlayDialogValues> EditOverlay(const OverlayDialogValues& values) override;
    // "Slide": the run's transitions (those of m_pDocument's application); files are test-loaded
    // for m_pDocument (without one no file is taken and no transition offered).
    std::optional<SlideDialogValues> EditSlide(const SlideDialogValues& values) override;
    std::optional<PlayerItemValues> EditPlayerItem(const PlayerItemValues& values) override;

    HelpOpener m_ShowHelp;
    // The folder of a file chosen in a dialog the user then accepted: the
    // document's last-used folder (content) and media folder (play-list entries).
    std::function<void(const std::string&)> m_SetLastFolder;
    std::function<void(const std::string&)> m_SetMediaFolder;
    CFunDoc* m_pDocument = nullptr;

private:
    QWidget* m_pParent;
    std::string m_strDocFolder;
};

// The main window's component commands ("Scroll Bar Details", "Content" and the other detail
// dialogs) open these dialogs over parent, for as long as parent lives; `document` gives the
// current document, which keeps the folders of the files chosen. Uninstall takes them away.
void InstallComponentDialogs(editor::ComponentDialogCommands& commands, std::function<CFunDoc*()> document,
                             HelpOpener help, QWidget* parent);
void UninstallComponentDialogs(editor::ComponentDialogCommands& commands);

// The filters and help topics the dialogs use.
inline constexpr const char* kContentImageFilter = "JPG (JPEG)|*.jpg|Flash Movie (*.swf)|*.swf||";
inline constexpr const char* kContentFileFilter =
    "All Formats|*.txt;*.html;*.htm;*.swf;*.gif;*.jpg;*.png|TXT (Text)|*.txt|HTML (Html)|*.html|HTM "
    "(Html)|*.htm|SWF (Flash Movie)|*.swf|GIF (Graphics Interchange Format)|*.gif|JPG (JPEG)|*.jpg|PNG "
    "(Portable Network Graphics)|*.png||";
inline constexpr const char* kMediaFileFilter =
    "All Formats|*.flv;*.gif;*.jpg;*.mp3;*.png|FLV (Flash Video)|*.flv|GIF (Graphics Interchange "
    "Format)|*.gif|JPG (JPEG)|*.jpg|MP3 (MPEG-1 Audio Layer 3)|*.mp3|PNG (Portable Network Graphics)|*.png||";
inline constexpr const char* kContentHelpTopic = "Context Help\\setpanecontent.htm";
inline constexpr const char* kMediaContentHelpTopic = "Context Help\\mediacontent.htm";
inline constexpr const char* kMediaSkinsHelpTopic = "Context Help\\mediaskins.htm";
inline constexpr const char* kPlayerColorHelpTopic = "Context Help\\playercolor.htm";

}  // namespace glim::ui
