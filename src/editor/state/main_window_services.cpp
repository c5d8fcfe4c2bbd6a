/*
 * Turns key messages into posted commands, runs the frame's delayed actions on host timers, and
 * puts the tool state back to shape selection. Each timer has a field holding its host id, with 0
 * meaning none is pending; starting one stops its predecessor, and expiry clears the field before
 * acting. Failure to get a timer is reported to the user and leaves the field at 0.
 */
#include "editor/state/main_window_services.h"

#include "base/host/host.h"
#include "editor/context/tool_state.h"
#include "editor/state/panel_keeper.h"
#include "editor/table/command_ids.h"
#include "model/movie/key_frame.h"

#include <utility>

namespace glim::editor {

namespace {

constexpr unsigned kVkReturn = 13;
constexpr unsigned kServicesVkUp = 38;
constexpr unsigned kServicesVkDown = 40;

struct KeyRow {
    KeyMessage message;
    unsigned key;
    // When true, the row matches whatever lParam came with the key, and data is not read.
    bool anyData;
    unsigned data;
    int command;
};

// Bring Forward, Send Backward, Play in Stand-Alone Player, Play in Internal Player, Rotate,
// Resize/Scale, Slant.
constexpr KeyRow kKeyMap[] = {
    {KeyMessage::KeyUp, kServicesVkUp, true, 0, cmd::ID_BRING_FORWARD},
    {KeyMessage::KeyUp, kServicesVkDown, true, 0, cmd::ID_SEND_BACKWARD},
    {KeyMessage::KeyDown, kVkReturn, false, 0x201C0001u, cmd::ID_PLAY_IN_PLAYER},
    {KeyMessage::KeyDown, kVkReturn, false, 0x001C0001u, cmd::ID_PLAY_LOOP},
    {KeyMessage::KeyUp, 'R', false, 0xE0130001u, cmd::ID_ROTATE},
    {KeyMessage::KeyUp, 'S', false, 0xE01F0001u, cmd::ID_RESIZE_SCALE},
    {KeyMessage::KeyUp, 'T', false, 0xE0140001u, cmd::ID_SLANT},
};

inline constexpr const char* kNoTimer = "Unable to obtain timer";
inline constexpr const char* kServicesNoTimerCaption = "IDT_TIMER_0";
inline constexpr const char* kNoCloseTimerCaption = "IDT_TIMER_1";

constexpr int kPointTools[] = {cmd::ID_SELECT_POINTS, cmd::ID_SELECT_POINTS_ALL, cmd::ID_SELECT_POINTS_TO_LAST,
                               cmd::ID_SELECT_POINTS_TO_FIRST};
constexpr int kShapeTools[] = {cmd::ID_SELECT_SHAPES, cmd::ID_SELECT_SHAPES_ALL, cmd::ID_SELECT_SHAPES_TO_FIRST,
                               cmd::ID_SELECT_SHAPES_TO_LAST};

template <std::size_t N>
bool OneOf(int id, const int (&ids)[N]) {
    for (int v : ids)
        if (v == id) return true;
    return false;
}

// The id goes back even when it is 0, so the caller's field then reads as no timer pending.
int StartOneShot(unsigned ms, std::function<void()> expired, const char* caption = kServicesNoTimerCaption) {
    const int id = platform::GetHost().StartTimer(ms, std::move(expired));
    if (id == 0) platform::GetHost().MessageBox(kNoTimer, caption, platform::MB_OK | platform::MB_ICONSTOP);
    return id;
}

// True only if a timer was pending; a second call on the same field does nothing.
bool Kill(int& field) {
    if (field == 0) return false;
    platform::GetHost().StopTimer(field);
    field = 0;
    return true;
}

}  // namespace

// The first matching row wins. The two Return rows differ only in bit 29 of lParam: 0x001C0001
// fails the first on its data and matches the second. Without anyData the whole word must be
// equal, so a Return with any other bit changed gives false.
bool MapKeyToCommand(KeyMessage message, unsigned key, unsigned lParam) {
    for (const KeyRow& row : kKeyMap) {
        if (row.message != message || row.key != key || (!row.anyData && row.data != lParam)) continue;
        platform::GetHost().PostCommand(row.command);
        return true;
    }
    return false;
}

// The expiry callbacks capture this, so none may stay pending once the object is gone.
FrameTimers::~FrameTimers() {
    Kill(m_nChooserTimer);
    Kill(m_nPanelTimer);
    Kill(m_nCloseTimer);
}

int FrameTimers::StartChooserTimer() {
    Kill(m_nChooserTimer);
    m_nChooserTimer = StartOneShot(kChooserDelayMs, [this] { ChooserExpired(); });
    return m_nChooserTimer;
}

int FrameTimers::SchedulePanelRebuild() {
    Kill(m_nPanelTimer);
    m_nPanelTimer = StartOneShot(kPanelRebuildDelayMs, [this] { PanelRebuildExpired(); });
    return m_nPanelTimer;
}

// A restart replaces the earlier action, which then never runs.
int FrameTimers::StartCloseTimer(std::function<void()> close) {
    Kill(m_nCloseTimer);
    m_close = std::move(close);
    m_nCloseTimer = StartOneShot(
        kCloseDelayMs, [this] { CloseExpired(); }, kNoCloseTimerCaption);
    return m_nCloseTimer;
}

bool FrameTimers::KillChooserTimer() { return Kill(m_nChooserTimer); }
bool FrameTimers::KillPanelRebuildTimer() { return Kill(m_nPanelTimer); }

void FrameTimers::ChooserExpired() {
    KillChooserTimer();
    shapeChooserActive = false;
}

void FrameTimers::PanelRebuildExpired() {
    KillPanelRebuildTimer();
    // Without a panel the command is still posted.
    if (propertiesPanel) propertiesPanel->Dismiss();
    platform::GetHost().PostCommand(cmd::ID_VIEW_PROPERTIES);
}

void FrameTimers::CloseExpired() {
    Kill(m_nCloseTimer);
    // The action may end the window that owns these timers: it runs from a copy.
    const std::function<void()> close = std::exchange(m_close, {});
    if (close) close();
}

// A shape tool already in use stays, with its tracker and cursor: ID_SELECT_SHAPES_ALL with
// pointsSelected true loses only the points.
void ResetToShapeSelection(ToolState& tools, CKeyFrame& keyFrame, bool& pointsSelected) {
    if (OneOf(tools.currentTool, kPointTools) || pointsSelected) {
        keyFrame.DeselectAllPoints();
        pointsSelected = false;
    }
    if (OneOf(tools.currentTool, kShapeTools)) return;
    tools.currentTool = cmd::ID_SELECT_SHAPES;
    tools.currentTracker = 0;
    tools.cursor = 0;
    tools.editTarget = 0;
}

}  // namespace glim::editor
