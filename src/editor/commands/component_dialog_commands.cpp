/*
 * Runs the component commands that need a dialog: each handler finds its target in the current key
 * frame, opens the dialog on the present values and applies what comes back. Execute checks for a
 * key frame once, before the table picks the handler, so the handlers use it without asking again.
 * The dialogs either edit the component in place or return an optional value, where an empty one
 * means that nothing was chosen. Handlers that get as far as a change end by refreshing the
 * properties pane.
 */
#include "editor/commands/component_dialog_commands.h"

#include <memory>

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/components/component_dialogs.h"
#include "editor/context/editor_context.h"
#include "editor/state/component_detail_dialogs.h"
#include "editor/table/command_ids.h"
#include "kinds/component/component.h"
#include "kinds/component/scroll_pane.h"
#include "kinds/component/slide_show.h"
#include "kinds/embedded/embedded.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"

namespace glim::editor {

// Two pairs of ids share a handler, which tells them apart by the command id it is given; the
// other handlers ignore that argument.
const CommandBinding<ComponentDialogCommands> ComponentDialogCommands::kCommands[] = {
    {cmd::ID_SCROLL_BAR_DETAILS, &ComponentDialogCommands::ScrollBarDetails},
    {cmd::ID_EDIT_CONTENT, &ComponentDialogCommands::EditContent},
    {cmd::ID_SLIDE_SHOW_CONTENT, &ComponentDialogCommands::ExecuteOnTopSelected},
    {cmd::ID_LIST_BOX_ITEMS, &ComponentDialogCommands::ExecuteOnTopSelected},
    {cmd::ID_SLIDER_SETTINGS, &ComponentDialogCommands::ExecuteSettings},
    {cmd::ID_BEVEL_SETTINGS, &ComponentDialogCommands::ExecuteSettings},
    {cmd::ID_SWF_PARAMETERS, &ComponentDialogCommands::ExecuteSwfParameters},
};

std::vector<int> ComponentDialogCommands::Ids() const { return BoundIds(kCommands); }

// The slides or the items of the top selected shape's component, changed in place.
bool ComponentDialogCommands::ExecuteOnTopSelected(int commandId) {
    CKeyFrame& kf = *m_Frame.CurrentKeyFrame();
    // The topmost selected shape is looked up only when the key frame has shapes; an empty frame
    // gives null and the command returns false.
    const ShapeByFrame* top = kf.GetShapeCount() > 0 ? kf.GetTopmostSelectedShape() : nullptr;
    CShapeParent* parent = top ? top->GetShapeParent() : nullptr;
    if (!parent) return false;
    if (commandId == cmd::ID_SLIDE_SHOW_CONTENT) {
        // The cast decides whether the command applies: a top shape of another kind returns false
        // before any dialog opens or pane refreshes.
        auto* show = dynamic_cast<CShapeSlideShow*>(parent);
        if (!show) return false;
        if (dialogs) dialogs->SlideShowContent(*show);
    } else {
        auto* list = dynamic_cast<CShapeListBox*>(parent);  // combo boxes too
        if (!list) return false;
        if (dialogs) dialogs->ListBoxItems(*list);
    }
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return true;
}

// The values of the selected sliders, or the bevel of the selected components.
bool ComponentDialogCommands::ExecuteSettings(int commandId) {
    CKeyFrame& kf = *m_Frame.CurrentKeyFrame();
    const ShapeByFrame* top = kf.GetTopmostSelectedShape();
    if (!top) return false;
    // Slider Settings opens on a slider only: another shape on top has no values to show.
    if (commandId == cmd::ID_SLIDER_SETTINGS && !dynamic_cast<const CShapeSlider*>(top->GetShapeParent())) return false;
    // Reached only once there is a suitable top shape, so a refused command returns before the
    // frame is prepared.
    m_Frame.PrepareForCommand(1, 1);
    CFunDoc& doc = *m_Frame.Document();
    if (commandId == cmd::ID_SLIDER_SETTINGS) {
        // A missing dialogs pointer and a cancelled dialog both give nullopt. Either way the
        // command counts as handled and returns true, with the document not marked as modified.
        const std::optional<SliderValues> chosen =
            dialogs ? dialogs->SliderSettings(SliderValuesOfSelection(kf)) : std::nullopt;
        if (!chosen) return true;
        doc.SetModifiedFlag(true);
        ApplySliderValues(kf, *chosen);
    } else {
        // The bevel has no check on the kind of the top shape; the starting values are gathered
        // from the whole selection.
        const std::optional<BevelValues> chosen = dialogs ? dialogs->BevelSettings(BevelOfSelection(kf)) : std::nullopt;
        if (!chosen) return true;
        doc.SetModifiedFlag(true);
        ApplyBevel(kf, *chosen);
        if (kf.GetShapeCount() > 0) m_Frame.InvalidateView();
    }
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return true;
}

// The parameters the selected imported SWF objects pass to their movie.
bool ComponentDialogCommands::ExecuteSwfParameters(int) {
    CKeyFrame& kf = *m_Frame.CurrentKeyFrame();
    m_Frame.PrepareForCommand(1, 1);
    const ShapeByFrame* top = kf.GetTopmostSelectedShape();
    if (!top || !dialogs) return false;
    const auto* swf = dynamic_cast<const CShapeSwf*>(top->GetShapeParent());
    // The dialog opens on the topmost shape's parameters, or on an empty string when that shape is
    // not an imported SWF. Such a shape on top does not stop the command, since other SWF objects
    // may still take the chosen text.
    const std::optional<std::string> chosen = dialogs->SwfParameters(swf ? swf->GetSwfParameters() : std::string());
    if (!chosen) return false;
    m_Frame.Document()->SetModifiedFlag(true);
    // Counts the states that report taking the parameters; the command returns true only if there
    // was at least one.
    int changed = 0;
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (auto* state = dynamic_cast<CSwfByFrame*>(kf.GetShape(i)); state && state->SetParentSwfParameters(*chosen))
            ++changed;
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return changed > 0;
}

// This guard is what lets the handlers dereference CurrentKeyFrame() unchecked; a handler called
// by another route would need its own test.
bool ComponentDialogCommands::Execute(int commandId) {
    if (!m_Frame.CurrentKeyFrame()) return false;
    return RunBound(*this, kCommands, commandId);
}

bool ComponentDialogCommands::ScrollBarDetails(int) {
    if (!dialogs) return false;
    CKeyFrame* kf = m_Frame.CurrentKeyFrame();
    const std::optional<ScrollBarSpecs> chosen = dialogs->ScrollBarDetails(ScrollBarSpecsOfSelection(*kf));
    if (!chosen) return true;
    m_Frame.Document()->SetModifiedFlag(true);
    // The view is redrawn only when the specs were applied to at least one field, while the
    // properties pane is refreshed after any accepted dialog.
    if (ApplyScrollBarSpecs(*kf, *chosen) > 0) m_Frame.InvalidateView();
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return true;
}

// Chooses one of three dialogs by the pane's state: a content file for an unconverted pane, the
// multipage dialog for a converted pane with several pages, and otherwise the single page at index
// 0.
bool ComponentDialogCommands::EditContent(int) {
    CKeyFrame* kf = m_Frame.CurrentKeyFrame();
    CFunDoc& doc = *m_Frame.Document();
    // The first selected shape, when it is a scroll pane.
    CShapeScrollPane* pane = nullptr;
    // The search ends at the first selected shape in index order. If that one is not a scroll pane
    // the command returns false, even when a pane is selected further on.
    for (int i = 0; i < kf->GetShapeCount() && !pane; ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        if (s && s->IsSelected()) {
            pane = dynamic_cast<CShapeScrollPane*>(s->GetShapeParent());
            if (!pane) return false;
        }
    }
    if (!pane) return false;
    if (!pane->IsConverted()) {
        const std::optional<std::string> file = dialogs ? dialogs->ContentFile(pane->m_strContentFile) : std::nullopt;
        if (!file) return true;
        pane->m_strContentFile = *file;
        doc.SetModifiedFlag(true);
    } else if (pane->m_bMultipage) {
        if (dialogs) dialogs->MultipageContent(*pane);
    } else {
        // GetPage(0) needs a page to return, so a pane without pages is given an empty one before
        // the dialog opens.
        if (pane->GetPageCount() == 0) pane->AddPage(std::make_unique<CContentPage>());
        if (dialogs && dialogs->ContentPage(*pane->GetPage(0), ContentLinkNamesOf(doc))) doc.SetModifiedFlag(true);
    }
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return true;
}

}  // namespace glim::editor
