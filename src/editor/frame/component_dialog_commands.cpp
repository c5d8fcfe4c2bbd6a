/*
 * Runs the scroll bar details and content commands on the current key frame through hooks that ask
 * the user. Execute treats every id other than the scroll bar one as the content command, so
 * callers must first let IsEnabled sort out foreign ids. Content editing then depends on the pane:
 * unconverted ones take a file, converted ones go to the multipage or the single page hook.
 */
#include "editor/frame/component_dialog_commands.h"

#include <memory>

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_ids.h"
#include "editor/components/component_dialogs.h"
#include "editor/frame/command_groups.h"
#include "editor/frame/frame_controller.h"
#include "kinds/component/scroll_pane.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"

namespace glim::editor {

std::optional<bool> ComponentDialogCommands::IsEnabled(int commandId) const {
    if (commandId != cmd::ID_SCROLL_BAR_DETAILS && commandId != cmd::ID_EDIT_CONTENT) return std::nullopt;
    return !CommandContext(m_Frame).Playing() && m_Frame.CurrentKeyFrame();
}

bool ComponentDialogCommands::Execute(int commandId) {
    CKeyFrame* kf = m_Frame.CurrentKeyFrame();
    if (!kf) return false;
    CFunDoc& doc = *m_Frame.Document();
    if (commandId == cmd::ID_SCROLL_BAR_DETAILS) {
        if (!onScrollBarDetails) return false;
        const std::optional<ScrollBarSpecs> chosen = onScrollBarDetails(ScrollBarSpecsOfSelection(*kf));
        // A cancelled dialog still counts as a command that ran; false is kept for cases where no
        // dialog could be shown.
        if (!chosen) return true;
        doc.SetModifiedFlag(true);
        if (ApplyScrollBarSpecs(*kf, *chosen) > 0) m_Frame.InvalidateView();
        platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
        return true;
    }
    // The first selected shape, when it is a scroll pane.
    CShapeScrollPane* pane = nullptr;
    // The search ends at the first selected shape, even if a scroll pane is selected further on;
    // any other kind there makes the command return false.
    for (int i = 0; i < kf->GetShapeCount() && !pane; ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        if (s && s->IsSelected()) {
            pane = dynamic_cast<CShapeScrollPane*>(s->GetShapeParent());
            if (!pane) return false;
        }
    }
    if (!pane) return false;
    if (!pane->IsConverted()) {
        // An unset hook looks the same as Cancel here: nothing changes and the result is true.
        const std::optional<std::string> file = onContentFile ? onContentFile(pane->m_strContentFile) : std::nullopt;
        if (!file) return true;
        pane->m_strContentFile = *file;
        doc.SetModifiedFlag(true);
    } else if (pane->m_bMultipage) {
        if (onMultipageContent) onMultipageContent(*pane);
    } else {
        // The hook edits page 0 in place, so a pane without pages gets an empty one first.
        if (pane->GetPageCount() == 0) pane->AddPage(std::make_unique<CContentPage>());
        if (onContentPage && onContentPage(*pane->GetPage(0), ContentLinkNamesOf(doc))) doc.SetModifiedFlag(true);
    }
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return true;
}

}  // namespace glim::editor
