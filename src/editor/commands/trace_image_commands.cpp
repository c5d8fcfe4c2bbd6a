/*
 * Runs the trace image commands on the frame's current document and reports their check marks.
 * Execute turns an id into a member function through kCommands, and the handlers pass the document
 * on to free functions. The document is fetched anew on each call, so no pointer to it is kept
 * between commands.
 */
#include "editor/commands/trace_image_commands.h"

#include "document/fun_doc.h"
#include "document/trace_image.h"
#include "editor/context/editor_context.h"

namespace glim::editor {

namespace {

bool IsTraceImageCommand(int id) {
    return id == ID_DISPLAY_TRACE_IMAGE || id == ID_CLEAR_TRACE_IMAGE || id == ID_AUTO_TRACE_IMAGE;
}

}  // namespace

// Another group's id gives nullopt; a trace image id without a document gives false.
std::optional<bool> TraceImageCommands::IsChecked(int commandId) const {
    if (!IsTraceImageCommand(commandId)) return std::nullopt;
    const CFunDoc* doc = m_Frame.Document();
    return doc && TraceImageCommandState(*doc, commandId).checked;
}

const CommandBinding<TraceImageCommands> TraceImageCommands::kCommands[] = {
    {ID_DISPLAY_TRACE_IMAGE, &TraceImageCommands::Display},
    {ID_CLEAR_TRACE_IMAGE, &TraceImageCommands::Clear},
    {ID_AUTO_TRACE_IMAGE, &TraceImageCommands::AutoTrace},
};

std::vector<int> TraceImageCommands::Ids() const { return BoundIds(kCommands); }

std::vector<int> TraceImageCommands::CheckedIds() const { return Ids(); }

bool TraceImageCommands::Execute(int commandId) {
    // The handlers dereference Document() without a test of their own, so this check must come
    // before the dispatch.
    if (!m_Frame.Document()) return false;
    return RunBound(*this, kCommands, commandId);
}

bool TraceImageCommands::Display(int) { return DisplayTraceImage(*m_Frame.Document()); }

bool TraceImageCommands::Clear(int) {
    ClearTraceImage(*m_Frame.Document());
    return true;
}

bool TraceImageCommands::AutoTrace(int) {
    AutoTraceImage(*m_Frame.Document());
    return true;
}

}  // namespace glim::editor
