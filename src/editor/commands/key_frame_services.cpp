/*
 * Handles the two commands that choose the navigation bar's side, and a timeline command that
 * changes nothing. A choice goes into the application's m_nNavToolBarPos, while the check marks
 * are read from navBarDock, so picking the other side leaves the mark where it is for the running
 * session.
 */
#include "editor/commands/key_frame_services.h"

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "editor/context/editor_context.h"
#include "editor/table/command_ids.h"

namespace glim::editor {

namespace {

inline constexpr const char* kNextStart = "Change will take effect next time Brantelle is opened.";

}  // namespace

const CommandBinding<KeyFrameServices> KeyFrameServices::kCommands[] = {
    {cmd::ID_SHIFT_ON_TIMELINE, &KeyFrameServices::ShiftOnTimeline},
    {cmd::ID_NAV_BAR_TOP, &KeyFrameServices::DockNavigationBar},
    {cmd::ID_NAV_BAR_BOTTOM, &KeyFrameServices::DockNavigationBar},
};

std::vector<int> KeyFrameServices::Ids() const { return BoundIds(kCommands); }

std::vector<int> KeyFrameServices::CheckedIds() const { return {cmd::ID_NAV_BAR_TOP, cmd::ID_NAV_BAR_BOTTOM}; }

// No value means that the id has no check mark here, unlike false, which is an unchecked side.
std::optional<bool> KeyFrameServices::IsChecked(int commandId) const {
    if (commandId == cmd::ID_NAV_BAR_TOP) return navBarDock == kNavBarTop;
    if (commandId == cmd::ID_NAV_BAR_BOTTOM) return navBarDock == kNavBarBottom;
    return std::nullopt;
}

bool KeyFrameServices::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

// The bars offer Shift on Timeline; it does nothing.
bool KeyFrameServices::ShiftOnTimeline(int) { return false; }

bool KeyFrameServices::DockNavigationBar(int commandId) {
    m_Frame.App().m_nNavToolBarPos = commandId == cmd::ID_NAV_BAR_TOP ? kNavBarTop : kNavBarBottom;
    // SubstituteProductName edits its argument in place, so it gets a copy of the constant.
    std::string text = kNextStart;
    app::SubstituteProductName(text);
    platform::GetHost().MessageBox(text, "", platform::MB_OK);
    return true;
}

}  // namespace glim::editor
