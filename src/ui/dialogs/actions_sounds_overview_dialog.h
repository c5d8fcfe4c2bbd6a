#pragma once
// The "Actions and Sounds Overview" window: one row per key frame with its label, start second,
// duration and the icons of its frame and button events, drawn from ActionsSoundsOverview, and a
// preview of the selected row's key frame.
// "+ event" adds a sound or an action to the selected row's key frame; a double click on an
// icon, or its right-click menu, opens the full editor of the frame or the button behind it.

#include <functional>

#include <QDialog>

#include "editor/commands/actions_sounds_overview.h"

class QMenu;
class QTableWidget;
class QToolButton;

namespace glim::ui {

class ActionsOverviewPreviewButton;

class ActionsSoundsOverviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit ActionsSoundsOverviewDialog(editor::ActionsSoundsOverview& model, QWidget* parent = nullptr);

    QTableWidget* list = nullptr;
    QToolButton* addEvent = nullptr;
    QToolButton* help = nullptr;
    // "...": the tween settings of the selected row's key frame, at the right of its Duration cell.
    QToolButton* tweens = nullptr;
    // The selected row's key frame, the stage fitted into it.
    ActionsOverviewPreviewButton* preview = nullptr;

    // Shows the model's rows again (after each change).
    void ShowRows();
    // The add-event menu ("AddEventMenu"), its items enabled as the model says; an item runs its
    // command on the selected row.
    QMenu* BuildAddEventMenu();
    void ShowAddEventMenu();
    // A double click at x (in the list's viewport) on a row's event cell.
    void OpenEventAt(int row, int column, int x);
    // A right click there: over an event icon, the row is selected and the one-item menu
    // "EventMenu" ("Actions and Sounds...") opens the editor of that event.
    void ShowEventMenuAt(int row, int column, QPoint at);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Puts the "..." button over the selected row's Duration cell, or hides it when no row is
    // selected or the row is scrolled out of view.
    void PlaceTweenButton();

private:
    // What opening the event icon at x of a cell does; empty where no icon stands for anything.
    std::function<void()> EventOpener(int row, int column, int x);

    editor::ActionsSoundsOverview& m_Model;
};

// The pixel width of one event icon in the two event columns.
inline constexpr int kOverviewIconWidth = 16;

}  // namespace glim::ui
