#pragma once
// The floating Tools palettes: a column of tool-group buttons that light while their tool is
// armed, send their group's command when clicked and open the group's fly-out bar from their
// corner. What the buttons are and when they light is editor/palettes'; this draws them.

#include "editor/palettes/tool_palettes.h"
#include "ui/widgets/owner_drawn_buttons.h"
#include "ui/widgets/toolbar_pictures.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QMenu;

namespace glim::ui {

// A tool button: a hover-repeat button whose hold is off unless the palette gives it held
// actions.
class CPaletteButton : public CHoverRepeatButton {
    Q_OBJECT
public:
    CPaletteButton(const editor::palettes::PaletteButton& button, QWidget* parent);
    const editor::palettes::PaletteButton& Button() const { return m_Button; }
    // The command a click sends: the group's, or the tool last chosen from its fly-out.
    int Command() const { return m_nCommand; }
    // `image`: the place in the Tools strip of the picture that command shows (-1: keep the
    // picture; buttons of other strips keep theirs).
    void SetCommand(int command, const QString& label, int image = -1);
    // The picture the button shows: place `index` of `strip`.
    void SetPicture(PictureStrip strip, int index);
    PictureStrip Strip() const { return m_Strip; }
    int Picture() const { return m_nPicture; }
    void SetLit(bool lit);
    bool IsLit() const { return m_bLit; }
    // A held button: a release before its repeat timer fires runs `click`; once the timer fires
    // (or at once for a press on its hold marker) `held` runs instead and the release does
    // nothing.
    void SetHoldActions(std::function<void()> click, std::function<void()> held);
    bool IsHeld() const { return HoldRepeat(); }
    // The top-left corner of the hold marker's 5 x 5 square.
    QPoint HoldMarker() const;
    QSize sizeHint() const override { return {34, 30}; }

    void OnHold() override;

signals:
    void cornerPressed();

protected:
    void OnClick() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    editor::palettes::PaletteButton m_Button;
    std::function<void()> m_Click, m_Held;
    int m_nCommand;
    PictureStrip m_Strip = PictureStrip::Tools;
    int m_nPicture = 0;
    bool m_bLit = false;
};

// A fly-out bar: the tools of one group in a row, floating without a title.
class CFlyoutBar : public QWidget {
    Q_OBJECT
public:
    CFlyoutBar(const editor::palettes::FlyoutBar& bar, QWidget* parent);
    int BarId() const { return m_nBarId; }
    // Called with the chosen command.
    std::function<void(int command)> onChosen;

    // Gives the bar's button of that command a drop-down arrow whose menu is the first pop-up
    // of menu `menuId`; its commands go to `owner`. The index of the new record.
    int AddDropDownButton(std::function<void(int command)> owner, int buttonId, int menuId);
    bool DropDownStyle() const { return m_bDropDownStyle; }
    // The drop-down menu of a button (filled when it opens); null without a record.
    QMenu* DropDownMenu(int buttonId) const;

protected:
    // The buttons' status prompts go to the main window's status bar.
    bool event(QEvent* event) override;

private:
    struct DropDownButton {
        int nButtonId;
        int nMenuId;
        std::function<void(int command)> pOwner;
        QMenu* menu;
    };
    void FillDropDown(const DropDownButton& record);

    int m_nBarId;
    bool m_bDropDownStyle = false;
    std::vector<DropDownButton> m_DropDownButtons;
};

class CToolPalette : public QWidget {
    Q_OBJECT
public:
    // paletteTemplate: 4319 (the Tools palette) or 4360 (the Wizards and Basic palette).
    CToolPalette(int paletteTemplate, const editor::palettes::PaletteHost& host, QWidget* parent);
    int Template() const { return m_nTemplate; }
    CPaletteButton* ButtonOf(int control) const;
    const std::vector<CPaletteButton*>& Buttons() const { return m_Buttons; }
    // Enables and lights the buttons from the host.
    void UpdateButtons();
    // The options area under the buttons shows this panel (the palette owns it; null: empty).
    void ShowOptionsPanel(QWidget* panel);
    QWidget* OptionsPanel() const { return m_pOptionsPanel; }

    std::function<void(int command)> onCommand;
    // A corner press on a button with a fly-out: the button and its bar id.
    std::function<void(CPaletteButton& button, int barId)> onFlyout;
    // A held button's held action: the Tools palette's fly-out of the same control (the
    // transform tools, the point tools) opens at the button.
    // The window moved (its outer top-left on the screen, title bar included).
    std::function<void(int x, int y)> onMoved;

protected:
    // The buttons' status prompts go to the main window's status bar.
    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int m_nTemplate;
    const editor::palettes::PaletteHost& m_Host;
    std::vector<CPaletteButton*> m_Buttons;
    QWidget* m_pOptionsPanel = nullptr;
};

}  // namespace glim::ui
