#pragma once
// The window's own small command families: stepping through the key frames and tweens, Zoom None
// and Exit; and the document's menu commands (new, open, save, export).

#include "editor/table/command_registry.h"

namespace glim::editor {

class EditorContext;

// Step Forward/Backward, the first, previous, next and last key frame, Zoom None and Exit.
class FrameStepCommands : public CommandHandler {
public:
    explicit FrameStepCommands(EditorContext& frame) : m_Frame(frame) {}
    bool IsCommandEnabled(int commandId) const override;
    bool RunCommand(int commandId) override;
    void Register(CommandRegistry& registry);

private:
    EditorContext& m_Frame;
};

// The document's commands, run once the command table's rule allows them.
class DocumentStage : public CommandHandler {
public:
    explicit DocumentStage(EditorContext& frame) : m_Frame(frame) {}
    bool IsCommandEnabled(int commandId) const override;
    bool RunCommand(int commandId) override;
    void Register(CommandRegistry& registry);

private:
    EditorContext& m_Frame;
};

}  // namespace glim::editor
