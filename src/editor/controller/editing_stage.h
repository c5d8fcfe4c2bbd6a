#pragma once
// The core's editing commands the window runs by id: the one-step shape commands over the
// selection scope, the inserts, key-frame order and undo, the scenes, the Help menu, Paste to
// File and turning a tween frame into a key frame.

#include "editor/table/command_registry.h"

#include <optional>

namespace glim::editor {

class MainWindowController;

class EditingStage : public CommandHandler {
public:
    explicit EditingStage(MainWindowController& frame) : m_Frame(frame) {}

    // Runs the command; handled answers whether the id is one of the family's.
    bool Execute(int commandId, bool& handled);
    bool IsCommandEnabled(int commandId) const override { return Enabled(commandId).value_or(false); }
    // Runs the command, then brings the title and view up to date, also after a cancel.
    bool RunCommand(int commandId) override;
    // Filled Shape and Transparent Fill show the window's fill option.
    bool IsCommandChecked(int commandId) const override;
    void Register(CommandRegistry& registry);
    void RegisterChecks(CommandRegistry& registry);

private:
    // Nothing for an id that is not the family's.
    std::optional<bool> Enabled(int commandId) const;

    MainWindowController& m_Frame;
};

}  // namespace glim::editor
