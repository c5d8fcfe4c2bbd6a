#pragma once
// A group of the main window's commands kept apart from the controller: each
// group registers the ids it answers for (enable, check mark, run) in the
// controller's command registry and reaches the window's state through the
// controller.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "editor/context/tool_state.h"
#include "editor/table/command_registry.h"
#include "editor/table/command_table.h"

namespace glim::editor {

class EditorContext;

// A family of the window's commands: it reads and changes the window's state through the
// controller, and stays with the window that made it.
class FrameCommandFamily : public CommandHandler {
public:
    explicit FrameCommandFamily(EditorContext& frame) : m_Frame(frame) {}
    FrameCommandFamily(const FrameCommandFamily&) = delete;
    FrameCommandFamily& operator=(const FrameCommandFamily&) = delete;

protected:
    EditorContext& m_Frame;
};

class CommandGroup : public FrameCommandFamily {
public:
    explicit CommandGroup(EditorContext& frame) : FrameCommandFamily(frame) {}

    virtual std::optional<bool> IsChecked(int /*commandId*/) const { return std::nullopt; }
    // Runs one of the group's ids (the controller has checked it is enabled); false when it did nothing.
    virtual bool Execute(int commandId) = 0;
    // The group's commands that run through a hook the window sets, each with whether it is set
    // (a command whose hook is unset does nothing); commands that need none are not listed.
    using HookList = std::function<void(int commandId, bool set)>;
    virtual void ListHooks(const HookList& /*list*/) const {}

    // The ids the group answers for, and those whose check mark it gives.
    virtual std::vector<int> Ids() const = 0;
    virtual std::vector<int> CheckedIds() const { return {}; }
    // ---- CommandHandler: the group's registered ids ----
    // The answer of the command's enable rule: the command table's (cmd::EnableRuleOf), else the
    // group's DefaultRule, evaluated by the shared guards (CommandContext::Allows), or the group's
    // own test when the rule is custom.
    bool IsCommandEnabled(int commandId) const override;
    // Runs the id when enabled; the window is told of the change whatever the command did.
    bool RunCommand(int commandId) override;
    bool IsCommandChecked(int commandId) const override { return IsChecked(commandId).value_or(false); }

protected:
    // The rule of the group's commands that the command table does not list: the families of ids
    // the group numbers in its own tables.
    virtual cmd::EnableRule DefaultRule() const { return {}; }
    // The test of the group's commands whose rule is custom.
    virtual bool IsEnabledCustom(int /*commandId*/) const { return false; }
};

// One of a group's commands: its id and the member that runs it, given the id (one member may
// run several). A group's table of them is both its Ids and its Execute (BoundIds, RunBound), so
// that an id cannot be listed without a handler or handled without being listed. A family of ids
// numbered from its first one binds the whole run first..last to one member (BindRun).
// A group whose commands carry data of their own (the field a row sets, the value it gives...)
// makes those rows the bindings: its row type derives from CommandBinding<Group, Row>, and the
// member takes the row with the id, so that the id, its data and its handler stand on one line.
template <class Group, class Row>
struct BindingMember {
    using Type = bool (Group::*)(const Row& row, int commandId);
};
template <class Group>
struct BindingMember<Group, void> {
    using Type = bool (Group::*)(int commandId);
};

template <class Group, class Row = void>
struct CommandBinding {
    using Run = typename BindingMember<Group, Row>::Type;
    int id;
    Run run;
    // The last id of the run the member takes; 0 when it takes `id` alone.
    int last = 0;

    int Last() const { return last ? last : id; }
    bool Binds(int commandId) const { return commandId >= id && commandId <= Last(); }
    bool RunOn(Group& group, int commandId) const {
        if constexpr (std::is_void_v<Row>)
            return (group.*run)(commandId);
        else
            return (group.*run)(static_cast<const Row&>(*this), commandId);
    }
};

// The row binding the ids first..last to one member.
template <class Group>
constexpr CommandBinding<Group> BindRun(int first, int last, bool (Group::*run)(int commandId)) {
    return {first, run, last};
}
template <class Group, class Row>
constexpr CommandBinding<Group, Row> BindRun(int first, int last, bool (Group::*run)(const Row& row, int commandId)) {
    return {first, run, last};
}

// The ids of a table of bindings (CommandBinding or rows derived from one), in the table's order.
template <class Binding, std::size_t N>
std::vector<int> BoundIds(const Binding (&table)[N]) {
    std::vector<int> ids;
    ids.reserve(N);
    for (const Binding& binding : table)
        for (int id = binding.id; id <= binding.Last(); ++id) ids.push_back(id);
    return ids;
}

// The row binding the id; null for an id the table has not.
template <class Binding, std::size_t N>
const Binding* BindingOf(const Binding (&table)[N], int commandId) {
    for (const Binding& binding : table)
        if (binding.Binds(commandId)) return &binding;
    return nullptr;
}

// Runs the id's member; false for an id the table has not.
template <class Group, class Binding, std::size_t N>
bool RunBound(Group& group, const Binding (&table)[N], int commandId) {
    const Binding* binding = BindingOf(table, commandId);
    return binding && binding->RunOn(group, commandId);
}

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
inline constexpr const char* kOneButtonSound =
    "Button sounds can only be viewed or edit for a single button. Reduce the selections to one.";
inline constexpr const char* kOneButtonActions =
    "Actions can only be viewed or edited for a single button. Reduce the selections to one.";

}  // namespace glim::editor
