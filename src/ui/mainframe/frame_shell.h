/*
 * Gives editor code a way to drive one CMainFrame through the editor::MainWindowShell interface,
 * with no Qt type in any signature. The frame stores the shell's address in the controller's
 * windowShell once its view, colour windows and start bars exist. Its destructor sets that pointer
 * back to null first, if it still points to this shell, so windowShell is only good between those
 * two points.
 */
#pragma once
// The main window as the editor sees it: the status text, the mode and level bars, the Tools
// palettes' faces and pages, Numeric Transform and the pop-ups the editor asks the window for.

#include "editor/state/main_window_shell.h"

namespace glim::ui {

// A forward declaration is enough, as only a reference is held and main_frame.h need not be
// included.
class CMainFrame;

class FrameShell final : public editor::MainWindowShell {
public:
    // Only binds the reference, so the shell can be built before the frame has made its view and
    // bars.
    explicit FrameShell(CMainFrame& frame) : m_frame(frame) {}

    void DocumentChanged() override;
    void CloseMainWindow() override;
    void ShowStatusText(const std::string& text) override;
    void ShowSingleStepBar(bool show, bool stepButtons) override;
    void ShowPlaybackNavBar(const std::string& title) override;
    void ShowEditingNavBar() override;
    void ShowLevelBar(bool show) override;
    void ShowStepPosition(const std::string& frame, const std::string& tween) override;
    void ShowStepProgress(int position, int range) override;
    void ShowLevelBars(editor::EditLevel level, const std::string& name, const std::string& parentLabel) override;
    void ShowStateTitle(const std::string& title) override;
    void BonesEntered(const std::string& shapeName) override;
    void BonesLeft() override;
    void ShowBonesStep(const std::string& text) override;
    void ShowBonesPalette(bool shown) override;
    int WizardSelection() override;
    void ShowWizardTitle() override;
    void ShowEditingBars() override;
    void ApplySkillLevel(int levelCommand) override;
    void UseOpenGL(bool on) override;
    bool ModalDialogOpen() override;
    bool ToolsPaletteVisible() override;
    void SelectPalettePage(int page) override;
    void ShowScope(int scopeCommand) override;
    void SetMenuText(int commandId, const std::string& text) override;
    void ShowPaletteImage(editor::PaletteButton button, int commandId, int image) override;
    void ShowTransformButton(bool auxPalette, int image, int commandId) override;
    void SelectFreehandPalette(int commandId, int image, int page) override;
    void ChooseUnselectedPointColour(ColorRef start) override;
    void OpenNumericTransform() override;
    void CloseNumericTransform() override;
    bool PropertiesPanelOpen() override;
    void ClosePopup() override;
    void DropScenePopup(const std::vector<editor::ScenePopupItem>& lines) override;

private:
    // Not owned: the frame must outlive the shell, and a reference member also rules out assigning
    // one shell to another.
    CMainFrame& m_frame;
};

}  // namespace glim::ui
