#include "editor/tools/select/bones_tool_commands.h"

#include "editor/frame/command_groups.h"
#include "editor/frame/frame_controller.h"
#include "editor/frame/palette_tool_commands.h"
#include "model/movie/key_frame.h"

namespace glim::editor {

namespace {

constexpr int kJointCursor = 170;

}  // namespace

std::optional<bool> BonesToolCommands::IsEnabled(int commandId) const {
    const CommandContext c(m_Frame);
    switch (commandId) {
        case kShareJointsCommand:
            return !c.Playing() && c.KeyFrame() && c.KeyFrame()->GetShapeCount() > 1;
        case kUnjoinJointsCommand:
            return !c.Playing() && c.KeyFrame() && c.KeyFrame()->GetSharedJointCount() > 0;
        case kHumanSkeletonCommand:
            return !c.Playing();
        default:
            return std::nullopt;
    }
}

bool BonesToolCommands::Execute(int commandId) {
    if (commandId == kHumanSkeletonCommand) return false;
    m_Frame.PrepareForCommand(1, 0);
    m_Frame.m_bRefreshHandles = true;
    m_Frame.m_bHandlesShown = false;
    CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!kf || kf->GetShapeCount() < 1) return false;
    ToolState& tools = m_Frame.Commands().tools;
    if (commandId == kShareJointsCommand) {
        tools.currentTool = kShareJointsCommand;
        tools.currentTracker = 0;
        tools.cursor = kJointCursor;
        if (!CommandContext(m_Frame).ShapesSelected()) tools.pointMode = true;
    } else {
        kf->UnjoinSharedJoints();
        tools.currentTool = 0;
        m_Frame.Commands().Tools().SelectDefaultTool();
    }
    m_Frame.InvalidateView();
    return true;
}

}  // namespace glim::editor
