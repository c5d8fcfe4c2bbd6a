#pragma once
// The dockable bars of the main window in Qt: the navigation bar (key-frame field, elapsed
// seconds, the key-frame slider between first and last, Play, Add Frame, Delete Frame, the
// interval read-out and the frame-duration button), its Wizards form with the key-frame field
// only, the lists bar (file and view commands, the zoom list and the level switch), and the bars
// of the editing modes.

#include "editor/bars/nav_readouts.h"
#include "editor/bars/top_bars.h"

#include <QPixmap>
#include <QToolBar>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QScrollBar;
class QToolButton;

namespace glim::ui {

class CTextToggleButton;
class CZoneImageButton;
class StepButton;

class CNavBar : public QToolBar {
    Q_OBJECT
public:
    // actionOf gives the window's action of a command id (null when it has none).
    CNavBar(const std::function<QAction*(int)>& actionOf, QWidget* parent);
    void Show(const editor::bars::NavReadouts& readouts);
    QLabel* FrameField() const { return m_pFrame; }
    QLabel* TimeField() const { return m_pTime; }
    QLabel* IntervalField() const { return m_pInterval; }
    QScrollBar* Slider() const { return m_pSlider; }
    // First Key Frame (0) and Last Key Frame (1), shown by their step glyphs.
    StepButton* StepButtonOf(int i) const { return m_pSteps[i]; }
    QLabel* SceneField() const { return m_pScene; }
    // The bar's Select Scene button, and the blank fillers that stand in the places of the scene
    // name (0) and of Select Scene (1) while the scene controls are hidden.
    QWidget* SelectSceneButton() const;
    // The bar's image button of a command (Play, Add Frame, Delete Frame, Frame Duration, Select
    // Scene); null for any other.
    QWidget* ImageButton(int commandId) const;
    QWidget* SceneFiller(int i) const { return m_pSceneFillers[i]; }
    // With show, the scene name and Select Scene (enabled) in place of the fillers; without, the
    // fillers in their places and Select Scene disabled.
    void ShowSceneControls(bool show);
    // The slider's width from the full screen's width, or the window's new width after a resize.
    void SetSliderWidth(int fullScreenWidth, int newWidth);
    // A key frame the slider asks for (its scroll codes, while no preview plays).
    std::function<void(int keyFrame)> onGoToKeyFrame;
    std::function<bool()> isPlaying;

private:
    void OnSliderAction(int action);

    QLabel* m_pFrame = nullptr;
    QLabel* m_pTime = nullptr;
    QLabel* m_pInterval = nullptr;
    QLabel* m_pScene = nullptr;
    QAction* m_pSceneAction = nullptr;
    QWidget* m_pSceneFillers[2] = {nullptr, nullptr};
    QAction* m_pFillerActions[2] = {nullptr, nullptr};
    QAction* m_pSelectScene = nullptr;         // the bar's entry of the Select Scene button
    QAction* m_pSelectSceneCommand = nullptr;  // the window's command it runs
    QWidget* m_pSelectSceneButton = nullptr;
    QScrollBar* m_pSlider = nullptr;
    StepButton* m_pSteps[2] = {nullptr, nullptr};
    int m_nSceneFirst = 0;
    bool m_bShowing = false;
};

class CNavBarX : public QToolBar {
    Q_OBJECT
public:
    explicit CNavBarX(QWidget* parent);
    void SetFrameText(const QString& text);
    QLabel* FrameField() const { return m_pFrame; }

private:
    QLabel* m_pFrame = nullptr;
};

class CListsBar : public QToolBar {
    Q_OBJECT
public:
    // barId: 631 (the Basic and Advanced strip) or 781 (the Wizards strip).
    CListsBar(int barId, bool large, const std::function<QAction*(int)>& actionOf, QWidget* parent);
    int BarId() const { return m_nBarId; }
    QComboBox* ZoomList() const { return m_pZoom; }
    // Shows the zoom's entry, or none when the list has no such factor.
    void SelectZoom(float zoom);
    // The Wizards strip's wizard list (null on the other strip), and its step switch showing the
    // step (0 none, 1 to 3).
    QComboBox* WizardList() const { return m_pWizards; }
    void ShowWizardStep(int step);
    CZoneImageButton* StepSwitch() const { return m_pSteps; }
    // The level switch and its frame (the skill level's).
    CZoneImageButton* LevelSwitch() const { return m_pStyle; }
    void SetStyleFrame(int frame);
    // The level switch's and the zoom list's commands (779, 33095; 4170 with the chosen factor),
    // the wizard list's (788) and the step buttons' (785 to 787).
    std::function<void(int command)> onCommand;
    std::function<void(float zoom)> onZoom;

private:
    int m_nBarId;
    QComboBox* m_pZoom = nullptr;
    QComboBox* m_pWizards = nullptr;
    CZoneImageButton* m_pSteps = nullptr;
    CZoneImageButton* m_pStyle = nullptr;
};

}  // namespace glim::ui

