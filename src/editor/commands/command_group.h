#pragma once
// A group of the main window's commands kept apart from the controller: each
// group answers for its own ids (enable, check mark, run) and reaches the
// window's state through the controller. The controller asks its groups for
// any id it does not handle itself.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "editor/commands/command_table.h"
#include "editor/controller/tool_state.h"

namespace glim::editor {

class MainWindowController;

class CommandGroup {
public:
    explicit CommandGroup(MainWindowController& frame) : m_Frame(frame) {}
    virtual ~CommandGroup() = default;
    CommandGroup(const CommandGroup&) = delete;
    CommandGroup& operator=(const CommandGroup&) = delete;

    // Nothing when the id is not one of the group's; else the answer of the command's enable rule:
    // the command table's (cmd::EnableRuleOf), else the group's DefaultRule, evaluated by the
    // shared guards (CommandContext::Allows), or the group's own test when the rule is custom.
    std::optional<bool> IsEnabled(int commandId) const;
    virtual std::optional<bool> IsChecked(int /*commandId*/) const { return std::nullopt; }
    // Runs one of the group's ids (the controller has checked it is enabled); false when it did nothing.
    virtual bool Execute(int commandId) = 0;
    // The group's commands that run through a hook the window sets, each with whether it is set
    // (a command whose hook is unset does nothing); commands that need none are not listed.
    using HookList = std::function<void(int commandId, bool set)>;
    virtual void ListHooks(const HookList& /*list*/) const {}

protected:
    // Whether the id is one of the group's.
    virtual bool Handles(int commandId) const = 0;
    // The rule of the group's commands that the command table does not list: the families of ids
    // the group numbers in its own tables.
    virtual cmd::EnableRule DefaultRule() const { return {}; }
    // The test of the group's commands whose rule is custom.
    virtual bool IsEnabledCustom(int /*commandId*/) const { return false; }

    MainWindowController& m_Frame;
};

// Whether the id is one of the ids.
inline bool IsOneOf(int commandId, std::initializer_list<int> ids) {
    for (int id : ids)
        if (id == commandId) return true;
    return false;
}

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
