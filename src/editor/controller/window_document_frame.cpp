#include "editor/controller/window_document_frame.h"

#include "base/app/fun_app.h"
#include "document/fun_doc.h"
#include "editor/commands/clipboard_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/scale_translate_commands.h"
#include "editor/commands/symbol_editing.h"
#include "editor/commands/tool_commands.h"
#include "editor/commands/wizard_launcher.h"
#include "editor/controller/main_window_controller.h"
#include "editor/state/score_mark_cache.h"
#include "editor/structure/movie_tree.h"
#include "editor/tools/play_page_commands.h"
#include "model/movie/fun_movie.h"

namespace glim::editor {

bool WindowDocumentFrame::IsBusy() const { return m_Frame.m_bBusy; }

bool WindowDocumentFrame::IsPlaying() const { return m_Frame.Preview().IsPlaying(); }

int WindowDocumentFrame::GetCurrentFrameIndex() const { return m_Frame.GetCurrentFrameIndex(); }

int WindowDocumentFrame::GetSelectionScope() const { return m_Frame.GetSelectionScope(); }

DocumentFrame::StageOriginView WindowDocumentFrame::GetStageOriginView() const { return m_Frame.Stage().OriginView(); }

void WindowDocumentFrame::OnDocumentLoaded(CFunDoc& doc, int /*frameCount*/) {
    // What the editor held of the document just replaced goes first, so that memory running out
    // below leaves nothing of it behind.
    m_Frame.m_bBusy = false;
    m_Frame.m_bMouseDrag = false;
    m_Frame.ResetEditState();
    FrameCommandGroups& commands = m_Frame.Commands();
    // A document opened at the Wizards level before any wizard step goes on at the wizard's
    // editing step.
    if (doc.m_bJustOpened && m_Frame.App().m_nSkillLevel == cmd::ID_LEVEL_WIZARDS && commands.Wizard().step == 0) {
        commands.Wizard().step = 1;
        commands.Wizard().Execute(cmd::ID_WIZARD_STEP_EDIT);
    }
    commands.Levels().ForgetLibrarySymbol();
    // A document just opened or made never asks about complete copies of a paste.
    m_Frame.Clipboard().m_bClipboardFlag = true;
    // The stepper belongs to the movie just replaced.
    m_Frame.Preview().ForgetStepper();
    // The properties panel showed the old document's selection.
    m_Frame.Panes().ClosePane(PaneWindow::PropertiesPanel);
    // Scripts reach clips by their instance names: names a file brings that break the rule are
    // shown before anything runs.
    if (!doc.GetPathName().empty()) structure::CheckInstanceNamesRead(doc, doc.GetMainMovieHolder());
    // The score's summary of the key frames is read now, while the document opens, and kept up
    // to date from here on; one cut short is read again from the start.
    if (CFunMovie* movie = doc.GetCurrentMovie()) {
        try {
            m_Frame.Score().Marks().Update(*movie, doc.GetCurrentSceneStart(), doc.GetCurrentSceneEnd());
        } catch (...) {
            m_Frame.Score().Marks().Clear();
            m_Frame.InvalidateView();
            throw;
        }
    }
    // The select tool, which the next click on the stage would take up, is the current one, so
    // that the Tools palette shows it as it does at the start.
    m_Frame.Commands().Tools().SelectDefaultTool();
    m_Frame.InvalidateView();
}

void WindowDocumentFrame::OnClipboardCarriedOver() {
    // Reset for the points' scope and again for the shapes': they are one scope now, so inside a
    // command This Frame is posted twice.
    m_Frame.Input().ResetSelectionScope();
    m_Frame.Input().ResetSelectionScope();
    m_Frame.Clipboard().m_bClipboardFlag = true;
}

void WindowDocumentFrame::HidePaneWindows() { m_Frame.Preview().HidePaneWindows(); }

void WindowDocumentFrame::ReopenPaneWindows() { m_Frame.Preview().RestorePaneWindows(); }

void WindowDocumentFrame::OnKeyFramesTidied(CFunMovie& /*movie*/) {
    m_Frame.GoToKeyFrame(m_Frame.GetCurrentFrameIndex());
}

void WindowDocumentFrame::OnMemberReplaced(const ShapeByFrame& /*old*/) {
    if (PaneHost* host = m_Frame.Panes().GetPaneHost(); host && host->IsPaneOpen(PaneWindow::ShapeList))
        host->RefreshPane(PaneWindow::ShapeList);
}

void WindowDocumentFrame::PaintStageBackground(CFunDoc& doc, RasterCanvas& canvas, ColorRef stageColour,
                                               ColorRef /*canvasColour*/) {
    m_Frame.Stage().PaintBackground(doc, canvas, stageColour);
}

void WindowDocumentFrame::ShowTestPage(CFunDoc& doc, const std::string& page, int width, int height) {
    m_Frame.Commands().PlayPages().ShowPage(doc, page, width, height);
}

void WindowDocumentFrame::EndEditsDiscardingFrameUndo(bool endTracker, bool endPointMode) {
    m_Frame.FrameEdits().EndEditsDiscardingFrameUndo(endTracker, endPointMode);
}

}  // namespace glim::editor
