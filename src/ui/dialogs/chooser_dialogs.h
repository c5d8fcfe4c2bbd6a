#pragma once
// Two choosers of the property rows: "Ease In/Out" (the easing kind of a shape's tween, with the
// curve it gives) and "Embed Font Characters in SWF" (which characters of a text field's font
// go into the movie). Each shows its Qt-free model and works through it; the opener reads the
// model after OK.

#include <QDialog>
#include <QWidget>

#include <functional>
#include <string>

#include "editor/tools/choosers/ease_chooser.h"
#include "editor/tools/text/embed_font_choice.h"

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace glim::platform {
class PageServer;
}

namespace glim::ui {

class EasePreviewButton;
class PreviewPagePane;

class EaseDialog : public QDialog {
    Q_OBJECT
public:
    using HelpTopic = std::function<void(const std::string&)>;
    // The chooser is open (EaseChooser::Open) on the shape's state; its previews play in the
    // dialog's pane (pages over `server`, or as files without one).
    EaseDialog(editor::EaseChooser& chooser, HelpTopic help, QWidget* parent = nullptr,
               platform::PageServer* server = nullptr);
    ~EaseDialog() override;

    QListWidget* kinds = nullptr;
    QCheckBox* previewAll = nullptr;
    // The curve box: the graph of the chooser's selected kind, blank without one.
    EasePreviewButton* curve = nullptr;

    // Both put the shape's easings back first; neither closes while a preview runs.
    void accept() override;
    void reject() override;

    // The pane the previews are shown in, beside the curve.
    PreviewPagePane* Pane() const { return m_pPane; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Runs a pane command once the current event is handled, as a posted command would.
    void Post(int command);
    editor::EaseChooser& m_Chooser;
    PreviewPagePane* m_pPane = nullptr;
};

class EmbedFontDialog : public QDialog {
    Q_OBJECT
public:
    using HelpTopic = std::function<void(const std::string&)>;
    EmbedFontDialog(editor::EmbedFontChoice& choice, HelpTopic help, QWidget* parent = nullptr);

    QRadioButton* dontEmbed = nullptr;
    QRadioButton* embedAll = nullptr;
    QRadioButton* embedFollowing = nullptr;
    QCheckBox* boxes[5] = {};  // uppercase, lowercase, numbers, punctuation, other
    QLineEdit* other = nullptr;

    void accept() override;

private:
    // The controls as the choice stands.
    void Show();
    editor::EmbedFontChoice& m_Choice;
};

inline constexpr const char* kEmbedFontHelpTopic = "Context Help\\embedfont.htm";

}  // namespace glim::ui