namespace glim::ui {

class CFlatProgressCtrl;

// The bars of the editing modes: the movie-clip bar (702), the single-step bar (281), the
// button-symbol bar (511) and the bones bar (533). Each walks its strip of buttons: command ids
// become buttons of the window's actions, placeholders the bar's own fields.
class CModeBar : public QToolBar {
    Q_OBJECT
public:
    int BarId() const { return m_nBarId; }
    QLabel* NameField() const { return m_pName; }
    QToolButton* GoToButton() const { return m_pGoTo; }
    QComboBox* ZoomList() const { return m_pZoom; }
    // The bar's button of a command id (null when the bar has none).
    QAbstractButton* Button(int commandId) const;
    // Whether the button of that command is drawn pushed (its mode is on).
    bool Pressed(int commandId) const;
    // Whether the bar shows its button of that command (a bar may hide some).
    bool ButtonShown(int commandId) const;
    // Shows the zoom's entry, or none when the list has no such factor.
    void SelectZoom(float zoom);
    // The edited symbol's or shape's name and the go-to button's text.
    virtual void SetEditedName(const std::string& name) = 0;
    virtual void SetGoToText(const std::string& text);
    // Presses the button of that command and releases the bar's other pressed buttons.
    void SetPressed(int commandId);
    std::function<void(float zoom)> onZoom;

protected:
    CModeBar(int barId, const std::function<QAction*(int)>& actionOf, QWidget* parent);
    // Lays the strip out; makeField turns a placeholder into its widget (null: a spacer).
    void Build(const std::function<QWidget*(int placeholder)>& makeField);
    QComboBox* MakeZoomList(bool selectOneX);
    QToolButton* MakeCommandButton(int commandId, const QString& text);
    // The go-to button: its picture, then the text the bar sets.
    QToolButton* MakeGoToButton(int commandId);
    // A mode button: a text that stays pushed once pressed, until the bar releases it.
    // With a picture, the picture stands before the text.
    CTextToggleButton* MakeModeButton(int commandId, const QString& text, const QPixmap& picture = {});
    // The button runs the window's command of that id and follows its enabled state.
    void RunsCommand(QAbstractButton* button, int commandId);

    int m_nBarId;
    std::function<QAction*(int)> m_ActionOf;
    QLabel* m_pName = nullptr;
    QToolButton* m_pGoTo = nullptr;
    QComboBox* m_pZoom = nullptr;
    std::map<int, QAbstractButton*> m_Buttons;
    std::map<int, QAction*> m_Placed;  // the bar's entry of each button, for hiding it
    std::vector<int> m_Pressable;
};

class CSpriteBar : public CModeBar {
    Q_OBJECT
public:
    CSpriteBar(const std::function<QAction*(int)>& actionOf, QWidget* parent);
    void SetEditedName(const std::string& name) override;
};

class CSymbolBar : public CModeBar {
    Q_OBJECT
public:
    CSymbolBar(const std::function<QAction*(int)>& actionOf, QWidget* parent);
    void SetEditedName(const std::string& name) override;
};

class CBonesBar : public CModeBar {
    Q_OBJECT
public:
    CBonesBar(const std::function<QAction*(int)>& actionOf, QWidget* parent);
    void SetEditedName(const std::string& name) override { SetShapeName(name); }
    void SetShapeName(const std::string& name);
    // The body button always reads " Shape body".
    void SetGoToText(const std::string& text) override;
};

class CSingleStepBar : public CModeBar {
    Q_OBJECT
public:
    CSingleStepBar(const std::function<QAction*(int)>& actionOf, QWidget* parent);
    void SetEditedName(const std::string&) override {}
    void SetFrameText(const std::string& text);
    void SetTweenText(const std::string& text);
    void SetProgressPos(int pos);
    void SetProgressRange(int lower, int upper);
    // Step Backward, Step Forward, Convert to Key and Capture Movie Frames: shown only while
    // single stepping. Stop Play stays.
    void HideStepButtons();
    void ShowStepButtons();
    bool StepButtonsShown() const;
    QLabel* FrameField() const { return m_pFrame; }
    QLabel* TweenField() const { return m_pTween; }
    ui::CFlatProgressCtrl* Progress() const { return m_pProgress; }

private:
    void SetStepButtonsVisible(bool visible);

    QLabel* m_pFrame = nullptr;
    QLabel* m_pTween = nullptr;
    ui::CFlatProgressCtrl* m_pProgress = nullptr;
};

}  // namespace glim::ui
