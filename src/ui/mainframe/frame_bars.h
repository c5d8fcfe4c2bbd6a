#pragma once
// The widgets of the main window's bars, Tools palettes and fly-outs, made and dropped as the
// editor's bar set, mode bars and palette slots say, and the pop-ups their buttons drop.

#include "editor/bars/bar_set.h"
#include "editor/controller/mode_bars.h"
#include "editor/palettes/tool_palettes.h"

#include <QPoint>
#include <QSize>
#include <Qt>

namespace glim::ui {

class CMainFrame;
class CPaletteButton;

class FrameBars final : public editor::bars::BarWindow,
                        public editor::ModeBarWindow,
                        public editor::palettes::PaletteWindow,
                        public editor::palettes::PaletteHost {
public:
    // The basic palette's libraries and effects buttons' commands.
    static constexpr int kPaletteLibraries = 727;
    static constexpr int kPaletteEffects = 728;

    explicit FrameBars(CMainFrame& frame) : m_frame(frame) {}

    // ---- BarWindow, ModeBarWindow, PaletteWindow
    void BarChanged(int id, bool shown) override;
    void UpdateModeBar(int id) override;
    void PaletteChanged(editor::palettes::Slot slot) override;
    // ---- PaletteHost: the palettes' buttons ask the window
    bool IsToolAvailable(editor::palettes::ToolTest test, int command) const override;
    int CurrentTool() const override;
    int FrameScope() const override;

    // The Wizards bar's steps and the levels' copy of the wizard step follow the launcher.
    void ShowWizardStep();
    void CloseFlyout();
    // The pop-up of a bar's or palette's button: Play Movie, Add Frame, Export for Web, and the
    // basic palette's libraries and effects.
    void DropBarPopup(int commandId);
    // The screen's full width, which the bars' wide-screen widths are chosen by.
    int FullScreenWidth() const;

private:
    // The side the navigation bars dock at, as the setting names it when they are built.
    Qt::ToolBarArea NavBarArea();
    void ZoomFromList(float zoom);
    // Where a palette of that outer size opens: its stored place, on screen and below the bars.
    QPoint PalettePlace(QSize size) const;
    void OpenFlyout(CPaletteButton& button, int barId);
    // Play Movie's and Add Frame's, under the navigation bar's button.
    void DropNavPopup(int commandId);
    // The Export for Web button's menu of the export commands.
    void DropExportWebPopup();
    // The basic palette's "lib" (727) and "eff" (728) menus, right-aligned at the button's top.
    void DropPalettePopup(int commandId);

    CMainFrame& m_frame;
};

}  // namespace glim::ui
