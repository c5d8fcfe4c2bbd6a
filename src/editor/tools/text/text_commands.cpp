#include "editor/tools/text/text_commands.h"

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/frame/command_groups.h"
#include "editor/frame/frame_controller.h"
#include "editor/frame/palette_tool_commands.h"
#include "editor/tools/text/add_text_tool.h"
#include "editor/tools/text/text_jobs.h"
#include "kinds/component/component.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"

namespace glim::editor {

namespace {

constexpr int kTextCursor = 377;
constexpr int kAddTextImage = 18;

// The window's text dialog, which the Add Text tool keeps.
TextFontDialog WindowTextDialog(FrameController& frame) {
    auto* tool = dynamic_cast<CAddTextTool*>(frame.FindTool(kAddTextTool));
    return tool ? tool->dialog : TextFontDialog{};
}

CShapeComponent* ComponentOf(ShapeByFrame* s) {
    if (!s || !s->IsSelectedAndEditable()) return nullptr;
    return dynamic_cast<CShapeComponent*>(s->GetShapeParent());
}

}  // namespace

std::optional<bool> TextJobCommands::IsEnabled(int commandId) const {
    const CommandContext c(m_Frame);
    switch (commandId) {
        case kLabelFontCommand:
        case kListFontCommand:
        case kCaptionFontCommand:
            return !c.Playing() && c.ShapesSelected();
        case kCenteredTextCommand:
            return !c.Playing() && !c.Busy();
        default:
            return std::nullopt;
    }
}

std::optional<bool> TextJobCommands::IsChecked(int commandId) const {
    if (commandId != kCenteredTextCommand) return std::nullopt;
    return m_Frame.CurrentTool() == kAddTextTool;
}

bool TextJobCommands::Execute(int commandId) {
    return commandId == kCenteredTextCommand ? CenteredText() : ComponentFont(commandId);
}

bool TextJobCommands::ComponentFont(int commandId) {
    CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!kf) return false;
    CShapeComponent* first = nullptr;
    for (int i = 0; i < kf->GetShapeCount() && !first; ++i) first = ComponentOf(kf->GetShape(i));
    if (!first) return false;
    const bool label = commandId == kLabelFontCommand;
    CLabelTextJob labelJob(*first, m_Frame);
    CListTextJob listJob(*first, m_Frame);
    CCaptionTextJob captionJob(*first, m_Frame);
    CTextJob& job = label ? static_cast<CTextJob&>(labelJob)
                    : commandId == kListFontCommand ? static_cast<CTextJob&>(listJob)
                                                    : static_cast<CTextJob&>(captionJob);
    job.dialog = WindowTextDialog(m_Frame);
    const bool ok = label ? labelJob.AskLabelText()
                    : commandId == kListFontCommand ? listJob.AskListText()
                                                    : captionJob.AskCaptionText();
    if (!ok) return false;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        CShapeComponent* c = ComponentOf(kf->GetShape(i));
        if (!c) continue;
        c->SetFontName(job.m_strFaceName);
        c->SetScriptFontName(job.m_strText2);
        c->SetWeight(job.m_nWeight);
        c->SetItalic(job.m_bItalic);
        c->SetSize(job.m_nFontSize);
        c->SetCharSet(job.m_nCharSet);
        if (label) c->SetLabel(job.m_strText);
    }
    m_Frame.Document()->SetModifiedFlag(true);
    m_Frame.InvalidateView();
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return true;
}

bool TextJobCommands::CenteredText() {
    // The palette and the tool as for Add Text; the text is asked for at once.
    m_Frame.PrepareForCommand(1, 1);
    if (const auto& show = m_Frame.Commands().Tools().onPaletteImage)
        show(PaletteButton::Text, kAddTextTool, kAddTextImage);
    m_Frame.m_Tools.Arm(kAddTextTool, kTextCursor);
    CCenteredTextJob job(m_Frame);
    job.dialog = WindowTextDialog(m_Frame);
    return job.AddCenteredText();
}

}  // namespace glim::editor
