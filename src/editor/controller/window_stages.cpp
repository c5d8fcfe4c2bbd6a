/*
 * Carries out two sets of commands on the shared EditorContext. Both classes register their ids
 * with a CommandRegistry and answer IsCommandEnabled from the command table's rules.
 * FrameStepCommands moves through tween steps and key frames or resets tool and zoom itself, while
 * DocumentStage hands its commands to ExecuteDocumentCommand. A refused command returns false
 * before it has changed anything here.
 */
#include "editor/controller/window_stages.h"

#include "base/app/fun_app.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/document_commands.h"
#include "editor/context/editor_context.h"
#include "editor/state/key_frame_navigation.h"
#include "editor/state/stage_view.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "editor/tools/tool_input.h"
#include "model/tween/movie_stepper.h"

namespace glim::editor {

bool FrameStepCommands::IsCommandEnabled(int commandId) const {
    return CommandContext(m_Frame).AllowsRuleOf(commandId);
}

void FrameStepCommands::Register(CommandRegistry& registry) {
    registry.Handle({cmd::ID_FILE_EXIT, cmd::ID_ZOOM_NONE, cmd::ID_FIRST_KEY_FRAME, cmd::ID_LAST_KEY_FRAME,
                     cmd::ID_PREVIOUS_KEY_FRAME, cmd::ID_NEXT_KEY_FRAME, cmd::ID_STEP_FORWARD, cmd::ID_STEP_BACKWARD},
                    *this);
}

bool FrameStepCommands::RunCommand(int commandId) {
    EditorContext& frame = m_Frame;
    ToolState& tools = frame.m_Tools;
    switch (commandId) {
        case cmd::ID_STEP_FORWARD:
        case cmd::ID_STEP_BACKWARD:
            // Asked before the stepper is touched, so a refused step neither moves it nor redraws.
            if (!frame.IsCommandEnabled(commandId)) return false;
            if (commandId == cmd::ID_STEP_FORWARD)
                frame.Preview().Stepper()->StepForward();
            else
                frame.Preview().Stepper()->StepBackward();
            frame.InvalidateView();
            return true;
        case cmd::ID_FIRST_KEY_FRAME:
        case cmd::ID_PREVIOUS_KEY_FRAME:
        case cmd::ID_LAST_KEY_FRAME:
        case cmd::ID_NEXT_KEY_FRAME: {
            if (!frame.IsCommandEnabled(commandId)) return false;
            // Runs after the enabled check, so a refused command does not prepare anything, and
            // before the current frame index is read, so next and previous count from the frame in
            // force afterwards.
            frame.PrepareForCommand(1, 1);
            CFunDoc& doc = *frame.Document();
            // FindNthKeyFrameIndex counts from 0, hence the maximum less one: with a NavFrameMax
            // of 5 the last key frame is number 4. Next and previous simply add or take 1, so from
            // index 3 they go to 4 or 2.
            const int current = frame.GetCurrentFrameIndex();
            // First and last go by the top-level key frames, as the navigation bar counts them.
            const int target = commandId == cmd::ID_FIRST_KEY_FRAME ? doc.FindNthKeyFrameIndex(0)
                               : commandId == cmd::ID_LAST_KEY_FRAME
                                   ? doc.FindNthKeyFrameIndex(frame.Navigation().NavFrameMax() - 1)
                               : commandId == cmd::ID_NEXT_KEY_FRAME ? current + 1
                                                                     : current - 1;
            // Stepping to the next or previous key frame takes the selection along.
            frame.GoToKeyFrame(target, commandId == cmd::ID_NEXT_KEY_FRAME || commandId == cmd::ID_PREVIOUS_KEY_FRAME);
            return true;
        }
        case cmd::ID_ZOOM_NONE: {
            // Zoom None is held back by a playing preview alone; the table's rule is not asked
            // here.
            if (frame.Preview().IsPlaying()) return false;
            frame.PrepareForCommand(0, 0);
            // Must come before the assignments below, while m_Tools still holds the tool that was
            // in use.
            frame.Input().RememberReturnTool();
            tools.currentTool = 0;
            tools.currentTracker = 0;
            tools.cursor = 0;
            frame.Stage().SetZoom(1.0f);
            return true;
        }
        // ID_FILE_EXIT is registered but has no case of its own, so it lands here and gets false
        // although the view was refreshed.
        default:
            // Exit: the window closes itself; here it only brings the title and view up to date.
            if (frame.Document()) frame.InvalidateView();
            return false;
    }
}

bool DocumentStage::IsCommandEnabled(int commandId) const {
    if (IsRecentFileCommand(commandId)) {
        // An entry is there to be chosen only while the list holds it.
        const CFunDoc* doc = m_Frame.Document();
        const app::CFunApp* app = doc ? doc->GetApp() : nullptr;
        // The index counts from 0: with three recent files 0 to 2 pass and 3 is refused. Without a
        // document or its application no entry is enabled. An entry that passes must still satisfy
        // the table's rule below.
        if (!app || RecentFileIndex(commandId) >= app->m_RecentFiles.GetSize()) return false;
    }
    return CommandContext(m_Frame).AllowsRuleOf(commandId);
}

void DocumentStage::Register(CommandRegistry& registry) { registry.Handle(DocumentCommandIds(), *this); }

bool DocumentStage::RunCommand(int commandId) {
    CFunDoc* doc = m_Frame.Document();
    // The command checks its own rule again, so a caller that did not ask first cannot run a
    // disabled one.
    if (!doc || !IsCommandEnabled(commandId)) return false;
    const bool done = ExecuteDocumentCommand(*doc, commandId);
    // Redraws whether or not the command succeeded; the result only goes back to the caller.
    m_Frame.InvalidateView();
    return done;
}

}  // namespace glim::editor
