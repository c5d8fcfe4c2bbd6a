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

std::optional<bool> TraceImageCommands::IsChecked(int commandId) const {
    if (!IsTraceImageCommand(commandId)) return std::nullopt;
    const CFunDoc* doc = m_Frame.Document();
    return doc && TraceImageCommandState(*doc, commandId).checked;
}

std::vector<int> TraceImageCommands::Ids() const {
    return {ID_DISPLAY_TRACE_IMAGE, ID_CLEAR_TRACE_IMAGE, ID_AUTO_TRACE_IMAGE};
}

std::vector<int> TraceImageCommands::CheckedIds() const { return Ids(); }

bool TraceImageCommands::Execute(int commandId) {
    CFunDoc* doc = m_Frame.Document();
    if (!doc || !IsTraceImageCommand(commandId)) return false;
    switch (commandId) {
        case ID_DISPLAY_TRACE_IMAGE:
            return DisplayTraceImage(*doc);
        case ID_CLEAR_TRACE_IMAGE:
            ClearTraceImage(*doc);
            return true;
        default:
            AutoTraceImage(*doc);
            return true;
    }
}

}  // namespace glim::editor
