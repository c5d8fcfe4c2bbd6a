#pragma once
// What the editor asks of the main window's own bars, palettes and tool windows: the status
// text, the single-step and level bars, the wizard and bones bars, the skill level, the palettes'
// button faces and option pages, the view's OpenGL drawing, Numeric Transform, the pop-ups it
// drops and the refresh after a change. The main window
// implements every function; a test gives a fake. Without a window the editor asks nothing.

#include <string>
#include <vector>

#include "geom/color.h"

namespace glim::editor {

enum class EditLevel;
enum class PaletteButton;
struct ScenePopupItem;

class MainWindowShell {
public:
    virtual ~MainWindowShell() = default;

    // Anything the window shows changed (frame, document, zoom): title, commands, bars, view, panes.
    virtual void DocumentChanged() = 0;
    // The close step of the main window runs again (after a preview that a close interrupted).
    virtual void CloseMainWindow() = 0;
    // The status bar's first pane (single-step position, rotation angle, read-outs).
    virtual void ShowStatusText(const std::string& text) = 0;

    // ---- the mode bars during a preview and while stepping
    virtual void ShowSingleStepBar(bool show, bool stepButtons) = 0;
    virtual void ShowLevelBar(bool show) = 0;
    // The preview's navigation bar titled with its mode, and the level's navigation bar again.
    virtual void ShowPlaybackNavBar(const std::string& title) = 0;
    virtual void ShowEditingNavBar() = 0;
    // The single-step bar's key frame name and tween counter.
    virtual void ShowStepPosition(const std::string& frame, const std::string& tween) = 0;
    // A continuous preview's progress: the key frame's position (1 for the first) of `range`.
    virtual void ShowStepProgress(int position, int range) = 0;

    // ---- symbol levels and bones editing
    // The bars of the level entered: the symbol's name and its parent's label.
    virtual void ShowLevelBars(EditLevel level, const std::string& name, const std::string& parentLabel) = 0;
    // The button state's title in the level bar.
    virtual void ShowStateTitle(const std::string& title) = 0;
    // Bones editing begins (with the name of the shape's parent) and ends.
    virtual void BonesEntered(const std::string& shapeName) = 0;
    virtual void BonesLeft() = 0;
    // The bones step's name in the short navigation bar.
    virtual void ShowBonesStep(const std::string& text) = 0;
    virtual void ShowBonesPalette(bool shown) = 0;

    // ---- the Wizards bar
    // The wizard list's selection.
    virtual int WizardSelection() = 0;
    // The wizard title over a hidden palette, or the editing bars back.
    virtual void ShowWizardTitle() = 0;
    virtual void ShowEditingBars() = 0;

    // ---- skill levels and the view
    // Runs a skill level's command (779, 33095, 33096 or 773) as the Views menu does.
    virtual void ApplySkillLevel(int levelCommand) = 0;
    // Gives the view's canvas the OpenGL setting (on takes effect at its next Create).
    virtual void UseOpenGL(bool on) = 0;
    // Whether a modal dialog of the window is open.
    virtual bool ModalDialogOpen() = 0;

    // ---- menus, palettes and tool windows
    // Whether a Tools palette is on view.
    virtual bool ToolsPaletteVisible() = 0;
    // The open Tools palettes turn to an option page (the symbol-state page, the select page...).
    virtual void SelectPalettePage(int page) = 0;
    // The palettes' selection-scope bars show the scope of this scope command (nothing is posted).
    virtual void ShowScope(int scopeCommand) = 0;
    // A menu item's new text (Hide Selection turns into "Show Points").
    virtual void SetMenuText(int commandId, const std::string& text) = 0;
    // A group button of the open palettes shows the tool a command or a Shift press chose.
    virtual void ShowPaletteImage(PaletteButton button, int commandId, int image) = 0;
    // The transform button shows the last transform chosen (`image` indexes the palette's strip
    // of 18): on the auxiliary palette while the window is busy, else on the Tools palette.
    virtual void ShowTransformButton(bool auxPalette, int image, int commandId) = 0;
    // The open Tools palette shows a freehand tool: its button's image and option page.
    virtual void SelectFreehandPalette(int commandId, int image, int page) = 0;
    // Points/Color Unselected Points/Custom...: its colour window, whose OK sets the colour.
    virtual void ChooseUnselectedPointColour(ColorRef start) = 0;
    virtual void OpenNumericTransform() = 0;
    virtual void CloseNumericTransform() = 0;
    // Whether the properties panel is open (some tasks open it).
    virtual bool PropertiesPanelOpen() = 0;
    // Closes the pop-up a held palette button opened, when there is one.
    virtual void ClosePopup() = 0;
    // The Select Scene pop-up at the navigation bar's scene button; its lines run as commands.
    virtual void DropScenePopup(const std::vector<ScenePopupItem>& lines) = 0;
};

}  // namespace glim::editor
