#pragma once
// The dockable bars of the main window in Qt: the navigation bar (key-frame field, elapsed
// seconds, the key-frame slider between first and last, Play, Add Frame, Delete Frame, the
// interval read-out and the frame-duration button), its Wizards form with the key-frame field
// only, and the lists bar (file and view commands, the zoom list and the level switch).

#include "editor/bars/nav_readouts.h"
#include "editor/bars/top_bars.h"

#include <QToolBar>

#include <functional>

class QComboBox;
class QLabel;
class QScrollBar;

namespace glim::ui {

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
    QAction* m_pSelectScene = nullptr;
    QScrollBar* m_pSlider = nullptr;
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
    // The level switch's and the zoom list's commands (779, 33095; 4170 with the chosen factor).
    std::function<void(int command)> onCommand;
    std::function<void(float zoom)> onZoom;

private:
    int m_nBarId;
    QComboBox* m_pZoom = nullptr;
};

}  // namespace glim::ui
