/*
 * Places new text shapes, either at a clicked point or at the centre of the stage, and opens the
 * text dialog on an existing text. Both ways of adding take the current drawing colours first,
 * then ask for the text, place it and finish the operation. The dialog is stored once, in the
 * window's Add Text tool, and the other users fetch a copy from there.
 */
#include "editor/tools/text/add_text_tool.h"

#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/state/stage_view.h"
#include "editor/tools/text/text_jobs.h"
#include "editor/tools/tool_input.h"
#include "editor/tools/tool_set.h"
#include "kinds/text/static_text.h"
#include "model/movie/key_frame.h"
#include "model/movie/key_frame_arrange.h"
#include "model/movie/stage_placement.h"

namespace glim::editor {

namespace {

// The text operations take the window's current colours.
void TakeDrawingColours(EditorContext& frame, ColorRef& fill, ColorRef& line) {
    fill = frame.Input().Gesture().drawing.fillColour;
    line = frame.Input().Gesture().drawing.lineColour;
}

}  // namespace

void CAddTextTool::OnButtonDown(unsigned, int x, int y) {
    TakeDrawingColours(Owner(), m_crFill, m_crLine);
    bool cancelled = false;
    std::unique_ptr<CTextByFrame> state = AskForNewText(true, cancelled);
    if (cancelled) {
        FinishTextOperation();
        return;
    }
    // Unlike a cancel, an answer without a text leaves the operation unfinished, so the tool stays
    // as it was.
    if (!state) return;
    if (!PlaceText(std::move(state), PointI{x, y})) return;
    FinishTextOperation();
}

bool CCenteredTextJob::AddCenteredText() {
    EditorContext& frame = Owner();
    CFunDoc* doc = frame.Document();
    if (!doc) return false;
    TakeDrawingColours(frame, m_crFill, m_crLine);
    bool cancelled = false;
    std::unique_ptr<CTextByFrame> state = AskForNewText(false, cancelled);
    if (cancelled) {
        FinishTextOperation();
        return false;
    }
    if (!state) return false;
    const StagePlacement stage = frame.Stage().CurrentPlacement();
    // Whole-number midpoints: left 100 and right 500 give 300, top 50 and bottom 351 give 200.
    const PointI centre{(stage.left + stage.right) / 2, (stage.top + stage.bottom) / 2};
    if (!PlaceText(std::move(state), centre)) return false;
    // Without a current key frame the arranging step is skipped, and the placed text still counts
    // as made.
    if (CKeyFrame* kf = frame.CurrentKeyFrame()) {
        ArrangeView view;
        view.zoom = frame.Stage().Zoom();
        view.origin = frame.Stage().ViewOrigin();
        view.movieWidth = static_cast<int>(doc->m_Settings.m_nMovieWidth);
        view.movieHeight = static_cast<int>(doc->m_Settings.m_nMovieHeight);
        view.mainMovie = frame.IsMainMovieCurrent();
        view.stageOffset = doc->GetStageOffset();
        frameops::CenterOnStage(*kf, view);
    }
    FinishTextOperation();
    return true;
}

void AddTextTools(ToolSet& tools, EditorContext& owner) { tools.Add(std::make_unique<CAddTextTool>(owner)); }

void InstallTextAndFontDialog(EditorContext& frame, TextFontDialog dialog) {
    // The cast gives null for a missing tool as well as for one of another type; the dialog is
    // then not kept.
    if (auto* tool = dynamic_cast<CAddTextTool*>(frame.Input().FindTool(cmd::ID_ADD_TEXT))) tool->dialog = dialog;
}

TextFontDialog WindowTextDialog(EditorContext& frame) {
    const auto* tool = dynamic_cast<const CAddTextTool*>(frame.Input().FindTool(cmd::ID_ADD_TEXT));
    return tool ? tool->dialog : TextFontDialog{};
}

bool EditTextInDialog(EditorContext& frame, CShapeParent& parent) {
    // The dialog is the one the Add Text tool keeps, so that both ask the same window.
    TextFontDialog dialog = WindowTextDialog(frame);
    auto* text = dynamic_cast<CShapeText*>(&parent);
    // The cast has left null for a shape that is not a text, so such a shape never opens the
    // dialog.
    if (!dialog || !text) return false;
    CEditTextJob job(*text, frame);
    job.dialog = std::move(dialog);
    return job.EditText();
}

}  // namespace glim::editor
