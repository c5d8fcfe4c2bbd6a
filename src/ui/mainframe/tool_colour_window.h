#pragma once
// The Tools palette's colour and thickness panels (the fill and border panel of the closed-shape
// tools, the line panel of the line tools) and the one floating colour window their swatches
// open. The values and the window's open flag are the controller's (editor/palettes'
// tool_colour_panels); these are their windows.

#include <QFrame>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "editor/colour/colour_dialog_window.h"
#include "editor/palettes/selection_scope_bar.h"
#include "editor/palettes/tool_colour_panels.h"
#include "editor/palettes/tool_palettes.h"
#include "ui/widgets/bitmap_lists.h"

class QComboBox;
class QPushButton;

namespace glim::editor {
class EditorContext;
}
namespace glim::editor::colour {
class ColourDialog;
}

namespace glim::ui {

class CToolPalette;
class ColourFillDialog;

class ToolColourPanelWidget : public QFrame {
    Q_OBJECT
public:
    using SwatchHandler = std::function<void(int panel, editor::palettes::ToolSwatch swatch)>;
    ToolColourPanelWidget(int panel, editor::EditorContext& frame, SwatchHandler onSwatch, QWidget* parent);
    int Panel() const { return m_Model.Panel(); }
    // Shows the drawing values again.
    void Refresh();
    QPushButton* Swatch(editor::palettes::ToolSwatch swatch) const;

    QComboBox* thickness = nullptr;

private:
    editor::palettes::ToolColourPanel m_Model;
    std::map<editor::palettes::ToolSwatch, QPushButton*> m_Swatches;
    bool m_bFilling = false;
};

// The selection-scope bar (page 4333): a list of the four frame scopes.
class SelectionScopeBarWidget : public QFrame {
    Q_OBJECT
public:
    SelectionScopeBarWidget(editor::EditorContext& frame, QWidget* parent);
    // Shows the entry of a scope command without posting it.
    void SetScope(int scopeCommand);
    // Shows the frame's scope when it changed without a command.
    void Follow();

    // The scopes as pictures, in the order of the frame's scope values.
    CBitmapComboBox* list = nullptr;

private:
    void ShowEntry();
    editor::palettes::SelectionScopeBar m_Model;
    // Set while the bar changes its own entry, so the list's change is not taken as a choice.
    bool m_bGuard = false;
};

class ToolColourWindows : public QObject, public editor::colour::ColourDialogWindow {
    Q_OBJECT
public:
    // palettes: the open Tools palettes, whose options area shows the panels.
    ToolColourWindows(editor::EditorContext& frame, QWidget* owner,
                      std::function<std::vector<CToolPalette*>()> palettes);
    ~ToolColourWindows() override;

    // The palettes' options areas turn to a page: 4328 and 4331 show their panel, 4333 the
    // selection-scope bar, others none.
    void SelectPage(int page);
    // The pages on view show the drawing values and the frame's scope again.
    void RefreshPanels();
    int Page() const { return m_nPage; }
    // The floating colour window while it is open: a swatch's, or the one of Fill Selected
    // Shapes, Line Color or Background Color.
    ColourFillDialog* Window() const { return m_pWindow.data(); }
    // Shows a colour dialog as the one floating colour window.
    void ShowColourDialog(std::unique_ptr<editor::colour::ColourDialog> dialog) override;
    void CloseColourWindow() override;
    // The palettes' selection-scope bars show the scope of this scope command (nothing is posted).
    void ShowScope(int scopeCommand);

private:
    void OpenChooser(int panel, editor::palettes::ToolSwatch swatch);

    editor::EditorContext& m_Frame;
    QWidget* m_pOwner;
    std::function<std::vector<CToolPalette*>()> m_Palettes;
    QPointer<ColourFillDialog> m_pWindow;
    // The palette opens on the selection-scope bar.
    int m_nPage = editor::palettes::kScopePage;
};

}  // namespace glim::ui
