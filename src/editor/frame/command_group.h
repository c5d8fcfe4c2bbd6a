#pragma once
// A group of the main window's commands kept apart from the controller: each
// group answers for its own ids (enable, check mark, run) and reaches the
// window's state through the controller. The controller asks its groups for
// any id it does not handle itself.

#include <functional>
#include <optional>
#include <string>

#include "editor/frame/tool_state.h"

namespace glim::editor {

class FrameController;

class CommandGroup {
public:
    explicit CommandGroup(FrameController& frame) : m_Frame(frame) {}
    virtual ~CommandGroup() = default;
    CommandGroup(const CommandGroup&) = delete;
    CommandGroup& operator=(const CommandGroup&) = delete;

    // Nothing when the id is not one of the group's.
    virtual std::optional<bool> IsEnabled(int commandId) const = 0;
    virtual std::optional<bool> IsChecked(int /*commandId*/) const { return std::nullopt; }
    // Runs one of the group's ids (the controller has checked it is enabled); false when it did nothing.
    virtual bool Execute(int commandId) = 0;
    // The group's commands that run through a hook the window sets, each with whether it is set
    // (a command whose hook is unset does nothing); commands that need none are not listed.
    using HookList = std::function<void(int commandId, bool set)>;
    virtual void ListHooks(const HookList& /*list*/) const {}

protected:
    FrameController& m_Frame;
};

// A plain refusal or notice box.
void ShowCommandMessage(const std::string& text);

// Refusals several groups give.
inline constexpr const char* kFirstSelect = "First select a shape.";
inline constexpr const char* kGroupItems = "Not yet working for group items.";
inline constexpr const char* kOneButtonSound =
    "Button sounds can only be viewed or edit for a single button. Reduce the selections to one.";
inline constexpr const char* kOneButtonActions =
    "Actions can only be viewed or edited for a single button. Reduce the selections to one.";

}  // namespace glim::editor
