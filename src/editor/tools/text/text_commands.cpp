/*
 * Changes the font of the selected text fields or components, and adds centred text. The two font
 * commands share one pattern: the first selected shape of the right kind supplies the starting
 * values, a job on the stack asks the user, and the answer is written to every selected shape of
 * that kind. If the dialog is not accepted, they return before any shape is written. The jobs get
 * their dialog from the Add Text tool through WindowTextDialog().
 */
#include "editor/tools/text/text_commands.h"

#include "base/host/host.h"
#include "base/text/messages.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/tool_commands.h"
#include "editor/context/editor_context.h"
#include "editor/state/main_window_shell.h"
#include "editor/table/command_ids.h"
#include "editor/tools/mouse_tool.h"
#include "editor/tools/text/add_text_tool.h"
#include "editor/tools/text/text_jobs.h"
#include "editor/tools/tool_input.h"
#include "kinds/component/component.h"
#include "kinds/text/text_field.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"

namespace glim::editor {

namespace {

constexpr int kAddTextImage = 18;

// Null for a missing, unselected or uneditable shape and for one of another kind, so the loops can
// pass any shape and need just one test.
CShapeComponent* ComponentOf(ShapeByFrame* s) {
    if (!s || !s->IsSelectedAndEditable()) return nullptr;
    return dynamic_cast<CShapeComponent*>(s->GetShapeParent());
}

CTextField* FieldOf(ShapeByFrame* s) {
    if (!s || !s->IsSelectedAndEditable()) return nullptr;
    return dynamic_cast<CTextField*>(s->GetShapeParent());
}

}  // namespace

// The label, list and caption commands share a handler, which picks its job by the id.
const CommandBinding<TextJobCommands> TextJobCommands::kCommands[] = {
    {cmd::ID_FIELD_FONT, &TextJobCommands::FieldFont},       {cmd::ID_LABEL_FONT, &TextJobCommands::ComponentFont},
    {cmd::ID_LIST_FONT, &TextJobCommands::ComponentFont},    {cmd::ID_CAPTION_FONT, &TextJobCommands::ComponentFont},
    {cmd::ID_CENTERED_TEXT, &TextJobCommands::CenteredText},
};

std::vector<int> TextJobCommands::Ids() const { return BoundIds(kCommands); }

std::vector<int> TextJobCommands::CheckedIds() const { return {cmd::ID_CENTERED_TEXT}; }

std::optional<bool> TextJobCommands::IsChecked(int commandId) const {
    if (commandId != cmd::ID_CENTERED_TEXT) return std::nullopt;
    // The mark follows the Add Text tool, so it is also on when that tool was chosen by its own
    // command.
    return m_Frame.Input().CurrentTool() == cmd::ID_ADD_TEXT;
}

bool TextJobCommands::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

bool TextJobCommands::FieldFont(int) {
    CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!kf) return false;
    CTextField* first = nullptr;
    for (int i = 0; i < kf->GetShapeCount() && !first; ++i) first = FieldOf(kf->GetShape(i));
    if (!first) return false;
    // What the embedded characters were made with.
    const std::string face = first->m_strFontName;
    const int weight = first->m_nWeight;
    const int italic = first->m_nItalic;
    const std::uint8_t charSet = first->m_nCharSet;
    // These copies are taken before the loop below overwrites the first field; the comparison at
    // the end needs the old values. Both a flag and actual characters are required, as a field
    // with flags alone has nothing embedded yet.
    const bool embeds = first->m_nEmbedFlags != 0 && !first->GetEmbeddedCharacters().empty();
    CTextFieldFontJob job(*first, m_Frame);
    job.dialog = WindowTextDialog(m_Frame);
    if (!job.AskFont()) return false;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        CTextField* field = FieldOf(kf->GetShape(i));
        if (!field) continue;
        field->m_strFontName = job.m_strFaceName;
        field->m_strExportFontName = job.m_strText2;
        field->m_nWeight = job.m_nWeight;
        field->m_nItalic = job.m_bItalic;
        field->m_nCharSet = job.m_nCharSet;
        field->SetFontSize(job.m_nFontSize);
        field->SetRawText(job.m_strText);
    }
    // Runs after the loop, when the fields already carry the new font.
    job.EmbedCharacters();
    // A change of size alone gives no message: 12 to 14 points in the same face, weight, italic
    // and character set passes silently.
    if (embeds &&
        (face != job.m_strFaceName || weight != job.m_nWeight || italic != job.m_bItalic || charSet != job.m_nCharSet))
        ShowCommandMessage(MessageText(kMsgEmbeddedFontChanged));
    m_Frame.Document()->SetModifiedFlag(true);
    m_Frame.InvalidateView();
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return true;
}

bool TextJobCommands::ComponentFont(int commandId) {
    CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!kf) return false;
    CShapeComponent* first = nullptr;
    for (int i = 0; i < kf->GetShapeCount() && !first; ++i) first = ComponentOf(kf->GetShape(i));
    if (!first) return false;
    const bool label = commandId == cmd::ID_LABEL_FONT;
    // All three jobs are built but only one is asked. They live until the method returns, so the
    // base reference chosen below stays valid while the results are read.
    CLabelTextJob labelJob(*first, m_Frame);
    CListTextJob listJob(*first, m_Frame);
    CCaptionTextJob captionJob(*first, m_Frame);
    CTextJob& job = label                            ? static_cast<CTextJob&>(labelJob)
                    : commandId == cmd::ID_LIST_FONT ? static_cast<CTextJob&>(listJob)
                                                     : static_cast<CTextJob&>(captionJob);
    job.dialog = WindowTextDialog(m_Frame);
    // Each job has its own method for asking, so the call goes through the concrete type. The
    // choice must match the one made for the reference above, or the loop would read a job that
    // was never asked.
    const bool ok = label                            ? labelJob.AskLabelText()
                    : commandId == cmd::ID_LIST_FONT ? listJob.AskListText()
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
        // Only the label command writes a text back; for lists and captions the loop sets just the
        // font.
        if (label) c->SetLabel(job.m_strText);
    }
    m_Frame.Document()->SetModifiedFlag(true);
    m_Frame.InvalidateView();
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return true;
}

bool TextJobCommands::CenteredText(int) {
    // The palette and the tool as for Add Text; the text is asked for at once.
    m_Frame.PrepareForCommand(1, 1);
    if (MainWindowShell* window = m_Frame.windowShell)
        window->ShowPaletteImage(PaletteButton::Text, cmd::ID_ADD_TEXT, kAddTextImage);
    m_Frame.m_Tools.Arm(cmd::ID_ADD_TEXT, kCursorPlacement);
    CCenteredTextJob job(m_Frame);
    // The job is a separate object from the Add Text tool and starts without the tool's dialog, so
    // it must be handed over before asking.
    job.dialog = WindowTextDialog(m_Frame);
    // False when no text was made; the palette and the armed tool are not put back in that case.
    return job.AddCenteredText();
}

}  // namespace glim::editor
